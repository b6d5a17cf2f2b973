#include "game/services/sdk/GameAnalyticsSdk.h"

namespace spruce::sdk {

const char* toString(ProgressionStatus s) {
  switch (s) {
    case ProgressionStatus::Start:
      return "Start";
    case ProgressionStatus::Complete:
      return "Complete";
    case ProgressionStatus::Fail:
      return "Fail";
  }
  // Reached only by a value outside the enumerators, for example one made by a cast; the switch
  // has no default, so compilers can warn when a new status lacks a case.
  return "Undefined";
}

const char* toString(GAAdAction a) {
  switch (a) {
    case GAAdAction::Show:
      return "Show";
  }
  return "Undefined";
}

const char* toString(GAAdType t) {
  switch (t) {
    case GAAdType::Interstitial:
      return "Interstitial";
    case GAAdType::RewardedVideo:
      return "RewardedVideo";
  }
  return "Undefined";
}

void StandInGameAnalytics::initialize() {
  record("initialize");
}

void StandInGameAnalytics::designEvent(const std::string& id) {
  record("design", {{"id", id}});
}

// Shares the event name "design" with the overload above. Only this one writes a "value" key, so
// an event sent with 0 still differs from one sent without a value.
void StandInGameAnalytics::designEvent(const std::string& id, float value) {
  record("design", {{"id", id}, {"value", value}});
}

void StandInGameAnalytics::progressionEvent(ProgressionStatus status,
                                            const std::string& progression) {
  record("progression", {{"status", toString(status)}, {"progression", progression}});
}

void StandInGameAnalytics::adEvent(GAAdAction action, GAAdType type, const std::string& network,
                                   const std::string& placement) {
  record("ad", {{"action", toString(action)},
                {"type", toString(type)},
                {"network", network},
                {"placement", placement}});
}

void StandInGameAnalytics::subscribeMediationImpressions() {
  record("subscribeMediationImpressions");
}

void StandInGameAnalytics::attachAdmobImpressions(const std::string& adKind,
                                                  const std::string& adUnitId) {
  record("attachAdmobImpressions", {{"ad", adKind}, {"adUnitId", adUnitId}});
}

}  // namespace spruce::sdk
