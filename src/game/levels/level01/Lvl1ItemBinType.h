#pragma once
#include <string>

namespace spruce {

// The kind of a garbage item, of a bin mouth and of a dustbin spot.
enum class Lvl1ItemBinType { Fruit = 0, Paper = 1, Bottle = 2 };

inline bool isBinType(Lvl1ItemBinType t) {
  return int(t) >= 0 && int(t) <= 2;
}

inline std::string binTypeName(Lvl1ItemBinType t) {
  switch (t) {
    case Lvl1ItemBinType::Fruit:
      return "Fruit";
    case Lvl1ItemBinType::Paper:
      return "Paper";
    case Lvl1ItemBinType::Bottle:
      return "Bottle";
  }
  return "kind " + std::to_string(int(t));
}

}  // namespace spruce
