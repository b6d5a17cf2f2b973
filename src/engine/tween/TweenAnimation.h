#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

// One tween set up in a template and driven by code or bindings: what it animates, its end
// value (or strength, for a shake), duration, delay, ease and loops. `restart` puts what the
// tween animates back as it stood before the first play (a position shake shakes about where the
// target now is) and plays the tween from there; `kill` stops it where it is. With `autoPlay` it
// plays once the component starts.
//
//   {"type": "TweenAnimation", "animation": "ShakeRotation", "strength": 12, "duration": 0.6,
//    "vibrato": 8, "loops": 2, "loopType": "Yoyo"}
class TweenAnimation : public Component {
  SPRUCE_COMPONENT(TweenAnimation, Component)

  enum class Kind {
    LocalMove,      // to `endValue` (local position)
    LocalRotate,    // to `endValue.z` degrees (local)
    Scale,          // to `endValue` (local scale)
    ShakePosition,  // by up to `strength` world units about where it stands
    ShakeRotation,  // by up to `strength` degrees about where it stands
  };

  Ref<Transform> target;  // the own transform when unset
  Kind animation = Kind::LocalMove;
  Vec3 endValue;
  float strength = 1;
  int vibrato = 10;
  float randomness = 90;
  float duration = 1;  // seconds
  float delay = 0;     // seconds
  Ease ease = kDefaultEase;
  int loops = 1;  // -1 forever
  LoopType loopType = LoopType::Restart;
  bool relative = false;  // endValue is an offset from the start
  bool autoPlay = false;

  void fields(Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  void restart();
  void kill();
  // True from a restart until the tween ends or is killed (its delay counts).
  bool isPlaying() const { return tween_.isActive(); }

 private:
  Transform* animated();
  void savePose();

  Tween tween_;
  bool poseSaved_ = false;
  Vec3 restPosition_, restScale_;
  float restRotationZ_ = 0;
};

}  // namespace engine
