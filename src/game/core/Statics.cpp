/*
 * Passes the game's analytics calls to two services and makes sure certain events are not
 * repeated. The plain senders forward their arguments and let failures through. The two Record
 * methods build on them: each checks a stored marker, sends its events inside safely blocks, and
 * then stores the marker. They differ in what a failure does to that marker.
 */
#include "game/core/Statics.h"

#include "engine/data/Prefs.h"
#include "game/core/Keys.h"
#include "game/core/Safely.h"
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

// The switch only picks names and the progression sender; one shared block below does the sending
// for all kinds. Each kind and number has its own guard, so starting level 7 does not hold back
// its completion or level 8's start.
void Statics::RecordLevelEventOnce(LevelEvent kind, int levelNo) {
  const std::string n = std::to_string(levelNo);
  const std::string level = keys::kLevelPrefix + n;
  std::string guard, secondName, secondValue, design;
  void (*progression)(const std::string&) = nullptr;
  switch (kind) {
    case LevelEvent::Start:
      guard = keys::kLevelStartGuard + n;
      progression = &GA_LevelStartEvent;
      secondName = keys::kSecondLevelStart;
      secondValue = keys::kSecondValueLevel;
      design = level;
      break;
    case LevelEvent::Complete:
      guard = keys::kLevelCompleteGuard + n;
      progression = &GA_LevelCompleteEvent;
      secondName = keys::kSecondLevelComplete;
      secondValue = keys::kSecondValueComplete;
      // The number follows the whole prefix here, giving "Level_Complete7" for level 7, while a
      // fail puts its suffix after the number, giving "Level7_Fail".
      design = keys::kDesignCompletePrefix + n;
      break;
    case LevelEvent::Fail:
      guard = keys::kLevelFailGuard + n;
      progression = &GA_LevelFailEvent;
      secondName = keys::kSecondLevelFail;
      secondValue = keys::kSecondValueFail;
      design = level + keys::kFailSuffix;
      break;
  }
  if (engine::Prefs::getInt(guard, 0) != 0) return;
  // A failing progression or design event leaves the guard unset, so the next occasion tries
  // again; the second service's failure costs only its own event.
  safely("level event " + level, [&] {
    progression(level);
    // The inner block keeps a failure of the second service from leaving the outer one, so the
    // design event and the guard still follow.
    safely("second analytics event " + secondName, [&] {
      SecondAnalyticsEvent(secondName, {{secondValue, levelNo}});
    });
    GA_CustomStringEvent(design);
    // Must stay last: a throw above skips it. If the design event fails, the next try sends the
    // progression event again too.
    engine::Prefs::setInt(guard, 1);
  });
}

void Statics::RecordFirstStartEvents() {
  // One marker covers both groups, and it is separate from the guards of RecordLevelEventOnce.
  if (engine::Prefs::getInt(keys::kFirstStartSent, 0) != 0) return;
  // Two groups, start and complete: a failing progression event skips its group's second-service
  // event; nothing else skips anything, and the marker is stored whatever failed.
  safely("first start event", [] {
    GA_LevelStartEvent("Level0");
    safely("second analytics event Level_Start", [] {
      SecondAnalyticsEvent("Level_Start", {{"Level", 0}});
    });
  });
  // A block of its own, so that a failed start group does not hold back the complete group.
  safely("first complete event", [] {
    GA_LevelCompleteEvent("Level0");
    safely("second analytics event Level_Complete", [] {
      SecondAnalyticsEvent("Level_Complete", {{"Level", 0}});
    });
  });
  // Outside both blocks, so unlike the level events these are not tried again after a failure.
  engine::Prefs::setInt(keys::kFirstStartSent, 1);
}

}  // namespace spruce
