// Level 24 (purse), played in the whole game by pointer input alone: eight rub tools one after
// the other to the complete panel with three stars; the step table's input settings, the
// cotton bud's darkening tip, the held effects and the latches.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/data/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/level24/Level24.h"
#include "game/levels/level24/Lvl24HeldTools.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"
#include "levels/LevelPlay.h"
#include "levels/RubPlay.h"

using namespace engine;
using namespace spruce;

namespace {

constexpr int kSlot = 23;

class PursePlay : public ::testing::Test {
 protected:
  void SetUp() override {
    play = std::make_unique<test::LevelPlay>(kSlot);
    ASSERT_TRUE(play->booted) << play->game->bootError();
    level = play->level<Level24>();
    ASSERT_TRUE(level) << "slot 23 plays the purse";
    play->game->stepSeconds(1.7);  // prepared at 0.05 s, the spray slides in at 1.05 s
  }

  const kit::scratch::RubStep& row(int n) const { return level->rubSteps().steps[size_t(n - 1)]; }
  PaintDragNew* toolOf(int n) const { return row(n).tool.get(); }
  bool stepDone(int n) const {
    const bool* flags[] = {&level->isStep1Done, &level->isStep2Done, &level->isStep3Done,
                           &level->isStep4Done, &level->isStep5Done, &level->isStep6Done,
                           &level->isStep7Done, &level->isStep8Done};
    return *flags[n - 1];
  }
  // From a step's done routine to the next tool at rest: the next start after 0.5 s (0.7 s
  // after step 5), its slide 0.5 s after a delay of 1 s for steps 3, 4, 7 and 8.
  static double nextToolArrives(int n) {
    const double after[] = {0, 1.05, 2.05, 2.05, 1.25, 1.25, 2.05, 2.05};
    return after[n];
  }
  void finishQuickly(int n) {
    test::finishHeld(*play, toolOf(n));
    ASSERT_TRUE(stepDone(n)) << "step " << n;
    if (n < 8) play->game->stepSeconds(nextToolArrives(n));
  }
  void reachStep(int n) {
    for (int k = 1; k < n; ++k) finishQuickly(k);
  }

  std::unique_ptr<test::LevelPlay> play;
  Level24* level = nullptr;
};

TEST_F(PursePlay, EightToolsRubbedByPointerToTheCompletePanelWithThreeStars) {
  GameManager* gm = play->gm();
  double start = play->now() - 1.7;
  play->shot("issue28-level24-start");
  double step8Done = 0;
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    PaintDragNew* tool = toolOf(n);
    ASSERT_TRUE(test::rubOver(
        *play, tool, test::areaOf(tool->PaintManager.get()), [&] { return stepDone(n); },
        [&](int r) {
          if (r == 3 && n == 4) play->shot("issue28-level24-cottonbud");
          if (r == 3 && n == 6) play->shot("issue28-level24-cream");
        }))
        << "step " << n << "'s tool is picked up where it is drawn";
    ASSERT_TRUE(stepDone(n)) << "progress " << tool->eraseProgress->GiveProgress();
    EXPECT_FALSE(tool->canDrag) << "retired";
    EXPECT_EQ(gm->HintNumber, n - 1);
    if (n == 8) step8Done = play->now();
    if (n < 8) play->game->stepSeconds(nextToolArrives(n));
  }
  EXPECT_FALSE(gm->isComplete) << "the game manager's Complete sets it";
  play->stepUntil([&] { return level->levelCompleteRan(); }, 2);
  EXPECT_NEAR(play->now() - step8Done, 1.0, 0.05) << "LevelComplete 1 s after step 8";
  EXPECT_TRUE(gm->isComplete && gm->isPaused);
  play->expectTimeToSpare(start);
  RecordProperty("scriptedSeconds", std::to_string(play->now() - start));
  test::expectThreeStarsAndThemeEventsOnce(*play, level, kSlot, "Purse", 8);
}

// One case per row of the table: where the tool (the holder for step 5) comes to rest, the
// input of each surface at the start, held and let go, the next start's delay and the event.
TEST_F(PursePlay, EachRubStepSlidesInSetsItsInputAndStartsTheNext) {
  struct Input {
    bool enabled, scratching;
  };
  struct Row {
    int step;
    Vec3 restsAt;  // local
    Input atStart, held, letGo;
    double nextAfter;  // from the done routine to the next start
    const char* event;
  };
  // A press switches the input on; the painter scratches while the finger is down.
  const Input off{false, false}, ready{true, false}, both{true, true};
  const Row rows[] = {
      {1, {1.35f, -3.55f, 0}, off, both, off, 0.5, "Purse_Step1_Comp"},
      {2, {0, -3.5f, 0}, off, both, off, 0.5, "Purse_Step2_Comp"},
      {3, {0, -3.5f, 0}, ready, both, off, 0.5, "Purse_Step3_Comp"},
      {4, {0, -3.5f, 0}, ready, both, off, 0.5, "Purse_Step4_Comp"},
      {5, {0, -4.2f, 0}, off, both, off, 0.7, "Purse_Step5_Comp"},
      {6, {0, -4.2f, 0}, off, both, off, 0.5, "Purse_Step6_Comp"},
      {7, {0, -3.5f, 0}, ready, both, off, 0.5, "Purse_Step7_Comp"},
      {8, {0, -4.1f, 0}, ready, both, off, 1.0, "Purse_Step8_Comp"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.step);
    Transform& slid = r.step == 5 ? *level->CreamBrushHolder : toolOf(r.step)->transform();
    EXPECT_NEAR(Vec3::distance(slid.localPosition(), r.restsAt), 0, 1e-3);
    auto expect = [&](Input want, const char* when) {
      for (auto& s : row(r.step).surfaces) {
        EXPECT_EQ(s.surface.manager->InputEnabled, want.enabled) << when;
        EXPECT_EQ(s.surface.painter->InputEnabled, want.enabled) << when;
        EXPECT_EQ(s.surface.painter->IsScratching, want.scratching) << when;
      }
    };
    expect(r.atStart, "at the start");
    Vec3 finger = toolOf(r.step)->transform().position();
    play->game->press(finger);
    play->game->step(2);
    expect(r.held, "held");
    play->game->release(finger);
    play->game->step(2);
    expect(r.letGo, "let go");
    size_t sent = test::LevelPlay::designEvents(r.event).size();
    test::finishHeld(*play, toolOf(r.step));
    ASSERT_TRUE(stepDone(r.step));
    EXPECT_EQ(test::LevelPlay::designEvents(r.event).size(), sent + 1);
    expect(off, "done");
    if (r.step == 8) {
      EXPECT_FALSE(level->levelCompleteRan());
      EXPECT_TRUE(play->stepUntil([&] { return level->levelCompleteRan(); }, r.nextAfter + 0.1));
      continue;
    }
    // The next start runs at its delay: its hint is set then.
    play->game->stepSeconds(r.nextAfter - 0.05);
    EXPECT_EQ(play->gm()->HintNumber, r.step - 1) << "not yet";
    play->game->stepSeconds(0.1);
    EXPECT_EQ(play->gm()->HintNumber, r.step) << "the next step has started";
    play->game->stepSeconds(nextToolArrives(r.step) - r.nextAfter - 0.05);
  }
}

// The bud's dirty tip follows the spots' measured share every 0.1 s and is fully dark once the
// step is done.
TEST_F(PursePlay, TheCottonBudDarkensWithTheSpotsAndIsOpaqueWhenDone) {
  reachStep(4);
  SpriteRenderer* tip = level->CottonBudDark.get();
  EXPECT_NEAR(tip->color().a, 0, 0.02) << "clean before any rubbing";
  PaintDragNew* bud = toolOf(4);
  Rect area = test::areaOf(bud->PaintManager.get());
  area.h *= 0.2f;  // a band along the bottom of the purse only
  test::rubOver(
      *play, bud, area, [] { return false; }, {}, 1);
  play->game->stepSeconds(0.25);
  float share = bud->eraseProgress->currentProgress;
  ASSERT_GT(share, 0.05f);
  ASSERT_FALSE(level->isStep4Done);
  EXPECT_NEAR(tip->color().a, share, 0.03) << "the tip shows the share";
  finishQuickly(4);
  EXPECT_NEAR(tip->color().a, 1, 1e-3);
}

// A tool's held look ends with its step, also when the step ends in the hand (no release).
TEST_F(PursePlay, HeldLooksShowWhileHeldAndEndWhenTheToolIsRetired) {
  auto* shower = toolOf(1)->getComponent<Lvl24ShowerEffect>();
  ASSERT_TRUE(shower);
  Vec3 finger = toolOf(1)->transform().position();
  play->game->press(finger);
  play->game->step(2);
  EXPECT_TRUE(shower->showerSR->gameObject().activeSelf());
  EXPECT_EQ(shower->ToolSr->sprite(), shower->ToolSrSelected);
  level->PaintManagerStep1->Card->ClearInstantly();
  play->game->stepSeconds(0.5);
  level->Step1Done();  // the step ends while the tool is still held
  EXPECT_FALSE(shower->showerSR->gameObject().activeSelf());
  EXPECT_EQ(shower->ToolSr->sprite(), shower->ToolSrNormal);
  play->game->release(finger);
  play->game->stepSeconds(nextToolArrives(1));

  auto* tilt = toolOf(2)->getComponent<Lvl24RotateTool>();
  ASSERT_TRUE(tilt);
  finger = toolOf(2)->transform().position();
  play->game->press(finger);
  play->game->stepSeconds(0.5);
  EXPECT_NEAR(toolOf(2)->transform().localRotationZ(), tilt->targetRot.z, 1e-3);
  play->game->release(finger);
  play->game->stepSeconds(0.5);
  EXPECT_NEAR(toolOf(2)->transform().localRotationZ(), tilt->startRot.z, 1e-3);
  finishQuickly(2);

  auto* pick = toolOf(3)->getComponent<Lvl24Pick>();
  ASSERT_TRUE(pick);
  finger = toolOf(3)->transform().position();
  play->game->press(finger);
  play->game->step(2);
  EXPECT_FALSE(pick->ParentSR->gameObject().activeSelf());
  EXPECT_TRUE(pick->ChildSR->gameObject().activeSelf());
  level->Step3Done();
  EXPECT_TRUE(pick->ParentSR->gameObject().activeSelf());
  EXPECT_FALSE(pick->ChildSR->gameObject().activeSelf());
  play->game->release(finger);
}

TEST_F(PursePlay, ASecondCompletionOfADoneStepDoesNothing) {
  reachStep(3);
  size_t sent = test::LevelPlay::designEvents("Purse_Step").size();
  Vec3 bud = toolOf(4)->transform().localPosition();
  level->Step2Done();
  level->Step1Done();
  play->game->stepSeconds(1.1);
  EXPECT_EQ(test::LevelPlay::designEvents("Purse_Step").size(), sent);
  EXPECT_EQ(toolOf(4)->transform().localPosition(), bud) << "no later step began";
}

}  // namespace
