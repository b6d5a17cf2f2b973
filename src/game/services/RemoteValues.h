#pragma once
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "game/services/RemoteRecords.h"

namespace spruce::remote {

// Remote keys.
constexpr const char* kRemoteController = "remotecontroller";
constexpr const char* kKitchenLevelStep = "kitchenlvlstep";
constexpr const char* kFirstAdsTimer = "firstadstimer";
constexpr const char* kAdsTimer = "adstimer";
constexpr const char* kAdsTimerAfterFifth = "adtimerafterfifthlevel";  // first provider
constexpr const char* kAdsTimerAfterTenth = "adtimeraftertenthlevel";  // first provider
constexpr const char* kAdsTimerAfter5 = "adtimerafter5";               // second provider
constexpr const char* kAdsTimerAfter10 = "adtimerafter10";             // second provider
constexpr const char* kLevelTimers = "leveltimers";
constexpr const char* kLevelOrder = "levelorder";
constexpr const char* kInterToggle = "intertoggle";
constexpr const char* kAllTags = "alltags";

// The defaults a provider writes before it reads a cooldown.
constexpr int kFirstAdsTimerDefault = 45;
constexpr int kAdsTimerDefault = 25;
// A cooldown or a level time is more than 0 and at most this many seconds.
constexpr int kMaxSeconds = 3600;
// No remote list is longer than this (the menu has 34 slots).
constexpr size_t kMaxListLength = 1024;

// Whole seconds of a remote number, cut toward zero (30.9 gives 30); none for a number that is
// no number or lies outside what an integer holds.
std::optional<int> wholeSecondsOf(double value);
// A whole number written as text (the second provider's form), blanks around it allowed: "25",
// "-3"; none for "25.5", "", "abc" or a number an integer cannot hold.
std::optional<int> wholeNumberOf(const std::string& text);
// The word true or false in any letter case, else none.
std::optional<bool> flagWordOf(const std::string& text);

// A remote cooldown of `key`: `seconds` when it is a cooldown (1 … kMaxSeconds), else `fallback`
// with a warning naming the key and the value.
int cooldownOr(const char* key, std::optional<int> seconds, const std::string& raw, int fallback);

// A cooldown a provider reads, with the default written before the read and its log line.
struct CooldownKey {
  const char* key;
  int* value;
  int fallback;
  const char* logLine;  // followed by the value read
};
// Reads each cooldown in its own catch-all: its fallback first, then `read`, then the log line.
void readCooldowns(std::initializer_list<CooldownKey> keys,
                   const std::function<int(const char* key, int fallback)>& read);

// The JSON records. `text` empty: no record, quietly. A text that is no JSON object, a list
// entry of the wrong kind or a list longer than kMaxListLength: no record, with a warning naming
// the key and what is wrong. An object without the list gives a record without list (empty).
// Entries that are numbers but no usable value stay in their place as 0 (a missing entry), each
// with a warning: level times outside 1 … kMaxSeconds, level numbers outside 1 … 34 or without a
// level template.
std::optional<TimerData> parseTimerData(const char* key, const std::string& text);
std::optional<LevelList> parseLevelList(const char* key, const std::string& text);
std::optional<LevelStepAd> parseLevelStepAd(const char* key, const std::string& text);
std::optional<BoolVals> parseBoolVals(const char* key, const std::string& text);

// Whether level number `n` has a template to play (replaceable for tests).
bool levelHasTemplate(int n);
extern std::function<bool(int)> levelTemplateCheck;

}  // namespace spruce::remote
