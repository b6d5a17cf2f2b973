// Level 20 (sofa), played in the whole game by pointer input alone: eight rub tools one after
// the other and six pieces of rubbish dragged into the bin, to the complete panel with three
// stars; the step table's input settings, the rubbish's rules and the latches.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Transform.h"
#include "engine/data/Prefs.h"
#include "engine/platform/Device.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BasicDrag.h"
#include "game/levels/level20/Level20.h"
#include "game/levels/level20/Lvl20DetectBin.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"
#include "levels/LevelPlay.h"
#include "levels/RubPlay.h"

using namespace engine;
using namespace spruce;

namespace {

constexpr int kSlot = 19;

class SofaPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    play = std::make_unique<test::LevelPlay>(kSlot);
    ASSERT_TRUE(play->booted) << play->game->bootError();
    level = play->level<Level20>();
    ASSERT_TRUE(level) << "slot 19 plays the sofa";
    play->game->stepSeconds(1.7);  // prepared at 0.05 s, the duster slides in at 1.05 s
  }

  PaintDragNew* toolOf(int n) const {
    return level->rubSteps().steps[Level20::rowOf(n)].tool.get();
  }
  bool stepDone(int n) const {
    const bool* flags[] = {&level->isStep1Done, &level->trashDone,   &level->isStep3Done,
                           &level->isStep4Done, &level->isStep5Done, &level->isStep6Done,
                           &level->isStep7Done, &level->isStep8Done, &level->isStep9Done};
    return *flags[n - 1];
  }
  std::vector<Rubsheet*> paintersOf(int n) const {
    std::vector<Rubsheet*> out;
    for (auto& s : level->rubSteps().steps[Level20::rowOf(n)].surfaces)
      out.push_back(s.surface.painter.get());
    return out;
  }

  void rub(int n, const std::function<void(int)>& afterRow = {}) {
    PaintDragNew* tool = toolOf(n);
    ASSERT_TRUE(test::rubOver(
        *play, tool, test::areaOf(tool->PaintManager.get()), [&] { return stepDone(n); }, afterRow))
        << "step " << n << "'s tool is picked up where it is drawn";
  }

  // Drags a piece of rubbish by pointer to `to` and lets go there.
  void carry(BasicDrag* piece, Vec3 to) {
    Vec3 finger = piece->transform().position();
    play->game->press(finger);
    while (Vec3::distance(finger, to) > 1e-4f) {
      float len = Vec3::distance(finger, to);
      finger = len <= 0.15f ? to : finger + (to - finger) * (0.15f / len);
      play->game->move(finger);
    }
    play->game->step(2);
    play->game->release(finger);
    play->game->step();
  }
  Vec3 binMouth() const { return play->find("binMouth")->transform().position(); }

  void throwAll() {
    for (auto& piece : level->AllFruits) carry(piece.get(), binMouth());
    play->game->stepSeconds(1.2);  // Step2Done 1 s after the last piece
  }

  // Step n done the quick way: its tool held, its surfaces made done at once, let go.
  void finishQuickly(int n) {
    if (n == 2) {
      throwAll();
      ASSERT_TRUE(stepDone(2));
      play->game->stepSeconds(2.6);
      return;
    }
    test::finishHeld(*play, toolOf(n));
    ASSERT_TRUE(stepDone(n)) << "step " << n;
    play->game->stepSeconds(1.6);  // the next start 1 s on, its slide 0.5 s
  }
  void reachStep(int n) {
    for (int k = 1; k < n; ++k) finishQuickly(k);
  }

  std::unique_ptr<test::LevelPlay> play;
  Level20* level = nullptr;
};

TEST_F(SofaPlay, NineStepsByPointerToTheCompletePanelWithThreeStars) {
  GameManager* gm = play->gm();
  double start = play->now() - 1.7;
  play->shot("issue28-level20-start");
  double step9Done = 0;
  for (int n = 1; n <= 9; ++n) {
    SCOPED_TRACE(n);
    if (n == 2) {
      for (auto& piece : level->AllFruits) {
        carry(piece.get(), binMouth());
        EXPECT_FALSE(piece->canDrag) << "locked once in the bin";
      }
      play->stepUntil([&] { return stepDone(2); }, 1);
      ASSERT_TRUE(stepDone(2));
      play->shot("issue28-level20-binned");
      play->game->stepSeconds(1.2);
      EXPECT_EQ(test::LevelPlay::designEvents("Sofa_Step2").size(), 1u);
      play->game->stepSeconds(2.6);  // step 3 starts 2 s after step 2's done routine
      continue;
    }
    rub(n, [&](int row) {
      if (row == 0 && n == 5) play->shot("issue28-level20-rinsing");
      if (row == 1 && n == 7) play->shot("issue28-level20-smoothing");
    });
    ASSERT_TRUE(stepDone(n)) << "progress " << toolOf(n)->eraseProgress->GiveProgress();
    EXPECT_FALSE(toolOf(n)->canDrag) << "retired";
    if (n == 9) step9Done = play->now();
    if (n < 9) play->game->stepSeconds(1.6);
  }
  EXPECT_TRUE(gm->isComplete && gm->isPaused) << "play stops at once";
  play->stepUntil([&] { return level->levelCompleteRan(); }, 2);
  EXPECT_NEAR(play->now() - step9Done, 1.0, 0.05) << "LevelComplete 1 s after step 9";
  play->expectTimeToSpare(start);
  RecordProperty("scriptedSeconds", std::to_string(play->now() - start));
  test::expectThreeStarsAndThemeEventsOnce(*play, level, kSlot, "Sofa", 9);
}

// One case per row of the rub-step table: where the tool slides in, the input of each surface
// at the start, held and let go, the next step's start 1 s after the done routine, its event.
TEST_F(SofaPlay, EachRubStepSlidesInSetsItsInputAndStartsTheNextAfterOneSecond) {
  struct Input {
    bool enabled, scratching;
  };
  struct Row {
    int step;
    Vec3 slideTo;  // local, reached 0.5 s after the start
    Input atStart, held, letGo;
    const char* event;
  };
  // A press switches the input on; the painter scratches while the finger is down.
  const Input off{false, false}, both{true, true};
  const Row rows[] = {
      {1, {0, -3.5f, 0}, off, both, off, "Sofa_Step1_Comp"},
      {3, {0, -3.5f, 0}, off, both, off, "Sofa_Step3_Comp"},
      {4, {0, -3.5f, 0}, off, both, off, "Sofa_Step4_Comp"},
      {5, {0, -3.5f, 0}, off, both, off, "Sofa_Step5_Comp"},
      {6, {0, -3.5f, 0}, off, both, off, "Sofa_Step6_Comp"},  // the bucket's slide
      {7, {0, -3.5f, 0}, off, both, off, "Sofa_Step7_Comp"},
      {8, {0, -3.5f, 0}, off, both, off, "Sofa_Step8_Comp"},
      {9, {0, -3.5f, 0}, off, both, off, "Sofa_Step9_Comp"},
  };
  int at = 1;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.step);
    while (at < r.step) finishQuickly(at++);
    Transform& slid = r.step == 6 ? *level->Bucket : toolOf(r.step)->transform();
    EXPECT_NEAR(Vec3::distance(slid.localPosition(), r.slideTo), 0, 1e-3);
    auto expect = [&](Input want, const char* when) {
      for (Rubsheet* p : paintersOf(r.step)) {
        EXPECT_EQ(p->InputEnabled, want.enabled) << when;
        EXPECT_EQ(p->IsScratching, want.scratching) << when;
      }
      for (auto& s : level->rubSteps().steps[Level20::rowOf(r.step)].surfaces)
        EXPECT_EQ(s.surface.manager->InputEnabled, want.enabled) << when;
    };
    expect(r.atStart, "at the start");
    PaintDragNew* tool = toolOf(r.step);
    Vec3 finger = tool->transform().position();
    play->game->press(finger);
    play->game->step(2);
    expect(r.held, "held");
    EXPECT_EQ(paintersOf(r.step).front()->BrushScale,
              level->rubSteps().steps[Level20::rowOf(r.step)].surfaces.front().brushOnPress)
        << "its brush";
    play->game->release(finger);
    play->game->step(2);
    expect(r.letGo, "let go");
    size_t sent = test::LevelPlay::designEvents(r.event).size();
    finishQuickly(r.step);
    at = r.step + 1;
    EXPECT_EQ(test::LevelPlay::designEvents(r.event).size(), sent + 1);
    if (r.step == 9) continue;
    // The next step (the bin, the bucket) has come 1 s after this one ended, over 0.5 s.
    if (r.step == 1) {
      EXPECT_NEAR(level->Dustbin->transform().localPosition().x, 1.45f, 1e-3) << "the bin";
      continue;
    }
    Transform* next = r.step == 5 ? level->Bucket.get() : &toolOf(r.step + 1)->transform();
    EXPECT_NEAR(next->localPosition().y, -3.5f, 1e-3) << "arrived";
  }
  EXPECT_TRUE(play->gm()->isComplete);
}

// The next step waits its full second: just before it, nothing of it has moved.
TEST_F(SofaPlay, TheNextRubStepStartsOneSecondAfterTheDoneRoutine) {
  reachStep(3);
  test::finishHeld(*play, toolOf(3));
  ASSERT_TRUE(level->isStep3Done);
  Vec3 grater = toolOf(4)->transform().localPosition();
  play->game->stepSeconds(0.95);
  EXPECT_EQ(toolOf(4)->transform().localPosition(), grater) << "not yet";
  play->game->stepSeconds(0.15);
  EXPECT_NE(toolOf(4)->transform().localPosition(), grater) << "on its way";
  EXPECT_EQ(play->gm()->HintNumber, 0);
  finishQuickly(4);
  EXPECT_EQ(play->gm()->HintNumber, 1) << "from step 5 on";
}

TEST_F(SofaPlay, RubbishWaitsForItsStepGoesHomeOutsideTheBinAndCountsOnce) {
  BasicDrag* apple = level->AllFruits[0].get();
  Vec3 home = apple->transform().position();
  size_t felt = Device::vibrations().size();
  carry(apple, {0, -2.5f, 0});
  EXPECT_EQ(apple->transform().position(), home) << "not grabbed before step 2";
  EXPECT_EQ(Device::vibrations().size(), felt) << "and not felt";

  finishQuickly(1);
  play->game->stepSeconds(0.5);
  felt = Device::vibrations().size();
  carry(apple, {0, -2.2f, 0});
  EXPECT_GT(Device::vibrations().size(), felt) << "every pick-up is felt";
  play->game->stepSeconds(0.4);
  EXPECT_NEAR(Vec3::distance(apple->transform().position(), home), 0, 1e-3)
      << "let go outside the bin it goes home";
  EXPECT_EQ(level->trashThrown, 0);

  // One piece short of the total, then the total with one more piece than it.
  level->trashTotal = 5;
  for (size_t i = 0; i < 5; ++i) carry(level->AllFruits[i].get(), binMouth());
  EXPECT_EQ(level->trashThrown, 5);
  EXPECT_TRUE(level->trashDone);
  BasicDrag* last = level->AllFruits[5].get();
  carry(last, binMouth());
  EXPECT_EQ(level->trashThrown, 5) << "a piece after the total counts nothing";
  play->game->stepSeconds(1.0);
  EXPECT_FALSE(last->gameObject().activeSelf()) << "but it still sinks into the bin";
  EXPECT_FALSE(apple->gameObject().activeSelf());
  play->game->stepSeconds(0.3);
  EXPECT_EQ(test::LevelPlay::designEvents("Sofa_Step2").size(), 1u) << "step 2 ends once";
  EXPECT_TRUE(level->Heart->activeSelf());
}

TEST_F(SofaPlay, ASecondCompletionOfADoneStepDoesNothing) {
  reachStep(4);
  size_t sent = test::LevelPlay::designEvents("Sofa_Step").size();
  Vec3 sponge = toolOf(5)->transform().localPosition();
  level->Step3Done();
  level->Step1Done();
  play->game->stepSeconds(1.6);
  EXPECT_EQ(test::LevelPlay::designEvents("Sofa_Step").size(), sent);
  EXPECT_EQ(toolOf(5)->transform().localPosition(), sponge) << "no later step began";
}

// The validator refuses what the steps could not finish; the shipped template passes it.
TEST_F(SofaPlay, TheValidatorRefusesATemplateItsStepsCannotFinish) {
  std::vector<std::string> clean;
  level->validate(clean);
  EXPECT_TRUE(clean.empty()) << clean.front();
  struct Case {
    const char* name;
    std::function<std::function<void()>()> spoil;  // returns the undo
    const char* names;                             // in the problem
  };
  const Case cases[] = {
      {"more rubbish to throw than there is",
       [&] {
         level->trashTotal = 7;
         return [&] { level->trashTotal = 6; };
       },
       "trashTotal"},
      {"a rub tool not bound to its step",
       [&] {
         auto saved = level->ToolStep5->OnScratchComplete.bindings;
         level->ToolStep5->OnScratchComplete.bindings.clear();
         return [&, saved] { level->ToolStep5->OnScratchComplete.bindings = saved; };
       },
       "Step5Done"},
      {"a piece of rubbish with no bin",
       [&] {
         auto* bin = level->AllFruits[2]->getComponent<Lvl20DetectBin>();
         Ref<GameObject> zone = bin->DustbinTarget;
         bin->DustbinTarget.reset();
         return [bin, zone] { bin->DustbinTarget = zone; };
       },
       "AllFruits[2]"},
      {"the filler not in its bucket",
       [&] {
         Ref<Transform> bucket = level->Bucket;
         level->Bucket = &level->Dustbin->transform();
         return [&, bucket] { level->Bucket = bucket; };
       },
       "Bucket"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto undo = c.spoil();
    std::vector<std::string> problems;
    level->validate(problems);
    undo();
    bool named = false;
    for (auto& p : problems) named = named || p.find(c.names) != std::string::npos;
    EXPECT_TRUE(named) << (problems.empty() ? "no problem" : problems.front());
  }
}

}  // namespace
