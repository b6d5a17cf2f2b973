/*
 * Measures presses against unscaled time and remembers only the accepted ones.
 */
#include "game/levels/kit/PressGate.h"

#include "engine/core/Time.h"

namespace spruce::kit {

bool PressGate::pass() {
  const double now = engine::Time::unscaledTime();
  // A refused press leaves last_ unchanged, so rapid tapping cannot prolong the wait.
  if (now - last_ < double(delay)) return false;
  last_ = now;
  return true;
}

}  // namespace spruce::kit
