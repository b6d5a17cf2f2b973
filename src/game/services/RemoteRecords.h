#pragma once
#include <vector>

namespace spruce {

// The records behind the JSON remote values; each JSON value is an object holding its one list.
// A list entry that a provider found unusable (a level number without a level, a time that is
// no time) reads 0 there: a missing entry, so its caller falls back as for an entry past the end.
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
