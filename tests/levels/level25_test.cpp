// Level 25 (phone screen), played in the whole game by pointer input alone: two sheets peeled by
// dragging their tabs across, three tools rubbed over the screen, the protector dragged onto it
// while the camera shows more, its bubbles rubbed out, and the phone tapped on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/data/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/PageCurl.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BasicDrag.h"
#include "game/core/CameraZooming.h"
#include "game/levels/level25/Level25.h"
#include "game/levels/level25/Lvl25PlaceProtector.h"
#include "game/levels/level25/Lvl25Sheet.h"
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

// Slots count from zero, so the twenty-fifth level is 24. The same number picks the level to boot
// and indexes its saved stars.
constexpr int kSlot = 24;
// The point on the phone that the drags aim at: the protector is dropped exactly here, and the
// peels take their heights from its y.
const Vec3 kScreen{0, 0.15f, 0};

// Steps and rows are numbered differently. Rows 0, 1 and 2 of the rub table are steps 3, 4 and 5,
// and row 3 is step 7, because the two peels, the protector (step 6) and the tap (step 8) are not
// rubbed. The helpers either play a step with a full finger path or finish it the quick way to get
// to a later one.
class PhonePlay : public ::testing::Test {
 protected:
  void SetUp() override {
    play = std::make_unique<test::LevelPlay>(kSlot);
    ASSERT_TRUE(play->booted) << play->game->bootError();
    // The level has to be in view, not just loaded, before the clock starts; otherwise the waits
    // below would be measured from the wrong moment.
    ASSERT_TRUE(play->stepUntil([&] { return play->levelInView<Level25>() != nullptr; }, 6));
    level = play->level<Level25>();
    // Time to spare is counted from here, so booting and the way into the level are left out of
    // it.
    start = play->now();
    play->game->stepSeconds(0.8);  // prepared at 0.05 s, step 1 from 0.55 s
  }

  // Events come back in the order they were sent, so back() is the latest one and whole lists can
  // be compared.
  static std::vector<std::string> events() { return test::LevelPlay::designEvents("Mobile"); }
  // Takes a row counted from zero, not a step number: the squeegee of step 4 is toolOf(1).
  PaintDragNew* toolOf(size_t row) const { return level->rubSteps().steps[row].tool.get(); }
  bool rowDone(size_t row) const { return level->rubSteps().isDone(row); }

  // Drags sheet n's tab across the screen to past its bound edge, a finger's way; `midway`
  // runs half-way.
  void peel(int n, const std::function<void()>& midway = {}) {
    // The grab height depends on the sheet: y is 0.35 for sheet 1 and 0.55 for sheet 2. Both drags
    // end at x -1.5, y -0.15.
    Vec3 from{1.3f, kScreen.y + 0.2f * float(n), 0}, to{-1.5f, kScreen.y - 0.3f, 0};
    play->game->press(from);
    // Thirty small moves rather than one jump, so that the page follows the finger. At f = 15 the
    // finger is at x -0.1, still down, which is when midway can look at a half-turned sheet.
    for (int f = 1; f <= 30; ++f) {
      play->game->move(Vec3::lerp(from, to, float(f) / 30));
      if (f == 15 && midway) midway();
    }
    play->game->release(to);
  }
  // Rubs row `row`'s tool over the screen with its tip, row by row, until its step is done.
  void rub(size_t row, const std::function<void(int)>& afterRow = {}) {
    // The rubbed area runs from x -1 to 1 and y -1.9 to 2.05. The rubbing stops as soon as the row
    // reports done, and the callers assert that it did.
    test::rubRows(
        *play->game, *toolOf(row), {-1.0f, -1.9f, 2.0f, 3.95f}, 0.4f, [&] { return rowDone(row); },
        afterRow);
  }
  // Row `row` done the quick way.
  void finishQuickly(size_t row) {
    test::finishRubQuickly(*play->game, *toolOf(row));
    // A failed ASSERT leaves only this helper, not the calling test, so later failures in the same
    // test may just follow from this one.
    ASSERT_TRUE(rowDone(row)) << "row " << row;
  }
  BasicDrag* protector() const { return level->ToolStep6.get(); }
  void layProtector() {
    // Picked up from wherever the protector is at the moment, so it must already have slid in when
    // this is called.
    Vec3 at = protector()->transform().position();
    play->game->drag(at, kScreen, 0.6);
    // One more frame after the release, so that callers can check the result straight away.
    play->game->step();
  }
  // Plays on to the start of step n (from 1) the quick way; each step's next tool at rest.
  void reachStep(int n) {
    // The waits after each action cover the delay to the next step and its slide-in. For n = 7
    // this peels both sheets, finishes rows 0 to 2, waits for the protector and lays it, leaving
    // the bubble tool at rest.
    if (n > 1) peel(1), play->game->stepSeconds(1.0);
    if (n > 2) peel(2), play->game->stepSeconds(2.0);
    // Step s is row s - 3. The s < n test leaves step n itself unplayed: n = 5 finishes rows 0 and
    // 1 only.
    for (int s = 3; s <= 5 && s < n; ++s)
      finishQuickly(size_t(s - 3)), play->game->stepSeconds(1.6);
    // The loop has already waited 1.6 s after step 5, so this brings it to 2.6 s, just past the
    // arrival.
    if (n > 5) play->game->stepSeconds(1.0);  // the protector arrives 2.5 s after step 5
    if (n > 6) layProtector(), play->game->stepSeconds(1.6);
    if (n > 7) finishQuickly(3), play->game->stepSeconds(1.2);
  }
  Camera* camera() const { return Camera::main(); }

  std::unique_ptr<test::LevelPlay> play;
  Level25* level = nullptr;
  double start = 0;
};

// The waits here follow the level's own delays, so a step that starts late fails at the next
// action on it. The peels, the rubbing, the drop and the tap all go through the pointer; no step
// method is called directly.
TEST_F(PhonePlay, SheetsPeeledToolsRubbedProtectorLaidAndPhoneTappedWithThreeStars) {
  GameManager* gm = play->gm();
  play->shot("issue33-level25-start");
  EXPECT_EQ(gm->HintNumber, 0);
  peel(1, [&] {
    PageBook* book = level->ScreenFlip1->getComponentsInChildren<PageBook>()[0];
    EXPECT_GT(book->turnedFraction(), 0.2f) << "the sheet curls with the finger";
    play->shot("issue33-level25-peeling");
  });
  // The flip is given 0.4 s to finish. The second sheet is looked for only after another 0.6 s, by
  // when the object that stood in its place must be off.
  play->game->stepSeconds(0.4);
  EXPECT_TRUE(level->isStep1Done);
  EXPECT_FALSE(level->ScreenFlip1->activeSelf());
  play->game->stepSeconds(0.6);
  EXPECT_TRUE(level->ScreenFlip2->activeSelf());
  EXPECT_FALSE(level->ScreenSheet2ToDisable->activeSelf());
  peel(2);
  play->game->stepSeconds(0.4);
  ASSERT_TRUE(level->isStep2Done);
  play->game->stepSeconds(0.1);
  for (size_t row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    play->game->stepSeconds(1.6);  // the tool slides in 0.5 s after the step starts
    rub(row, [&](int n) {
      if (row == 1 && n == 4) play->shot("issue33-level25-squeegee");
    });
    ASSERT_TRUE(rowDone(row)) << toolOf(row)->eraseProgress->GiveProgress();
  }
  // The protector arrives 2.5 s after step 5, so 3 s finds it at rest with the camera zoomed out.
  play->game->stepSeconds(3.0);
  play->shot("issue33-level25-protector");
  layProtector();
  ASSERT_TRUE(level->isStep6Done) << "the protector is laid where it is let go over the screen";
  // Laying the protector does not bring the camera back; the view stays wide while the bubbles are
  // rubbed and returns after step 7.
  EXPECT_NEAR(camera()->orthographicSize, 8.75f, 1e-3);
  play->game->stepSeconds(1.6);
  EXPECT_EQ(gm->HintNumber, 1) << "the bubbles' hint from step 7";
  rub(3);
  ASSERT_TRUE(rowDone(3));
  play->game->stepSeconds(1.2);
  ASSERT_TRUE(level->TapToTurnOnScreen->activeSelf());
  play->shot("issue33-level25-tap");
  play->game->tap(level->TapToTurnOnScreen->transform().position());
  // The time is taken right after the tap, and the loop stops on the frame LevelComplete runs, so
  // the difference is the level's own delay.
  double tapped = play->now();
  ASSERT_TRUE(play->stepUntil([&] { return level->levelCompleteRan(); }, 2));
  EXPECT_NEAR(play->now() - tapped, 0.7, 0.05) << "Complete 0.7 s after the tap";
  EXPECT_TRUE(level->PerfectCleanScreen->activeSelf());
  play->expectTimeToSpare(start);
  ASSERT_TRUE(play->stepUntil([&] { return play->find("completePanel") != nullptr; }, 4));
  play->game->stepSeconds(0.6);
  EXPECT_EQ(SaveSystem::Instance->DataFields.totalLevels[size_t(kSlot)].starsAchieved, 3);
  play->shot("issue33-level25-complete");

  const std::vector<std::string> all = {
      "MobileStart",       "Mobile_Step1_Comp", "Mobile_Step2_Comp", "Mobile_Step3_Comp",
      "Mobile_Step4_Comp", "Mobile_Step5_Comp", "Mobile_Step6_Comp", "Mobile_Step7_Comp",
      "Mobile_Step8_Comp", "MobileComplete"};
  // The whole list is compared, so a missing, repeated or misplaced event fails here.
  EXPECT_EQ(events(), all);
  // These stored flags show that each theme event has been sent on this install. They outlast the
  // level object, unlike its step flags.
  EXPECT_EQ(Prefs::getInt("LevelStatusMobileStart1"), 1);
  EXPECT_EQ(Prefs::getInt("LevelStatusMobileComplete1"), 1);
  // A replay on the same install sends no theme event again.
  Ref<Level25> first = level;
  play->tapRestartOnCompletePanel();
  // The reference turns false once the old level is destroyed. Without that half of the condition
  // the wait could end at once on the level just finished. The raw level pointer is not renewed
  // here, so nothing below may use it.
  ASSERT_TRUE(play->stepUntil([&] { return !first && play->levelInView<Level25>(); }, 6));
  play->game->stepSeconds(1.0);
  EXPECT_EQ(events(), all);
}

// Each rub step's row as the player meets it: the tool at rest where it slid to, the surfaces'
// input when the step starts, while the tool is held and once let go, what the step's end does
// to each surface and the tool, when the next step starts and the event sent.
TEST_F(PhonePlay, EachRubStepRowFromSlideInToSendAway) {
  // enabled is the InputEnabled switch shared by a surface's manager and painter; scratching is
  // whether the painter is marking right now. A surface can be enabled without scratching.
  struct Input {
    bool enabled, scratching;
  };
  struct Row {
    int step;
    Vec3 restAt, awayAt;  // the tool's local position
    // Members are named rather than objects, so the table can be written without a level and is
    // resolved with level->*m when used.
    std::vector<Ref<RubsheetManager> Level25::*> surfaces;
    // Matched to surfaces by position. In step 3, A and C are scrubbed off and end with alpha 0,
    // while B is painted on and ends with progress 0.
    std::vector<bool> faded;  // scrub-off: faded; paint-on: cleared (shown whole)
    double nextStart;         // from the step's end
  };
  // The order must be that of the rub table, since index i picks both the expected row here and
  // the tool in the level.
  const Row rows[] = {
      {3,
       {0, -3.5f, 0},
       {0, -15, 0},
       {&Level25::PaintManagerStep3_A, &Level25::PaintManagerStep3_B,
        &Level25::PaintManagerStep3_C},
       {true, false, true},
       0.5},
      {4,
       {0, -3.5f, 0},
       {0, -15, 0},
       {&Level25::PaintManagerStep4_A, &Level25::PaintManagerStep4_B},
       {true, false},
       0.5},
      {5, {0, -3.5f, 0}, {0, -15, 0}, {&Level25::PaintManagerStep5}, {true}, 0.5},
      {7, {3.45f, 0, 0}, {12, 0, 0}, {&Level25::PaintManagerStep7}, {true}, 1.0},
  };
  // Reads the painter's state, after checking that the manager's switch agrees with it.
  auto inputOf = [&](const Ref<RubsheetManager>& m) {
    ScratchSurface s = kit::scratch::surfaceOf(m);
    EXPECT_EQ(s.manager->InputEnabled, s.painter->InputEnabled) << "both switches alike";
    return Input{s.painter->InputEnabled, s.painter->IsScratching};
  };
  auto expectAll = [&](const Row& r, Input want, const char* when) {
    for (auto m : r.surfaces) {
      Input got = inputOf(level->*m);
      EXPECT_EQ(got.enabled, want.enabled) << when;
      EXPECT_EQ(got.scratching, want.scratching) << when;
    }
  };
  reachStep(3);
  for (size_t i = 0; i < 4; ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.step);
    // Step 6 is not a rub step, so the protector has to be laid here before row 3's tool comes
    // out.
    if (r.step == 7) {
      play->game->stepSeconds(1.0);
      layProtector();
      play->game->stepSeconds(1.6);
    }
    PaintDragNew* tool = toolOf(i);
    EXPECT_LT(Vec3::distance(tool->transform().localPosition(), r.restAt), 1e-3f);
    // The surfaces accept input before the tool is picked up. A tip resting inside their bounds
    // would be on a live surface the moment the tool is pressed, so it has to rest outside; the
    // edges count as inside.
    Vec3 tip = Level25::restingTip(level->rubSteps().steps[i]);
    for (auto m : r.surfaces) {
      Rect b = (level->*m)->SpriteCard->getComponent<SpriteRenderer>()->bounds();
      EXPECT_FALSE(tip.x >= b.x && tip.x <= b.x + b.w && tip.y >= b.y && tip.y <= b.y + b.h)
          << "the resting tip is off the armed surfaces";
    }
    expectAll(r, {true, false}, "armed at the start");
    Vec3 at = tool->transform().position();
    play->game->press(at);
    expectAll(r, {true, true}, "live while held");
    play->game->release(at);
    // Letting go does not restore the starting state: the surfaces were enabled before the first
    // press and are disabled after a release.
    expectAll(r, {false, false}, "off once let go");
    // Counted before the step ends, so the check proves that finishing sends exactly one event,
    // not merely that the right one came last.
    size_t eventsBefore = events().size();
    finishQuickly(i);
    expectAll(r, {false, false}, "off when done");
    EXPECT_EQ(events().size(), eventsBefore + 1);
    EXPECT_EQ(events().back(), "Mobile_Step" + std::to_string(r.step) + "_Comp");
    EXPECT_FALSE(tool->canDrag);
    play->game->stepSeconds(1.1);
    EXPECT_LT(Vec3::distance(tool->transform().localPosition(), r.awayAt), 1e-3f) << "sent away";
    for (size_t k = 0; k < r.surfaces.size(); ++k) {
      RubsheetManager* m = (level->*r.surfaces[k]).get();
      // A scrubbed-off layer has done its work when it is invisible. A painted-on layer has to
      // remain, and its progress reads 0 again once it is shown whole.
      if (r.faded[k])
        EXPECT_NEAR(m->SpriteCard->getComponent<SpriteRenderer>()->color().a, 0, 1e-3);
      else
        EXPECT_NEAR(m->Progress->GiveProgress(), 0, 1e-3) << "the painted layer shows whole";
    }
    if (r.step == 5) continue;  // the protector step comes between
    if (r.step == 7) {
      EXPECT_TRUE(level->TapToTurnOnScreen->activeSelf());
      continue;
    }
    // The next tool has started its slide-in 0.5 s after the step began.
    play->game->stepSeconds(0.5);
    // By now 1.6 s have passed since the step ended: 0.5 s to the next start, 0.5 s before the
    // slide, and the rest for the slide itself.
    EXPECT_LT(Vec3::distance(toolOf(i + 1)->transform().localPosition(), rows[i + 1].restAt),
              1e-3f);
  }
}

// The wide view is centred at x 1.35 with size 8.75, and the usual one at x 0 with size 6.5. The
// change back comes at the end of step 7, with the tap still to do.
TEST_F(PhonePlay, TheCameraShowsMoreForTheProtectorAndComesBackHalfWay) {
  reachStep(6);
  // The zoom takes 1 s, so this extra second makes sure it has ended before the camera is
  // measured.
  play->game->stepSeconds(1.0);
  Vec3 p = camera()->transform().position();
  EXPECT_NEAR(p.x, 1.35f, 1e-3);
  EXPECT_NEAR(p.y, 0, 1e-3);
  EXPECT_NEAR(camera()->orthographicSize, 8.75f, 1e-3);
  play->shot("issue33-level25-zoomed");
  layProtector();
  play->game->stepSeconds(1.6);
  finishQuickly(3);
  play->game->stepSeconds(1.2);
  p = camera()->transform().position();
  EXPECT_NEAR(p.x, 0, 1e-3);
  EXPECT_NEAR(p.y, 0, 1e-3);
  EXPECT_NEAR(camera()->orthographicSize, 6.5f, 1e-3);
}

TEST_F(PhonePlay, AZoomBackAskedWhileTheZoomOutRunsStillEndsCentred) {
  reachStep(5);
  // reachStep(5) stops with step 5 unplayed, so row 2 is finished here to time the zoom from that
  // moment.
  finishQuickly(2);
  // Step 6 starts 0.5 s after step 5, so the zoom is about 0.2 s in, with 0.8 s to go.
  play->game->stepSeconds(0.7);  // step 6 has started its zoom (1 s long)
  ASSERT_TRUE(CameraZooming::instance->isZooming);
  // Called directly, because no player could lay the protector and rub the bubbles within the
  // zoom. If the zoom out were left running it would end last and leave the camera wide and off
  // centre.
  level->Step7Done();
  play->game->stepSeconds(1.2);
  Vec3 p = camera()->transform().position();
  EXPECT_NEAR(p.x, 0, 1e-3);
  EXPECT_NEAR(camera()->orthographicSize, 6.5f, 1e-3);
}

TEST_F(PhonePlay, TheProtectorLetGoOffTheScreenReturnsAndMayReturnAgainAfterLeavingIt) {
  reachStep(6);
  play->game->stepSeconds(1.0);
  BasicDrag* drag = protector();
  auto* place = drag->getComponent<Lvl25PlaceProtector>();
  // Kept for the whole test: both returns are measured against it, and the second press relies on
  // the first return having brought the protector back there.
  Vec3 home = drag->transform().position();
  // Let go beside the phone: it goes back.
  play->game->drag(home, {3.2f, 3.1f, 0}, 0.4);
  play->game->stepSeconds(0.5);
  EXPECT_FALSE(level->isStep6Done);
  EXPECT_LT(Vec3::distance(drag->transform().position(), home), 0.05f) << "returned";
  // Over the screen it may not return; carried off again it may.
  play->game->press(home);
  for (int f = 1; f <= 20; ++f) play->game->move(Vec3::lerp(home, kScreen, float(f) / 20));
  // The finger stays down on the screen while this passes, so the flags below are those of a held
  // protector, not a dropped one.
  play->game->stepSeconds(0.1);
  EXPECT_TRUE(place->isInsideCollider);
  // The two flags move in opposite directions: over the screen returning is barred and the reset
  // is held off, and leaving the screen undoes both.
  EXPECT_FALSE(drag->canReturn);
  EXPECT_TRUE(drag->dontResetItIsInCollider);
  for (int f = 1; f <= 20; ++f)
    play->game->move(Vec3::lerp(kScreen, {3.2f, 3.1f, 0}, float(f) / 20));
  play->game->stepSeconds(0.1);
  EXPECT_FALSE(place->isInsideCollider);
  EXPECT_TRUE(drag->canReturn);
  EXPECT_FALSE(drag->dontResetItIsInCollider);
  // Released where the last move ended, off the screen, so only the earlier visit to the screen
  // could wrongly count as laying it.
  play->game->release({3.2f, 3.1f, 0});
  play->game->stepSeconds(0.5);
  EXPECT_FALSE(level->isStep6Done) << "entered and left in one drag: not laid";
  EXPECT_LT(Vec3::distance(drag->transform().position(), home), 0.05f);
}

TEST_F(PhonePlay, NothingIsPeeledUnderTheReviveOffer) {
  // A turn in progress when the offer opens falls back, and its release peels nothing.
  PageBook* book = level->ScreenFlip1->getComponentsInChildren<PageBook>()[0];
  Vec3 from{1.3f, kScreen.y, 0}, to{-1.5f, kScreen.y, 0};
  play->game->press(from);
  // The finger goes the full way across but is not lifted, so the page is turned far enough to
  // peel and still held.
  for (int f = 1; f <= 20; ++f) play->game->move(Vec3::lerp(from, to, f / 20.0f));
  ASSERT_TRUE(book->held());
  // The core sees the sheet held (pause, skip, timer and hint wait for it).
  auto* sheet = level->ScreenFlip1->getComponent<Lvl25Sheet>();
  // Searches the level's held lists for this sheet by identity. Being held is not enough on its
  // own, since the core learns of it only through these lists.
  bool listed = false;
  for (const LevelData::HeldList& list : level->heldLists())
    for (HeldThing* t : list.things) listed = listed || t == sheet;
  EXPECT_TRUE(listed);
  EXPECT_TRUE(sheet->isHeld());
  play->gm()->ReviveState(true);
  // One frame for the sheet to notice the pause and drop the turn before it is checked.
  play->game->step();
  ASSERT_TRUE(play->gm()->isPaused);
  EXPECT_FALSE(book->held());
  EXPECT_FALSE(sheet->isHeld()) << "the sheet is let go";
  // Lifted past the bound edge, where a release would otherwise complete the peel.
  play->game->release(to);
  play->game->stepSeconds(0.6);
  EXPECT_FALSE(level->isStep1Done);
  // A sheet turned under the offer peels nothing.
  peel(1);
  play->game->stepSeconds(0.6);
  EXPECT_FALSE(level->isStep1Done);
  // The page itself must not have turned; a turned page with its event merely held back would fail
  // here.
  EXPECT_EQ(book->turnedCount(), 0);
  EXPECT_EQ(events(), std::vector<std::string>{"MobileStart"});
}

TEST_F(PhonePlay, TheProtectorLetGoOverTheScreenUnderTheOfferIsNotLaid) {
  reachStep(6);
  play->game->stepSeconds(1.0);
  BasicDrag* drag = protector();
  Vec3 home = drag->transform().position();
  play->game->press(home);
  for (int f = 1; f <= 20; ++f) play->game->move(Vec3::lerp(home, kScreen, float(f) / 20));
  // The offer opens while the protector is already over the screen, so the release below happens
  // at the very spot where layProtector succeeds. Only the pause makes the difference.
  play->gm()->ReviveState(true);
  play->game->step();
  play->game->release(kScreen);
  play->game->stepSeconds(0.6);
  EXPECT_FALSE(level->isStep6Done);
}

// Works on the level's JSON template without playing it. Each case damages one thing the steps
// depend on and expects the validator to name it.
class Level25Template : public test::LevelTemplateTest {
 protected:
  void SetUp() override {
    LevelTemplateTest::SetUp();
    load(25);
  }
  // Returns a reference into the given template, so a change made through it damages that template
  // directly.
  nlohmann::json& levelData(nlohmann::json& t) { return *component(t, "level", "Level25"); }
};

TEST_F(Level25Template, WhatTheStepsCountOnIsChecked) {
  // The undamaged template must give no problems at all, or a report in the cases below might not
  // come from the damage.
  EXPECT_TRUE(problems(shipped).empty()) << testing::PrintToString(problems(shipped));
  // Each entry holds a label, the damage and text the validator must report. Erasing an object's
  // active key leaves it switched on, which is how the cases about starting switched off are made.
  expectEachReported({
      {"a sheet's flip event not bound",
       [&](nlohmann::json& t) { (*component(t, "sheet1Book", "PageBook"))["OnFlip"] = {}; },
       "ScreenFlip1's flip event is not bound to Step1Done"},
      {"the second sheet's flip bound to step 1",
       [&](nlohmann::json& t) {
         (*component(t, "sheet2Book", "PageBook"))["OnFlip"][0]["method"] = "Step1Done";
       },
       "ScreenFlip2's flip event is not bound to Step2Done"},
      {"a tool's completion not bound",
       [&](nlohmann::json& t) {
         (*component(t, "cloth", "PaintDragNew"))["OnScratchComplete"] = {};
       },
       "ToolStep5's OnScratchComplete is not bound to Step5Done"},
      {"the second sheet live at start",
       [&](nlohmann::json& t) { object(t, "screenFlip2")->erase("active"); },
       "ScreenFlip2 must start switched off"},
      {"the phone tappable at start",
       [&](nlohmann::json& t) { object(t, "tapToTurnOn")->erase("active"); },
       "TapToTurnOnScreen must start switched off"},
      {"the drop zone live at start",
       [&](nlohmann::json& t) { object(t, "protectorZone")->erase("active"); },
       "ProtectorTarget must start switched off"},
      {"a tool resting with its tip on the screen",
       [&](nlohmann::json& t) {
         (*object(t, "spongeTip"))["position"] = {0, 3.0};
       },
       "step 3's tool rests with its tip on screenDust"},
      {"a tool measuring another step's surface",
       [&](nlohmann::json& t) {
         (*component(t, "squeegee", "PaintDragNew"))["PaintManager"] = "screenDust#RubsheetManager";
       },
       "ToolStep4 does not measure one of its step's surfaces"},
      {"no peel sound",
       [&](nlohmann::json& t) { levelData(t)["AllClips"] = nlohmann::json::array(); },
       "AllClips has no sheet-peel sound"},
      {"a tool missing from AllDrags2",
       [&](nlohmann::json& t) { levelData(t)["AllDrags2"].erase(0); }, "AllDrags2"},
  });
}

}  // namespace
