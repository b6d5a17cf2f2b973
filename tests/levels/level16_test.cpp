// Level 16 (keyboard), played in the whole game by pointer input alone: six rub tools, the key
// puller swept over all 84 keys, the bare board brushed and the tray held until every key is
// back, to the complete panel with three stars; the rub table, the puller's count, the tray's
// hold, pause and finish, the darkening cloth and the validator.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Transform.h"
#include "engine/data/Prefs.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Device.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/level16/Level16.h"
#include "game/levels/level16/Lvl16Parts.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"
#include "levels/LevelPlay.h"
#include "levels/RubPlay.h"

using namespace engine;
using namespace spruce;

namespace {

constexpr int kSlot = 15;

class KeyboardPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    play = std::make_unique<test::LevelPlay>(kSlot);
    ASSERT_TRUE(play->booted) << play->game->bootError();
    level = play->level<Level16>();
    ASSERT_TRUE(level) << "slot 15 plays the keyboard";
    play->game->stepSeconds(1.2);  // prepared at 0.05 s, the brush slides in at 0.55 s
  }

  const kit::scratch::RubStep& row(int n) const {
    return level->rubSteps().steps[Level16::rowOf(n)];
  }
  PaintDragNew* toolOf(int n) const { return row(n).tool.get(); }
  Lvl16PlaceKeys* tray() const { return level->KeysToPlace->getComponent<Lvl16PlaceKeys>(); }
  std::vector<Transform*> boardKeys() const {
    std::vector<Transform*> out;
    for (auto& t : tray()->AllKeysTarget)
      out.push_back(&t->gameObject().children()[0]->transform());
    return out;
  }

  void rub(int n, const std::function<void(int)>& afterRow = {}) {
    PaintDragNew* tool = toolOf(n);
    ASSERT_TRUE(test::rubOver(
        *play, tool, test::areaOf(tool->PaintManager.get()), [&] { return level->stepDone(n); },
        afterRow))
        << "step " << n << "'s tool is picked up where it is drawn";
  }
  void finishQuickly(int n) {
    test::finishHeld(*play, toolOf(n));
    ASSERT_TRUE(level->stepDone(n)) << "step " << n;
    // The next tool (or the puller) has come; the tray takes 0.7 s and 0.5 s.
    play->game->stepSeconds(n == 8 ? 1.3 : 1.1);
  }

  // Sweeps the puller's loop along rows `from` to `to` of keys, then lets go.
  void sweep(int from = 0, int to = 5, float step = 0.12f) {
    BasicDrag* puller = level->ToolStep7.get();
    Vec3 finger = puller->transform().position();
    play->game->press(finger);
    ASSERT_TRUE(puller->isDragging) << "the puller is picked up where it is drawn";
    Vec3 off = level->ToolStep7Detector->transform().position() - puller->transform().position();
    auto glide = [&](Vec3 loopTo) {
      Vec3 to = loopTo - off;
      while (Vec3::distance(finger, to) > 1e-4f) {
        float len = Vec3::distance(finger, to);
        finger = len <= step ? to : finger + (to - finger) * (step / len);
        play->game->move(finger);
      }
    };
    // In from the left of the board, clear of the keys, then row by row.
    glide({-2.8f, -1.2f, 0});
    bool right = false;
    for (int r = from; r <= to; ++r) {
      float y = 1.45f - r * 0.38f;
      glide({right ? 2.8f : -2.8f, y, 0});
      glide({right ? -2.8f : 2.8f, y, 0});
      right = !right;
    }
    // Out below the board again, so the puller's way home crosses no key.
    glide({right ? 2.8f : -2.8f, -1.2f, 0});
    play->game->step(2);
    play->game->release(finger);
    play->game->step();
  }
  void reachStep(int n) {
    for (int k = 1; k < n; ++k) {
      if (k != 7) {
        finishQuickly(k);
        continue;
      }
      sweep();
      ASSERT_TRUE(play->stepUntil([&] { return level->step7Done(); }, 1));
      play->game->stepSeconds(1.3);  // the board brush slides in after 0.7 s over 0.5 s
    }
  }
  Vec3 trayPoint() const { return level->KeysToPlace->position(); }

  std::unique_ptr<test::LevelPlay> play;
  Level16* level = nullptr;
};

TEST_F(KeyboardPlay, NineStepsByPointerToTheCompletePanelWithThreeStars) {
  GameManager* gm = play->gm();
  double start = play->now() - 1.2;
  play->shot("issue28-level16-start");
  for (int n : {1, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE(n);
    rub(n, [&](int r) {
      if (r == 2 && n == 4) play->shot("issue28-level16-soap");
    });
    ASSERT_TRUE(level->stepDone(n)) << "progress " << toolOf(n)->eraseProgress->GiveProgress();
    EXPECT_FALSE(toolOf(n)->canDrag) << "retired";
    play->game->stepSeconds(1.1);
  }
  EXPECT_EQ(gm->HintNumber, 1);
  sweep(0, 2);
  play->shot("issue28-level16-pulling");
  sweep(3, 5);
  EXPECT_EQ(level->keyRemoved, 84);
  EXPECT_TRUE(level->keyDone);
  play->stepUntil([&] { return level->step7Done(); }, 1);
  ASSERT_TRUE(level->step7Done());
  EXPECT_EQ(gm->HintNumber, 2);
  play->game->stepSeconds(1.3);
  rub(8);
  ASSERT_TRUE(level->stepDone(8));
  play->game->stepSeconds(1.3);  // the tray rises after 0.7 s over 0.5 s
  play->shot("issue28-level16-bare");
  Vec3 at = trayPoint();
  play->game->press(at);
  play->stepUntil([&] { return tray()->currentKey >= 40; }, 6);
  play->shot("issue28-level16-keysback");
  ASSERT_TRUE(play->stepUntil([&] { return level->step9Done(); }, 8));
  double step9Done = play->now();
  play->game->release(at);
  EXPECT_TRUE(gm->isComplete && gm->isPaused);
  play->stepUntil([&] { return level->levelCompleteRan(); }, 1);
  EXPECT_NEAR(play->now() - step9Done, 0.5, 0.05) << "LevelComplete 0.5 s after step 9";
  play->expectTimeToSpare(start);
  RecordProperty("scriptedSeconds", std::to_string(play->now() - start));
  test::expectThreeStarsAndThemeEventsOnce(*play, level, kSlot, "Keyboard", 9);
}

// One case per row of the rub table: the slide's delay, the input from the start (a bare
// finger rubs too, so scratching is left alone), the next start at once, the step event.
TEST_F(KeyboardPlay, EachRubStepSlidesInAfterItsDelayWithItsInputOn) {
  struct Row {
    int step;
    double slideDelay;  // from the previous done routine (the level's start for step 1)
    const char* event;
  };
  const Row rows[] = {{1, 0, "Keyboard_Step1_Comp"},   {2, 0.5, "Keyboard_Step2_Comp"},
                      {3, 0.5, "Keyboard_Step3_Comp"}, {4, 0.5, "Keyboard_Step4_Comp"},
                      {5, 0.5, "Keyboard_Step5_Comp"}, {6, 0.5, "Keyboard_Step6_Comp"},
                      {8, 0.7, "Keyboard_Step8_Comp"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.step);
    PaintDragNew* tool = toolOf(r.step);
    EXPECT_NEAR(tool->transform().localPosition().y, -3.35f, 1e-3) << "at rest";
    for (auto& s : row(r.step).surfaces) {
      EXPECT_TRUE(s.surface.manager->InputEnabled);
      EXPECT_TRUE(s.surface.painter->InputEnabled);
      EXPECT_FALSE(s.surface.painter->IsScratching) << "before any press";
    }
    // Neither a press nor a release changes the input: the level sets it once.
    Vec3 finger = tool->transform().position();
    play->game->press(finger);
    play->game->step(2);
    for (auto& s : row(r.step).surfaces) EXPECT_TRUE(s.surface.painter->InputEnabled) << "held";
    play->game->release(finger);
    play->game->step(2);
    for (auto& s : row(r.step).surfaces) EXPECT_TRUE(s.surface.painter->InputEnabled) << "let go";
    play->game->stepSeconds(0.3);  // back home
    size_t sent = test::LevelPlay::designEvents(r.event).size();
    test::finishHeld(*play, tool);
    ASSERT_TRUE(level->stepDone(r.step));
    EXPECT_EQ(test::LevelPlay::designEvents(r.event).size(), sent + 1);
    for (auto& s : row(r.step).surfaces)
      EXPECT_TRUE(s.surface.painter->InputEnabled) << "the level leaves the input on";
    if (r.step == 8) break;
    if (r.step == 6) {  // the puller's step comes between
      play->game->stepSeconds(1.1);
      sweep();
      ASSERT_TRUE(play->stepUntil([&] { return level->step7Done(); }, 1));
    }
    // The next tool waits its delay, then slides for 0.5 s.
    int next = r.step == 6 ? 8 : r.step + 1;
    const Row& n = *std::find_if(std::begin(rows), std::end(rows),
                                 [&](const Row& x) { return x.step == next; });
    Vec3 home = toolOf(next)->transform().localPosition();
    play->game->stepSeconds(n.slideDelay - 0.05);
    EXPECT_EQ(toolOf(next)->transform().localPosition(), home) << "waits its delay";
    play->game->stepSeconds(0.65);
  }
  EXPECT_TRUE(level->KeysToPlace->gameObject().activeSelf()) << "the tray comes for step 9";
}

// Keys met after the count still fly off but count nothing: no sound, no haptic, one step 7.
TEST_F(KeyboardPlay, KeysAfterTheCountFlyButCountNothing) {
  reachStep(7);
  level->keyTotal = 10;
  auto pulls = [] {
    size_t n = 0;
    for (auto& v : Device::vibrations()) n += v.pattern == "medium impact";
    return n;
  };
  size_t felt = pulls();
  sweep(0, 0, 0.2f);  // fourteen keys, well within the 0.5 s before Step7Done
  EXPECT_EQ(level->keyRemoved, 10);
  EXPECT_EQ(pulls() - felt, 10u) << "one haptic per counted key";
  std::vector<Transform*> keys = boardKeys();
  for (int c = 0; c < 14; ++c) {
    SCOPED_TRACE(c);
    Collider2D* box = keys[size_t(c)]->getComponent<Collider2D>();
    EXPECT_FALSE(box->enabled()) << "every key met lost its collider";
  }
  play->game->stepSeconds(0.5);
  EXPECT_GT(keys[13]->localPosition().y, 5) << "the last one flies off too";
  EXPECT_TRUE(level->step7Done());
  EXPECT_EQ(test::LevelPlay::designEvents("Keyboard_Step7").size(), 1u);
  // Once step 7 has ended no key reacts.
  level->ToolStep7->transform().setPosition({0, 0.5f, 0});
  play->game->step(3);
  EXPECT_TRUE(keys[20]->getComponent<Collider2D>()->enabled());
}

TEST_F(KeyboardPlay, AKeyWithoutItsTagIsLeftOnTheBoard) {
  reachStep(7);
  std::vector<Transform*> keys = boardKeys();
  keys[3]->gameObject().tag = "Untagged";
  sweep(0, 0, 0.2f);
  EXPECT_TRUE(keys[3]->getComponent<Collider2D>()->enabled());
  EXPECT_NEAR(keys[3]->localPosition().y, 0, 1e-3);
  int pulled = 0;
  for (Transform* k : keys) pulled += !k->getComponent<Collider2D>()->enabled();
  EXPECT_GE(pulled, 13) << "the rest of the row came off";
  EXPECT_EQ(level->keyRemoved, pulled) << "the untagged key is not counted";
}

// Holding the tray sends the keys; a release pauses them and the next press goes on with the
// next key; a press while the game is paused does nothing, and holding through a pause sends
// none until it ends. The level completes with the last key still on its way.
TEST_F(KeyboardPlay, TheTrayGoesOnWithTheNextKeyAndStopsWhilePaused) {
  reachStep(9);
  Lvl16PlaceKeys* keys = tray();
  ASSERT_TRUE(level->KeysToPlace->gameObject().activeSelf());
  Vec3 at = trayPoint();
  play->game->press(at);
  play->game->stepSeconds(0.55);
  play->game->release(at);
  int sent = keys->currentKey;
  EXPECT_GE(sent, 5);
  EXPECT_LE(sent, 7);
  play->game->stepSeconds(0.5);
  EXPECT_EQ(keys->currentKey, sent) << "let go, no key goes";
  Vec3 moved = keys->AllKeys[size_t(sent - 1)]->position();
  EXPECT_NEAR(Vec3::distance(moved, keys->AllKeysTarget[size_t(sent - 1)]->position()), 0, 1e-3)
      << "keys already under way land";

  GameManager* gm = play->gm();
  gm->isPaused = true;
  play->game->press(at);
  play->game->stepSeconds(0.5);
  EXPECT_EQ(keys->currentKey, sent) << "a press while paused does nothing";
  play->game->release(at);
  gm->isPaused = false;

  play->game->press(at);
  play->game->stepSeconds(0.25);
  int before = keys->currentKey;
  EXPECT_GT(before, sent) << "the next press goes on";
  EXPECT_TRUE(Tweens::isTweening(keys->AllKeys[size_t(sent)].get())) << "with the next key";
  gm->isPaused = true;  // the time-out's offer comes up while the finger is down
  play->game->stepSeconds(1.0);
  EXPECT_EQ(keys->currentKey, before) << "no key goes while paused";
  gm->isPaused = false;
  ASSERT_TRUE(play->stepUntil([&] { return level->step9Done(); }, 10));
  Transform* last = keys->AllKeys.back().get();
  EXPECT_GT(Vec3::distance(last->position(), keys->AllKeysTarget.back()->position()), 0.01f)
      << "the last key is still flying at the finish";
  play->game->release(at);
  EXPECT_TRUE(play->stepUntil([&] { return level->levelCompleteRan(); }, 0.55));
  EXPECT_EQ(test::LevelPlay::designEvents("Keyboard_Step9").size(), 1u);
}

// A tray told of more keys than it holds sends what it has, logs, and stops cleanly.
TEST_F(KeyboardPlay, ATrayShortOfKeysStopsCleanly) {
  reachStep(9);
  Lvl16PlaceKeys* keys = tray();
  keys->TotalKeys = 86;
  keys->currentKey = 80;
  Vec3 at = trayPoint();
  play->game->press(at);
  play->game->stepSeconds(1.0);
  EXPECT_EQ(keys->currentKey, 84);
  EXPECT_FALSE(keys->isDone);
  EXPECT_FALSE(level->step9Done());
  play->game->release(at);
}

// The cloth's dirt follows the crumbs' measured share; a reading before the surface's reader
// can measure gives its last value, and the fade goes on; the dirt is whole once step 2 ends.
TEST_F(KeyboardPlay, TheClothDarkensWithItsShareAndReadsOnWhileTheReaderIsNotReady) {
  reachStep(2);
  auto* fade = toolOf(2)->getComponent<Lvl16UpdateFadeProgress>();
  ASSERT_TRUE(fade);
  SpriteRenderer* dirt = fade->TargetSR.get();
  EraseProgress* reader = toolOf(2)->eraseProgress.get();
  Ref<Rubsheet> card = reader->Card;
  reader->Card.reset();  // not ready: nothing to measure
  reader->currentProgress = 0.4f;
  play->game->stepSeconds(0.35);
  EXPECT_NEAR(dirt->color().a, 0.4f, 0.02);
  reader->currentProgress = 0.7f;
  play->game->stepSeconds(0.35);
  EXPECT_NEAR(dirt->color().a, 0.7f, 0.02) << "the fade goes on";
  reader->Card = card;
  finishQuickly(2);
  play->game->stepSeconds(0.3);
  EXPECT_NEAR(dirt->color().a, 1, 1e-3);
}

// The soap bottle wobbles while held and turns back when let go.
TEST_F(KeyboardPlay, AHeldToolWobblesAndTurnsBackWhenLetGo) {
  reachStep(4);
  PaintDragNew* soap = toolOf(4);
  Vec3 at = soap->transform().position();
  play->game->press(at);
  float lo = 1e9f, hi = -1e9f;
  for (int i = 0; i < 90; ++i) {
    play->game->step();
    float z = soap->transform().rotationZ();
    z = z > 180 ? z - 360 : z;
    lo = std::min(lo, z);
    hi = std::max(hi, z);
  }
  EXPECT_LT(lo, -6);
  EXPECT_GT(hi, 6);
  play->game->release(at);
  play->game->stepSeconds(0.6);
  float z = soap->transform().rotationZ();
  EXPECT_NEAR(z > 180 ? z - 360 : z, 0, 0.05);
}

// The validator refuses what the steps could not finish; the shipped template passes it.
TEST_F(KeyboardPlay, TheValidatorRefusesATemplateItsStepsCannotFinish) {
  std::vector<std::string> clean;
  level->validate(clean);
  EXPECT_TRUE(clean.empty()) << clean.front();
  struct Case {
    const char* name;
    std::function<std::function<void()>()> spoil;
    const char* names;
  };
  Lvl16PlaceKeys* keys = tray();
  const Case cases[] = {
      {"more keys to pull than are tagged",
       [&] {
         level->keyTotal = 85;
         return [&] { level->keyTotal = 84; };
       },
       "keyTotal"},
      {"a key out of the puller's reach",
       [&] {
         Transform* slot = keys->AllKeysTarget[0].get();
         Vec3 p = slot->localPosition();
         slot->setLocalPosition({p.x, 2.6f, p.z});
         return [slot, p] { slot->setLocalPosition(p); };
       },
       "beyond the puller's reach"},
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
  // The tray's own check: fewer keys than it is to send.
  keys->AllKeys.pop_back();
  std::vector<std::string> problems;
  keys->validate(problems);
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems.front().find("AllKeys"), std::string::npos);
}

}  // namespace
