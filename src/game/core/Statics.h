#pragma once
#include <map>
#include <string>

namespace spruce {

// The one entry point of the game's analytics calls.
class Statics {
 public:
  static void GA_CustomStringEvent(const std::string& name);
  static void GA_LevelStartEvent(const std::string& level);
  static void GA_LevelCompleteEvent(const std::string& level);
  static void GA_LevelFailEvent(const std::string& level);
  // The game-analytics service's design event with a numeric value.
  static void GA_DesignEventValue(const std::string& name, float value);
  // The second analytics service's event with named integer values.
  static void SecondAnalyticsEvent(const std::string& name,
                                   const std::map<std::string, int>& values);
};

}  // namespace spruce
