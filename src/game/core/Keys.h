#pragma once
#include <string>

namespace spruce::keys {

// The names that outlive the code: stored preference keys and analytics ids. Their spelling is
// what installs already hold and what the dashboards count, so it never changes, odd spellings
// included. Template keys are the field names each class lists once in its fields().

// Stored preference keys.
constexpr const char* kFirstStartSent = "Level0STATUS";  // the first start's "Level0" events
constexpr const char* kRateUsStatus = "RateUsStatus";
constexpr const char* kOneTimeCheck = "OneTimeCheck";
constexpr const char* kDailyCheck = "DailyCheckKey";
constexpr const char* kVibration = "Vibration";
constexpr const char* kMusicVolume = "MusicVolume";
constexpr const char* kSfxVolume = "SfxVolume";
// The remote start-up's one-shot markers: the first cooldown was started, the tags were copied.
constexpr const char* kFirstAdTimer = "FirstAdTimer";
constexpr const char* kTagAssigned = "TagAssigned";
// The ads' device gates: written as 1 by the device checks, never cleared.
constexpr const char* NoAds = "NoAds";      // no interstitial, coffee break, app-open, big banner
constexpr const char* AdsStop = "AdsStop";  // the second ads SDK is not started
constexpr const char* MaxAdStop = "MaxAdStop";  // the mediation SDK is not started
// Read only: 0 mutes the mediation SDK's ads (absent means 1).
constexpr const char* Audio = "Audio";
// The age gate's answer, stored once: 0 not answered, 1 accepted, 2 declined.
constexpr const char* isAgeConsentGiven = "isAgeConsentGiven";
// Once-per-install guards of the per-level events: prefix + level number.
constexpr const char* kLevelStartGuard = "LevelStatusStart";
constexpr const char* kLevelCompleteGuard = "LevelStatusComplete";
constexpr const char* kLevelFailGuard = "LevelStatusFail";

// A level theme's once-per-install events: prefix + key word + kind + "1" guards them.
constexpr const char* kThemeGuardPrefix = "LevelStatus";
constexpr const char* kThemeGuardSuffix = "1";

// The save file in the data folder.
constexpr const char* kSaveFile = "SaveData.json";

// Analytics ids.
constexpr const char* kLevelPrefix = "Level";  // "Level" + n: progression and design ids
constexpr const char* kSecondLevelStart = "Level_Start";
constexpr const char* kSecondLevelComplete = "Level_Complete";
constexpr const char* kSecondLevelFail = "Level_Fail";
constexpr const char* kSecondValueLevel = "Level";
constexpr const char* kSecondValueComplete = "LevelComplete";
constexpr const char* kSecondValueFail = "LevelFail";
constexpr const char* kDesignCompletePrefix = "Level_Complete";  // + n
constexpr const char* kFailSuffix = "_Fail";                     // "Level" + n + "_Fail"
constexpr const char* kPlaytimePrefix = "NewPlaytime_lvl";       // lower-case "lvl" on purpose
constexpr const char* kRewardsTotal = "Rewards";
constexpr const char* kRewardsOfLevel = "Total_Reward_Lvl";
// A granted reward's own id: kind + n + "_Rew".
constexpr const char* kSkipReward = "Skip_Lvl";
constexpr const char* kReviveReward = "Revive_Lvl";
constexpr const char* kHintReward = "Hint_Lvl";
constexpr const char* kAddTimeReward = "AddTime_Lvl";
constexpr const char* kRewardSuffix = "_Rew";
// A level step's design event: theme word + "_Step" + part + "_Comp".
constexpr const char* kStepInfix = "_Step";
constexpr const char* kStepSuffix = "_Comp";

inline std::string rewardId(const char* kind, int levelNo) {
  return kind + std::to_string(levelNo) + kRewardSuffix;
}

}  // namespace spruce::keys
