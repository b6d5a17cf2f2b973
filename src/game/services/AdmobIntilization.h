#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/platform/Device.h"
#include "game/services/sdk/MobileAdsSdk.h"

namespace spruce {

class AppOpen_Code;

// The second mobile-ads SDK: started 2 s after this starts unless "AdsStop" is 1, it keeps a
// banner, an interstitial and a rewarded ad, and serves every request the mediation SDK cannot.
// Handlers of the SDK's ads look up the current copy when they run.
class AdmobIntilization : public engine::Component {
  SPRUCE_COMPONENT(AdmobIntilization, engine::Component)

  static inline engine::Ref<AdmobIntilization> _instance;
  bool isTestIdOn = false;
  std::string test_bannerID = "sample-banner", test_interstitialID = "sample-interstitial",
              test_rewardID = "sample-rewarded";
  std::string bannerID = "sample-banner", interstitialID = "sample-interstitial",
              rewardID = "sample-rewarded";
  sdk::AdPosition adPosition = sdk::AdPosition::Bottom;
  static inline std::shared_ptr<sdk::BannerView> bannerView;
  static inline std::shared_ptr<sdk::FullScreenAd> interstitial, rewardedAd;
  bool isPausedDuetoAd = false;
  engine::Ref<AppOpen_Code> _appOpen;

  static constexpr float kStartDelay = 2;

  void fields(engine::Fields& f) override;
  void awake() override;
  void start() override;
  void onDestroy() override;

  void StartSdk();
  void ShowRewardAd();
  bool HasAdmobInterstialAvaible();
  void ShowInterstialAd();
  void RequestInterstitial();
  void bannerShow();
  void bannerHide();
  void giveReward();
  void DelayRequest();
  void RequestBanner();
  void RequesRewardAd();
  bool HasRewardedAvaiable();
  void BannerTop();
  void BannerBottom();
  void DestroyBanner();

  const std::string& bannerUnit() const { return isTestIdOn ? test_bannerID : bannerID; }
  const std::string& interstitialUnit() const {
    return isTestIdOn ? test_interstitialID : interstitialID;
  }
  const std::string& rewardUnit() const { return isTestIdOn ? test_rewardID : rewardID; }

 private:
  static bool stopped();
  void onReward();
};

// The app-open ad: loaded for 4 hours, shown when the player comes back to the app, unless the
// return is from an ad of either SDK.
class AppOpen_Code : public engine::Component {
  SPRUCE_COMPONENT(AppOpen_Code, engine::Component)

  bool APPopendelay = false;  // true: never show app-open ads
  std::string AppOpenId = "sample-app-open";
  static constexpr int64_t TIMEOUT = 4 * 60 * 60;  // seconds
  engine::DateTime _expireTime;
  std::shared_ptr<sdk::FullScreenAd> _ad;
  bool isShowingAd = false;

  void fields(engine::Fields& f) override;
  void onApplicationFocus(bool focused) override;
  void LoadOpenApp();
  void CallingAppOpen() { LoadOpenApp(); }
  void ShowAppOpenAdIfAvailable();
  // An ad is loaded and less than 4 hours old.
  bool IsAppOpenAdTimedOut() const;
};

}  // namespace spruce
