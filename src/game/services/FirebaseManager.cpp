/*
 * Fetches the remote configuration once the service reports itself available and copies the values
 * into shared game settings. The steps run as a chain of callbacks: dependency check, a one-second
 * wait, defaults, fetch, activation, then ReadValues. A step that fails ends the chain, and the
 * settings keep what they held. The callbacks hold a Ref and look the component up when they run,
 * since it may be gone by then. Player consent is passed to the same service by a separate call.
 */
#include "game/services/FirebaseManager.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/Safely.h"
#include "game/services/RemoteValues.h"
#include "game/services/sdk/Services.h"

namespace spruce {

using engine::Log;
using sdk::Services;

SPRUCE_REGISTER(FirebaseManager)

namespace {

// Seconds between the service being reported available and its setup.
constexpr double kInitializeDelay = 1.0;

std::string flagText(bool b) {
  return b ? "true" : "false";
}

// A whole number of seconds read as floating point: a value that does not convert, or whose
// whole part an integer cannot hold, or that is no cooldown, keeps `fallback`.
int readSeconds(const char* key, int fallback) {
  sdk::ConfigValue v = Services::remoteConfig().getValue(key);
  std::optional<int> seconds;
  try {
    // Both the text-to-number conversion and the reduction to whole seconds may throw; either way
    // the optional stays empty and cooldownOr decides with the raw text at hand.
    seconds = remote::wholeSecondsOf(v.doubleValue());
  } catch (const std::exception&) {
    seconds.reset();
  }
  return remote::cooldownOr(key, seconds, v.stringValue(), fallback);
}

bool readFlag(const char* key) {
  // Outside the try on purpose of scope: an exception from getValue itself goes to the guard in
  // ReadValues, while a text that is no boolean is handled here and gives false.
  sdk::ConfigValue v = Services::remoteConfig().getValue(key);
  try {
    return v.booleanValue();
  } catch (const std::exception&) {
    Log::warning(std::string("Remote value \"") + key + "\": '" + v.stringValue() +
                 "' is not true or false; using false");
    return false;
  }
}

}  // namespace

void FirebaseManager::resetStatics() {
  RemoteController = KitchenLevelControl = false;
  FirstAdsTimer = AdsTimer = AdsTimerAfter5Level = AdsTimerAfter10Level = 0;
  FirebaseRemoteKey.clear();
  FirebaseRemoteKeyForLevels.clear();
  FirebaseRemoteKeyForLevelStepAd.clear();
  FirebaseRemoteKeyForTAGs.clear();
}

void FirebaseManager::awake() {
  FirebaseManager* held = Instance.get();
  // A held copy that is already being destroyed does not count, so its successor can take over. A
  // later copy stays in the scene but starts nothing.
  if (held && held != this && !held->isDestroying()) return;  // the first copy does the work
  Instance = this;
  world().dontDestroyOnLoad(&gameObject());
  engine::Ref<FirebaseManager> self = this;
  safely("remote configuration: dependency check", [self] {
    Services::remoteConfig().checkAndFixDependencies([self](sdk::DependencyStatus s) {
      if (FirebaseManager* m = self.get()) m->onDependencies(s);
    });
  });
}

void FirebaseManager::onDestroy() {
  // Compared first because a successor may already have taken Instance while this copy was being
  // destroyed; clearing it blindly would lose the new one.
  if (Instance.get() == this) Instance.reset();
}

void FirebaseManager::onDependencies(sdk::DependencyStatus status) {
  _dependencyStatus = status;
  if (status == sdk::DependencyStatus::Available) {
    startRoutine(initializeLater());
  } else {
    Log::warning(std::string("Remote configuration: the service is not available (") +
                 sdk::toString(status) + "); no remote values in this run");
  }
}

engine::Routine FirebaseManager::initializeLater() {
  co_await engine::wait(kInitializeDelay);
  safely("remote configuration: start", [this] { InitializeFirebase(); });
}

void FirebaseManager::InitializeFirebase() {
  sdk::RemoteConfigService& service = Services::remoteConfig();
  service.setAnalyticsCollectionEnabled(true);
  service.setUserProperty("sign_up_method", "Google");
  _firebaseInitialized = true;
  engine::Ref<FirebaseManager> self = this;
  // The fetch is started from the completion callback, so it cannot run ahead of the defaults. The
  // guard is placed inside the callback, because the one in initializeLater has usually ended by
  // then.
  service.setDefaults({}, [self] {
    if (FirebaseManager* m = self.get())
      safely("remote configuration: fetch", [m] { m->FetchDataAsync(); });
  });
}

void FirebaseManager::FetchDataAsync() {
  engine::Ref<FirebaseManager> self = this;
  Services::remoteConfig().fetch(0, [self] {
    if (FirebaseManager* m = self.get())
      safely("remote configuration: fetched", [m] { m->onFetched(); });
  });
}

void FirebaseManager::onFetched() {
  sdk::RemoteConfigService& service = Services::remoteConfig();
  sdk::LastFetchStatus status = service.lastFetchStatus();
  if (status != sdk::LastFetchStatus::Success) {
    Log::info(std::string("Remote configuration: the fetch ended ") + sdk::toString(status) +
              "; no remote values in this run");
    // Leaving before activation means ReadValues does not run and read_ is not set by this fetch.
    return;
  }
  engine::Ref<FirebaseManager> self = this;
  // The reported flag is ignored: the values are read whether activation returns true or false.
  service.activate([self](bool) {
    if (FirebaseManager* m = self.get()) m->ReadValues();
  });
}

void FirebaseManager::ReadValues() {
  using namespace remote;
  safely("remote value remotecontroller", [] {
    // Cleared first so that a lookup that throws leaves the flag false instead of an earlier
    // value.
    RemoteController = false;
    RemoteController = readFlag(kRemoteController);
    Log::info("Remote Controller Status = " + flagText(RemoteController));
  });
  safely("remote value kitchenlvlstep", [] {
    KitchenLevelControl = false;
    KitchenLevelControl = readFlag(kKitchenLevelStep);
    Log::info("Kitchen Level Control Status = " + flagText(KitchenLevelControl));
  });
  // The first timer has its own fallback; the other three share kAdsTimerDefault. Each entry pairs
  // a key with the setting it fills.
  readCooldowns({{kFirstAdsTimer, &FirstAdsTimer, kFirstAdsTimerDefault, "First Ad Timer = "},
                 {kAdsTimer, &AdsTimer, kAdsTimerDefault, "Ads Timer = "},
                 {kAdsTimerAfterFifth, &AdsTimerAfter5Level, kAdsTimerDefault,
                  "Ads Timer After 5Th Level = "},
                 {kAdsTimerAfterTenth, &AdsTimerAfter10Level, kAdsTimerDefault,
                  "Ads Timer After 10Th Level = "}},
                readSeconds);
  auto text = [](const char* key) { return Services::remoteConfig().getValue(key).stringValue(); };
  safely("remote value leveltimers", [&] {
    // The raw text is stored before parsing and stays even when parsing fails. The list is
    // replaced only by a successful parse, so a malformed value leaves the previous list in use.
    // The three blocks below follow the same pattern, each with its own guard, so one bad value
    // does not stop the others.
    FirebaseRemoteKey = text(kLevelTimers);
    if (auto r = parseTimerData(kLevelTimers, FirebaseRemoteKey)) timerList = std::move(r);
  });
  safely("remote value levelorder", [&] {
    FirebaseRemoteKeyForLevels = text(kLevelOrder);
    if (auto r = parseLevelList(kLevelOrder, FirebaseRemoteKeyForLevels)) levelList = std::move(r);
  });
  safely("remote value intertoggle", [&] {
    FirebaseRemoteKeyForLevelStepAd = text(kInterToggle);
    if (auto r = parseLevelStepAd(kInterToggle, FirebaseRemoteKeyForLevelStepAd))
      stepAdlist = std::move(r);
  });
  safely("remote value alltags", [&] {
    FirebaseRemoteKeyForTAGs = text(kAllTags);
    if (auto r = parseBoolVals(kAllTags, FirebaseRemoteKeyForTAGs)) AllTags = std::move(r);
  });
  // Set after every value has been tried, so it marks a finished pass, not that each value was
  // valid.
  read_ = true;
}

void FirebaseManager::SendFirebaseConsentDetail(char16_t ispersonlizd) {
  // Only the character '1' grants consent; '0' and anything else deny it. The one answer covers
  // both analytics and ad storage, and a later call overwrites both entries before sending them
  // again.
  _consentStatus = ispersonlizd == u'1' ? sdk::ConsentGrant::Granted : sdk::ConsentGrant::Denied;
  consentdata[sdk::ConsentType::AnalyticsStorage] = _consentStatus;
  consentdata[sdk::ConsentType::AdStorage] = _consentStatus;
  safely("consent to the remote-configuration service",
         [this] { Services::remoteConfig().setConsent(consentdata); });
}

}  // namespace spruce
