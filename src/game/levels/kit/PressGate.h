#pragma once
// A press gate on real time: a button that takes at most one press per `delay` seconds, however
// fast the game clock runs, also while the time scale is 0 (a stopped clock must not let a
// flurry of presses through).
#include <limits>

namespace spruce::kit {

class PressGate {
 public:
  explicit PressGate(float delay = 1.0f) : delay(delay) {}

  // Real seconds between two accepted presses.
  float delay;

  // True, and the press remembered, when `delay` real seconds have passed since the last one
  // that passed (always for the first).
  bool pass();
  // The real time of the last press that passed.
  double lastPress() const { return last_; }

 private:
  double last_ = -std::numeric_limits<double>::infinity();
};

}  // namespace spruce::kit
