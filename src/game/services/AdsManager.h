#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/services/sdk/MediationSdk.h"

namespace spruce {

// The front to the ad-mediation SDK: started once the player accepted the age gate, it keeps
// one interstitial and one rewarded ad loaded (three retries 5 s apart after failures), runs a
// banner and a medium rectangle, and hands every request it cannot serve to the second ads SDK.
// It also carries the single rewarded hand-over, `RequestRewardedAd`. One copy lives for the
// whole run. Its SDK handlers look up the current copy when they run.
class AdsManager : public engine::Component {
  SPRUCE_COMPONENT(AdsManager, engine::Component)

  using Rewarded = std::function<void()>;

  static inline engine::Ref<AdsManager> instance;
  std::string InterstitialAdUnitId_Android, RewardedAdUnitId_Android, BannerAdUnitId, MRecAdUnitId;
  sdk::MediationBannerPosition bannerPosition = sdk::MediationBannerPosition::BottomCenter;
  static inline std::string InterstitialAdUnitId, RewardedAdUnitId;
  int interRequestTime = 0;   // interstitial failures since its last successful load
  int rewardRequestTime = 0;  // rewarded load failures since its last load or reward
  bool isMaxInitialized = false;
  bool isBannerShowing = false;
  bool isMrecLoaded = false;
  Rewarded _rewarded;                  // the reward routine of the last rewarded request
  std::function<void(bool)> Callback;  // optional failure listener of rewarded ads

  static constexpr int kRetries = 3;
  static constexpr float kRetrySeconds = 5;

  void fields(engine::Fields& f) override;
  void awake() override;
  void onDestroy() override;

  // The hand-over: the reward routine runs later, only when a reward is earned.
  static void RequestRewardedAd(Rewarded reward);
  void ShowRewardedAd();
  void ShowInterstitial();
  void ShowMaxInterstitial();
  void ShowMRECBanner();
  void HideMRECBanner();
  void ShowMRECBannerPosition(sdk::MediationBannerPosition position);
  void LoadAds();
  void LoadInterstitial();
  void LoadRewardedAd();
  void RequestInter();
  void RequestVideo();
  bool IsVideoLoaded();
  void ShowBanner();
  void HideBanner();
  void SelfDestroy();
  // The game asks for the medium rectangle now (its last show or hide request).
  bool mrecShown() const { return mrecShown_; }

 private:
  bool mrecShown_ = false;
  static bool maxStopped();
  void subscribe();
  void applySound();
  void onInitialized();
  void onInterstitialFailed();
  void onInterstitialHidden();
  void onRewardedFailed(bool retry);
  void onRewardedHidden();
  void onRewardReceived();
  void failRewarded();
  void onBannerLoaded(bool loaded);
};

}  // namespace spruce
