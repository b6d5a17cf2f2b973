/*
 * Polls the analytics service until its remote values are ready, then reads them in one pass as
 * text and stores what the shared parsers accept. Cooldowns and the kitchen flag go into statics,
 * which outlast the component; the records belong to the component and vanish with it. Calls to
 * the service run inside safely(), so one failing key does not keep the others from being read.
 */
#include "game/services/RemoteManagerGA.h"

#include "engine/core/Log.h"
#include "game/core/Safely.h"
#include "game/services/RemoteValues.h"
#include "game/services/sdk/AnalyticsServices.h"
#include "game/services/sdk/Services.h"

namespace spruce {

using engine::Log;
using sdk::Services;

SPRUCE_REGISTER(RemoteManagerGA)

namespace {

constexpr double kFirstWait = 1.0;
constexpr double kPollEvery = 0.5;

std::string valueOf(const char* key, const std::string& def) {
  return Services::gameAnalyticsRemote().getRemoteConfigsValueAsString(key, def);
}

int secondsOf(const char* key, int fallback) {
  // The fallback travels as text, so a key answered with its default goes through the same parser:
  // 25 becomes "25" and then 25 again.
  std::string raw = valueOf(key, std::to_string(fallback));
  Log::info("GA: STR = " + raw);
  return remote::cooldownOr(key, remote::wholeNumberOf(raw), raw, fallback);
}

// One JSON key, on its own: logged raw, then stored when it parses (with its list's length).
template <class Record, class List>
void readRecord(const char* key, std::optional<Record>& into,
                std::optional<Record> (*parse)(const char*, const std::string&),
                const char* lengthLine, List Record::*list) {
  safely(std::string("game-analytics value ") + key, [&] {
    std::string raw = valueOf(key, "");
    Log::info("GA : STR " + raw);
    // Without a usable record `into` stays as it was; a rejected text does not clear it.
    if (auto r = parse(key, raw)) {
      into = std::move(r);
      // The length is taken from `into`, because `r` has been moved from by now.
      Log::info(lengthLine + std::to_string(((*into).*list).size()));
    }
  });
}

}  // namespace

void RemoteManagerGA::resetStatics() {
  // The records need no reset here: they are members of a component and start empty with each new
  // copy.
  FirstAdsTimer = AdsTimer = AdsTimerAfter5Level = AdsTimerAfter10Level = 0;
  KitchenLevelControl = false;
}

void RemoteManagerGA::awake() {
  // The newest copy takes over without a claim, which is why onDestroy() compares first: an older
  // copy destroyed later must not clear the newer one's reference.
  Instance = this;
}

void RemoteManagerGA::onDestroy() {
  if (Instance.get() == this) Instance.reset();
}

void RemoteManagerGA::start() {
  safely("game-analytics service start",
         [] { sdk::AnalyticsServices::gameAnalytics().initialize(); });
  startRoutine(FetchRemoteConfigs());
}

engine::Routine RemoteManagerGA::FetchRemoteConfigs() {
  co_await engine::wait(kFirstWait);
  while (true) {
    // Set to false again in each round, so a check that throws counts as not ready and is repeated
    // after the next wait.
    bool ready = false;
    safely("game-analytics remote values",
           [&ready] { ready = Services::gameAnalyticsRemote().isRemoteConfigsReady(); });
    if (ready) break;
    co_await engine::wait(kPollEvery);
  }
  ReadValues();
}

void RemoteManagerGA::ReadValues() {
  using namespace remote;
  Log::info("STARTING FETCH...................");
  readCooldowns(
      {{kFirstAdsTimer, &FirstAdsTimer, kFirstAdsTimerDefault, "GA: First Ad Timer = "},
       {kAdsTimer, &AdsTimer, kAdsTimerDefault, "GA: Ads Timer = "},
       {kAdsTimerAfter5, &AdsTimerAfter5Level, kAdsTimerDefault, "GA: Ads Timer After 5 Levels = "},
       {kAdsTimerAfter10, &AdsTimerAfter10Level, kAdsTimerDefault,
        "GA: Ads Timer After 10 Levels = "}},
      secondsOf);
  safely("game-analytics value kitchenlvlstep", [] {
    std::string raw = valueOf(kKitchenLevelStep, "false");
    Log::info("GA: STR = " + raw);
    // A missing key arrives as the default "false" and passes quietly; an empty text or a word
    // such as "yes" gives none, which warns and turns the flag off.
    std::optional<bool> flag = flagWordOf(raw);
    if (!flag)
      Log::warning(std::string("Remote value \"") + kKitchenLevelStep + "\": '" + raw +
                   "' is not true or false; using false");
    KitchenLevelControl = flag.value_or(false);
    Log::info(std::string("GA: Kitchen Level Control Status = ") +
              (KitchenLevelControl ? "true" : "false"));
  });
  readRecord(kLevelOrder, levelList, parseLevelList, "LEVEL LIST = ", &LevelList::Levels);
  readRecord(kLevelTimers, timerList, parseTimerData, "TIMER LIST = ", &TimerData::Times);
  readRecord(kInterToggle, stepAdlist, parseLevelStepAd,
             "LEVEL INTER LIST = ", &LevelStepAd::Toggle);
  readRecord(kAllTags, AllTags, parseBoolVals, "All Tags LIST = ", &BoolVals::Values);
  // Marks that the pass is over, not that all keys were usable: rejected values have fallen back
  // or been left out by now.
  read_ = true;
}

}  // namespace spruce
