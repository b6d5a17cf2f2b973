// Level 17 (carpet), played in the whole game by pointer input alone: five tools, one after the
// other, rubbed back and forth over the rug until each layer is done; the dirty water spreads
// only while the scrubber works on the rug, and the level completes with three stars.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/core/Transform.h"
#include "engine/data/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/VibrationManager.h"
#include "game/levels/level17/Level17.h"
#include "game/levels/level17/Lvl17BackWater.h"
#include "game/levels/level17/Lvl17DiscRotate.h"
#include "game/levels/level17/Lvl17ShowerEffect.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"
#include "levels/LevelPlay.h"

using namespace engine;
using namespace spruce;

namespace {

constexpr int kSlot = 16;
// From a step's done routine to the next tool at rest: steps 2 to 4 slide in after 1 s over
// 0.5 s, step 5 after 0.5 s.
constexpr double kNextToolArrives[] = {0, 1.7, 1.7, 1.7, 1.2};

class CarpetPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    play = std::make_unique<test::LevelPlay>(kSlot);
    ASSERT_TRUE(play->booted) << play->game->bootError();
    level = play->level<Level17>();
    ASSERT_TRUE(level) << "slot 16 plays the carpet";
    play->game->stepSeconds(1.7);  // prepared at 0.05 s, the first pipe slides in at 1.05 s
  }

  // Step n (from 1): its tool, and whether its done routine ran (steps 4 and 5 latch on each
  // other's flags).
  PaintDragNew* toolOf(int n) const {
    PaintDragNew* tools[] = {level->WaterPipeStep1.get(), level->ToolStep2.get(),
                             level->ToolStep3.get(), level->WaterPipeStep5.get(),
                             level->ToolStep4.get()};
    return tools[n - 1];
  }
  bool stepDone(int n) const {
    bool flags[] = {level->isStep1Done, level->isStep2Done, level->isStep3Done, level->isStep5Done,
                    level->isStep4Done};
    return flags[n - 1];
  }
  Rubsheet* painterOf(const Ref<RubsheetManager>& m) const {
    return Level17::surfaceOf(m).painter.get();
  }
  Vec3 tipOffset(PaintDragNew* tool) const {
    return painterOf(tool->PaintManager)->ToolTip->transform().position() -
           tool->transform().position();
  }

  // Rubs step n's tool row by row across the rug with its tip until the step is done (or the
  // rug has been covered `passes` times), then lets go. `afterRow` runs after each row while
  // the tool is held.
  void rub(int n, const std::function<void(int)>& afterRow = {}, int passes = 3) {
    PaintDragNew* tool = toolOf(n);
    Vec3 finger = tool->transform().position();
    play->game->press(finger);
    ASSERT_TRUE(tool->isDragging) << "step " << n << "'s tool is picked up where it is drawn";
    Vec3 off = tipOffset(tool);
    auto glide = [&](Vec3 tipTo) {
      Vec3 to = tipTo - off;
      while (Vec3::distance(finger, to) > 1e-4f) {
        float len = Vec3::distance(finger, to);
        finger = len <= 0.1f ? to : finger + (to - finger) * (0.1f / len);
        play->game->move(finger);
      }
    };
    const Vec3 rug = level->PaintManagerStep1->transform().position();
    int row = 0;
    for (int pass = 0; pass < passes && !tool->canCallComplete && !stepDone(n); ++pass) {
      bool right = false;
      for (float y = rug.y + 2.1f; y > rug.y - 2.1f && !tool->canCallComplete && !stepDone(n);
           y -= 0.34f) {
        glide({right ? 2.1f : -2.1f, y, 0});
        glide({right ? -2.1f : 2.1f, y, 0});
        right = !right;
        if (afterRow) afterRow(row++);
      }
    }
    for (int i = 0; i < 15; ++i) play->game->move(finger);  // the last checks while held
    play->game->release(finger);
  }

  // Step n done the quick way: its tool held, its surfaces made done at once, let go.
  void finishQuickly(int n) {
    PaintDragNew* tool = toolOf(n);
    Vec3 at = tool->transform().position();
    play->game->press(at);
    for (const Ref<RubsheetManager>* m :
         {&level->PaintManagerStep1, &level->PaintManagerStep2, &level->PaintManagerStep3,
          &level->PaintManagerStep4_A, &level->PaintManagerStep5}) {
      if (tool->PaintManager.get() != m->get()) continue;
      Rubsheet* p = painterOf(*m);
      if (p->Mode() == Rubsheet::ScratchMode::Erase)
        p->FillInstantly();
      else
        p->ClearInstantly();
    }
    play->game->stepSeconds(0.5);
    play->game->release(at);
    play->game->step();
    ASSERT_TRUE(stepDone(n)) << "step " << n;
    play->game->stepSeconds(kNextToolArrives[n < 5 ? n : 0]);
  }
  void reachStep(int n) {
    for (int k = 1; k < n; ++k) finishQuickly(k);
  }

  std::unique_ptr<test::LevelPlay> play;
  Level17* level = nullptr;
};

TEST_F(CarpetPlay, FiveToolsRubbedByPointerToTheCompletePanelWithThreeStars) {
  GameManager* gm = play->gm();
  double start = play->now() - 1.7;
  EXPECT_NEAR(level->WaterPipeStep1->transform().localPosition().y, -8.5f, 1e-3) << "slid in";
  play->shot("level17-start");
  std::vector<double> doneAt;
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    rub(n, [&](int row) {
      if (row == 3 && n == 2) play->shot("level17-foaming");
      if (row == 3 && n == 5) play->shot("level17-scrubbing");
    });
    ASSERT_TRUE(stepDone(n)) << "progress " << toolOf(n)->eraseProgress->GiveProgress();
    doneAt.push_back(play->now());
    EXPECT_FALSE(toolOf(n)->canDrag) << "retired";
    if (n < 5) play->game->stepSeconds(kNextToolArrives[n]);
  }
  EXPECT_TRUE(gm->isComplete && gm->isPaused) << "play stops at once";
  SpriteRenderer* dirty = level->BackWaterDirty.get();
  EXPECT_GT(dirty->color().a, 0.1f) << "the scrub left dirty water";
  EXPECT_FALSE(level->BackWaterScript->gameObject().activeSelf()) << "the water stops spreading";

  double done = doneAt.back();
  play->stepUntil([&] { return play->now() >= done + 1.2; }, 2);
  EXPECT_NEAR(dirty->color().a, 0, 1e-3) << "the dirty water has faded";
  play->stepUntil([&] { return play->now() >= done + 1.9; }, 2);
  EXPECT_FALSE(level->levelCompleteRan());
  EXPECT_NEAR(dirty->transform().localScale().x, 0.32f, 1e-3) << "reset at 1.5 s";
  play->shot("level17-clean");
  play->stepUntil([&] { return level->levelCompleteRan(); }, 1);
  EXPECT_NEAR(play->now() - done, 2.0, 0.05) << "LevelComplete 2 s after the scrub";
  if (VibrationManager* v = VibrationManager::instance.get()) {
    EXPECT_FALSE(v->pulsing()) << "no vibration left running";
  }
  play->expectTimeToSpare(start);
  ASSERT_TRUE(play->stepUntil([&] { return play->find("completePanel") != nullptr; }, 3));
  play->game->stepSeconds(0.6);
  EXPECT_EQ(SaveSystem::Instance->DataFields.totalLevels[size_t(kSlot)].starsAchieved, 3);
  play->shot("level17-complete");

  const std::vector<std::string> events = {
      "CarpetStart",       "Carpet_Step1_Comp", "Carpet_Step2_Comp", "Carpet_Step3_Comp",
      "Carpet_Step4_Comp", "Carpet_Step5_Comp", "CarpetComplete"};
  EXPECT_EQ(test::LevelPlay::designEvents("Carpet"), events);
  EXPECT_EQ(Prefs::getInt("LevelStatusCarpetStart1"), 1);
  EXPECT_EQ(Prefs::getInt("LevelStatusCarpetComplete1"), 1);

  // A replay on the same install sends no theme start event again.
  Ref<Level17> first = level;
  play->tapRestartOnCompletePanel();
  ASSERT_TRUE(play->stepUntil([&] { return !first && play->levelInView<Level17>(); }, 6));
  play->game->stepSeconds(1.0);
  EXPECT_EQ(test::LevelPlay::designEvents("Carpet"), events);
}

// What each step's surfaces take at its start, while its tool is held and once it is let go:
// InputEnabled (manager and painter alike) and the painter's IsScratching.
TEST_F(CarpetPlay, EachStepSetsItsSurfacesInputAtStartPressAndRelease) {
  struct Input {
    bool enabled, scratching;
  };
  struct Row {
    int step;
    const char* surface;
    Ref<RubsheetManager> Level17::*manager;
    Input atStart, held, letGo;
  };
  const Row rows[] = {
      {1, "wet", &Level17::PaintManagerStep1, {false, false}, {true, true}, {false, false}},
      {2, "foam", &Level17::PaintManagerStep2, {true, false}, {true, true}, {true, false}},
      {3, "tracks", &Level17::PaintManagerStep3, {true, false}, {true, true}, {true, false}},
      {4, "rinse foam", &Level17::PaintManagerStep4_A, {true, false}, {true, true}, {false, false}},
      {4,
       "rinse tracks",
       &Level17::PaintManagerStep4_B,
       {true, false},
       {true, true},
       {false, false}},
      {5, "dust", &Level17::PaintManagerStep5, {true, false}, {true, true}, {true, false}},
  };
  for (int step = 1; step <= 5; ++step) {
    SCOPED_TRACE(step);
    if (step > 1) finishQuickly(step - 1);
    // Every surface of the step, at each moment.
    auto expect = [&](Input Row::*when, const char* whenName) {
      for (const Row& r : rows) {
        if (r.step != step) continue;
        SCOPED_TRACE(r.surface);
        RubsheetManager* m = (level->*r.manager).get();
        Rubsheet* p = painterOf(level->*r.manager);
        Input want = r.*when;
        EXPECT_EQ(m->InputEnabled, want.enabled) << whenName;
        EXPECT_EQ(p->InputEnabled, want.enabled) << whenName;
        EXPECT_EQ(p->IsScratching, want.scratching) << whenName;
      }
    };
    expect(&Row::atStart, "at the step's start");
    Vec3 finger = toolOf(step)->transform().position();
    play->game->press(finger);
    play->game->step(2);
    expect(&Row::held, "held");
    play->game->release(finger);
    play->game->step(2);
    expect(&Row::letGo, "let go");
    play->game->stepSeconds(0.3);  // the tool back home
  }
}

TEST_F(CarpetPlay, TheRinseBrushesTheTrackLayerOneUnitWiderAndReadiesTheDustBrush) {
  reachStep(4);
  Rubsheet* a = painterOf(level->PaintManagerStep4_A);
  Rubsheet* b = painterOf(level->PaintManagerStep4_B);
  EXPECT_EQ(a->BrushScale, level->BrushScale4);
  EXPECT_EQ(b->BrushScale, level->BrushScale4) << "both alike before the first press";
  EXPECT_EQ(painterOf(level->PaintManagerStep5)->BrushScale, level->BrushScale5);
  Vec3 finger = level->WaterPipeStep5->transform().position();
  play->game->press(finger);
  play->game->step();
  EXPECT_EQ(a->BrushScale, level->BrushScale4);
  EXPECT_EQ(b->BrushScale, level->BrushScale4 + Vec2(1, 1));
  EXPECT_TRUE(level->WaterHolder5->activeSelf()) << "the jet shows while held";
  play->game->release(finger);
  play->game->step();
  EXPECT_FALSE(level->WaterHolder5->activeSelf());
  EXPECT_FALSE(level->WaterPipeStep1->gameObject().activeSelf()) << "the first pipe has gone";
}

// The dirty water grows only while the scrubber is moved with its disc on the rug.
TEST_F(CarpetPlay, TheDirtyWaterSpreadsOnlyWhileTheScrubberWorksOnTheRug) {
  reachStep(5);
  PaintDragNew* scrubber = level->ToolStep4.get();
  SpriteRenderer* water = level->BackWaterDirty.get();
  Vec3 home = scrubber->transform().position();
  Vec3 finger = home;
  play->game->press(finger);
  auto glideTo = [&](Vec3 to) {
    while (Vec3::distance(finger, to) > 1e-4f) {
      float len = Vec3::distance(finger, to);
      finger = len <= 0.08f ? to : finger + (to - finger) * (0.08f / len);
      play->game->move(finger);
    }
  };
  auto wander = [&](float y) {
    for (int k = 0; k < 3; ++k) {
      glideTo({-1.6f, y, 0});
      glideTo({1.6f, y, 0});
    }
  };
  struct Case {
    const char* name;
    Vec3 from;  // where the scrubber is brought (held) before the measurement
    std::function<void()> act;
    bool grows;
  };
  const Case cases[] = {
      {"moved on the rug", {0, 0, 0}, [&] { wander(0.0f); }, true},
      {"held still on the rug", {0, 0, 0}, [&] { play->game->stepSeconds(1.0); }, false},
      {"moved below the rug", {0, -3.6f, 0}, [&] { wander(-3.6f); }, false},
      {"moved on the rug again", {0, 0.5f, 0}, [&] { wander(0.5f); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    glideTo(c.from);
    // A pass already under way ends before the measurement starts.
    play->game->stepSeconds(0.25);
    float alpha = water->color().a, scale = water->transform().localScale().x;
    c.act();
    play->game->stepSeconds(0.25);
    if (c.grows) {
      EXPECT_GT(water->color().a, alpha + 0.01f);
      EXPECT_GT(water->transform().localScale().x, scale + 1e-3f);
    } else {
      EXPECT_NEAR(water->color().a, alpha, 0.01f);
      EXPECT_NEAR(water->transform().localScale().x, scale, 1e-3f);
    }
  }
  play->game->release(finger);
}

// The water's set-up when the scrub starts (see-through, small) applies even over water left
// visible: the spreading's first pass waits, so it cannot cancel that set-up.
TEST_F(CarpetPlay, TheScrubStartsWithTheDirtyWaterClearAndSmall) {
  reachStep(4);
  SpriteRenderer* water = level->BackWaterDirty.get();
  Color c = water->color();
  c.a = 0.8f;
  water->setColor(c);
  water->transform().setLocalScale({0.45f, 0.45f, 1});
  finishQuickly(4);
  EXPECT_TRUE(level->BackWaterScript->gameObject().activeInHierarchy());
  EXPECT_NEAR(water->color().a, 0, 1e-3);
  EXPECT_NEAR(water->transform().localScale().x, 0.32f, 1e-3);
}

// A step that ends with the tool still in the hand gets no release event: what the tool showed
// while held stops when it is retired.
TEST_F(CarpetPlay, ToolsRetiredInTheHandStopWhatTheyShowed) {
  auto* disc = level->ToolStep4->gameObject().getComponentInChildren<Lvl17DiscRotate>(true);
  auto* shower = level->ToolStep4->gameObject().getComponentInChildren<Lvl17ShowerEffect>(true);
  ASSERT_TRUE(disc && shower);
  struct Case {
    int step;
    std::function<bool()> showing;
  };
  const Case cases[] = {
      {1, [&] { return level->WaterHolder->activeSelf(); }},
      {4, [&] { return level->WaterHolder5->activeSelf(); }},
      {5, [&] { return disc->spinning() || shower->showerSR->enabled(); }},
  };
  int at = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    while (at < c.step) finishQuickly(at++);
    PaintDragNew* tool = toolOf(c.step);
    Vec3 finger = tool->transform().position();
    play->game->press(finger);
    play->game->step(2);
    EXPECT_TRUE(c.showing()) << "while held";
    Rubsheet* p = painterOf(tool->PaintManager);
    p->FillInstantly();  // the surface done in the hand
    play->game->stepSeconds(0.5);
    EXPECT_TRUE(tool->canCallComplete) << "done at the release";
    play->game->release(finger);
    play->game->step(2);
    EXPECT_TRUE(stepDone(c.step));
    EXPECT_FALSE(c.showing()) << "stopped when retired";
    if (c.step == 5) {
      float angle = disc->Disc->localRotationZ();
      play->game->stepSeconds(0.3);
      EXPECT_FLOAT_EQ(disc->Disc->localRotationZ(), angle) << "the disc stays where it stopped";
    } else {
      play->game->stepSeconds(kNextToolArrives[c.step]);
    }
    at = c.step + 1;
  }
}

TEST_F(CarpetPlay, ASecondCompletionOfADoneStepDoesNothing) {
  finishQuickly(1);
  ASSERT_TRUE(level->isStep1Done);
  size_t sent = test::LevelPlay::designEvents("Carpet_Step").size();
  Vec3 pipe2 = level->WaterPipeStep5->transform().localPosition();
  level->Step1Done();
  play->game->stepSeconds(1.7);
  EXPECT_EQ(test::LevelPlay::designEvents("Carpet_Step").size(), sent);
  EXPECT_EQ(level->ToolStep2->transform().localPosition().y, -3.5f) << "step 2 slid in once";
  EXPECT_EQ(level->WaterPipeStep5->transform().localPosition(), pipe2) << "no later step began";
}

}  // namespace
