#pragma once
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "support/Harness.h"

namespace engine {

// A component with a plain value, as the target of generic tweens.
class TweenGauge : public Component {
  SPRUCE_COMPONENT(TweenGauge, Component)
  float level = 0;
};
// Each test file is its own program, so the class is defined once per program.
SPRUCE_REGISTER(TweenGauge)

// Tween tests count time from the frame a tween is made in: `step()` runs that frame (where
// the tween starts with elapsed 0), then `playTo(s)` runs frames until s seconds have played.
class TweenTest : public spruce::test::EngineTest {
 protected:
  Transform* object(const std::string& name, Vec3 position = {}) {
    Transform* t = &make(name)->transform();
    t->setPosition(position);
    return t;
  }
  void startFrame() {
    step();
    played_ = 0;
  }
  void playTo(double seconds) {
    int target = int(std::lround(seconds * 60));
    if (target > played_) step(target - played_);
    played_ = std::max(played_, target);
  }
  double played() const { return played_ / 60.0; }

 private:
  int played_ = 0;
};

}  // namespace engine
