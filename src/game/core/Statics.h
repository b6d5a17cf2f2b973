#pragma once
#include <map>
#include <string>

namespace spruce {

// The one entry point of the game's analytics calls. None of them filters, counts or catches:
// each caller wraps its sends in its own catch-all, so a failing service never stops the game.
class Statics {
 public:
  // Game-analytics service.
  static void GA_CustomStringEvent(const std::string& name);
  static void GA_LevelStartEvent(const std::string& level);
  static void GA_LevelCompleteEvent(const std::string& level);
  static void GA_LevelFailEvent(const std::string& level);
  // Ad show events: network "MAX" or "ADMOB", placement "Intersitial" or "Rewarded".
  static void GA_IntEvent_MAX();
  static void GA_IntEvent_ADMOB();
  static void GA_RewardedEventMAX();
  static void GA_RewardedEventADMOB();
  // The game-analytics service's design event with a numeric value.
  static void GA_DesignEventValue(const std::string& name, float value);
  // The second analytics service's event with named integer values.
  static void SecondAnalyticsEvent(const std::string& name,
                                   const std::map<std::string, int>& values);

  // The per-level-number events, each sent at most once per install for a level number n,
  // guarded by a stored integer. Per kind: guard key; progression event; second-service event
  // with its one value; design event.
  //   Start     "LevelStatusStart" + n, Start, "Level_Start" {"Level": n}, "Level" + n
  //   Complete  "LevelStatusComplete" + n, Complete, "Level_Complete" {"LevelComplete": n},
  //             "Level_Complete" + n
  //   Fail      "LevelStatusFail" + n, Fail, "Level_Fail" {"LevelFail": n}, "Level" + n + "_Fail"
  // A failing second-service event is skipped; a failing progression or design event leaves
  // the guard unset, so the events are tried again at the next occasion.
  enum class LevelEvent { Start, Complete, Fail };
  static void RecordLevelEventOnce(LevelEvent kind, int levelNo);
  // The first start ever ("Level0STATUS" 0): progression Start "Level0" with "Level_Start"
  // {"Level": 0}, then progression Complete "Level0" with "Level_Complete" {"Level": 0}. A failing
  // progression event skips its group's second-service event; "Level0STATUS" becomes 1 whatever
  // failed.
  static void RecordFirstStartEvents();
};

}  // namespace spruce
