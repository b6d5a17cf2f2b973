// Level 27 (nails), played in the whole game by pointer input alone: glue brushed on, each
// press-on nail dragged onto its finger, and the three bottles' brushes used once they are out.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/data/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BasicDrag.h"
#include "game/levels/level27/Level27.h"
#include "game/levels/level27/Lvl27PlaceNail.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"
#include "levels/LevelPlay.h"
#include "levels/LevelTemplate.h"
#include "levels/RubByPointer.h"

using namespace engine;
using namespace spruce;

namespace {

// Slots count from 0, so Level27 sits at 26. The same index reads its stars from totalLevels,
// while the template fixture below loads by level number, 27.
constexpr int kSlot = 26;
// The nails' layers lie in this frame (x, y lower-left).
const Rect kNails{-2.0f, -0.65f, 3.2f, 2.6f};

// Boots the game once per test and drives it with simulated presses, moves and releases. Two
// numberings run side by side: steps count from 1 to 5, while the rub rows count from 0 and skip
// the nail step, so row 0 is step 1 and rows 1 to 3 are steps 3 to 5.
class NailsPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    play = std::make_unique<test::LevelPlay>(kSlot);
    ASSERT_TRUE(play->booted) << play->game->bootError();
    ASSERT_TRUE(play->stepUntil([&] { return play->levelInView<Level27>() != nullptr; }, 6));
    level = play->level<Level27>();
    // Taken once the level is in view, so the time spent getting there does not count against
    // expectTimeToSpare.
    start = play->now();
    play->game->stepSeconds(1.2);  // prepared at 0.05 s, step 1 at 1.05 s
  }

  static std::vector<std::string> events() { return test::LevelPlay::designEvents("NailPolish"); }
  PaintDragNew* toolOf(size_t row) const { return level->rubSteps().steps[row].tool.get(); }
  bool rowDone(size_t row) const { return level->rubSteps().isDone(row); }
  // Returning does not prove that the row was finished, so callers assert rowDone or the step's
  // flag afterwards.
  void rub(size_t row, const std::function<void(int)>& afterRow = {}) {
    test::rubRows(
        *play->game, *toolOf(row), kNails, 0.3f, [&] { return rowDone(row); }, afterRow);
  }
  Lvl27PlaceNail* placeOf(size_t k) const {
    return level->AllNails[k]->getComponent<Lvl27PlaceNail>();
  }
  // Each nail has its own target, so carrying nail 1 to spotOf(3) puts it on a wrong finger.
  Vec3 spotOf(size_t k) const { return placeOf(k)->TargetObj->transform().position(); }
  // Carries nail k from where it lies to `to` and lets go there, a finger's way.
  void carry(size_t k, Vec3 to) {
    // Read before the press, because the nail follows the pointer and the path needs a fixed
    // start.
    Vec3 from = level->AllNails[k]->transform().position();
    play->game->press(from);
    // Twenty even moves; at f = 20 the fraction is 1, so the last one lands exactly on `to`.
    for (int f = 1; f <= 20; ++f) play->game->move(Vec3::lerp(from, to, float(f) / 20));
    // One more frame with the pointer resting at `to`, so the nail is already there when it is let
    // go.
    play->game->step();
    play->game->release(to);
  }
  void placeAllNails() {
    for (size_t k = 0; k < level->AllNails.size(); ++k) {
      carry(k, spotOf(k));
      play->game->stepSeconds(0.2);
    }
  }
  // The quick way to the start of step n (from 1), each next tool ready.
  void reachStep(int n) {
    // The comma joins the rub and its wait into one statement under the `if`; a semicolon there
    // would make the wait run for n = 1 too.
    if (n > 1) test::finishRubQuickly(*play->game, *toolOf(0)), play->game->stepSeconds(0.7);
    if (n > 2) placeAllNails(), play->game->stepSeconds(3.2);
    // Step s is rub row s - 2, since the nail step has no row. For n = 5 this finishes rows 1 and
    // 2, with 3.2 s after each for the next brush to come out.
    for (int s = 3; s < n; ++s)
      test::finishRubQuickly(*play->game, *toolOf(size_t(s - 2))), play->game->stepSeconds(3.2);
  }

  std::unique_ptr<test::LevelPlay> play;
  Level27* level = nullptr;
  double start = 0;
};

TEST_F(NailsPlay, GlueNailsAndThreeCoatsByPointerToTheCompletePanelWithThreeStars) {
  GameManager* gm = play->gm();
  play->shot("issue33-level27-start");
  EXPECT_EQ(gm->HintNumber, 0);
  rub(0);
  ASSERT_TRUE(level->isStep1Done);
  play->game->stepSeconds(0.7);
  EXPECT_LT(Vec3::distance(toolOf(0)->transform().localPosition(), {2.1f, 1.0f, 0}), 1e-3f)
      << "the glue brush lies back in its place, not sent away";
  EXPECT_EQ(gm->HintNumber, 1);
  play->shot("issue33-level27-nails");
  placeAllNails();
  ASSERT_TRUE(level->isStep2Done);
  play->game->stepSeconds(0.6);
  // The dragged nail goes off and the spot's own renderer comes on, so each nail is drawn once, by
  // its spot.
  for (size_t k = 0; k < level->AllNails.size(); ++k) {
    EXPECT_FALSE(level->AllNails[k]->gameObject().activeSelf()) << k;
    EXPECT_TRUE(placeOf(k)->TargetObj->enabled()) << "the spot shows the nail";
  }
  // The hint number is the step number less one: 0 for the glue, 1 for the nails, then these for
  // the coats at rows 1 to 3.
  const int hints[] = {2, 3, 4};
  for (size_t row = 1; row <= 3; ++row) {
    SCOPED_TRACE(row);
    // With the 0.5 s waited after the coat before, this makes 3.2 s between coats.
    play->game->stepSeconds(2.7);  // the bottle slides in, its brush comes out and turns
    EXPECT_EQ(gm->HintNumber, hints[row - 1]);
    ASSERT_TRUE(toolOf(row)->canDrag) << "the brush is out";
    rub(row, [&](int n) {
      if (row == 1 && n == 4) play->shot("issue33-level27-polishing");
    });
    ASSERT_TRUE(rowDone(row)) << toolOf(row)->eraseProgress->GiveProgress();
    // No wait after the last coat: it would move `done` 0.5 s late and spoil the measured delay to
    // LevelComplete.
    if (row < 3) play->game->stepSeconds(0.5);
  }
  double done = play->now();
  play->game->stepSeconds(0.2);
  play->shot("issue33-level27-heart");
  ASSERT_TRUE(play->stepUntil([&] { return level->levelCompleteRan(); }, 2));
  // Measured from `done`, so the 0.2 s stepped for the heart picture is part of the 0.5 s.
  EXPECT_NEAR(play->now() - done, 0.5, 0.05) << "Complete 0.5 s after the last coat";
  play->expectTimeToSpare(start);
  ASSERT_TRUE(play->stepUntil([&] { return play->find("completePanel") != nullptr; }, 4));
  play->game->stepSeconds(0.6);
  EXPECT_EQ(SaveSystem::Instance->DataFields.totalLevels[size_t(kSlot)].starsAchieved, 3);
  play->shot("issue33-level27-complete");

  const std::vector<std::string> all = {"NailPolishStart",       "NailPolish_Step1_Comp",
                                        "NailPolish_Step2_Comp", "NailPolish_Step3_Comp",
                                        "NailPolish_Step4_Comp", "NailPolish_Step5_Comp",
                                        "NailPolishComplete"};
  EXPECT_EQ(events(), all);
  EXPECT_EQ(Prefs::getInt("LevelStatusNailPolishStart1"), 1);
  EXPECT_EQ(Prefs::getInt("LevelStatusNailPolishComplete1"), 1);
  // A Ref turns false when its object is destroyed, which the raw `level` pointer cannot show.
  // Waiting for `!first` keeps the old level from being taken for the restarted one; `level` must
  // not be used after this.
  Ref<Level27> first = level;
  play->tapRestartOnCompletePanel();
  ASSERT_TRUE(play->stepUntil([&] { return !first && play->levelInView<Level27>(); }, 6));
  play->game->stepSeconds(1.0);
  // The restarted level has run well past its setup, yet the list still holds the same seven
  // entries: a replay adds no second start event.
  EXPECT_EQ(events(), all);
}

// Each rub step's row: the input on its layer at the start, while held and once let go, where
// its tool ends up and what is switched off, the layer shown whole, and the event.
TEST_F(NailsPlay, EachRubStepRowFromStartToSendAway) {
  struct Row {
    int step;
    Vec3 awayAt;                   // the tool's local position once sent away
    Ref<Transform> Level27::*off;  // switched off on arrival (null: none)
    // Member pointers let the table name fields of the level; `level->*` reads them from the
    // running one.
    Ref<RubsheetManager> Level27::*layer;
  };
  const Row rows[] = {
      {1, {2.1f, 1.0f, 0}, nullptr, &Level27::PaintManagerStep1},
      {3, {15, 1.15f, 0}, &Level27::NailPolishHolder, &Level27::PaintManagerStep3},
      {4, {15, 1.15f, 0}, &Level27::NailEffectHolder, &Level27::PaintManagerStep4},
      {5, {15, 1.15f, 0}, &Level27::NailShineHolder, &Level27::PaintManagerStep5},
  };
  // i is the rub row and r.step the step it belongs to, so i = 1 goes with step 3.
  for (size_t i = 0; i < 4; ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.step);
    // Steps 1 and 3 have the nails between them, and step 3 does not begin until they are placed.
    if (r.step == 3) placeAllNails(), play->game->stepSeconds(3.2);
    Rubsheet* p = kit::scratch::surfaceOf(level->*r.layer).painter.get();
    RubsheetManager* m = (level->*r.layer).get();
    // The manager and its painter each hold an input flag and the two must agree; scratching is
    // tracked on the painter alone.
    auto expectInput = [&](bool on, bool scratching, const char* when) {
      EXPECT_EQ(m->InputEnabled, on) << when;
      EXPECT_EQ(p->InputEnabled, on) << when;
      EXPECT_EQ(p->IsScratching, scratching) << when;
    };
    expectInput(true, false, "armed at the start");
    PaintDragNew* tool = toolOf(i);
    ASSERT_TRUE(tool->canDrag);
    Vec3 at = tool->transform().position();
    play->game->press(at);
    expectInput(true, true, "live while held");
    play->game->release(at);
    expectInput(false, false, "off once let go");
    // Counted after the press and release, so the one extra event can come only from finishing the
    // rub.
    size_t before = events().size();
    test::finishRubQuickly(*play->game, *tool);
    ASSERT_TRUE(rowDone(i));
    expectInput(false, false, "off when done");
    EXPECT_EQ(events().size(), before + 1);
    EXPECT_EQ(events().back(), "NailPolish_Step" + std::to_string(r.step) + "_Comp");
    // Progress is back at 0 although the rub has just finished, so whether a row is done has to be
    // asked of rubSteps, not of the progress.
    EXPECT_NEAR(m->Progress->GiveProgress(), 0, 1e-3) << "the coat shows whole";
    play->game->stepSeconds(0.6);
    EXPECT_LT(Vec3::distance(tool->transform().localPosition(), r.awayAt), 1e-3f);
    if (r.off) {
      EXPECT_FALSE((level->*r.off)->gameObject().activeSelf()) << "off on arrival";
    }
    if (r.step == 4) {
      EXPECT_FALSE(level->NailOutlineStep4->activeSelf()) << "the guide goes";
    }
    play->game->stepSeconds(2.6);
  }
}

TEST_F(NailsPlay, ANailPressedDuringTheGlueStepDoesNotMove) {
  BasicDrag* nail = level->AllNails[2].get();
  Vec3 home = nail->transform().position();
  // The same carry places a nail during step 2, so here only the closed drag holds it back.
  carry(2, spotOf(2));
  play->game->stepSeconds(0.5);
  EXPECT_LT(Vec3::distance(nail->transform().position(), home), 1e-3f);
  EXPECT_FALSE(placeOf(2)->isPlaced);
  EXPECT_EQ(level->fingerCount, 0);
}

TEST_F(NailsPlay, NailsLetGoOffTheirSpotReturnAndOneThatCameAndWentIsNotPlaced) {
  reachStep(2);
  Lvl27PlaceNail* place = placeOf(1);
  BasicDrag* nail = level->AllNails[1].get();
  Vec3 home = nail->transform().position();
  const auto& normal = place->ToolNormal;
  // Let go on the wrong finger: back to the tray, lying as in the tray.
  carry(1, spotOf(3));
  play->game->stepSeconds(0.5);
  EXPECT_FALSE(place->isPlaced);
  EXPECT_LT(Vec3::distance(nail->transform().position(), home), 0.05f);
  EXPECT_EQ(nail->thisSR->sprite(), normal);
  // Over its spot and off again in one drag: not placed.
  play->game->press(home);
  EXPECT_EQ(nail->thisSR->sprite(), place->ToolPicked) << "held, it shows the nail itself";
  for (int f = 1; f <= 20; ++f) play->game->move(Vec3::lerp(home, spotOf(1), float(f) / 20));
  play->game->stepSeconds(0.1);
  // Reaching the spot only marks the nail as inside and stops its return; placing waits for the
  // release, which is why moving off again undoes both.
  EXPECT_TRUE(place->isInsideCollider);
  EXPECT_FALSE(nail->canReturn);
  Vec3 away{0.5f, -2.5f, 0};
  for (int f = 1; f <= 20; ++f) play->game->move(Vec3::lerp(spotOf(1), away, float(f) / 20));
  play->game->stepSeconds(0.1);
  EXPECT_TRUE(nail->canReturn);
  play->game->release(away);
  play->game->stepSeconds(0.5);
  EXPECT_FALSE(place->isPlaced);
  EXPECT_EQ(level->fingerCount, 0);
  EXPECT_LT(Vec3::distance(nail->transform().position(), home), 0.05f);
  // Over its spot: placed, and the spot shows it.
  carry(1, spotOf(1));
  EXPECT_TRUE(place->isPlaced);
  EXPECT_EQ(nail->thisSR->sprite(), place->ToolPicked);
  EXPECT_EQ(level->fingerCount, 1);
  play->game->stepSeconds(0.6);
  EXPECT_TRUE(place->TargetObj->enabled());
  EXPECT_FALSE(nail->gameObject().activeSelf());
}

TEST_F(NailsPlay, APressAnywhereWhileABrushComesOutPaintsNothing) {
  // Not reachStep(3), whose 3.2 s wait would let the brush come all the way out.
  reachStep(2);
  placeAllNails();
  play->game->stepSeconds(1.6);  // step 3 started; its brush is on its way out
  PaintDragNew* brush = toolOf(1);
  ASSERT_FALSE(brush->canDrag);
  RubsheetManager* m = level->PaintManagerStep3.get();
  float before = m->Progress->GiveProgress();
  // One point on the nails, one below them and one on the moving brush. The brush's position is
  // read once, when the list is built, and each drag runs 0.45 to the right.
  for (Vec3 at : {Vec3{-0.25f, 1.6f, 0}, Vec3{0, -2, 0}, brush->transform().position()}) {
    play->game->press(at);
    for (int f = 0; f < 10; ++f) play->game->move(at + Vec3{0.05f * float(f), 0, 0});
    play->game->release(at);
  }
  EXPECT_NEAR(m->Progress->GiveProgress(), before, 1e-4) << "nothing painted";
  EXPECT_FALSE(level->isStep3Done);
  play->game->stepSeconds(1.5);
  EXPECT_TRUE(brush->canDrag) << "out about 2 s after the step began";
}

class Level27Template : public test::LevelTemplateTest {
 protected:
  void SetUp() override {
    LevelTemplateTest::SetUp();
    load(27);
  }
  // Returns a reference into `t`, so an edit through it changes the template being checked.
  nlohmann::json& levelData(nlohmann::json& t) { return *component(t, "level", "Level27"); }
};

TEST_F(Level27Template, WhatTheStepsCountOnIsChecked) {
  // The untouched template reports nothing, so what a case below reports comes from its own edit.
  EXPECT_TRUE(problems(shipped).empty()) << testing::PrintToString(problems(shipped));
  // Each case is a name, one edit and a text expected in the report. Raising fingerTotal to 6, for
  // instance, asks for more nails than the 5 that have spots, so the step could not be completed.
  expectEachReported({
      {"a nail draggable from the start",
       [&](nlohmann::json& t) { component(t, "nail_ring", "BasicDrag")->erase("canDrag"); },
       "AllNails[3] starts draggable"},
      {"more nails needed than have spots",
       [&](nlohmann::json& t) { levelData(t)["fingerTotal"] = 6; },
       "fingerTotal is 6 but 5 nails have a spot of their own"},
      {"two nails on one spot",
       [&](nlohmann::json& t) {
         (*component(t, "nail_pinky", "Lvl27PlaceNail"))["TargetObj"] = "spot_ring#SpriteRenderer";
       },
       "shares its spot spot_ring"},
      {"a coat's completion not bound",
       [&](nlohmann::json& t) {
         (*component(t, "shineBrush", "PaintDragNew"))["OnScratchComplete"] = {};
       },
       "ToolStep5's OnScratchComplete is not bound to Step5Done"},
      {"a brush measuring another coat",
       [&](nlohmann::json& t) {
         (*component(t, "effectBrush", "PaintDragNew"))["PaintManager"] = "polish#RubsheetManager";
       },
       "ToolStep4 does not measure its step's layer"},
      {"a nail missing from AllDrags",
       [&](nlohmann::json& t) { levelData(t)["AllDrags"].erase(0); }, "AllDrags"},
  });
}

}  // namespace
