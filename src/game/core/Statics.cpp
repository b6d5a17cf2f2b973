#include "game/core/Statics.h"

#include "engine/data/Prefs.h"
#include "game/services/sdk/AnalyticsServices.h"

namespace spruce {

using sdk::AnalyticsServices;
using sdk::GAAdAction;
using sdk::GAAdType;
using sdk::ProgressionStatus;

void Statics::GA_CustomStringEvent(const std::string& name) {
  AnalyticsServices::gameAnalytics().designEvent(name);
}
void Statics::GA_LevelStartEvent(const std::string& level) {
  AnalyticsServices::gameAnalytics().progressionEvent(ProgressionStatus::Start, level);
}
void Statics::GA_LevelCompleteEvent(const std::string& level) {
  AnalyticsServices::gameAnalytics().progressionEvent(ProgressionStatus::Complete, level);
}
void Statics::GA_LevelFailEvent(const std::string& level) {
  AnalyticsServices::gameAnalytics().progressionEvent(ProgressionStatus::Fail, level);
}

void Statics::GA_IntEvent_MAX() {
  AnalyticsServices::gameAnalytics().adEvent(GAAdAction::Show, GAAdType::Interstitial, "MAX",
                                             "Intersitial");
}
void Statics::GA_IntEvent_ADMOB() {
  AnalyticsServices::gameAnalytics().adEvent(GAAdAction::Show, GAAdType::Interstitial, "ADMOB",
                                             "Intersitial");
}
void Statics::GA_RewardedEventMAX() {
  AnalyticsServices::gameAnalytics().adEvent(GAAdAction::Show, GAAdType::RewardedVideo, "MAX",
                                             "Rewarded");
}
void Statics::GA_RewardedEventADMOB() {
  AnalyticsServices::gameAnalytics().adEvent(GAAdAction::Show, GAAdType::RewardedVideo, "ADMOB",
                                             "Rewarded");
}

void Statics::GA_DesignEventValue(const std::string& name, float value) {
  AnalyticsServices::gameAnalytics().designEvent(name, value);
}

void Statics::SecondAnalyticsEvent(const std::string& name,
                                   const std::map<std::string, int>& values) {
  AnalyticsServices::secondAnalytics().reportEvent(name, values);
}

void Statics::RecordLevelEventOnce(LevelEvent kind, int levelNo) {
  const std::string n = std::to_string(levelNo);
  const std::string level = "Level" + n;
  std::string guard, secondName, secondValue, design;
  void (*progression)(const std::string&) = nullptr;
  switch (kind) {
    case LevelEvent::Start:
      guard = "LevelStatusStart" + n;
      progression = &GA_LevelStartEvent;
      secondName = "Level_Start";
      secondValue = "Level";
      design = level;
      break;
    case LevelEvent::Complete:
      guard = "LevelStatusComplete" + n;
      progression = &GA_LevelCompleteEvent;
      secondName = "Level_Complete";
      secondValue = "LevelComplete";
      design = "Level_Complete" + n;
      break;
    case LevelEvent::Fail:
      guard = "LevelStatusFail" + n;
      progression = &GA_LevelFailEvent;
      secondName = "Level_Fail";
      secondValue = "LevelFail";
      design = level + "_Fail";
      break;
  }
  if (engine::Prefs::getInt(guard, 0) != 0) return;
  try {
    progression(level);
    try {
      SecondAnalyticsEvent(secondName, {{secondValue, levelNo}});
    } catch (...) {
    }
    GA_CustomStringEvent(design);
    engine::Prefs::setInt(guard, 1);
  } catch (...) {
    // Left unset: the next occasion tries again.
  }
}

void Statics::RecordFirstStartEvents() {
  if (engine::Prefs::getInt("Level0STATUS", 0) != 0) return;
  try {
    GA_LevelStartEvent("Level0");
    try {
      SecondAnalyticsEvent("Level_Start", {{"Level", 0}});
    } catch (...) {
    }
  } catch (...) {
  }
  try {
    GA_LevelCompleteEvent("Level0");
    try {
      SecondAnalyticsEvent("Level_Complete", {{"Level", 0}});
    } catch (...) {
    }
  } catch (...) {
  }
  engine::Prefs::setInt("Level0STATUS", 1);
}

}  // namespace spruce
