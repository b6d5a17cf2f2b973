#pragma once
#include <cstdint>

namespace engine {

// Game time and real time of the current world. Game time is summed from exact deltas (the
// real delta times the time scale); real time keeps running when the time scale is 0.
class Time {
 public:
  static double time();          // game seconds since start (fixed time inside fixed steps)
  static float deltaTime();      // this frame's game delta; 0.02 inside fixed steps
  static double unscaledTime();  // real seconds since start
  static float unscaledDeltaTime();
  static float timeScale();
  static void setTimeScale(float s);
  static float fixedDeltaTime();
  static uint64_t frameCount();
  static int targetFrameRate();
  static void setTargetFrameRate(int fps);
};

}  // namespace engine
