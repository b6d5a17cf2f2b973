/*
 * Maps linear progress to eased progress. ease settles the ends first and then evaluates the
 * formula of the chosen curve; the power families share three small helpers, and the bounce curves
 * are mirrored or halved forms of one function. The name table runs parallel to the enum.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kHalfPi = 1.57079632679489661923f;
constexpr float kPiF = 3.14159265358979323846f;

// Four parabolas of equal steepness, the later ones shifted to bottom out at 0.75, 0.9375 and
// 0.984375. For t = 0.5 the second applies: t becomes about -0.04545, giving 0.015625 + 0.75 =
// 0.765625.
float outBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// t^n for the polynomial families.
float powi(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

float inPow(float t, int n) {
  return powi(t, n);
}
float outPow(float t, int n) {
  return 1 - powi(1 - t, n);
}
// The factor 2^(n-1) brings the first half to exactly 0.5 in the middle, where the mirrored second
// half takes over: for n = 3, 4 * 0.125 = 0.5.
float inOutPow(float t, int n) {
  return t < 0.5f ? powi(2, n - 1) * powi(t, n) : 1 - powi(-2 * t + 2, n) / 2;
}

}  // namespace

float ease(Ease e, float t) {
  // These two exits make the ends exact, since InExpo's formula would give about 0.001 at 0. They
  // also keep the square roots of the Circ curves from going negative.
  if (!(t > 0)) return 0;  // also NaN
  if (t >= 1) return 1;
  constexpr float c1 = kBackOvershoot;
  constexpr float c2 = c1 * 1.525f;
  // One more than c1, so that c3 - c1 = 1 and InBack ends at 1.
  constexpr float c3 = c1 + 1;
  constexpr float c4 = 2 * kPiF / 3;
  constexpr float c5 = 2 * kPiF / 4.5f;
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return -(std::cos(kPiF * t) - 1) / 2;
    case Ease::InQuad:
      return inPow(t, 2);
    case Ease::OutQuad:
      return outPow(t, 2);
    case Ease::InOutQuad:
      return inOutPow(t, 2);
    case Ease::InCubic:
      return inPow(t, 3);
    case Ease::OutCubic:
      return outPow(t, 3);
    case Ease::InOutCubic:
      return inOutPow(t, 3);
    case Ease::InQuart:
      return inPow(t, 4);
    case Ease::OutQuart:
      return outPow(t, 4);
    case Ease::InOutQuart:
      return inOutPow(t, 4);
    case Ease::InQuint:
      return inPow(t, 5);
    case Ease::OutQuint:
      return outPow(t, 5);
    case Ease::InOutQuint:
      return inOutPow(t, 5);
    case Ease::InExpo:
      return std::exp2(10 * t - 10);
    case Ease::OutExpo:
      return 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    // Dips below zero early on: t = 0.5 gives about 0.338 - 0.425 = -0.088.
    case Ease::InBack:
      return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + c3 * u * u * u + c1 * u * u;
    }
    // Each half runs on its own u, from 0 to 1 and then from -1 to 0, and both give 0.5 where they
    // meet.
    case Ease::InOutBack: {
      if (t < 0.5f) {
        float u = 2 * t;
        return u * u * ((c2 + 1) * u - c2) / 2;
      }
      float u = 2 * t - 2;
      return (u * u * ((c2 + 1) * u + c2) + 2) / 2;
    }
    // The power of two makes the swings grow towards the end. The shift of 10.75 puts the sine at
    // -1 when t is 1, so the curve arrives at 1.
    case Ease::InElastic:
      return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * c4);
    case Ease::OutElastic:
      return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * c4) + 1;
    case Ease::InOutElastic:
      return t < 0.5f ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * c5)) / 2
                      : std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * c5) / 2 + 1;
    case Ease::InBounce:
      // OutBounce turned about its centre: t = 0.5 gives 1 - 0.765625 = 0.234375.
      return 1 - outBounce(1 - t);
    case Ease::OutBounce:
      return outBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
  }
  // Reached by a value that is no enumerator, which then eases linearly.
  return t;
}

const char* easeName(Ease e) {
  // Must keep the enum's order. A name left out would shift those after it and leave a null
  // pointer in the last slot.
  static const char* const names[kEaseCount] = {
      "Linear",     "InSine",    "OutSine",    "InOutSine",    "InQuad",   "OutQuad",
      "InOutQuad",  "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",  "OutQuart",
      "InOutQuart", "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",   "OutExpo",
      "InOutExpo",  "InCirc",    "OutCirc",    "InOutCirc",    "InBack",   "OutBack",
      "InOutBack",  "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce",
      "InOutBounce"};
  int i = int(e);
  return i >= 0 && i < kEaseCount ? names[i] : "Unknown";
}

}  // namespace engine
