// Level 3, toolbox, played in the whole game by pointer input alone: three taps open the tool
// case, six tools go into their places in two compartments, the level completes with three stars.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BasicDrag.h"
#include "game/levels/level03/Level3.h"
#include "game/levels/level03/Lvl3OpenKit.h"
#include "game/levels/level03/Lvl3ToolPlace.h"
#include "levels/LevelPlay.h"

using namespace engine;
using namespace spruce;

namespace {

constexpr int kSlot = 2;  // level 3 with no remote level order
constexpr double kWobble = 0.03 + 6 * 0.06 + 0.03;
const char* const kTools[] = {"hammer", "screwdriver", "wrench", "pliers", "cloth", "glove"};

class Level3Play : public ::testing::Test {
 protected:
  void SetUp() override { start(); }
  void start() {
    play = std::make_unique<test::LevelPlay>(kSlot);
    ASSERT_TRUE(play->booted) << play->game->bootError();
    level = play->level<Level3>();
    ASSERT_TRUE(level) << "slot 2 plays Level3";
    kit = play->find("kit")->getComponent<Lvl3OpenKit>();
    ASSERT_TRUE(kit);
  }
  Lvl3ToolPlace* place(const char* tool) { return play->find(tool)->getComponent<Lvl3ToolPlace>(); }
  Vec3 kitPoint() { return kit->Kit->position() + Vec3{-0.8f, 0.2f, 0}; }
  // Taps the kit, then waits out its wobble.
  void tapKit(double after = kWobble + 0.1) {
    play->game->tap(kitPoint());
    play->game->stepSeconds(after);
  }
  void openKit() {
    for (int i = 0; i < kit->totalTaps; ++i) tapKit();
    ASSERT_TRUE(play->stepUntil([&] { return kit->KitOpened->activeInHierarchy(); }, 1.0));
    play->game->stepSeconds(0.2);
  }
  // Drags a tool from where it lies onto its place, by way of the middle of the case.
  void dropTool(const char* tool) {
    Lvl3ToolPlace* p = place(tool);
    Vec3 from = p->transform().position();
    Vec3 to = p->ToolTarget->transform().position();
    play->game->dragPath({from, {from.x * 0.5f, -1.2f, 0}, to}, 0.3);
    play->game->stepSeconds(0.1);
  }
  std::vector<std::string> steps() { return test::LevelPlay::designEvents("Toolbox"); }

  std::unique_ptr<test::LevelPlay> play;
  Level3* level = nullptr;
  Lvl3OpenKit* kit = nullptr;
};

TEST_F(Level3Play, TapsOpenTheKitAndSixToolsByPointerReachTheCompletePanelWithThreeStars) {
  double begun = play->now();
  GameManager* gm = play->gm();
  EXPECT_EQ(gm->HintNumber, 0);
  EXPECT_EQ(gm->StepNumber, 1);
  EXPECT_EQ(level->toolsDone, 0);
  play->game->stepSeconds(0.5);
  play->shot("level3-start");

  // While closed the kit takes the presses over the tools lying inside it.
  Vec3 hammerHome = play->find("hammer")->transform().position();
  play->game->drag(hammerHome, {-1.65f, 1.35f, 0});
  play->game->stepSeconds(0.6);
  EXPECT_NEAR((play->find("hammer")->transform().position() - hammerHome).length(), 0, 1e-3);
  EXPECT_FALSE(place("hammer")->isPlaced);
  EXPECT_EQ(kit->tapsDone, 1) << "that press was a tap on the kit";

  tapKit();
  EXPECT_EQ(kit->tapsDone, 2);
  EXPECT_FALSE(kit->kitOpened);
  // The third tap lifts the cap; the open case replaces the closed one when it is up.
  play->game->tap(kitPoint());
  EXPECT_TRUE(kit->kitOpened);
  EXPECT_EQ(steps(), (std::vector<std::string>{"ToolboxStart", "Toolbox_Step1_Comp"}));
  EXPECT_FALSE(kit->KitOpened->activeInHierarchy());
  play->game->stepSeconds(0.45);
  EXPECT_FALSE(kit->Stroke->activeInHierarchy());
  ASSERT_TRUE(play->stepUntil([&] { return kit->KitOpened->activeInHierarchy(); }, 0.3));
  EXPECT_NEAR(kit->KitCap->localPosition().y, 0.46f, 1e-3);
  EXPECT_FALSE(kit->Kit->gameObject().activeSelf());
  EXPECT_EQ(gm->HintNumber, 1);
  EXPECT_EQ(gm->StepNumber, 2);
  Animator* idle = level->KitAnimator.get();
  ASSERT_TRUE(idle);
  EXPECT_TRUE(idle->enabled());
  play->game->stepSeconds(1.05);
  EXPECT_FALSE(idle->enabled()) << "the kit's idle animation stops a second after it opened";

  // The cloth and the glove first, picked up twice each: one event apiece; the glove's pocket
  // (compartment 1) fills before the hand tools'.
  dropTool("cloth");
  play->game->drag(play->find("glove")->transform().position(), {0, -3.0f, 0});
  play->game->stepSeconds(0.6);
  EXPECT_FALSE(place("glove")->isPlaced) << "let go off its place it goes back";
  dropTool("glove");
  play->game->stepSeconds(0.6);
  play->shot("level3-midway");
  EXPECT_EQ(steps(),
            (std::vector<std::string>{"ToolboxStart", "Toolbox_Step1_Comp", "Toolbox_Cloth_Comp",
                                      "Toolbox_Glove_Comp", "Toolbox_Step3_Comp"}));
  EXPECT_EQ(level->AllPortionsCurrents, (std::vector<int>{0, 2}));

  for (const char* t : {"hammer", "screwdriver", "wrench", "pliers"}) {
    dropTool(t);
    ASSERT_TRUE(place(t)->isPlaced) << t;
  }
  // The last tool locks the level at once; LevelComplete runs 1 s after it was let go.
  double last = play->now() - 0.1;
  play->expectTimeToSpare(begun);
  EXPECT_EQ(level->toolsDone, 6);
  EXPECT_TRUE(level->levelComplete);
  EXPECT_TRUE(gm->isComplete);
  EXPECT_TRUE(gm->isPaused);
  play->stepUntil([&] { return play->now() >= last + 0.9; }, 2);
  EXPECT_FALSE(level->levelCompleteRan());
  // A placed tool sits on its place, upright, under later carries, and no longer moves.
  for (const char* t : kTools) {
    Transform& tr = play->find(t)->transform();
    EXPECT_NEAR((tr.position() - place(t)->ToolTarget->transform().position()).length(), 0, 1e-3)
        << t;
    EXPECT_NEAR(tr.localRotationZ(), 0, 1e-2) << t;
    EXPECT_EQ(play->find(t)->getComponent<SpriteRenderer>()->sortingOrder, -25) << t;
  }
  play->stepUntil([&] { return play->now() >= last + 1.1; }, 2);
  EXPECT_TRUE(level->levelCompleteRan());
  ASSERT_TRUE(play->stepUntil([&] { return play->find("completePanel") != nullptr; }, 3));
  play->game->stepSeconds(0.6);
  EXPECT_TRUE(play->find("star0") && play->find("star1") && play->find("star2"));
  EXPECT_EQ(SaveSystem::Instance->DataFields.totalLevels[kSlot].starsAchieved, 3);
  play->shot("level3-complete");

  // The finish sends the first compartment's text before that compartment's own event.
  const std::vector<std::string> firstPlay = {
      "ToolboxStart",       "Toolbox_Step1_Comp", "Toolbox_Cloth_Comp", "Toolbox_Glove_Comp",
      "Toolbox_Step3_Comp", "Toolbox_Step2_Comp", "Toolbox_Step2_Comp", "ToolboxComplete"};
  EXPECT_EQ(steps(), firstPlay);

  // A replay sends the step and first pick-up events again and no theme event.
  Ref<Level3> first = level;
  play->tapRestartOnCompletePanel();
  ASSERT_TRUE(play->stepUntil([&] { return !first && play->level<Level3>(); }, 6));
  level = play->level<Level3>();
  kit = play->find("kit")->getComponent<Lvl3OpenKit>();
  play->game->stepSeconds(0.3);
  openKit();
  for (const char* t : kTools) dropTool(t);
  play->game->stepSeconds(1.1);
  EXPECT_TRUE(level->levelCompleteRan());
  std::vector<std::string> both = firstPlay;
  for (const char* e : {"Toolbox_Step1_Comp", "Toolbox_Step2_Comp", "Toolbox_Cloth_Comp",
                        "Toolbox_Glove_Comp", "Toolbox_Step2_Comp", "Toolbox_Step3_Comp"})
    both.push_back(e);
  // Hand tools first this time: compartment 0 fills before the cloth is even picked up.
  EXPECT_EQ(steps(), both);
}

TEST_F(Level3Play, TapsDuringAWobbleAreLostAndTheKitOpensOnTheCountedOnes) {
  play->game->tap(kitPoint());
  play->game->stepSeconds(0.1);
  EXPECT_FALSE(kit->canOpen);
  play->game->tap(kitPoint());  // mid-wobble
  EXPECT_EQ(kit->tapsDone, 1);
  play->game->stepSeconds(kWobble);
  EXPECT_TRUE(kit->canOpen);
  EXPECT_NEAR(kit->Kit->localRotationZ(), 0, 1e-3) << "the wobble ends upright";
  tapKit();
  EXPECT_FALSE(kit->kitOpened);
  tapKit();
  EXPECT_TRUE(kit->kitOpened);
  // Once open, further presses on where the kit was count nothing.
  play->game->stepSeconds(0.6);
  play->game->tap(kitPoint());
  EXPECT_EQ(kit->tapsDone, 3);
}

TEST_F(Level3Play, AToolOnAnotherToolsPlaceTurnsBackAndGoesHome) {
  openKit();
  Transform& hammer = play->find("hammer")->transform();
  Vec3 home = hammer.position();
  float lying = hammer.localRotationZ();
  play->game->drag(home, play->find("screwdriverPlace")->transform().position());
  play->game->stepSeconds(0.7);
  EXPECT_NEAR((hammer.position() - home).length(), 0, 1e-3);
  EXPECT_NEAR(hammer.localRotationZ(), lying, 1e-2);
  EXPECT_FALSE(place("hammer")->isPlaced);
  EXPECT_EQ(level->toolsDone, 0);
  dropTool("hammer");
  EXPECT_TRUE(place("hammer")->isPlaced);
  EXPECT_EQ(level->AllPortionsCurrents, (std::vector<int>{1, 0}));
}

TEST_F(Level3Play, WithOneTapToGoTheFirstTapOpens) {
  for (int taps : {1, 0}) {
    SCOPED_TRACE(taps);
    start();
    kit->totalTaps = taps;
    play->game->tap(kitPoint());
    EXPECT_TRUE(kit->kitOpened);
  }
}

TEST_F(Level3Play, PausedGameRefusesKitTapsAndBadCompartmentsOnlyCount) {
  play->gm()->isPaused = true;
  play->game->tap(kitPoint());
  play->game->stepSeconds(0.1);
  EXPECT_EQ(kit->tapsDone, 0);
  play->gm()->isPaused = false;
  // A compartment number from outside the template counts the tool and fills nothing.
  level->ToolPlaced(5);
  level->ToolPlaced(-1);
  EXPECT_EQ(level->toolsDone, 2);
  EXPECT_EQ(level->AllPortionsCurrents, (std::vector<int>{0, 0}));
  EXPECT_TRUE(Log::contains("AllPortionsCurrents has no entry 5"));
  // A full compartment counts no further.
  for (int i = 0; i < 3; ++i) level->ToolPlaced(1);
  EXPECT_EQ(level->AllPortionsCurrents, (std::vector<int>{0, 2}));
  EXPECT_EQ(level->toolsDone, 5);
  EXPECT_FALSE(level->levelComplete);
}

}  // namespace
