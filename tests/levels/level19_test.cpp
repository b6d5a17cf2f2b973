// Level 19 (shoe), played in the whole game by pointer input alone: the brush knocks nine clumps
// of mud off, two sprays paint foam on, the pipe rinses it, the glue tube paints the sole's seam,
// a tap sends the dryer to the glue and the toe cap is dragged onto the toe; the level completes
// with three stars.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/data/Prefs.h"
#include "engine/render/MaskTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BasicDrag.h"
#include "game/levels/level19/Level19.h"
#include "game/levels/level19/Lvl19DryTheGlue.h"
#include "game/levels/level19/Lvl19RemoveMud.h"
#include "game/levels/level19/Lvl19RotateParent.h"
#include "game/levels/level19/Lvl9PlaceShoe.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"
#include "levels/LevelPlay.h"
#include "levels/LevelTemplate.h"

using namespace engine;
using namespace spruce;

namespace {

constexpr int kSlot = 18;
// From a rub step's done routine to the next tool at rest: 1 s, then a 0.5 s slide.
constexpr double kNextToolArrives = 1.0 + 0.55;

struct Area {
  Vec3 centre;
  float halfW, halfH;
};
const Area kFront{{1.05f, 0.45f, 0}, 0.95f, 0.8f};
const Area kBack{{-1.05f, 0.45f, 0}, 0.95f, 0.75f};
constexpr float kSeamY = -0.36f;

class ShoePlay : public ::testing::Test {
 protected:
  void SetUp() override {
    play = std::make_unique<test::LevelPlay>(kSlot);
    ASSERT_TRUE(play->booted) << play->game->bootError();
    level = play->level<Level19>();
    ASSERT_TRUE(level) << "slot 18 plays the shoe";
  }
  // The brush at rest under the shoe (it slides in from 1.05 s).
  void waitForBrush() { play->game->stepSeconds(1.7); }

  Rubsheet* painterOf(const Ref<RubsheetManager>& m) const {
    return Level19::surfaceOf(m).painter.get();
  }
  Vec3 tipOf(PaintDragNew* t) const {
    return painterOf(t->PaintManager)->ToolTip->transform().position();
  }

  void glide(Vec3& finger, Vec3 to, float stepLen = 0.08f) {
    while (Vec3::distance(finger, to) > 1e-4f) {
      float len = Vec3::distance(finger, to);
      finger = len <= stepLen ? to : finger + (to - finger) * (stepLen / len);
      play->game->move(finger);
    }
  }

  // Picks the brush up and sweeps it through the first `count` clumps; it stays held.
  Vec3 sweepMud(int count) {
    BasicDrag* brush = level->ToolStep1_A.get();
    Vec3 finger = brush->transform().position();
    play->game->press(finger);
    play->game->step(2);
    EXPECT_TRUE(brush->isDragging) << "the brush is picked up where it is drawn";
    auto* mud = brush->gameObject().getComponent<Lvl19RemoveMud>();
    for (int k = 0; k < count; ++k) {
      Vec3 clump = mud->TargetObj[size_t(k)]->transform().position();
      glide(finger, clump);
      play->game->step(2);
    }
    return finger;
  }

  // Picks up rub tool `t`, lets its tilt settle, and rubs its tip row by row over the areas
  // until `done` holds (or each area is covered twice); then lets go.
  void rub(PaintDragNew* t, const std::vector<Area>& areas, const std::function<bool()>& done,
           const std::function<void()>& whileHeld = {}) {
    Vec3 finger = t->transform().position();
    play->game->press(finger);
    ASSERT_TRUE(t->isDragging) << t->gameObject().name << " is picked up where it is drawn";
    play->game->stepSeconds(0.45);
    Vec3 off = tipOf(t) - t->transform().position();
    bool first = true;
    for (int pass = 0; pass < 2 && !t->canCallComplete && !done(); ++pass)
      for (const Area& a : areas) {
        bool right = false;
        for (float y = a.centre.y + a.halfH; y >= a.centre.y - a.halfH - 1e-3f; y -= 0.2f) {
          if (t->canCallComplete || done()) break;
          glide(finger, Vec3{a.centre.x + (right ? a.halfW : -a.halfW), y, 0} - off, 0.1f);
          glide(finger, Vec3{a.centre.x + (right ? -a.halfW : a.halfW), y, 0} - off, 0.1f);
          right = !right;
          if (first && whileHeld) whileHeld();
          first = false;
        }
      }
    for (int i = 0; i < 15; ++i) play->game->move(finger);
    play->game->release(finger);
    play->game->step();
  }

  // Rub tool `t` done the quick way: held, its surface made done, let go.
  void finishQuickly(PaintDragNew* t) {
    Vec3 at = t->transform().position();
    play->game->press(at);
    Rubsheet* p = painterOf(t->PaintManager);
    if (p->Mode() == Rubsheet::ScratchMode::Erase)
      p->FillInstantly();
    else
      p->ClearInstantly();
    play->game->stepSeconds(0.5);
    play->game->release(at);
    play->game->step();
    play->game->stepSeconds(kNextToolArrives);
  }
  void reachGlue() {
    waitForBrush();
    Vec3 at = sweepMud(9);
    play->game->release(at);
    play->game->stepSeconds(2.0 + 0.55);
    finishQuickly(level->ToolStep1_B.get());
    finishQuickly(level->ToolStep1_C.get());
    finishQuickly(level->ToolStep2.get());
    ASSERT_TRUE(level->isStep2Done);
  }

  // Glue shown (painted on) in the seam between world x `from` and `to`: mask texels below
  // half, over the seam's rows.
  int glueShownBetween(float from, float to) const {
    Rubsheet* p = painterOf(level->PaintManagerStep5);
    MaskTexture* mask = p->maskTexture();
    Vec3 c = level->PaintManagerStep5->transform().position();
    Vec2 size = p->boundsSize();
    auto col = [&](float x) {
      return int((x - (c.x - size.x / 2)) / size.x * float(mask->width()));
    };
    auto row = [&](float y) {
      return int((y - (c.y - size.y / 2)) / size.y * float(mask->height()));
    };
    int shown = 0;
    for (int r = row(kSeamY - 0.12f); r <= row(kSeamY + 0.12f); ++r)
      for (int k = col(from); k <= col(to); ++k)
        if (mask->at(k, r) < 128) ++shown;
    return shown;
  }

  std::unique_ptr<test::LevelPlay> play;
  Level19* level = nullptr;
};

TEST_F(ShoePlay, SevenStepsByPointerToTheCompletePanelWithThreeStars) {
  GameManager* gm = play->gm();
  double start = play->now();
  // The toe cap cannot be carried before its step.
  BasicDrag* cap = level->ToolStep7.get();
  play->game->stepSeconds(0.3);
  play->game->press(cap->transform().position());
  play->game->step(2);
  EXPECT_FALSE(cap->isDragging) << "the cap waits for its step";
  play->game->release(cap->transform().position());
  waitForBrush();
  play->shot("issue29-level19-start");

  // 1_A: nine clumps; the step ends at the brush's release.
  Vec3 finger = sweepMud(9);
  EXPECT_EQ(level->mudsRemoved, 9);
  EXPECT_TRUE(level->isStep1Done_A);
  EXPECT_TRUE(test::LevelPlay::designEvents("Shoe_Step").empty()) << "not before the release";
  play->game->release(finger);
  play->game->step();
  EXPECT_EQ(test::LevelPlay::designEvents("Shoe_Step1"),
            std::vector<std::string>{"Shoe_Step1_Comp"});
  play->game->stepSeconds(2.0 + 0.55);

  // 1_B and 1_C: foam painted on the front, then the back.
  rub(level->ToolStep1_B.get(), {kFront}, [&] { return level->isStep1Done_B; });
  ASSERT_TRUE(level->isStep1Done_B) << level->ToolStep1_B->eraseProgress->GiveProgress();
  play->game->stepSeconds(kNextToolArrives);
  rub(level->ToolStep1_C.get(), {kBack}, [&] { return level->isStep1Done_C; });
  ASSERT_TRUE(level->isStep1Done_C) << level->ToolStep1_C->eraseProgress->GiveProgress();
  play->game->stepSeconds(kNextToolArrives);

  // 2: the pipe rinses both.
  play->shot("issue29-level19-foamed");
  rub(
      level->ToolStep2.get(), {kFront, kBack}, [&] { return level->isStep2Done; },
      [&] { EXPECT_TRUE(level->WaterHolderStep2->activeSelf()) << "water while held"; });
  ASSERT_TRUE(level->isStep2Done) << level->ToolStep2->eraseProgress->GiveProgress();
  EXPECT_FALSE(level->WaterHolderStep2->activeSelf());
  EXPECT_EQ(gm->HintNumber, 1);
  play->game->stepSeconds(kNextToolArrives);

  // 5: glue along the seam, in strokes held past 0.4 s.
  PaintDragNew* tube = level->ToolStep5.get();
  for (int stroke = 0; stroke < 4 && !level->isStep5Done; ++stroke) {
    Vec3 f = tube->transform().position();
    play->game->press(f);
    play->game->stepSeconds(0.5);
    Vec3 off = tipOf(tube) - tube->transform().position();
    glide(f, Vec3{0.6f, kSeamY, 0} - off);
    glide(f, Vec3{2.05f, kSeamY, 0} - off);
    glide(f, Vec3{0.6f, kSeamY, 0} - off);
    for (int i = 0; i < 15; ++i) play->game->move(f);
    play->game->release(f);
    play->game->stepSeconds(0.3);
  }
  ASSERT_TRUE(level->isStep5Done) << tube->eraseProgress->GiveProgress();
  play->game->stepSeconds(1.0);
  EXPECT_TRUE(level->FrontFixed->activeSelf() && !level->Front->activeSelf()) << "the sole shut";

  // 6: a tap on the dryer sends it to the seam; the glue dries.
  play->game->stepSeconds(1.0 + 0.55);
  Vec3 dryer = level->ToolStep6->position();
  play->game->press(dryer);
  play->game->release(dryer);
  play->game->stepSeconds(0.9);
  play->shot("issue29-level19-drying");
  ASSERT_TRUE(play->stepUntil([&] { return !level->ToolStep6Detector->activeSelf(); }, 3));
  play->game->stepSeconds(1.1);

  // 7: the toe cap onto the toe.
  ASSERT_TRUE(cap->canDrag);
  play->shot("issue29-level19-cap");
  Vec3 c = cap->transform().position();
  play->game->press(c);
  play->game->step(2);
  glide(c, level->ToolStep7Detector->transform().position());
  play->game->step(3);
  play->game->release(c);
  play->game->step();
  ASSERT_TRUE(play->stepUntil([&] { return gm->isComplete; }, 1));
  double fixed = play->now();
  EXPECT_TRUE(gm->isPaused);
  play->stepUntil([&] { return level->levelCompleteRan(); }, 3);
  EXPECT_NEAR(play->now() - fixed, 1.5, 0.05) << "LevelComplete 1.5 s after the cap is on";
  play->expectTimeToSpare(start);
  ASSERT_TRUE(play->stepUntil([&] { return play->find("completePanel") != nullptr; }, 3));
  play->game->stepSeconds(0.6);
  EXPECT_EQ(SaveSystem::Instance->DataFields.totalLevels[size_t(kSlot)].starsAchieved, 3);
  play->shot("issue29-level19-complete");

  const std::vector<std::string> events = {"ShoeStart",       "Shoe_Step1_Comp", "Shoe_Step2_Comp",
                                           "Shoe_Step3_Comp", "Shoe_Step4_Comp", "Shoe_Step5_Comp",
                                           "Shoe_Step6_Comp", "Shoe_Step7_Comp", "ShoeComplete"};
  EXPECT_EQ(test::LevelPlay::designEvents("Shoe"), events);
  EXPECT_EQ(Prefs::getInt("LevelStatusShoeStart1"), 1);
  EXPECT_EQ(Prefs::getInt("LevelStatusShoeComplete1"), 1);

  Ref<Level19> first = level;
  play->tapRestartOnCompletePanel();
  ASSERT_TRUE(play->stepUntil([&] { return !first && play->levelInView<Level19>(); }, 6));
  play->game->stepSeconds(1.0);
  EXPECT_EQ(test::LevelPlay::designEvents("Shoe"), events);
}

TEST_F(ShoePlay, NineClumpsArmTheStepForTheNextReleaseAndEachCountsOnce) {
  waitForBrush();
  auto* mud = level->ToolStep1_A->gameObject().getComponent<Lvl19RemoveMud>();
  Vec3 first = mud->TargetObj[0]->transform().position();
  Vec3 finger = sweepMud(1);
  int counted = level->mudsRemoved;
  EXPECT_GE(counted, 1);
  // A wiggle over the first clump while it still shakes there.
  for (Vec3 d : {Vec3{0.12f, 0, 0}, Vec3{-0.12f, 0.05f, 0}, Vec3{0, 0, 0}}) {
    glide(finger, first + d);
    play->game->step(2);
  }
  EXPECT_EQ(level->mudsRemoved, counted) << "a clump counts once";
  for (size_t k = 1; k < mud->TargetObj.size(); ++k) {
    glide(finger, mud->TargetObj[k]->transform().position());
    play->game->step(2);
    EXPECT_EQ(level->ToolStep1_A->canCallComplete, level->mudsRemoved == 9)
        << "armed with the ninth clump, not before";
  }
  EXPECT_EQ(level->mudsRemoved, 9);
  EXPECT_TRUE(level->ToolStep1_A->canCallComplete) << "armed for the release";
  play->game->stepSeconds(1.0);
  EXPECT_TRUE(level->ToolStep1_A->isDragging) << "the brush keeps working until let go";
  EXPECT_TRUE(test::LevelPlay::designEvents("Shoe_Step").empty());
  play->game->release(finger);
  play->game->step();
  EXPECT_EQ(test::LevelPlay::designEvents("Shoe_Step"),
            std::vector<std::string>{"Shoe_Step1_Comp"});
  play->game->stepSeconds(1.2);
  EXPECT_FALSE(mud->TargetObj[8]->activeSelf()) << "the last clump has fallen out of view";
}

// The glue goes on only 0.4 s into a press, and a stroke after another starts where the finger
// is: nothing is painted between the two strokes.
TEST_F(ShoePlay, AGlueStrokeStartsWhereTheFingerIsNotWhereTheLastOneEnded) {
  reachGlue();
  PaintDragNew* tube = level->ToolStep5.get();
  // A stroke that comes up onto the seam at x0 from below it and goes on to x1; the finger is
  // below x0 before the glue starts to flow.
  auto stroke = [&](float x0, float x1) {
    Vec3 f = tube->transform().position();
    play->game->press(f);
    Vec3 off = tipOf(tube) - tube->transform().position();
    glide(f, Vec3{x0, kSeamY - 0.9f, 0} - off, 0.6f);
    play->game->stepSeconds(0.45);
    off = tipOf(tube) - tube->transform().position();
    glide(f, Vec3{x0, kSeamY - 0.9f, 0} - off);
    glide(f, Vec3{x0, kSeamY, 0} - off);
    glide(f, Vec3{x1, kSeamY, 0} - off);
    play->game->step(3);
    play->game->release(f);
    play->game->stepSeconds(0.4);
  };
  // A press let go within 0.4 s paints nothing.
  Vec3 f = tube->transform().position();
  play->game->press(f);
  play->game->stepSeconds(0.1);
  Vec3 off = tipOf(tube) - tube->transform().position();
  glide(f, Vec3{1.0f, kSeamY, 0} - off, 0.6f);
  play->game->release(f);
  play->game->stepSeconds(0.4);
  EXPECT_EQ(glueShownBetween(0.6f, 2.05f), 0) << "let go within 0.4 s";

  stroke(0.8f, 0.8f);
  EXPECT_GT(glueShownBetween(0.7f, 0.9f), 0) << "the first stroke paints";
  EXPECT_EQ(glueShownBetween(1.15f, 2.1f), 0);
  stroke(1.95f, 2.0f);
  EXPECT_FALSE(level->isStep5Done);
  EXPECT_GT(glueShownBetween(1.9f, 2.0f), 0) << "the second stroke paints";
  EXPECT_EQ(glueShownBetween(1.15f, 1.5f), 0) << "no streak from the first stroke's end";
}

TEST_F(ShoePlay, TheDryerAnswersOneTapWhileTheGameRuns) {
  reachGlue();
  Rubsheet* glue = painterOf(level->PaintManagerStep5);
  Vec3 at = level->ToolStep5->transform().position();
  play->game->press(at);
  glue->ClearInstantly();
  play->game->stepSeconds(0.6);
  play->game->release(at);
  play->game->step();
  ASSERT_TRUE(level->isStep5Done);
  play->game->stepSeconds(2.0 + 0.55);
  auto* zone = level->ToolStep6Detector->getComponent<Lvl19DryTheGlue>();
  Vec3 dryer = level->ToolStep6->position();
  play->gm()->isPaused = true;
  play->game->press(dryer);
  play->game->release(dryer);
  play->game->step();
  EXPECT_FALSE(zone->isPlaced) << "a tap while paused is lost";
  play->gm()->isPaused = false;
  play->game->press(dryer);
  play->game->release(dryer);
  play->game->step();
  EXPECT_TRUE(zone->isPlaced);
  play->game->stepSeconds(0.3);
  Vec3 moving = level->ToolStep6->position();
  play->game->press(dryer);  // a second tap
  play->game->release(dryer);
  ASSERT_TRUE(
      play->stepUntil([&] { return test::LevelPlay::designEvents("Shoe_Step6").size() == 1; }, 3));
  EXPECT_NEAR(zone->Glue->color().a, 0, 1e-3) << "the glue has dried";
  play->game->stepSeconds(2.0);
  EXPECT_EQ(test::LevelPlay::designEvents("Shoe_Step6").size(), 1u);
  EXPECT_NE(moving, dryer);
}

// The sprays and the glue tube tilt while held and lie straight again when let go, also when
// their step ends in the hand.
TEST_F(ShoePlay, AHeldToolsTiltEndsWhenItIsRetired) {
  waitForBrush();
  Vec3 at = sweepMud(9);
  play->game->release(at);
  play->game->stepSeconds(2.0 + 0.55);
  PaintDragNew* spray = level->ToolStep1_B.get();
  auto* tilt = spray->gameObject().getComponent<Lvl19RotateParent>();
  ASSERT_TRUE(tilt);
  Vec3 finger = spray->transform().position();
  play->game->press(finger);
  play->game->stepSeconds(0.45);
  EXPECT_TRUE(tilt->tilted());
  EXPECT_NEAR(spray->transform().localRotationZ(), tilt->targetRot.z, 0.5f) << "tilted while held";
  painterOf(spray->PaintManager)->ClearInstantly();  // the foam done in the hand
  play->game->stepSeconds(0.5);
  play->game->release(finger);
  play->game->stepSeconds(0.45);
  EXPECT_TRUE(level->isStep1Done_B);
  EXPECT_FALSE(tilt->tilted());
  EXPECT_NEAR(spray->transform().localRotationZ(), tilt->startRot.z, 0.5f) << "straight again";
}

class Level19Template : public test::LevelTemplateTest {
 protected:
  void SetUp() override {
    LevelTemplateTest::SetUp();
    load(19);
  }
  nlohmann::json& levelData(nlohmann::json& t) { return *component(t, "level", "Level19"); }
};

TEST_F(Level19Template, WhatTheStepsCountOnIsReported) {
  EXPECT_TRUE(problems(shipped).empty());
  expectEachReported({
      {"more clumps to count than there are",
       [&](nlohmann::json& t) { levelData(t)["mudsTotal"] = 10; },
       "mudsTotal is 10 but the brush has only 9"},
      {"a step-done method not bound",
       [&](nlohmann::json& t) {
         (*component(t, "pipe", "PaintDragNew"))["OnScratchComplete"] = nlohmann::json::array();
       },
       "ToolStep2's OnScratchComplete is not bound to Step2Done"},
      {"a tool measuring another surface",
       [&](nlohmann::json& t) {
         (*component(t, "glueTube", "PaintDragNew"))["PaintManager"] = "foamFront#RubsheetManager";
       },
       "ToolStep5 does not measure its step's surface"},
      {"the dryer's sound not silenced at the end",
       [&](nlohmann::json& t) { levelData(t)["DisableSfxOnCompleteFail"].erase(3); },
       "DisableSfxOnCompleteFail"},
  });
}

}  // namespace
