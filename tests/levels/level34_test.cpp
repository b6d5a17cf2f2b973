// Level 34 (pizza slices), played in the whole game by pointer input alone: the pizza dragged
// into the baking machine once its grill is open, the bake watched, and the six slices dragged
// onto the plates of their toppings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefs.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BasicDrag.h"
#include "game/levels/level34/Level34.h"
#include "game/levels/level34/Lvl34ItemPlace.h"
#include "game/levels/level34/Lvl34SlicePlace.h"
#include "levels/LevelPlay.h"
#include "levels/LevelTemplate.h"

using namespace engine;
using namespace spruce;

namespace {

constexpr int kSlot = 33;
constexpr double kFrame = 1.0 / 60;

class PizzaSortPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    play = std::make_unique<test::LevelPlay>(kSlot);
    ASSERT_TRUE(play->booted) << play->game->bootError();
    ASSERT_TRUE(play->stepUntil([&] { return play->levelInView<Level34>() != nullptr; }, 6));
    level = play->level<Level34>();
    started = play->gm()->levelStartTime;  // the frame the level was made
  }

  static std::vector<std::string> events() { return test::LevelPlay::designEvents("PizzaSort"); }
  static int count(const std::string& event) {
    auto all = events();
    return int(std::count(all.begin(), all.end(), event));
  }
  BasicDrag* pizza() const { return level->Pizza.get(); }
  Lvl34ItemPlace* pizzaPlace() const { return pizza()->getComponent<Lvl34ItemPlace>(); }
  Vec3 machineTarget() const { return level->PizzaTargetInMachine->transform().position(); }
  BasicDrag* slice(size_t k) const { return level->AllSlices[k].get(); }
  Lvl34SlicePlace* sliceSpot(size_t k) const { return slice(k)->getComponent<Lvl34SlicePlace>(); }
  Vec3 placeOf(size_t k) const { return sliceSpot(k)->TargetObj->transform().position(); }
  Vec3 at(const BasicDrag* d) const { return d->transform().position(); }

  bool pizzaLive() const { return pizza()->canDrag; }
  void waitForPizza() {
    ASSERT_TRUE(play->stepUntil([&] { return pizzaLive(); }, 4));
  }
  bool slicesLive() const {
    return std::all_of(level->AllSlices.begin(), level->AllSlices.end(),
                       [](const Ref<BasicDrag>& s) { return s && s->canDrag; });
  }
  // The pizza into the machine, the bake, and the slices live.
  void reachSorting() {
    waitForPizza();
    play->carry(at(pizza()), machineTarget());
    ASSERT_TRUE(pizzaPlace()->isPlaced);
    ASSERT_TRUE(play->stepUntil([&] { return slicesLive(); }, 12));
  }
  void placeAllSlices() {
    for (size_t k = 0; k < level->AllSlices.size(); ++k) {
      play->carry(at(slice(k)), placeOf(k));
      play->game->stepSeconds(0.2);
    }
  }
  // Holds `d` from where it lies over `to` (the fixed steps see it there), without letting go.
  void holdOver(BasicDrag* d, Vec3 to) {
    Vec3 from = at(d);
    play->game->press(from);
    for (int f = 1; f <= 20; ++f) play->game->move(Vec3::lerp(from, to, float(f) / 20));
    for (int f = 0; f < 6; ++f) play->game->move(to);
  }

  std::unique_ptr<test::LevelPlay> play;
  Level34* level = nullptr;
  double started = 0;
};

TEST_F(PizzaSortPlay, PizzaBakedAndSixSlicesSortedByPointerToTheCompletePanelWithThreeStars) {
  GameManager* gm = play->gm();
  play->game->stepSeconds(0.3);
  play->shot("issue38-level34-start");
  EXPECT_EQ(gm->HintNumber, 0);
  EXPECT_FALSE(pizzaLive()) << "the pizza waits for the grill";
  waitForPizza();
  EXPECT_NEAR(play->now() - started, 2.05, 2.5 * kFrame) << "live once the grill is down";
  EXPECT_TRUE(level->PizzaTargetInMachine->activeSelf());
  play->shot("issue38-level34-open");
  play->carry(at(pizza()), machineTarget());
  ASSERT_TRUE(pizzaPlace()->isPlaced);
  double dropped = play->now();
  play->game->stepSeconds(0.6);
  EXPECT_FALSE(pizza()->gameObject().activeSelf()) << "the machine took the pizza";
  EXPECT_TRUE(level->PizzaInMachine->activeSelf());
  EXPECT_TRUE(level->DoughToBake->activeSelf());
  // The grill is shut 2.05 s after the drop; all three lamps are lit from 1.5 s to 3.5 s in.
  play->waitUntil(dropped + 2.05 + 2.0);
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_TRUE(level->LightsOn[k]->activeSelf()) << k;
    EXPECT_FALSE(level->LightsOff[k]->activeSelf()) << k;
  }
  EXPECT_TRUE(level->MachineSource->isPlaying());
  EXPECT_EQ(gm->HintNumber, 0);
  play->shot("issue38-level34-baking");
  ASSERT_TRUE(play->stepUntil([&] { return gm->HintNumber == 1; }, 6));
  double sorting = play->now();
  EXPECT_EQ(events(), (std::vector<std::string>{"PizzaSortStart", "PizzaSort_Step1_Comp"}));
  for (size_t k = 0; k < 3; ++k) EXPECT_FALSE(level->LightsOn[k]->activeSelf()) << k;
  play->game->stepSeconds(0.4);
  play->shot("issue38-level34-baked");
  EXPECT_FALSE(level->MachineSource->enabled());
  ASSERT_TRUE(play->stepUntil([&] { return slicesLive(); }, 3));
  EXPECT_NEAR(play->now() - sorting, 1.2, 1.5 * kFrame) << "the slices are live 1.2 s in";
  for (auto& place : level->AllSlicesDetectors) EXPECT_TRUE(place->activeSelf());
  play->shot("issue38-level34-sorting");
  placeAllSlices();
  double sixth = play->now() - 0.2;
  for (size_t k = 0; k < level->AllSlices.size(); ++k) {
    EXPECT_TRUE(sliceSpot(k)->isPlaced) << k;
    EXPECT_LT(Vec3::distance(at(slice(k)), placeOf(k)), 1e-3f) << "on its plate";
  }
  ASSERT_TRUE(play->stepUntil([&] { return level->levelCompleteRan(); }, 2));
  EXPECT_NEAR(play->now() - sixth, 1.0, 0.05) << "Complete 1 s after the sixth slice";
  play->expectTimeToSpare(started);
  ASSERT_TRUE(play->stepUntil([&] { return play->find("completePanel") != nullptr; }, 4));
  play->game->stepSeconds(0.6);
  EXPECT_EQ(SaveSystem::Instance->DataFields.totalLevels[size_t(kSlot)].starsAchieved, 3);
  play->shot("issue38-level34-complete");

  const std::vector<std::string> all = {"PizzaSortStart", "PizzaSort_Step1_Comp",
                                        "PizzaSort_Step2_Comp", "PizzaSortComplete"};
  EXPECT_EQ(events(), all);
  EXPECT_EQ(Prefs::getInt("LevelStatusPizzaSortStart1"), 1);
  EXPECT_EQ(Prefs::getInt("LevelStatusPizzaSortComplete1"), 1);
  // A replay on the same install sends no theme event again.
  Ref<Level34> first = level;
  play->tapRestartOnCompletePanel();
  ASSERT_TRUE(play->stepUntil([&] { return !first && play->levelInView<Level34>(); }, 6));
  play->game->stepSeconds(1.0);
  EXPECT_EQ(events(), all);
}

// Over the machine the pizza stays where it is let go; leaving it, the pizza goes home again,
// and a release away from the machine places nothing.
TEST_F(PizzaSortPlay, APizzaThatLeavesTheMachineGetsItsReturnBack) {
  waitForPizza();
  Vec3 home = at(pizza());
  holdOver(pizza(), machineTarget());
  ASSERT_TRUE(pizzaPlace()->isInsideCollider);
  EXPECT_FALSE(pizza()->canReturn);
  EXPECT_TRUE(pizza()->dontResetItIsInCollider);
  Vec3 away{0, -0.6f, 0};
  for (int f = 1; f <= 20; ++f) play->game->move(Vec3::lerp(machineTarget(), away, float(f) / 20));
  for (int f = 0; f < 6; ++f) play->game->move(away);
  EXPECT_FALSE(pizzaPlace()->isInsideCollider);
  EXPECT_TRUE(pizza()->canReturn);
  EXPECT_FALSE(pizza()->dontResetItIsInCollider);
  play->game->release(away);
  play->game->stepSeconds(0.8);
  EXPECT_FALSE(pizzaPlace()->isPlaced);
  EXPECT_LT(Vec3::distance(at(pizza()), home), 1e-3f) << "back where it lay";
  EXPECT_FALSE(level->PizzaInMachine->activeSelf());
}

// The time runs out while the pizza is held over the machine: the release under the revive
// offer puts nothing in the machine and starts no bake.
TEST_F(PizzaSortPlay, APizzaLetGoUnderTheReviveOfferIsNotBaked) {
  waitForPizza();
  holdOver(pizza(), machineTarget());
  ASSERT_TRUE(pizzaPlace()->isInsideCollider);
  play->gm()->timeLeft = 1;
  ASSERT_TRUE(play->stepUntil([&] { return play->find("revivePanel") != nullptr; }, 4));
  play->game->release(machineTarget());
  play->game->stepSeconds(3.0);
  EXPECT_FALSE(pizzaPlace()->isPlaced);
  EXPECT_FALSE(level->PizzaInMachine->activeSelf());
  EXPECT_TRUE(level->PizzaTargetInMachine->activeSelf());
  EXPECT_EQ(count("PizzaSort_Step1_Comp"), 0);
}

// The time runs out before the bake's sound starts: under the revive offer the machine stays
// silent while its lamps go on lighting.
TEST_F(PizzaSortPlay, TheMachineStaysSilentUnderTheReviveOffer) {
  waitForPizza();
  play->carry(at(pizza()), machineTarget());
  ASSERT_TRUE(pizzaPlace()->isPlaced);
  ASSERT_TRUE(play->stepUntil([&] { return level->LightsOn[0]->activeSelf(); }, 4));
  play->gm()->timeLeft = 1;
  ASSERT_TRUE(play->stepUntil([&] { return play->find("revivePanel") != nullptr; }, 4));
  ASSERT_FALSE(level->LightsOn[2]->activeSelf()) << "the offer opens before the sound is due";
  ASSERT_TRUE(play->stepUntil([&] { return level->LightsOn[2]->activeSelf(); }, 3));
  play->game->stepSeconds(0.5);
  EXPECT_FALSE(level->MachineSource->isPlaying());
}

// A slice let go over its plate while the game is paused raises no release, so nothing is
// placed; once play goes on it can be placed as usual.
TEST_F(PizzaSortPlay, ASliceLetGoWhilePausedPlacesNothing) {
  reachSorting();
  int releases = 0;
  slice(0)->OnMouseUpEvent.add([&] { ++releases; });
  holdOver(slice(0), placeOf(0));
  ASSERT_TRUE(sliceSpot(0)->isInsideCollider);
  EXPECT_TRUE(slice(0)->dontResetItIsInCollider) << "over its place it keeps its look";
  EXPECT_TRUE(slice(0)->canReturn) << "a slice never loses its way home";
  play->gm()->isPaused = true;
  play->game->release(placeOf(0));
  play->game->stepSeconds(0.5);
  play->gm()->isPaused = false;
  EXPECT_EQ(releases, 0);
  EXPECT_FALSE(sliceSpot(0)->isPlaced);
  EXPECT_EQ(level->currentSlices, 0);
  EXPECT_TRUE(sliceSpot(0)->TargetObj->activeSelf());
  play->carry(at(slice(0)), placeOf(0));
  EXPECT_TRUE(sliceSpot(0)->isPlaced);
  EXPECT_EQ(level->currentSlices, 1);
}

// A slice let go over another slice's plate goes back to where it lay; the plate stays free.
TEST_F(PizzaSortPlay, ASliceOnAnotherPlateGoesBack) {
  reachSorting();
  Vec3 home = at(slice(2));
  play->carry(home, placeOf(3));
  play->game->stepSeconds(0.5);
  EXPECT_FALSE(sliceSpot(2)->isPlaced);
  EXPECT_LT(Vec3::distance(at(slice(2)), home), 1e-3f);
  EXPECT_FALSE(slice(2)->dontResetItIsInCollider);
  EXPECT_TRUE(sliceSpot(3)->TargetObj->activeSelf());
  EXPECT_EQ(level->currentSlices, 0);
}

// The level completes on the sixth slice; calls after that change nothing.
TEST_F(PizzaSortPlay, CallsAfterTheSixthSliceChangeNothing) {
  reachSorting();
  placeAllSlices();
  EXPECT_EQ(level->currentSlices, 6);
  EXPECT_TRUE(level->slicesDone);
  for (int i = 0; i < 3; ++i) level->SlicesPlaced();
  play->game->stepSeconds(2.0);
  EXPECT_EQ(level->currentSlices, 6);
  EXPECT_EQ(count("PizzaSort_Step2_Comp"), 1);
  EXPECT_EQ(count("PizzaSortComplete"), 1);
  EXPECT_TRUE(level->levelCompleteRan());
}

// Lists from the template shorter than the level reads them: each bad entry is logged and
// skipped, and the rest of the machine goes on.
TEST_F(PizzaSortPlay, ShortTemplateListsAreLoggedAndSkipped) {
  level->LightsOn.pop_back();
  level->LightsOff.pop_back();
  level->AllSlicesStartTargets.pop_back();
  Vec3 lastSlice = slice(5)->transform().localPosition();
  reachSorting();
  auto logged = [](const std::string& what) {
    for (auto& l : Log::lines())
      if (l.text.find(what) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(logged("LightsOn has no entry 2"));
  EXPECT_TRUE(logged("LightsOff has no entry 2"));
  EXPECT_TRUE(logged("AllSlicesStartTargets has no entry 5"));
  EXPECT_LT(Vec3::distance(slice(5)->transform().localPosition(), lastSlice), 1e-3f)
      << "the slice without a start stays in the pizza";
  EXPECT_GT(Vec3::distance(at(slice(4)), level->PizzaAfterBakeDone->transform().position()), 0.5f)
      << "the others spread";
}

class Level34Template : public test::LevelTemplateTest {
 protected:
  void SetUp() override {
    LevelTemplateTest::SetUp();
    load(34);
  }
  nlohmann::json& levelData(nlohmann::json& t) { return *component(t, "level", "Level34"); }
};

TEST_F(Level34Template, WhatTheStepsCountOnIsChecked) {
  EXPECT_TRUE(problems(shipped).empty()) << testing::PrintToString(problems(shipped));
  expectEachReported({
      {"two lamps lit", [&](nlohmann::json& t) { levelData(t)["LightsOn"].erase(2); },
       "LightsOn has 2 entries, not 3"},
      {"four lamps dark",
       [&](nlohmann::json& t) { levelData(t)["LightsOff"].push_back("lampOff0"); },
       "LightsOff has 4 entries, not 3"},
      {"a slice without a start",
       [&](nlohmann::json& t) { levelData(t)["AllSlicesStartTargets"].erase(5); },
       "AllSlicesStartTargets has 5 entries for 6 slices"},
      {"more slices needed than there are",
       [&](nlohmann::json& t) { levelData(t)["totalSlices"] = 7; },
       "totalSlices is 7 but there are 6 slices"},
      {"a slice fewer needed than there are (one left on the counter)",
       [&](nlohmann::json& t) { levelData(t)["totalSlices"] = 5; },
       "totalSlices is 5 but there are 6 slices"},
      {"a slice's place the sorting never shows",
       [&](nlohmann::json& t) { levelData(t)["AllSlicesDetectors"].erase(4); },
       "AllSlices[4]'s place is not in AllSlicesDetectors"},
      {"the pizza draggable from the start",
       [&](nlohmann::json& t) { component(t, "pizza", "BasicDrag")->erase("canDrag"); },
       "the pizza starts draggable"},
      {"a slice draggable from the start",
       [&](nlohmann::json& t) { component(t, "slice3", "BasicDrag")->erase("canDrag"); },
       "AllSlices[3] starts draggable"},
      {"the machine's sound left on at the time-out",
       [&](nlohmann::json& t) {
         levelData(t)["DisableSfxOnCompleteFail"] = nlohmann::json::array();
       },
       "MachineSource is missing from DisableSfxOnCompleteFail"},
      {"a slice without a place",
       [&](nlohmann::json& t) { component(t, "slice1", "Lvl34SlicePlace")->erase("TargetObj"); },
       "AllSlices[1] has no Lvl34SlicePlace with its place"},
      {"a slice missing from AllDrags",
       [&](nlohmann::json& t) { levelData(t)["AllDrags"].erase(6); }, "AllDrags"},
  });
}

}  // namespace
