// Level 13 (toilet), played in the whole game by pointer input alone: a brush foams the bowl,
// the water shower washes it, the cleaner bottle squeezes gel under the rim, a second brush
// foams it again, the flush button is tapped, the soap shower rinses the outside and the vacuum
// is dragged onto the puddle; the level completes 5 s later with three stars.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/data/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/level13/Level13.h"
#include "game/levels/level13/Level13PlaceVaccum.h"
#include "game/levels/level13/Level13TurnOnFlush.h"
#include "game/levels/level13/Lvl13IncreaseOrder.h"
#include "game/levels/level13/Lvl13PickHarpic.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"
#include "levels/LevelPlay.h"
#include "levels/LevelTemplate.h"

using namespace engine;
using namespace spruce;

namespace {

constexpr int kSlot = 12;

// A world rectangle the tip is rubbed over: centre and half sizes.
struct Area {
  Vec3 centre;
  float halfW, halfH;
};
const Area kBasin{{0, 0.38f, 0}, 1.05f, 0.42f};
const Area kRim{{0, 0.35f, 0}, 1.5f, 0.7f};
const Area kTank{{0, 1.9f, 0}, 1.3f, 0.62f};
const Area kBase{{0, -1.35f, 0}, 0.8f, 1.55f};

class ToiletPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    play = std::make_unique<test::LevelPlay>(kSlot);
    ASSERT_TRUE(play->booted) << play->game->bootError();
    level = play->level<Level13>();
    ASSERT_TRUE(level) << "slot 12 plays the toilet";
    play->game->stepSeconds(0.3);
  }

  PaintDragNew* tool(int k) const { return level->AllTools[size_t(k)].get(); }
  Rubsheet* painterOf(const Ref<RubsheetManager>& m) const {
    return Level13::surfaceOf(m).painter.get();
  }
  Vec3 tipOf(PaintDragNew* t) const {
    return painterOf(t->PaintManager)->ToolTip->transform().position();
  }
  bool stepDone(int k) const {
    const bool flags[] = {level->Paint1Completed, level->Paint2Completed, level->Paint3Completed,
                          level->Paint4Completed, level->Paint5Completed};
    return flags[k];
  }

  // The surfaces that listen from the start (their painters paint at their tool's tip whenever
  // a finger is down), with the names of any whose picture lies under `p`.
  std::vector<std::string> listeningSurfacesAt(Vec3 p) const {
    const std::pair<const char*, const Ref<RubsheetManager>*> all[] = {
        {"foam", &level->PaintManagerStep1},       {"gel", &level->PaintManagerStep3},
        {"foam2", &level->PaintManagerStep4},      {"tank grime", &level->PaintManagerStep5},
        {"seat grime", &level->PaintManagerStep6}, {"base grime", &level->PaintManagerStep7}};
    std::vector<std::string> out;
    for (auto& [name, m] : all) {
      Rubsheet* r = painterOf(*m);
      Vec3 c = (*m)->transform().position();
      Vec2 half = r->boundsSize() * 0.5f;
      if (std::abs(p.x - c.x) <= half.x && std::abs(p.y - c.y) <= half.y) out.push_back(name);
    }
    return out;
  }

  // Glides the finger so the tool's tip follows `tipTo`.
  void glideTip(Vec3& finger, Vec3 off, Vec3 tipTo, float stepLen = 0.1f) {
    Vec3 to = tipTo - off;
    while (Vec3::distance(finger, to) > 1e-4f) {
      float len = Vec3::distance(finger, to);
      finger = len <= stepLen ? to : finger + (to - finger) * (stepLen / len);
      play->game->move(finger);
    }
  }

  // Picks up rub tool `t` where it is drawn and rubs its tip row by row over the areas until
  // `done` holds (or every area is covered twice), then lets go. `whileHeld` runs once, after
  // the first row.
  void rub(PaintDragNew* t, const std::vector<Area>& areas, const std::function<bool()>& done,
           const std::function<void()>& whileHeld = {}) {
    Vec3 finger = t->transform().position();
    play->game->press(finger);
    ASSERT_TRUE(t->isDragging) << t->gameObject().name << " is picked up where it is drawn";
    Vec3 off = tipOf(t) - t->transform().position();
    bool first = true;
    for (int pass = 0; pass < 2 && !t->canCallComplete && !done(); ++pass)
      for (const Area& a : areas) {
        bool right = false;
        for (float y = a.centre.y + a.halfH; y >= a.centre.y - a.halfH - 1e-3f; y -= 0.22f) {
          if (t->canCallComplete || done()) break;
          glideTip(finger, off, {a.centre.x + (right ? a.halfW : -a.halfW), y, 0});
          glideTip(finger, off, {a.centre.x + (right ? -a.halfW : a.halfW), y, 0});
          right = !right;
          if (first && whileHeld) whileHeld();
          first = false;
        }
      }
    for (int i = 0; i < 15; ++i) play->game->move(finger);  // the last polls while held
    play->game->release(finger);
    play->game->step();
  }

  // Rub step k done the quick way: its tool held, its measured surface made done, let go.
  void finishQuickly(int k) {
    PaintDragNew* t = tool(k);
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
    ASSERT_TRUE(stepDone(k)) << "rub step " << k;
  }
  // Every step before the flush done, the flush live.
  void reachFlush() {
    finishQuickly(0);
    play->game->stepSeconds(0.5 + 1.05);  // the water shower comes down over 1 s
    finishQuickly(1);
    play->game->stepSeconds(0.6);
    finishQuickly(2);
    play->game->stepSeconds(0.6);
    finishQuickly(3);
    play->game->stepSeconds(0.6);
    ASSERT_TRUE(level->Flush->canTurnOn);
  }
  Vec3 flushAt() const { return level->Flush->transform().position(); }
  void reachVacuum() {
    reachFlush();
    play->game->press(flushAt());
    play->game->release(flushAt());
    play->game->stepSeconds(3.0 + 1.05);
    finishQuickly(4);
    play->game->stepSeconds(0.6);
    ASSERT_TRUE(level->VaccumTool->canDrag);
  }
  // Drags the vacuum from where it stands to `to` in small moves and lets go there.
  void dragVacuum(Vec3 to) {
    Vec3 finger = level->VaccumTool->transform().position();
    play->game->press(finger);
    play->game->step(2);
    while (Vec3::distance(finger, to) > 1e-4f) {
      float len = Vec3::distance(finger, to);
      finger = len <= 0.1f ? to : finger + (to - finger) * (0.1f / len);
      play->game->move(finger);
    }
    play->game->step(3);
    play->game->release(finger);
    play->game->step();
  }

  std::unique_ptr<test::LevelPlay> play;
  Level13* level = nullptr;
};

TEST_F(ToiletPlay, SevenStepsByPointerToTheCompletePanelWithThreeStars) {
  GameManager* gm = play->gm();
  double start = play->now() - 0.3;
  EXPECT_FLOAT_EQ(gm->mainCamera->orthographicSize, 5.7f) << "the level zooms out a little";
  // Resting tips lie off every surface that listens from the start.
  for (int k : {0, 2, 3}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(listeningSurfacesAt(tipOf(tool(k))), std::vector<std::string>{});
  }
  EXPECT_TRUE(tool(0)->canDrag) << "the first brush is live at once";
  play->shot("issue29-level13-start");

  // 1: foam painted into the bowl.
  rub(tool(0), {kBasin}, [&] { return stepDone(0); });
  ASSERT_TRUE(stepDone(0)) << tool(0)->eraseProgress->GiveProgress();
  EXPECT_FALSE(tool(0)->canDrag) << "the brush stays, undraggable";
  EXPECT_TRUE(level->HeartCompletion->activeSelf()) << "the level's own heart pops";

  // 2: the water shower comes down and washes the foamy dirt off.
  play->game->stepSeconds(0.5 + 1.05);
  PaintDragNew* water = level->WaterShowerTool.get();
  EXPECT_NEAR(water->transform().localPosition().y, 4.85f, 1e-3);
  EXPECT_EQ(listeningSurfacesAt(tipOf(water)), std::vector<std::string>{}) << "resting tip";
  rub(
      water, {kBasin, kRim}, [&] { return stepDone(1); },
      [&] {
        EXPECT_TRUE(level->WaterShower->activeSelf()) << "water runs while held";
        play->shot("issue29-level13-water");
      });
  ASSERT_TRUE(stepDone(1)) << water->eraseProgress->GiveProgress();
  EXPECT_FALSE(level->WaterShower->activeSelf());

  // 3: the cleaner bottle, held, shows squeezed; gel goes under the rim.
  play->game->stepSeconds(0.6);
  PaintDragNew* bottle = tool(2);
  auto* pick = bottle->gameObject().getComponent<Lvl13PickHarpic>();
  ASSERT_TRUE(pick);
  rub(
      bottle, {kBasin}, [&] { return stepDone(2); },
      [&] {
        EXPECT_TRUE(pick->BottlePicked->activeSelf());
        EXPECT_FALSE(bottle->gameObject().getComponent<SpriteRenderer>()->enabled());
        EXPECT_EQ(bottle->gameObject().getComponent<SpriteRenderer>()->sortingOrder, 100);
        play->shot("issue29-level13-cleaner");
      });
  ASSERT_TRUE(stepDone(2));
  EXPECT_FALSE(pick->BottlePicked->activeSelf()) << "standing again once let go";

  // 4: the second brush foams the bowl; the hint moves on.
  play->game->stepSeconds(0.6);
  rub(tool(3), {kBasin}, [&] { return stepDone(3); });
  ASSERT_TRUE(stepDone(3));
  EXPECT_EQ(gm->HintNumber, 1);

  // 5: the flush button, tapped.
  play->game->stepSeconds(0.6);
  EXPECT_TRUE(level->Flush->canTurnOn);
  play->shot("issue29-level13-flush");
  play->game->press(flushAt());
  play->game->release(flushAt());
  play->game->step();
  ASSERT_TRUE(level->FlushDone);
  EXPECT_TRUE(level->WaterFlush->activeSelf());

  // 6: the soap shower rinses the tank, the seat and the base.
  play->game->stepSeconds(3.0 + 1.05);
  PaintDragNew* soap = level->SoapTool.get();
  EXPECT_NEAR(soap->transform().localPosition().y, 4.85f, 1e-3);
  EXPECT_EQ(listeningSurfacesAt(tipOf(soap)), std::vector<std::string>{}) << "resting tip";
  rub(
      soap, {kTank, kRim, kBase}, [&] { return stepDone(4); },
      [&] {
        EXPECT_TRUE(level->SoapShower->activeSelf());
        play->shot("issue29-level13-soap");
      });
  ASSERT_TRUE(stepDone(4)) << soap->eraseProgress->GiveProgress();

  // 7: the vacuum onto the puddle.
  play->game->stepSeconds(0.6);
  play->shot("issue29-level13-vacuum");
  dragVacuum(level->VaccumTarget->transform().position());
  ASSERT_TRUE(level->Step7Done);
  double placed = play->now();
  EXPECT_TRUE(gm->isComplete && gm->isPaused) << "play stops at once";
  play->game->stepSeconds(0.7);
  EXPECT_FALSE(level->VaccumTool->gameObject().activeSelf());
  auto* place = level->VaccumTool->gameObject().getComponent<Level13PlaceVaccum>();
  EXPECT_TRUE(place->VaccumPlaced->activeSelf());
  play->stepUntil([&] { return level->levelCompleteRan(); }, 6);
  EXPECT_NEAR(play->now() - placed, 5.0, 0.05) << "Complete 5 s after the vacuum is placed";
  play->expectTimeToSpare(start);
  ASSERT_TRUE(play->stepUntil([&] { return play->find("completePanel") != nullptr; }, 3));
  play->game->stepSeconds(0.6);
  EXPECT_EQ(SaveSystem::Instance->DataFields.totalLevels[size_t(kSlot)].starsAchieved, 3);
  play->shot("issue29-level13-complete");

  const std::vector<std::string> events = {
      "ToiletStart",       "Toilet_Step1_Comp", "Toilet_Step2_Comp",
      "Toilet_Step3_Comp", "Toilet_Step4_Comp", "Toilet_Step5_Comp",
      "Toilet_Step6_Comp", "Toilet_Step7_Comp", "ToiletComplete"};
  EXPECT_EQ(test::LevelPlay::designEvents("Toilet"), events);
  EXPECT_EQ(Prefs::getInt("LevelStatusToiletStart1"), 1);
  EXPECT_EQ(Prefs::getInt("LevelStatusToiletComplete1"), 1);

  // A replay on the same install sends no theme start event again.
  Ref<Level13> first = level;
  play->tapRestartOnCompletePanel();
  ASSERT_TRUE(play->stepUntil([&] { return !first && play->levelInView<Level13>(); }, 6));
  play->game->stepSeconds(1.0);
  EXPECT_EQ(test::LevelPlay::designEvents("Toilet"), events);
}

TEST_F(ToiletPlay, TheFlushWorksOnlyInItsStepWhileTheGameRunsAndShakesWhenIgnored) {
  Level13TurnOnFlush* flush = level->Flush.get();
  Vec3 rest = flush->transform().localPosition();
  play->game->press(flushAt());
  play->game->release(flushAt());
  play->game->stepSeconds(0.2);
  EXPECT_FALSE(flush->isDone || level->FlushDone) << "before its step";
  reachFlush();
  GameManager* gm = play->gm();
  gm->isPaused = true;
  play->game->press(flushAt());
  play->game->release(flushAt());
  play->game->step();
  EXPECT_FALSE(flush->isDone || level->FlushDone) << "while paused; the tap is not kept";
  gm->isPaused = false;
  play->game->step();
  EXPECT_FALSE(level->FlushDone);

  play->game->stepSeconds(4.7);
  EXPECT_EQ(flush->transform().localPosition(), rest) << "still for 5 s";
  bool shook = false;
  for (int i = 0; i < 60 && !shook; ++i) {
    play->game->step();
    shook = Vec3::distance(flush->transform().localPosition(), rest) > 1e-4f;
  }
  EXPECT_TRUE(shook) << "shakes once ignored for 5 s";
  play->game->stepSeconds(3.0);
  EXPECT_TRUE(Tweens::isTweening(&flush->transform())) << "and keeps shaking";

  play->game->press(flushAt());
  play->game->release(flushAt());
  play->game->step();
  double tapped = play->now();
  ASSERT_TRUE(level->FlushDone);
  EXPECT_NEAR(flush->transform().localPosition().x, 1.279f, 1e-4);
  EXPECT_NEAR(flush->transform().localPosition().y, 1.348f, 1e-4);
  EXPECT_EQ(flush->thisSR->sprite(), flush->srOn);
  play->stepUntil([&] { return level->HeartCompletion->transform().localScale().x > 0; }, 3);
  EXPECT_NEAR(play->now() - tapped, 2.0, 0.05) << "the heart 2 s after the tap";
  play->stepUntil([&] { return level->SoapTool->canDrag; }, 2);
  EXPECT_NEAR(play->now() - tapped, 3.0, 0.05) << "the soap step 3 s after it";
}

TEST_F(ToiletPlay, AVacuumLetGoOffThePuddleGoesHomeAndOnItIsPlaced) {
  reachVacuum();
  BasicDrag* vacuum = level->VaccumTool.get();
  Vec3 home = vacuum->transform().position();
  dragVacuum({0.8f, -4.3f, 0});
  play->game->stepSeconds(0.5);
  EXPECT_FALSE(level->Step7Done);
  EXPECT_LT(Vec3::distance(vacuum->transform().position(), home), 1e-3f) << "back home";
  dragVacuum(level->VaccumTarget->transform().position());
  EXPECT_TRUE(level->Step7Done);
  EXPECT_FALSE(level->VaccumTarget->activeSelf());
  play->game->stepSeconds(0.6);
  EXPECT_FALSE(vacuum->gameObject().activeSelf()) << "gone once its move ends";
  EXPECT_TRUE(level->WaterMoving->activeSelf());
  EXPECT_FALSE(level->WaterStill->activeSelf());
}

// A tool's held look (raised order, the squeezed bottle) ends with its hold, also when the
// step ends in the hand.
TEST_F(ToiletPlay, HeldLooksEndWhenTheToolIsRetired) {
  struct Case {
    int k;
    std::function<bool()> showing;
  };
  auto order = [&](int k) {
    return tool(k)->gameObject().getComponent<SpriteRenderer>()->sortingOrder == 100;
  };
  auto* pick = tool(2)->gameObject().getComponent<Lvl13PickHarpic>();
  const Case cases[] = {
      {0, [&] { return order(0); }},
      {2, [&] { return order(2) || pick->BottlePicked->activeSelf(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    if (c.k == 2) {
      play->game->stepSeconds(0.5 + 1.05);
      finishQuickly(1);
      play->game->stepSeconds(0.6);
    }
    Vec3 at = tool(c.k)->transform().position();
    play->game->press(at);
    play->game->step(2);
    EXPECT_TRUE(c.showing()) << "while held";
    painterOf(tool(c.k)->PaintManager)->ClearInstantly();
    play->game->stepSeconds(0.5);
    play->game->release(at);
    play->game->step(2);
    EXPECT_TRUE(stepDone(c.k));
    EXPECT_FALSE(c.showing()) << "ended when retired";
  }
}

class Level13Template : public test::LevelTemplateTest {
 protected:
  void SetUp() override {
    LevelTemplateTest::SetUp();
    load(13);
  }
  nlohmann::json& levelData(nlohmann::json& t) { return *component(t, "level", "Level13"); }
};

TEST_F(Level13Template, WhatTheStepsCountOnIsReported) {
  EXPECT_TRUE(problems(shipped).empty());
  expectEachReported({
      {"a tool short", [&](nlohmann::json& t) { levelData(t)["AllTools"].erase(4); },
       "AllTools has 4 entries"},
      {"the showers swapped",
       [&](nlohmann::json& t) {
         auto& tools = levelData(t)["AllTools"];
         std::swap(tools[1], tools[4]);
       },
       "AllTools[1] is not WaterShowerTool"},
      {"the flush sound missing", [&](nlohmann::json& t) { levelData(t)["AllClips"].erase(2); },
       "AllClips has 2 entries"},
      {"a step-done method not bound",
       [&](nlohmann::json& t) {
         (*component(t, "bottle", "PaintDragNew"))["OnScratchComplete"] = nlohmann::json::array();
       },
       "AllTools[2]'s OnScratchComplete is not bound to Step3HarpicDone"},
      {"a tool measuring another step's surface",
       [&](nlohmann::json& t) {
         (*component(t, "brush2", "PaintDragNew"))["PaintManager"] = "gel#RubsheetManager";
       },
       "AllTools[3] does not measure a surface of its step"},
      {"no flush button", [&](nlohmann::json& t) { levelData(t).erase("Flush"); },
       "Flush is not set"},
      {"a looping tool sound not silenced at the end",
       [&](nlohmann::json& t) { levelData(t)["DisableSfxOnCompleteFail"].erase(0); },
       "DisableSfxOnCompleteFail"},
  });
}

}  // namespace
