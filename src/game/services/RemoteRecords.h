#pragma once
#include <vector>

namespace spruce {

// The records behind the JSON remote values; each JSON value is an object holding its one list.
struct TimerData {
  std::vector<int> Times;  // level seconds by level number - 1
};
struct LevelList {
  std::vector<int> Levels;  // level number by menu slot
};
struct LevelStepAd {
  std::vector<bool> Toggle;  // coffee-break switches 0-6
};
struct BoolVals {
  std::vector<bool> Values;  // "new" tag by slot
};

}  // namespace spruce
