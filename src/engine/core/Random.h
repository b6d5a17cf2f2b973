#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The game's seedable random numbers (`--seed`).
class Random {
 public:
  explicit Random(uint64_t seed = 12345) : gen_(seed) {}
  void seed(uint64_t s) { gen_.seed(s); }
  // Uniform in [lo, hi] for floats.
  float range(float lo, float hi) {
    if (hi < lo) std::swap(lo, hi);
    return lo + (hi - lo) * float(std::uniform_real_distribution<double>(0.0, 1.0)(gen_));
  }
  // Uniform in [lo, hi) for integers; lo when the range is empty.
  int range(int lo, int hi) {
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi - 1)(gen_);
  }
  float value() { return range(0.0f, 1.0f); }

 private:
  std::mt19937_64 gen_;
};

}  // namespace engine
