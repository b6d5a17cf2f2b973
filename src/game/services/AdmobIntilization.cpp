/*
 * Loads and shows the banner, interstitial, rewarded and app-open ads of the second ads SDK.
 * `StartSdk` asks for the first ad of each kind once the SDK reports success; after that, closing
 * a full-screen ad asks for its successor. The banner, interstitial and rewarded ads are static,
 * so copies of the component share them, and their handlers go through `_instance` instead of
 * holding a copy. An earned reward runs the callable that AdsManager stores. `isPausedDuetoAd`
 * ties the two classes together: set around a full-screen ad, it makes the app-open component skip
 * one return to the app.
 */
#include "game/services/AdmobIntilization.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/data/Prefs.h"
#include "engine/physics/EnumField.h"
#include "game/core/Keys.h"
#include "game/core/Statics.h"
#include "game/services/AdCaller.h"
#include "game/services/AdsManager.h"
#include "game/services/Analytics.h"
#include "game/services/sdk/AnalyticsServices.h"
#include "game/services/sdk/ServiceQueue.h"
#include "game/services/sdk/Services.h"

namespace spruce {

using engine::Prefs;
using Format = AppmetricaAnalytics::AdFormat;
using sdk::guarded;
using sdk::Services;

SPRUCE_REGISTER(AdmobIntilization, m("StartSdk", &AdmobIntilization::StartSdk);
                m("giveReward", &AdmobIntilization::giveReward);
                m("DelayRequest", &AdmobIntilization::DelayRequest);
                m("bannerShow", &AdmobIntilization::bannerShow);
                m("bannerHide", &AdmobIntilization::bannerHide);)
SPRUCE_REGISTER(AppOpen_Code, m("LoadOpenApp", &AppOpen_Code::LoadOpenApp);)

namespace {

constexpr std::pair<const char*, sdk::AdPosition> kPositions[] = {
    {"Top", sdk::AdPosition::Top},
    {"Bottom", sdk::AdPosition::Bottom},
    {"Center", sdk::AdPosition::Center}};

// Runs `f` on the current copy when an ad of the SDK calls back.
void onCurrent(const char* what, void (AdmobIntilization::*f)()) {
  guarded(std::string("mobile ads: ") + what, [f] {
    if (AdmobIntilization* a = AdmobIntilization::_instance.get()) (a->*f)();
  });
}

// The paid event of one of the SDK's ads: revenue reports and the impression hook-up.
void paid(const sdk::AdmobAdValue& value, Format format, const char* kind, std::string unit) {
  AdRevenue::AdmobRevenuePaid(value, format);
  guarded("impression revenue", [kind, unit] {
    sdk::AnalyticsServices::gameAnalytics().attachAdmobImpressions(kind, unit);
  });
}

}  // namespace

void AdmobIntilization::fields(engine::Fields& f) {
  Super::fields(f);
  f("isTestIdOn", isTestIdOn);
  f("test_bannerID", test_bannerID);
  f("test_interstitialID", test_interstitialID);
  f("test_rewardID", test_rewardID);
  f("bannerID", bannerID);
  f("interstitialID", interstitialID);
  f("rewardID", rewardID);
  engine::enumField(f, "adPosition", adPosition, kPositions);
}

void AdmobIntilization::awake() {
  // The first copy keeps the slot while it lives; a later one does not take over, and `onDestroy`
  // frees the slot only for its holder.
  if (!_instance) _instance = this;
  _appOpen = gameObject().getComponent<AppOpen_Code>();
}

void AdmobIntilization::onDestroy() {
  if (_instance.get() == this) _instance.reset();
}

bool AdmobIntilization::stopped() {
  return Prefs::getInt(keys::AdsStop) == 1;
}

void AdmobIntilization::start() {
  if (stopped()) return;
  // Set before the SDK starts: the ad handlers reach into components and timers, so they are to
  // run on the main thread.
  guarded("mobile ads options", [] {
    Services::mobileAds().setAppPauseOnBackground(true);
    Services::mobileAds().setRaiseAdEventsOnMainThread(true);
  });
  invoke("StartSdk", kStartDelay);
}

void AdmobIntilization::StartSdk() {
  engine::Log::info("Mobile ads: starting the SDK");
  guarded("mobile ads start", [] {
    Services::mobileAds().initialize([](const sdk::InitializationStatus* status) {
      if (!status) {
        engine::Log::error("Mobile ads: the SDK did not start");
        return;
      }
      // Start-up may finish after the copy that asked for it is gone, so the current one is looked
      // up here; without one, no ad is requested.
      AdmobIntilization* a = _instance.get();
      if (!a) return;
      a->RequestBanner();
      a->RequestInterstitial();
      if (AppOpen_Code* o = a->_appOpen.get()) o->LoadOpenApp();
      a->RequesRewardAd();
      engine::Log::info("Mobile ads: the SDK started");
    });
  });
}

// ---- banner ----

void AdmobIntilization::RequestBanner() {
  if (stopped()) return;
  guarded("banner request", [this] {
    if (bannerView) bannerView->destroy();
    bannerView =
        Services::mobileAds().createBannerView(bannerUnit(), sdk::AdSize::Banner, adPosition);
    // Handlers go on before `loadAd`, so an early result is not missed.
    bannerView->onBannerAdLoadFailed.add(
        [](sdk::AdError) { onCurrent("banner load failed", &AdmobIntilization::bannerHide); });
    std::string unit = bannerID;
    bannerView->onAdPaid.add(
        [unit](sdk::AdmobAdValue v) { paid(v, Format::Banner, "banner", unit); });
    bannerView->loadAd({});
  });
}

void AdmobIntilization::bannerShow() {
  if (stopped()) return;
  guarded("banner show", [this] {
    AdsManager* max = AdsManager::instance.get();
    if (!max) throw std::runtime_error("no ads manager");
    // This banner is the substitute for the mediation SDK's: with `isBannerShowing` false it is
    // shown, or requested if there is none, and with true it is hidden. AdsManager must set that
    // flag before calling.
    if (!max->isBannerShowing) {
      if (bannerView)
        bannerView->show();
      else
        RequestBanner();
    } else if (bannerView) {
      bannerView->hide();
    }
  });
}

void AdmobIntilization::bannerHide() {
  if (stopped()) return;
  if (bannerView) guarded("banner hide", [] { bannerView->hide(); });
}

void AdmobIntilization::BannerTop() {
  if (stopped() || !bannerView) return;
  guarded("banner position", [] { bannerView->setPosition(sdk::AdPosition::Top); });
}

void AdmobIntilization::BannerBottom() {
  if (stopped() || !bannerView) return;
  guarded("banner position", [] { bannerView->setPosition(sdk::AdPosition::Bottom); });
}

void AdmobIntilization::DestroyBanner() {
  if (stopped() || !bannerView) return;
  guarded("banner destroy", [] { bannerView->destroy(); });
  // An empty pointer makes the next `bannerShow` request a new banner rather than show a destroyed
  // one.
  bannerView.reset();
}

// ---- interstitial ----

void AdmobIntilization::RequestInterstitial() {
  if (stopped()) return;
  guarded("interstitial request", [this] {
    if (interstitial) interstitial->destroy();
    // Empty from here until a load succeeds, so nothing can show the destroyed ad. The unit is
    // copied because the handlers run later, when this copy may be gone.
    interstitial.reset();
    std::string unit = interstitialID;
    Services::mobileAds().loadInterstitial(
        interstitialUnit(), {},
        [unit](std::shared_ptr<sdk::FullScreenAd> ad, const sdk::AdError* e) {
          if (!ad || e) return;  // not retried: the next request asks again
          interstitial = ad;
          ad->onAdPaid.add(
              [unit](sdk::AdmobAdValue v) { paid(v, Format::Interstitial, "interstitial", unit); });
          ad->onAdFullScreenContentClosed.add([] {
            // Closing an ad starts the next load; the cooldown restart is guarded apart from it,
            // so neither depends on the other's success.
            onCurrent("interstitial closed", &AdmobIntilization::RequestInterstitial);
            guarded("cooldown restart", [] { AdCaller::restartCooldown(); });
          });
        });
  });
}

bool AdmobIntilization::HasAdmobInterstialAvaible() {
  if (stopped()) return false;
  // Asking has a side effect: with no showable ad it starts a load. The answer is then read
  // afresh, and is still false unless the load has already called back.
  if (!interstitial || !interstitial->canShowAd()) RequestInterstitial();
  return interstitial && interstitial->canShowAd();
}

void AdmobIntilization::ShowInterstialAd() {
  if (stopped() || !interstitial) return;
  interstitial->show();
  // Closing the ad returns focus to the app; the flag keeps that return from bringing up an
  // app-open ad.
  isPausedDuetoAd = true;
}

// ---- rewarded ----

void AdmobIntilization::RequesRewardAd() {
  if (stopped()) return;
  guarded("rewarded request", [this] {
    if (rewardedAd) rewardedAd->destroy();
    rewardedAd.reset();
    std::string unit = rewardID;
    Services::mobileAds().loadRewarded(
        rewardUnit(), {}, [unit](std::shared_ptr<sdk::FullScreenAd> ad, const sdk::AdError* e) {
          if (!ad || e) return;
          rewardedAd = ad;
          ad->onAdPaid.add(
              [unit](sdk::AdmobAdValue v) { paid(v, Format::Rewarded, "rewarded", unit); });
          ad->onAdFullScreenContentClosed.add([] {
            onCurrent("rewarded closed", &AdmobIntilization::DelayRequest);
            guarded("cooldown restart", [] { AdCaller::restartCooldown(); });
          });
        });
  });
}

bool AdmobIntilization::HasRewardedAvaiable() {
  if (stopped()) return false;
  if (!rewardedAd || !rewardedAd->canShowAd()) RequesRewardAd();
  return rewardedAd && rewardedAd->canShowAd();
}

void AdmobIntilization::ShowRewardAd() {
  if (stopped()) return;
  guarded("rewarded show", [this] {
    // With nothing ready, the request only starts a load: no ad is shown and no reward follows
    // from this call.
    if (rewardedAd && rewardedAd->canShowAd()) {
      rewardedAd->show([](sdk::AdReward) { onCurrent("reward", &AdmobIntilization::onReward); });
      isPausedDuetoAd = true;
      Statics::GA_RewardedEventADMOB();
    } else {
      RequesRewardAd();
    }
  });
}

void AdmobIntilization::onReward() {
  // The reward is scheduled first; the cooldown restart after it cannot take it away.
  invoke("giveReward", 0.2f);
  // Due 0.1 s before the reward. Replacing `rewardedAd` does not disturb the reward, which
  // AdsManager holds.
  invoke("DelayRequest", 0.1f);
  guarded("cooldown restart", [] { AdCaller::restartCooldown(); });
}

void AdmobIntilization::giveReward() {
  guarded("reward", [] {
    AdsManager* max = AdsManager::instance.get();
    if (!max) throw std::runtime_error("no ads manager holds the reward");
    // A local copy is run, so the reward may itself request another one and overwrite `_rewarded`
    // meanwhile.
    if (AdsManager::Rewarded reward = max->_rewarded) reward();
  });
}

void AdmobIntilization::DelayRequest() {
  // `RequesRewardAd` has no registered name; the timer set in `onReward` reaches it through this
  // method.
  RequesRewardAd();
}

// ---- app-open ad ----

void AppOpen_Code::fields(engine::Fields& f) {
  Super::fields(f);
  f("APPopendelay", APPopendelay);
  f("AppOpenId", AppOpenId);
}

void AppOpen_Code::LoadOpenApp() {
  if (Prefs::getInt(keys::NoAds) == 1) return;
  guarded("app-open load", [this] {
    if (_ad) _ad->destroy();
    _ad.reset();
    // The load and the ad's handlers can outlive this component, so they hold a reference and test
    // it before use.
    engine::Ref<AppOpen_Code> self = this;
    Services::mobileAds().loadAppOpen(
        AppOpenId, {}, [self](std::shared_ptr<sdk::FullScreenAd> ad, const sdk::AdError* e) {
          AppOpen_Code* me = self.get();
          if (!me || !ad || e) return;
          me->_ad = ad;
          me->_expireTime = engine::Device::now().plusSeconds(TIMEOUT);
          ad->onAdFullScreenContentOpened.add([self] {
            if (AppOpen_Code* c = self.get()) c->isShowingAd = true;
          });
          ad->onAdFullScreenContentClosed.add([self] {
            if (AppOpen_Code* c = self.get()) {
              // The shown ad is spent: it is dropped, the showing flag is cleared, and a new ad
              // with its own 4-hour term is requested.
              c->_ad.reset();
              c->isShowingAd = false;
              c->LoadOpenApp();
            }
          });
          ad->onAdFullScreenContentFailed.add([self](sdk::AdError) {
            if (AppOpen_Code* c = self.get()) {
              c->_ad.reset();
              c->LoadOpenApp();
            }
          });
          ad->onAdPaid.add(
              [](sdk::AdmobAdValue v) { AdRevenue::AdmobRevenuePaid(v, Format::AppOpen); });
        });
  });
}

bool AppOpen_Code::IsAppOpenAdTimedOut() const {
  // True means the ad can still be shown: loaded at 10:00, it gives true at 13:59 and false from
  // 14:00. No ad gives false.
  return _ad && engine::Device::now() < _expireTime;
}

void AppOpen_Code::onApplicationFocus(bool focused) {
  if (focused && !APPopendelay) ShowAppOpenAdIfAvailable();
}

void AppOpen_Code::ShowAppOpenAdIfAvailable() {
  guarded("app-open show", [this] {
    AdmobIntilization* a = AdmobIntilization::_instance.get();
    // The flag covers one return. Coming back from an interstitial clears it and shows nothing;
    // the next return can show the app-open ad.
    if (a && a->isPausedDuetoAd) {
      a->isPausedDuetoAd = false;
      return;
    }
    if (_ad && !isShowingAd && IsAppOpenAdTimedOut()) _ad->show();
  });
}

}  // namespace spruce
