// The rules every tween follows: timing, the default ease, loops, lazy start values, kill,
// the later tween winning, destroyed targets, time scale and delayed calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

TEST_F(TweenTest, MoveStartsInTheFrameItIsMadeAndLandsExactlyWhenItsTimeIsUp) {
  Transform* t = object("Box", {1, 2, 0});
  int completed = 0;
  // Halfway, at 0.25 s, a linear move stands at the middle of both ends: x (1 + 4) / 2 = 2.5 and y
  // (2 - 1) / 2 = 0.5.
  Tweens::move(t, {4, -1, 0}, 0.5f).setEase(Ease::Linear).onComplete([&] { ++completed; });
  startFrame();
  EXPECT_EQ(t->position(), Vec3(1, 2, 0));
  playTo(0.25);
  EXPECT_NEAR(t->position().x, 2.5f, 1e-4f);
  EXPECT_NEAR(t->position().y, 0.5f, 1e-4f);
  // This is frame 29 of 30, the last one in which the tween may still be running. Together with
  // the checks after the next frame it pins the end to the exact frame.
  playTo(0.5 - 1 / 60.0);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(Tweens::isTweening(t));
  playTo(0.5);
  EXPECT_EQ(t->position(), Vec3(4, -1, 0));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(Tweens::isTweening(t));
  // Another second shows that the completion does not repeat and that the ended tween is no longer
  // held in the active count.
  playTo(1.5);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Tweens::activeCount(), 0u);
}

TEST_F(TweenTest, ATweenThatNamesNoEaseFollowsOutQuad) {
  Transform* t = object("Box");
  Tweens::localMoveX(t, 1, 1);
  startFrame();
  playTo(0.5);
  // OutQuad is 1 - (1 - t)^2, which gives 0.75 at half the time and 1 - 0.0625 = 0.9375 at three
  // quarters. A linear default would stand at 0.5 here.
  EXPECT_NEAR(t->localPosition().x, 0.75f, 1e-4f);
  playTo(0.75);
  EXPECT_NEAR(t->localPosition().x, 0.9375f, 1e-4f);
}

// ---- Loops

struct LoopCase {
  std::string name;
  int loops;
  LoopType type;
  Ease ease;
  std::vector<std::pair<double, float>> samples;  // (seconds played, x)
  double length;
  float last;
};

TEST_F(TweenTest, LoopsRepeatReverseOrCarryOn) {
  // At 1.25 s a restart is at 0.25 again, a linear yoyo has come back to 0.75, and an incremental
  // loop would be at 1.25. For the eased yoyo the way back reads the curve at 1 - 0.25, giving
  // 0.9375; easing the return as a new move would give 1 - 0.4375 = 0.5625.
  const std::vector<LoopCase> cases = {
      {"restart twice", 2, LoopType::Restart, Ease::Linear, {{0.5, 0.5f}, {1.25, 0.25f}}, 2, 1},
      {"yoyo out and back", 2, LoopType::Yoyo, Ease::Linear, {{0.5, 0.5f}, {1.25, 0.75f}}, 2, 0},
      {"yoyo three times ends out",
       3,
       LoopType::Yoyo,
       Ease::Linear,
       {{1.25, 0.75f}, {2.25, 0.25f}},
       3,
       1},
      // Going back retraces the way out: at a quarter of the way back it stands where it stood
      // at three quarters of the way out.
      {"yoyo plays its ease backwards",
       2,
       LoopType::Yoyo,
       Ease::OutQuad,
       {{0.25, 0.4375f}, {1.25, 0.9375f}},
       2,
       0},
      {"incremental carries on",
       3,
       LoopType::Incremental,
       Ease::Linear,
       {{0.5, 0.5f}, {1.5, 1.5f}, {2.5, 2.5f}},
       3,
       3},
      {"zero loops play once", 0, LoopType::Yoyo, Ease::Linear, {{0.5, 0.5f}}, 1, 1},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.name);
    Transform* t = object(c.name);
    int completed = 0;
    Tweens::localMoveX(t, 1, 1).setEase(c.ease).setLoops(c.loops, c.type).onComplete([&] {
      ++completed;
    });
    startFrame();
    for (auto [at, x] : c.samples) {
      playTo(at);
      EXPECT_NEAR(t->localPosition().x, x, 1e-4f) << "at " << at;
    }
    // One frame before the full length the completion must not have run, so it belongs to the last
    // loop and not to the end of an earlier one.
    playTo(c.length - 1 / 60.0);
    EXPECT_EQ(completed, 0);
    playTo(c.length);
    EXPECT_EQ(completed, 1);
    // The comparison is exact: the last frame writes the end value itself, and after an even
    // number of yoyo passes that is the start value.
    EXPECT_EQ(t->localPosition().x, c.last);
    EXPECT_FALSE(Tweens::isTweening(t));
  }
}

TEST_F(TweenTest, ForeverLoopsNeverCompleteUntilKilled) {
  Transform* button = object("TimerButton");
  int completed = 0, killed = 0;
  Tweens::scale(button, 1.15f, 0.4f)
      .setLoops(-1, LoopType::Yoyo)
      .onComplete([&] { ++completed; })
      .onKill([&] { ++killed; });
  startFrame();
  playTo(10.2);  // 25.5 loops: halfway back down the 26th
  // The 26th pass runs back from 1.15 to 1. Halfway through it the default ease stands at 0.75, so
  // 0.15 x 0.75 is still added to the scale.
  EXPECT_NEAR(button->localScale().x, 1 + 0.15f * 0.75f, 1e-4f);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(Tweens::isTweening(button));
  EXPECT_EQ(Tweens::kill(button), 1);
  // The scale is put back by hand after the kill. If it still holds at 11 s, nothing is writing to
  // it any more.
  button->setLocalScale({1, 1, 1});
  playTo(11);
  EXPECT_EQ(button->localScale(), Vec3(1, 1, 1));
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(killed, 1);
}

// ---- Start values

TEST_F(TweenTest, StartValueIsReadInTheTweenPhaseOfTheFrameItStarts) {
  Transform* t = object("Box");
  Tweens::localMoveX(t, 4, 1).setEase(Ease::Linear);
  t->setLocalPosition({2, 0, 0});  // after the tween was made, before the frame's tween phase
  startFrame();
  EXPECT_EQ(t->localPosition().x, 2);
  playTo(0.5);
  // Halfway between 2 and 4. A start value read when the tween was made would have been 0 and
  // would give 2 here.
  EXPECT_NEAR(t->localPosition().x, 3, 1e-4f);
}

// The object is made at 0 and moved to 1 during the delay, so each landing and length is worked
// out from 1.
struct DelayCase {
  std::string name;
  bool relative;
  bool speedBased;
  float end;      // or the offset
  float timing;   // duration, or speed
  float landing;  // from a start of 1
  double length;  // of the play after the delay
};

TEST_F(TweenTest, AfterItsDelayATweenStartsFromWhereTheValueIsThen) {
  // At speed 8 the way from 1 to 5 takes 4 / 8 = 0.5 s; measured from the 0 it was made at, it
  // would take 0.625 s. With relative as well, the offset of 2 is the distance, so speed 4 also
  // gives 0.5 s.
  const std::vector<DelayCase> cases = {
      {"end value", false, false, 5, 1, 5, 1},
      {"relative end", true, false, 2, 1, 3, 1},
      {"speed-based", false, true, 5, 8, 5, 0.5},
      {"relative and speed-based", true, true, 2, 4, 3, 0.5},
  };
  for (const DelayCase& c : cases) {
    SCOPED_TRACE(c.name);
    Transform* t = object(c.name);
    int started = 0, completed = 0;
    Tweens::localMoveX(t, c.end, c.timing)
        .setEase(Ease::Linear)
        .setDelay(0.5f)
        .setRelative(c.relative)
        .setSpeedBased(c.speedBased)
        .onStart([&] { ++started; })
        .onComplete([&] { ++completed; });
    startFrame();
    playTo(0.25);
    EXPECT_EQ(t->localPosition().x, 0);
    EXPECT_EQ(started, 0);
    // The move falls inside the delay. A tween that had already taken its start value would pull
    // the object back to 0 later on.
    t->setLocalPosition({1, 0, 0});
    playTo(0.5);
    EXPECT_EQ(started, 1);
    // At 0.5 s the delay is just up: the tween starts and has elapsed 0, so it writes the value it
    // has just read.
    EXPECT_NEAR(t->localPosition().x, 1, 1e-4f);
    playTo(0.5 + c.length / 2);
    EXPECT_NEAR(t->localPosition().x, (1 + c.landing) / 2, 1e-3f);
    playTo(0.5 + c.length - 1 / 60.0);
    EXPECT_EQ(completed, 0);
    playTo(0.5 + c.length);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(t->localPosition().x, c.landing);
  }
}

TEST_F(TweenTest, DelayAndDurationAddUpWhenTheDelayEndsBetweenFrames) {
  // 0.025 s + 0.025 s is three frames of 1/60 s, though the delay ends inside the second.
  Transform* t = object("Box");
  int completed = 0;
  Tweens::localMoveX(t, 1, 0.025f).setDelay(0.025f).onComplete([&] { ++completed; });
  startFrame();
  playTo(2 / 60.0);
  EXPECT_EQ(completed, 0);
  // Frame 2 is at 0.0333 s, so 0.0083 s of it is left after the delay and already counts as play.
  // If that rest were dropped, the tween would still be running in frame 3.
  EXPECT_GT(t->localPosition().x, 0);
  playTo(3 / 60.0);
  EXPECT_EQ(completed, 1);
}

// ---- Kill

TEST_F(TweenTest, KillWithoutCompletingStopsWhereItIsAndCompletingJumpsToTheEnd) {
  // Each way of killing is tried with and without completing. The expected x is where the object
  // must be right after the kill and also much later.
  struct KillCase {
    std::string name;
    bool byTarget;
    bool complete;
    float x;
    int completes;
  };
  const std::vector<KillCase> cases = {
      {"kill by target", true, false, 0.5f, 0},
      {"kill by target, completing", true, true, 1, 1},
      {"kill by handle", false, false, 0.5f, 0},
      {"kill by handle, completing", false, true, 1, 1},
  };
  for (const KillCase& c : cases) {
    SCOPED_TRACE(c.name);
    Transform* t = object(c.name);
    int completed = 0, killed = 0;
    Tween tween = Tweens::localMoveX(t, 1, 1)
                      .setEase(Ease::Linear)
                      .onComplete([&] { ++completed; })
                      .onKill([&] { ++killed; });
    startFrame();
    playTo(0.5);
    // Killing by target reports how many tweens it ended. Killing through the handle is a separate
    // route that must have the same effects, which the shared checks below confirm.
    if (c.byTarget)
      EXPECT_EQ(Tweens::kill(t, c.complete), 1);
    else
      tween.kill(c.complete);
    EXPECT_NEAR(t->localPosition().x, c.x, 1e-4f);
    EXPECT_EQ(completed, c.completes);
    // The kill callback runs once whether or not the tween is completed, while the completion
    // callback runs only when completing was asked for.
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(tween.isActive());
    EXPECT_FALSE(Tweens::isTweening(t));
    // By 2 s the tween would long have ended by itself, so a kill that only paused it would show
    // here.
    playTo(2);
    EXPECT_NEAR(t->localPosition().x, c.x, 1e-4f);
    EXPECT_EQ(completed, c.completes);
    EXPECT_EQ(killed, 1);
    tween.kill(true);  // a handle of an ended tween does nothing
    EXPECT_EQ(completed, c.completes);
  }
}

TEST_F(TweenTest, CompletingATweenStillInItsDelayStartsItThenEndsIt) {
  Transform* t = object("Box", {3, 0, 0});
  std::vector<std::string> calls;
  Tween tween = Tweens::localMoveX(t, 2, 1)
                    .setRelative()
                    .setDelay(1)
                    .onStart([&] { calls.push_back("start"); })
                    .onUpdate([&] { calls.push_back("update"); })
                    .onComplete([&] { calls.push_back("complete"); })
                    .onKill([&] { calls.push_back("kill"); });
  startFrame();
  playTo(0.25);
  tween.kill(true);
  // The tween has to start before it can end, because a relative end needs the start value: 3 + 2
  // = 5. That is why the start callback runs too.
  EXPECT_EQ(t->localPosition().x, 5);
  // The end value is written without an update callback, and the kill callback comes after the
  // completion.
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete", "kill"}));
}

TEST_F(TweenTest, CallbacksOfATweenThatEndsByItselfRunInOrder) {
  Transform* t = object("Box");
  std::vector<std::string> calls;
  // Repeats in a row are folded into one entry, since the number of updates depends on the number
  // of frames. An update that came after the completion would still add an entry and break the
  // expected order.
  auto note = [&](const char* what) {
    if (calls.empty() || calls.back() != what) calls.push_back(what);
  };
  Tweens::localMoveX(t, 1, 0.25f)
      .setDelay(0.25f)
      .onStart([&] { note("start"); })
      .onUpdate([&] { note("update"); })
      .onComplete([&] { note("complete"); })
      .onKill([&] { note("kill"); });
  startFrame();
  playTo(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "complete", "kill"}));
}

TEST_F(TweenTest, KillStopsTheTweensOfExactlyThatTarget) {
  GameObject* lamp = make("Lamp");
  Transform* t = &lamp->transform();
  auto* gauge = lamp->addComponent<TweenGauge>();
  Transform* other = object("Other");
  Tweens::localMoveX(t, 1, 1);
  Tweens::scale(t, 2, 1);
  // A generic tween reads and writes through its two functions. Its first argument is the target
  // it can be found and killed by, here the component and not the object that owns it.
  Tweens::to(
      gauge, [gauge] { return gauge->level; }, [gauge](float v) { gauge->level = v; }, 1.0f, 1);
  Tweens::localMoveX(other, 1, 1);
  startFrame();
  EXPECT_EQ(Tweens::kill(lamp), 0);  // the object itself is no tween's target
  EXPECT_EQ(Tweens::kill(t), 2);
  EXPECT_FALSE(Tweens::isTweening(t));
  EXPECT_TRUE(Tweens::isTweening(gauge));
  EXPECT_TRUE(Tweens::isTweening(other));
  playTo(0.5);
  // The transform's tweens were killed right after their starting frame, where they had elapsed 0,
  // so neither value has left its start.
  EXPECT_EQ(t->localPosition().x, 0);
  EXPECT_EQ(t->localScale(), Vec3(1, 1, 1));
  EXPECT_GT(gauge->level, 0);
  EXPECT_GT(other->localPosition().x, 0);
  EXPECT_EQ(Tweens::kill(gauge), 1);
  EXPECT_TRUE(Tweens::isTweening(other));
  Tweens::killAll();
  EXPECT_EQ(Tweens::activeCount(), 0u);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweensOnTheirOwnTarget) {
  Transform* t = object("Item");
  // A tween ending by itself kills its target's tweens (itself among them) from its completion.
  int completed = 0;
  // The kill runs while the tween is in the middle of ending and also hits the scale tween on the
  // same object. The completion must run once all the same, and the end value already written must
  // stay.
  Tweens::localMoveX(t, 1, 0.5f).onComplete([&] {
    ++completed;
    Tweens::kill(t);
  });
  Tweens::scale(t, 2, 1);
  startFrame();
  playTo(0.5);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(t->localPosition().x, 1);
  EXPECT_FALSE(Tweens::isTweening(t));
  // The scale tween was stopped halfway through its second, so it never reached 2.
  EXPECT_LT(t->localScale().x, 2);
  // Killing with completion: a tween that the completion starts on the target is kept.
  Tweens::localMoveY(t, 1, 1).onComplete(
      [t] { Tweens::localMoveX(t, 0, 0.5f).setEase(Ease::Linear); });
  step();
  // The kill ends the tweens that were there when it was called. The one its completion starts is
  // neither counted nor ended, so the target is still being tweened afterwards.
  EXPECT_EQ(Tweens::kill(t, true), 1);
  EXPECT_EQ(t->localPosition().y, 1);
  EXPECT_TRUE(Tweens::isTweening(t));
  // The new tween was made outside a frame, so the first of these steps is its starting frame with
  // elapsed 0, and the other 30 are its 0.5 s.
  step(31);
  EXPECT_EQ(t->localPosition().x, 0);
}

// ---- Order

TEST_F(TweenTest, TwoTweensOnOnePropertyTheLaterWins) {
  Transform* t = object("Box");
  int firstCompleted = 0;
  float laterStart = -1;
  Tweens::localMoveX(t, 10, 1).setEase(Ease::Linear).onComplete([&] { ++firstCompleted; });
  startFrame();
  playTo(0.5);
  // This tween is made after frame 30 and starts in frame 31. It runs after the first one because
  // it was made later, so the start value it reads is the one the first has just written, 10 x 31
  // / 60.
  Tweens::localMoveX(t, -10, 1).setEase(Ease::Linear).onStart([&] {
    laterStart = t->localPosition().x;
  });
  playTo(31 / 60.0);
  // The later one starts in the same phase, after the first has written this frame's value.
  EXPECT_NEAR(laterStart, 10 * 31 / 60.0f, 1e-4f);
  playTo(1);
  EXPECT_EQ(firstCompleted, 1);  // this frame the first ended (writing 10), then the later wrote
  // The later tween has run for 29 of its 60 frames, from about 5.17 towards -10, and stands near
  // -2.2. If the first tween wrote last, x would be 10.
  EXPECT_LT(t->localPosition().x, 0);
  playTo(2);
  EXPECT_EQ(t->localPosition().x, -10);
}

TEST_F(TweenTest, ATweenMadeByACompletionStartsInThatSameFrame) {
  // The step-done heart: up to 0.4 in 0.2 s after 0.1 s, then down in 0.2 s after 0.5 s.
  Transform* heart = object("Heart");
  heart->setLocalScale({0, 0, 0});
  // The first tween ends at 0.1 + 0.2 = 0.3 s. The one made in its completion counts from that
  // same frame: it waits until 0.8 s and ends at 1.0 s. Starting it a frame later would shift
  // everything after it, and the exact check at 1.0 s would fail.
  Tweens::scale(heart, 0.4f, 0.2f).setDelay(0.1f).onComplete([heart] {
    Tweens::scale(heart, 0.0f, 0.2f).setDelay(0.5f);
  });
  startFrame();
  playTo(0.2);
  EXPECT_GT(heart->localScale().x, 0);
  playTo(0.3);
  // The first tween has written its end value, and the second is active but still waiting, so the
  // scale stays exactly at 0.4.
  EXPECT_EQ(heart->localScale(), Vec3(0.4f, 0.4f, 0.4f));
  EXPECT_TRUE(Tweens::isTweening(heart));
  playTo(0.8);
  EXPECT_NEAR(heart->localScale().x, 0.4f, 1e-4f);
  playTo(1.0 - 1 / 60.0);
  EXPECT_GT(heart->localScale().x, 0);
  playTo(1.0);
  EXPECT_EQ(heart->localScale(), Vec3(0, 0, 0));
  EXPECT_FALSE(Tweens::isTweening(heart));
}

// ---- Targets that go away, objects that are inactive

TEST_F(TweenTest, DestroyingTheTargetStopsItsTweensSilently) {
  GameObject* crate = make("Crate");
  Transform* t = &crate->transform();
  auto* gauge = crate->addComponent<TweenGauge>();
  Transform* other = object("Other");
  int updates = 0, ends = 0, sequenceCalls = 0;
  // One counter serves as the completion or kill callback of the tweens bound to the object or its
  // parts. It must stay at 0: a destroyed target ends them without either callback.
  auto end = [&] { ++ends; };
  Tween move =
      Tweens::move(t, {5, 0, 0}, 1).onUpdate([&] { ++updates; }).onComplete(end).onKill(end);
  Tweens::to(
      gauge, [gauge] { return gauge->level; }, [gauge](float v) { gauge->level = v; }, 1.0f, 1)
      .onComplete(end);
  Tweens::shakePosition(t, 1, 0.5f).setLoops(-1, LoopType::Yoyo).onKill(end);
  Tweens::jump(t, {0, 3, 0}, 1, 2, 2).onComplete(end);
  Tweens::delayedCall(0.75f, end, crate);
  // The sequence ends at 1 s. Its callback has no tie to the crate, so it must still run after the
  // crate is gone.
  Tweens::sequence().append(Tweens::localRotate(t, 90, 1)).appendCallback([&] { ++sequenceCalls; });
  Tweens::localMoveX(other, 1, 1);
  startFrame();
  playTo(0.5);
  world->destroy(crate);  // gone at the end of the next frame
  playTo(0.5 + 1 / 60.0);
  // The crate lives through the frame that destroys it, so its tweens may update once more. The
  // count is therefore taken after that frame and not right after the call.
  int updatesAtDestroy = updates;
  // 2.5 s is past the end of every tween here that has one, the 2 s jump included, so a completion
  // that was merely late would have shown up.
  playTo(2.5);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(updates, updatesAtDestroy);
  EXPECT_FALSE(move.isActive());
  // The handle outlives its tween, and asking it to complete must neither run a callback nor touch
  // the destroyed transform.
  move.kill(true);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(Tweens::activeCount(), 0u);
  // The sequence has no target of its own: its dead child is skipped, the rest plays on.
  EXPECT_EQ(sequenceCalls, 1);
  EXPECT_EQ(other->localPosition().x, 1);
}

TEST_F(TweenTest, DestroyingAComponentStopsOnlyTheTweensBoundToIt) {
  GameObject* lamp = make("Lamp");
  auto* gauge = lamp->addComponent<TweenGauge>();
  Tweens::to(
      gauge, [gauge] { return gauge->level; }, [gauge](float v) { gauge->level = v; }, 1.0f, 1);
  Tweens::localMoveX(&lamp->transform(), 1, 1);
  startFrame();
  playTo(0.25);
  // Only the component goes; the object and its transform stay, so the move on that transform has
  // to run to its end.
  world->destroy(gauge);
  playTo(1);
  EXPECT_EQ(lamp->transform().localPosition().x, 1);
  EXPECT_EQ(Tweens::activeCount(), 0u);
}

TEST_F(TweenTest, TweensKeepRunningOnInactiveObjects) {
  GameObject* panel = make("Panel");
  int completed = 0;
  Tweens::scale(&panel->transform(), 0.0f, 0.5f).onComplete([&] { ++completed; });
  // The panel is switched off before the first frame, so the tween also has to start on an
  // inactive object, not just carry on.
  panel->setActive(false);
  startFrame();
  playTo(0.5);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(panel->transform().localScale(), Vec3(0, 0, 0));
}

// ---- Time

TEST_F(TweenTest, TimeScaleZeroFreezesGameTimeTweensWhileRealTimeOnesRunOn) {
  Transform* game = object("Game");
  Transform* real = object("Real");
  int gameCalls = 0, realCalls = 0;
  Tweens::localMoveX(game, 1, 1).setEase(Ease::Linear);
  Tweens::localMoveX(real, 1, 1).setEase(Ease::Linear).setUpdate(true);
  Tweens::delayedCall(0.5f, [&] { ++gameCalls; });
  Tweens::delayedCall(0.5f, [&] { ++realCalls; }).setUpdate(true);
  startFrame();
  playTo(0.25);
  // From here one real second passes with game time standing still. The tween and the delayed call
  // on real time both finish in it, and the two on game time stay at 0.25 s.
  Time::setTimeScale(0);
  float frozen = game->localPosition().x;
  playTo(1.25);
  EXPECT_EQ(game->localPosition().x, frozen);
  EXPECT_EQ(gameCalls, 0);
  EXPECT_EQ(real->localPosition().x, 1);
  EXPECT_EQ(realCalls, 1);
  Time::setTimeScale(0.5f);
  playTo(1.75);  // 0.25 s of game time
  // Half a real second at scale 0.5 adds 0.25 s, so game time reaches 0.5 s. That puts the move
  // halfway and is the moment the game-time call is due.
  EXPECT_NEAR(game->localPosition().x, 0.5f, 1e-4f);
  EXPECT_EQ(gameCalls, 1);
  Time::setTimeScale(1);
  playTo(2.25);
  // The last half second runs at full scale and brings game time to 1 s: the frozen time was
  // neither lost nor made up for.
  EXPECT_EQ(game->localPosition().x, 1);
}

// ---- Delayed calls

TEST_F(TweenTest, DelayedCallRunsOnceWhenItsDelayIsUp) {
  int calls = 0, now = 0, owned = 0, cancelled = 0;
  GameObject* owner = make("Owner");
  GameObject* keeper = make("Keeper");
  Tweens::delayedCall(0.5f, [&] { ++calls; });
  Tweens::delayedCall(0, [&] { ++now; });
  // The third argument ties the call to an object. It becomes the call's target, so destroying
  // that object or killing by it cancels the call. The first two calls have no owner.
  Tweens::delayedCall(
      0.5f, [&] { ++owned; }, owner);
  Tweens::delayedCall(
      0.5f, [&] { ++cancelled; }, keeper);
  startFrame();
  EXPECT_EQ(now, 1);  // a delay of 0 runs in the frame's own tween phase
  playTo(0.25);
  world->destroy(owner);
  // The keeper stays alive and its call is removed by hand, which is counted like any other tween.
  EXPECT_EQ(Tweens::kill(keeper), 1);
  // Frame 29 is still too early and frame 30 is exactly 0.5 s, so the call may come neither a
  // frame early nor a frame late.
  playTo(0.5 - 1 / 60.0);
  EXPECT_EQ(calls, 0);
  playTo(0.5);
  EXPECT_EQ(calls, 1);
  // Long after the delay, no call has repeated, and the two that lost their owner or were killed
  // have not run.
  playTo(2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(now, 1);
  EXPECT_EQ(owned, 0);
  EXPECT_EQ(cancelled, 0);
}

}  // namespace
}  // namespace engine
