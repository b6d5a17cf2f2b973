#include "game/services/sdk/Services.h"

#include <memory>

#include "engine/data/Files.h"
#include "engine/platform/Device.h"
#include "engine/platform/Modules.h"

namespace spruce::sdk {
namespace {

struct Installed {
  ServiceScript script;
  std::unique_ptr<StandInMediation> mediation;
  std::unique_ptr<StandInMobileAds> mobileAds;
  // Declared before consent, since members are destroyed in reverse order and the form must go
  // before the store it refers to.
  std::unique_ptr<StandInConsentStore> consentStore;
  std::unique_ptr<StandInConsent> consent;
  std::unique_ptr<StandInRemoteConfig> remoteConfig;
  std::unique_ptr<StandInGameAnalyticsRemote> gameAnalyticsRemote;
  std::unique_ptr<StandInReview> review;
  std::unique_ptr<StandInAndroidBridge> android;
  ServiceStandIns standIns;

  void make() {
    // The consent form refers to the store: it goes first and comes back last.
    consent.reset();
    mediation = std::make_unique<StandInMediation>(script.mediation);
    mobileAds = std::make_unique<StandInMobileAds>(script.mobileAds);
    consentStore = std::make_unique<StandInConsentStore>();
    consent = std::make_unique<StandInConsent>(script.consent, *consentStore);
    remoteConfig = std::make_unique<StandInRemoteConfig>(script.remoteConfig);
    gameAnalyticsRemote = std::make_unique<StandInGameAnalyticsRemote>(script.gameAnalyticsRemote);
    review = std::make_unique<StandInReview>(script.review);
    android = std::make_unique<StandInAndroidBridge>(script.toast);
    // Raw views of the objects owned above; they must be refilled on each rebuild, or standIns()
    // would return the previous set.
    standIns = {mediation.get(),    mobileAds.get(),           consentStore.get(), consent.get(),
                remoteConfig.get(), gameAnalyticsRemote.get(), review.get(),       android.get()};
  }
};

// The first call builds a set from the default script, so the accessors have objects to return
// even before the module has run.
Installed& installed() {
  static Installed in = [] {
    Installed i;
    i.make();
    return i;
  }();
  return in;
}

// After the device module: a scripted offline start overrides the device's network.
engine::detail::ModuleRegistrar servicesModule(3, "services", [](engine::World&) {
  Services::useStandIns();
  // Only a scripted offline start touches the network state here; otherwise the device keeps what
  // it had.
  if (Services::script().offline) engine::Device::setReachable(false);
});

}  // namespace

MediationSdk& Services::mediation() {
  return *installed().mediation;
}
MobileAdsSdk& Services::mobileAds() {
  return *installed().mobileAds;
}
ConsentSdk& Services::consent() {
  return *installed().consent;
}
ConsentStore& Services::consentStore() {
  return *installed().consentStore;
}
RemoteConfigService& Services::remoteConfig() {
  return *installed().remoteConfig;
}
GameAnalyticsRemoteValues& Services::gameAnalyticsRemote() {
  return *installed().gameAnalyticsRemote;
}
ReviewService& Services::review() {
  return *installed().review;
}
AndroidBridge& Services::android() {
  return *installed().android;
}

void Services::setScript(const ServiceScript& script) {
  installed().script = script;
}

const ServiceScript& Services::script() {
  return installed().script;
}

bool Services::loadScriptFile(const std::string& path, std::string& error) {
  auto text = engine::Files::read(path);
  if (!text) {
    error = "cannot read the services script " + path;
    return false;
  }
  std::string why;
  auto script = ServiceScript::parse(*text, why);
  if (!script) {
    error = "the services script " + path + " is malformed: " + why;
    return false;
  }
  // Reached only with a fully parsed script, so a failed load leaves the previous one in force.
  setScript(*script);
  return true;
}

const ServiceStandIns& Services::useStandIns() {
  installed().make();
  return installed().standIns;
}

const ServiceStandIns& Services::standIns() {
  return installed().standIns;
}

}  // namespace spruce::sdk
