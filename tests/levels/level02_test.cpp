// Level 2, pool, played in the whole game by pointer input alone: the net, the hose that pulls
// itself aside, the brush, the water gun, three leaves, the new hose, the fish spout, the tyre
// and the duck, to the complete panel with three stars.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BasicDrag.h"
#include "game/levels/level02/Level2.h"
#include "game/levels/level02/Lvl2Parts.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/RubsheetManager.h"
#include "game/services/AdCaller.h"
#include "game/services/RemoteManager.h"
#include "levels/LevelPlay.h"

using namespace engine;
using namespace spruce;

namespace {

constexpr int kSlot = 1;  // level 2 with no remote level order

class Level2Play : public ::testing::Test {
 protected:
  void SetUp() override {
    play.reset();
    play = std::make_unique<test::LevelPlay>(kSlot);
    ASSERT_TRUE(play->booted) << play->game->bootError();
    level = play->level<Level2>();
    ASSERT_TRUE(level) << "slot 1 plays Level2";
  }
  Lvl2DetectGrass* net() { return level->RacketTool->getComponent<Lvl2DetectGrass>(); }
  std::vector<Lvl2DetectLeafs*> leaves() {
    std::vector<Lvl2DetectLeafs*> out;
    for (auto& o : level->AllLeafsIndicators)
      for (auto* l : o->getComponentsInChildren<Lvl2DetectLeafs>(true)) out.push_back(l);
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->LeafNo < b->LeafNo; });
    return out;
  }
  double waitFor(const std::function<bool()>& done, double seconds) {
    EXPECT_TRUE(play->stepUntil(done, seconds));
    return play->now();
  }
  void waitUntil(double t) {
    play->stepUntil([&] { return play->now() >= t; }, t - play->now() + 1);
  }
  // The net swept through each floating grass while held; let go only when `release`.
  void sweepGrass(bool release) {
    BasicDrag* drag = level->RacketTool.get();
    Vec3 finger = drag->transform().position() + Vec3{0, 0.8f, 0};  // the ring
    play->game->press(finger);
    EXPECT_TRUE(drag->isDragging);
    for (auto& g : net()->Grasses) {
      Vec3 to = g->transform().position();
      glide(finger, to);
      for (int i = 0; i < 10; ++i) play->game->move(finger);
    }
    if (release) play->game->release(finger);
  }
  void glide(Vec3& finger, Vec3 to, float stepLen = 0.08f) {
    while (Vec3::distance(finger, to) > 1e-4f) {
      float len = Vec3::distance(finger, to);
      finger = len <= stepLen ? to : finger + (to - finger) * (stepLen / len);
      play->game->move(finger);
    }
  }
  // Rubs the rectangle of a surface with a tool's tip, row by row, then lets go.
  void rub(PaintDragNew* tool, const std::string& tipName, Vec2 lo, Vec2 hi,
           const std::function<void(int)>& afterRow = {}) {
    Vec3 finger = tool->transform().position();
    Vec3 tip = play->find(tipName)->transform().position() - finger;
    play->game->press(finger);
    ASSERT_TRUE(tool->isDragging) << tipName;
    bool right = false;
    int row = 0;
    for (float y = hi.y; y >= lo.y - 0.01f; y -= 0.3f) {
      glide(finger, Vec3{right ? hi.x : lo.x, y, 0} - tip);
      glide(finger, Vec3{right ? lo.x : hi.x, y, 0} - tip);
      right = !right;
      if (afterRow) afterRow(row++);
    }
    for (int i = 0; i < 15; ++i) play->game->move(finger);
    play->game->release(finger);
  }
  void tapAt(Transform& t) { play->game->tap(t.position()); }

  // Steps 3 and 4 by pointer; returns when the leaves have come.
  void rubToLeaves(const std::function<void()>& midRub = {}) {
    waitFor([&] { return level->BrushTool->transform().position().x < 0.05f; }, 6);
    play->game->stepSeconds(0.1);
    rub(level->BrushTool.get(), "brushTip", {-1.9f, -2.4f}, {1.7f, 0.4f}, [&](int row) {
      if (row == 4 && midRub) midRub();
    });
    waitFor([&] { return level->WaterPipeTool->transform().position().x < 0.05f; }, 5);
    play->game->stepSeconds(0.1);
    rub(level->WaterPipeTool.get(), "gunTip", {-0.85f, 1.25f}, {0.85f, 2.25f});
    waitFor([&] { return leaves()[0]->gameObject().activeInHierarchy(); }, 4);
    play->game->stepSeconds(0.2);
  }

  std::unique_ptr<test::LevelPlay> play;
  Level2* level = nullptr;
};

TEST_F(Level2Play, NineStepsByPointerToTheCompletePanelWithThreeStars) {
  double begun = play->now();
  GameManager* gm = play->gm();
  EXPECT_EQ(gm->HintNumber, 0);
  EXPECT_EQ(gm->StepNumber, 1);
  play->game->stepSeconds(0.5);
  play->shot("level02-start");

  // Step 1: the last grass in the net ends nothing while the net is held.
  sweepGrass(false);
  EXPECT_EQ(net()->grassInNet, 3);
  play->game->stepSeconds(0.5);
  EXPECT_TRUE(test::LevelPlay::designEvents("Pool_Step1").empty()) << "ends on release";
  EXPECT_TRUE(level->RacketTool->isDragging);
  play->game->release(level->RacketTool->transform().position());
  EXPECT_EQ(test::LevelPlay::designEvents("Pool_Step1").size(), 1u);
  double released = play->now();

  // Step 2 plays by itself: the pull 1.3 s after the release, its event 3 s after the pull.
  double pulled = released + 1.3;
  waitUntil(pulled + 2.9);
  EXPECT_TRUE(test::LevelPlay::designEvents("Pool_Step2").empty());
  waitUntil(pulled + 3.1);
  EXPECT_EQ(test::LevelPlay::designEvents("Pool_Step2").size(), 1u);
  EXPECT_NEAR(level->HoseTool->transform().localPosition().x, 1.65f, 1e-3);

  // A leaf tapped before its step: nothing.
  Lvl2DetectLeafs* first = leaves()[0];
  tapAt(first->transform());
  EXPECT_EQ(Lvl2DetectLeafs::leafsDone, 0);
  EXPECT_FALSE(first->currentLeafDone);

  // Steps 3 and 4: the brush, then the water gun; a picture while the brush scrubs.
  waitFor([&] { return gm->StepNumber == 3; }, 2);
  EXPECT_EQ(gm->HintNumber, 1);
  rubToLeaves([&] { play->shot("level02-midway"); });
  EXPECT_EQ(gm->HintNumber, 2);
  EXPECT_EQ(gm->StepNumber, 5);
  play->game->stepSeconds(0.3);
  play->shot("level02-leaves");

  // Step 5: three leaves in LeafNo order; the new hose comes 1 s after the third.
  for (auto* leaf : leaves()) {
    tapAt(leaf->transform());
    play->game->stepSeconds(0.3);
  }
  EXPECT_EQ(Lvl2DetectLeafs::leafsDone, 3);
  waitFor([&] { return level->HosePlaceColliders[0]->activeSelf(); }, 2);

  // Step 6: the hose dropped on its place.
  play->game->stepSeconds(0.2);
  play->shot("level02-hose");
  play->game->drag(level->HoseTool->transform().position(),
                   level->HosePlaceColliders[0]->transform().position(), 0.6);
  waitFor([&] { return level->FishDetection->activeSelf(); }, 2);
  EXPECT_EQ(gm->StepNumber, 7);

  // Step 7: the fish spout; the tyre comes 4 s later.
  play->game->stepSeconds(0.3);
  tapAt(level->FishDetection->transform());
  EXPECT_TRUE(level->WaterFlow[1]->activeSelf());
  waitFor([&] { return level->TireCol->activeSelf(); }, 5);

  // Steps 8 and 9: the tyre and the duck.
  play->game->stepSeconds(0.3);
  tapAt(level->Tire->transform());
  play->game->stepSeconds(0.8);
  EXPECT_TRUE(level->DuckCol->activeSelf());
  play->shot("level02-duck");
  tapAt(level->Duck->transform());
  double duck = play->now();
  play->expectTimeToSpare(begun);
  EXPECT_TRUE(gm->isComplete);
  EXPECT_TRUE(gm->isPaused);
  play->game->stepSeconds(0.7);
  play->shot("level02-finished");
  waitUntil(duck + 1.9);
  EXPECT_FALSE(level->levelCompleteRan());
  waitUntil(duck + 2.1);
  EXPECT_TRUE(level->levelCompleteRan()) << "2 s after the duck";
  ASSERT_TRUE(play->stepUntil([&] { return play->find("completePanel") != nullptr; }, 3));
  play->game->stepSeconds(0.6);
  EXPECT_TRUE(play->find("star0") && play->find("star1") && play->find("star2"));
  EXPECT_EQ(SaveSystem::Instance->DataFields.totalLevels[kSlot].starsAchieved, 3);
  play->shot("level02-complete");

  EXPECT_EQ(
      test::LevelPlay::designEvents("Pool"),
      (std::vector<std::string>{
          "PoolStart", "Pool_Step1_Comp", "Pool_Step2_Comp", "Pool_Step3_Comp", "Pool_Step4_Comp",
          "Pool_Step5a_Comp", "Pool_Step5b_Comp", "Pool_Step5c_Comp", "Pool_Step6_Comp",
          "Pool_Step7_Comp", "Pool_Step8_Comp", "Pool_Step9_Comp", "PoolComplete"}));
}

// After the third leaf the new hose comes 1 s later, whether or not a coffee break is asked for;
// the leaf events follow each leaf's number in whatever order they are tapped.
TEST_F(Level2Play, TheHoseComesOneSecondAfterTheThirdLeafWithOrWithoutACoffeeBreak) {
  struct Case {
    const char* name;
    std::vector<bool> toggles;
    bool asked;
  } cases[] = {{"no break", {}, false}, {"a break", {false, false, false, false, true}, true}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    RemoteManager::Instance->setStepAdList({c.toggles});
    sweepGrass(true);
    rubToLeaves();
    auto ls = leaves();
    for (int k : {2, 0, 1}) {
      tapAt(ls[size_t(k)]->transform());
      tapAt(ls[size_t(k)]->transform());  // twice counts once
      play->game->stepSeconds(0.2);
    }
    EXPECT_EQ(Lvl2DetectLeafs::leafsDone, 3);
    EXPECT_EQ(AdCaller::instance && AdCaller::instance->coffeeBreakOn(), c.asked)
        << "the break's overlay";
    auto events = test::LevelPlay::designEvents("Pool_Step5");
    EXPECT_EQ(events, (std::vector<std::string>{"Pool_Step5c_Comp", "Pool_Step5a_Comp",
                                                "Pool_Step5b_Comp"}));
    double third = play->now() - 0.2;
    waitUntil(third + 0.9);
    EXPECT_FALSE(level->HosePlaceColliders[0]->activeSelf());
    waitUntil(third + 1.1);
    EXPECT_TRUE(level->HosePlaceColliders[0]->activeSelf());
    EXPECT_EQ(play->gm()->StepNumber, 6);
  }
}

// The checks the level's steps count on, each broken on the shipped level in turn.
TEST_F(Level2Play, TheValidatorRefusesATemplateTheStepsCannotFinish) {
  struct Case {
    const char* name;
    std::function<void(Level2&)> breakIt;
    const char* problem;
  } cases[] = {
      {"more grass shown in the net than floats",
       [](Level2& l) {
         auto* g = l.RacketTool->getComponent<Lvl2DetectGrass>();
         g->GrassesInNet.push_back(g->GrassesInNet[0]);
       },
       "GrassesInNet has 4 entries but only 3 grasses"},
      {"two leaves numbered alike",
       [](Level2& l) { l.AllLeafsIndicators[1]->getComponent<Lvl2DetectLeafs>()->LeafNo = 1; },
       "LeafNo 1 is used by 2 leaves"},
      {"leaves live from the start", [](Level2& l) { l.AllLeafsIndicators[0]->setActive(true); },
       "starts switched on"},
      {"the brush bound to nothing",
       [](Level2& l) { l.BrushTool->OnScratchComplete.bindings.clear(); },
       "OnScratchComplete is not bound to BrushDone"},
      {"the hose detector on from the start",
       [](Level2& l) { l.HosePlaceDetector->gameObject().setActive(true); },
       "the hose would lay itself"},
  };
  std::vector<std::string> clean;
  level->validate(clean);
  EXPECT_TRUE(clean.empty()) << (clean.empty() ? "" : clean[0]);
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.breakIt(*level);
    std::vector<std::string> problems;
    level->validate(problems);
    level->RacketTool->getComponent<Lvl2DetectGrass>()->validate(problems);
    bool found = false;
    for (auto& p : problems) found = found || p.find(c.problem) != std::string::npos;
    EXPECT_TRUE(found) << c.problem;
  }
}

}  // namespace
