#pragma once
// A level's own numbered steps: its step enumeration, the current step, `StartStep(step)`
// reached at once or after a delay (by a closure, since a call by name carries no argument), and
// the test that lets a handler act only in its own step and only once there.
//
//   enum class LevelStep { TrashCollection, PlaceSinkLid, ... };
//   kit::LevelSteps<LevelStep> steps{this, [this](LevelStep s) { StartStep(s); }};
//   void StartStep(LevelStep s) { steps.enter(s); switch (s) { ... } }
//   if (steps.finishOnce(LevelStep::PlaceSinkLid)) steps.startAfter(LevelStep::X, 0.5f);
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace spruce::kit {

template <class Step>
class LevelSteps {
 public:
  // `owner`: the level (its destruction drops a start still waiting); `startStep`: the level's
  // StartStep, which calls `enter` first.
  LevelSteps(engine::Object* owner, std::function<void(Step)> startStep)
      : owner_(owner), startStep_(std::move(startStep)) {}

  Step current() const { return current_; }
  bool in(Step s) const { return current_ == s; }

  // What the level's StartStep does first: `s` becomes the current step.
  void enter(Step s) { current_ = s; }

  // The level's StartStep with `s`, now.
  void start(Step s) const {
    if (startStep_) startStep_(s);
  }
  // The same after `delay` seconds of game time (it stops with the time scale, not with a
  // pause); nothing once the level is gone.
  engine::Tween startAfter(Step s, float delay) const {
    auto run = startStep_;
    return engine::Tweens::delayedCall(
        delay,
        [run, s] {
          if (run) run(s);
        },
        owner_);
  }

  // True the first time it is asked while `s` is the current step, false at any other time:
  // the one call of a handler that ends the step.
  bool finishOnce(Step s) {
    if (current_ != s || finished(s)) return false;
    finished_ |= bit(s);
    return true;
  }
  bool finished(Step s) const { return (finished_ & bit(s)) != 0; }

 private:
  static uint64_t bit(Step s) { return uint64_t(1) << (static_cast<unsigned>(s) & 63u); }

  engine::Object* owner_;
  std::function<void(Step)> startStep_;
  Step current_{};
  uint64_t finished_ = 0;
};

}  // namespace spruce::kit
