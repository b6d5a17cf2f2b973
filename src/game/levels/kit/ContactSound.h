#pragma once
// The sound of a tool working on its surface (a peeler on a vegetable, a comb in hair): while
// the tool touches the surface, a clip and a medium haptic at most every `interval` seconds of
// game time. The gate is shared with whatever else the level does on a sounding contact step
// (a peel measures its progress there), so it runs whatever is heard; the clip and the haptic
// themselves only while the tool is held and play is not paused, so a tool the time-out left
// lying on its surface is silent under the revive and result panels.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace spruce::kit {

class ContactSound {
 public:
  explicit ContactSound(float interval = 0.45f) : interval(interval) {}

  float interval;

  // One contact step. False while the last sounding step is less than `interval` ago (the
  // caller skips its own work this step too). Otherwise, when a clip is given, the gate closes
  // for `interval`, the clip plays on effect source 2 and a medium haptic runs if `toolHeld`
  // and play is not paused; true. Without a clip the gate stays open: every step is true.
  bool step(const std::shared_ptr<engine::AudioClip>& clip, bool toolHeld);
  // The game time before which the gate stays closed.
  double nextTime() const { return next_; }

 private:
  double next_ = 0;
};

}  // namespace spruce::kit
