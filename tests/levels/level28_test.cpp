// Level 28 (air conditioner), played in the whole game by pointer input alone: the five parts of
// the casing tapped off in their order, each cleaning tool rubbed back and forth over its view
// until its step ends, the four new parts dragged onto their zones and the new remote tapped.
// Also the tap order, the upper part's wait, the coffee break, each rub step's row, the
// time-out and the validator.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefs.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/level28/Level28.h"
#include "game/levels/level28/Level28ToolSprite.h"
#include "game/levels/level28/Lvl28PartPlace.h"
#include "game/levels/level28/Lvl28TapToRemove.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"
#include "game/services/AdCaller.h"
#include "game/services/RemoteManager.h"
#include "levels/LevelPlay.h"
#include "levels/LevelTemplate.h"
#include "levels/RubByPointer.h"

using namespace engine;
using namespace spruce;

namespace {

constexpr int kSlot = 27;

class AcPlay : public ::testing::Test {
 protected:
  void SetUp() override { boot(); }
  void boot(const std::function<void()>& before = {}) {
    play.reset();
    play = std::make_unique<test::LevelPlay>(kSlot, before);
    ASSERT_TRUE(play->booted) << play->game->bootError();
    ASSERT_TRUE(play->stepUntil([&] { return play->levelInView<Level28>() != nullptr; }, 6));
    level = play->level<Level28>();
    start = play->now();
  }
  // The level's first second: surfaces prepared at 0.05 s, step 1 at 1.05 s.
  void toStep1() { play->waitUntil(start + 1.2); }

  static std::vector<std::string> events() { return test::LevelPlay::designEvents("AC"); }
  static std::vector<std::string> stepEvents() { return test::LevelPlay::designEvents("AC_"); }
  PaintDragNew* toolOf(size_t row) const { return level->rubSteps().steps[row].tool.get(); }
  bool rowDone(size_t row) const { return level->rubSteps().isDone(row); }
  Transform* partOf(size_t k) const { return &level->allPartsCol[k]->transform(); }
  void tapPart(size_t k) {
    play->game->tap(partOf(k)->position());
    play->game->step();
  }
  void removeAllParts() {
    for (size_t k = 0; k < 5; ++k) {
      tapPart(k);
      play->game->stepSeconds(0.2);
    }
  }
  // Waits until row `row`'s tool has slid in and rests at local x 0.
  void waitForTool(size_t row) {
    PaintDragNew* tool = toolOf(row);
    ASSERT_TRUE(play->stepUntil(
        [&] {
          return std::abs(tool->transform().localPosition().x) < 1e-3f &&
                 !Tweens::isTweening(&tool->transform()) &&
                 !(AdCaller::instance && AdCaller::instance->coffeeBreakOn());
        },
        5))
        << "row " << row << "'s tool slides in";
  }
  // Rubs row `row`'s tool back and forth over its surface's picture until its step is done.
  void rub(size_t row, const std::function<void(int)>& afterRow = {}) {
    waitForTool(row);
    PaintDragNew* tool = toolOf(row);
    Rect area = tool->PaintManager->SpriteCard->getComponent<SpriteRenderer>()->bounds();
    Rect inner{area.x + 0.15f, area.y + 0.15f, area.w - 0.3f, area.h - 0.3f};
    test::rubRows(
        *play->game, *tool, inner, 0.55f, [&] { return rowDone(row); }, afterRow, 4, 0.25f);
  }
  void finishQuickly(size_t row) {
    waitForTool(row);
    test::finishRubQuickly(*play->game, *toolOf(row));
    ASSERT_TRUE(rowDone(row)) << "row " << row;
  }
  BasicDrag* newPart(size_t k) const { return level->AcPartsToPlace[k]->getComponent<BasicDrag>(); }
  Lvl28PartPlace* placeOf(size_t k) const {
    return level->AcPartsToPlace[k]->getComponent<Lvl28PartPlace>();
  }
  Vec3 zoneOf(size_t k) const { return level->AcPartsTargets[k]->transform().position(); }
  // Drags new part k from where it lies onto its zone, a finger's way.
  void putBack(size_t k) {
    play->carry(level->AcPartsToPlace[k]->transform().position(), zoneOf(k));
    play->game->stepSeconds(0.7);
  }
  // The quick way to the start of step n (2 to 14), each next tool ready.
  void reachStep(int n) {
    toStep1();
    removeAllParts();
    play->game->stepSeconds(0.6);
    for (int s = 2; s < n && s <= 12; ++s) finishQuickly(size_t(s - 2));
    if (n >= 13) play->game->stepSeconds(1.2);
    if (n >= 14) {
      for (size_t k : {1, 2, 3, 0}) putBack(k);
      play->game->stepSeconds(0.6);
    }
  }

  std::unique_ptr<test::LevelPlay> play;
  Level28* level = nullptr;
  double start = 0;
};

const std::vector<std::string> kAllSteps = [] {
  std::vector<std::string> out;
  for (int s = 1; s <= 15; ++s) out.push_back("AC_Step" + std::to_string(s) + "_Comp");
  return out;
}();

TEST_F(AcPlay, CasingOffFourViewsCleanedPartsBackAndSwitchedOnWithThreeStars) {
  GameManager* gm = play->gm();
  toStep1();
  play->shot("issue34-level28-start");
  EXPECT_EQ(gm->HintNumber, 0);
  removeAllParts();
  ASSERT_TRUE(level->isStep1Done);
  EXPECT_EQ(stepEvents(), (std::vector<std::string>{"AC_Step1_Comp", "AC_Step2_Comp"}));
  // Rows 0 to 10 are steps 2 to 12; the hint moves on at steps 2, 6 and 9.
  const std::pair<int, int> hintAt[] = {{2, 1}, {6, 2}, {9, 3}};
  for (size_t row = 0; row < 11; ++row) {
    int step = int(row) + 2;
    SCOPED_TRACE(step);
    rub(row, [&](int n) {
      if (step == 10 && n == 1) play->shot("issue34-level28-nets-rinse");
    });
    ASSERT_TRUE(rowDone(row)) << toolOf(row)->eraseProgress->GiveProgress();
    for (auto [at, hint] : hintAt)
      if (step == at) {
        EXPECT_EQ(gm->HintNumber, hint);
      }
    EXPECT_EQ(stepEvents().back(), "AC_Step" + std::to_string(step + 1) + "_Comp");
  }
  play->game->stepSeconds(1.2);
  EXPECT_EQ(gm->HintNumber, 4);
  play->shot("issue34-level28-parts");
  for (size_t k : {1, 2, 3}) putBack(k);
  play->game->stepSeconds(0.3);
  ASSERT_LT(Vec3::distance(level->AcPartsToPlace[0]->transform().position(),
                           level->AcUpperStart->transform().position()),
            1e-3f)
      << "the upper part comes once three others are in";
  putBack(0);
  ASSERT_TRUE(level->isStep13Done);
  play->game->stepSeconds(0.6);
  ASSERT_TRUE(level->SwitchNew->activeInHierarchy());
  EXPECT_FALSE(level->SwitchOld->activeSelf());
  play->shot("issue34-level28-remote");
  play->game->tap(level->SwitchNew->transform().position());
  ASSERT_TRUE(play->stepUntil([&] { return level->isStep14Done; }, 1));
  double switched = play->now();
  ASSERT_TRUE(play->stepUntil([&] { return level->levelCompleteRan(); }, 2));
  EXPECT_NEAR(play->now() - switched, 1.2, 0.05) << "Complete 1.2 s after Step14Done";
  EXPECT_TRUE(level->WindAnim->activeSelf());
  EXPECT_NEAR(level->WindAnimSource->volume, 0.4f, 0.02f);
  play->expectTimeToSpare(start);
  std::cout << "scripted play: " << play->now() - start << " s of " << level->levelTime << " s\n";
  ASSERT_TRUE(play->stepUntil([&] { return play->find("completePanel") != nullptr; }, 4));
  play->game->stepSeconds(0.6);
  EXPECT_EQ(SaveSystem::Instance->DataFields.totalLevels[size_t(kSlot)].starsAchieved, 3);
  play->shot("issue34-level28-complete");

  std::vector<std::string> all = {"ACStart"};
  all.insert(all.end(), kAllSteps.begin(), kAllSteps.end());
  all.push_back("ACComplete");
  EXPECT_EQ(events(), all);
  EXPECT_EQ(Prefs::getInt("LevelStatusACStart1"), 1);
  EXPECT_EQ(Prefs::getInt("LevelStatusACComplete1"), 1);
  // A replay on the same install sends no theme event again.
  Ref<Level28> first = level;
  play->tapRestartOnCompletePanel();
  ASSERT_TRUE(play->stepUntil([&] { return !first && play->levelInView<Level28>(); }, 6));
  play->game->stepSeconds(1.0);
  EXPECT_EQ(events(), all);
}

// The parts come off in their order: the lid, then the nets, then the caps and the tray in any
// order. A tap on a part whose turn has not come, a second tap and a tap under a pop-up do nothing.
TEST_F(AcPlay, PartsComeOffOnlyInTheirOrder) {
  struct Case {
    const char* name;
    std::vector<int> taps;  // part entries, in order; -1 pauses the game for the next tap
    std::vector<bool> removed;
    std::vector<std::string> sent;
  };
  const std::vector<std::string> first = {"AC_Step1_Comp"};
  const Case cases[] = {
      {"in order", {0, 1, 2, 3, 4}, {1, 1, 1, 1, 1}, {"AC_Step1_Comp", "AC_Step2_Comp"}},
      {"caps and tray in any order",
       {0, 1, 4, 2, 3},
       {1, 1, 1, 1, 1},
       {"AC_Step1_Comp", "AC_Step2_Comp"}},
      {"the nets before the lid", {1, 0}, {1, 0, 0, 0, 0}, first},
      {"a cap before the nets", {0, 2, 3}, {1, 0, 0, 0, 0}, first},
      {"the lid twice", {0, 0}, {1, 0, 0, 0, 0}, first},
      {"the lid under a pop-up", {-1, 0}, {0, 0, 0, 0, 0}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    toStep1();
    bool pauseNext = false;
    for (int k : c.taps) {
      if (k < 0) {
        pauseNext = true;
        continue;
      }
      play->gm()->isPaused = pauseNext;
      tapPart(size_t(k));
      play->gm()->isPaused = false;
      pauseNext = false;
      play->game->stepSeconds(0.1);
    }
    int removed = 0;
    for (size_t k = 0; k < 5; ++k) {
      bool off = level->allPartsCol[k]->getComponent<Lvl28TapToRemove>()->isDone;
      EXPECT_EQ(off, bool(c.removed[k])) << "part " << k;
      removed += off;
    }
    EXPECT_EQ(level->currentPartsRemove, removed);
    EXPECT_EQ(stepEvents(), c.sent);
  }
}

TEST_F(AcPlay, TapsBeforeTheFirstStepAreRefusedAndRemovedPartsMoveAwayAndGoOff) {
  play->waitUntil(start + 0.5);
  for (size_t k : {1, 0, 2}) tapPart(k);  // every collider is still off
  EXPECT_EQ(level->currentPartsRemove, 0);
  toStep1();
  EXPECT_TRUE(level->allPartsCol[0]->enabled());
  for (size_t k = 1; k < 5; ++k) EXPECT_FALSE(level->allPartsCol[k]->enabled()) << k;
  // Where each part goes, and that it switches itself off a second after its tap.
  const Vec3 to[] = {{0, 0.835f, 0}, {15, 0, 0}, {-15, 0, 0}, {15, 0, 0}, {15, -8, 0}};
  std::vector<Vec3> before;
  for (size_t k = 0; k < 5; ++k) before.push_back(partOf(k)->localPosition());
  removeAllParts();
  play->game->stepSeconds(0.4);  // the last part's move is over
  for (size_t k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    Vec3 p = partOf(k)->localPosition();
    Vec3 want = k == 0   ? Vec3{before[0].x, 0.835f, before[0].z}
                : k == 4 ? to[4]
                         : Vec3{to[k].x, before[k].y, before[k].z};
    EXPECT_LT(Vec3::distance(p, want), 1e-3f);
    EXPECT_FALSE(level->allPartsCol[k]->enabled());
  }
  EXPECT_TRUE(partOf(4)->gameObject().activeSelf()) << "on for a second after its tap";
  play->game->stepSeconds(0.5);
  for (size_t k = 0; k < 5; ++k) EXPECT_FALSE(partOf(k)->gameObject().activeSelf()) << k;
}

// Each cleaning row as the player meets it: the tool resting at local x 0 with its tip off the
// surfaces, the surfaces armed at the start, live while held and off once let go, the objects
// shown and hidden, the view, the tool sent to its exit x, paint-on layers shown whole and rinse
// layers faded, the event one number ahead and the next step 0.5 s later. A second completion
// of a finished step does nothing.
TEST_F(AcPlay, EachCleaningRowFromSlideInToSendAway) {
  using Obj = Ref<GameObject> Level28::*;
  using Surf = Ref<RubsheetManager> Level28::*;
  using View = Ref<Transform> Level28::*;
  struct Row {
    int step;
    View view;
    std::vector<Surf> surfaces;
    bool paintOn;
    std::vector<Obj> shown, hidden;
    float exitX;
    int hint;
  };
  const Row rows[] = {
      {2,
       &Level28::AC,
       {&Level28::PaintManagerStep2},
       true,
       {&Level28::WaterAcMainStep2},
       {},
       7,
       1},
      {3,
       &Level28::AC,
       {&Level28::PaintManagerStep3},
       true,
       {&Level28::FoamAcMainStep3},
       {},
       10,
       1},
      {4,
       &Level28::AC,
       {&Level28::PaintManagerStep4_A, &Level28::PaintManagerStep4_B},
       false,
       {&Level28::WaterLayerStep4, &Level28::FoamLayerStep4},
       {&Level28::WaterAcMainStep2, &Level28::FoamAcMainStep3},
       10,
       1},
      {5,
       &Level28::AC,
       {&Level28::PaintManagerStep5},
       false,
       {&Level28::DirtLayerStep5},
       {},
       10,
       1},
      {6,
       &Level28::AC_UpperToClean,
       {&Level28::PaintManagerStep6},
       true,
       {&Level28::WaterLayerStep6},
       {},
       7,
       2},
      {7,
       &Level28::AC_UpperToClean,
       {&Level28::PaintManagerStep7},
       true,
       {&Level28::FoamLayerStep7},
       {},
       10,
       2},
      {8,
       &Level28::AC_UpperToClean,
       {&Level28::PaintManagerStep8_A, &Level28::PaintManagerStep8_B},
       false,
       {&Level28::WaterLayerStep8, &Level28::FoamLayerStep8},
       {&Level28::WaterLayerStep6, &Level28::FoamLayerStep7},
       10,
       2},
      {9,
       &Level28::AC_NetsToClean,
       {&Level28::PaintManagerStep9},
       true,
       {&Level28::FoamLayerStep9},
       {},
       10,
       3},
      {10,
       &Level28::AC_NetsToClean,
       {&Level28::PaintManagerStep10},
       false,
       {&Level28::FoamLayerStep10},
       {&Level28::FoamLayerStep9},
       10,
       3},
      {11,
       &Level28::AC_AirPassToClean,
       {&Level28::PaintManagerStep11},
       true,
       {&Level28::FoamLayerStep11},
       {},
       10,
       3},
      {12,
       &Level28::AC_AirPassToClean,
       {&Level28::PaintManagerStep12},
       false,
       {&Level28::FoamLayerStep12},
       {&Level28::FoamLayerStep11},
       10,
       3},
  };
  auto expectInput = [&](const Row& r, bool on, bool scratching, const char* when) {
    for (Surf s : r.surfaces) {
      RubsheetManager* m = (level->*s).get();
      EXPECT_EQ(m->InputEnabled, on) << when;
      EXPECT_EQ(m->Card->InputEnabled, on) << when;
      EXPECT_EQ(m->Card->IsScratching, scratching) << when;
    }
  };
  toStep1();
  removeAllParts();
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.step);
    waitForTool(i);
    PaintDragNew* tool = toolOf(i);
    EXPECT_EQ(play->gm()->HintNumber, r.hint);
    EXPECT_NEAR((level->*r.view)->localPosition().x, 0, 1e-3) << "its view in place";
    Vec3 tip = Level28::restingTip(level->rubSteps().steps[i]);
    for (Surf s : r.surfaces)
      EXPECT_FALSE(kit::scratch::onSurfacePicture(tip, level->*s)) << "the resting tip is off";
    for (Obj o : r.shown) EXPECT_TRUE((level->*o)->activeSelf());
    for (Obj o : r.hidden) EXPECT_FALSE((level->*o)->activeSelf());
    expectInput(r, true, false, "armed at the start");
    Vec3 at = tool->transform().position();
    play->game->press(at);
    expectInput(r, true, true, "live while held");
    play->game->release(at);
    expectInput(r, false, false, "off once let go");
    size_t before = stepEvents().size();
    test::finishRubQuickly(*play->game, *tool);
    ASSERT_TRUE(rowDone(i));
    double done = play->now();
    expectInput(r, false, false, "off when done");
    EXPECT_EQ(stepEvents().size(), before + 1);
    EXPECT_EQ(stepEvents().back(), "AC_Step" + std::to_string(r.step + 1) + "_Comp");
    EXPECT_FALSE(tool->canDrag);
    // A second completion of the finished step does nothing.
    tool->OnScratchComplete.invoke();
    EXPECT_EQ(stepEvents().size(), before + 1);
    play->waitUntil(done + 1.1);
    EXPECT_NEAR(tool->transform().localPosition().x, r.exitX, 1e-3) << "sent to its exit";
    for (Surf s : r.surfaces) {
      RubsheetManager* m = (level->*s).get();
      if (r.paintOn) {
        EXPECT_NEAR(m->Progress->GiveProgress(), 0, 1e-3) << "the painted layer shows whole";
      } else {
        EXPECT_NEAR(m->SpriteCard->getComponent<SpriteRenderer>()->color().a, 0, 1e-3)
            << "the rinsed layer faded";
      }
    }
  }
}

// After step 7's event the coffee break follows remote toggle 6; step 8 starts 0.5 s after step
// 7 in every case.
TEST_F(AcPlay, TheCoffeeBreakAfterStepSevenFollowsToggleSix) {
  struct Case {
    const char* name;
    std::optional<std::vector<bool>> toggles;
    bool asked;
  } cases[] = {
      {"no list", std::nullopt, false},
      {"a short list", std::vector<bool>{true, true, true, true, true, true}, false},
      {"toggle 6 off", std::vector<bool>{true, true, true, true, true, true, false}, false},
      {"toggle 6 on", std::vector<bool>{false, false, false, false, false, false, true}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    RemoteManager::Instance->setStepAdList({c.toggles.value_or(std::vector<bool>{})});
    reachStep(7);
    waitForTool(5);
    test::finishRubQuickly(*play->game, *toolOf(5));
    ASSERT_TRUE(level->isStep7Done);
    double done = play->now();
    EXPECT_EQ(stepEvents().back(), "AC_Step8_Comp");
    EXPECT_EQ(AdCaller::instance && AdCaller::instance->coffeeBreakOn(), c.asked);
    PaintDragNew* next = toolOf(6);
    Vec3 waiting = next->transform().localPosition();
    play->waitUntil(done + 0.45);
    EXPECT_LT(Vec3::distance(next->transform().localPosition(), waiting), 1e-4f) << "not yet";
    play->waitUntil(done + 0.56);
    EXPECT_TRUE(level->PaintManagerStep8_A->InputEnabled) << "step 8 has started";
    EXPECT_TRUE(level->WaterLayerStep8->activeSelf());
  }
}

// The upper part waits: before three others are in it lies off the view with its zone hidden
// (let go over the unit it is not placed); after the third it comes to its start once.
TEST_F(AcPlay, TheUpperPartIsPlaceableOnlyOnceThreeOthersAreIn) {
  reachStep(13);
  EXPECT_FALSE(level->AcPartsTargets[0]->activeSelf());
  for (size_t k = 1; k < 4; ++k) EXPECT_TRUE(level->AcPartsTargets[k]->activeSelf()) << k;
  Vec3 away = level->AcPartsToPlace[0]->transform().position();
  // Carried by hand onto the unit (as if it could be reached) it stays unplaced.
  level->AcPartsToPlace[0]->transform().setPosition({0, -1.9f, 0});
  play->carry({0, -1.9f, 0}, zoneOf(0));
  play->game->stepSeconds(0.6);
  EXPECT_FALSE(placeOf(0)->isPlaced);
  level->AcPartsToPlace[0]->transform().setPosition(away);
  putBack(1);
  putBack(2);
  EXPECT_FALSE(level->acUpperPartStatus);
  EXPECT_FALSE(level->AcPartsTargets[0]->activeSelf());
  putBack(3);
  EXPECT_TRUE(level->acUpperPartStatus);
  EXPECT_TRUE(level->AcPartsTargets[0]->activeSelf());
  Vec3 upperStart = level->AcUpperStart->transform().position();
  EXPECT_LT(Vec3::distance(level->AcPartsToPlace[0]->transform().position(), upperStart), 1e-3f);
  EXPECT_EQ(level->currentPartsPlaced, 3);
  EXPECT_FALSE(level->isStep13Done);
  // Let go beside the unit it goes back to where it was brought.
  play->carry(upperStart, {2.0f, -3.5f, 0});
  play->game->stepSeconds(0.6);
  EXPECT_LT(Vec3::distance(level->AcPartsToPlace[0]->transform().position(), upperStart), 0.02f);
  putBack(0);
  EXPECT_TRUE(placeOf(0)->isPlaced);
  EXPECT_TRUE(level->isStep13Done);
  EXPECT_LT(Vec3::distance(level->AcPartsToPlace[0]->transform().position(), zoneOf(0)), 1e-3f);
  EXPECT_EQ(level->AcPartsToPlace[0]->getComponent<SpriteRenderer>()->sortingOrder,
            placeOf(0)->placeOrder);
  EXPECT_EQ(stepEvents().back(), "AC_Step14_Comp");
}

// A part let go over its zone under the time-out's revive offer is not placed.
TEST_F(AcPlay, APartLetGoOverItsZoneUnderTheReviveOfferIsNotPlaced) {
  reachStep(13);
  Vec3 from = level->AcPartsToPlace[1]->transform().position();
  Vec3 to = zoneOf(1);
  play->game->press(from);
  for (int f = 1; f <= 25; ++f) play->game->move(Vec3::lerp(from, to, float(f) / 25));
  play->game->stepSeconds(0.1);
  ASSERT_TRUE(placeOf(1)->isInsideCollider);
  play->gm()->ReviveState(true);
  play->game->step();
  ASSERT_TRUE(play->gm()->isPaused);
  play->game->release(to);
  play->game->stepSeconds(0.6);
  EXPECT_FALSE(placeOf(1)->isPlaced);
  EXPECT_EQ(level->currentPartsPlaced, 0);
}

// The new remote: nothing before step 14; tapped, it goes up into its place, the unit blows air
// (its sound fading in) and the level completes once.
TEST_F(AcPlay, TheRemoteTapSwitchesTheUnitOnOnce) {
  reachStep(14);
  ASSERT_TRUE(level->SwitchNew->activeInHierarchy());
  EXPECT_FALSE(level->WindAnim->activeSelf());
  EXPECT_NEAR(level->WindAnimSource->volume, 0, 1e-4);
  // Under a pop-up the tap is lost.
  play->gm()->isPaused = true;
  play->game->tap(level->SwitchNew->transform().position());
  play->gm()->isPaused = false;
  play->game->stepSeconds(0.3);
  EXPECT_FALSE(level->isStep14Done);
  play->game->tap(level->SwitchNew->transform().position());
  play->game->tap(level->SwitchNew->transform().position());
  play->game->stepSeconds(0.7);
  EXPECT_TRUE(level->isStep14Done);
  EXPECT_NEAR(level->SwitchNew->transform().localPosition().y, 2.19f, 1e-3);
  play->game->stepSeconds(0.5);
  EXPECT_TRUE(level->WindAnim->activeSelf());
  ASSERT_TRUE(play->stepUntil([&] { return level->levelCompleteRan(); }, 1));
  EXPECT_EQ(stepEvents(), kAllSteps);
}

// A tool's picture while it is held, and back once it is let go.
TEST_F(AcPlay, TheHeldToolShowsItsHeldPicture) {
  toStep1();
  removeAllParts();
  waitForTool(0);
  PaintDragNew* tool = toolOf(0);
  auto* swap = tool->getComponent<Level28ToolSprite>();
  SpriteRenderer* r = tool->getComponent<SpriteRenderer>();
  ASSERT_TRUE(swap && r);
  EXPECT_EQ(r->sprite(), swap->default_Sp);
  Vec3 at = tool->transform().position();
  play->game->press(at);
  EXPECT_EQ(r->sprite(), swap->selected_Sp);
  play->game->release(at);
  EXPECT_EQ(r->sprite(), swap->default_Sp);
}

class Level28Template : public test::LevelTemplateTest {
 protected:
  void SetUp() override {
    LevelTemplateTest::SetUp();
    load(28);
  }
  nlohmann::json& levelData(nlohmann::json& t) { return *component(t, "level", "Level28"); }
};

TEST_F(Level28Template, WhatTheStepsCountOnIsChecked) {
  EXPECT_TRUE(problems(shipped).empty()) << testing::PrintToString(problems(shipped));
  expectEachReported({
      {"a part's collider on at the start",
       [&](nlohmann::json& t) { component(t, "partNets", "BoxCollider2D")->erase("enabled"); },
       "allPartsCol[1]'s collider starts on"},
      {"a part with another number",
       [&](nlohmann::json& t) { (*component(t, "partCapL", "Lvl28TapToRemove"))["partNo"] = 4; },
       "allPartsCol[2]'s partNo is 4, not 3"},
      {"more parts to remove than there are",
       [&](nlohmann::json& t) { levelData(t)["totalPartsToRemove"] = 6; },
       "totalPartsToRemove is 6"},
      {"more parts to put back than there are",
       [&](nlohmann::json& t) { levelData(t)["totalPartsToPlaced"] = 5; },
       "totalPartsToPlaced is 5"},
      {"a part fewer to remove than there are (one left on the unit)",
       [&](nlohmann::json& t) { levelData(t)["totalPartsToRemove"] = 4; },
       "totalPartsToRemove is 4"},
      {"a part fewer to put back than there are (one left on the floor)",
       [&](nlohmann::json& t) { levelData(t)["totalPartsToPlaced"] = 3; },
       "totalPartsToPlaced is 3"},
      {"a part to put back live at the start",
       [&](nlohmann::json& t) { object(t, "newNets")->erase("active"); },
       "AcPartsToPlace[1] must start switched off"},
      {"a drop zone live at the start",
       [&](nlohmann::json& t) { object(t, "zoneCapR")->erase("active"); },
       "AcPartsTargets[3] must start switched off"},
      {"a part with another's zone",
       [&](nlohmann::json& t) {
         (*component(t, "newCapL", "Lvl28PartPlace"))["TargetObj"] = "zoneCapR";
       },
       "AcPartsToPlace[2]'s zone is not AcPartsTargets[2]"},
      {"the switching-on object live at the start",
       [&](nlohmann::json& t) { object(t, "acOn")->erase("active"); },
       "(Lvl28TapToTurnOnAc) must start switched off"},
      {"the new remote live at the start",
       [&](nlohmann::json& t) { object(t, "switchNew")->erase("active"); },
       "SwitchNew must start switched off"},
      {"the new remote's tap bound to nothing",
       [&](nlohmann::json& t) { (*component(t, "switchNew", "TapTarget"))["OnTapEvent"] = {}; },
       "SwitchNew's tap (TapTarget OnTapEvent) does not switch on"},
      {"a tool's completion bound to another step",
       [&](nlohmann::json& t) {
         (*component(t, "tool9", "PaintDragNew"))["OnScratchComplete"][0]["method"] = "Step10Done";
       },
       "ToolStep9's OnScratchComplete is not bound to Step9Done"},
      {"a tool measuring another step's surface",
       [&](nlohmann::json& t) {
         (*component(t, "tool3", "PaintDragNew"))["PaintManager"] = "water2#RubsheetManager";
       },
       "ToolStep3 measures another surface"},
      {"a tool resting with its tip on its surface",
       [&](nlohmann::json& t) {
         (*object(t, "tool7Tip"))["position"] = {0, 3.3};
       },
       "step 7's tool rests with its tip on foam7"},
      {"a tool missing from AllDrags2",
       [&](nlohmann::json& t) { levelData(t)["AllDrags2"].erase(0); }, "AllDrags2"},
      {"the wind's sound left out of DisableSfxOnCompleteFail",
       [&](nlohmann::json& t) { levelData(t)["DisableSfxOnCompleteFail"].erase(0); },
       "DisableSfxOnCompleteFail"},
  });
}

}  // namespace
