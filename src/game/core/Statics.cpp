#include "game/core/Statics.h"

#include "engine/core/Log.h"

namespace spruce {

void Statics::GA_CustomStringEvent(const std::string& name) {
  engine::Log::info("analytics: design " + name);
}
void Statics::GA_LevelStartEvent(const std::string& level) {
  engine::Log::info("analytics: start " + level);
}
void Statics::GA_LevelCompleteEvent(const std::string& level) {
  engine::Log::info("analytics: complete " + level);
}
void Statics::GA_LevelFailEvent(const std::string& level) {
  engine::Log::info("analytics: fail " + level);
}
void Statics::GA_DesignEventValue(const std::string& name, float value) {
  engine::Log::info("analytics: design " + name + " = " + std::to_string(value));
}
void Statics::SecondAnalyticsEvent(const std::string& name,
                                   const std::map<std::string, int>& values) {
  std::string s = "analytics: second " + name;
  for (auto& [k, v] : values) s += " " + k + "=" + std::to_string(v);
  engine::Log::info(s);
}

}  // namespace spruce
