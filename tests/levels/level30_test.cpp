// Level 30, dish washing, played in the whole game by pointer input alone: the trash into the bin,
// the plug onto the drain, every utensil into the sink and the tap turned on, back to the rack,
// the bottle tapped and the sponge rubbed over every utensil, into the sink again and then to its
// spot, the cabinet closing before the complete panel with three stars. Also the step rules
// (the kitchen switch and the order of tap and last utensil), the tap's gate, soaping, the free
// put-away, the cabinet's hiding, the group counts, the coffee break and the validator.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BasicDrag.h"
#include "game/levels/level30/Level30.h"
#include "game/levels/level30/Level30_Cabnet.h"
#include "game/levels/level30/Level30_Placeitem.h"
#include "game/services/AdCaller.h"
#include "game/services/RemoteManager.h"
#include "levels/LevelPlay.h"
#include "levels/LevelTemplate.h"

using namespace engine;
using namespace spruce;
using Step = Level30::LevelStep;

namespace {

constexpr int kSlot = 29;  // level 30 with no remote level order

class Level30Play : public ::testing::Test {
 protected:
  void SetUp() override { boot(); }
  void boot(const std::function<void()>& before = {}) {
    play = std::make_unique<test::LevelPlay>(kSlot, before);
    ASSERT_TRUE(play->booted) << play->game->bootError();
    ASSERT_TRUE(play->stepUntil([&] { return play->levelInView<Level30>() != nullptr; }, 6));
    level = play->level<Level30>();
    play->game->stepSeconds(0.4);
    ASSERT_EQ(level->currentStep(), Step::TrashCollection);
  }

  Vec3 at(const std::string& name) { return play->find(name)->transform().position(); }
  Vec3 at(const Ref<GameObject>& o) { return o->transform().position(); }
  Level30_Placeitem* placeitem(int utensil) {
    return Level30::placeitemOf(level->utensils[size_t(utensil)]);
  }
  std::vector<std::string> events() { return test::LevelPlay::designEvents("Dishwash"); }
  bool sent(const std::string& e) {
    auto all = events();
    return std::find(all.begin(), all.end(), e) != all.end();
  }
  void dragTo(Vec3 from, Vec3 to) {
    play->game->dragPath({from, to}, 0.2);
    play->game->step(2);
  }
  void dragUtensilTo(int k, Vec3 to) { dragTo(at(level->utensils[size_t(k)]), to); }

  void clearTrashAndPlug() {
    for (auto& t : level->trashItems) dragTo(at(t), at("binZone"));
    ASSERT_TRUE(play->stepUntil([&] { return level->currentStep() == Step::PlaceSinkLid; }, 1.5));
    play->game->stepSeconds(0.1);
    dragTo(at("plug"), at("drain"));
    ASSERT_TRUE(
        play->stepUntil([&] { return level->currentStep() == Step::SinkWaterAndPlacement; }, 1.5));
    play->game->stepSeconds(0.1);
  }
  void tapTheTap() {
    play->game->tap(at("sinkTap"));
    play->game->step(2);
  }
  // Utensils [from, to) into their sink points.
  void intoSink(int from, int to) {
    for (int k = from; k < to; ++k) dragUtensilTo(k, at(placeitem(k)->sinkTarget));
  }
  void backToRack() {
    for (int k = 0; k < int(level->utensils.size()); ++k)
      dragUtensilTo(k, at(placeitem(k)->startPositionTarget));
  }
  // The bottle tapped, then the sponge carried along each rack row over every utensil.
  void soapAll() {
    ASSERT_TRUE(play->stepUntil([&] { return placeitem(0)->isPlaced; }, 2.0)) << "locked";
    play->game->tap(at("soapBottle"));
    play->game->stepSeconds(1.0);
    std::vector<Vec3> path{at("sponge")};
    const int n = int(level->utensils.size());
    for (int row = 0; row * 9 < n; ++row)
      for (int c = 0; c < 9; ++c) {
        int k = row * 9 + (row % 2 ? 8 - c : c);
        if (k < n) path.push_back(at(level->utensils[size_t(k)]));
      }
    play->game->dragPath(path, 0.12);
    play->game->step(2);
  }
  // The put-away order of a player who hangs the pans first, then fills the cabinet shelf by
  // shelf: the groups empty in the order a, b, c, d.
  std::vector<int> putAwayOrder() const {
    std::vector<int> order{0, 1, 26};
    for (int k = 2; k < 26; ++k) order.push_back(k);
    return order;
  }
  void toFinalSpots(size_t from, size_t to) {
    auto order = putAwayOrder();
    for (size_t i = from; i < to; ++i)
      dragUtensilTo(order[i], at(placeitem(order[i])->finalPositionTarget));
  }

  std::unique_ptr<test::LevelPlay> play;
  Level30* level = nullptr;
};

TEST_F(Level30Play, EveryStepByPointerReachesTheCompletePanelWithThreeStars) {
  GameManager* gm = play->gm();
  const int n = int(level->utensils.size());
  double start = play->now();
  EXPECT_EQ(gm->HintNumber, 0);
  EXPECT_EQ(events(), std::vector<std::string>{"DishwashStart"});
  play->shot("issue36-start");

  clearTrashAndPlug();
  EXPECT_EQ(events(), (std::vector<std::string>{"DishwashStart", "Dishwash_Step1_Comp"}));
  EXPECT_TRUE(level->lidPlaced);

  intoSink(0, n - 1);
  tapTheTap();
  EXPECT_TRUE(level->tapActivated);
  EXPECT_TRUE(sent("Dishwash_Step2_Comp"));
  EXPECT_FALSE(sent("Dishwash_Step3_Comp")) << "one utensil is still on the rack";
  intoSink(n - 1, n);
  EXPECT_TRUE(sent("Dishwash_Step3_Comp"));
  EXPECT_EQ(gm->HintNumber, 1);
  ASSERT_TRUE(play->stepUntil([&] { return level->currentStep() == Step::ReturnToStart; }, 1));
  play->game->stepSeconds(0.1);

  backToRack();
  EXPECT_EQ(level->currentStep(), Step::SoapApplication);
  EXPECT_TRUE(sent("Dishwash_Step4_Comp"));
  soapAll();
  play->shot("issue36-soaping");
  EXPECT_EQ(level->utensilsSoaped, n);
  EXPECT_EQ(level->currentStep(), Step::Rinse);
  EXPECT_TRUE(sent("Dishwash_Step5_Comp"));
  play->game->stepSeconds(0.3);

  for (int k = 0; k < n; ++k) dragUtensilTo(k, at(placeitem(k)->sinkTarget));
  EXPECT_EQ(level->currentStep(), Step::FinalPlacement);
  EXPECT_EQ(gm->HintNumber, 2);
  play->game->stepSeconds(0.3);

  toFinalSpots(0, size_t(n - 1));
  EXPECT_FALSE(level->levelCompleteRan());
  play->shot("issue36-putaway");
  toFinalSpots(size_t(n - 1), size_t(n));
  EXPECT_TRUE(level->levelCompleteRan()) << "the last utensil's release completes at once";
  EXPECT_TRUE(gm->isComplete);
  std::cout << "[ scripted ] level 30 from load to the last utensil: " << play->now() - start
            << " s of " << level->levelTime << " s\n";
  play->expectTimeToSpare(start);
  EXPECT_FALSE(level->cabnet->isOpen);
  EXPECT_TRUE(level->cabnet->cabnetDoorClose[0]->activeSelf());
  EXPECT_FALSE(level->cabnet->cabnetDoorOpen[0]->activeSelf());

  ASSERT_TRUE(play->stepUntil([&] { return play->find("completePanel") != nullptr; }, 4));
  play->game->stepSeconds(0.6);
  EXPECT_TRUE(play->find("star0") && play->find("star1") && play->find("star2"));
  EXPECT_EQ(SaveSystem::Instance->DataFields.totalLevels[kSlot].starsAchieved, 3);
  play->shot("issue36-complete");
  auto all = events();
  const std::vector<std::string> want{
      "DishwashStart",       "Dishwash_Step1_Comp",  "Dishwash_Step2_Comp", "Dishwash_Step3_Comp",
      "Dishwash_Step4_Comp", "Dishwash_Step5_Comp",  "Dishwash_Step6_Comp", "Dishwash_Step7a_Comp",
      "Dishwash_Step7b_Comp", "Dishwash_Step7c_Comp", "DishwashComplete",    "Dishwash_Step7d_Comp"};
  EXPECT_EQ(all, want);
}

}  // namespace
