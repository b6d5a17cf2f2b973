#pragma once
#include <string>

#include "game/services/sdk/AndroidBridge.h"
#include "game/services/sdk/ConsentSdk.h"
#include "game/services/sdk/MediationSdk.h"
#include "game/services/sdk/MobileAdsSdk.h"
#include "game/services/sdk/RemoteConfigSdk.h"
#include "game/services/sdk/ReviewSdk.h"
#include "game/services/sdk/ServiceScript.h"

namespace spruce::sdk {

// The stand-ins in use, typed, for tests that read their state and calls.
struct ServiceStandIns {
  StandInMediation* mediation = nullptr;
  StandInMobileAds* mobileAds = nullptr;
  StandInConsentStore* consentStore = nullptr;
  StandInConsent* consent = nullptr;
  StandInRemoteConfig* remoteConfig = nullptr;
  StandInGameAnalyticsRemote* gameAnalyticsRemote = nullptr;
  StandInReview* review = nullptr;
  StandInAndroidBridge* android = nullptr;
};

// Where the game reaches the ads, consent, remote-value, review and platform services. Each
// new world (each run of the game) gets fresh stand-ins made from the current script; a script
// that says the device is offline takes the device off the network for that run.
class Services {
 public:
  static MediationSdk& mediation();
  static MobileAdsSdk& mobileAds();
  static ConsentSdk& consent();
  static ConsentStore& consentStore();
  static RemoteConfigService& remoteConfig();
  static GameAnalyticsRemoteValues& gameAnalyticsRemote();
  static ReviewService& review();
  static AndroidBridge& android();

  // The script of the next runs (the default: every service answers at once and well).
  static void setScript(const ServiceScript& script);
  static const ServiceScript& script();
  // Reads `--services FILE` into the script; false with a message naming the file.
  static bool loadScriptFile(const std::string& path, std::string& error);

  // Fresh stand-ins from the current script, for this run.
  static const ServiceStandIns& useStandIns();
  static const ServiceStandIns& standIns();
};

}  // namespace spruce::sdk
