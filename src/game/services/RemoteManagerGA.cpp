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
  std::string raw = valueOf(key, std::to_string(fallback));
  Log::info("GA: STR = " + raw);
  return remote::cooldownOr(key, remote::wholeNumberOf(raw), raw, fallback);
}

}  // namespace

void RemoteManagerGA::resetStatics() {
  FirstAdsTimer = AdsTimer = AdsTimerAfter5Level = AdsTimerAfter10Level = 0;
  KitchenLevelControl = false;
}

void RemoteManagerGA::awake() {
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
  struct Timer {
    const char* key;
    int* value;
    int fallback;
    const char* line;
  } timers[] = {
      {kFirstAdsTimer, &FirstAdsTimer, kFirstAdsTimerDefault, "GA: First Ad Timer = "},
      {kAdsTimer, &AdsTimer, kAdsTimerDefault, "GA: Ads Timer = "},
      {kAdsTimerAfter5, &AdsTimerAfter5Level, kAdsTimerDefault, "GA: Ads Timer After 5 Levels = "},
      {kAdsTimerAfter10, &AdsTimerAfter10Level, kAdsTimerDefault,
       "GA: Ads Timer After 10 Levels = "},
  };
  for (const Timer& t : timers)
    safely(std::string("game-analytics value ") + t.key, [&t] {
      *t.value = secondsOf(t.key, t.fallback);
      Log::info(t.line + std::to_string(*t.value));
    });
  safely("game-analytics value kitchenlvlstep", [] {
    std::string raw = valueOf(kKitchenLevelStep, "false");
    Log::info("GA: STR = " + raw);
    std::optional<bool> flag = flagWordOf(raw);
    if (!flag)
      Log::warning(std::string("Remote value \"") + kKitchenLevelStep + "\": '" + raw +
                   "' is not true or false; using false");
    KitchenLevelControl = flag.value_or(false);
    Log::info(std::string("GA: Kitchen Level Control Status = ") +
              (KitchenLevelControl ? "true" : "false"));
  });
  auto json = [](const char* key) {
    std::string raw = valueOf(key, "");
    Log::info("GA : STR " + raw);
    return raw;
  };
  safely("game-analytics value levelorder", [&] {
    if (auto r = parseLevelList(kLevelOrder, json(kLevelOrder))) {
      levelList = std::move(r);
      Log::info("LEVEL LIST = " + std::to_string(levelList->Levels.size()));
    }
  });
  safely("game-analytics value leveltimers", [&] {
    if (auto r = parseTimerData(kLevelTimers, json(kLevelTimers))) {
      timerList = std::move(r);
      Log::info("TIMER LIST = " + std::to_string(timerList->Times.size()));
    }
  });
  safely("game-analytics value intertoggle", [&] {
    if (auto r = parseLevelStepAd(kInterToggle, json(kInterToggle))) {
      stepAdlist = std::move(r);
      Log::info("LEVEL INTER LIST = " + std::to_string(stepAdlist->Toggle.size()));
    }
  });
  safely("game-analytics value alltags", [&] {
    if (auto r = parseBoolVals(kAllTags, json(kAllTags))) {
      AllTags = std::move(r);
      Log::info("All Tags LIST = " + std::to_string(AllTags->Values.size()));
    }
  });
  read_ = true;
}

}  // namespace spruce
