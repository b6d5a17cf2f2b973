#pragma once

namespace engine {

// Easing curves: progress 0..1 in, eased progress out. Every curve gives exactly 0 at 0 and
// exactly 1 at 1 (so a tween lands on its end value); Back and Elastic overshoot in between.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};
inline constexpr int kEaseCount = int(Ease::InOutBounce) + 1;

// The ease of every tween that names none. A setting of the library: game code never changes
// it.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// How far Back pulls past its ends.
inline constexpr float kBackOvershoot = 1.70158f;

// The eased progress for t (clamped to 0..1).
float ease(Ease e, float t);
// "OutBack" and so on.
const char* easeName(Ease e);

}  // namespace engine
