#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Action.h"
#include "game/services/sdk/AdOutcomes.h"
#include "game/services/sdk/AdPaidEvents.h"
#include "game/services/sdk/ServiceCards.h"
#include "game/services/sdk/ServiceLog.h"

namespace spruce::sdk {

enum class AdPosition { Top, Bottom, Center };
enum class AdSize { Banner, MediumRectangle };
const char* toString(AdPosition p);
const char* toString(AdSize s);

struct AdError {
  int code = 0;
  std::string message;
};
struct AdRequest {};
struct AdReward {
  std::string type = "reward";
  double amount = 1;
};
// The adapters the SDK started, each ready or not.
struct InitializationStatus {
  std::map<std::string, bool> adapters;
};

class StandInMobileAds;

// A banner view of the second mobile-ads SDK (a standard banner or a medium rectangle).
class BannerView {
 public:
  virtual ~BannerView() = default;
  engine::Action onBannerAdLoaded;
  engine::ActionOf<AdError> onBannerAdLoadFailed;
  engine::Action onAdFullScreenContentOpened;  // the player tapped the banner
  engine::ActionOf<AdmobAdValue> onAdPaid;
  virtual void loadAd(const AdRequest& request) = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual void setPosition(AdPosition position) = 0;
  virtual void destroy() = 0;
};

// A loaded full-screen ad (interstitial, rewarded or app open): shown once.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  engine::Action onAdFullScreenContentOpened;
  engine::Action onAdFullScreenContentClosed;
  engine::ActionOf<AdError> onAdFullScreenContentFailed;
  engine::ActionOf<AdmobAdValue> onAdPaid;
  virtual bool canShowAd() = 0;
  // `onReward` (rewarded ads) runs when the reward is earned, before the ad closes.
  virtual void show(std::function<void(AdReward)> onReward = {}) = 0;
  virtual void destroy() = 0;
};

// What a load answers: the ad, or none and an error.
using AdLoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, const AdError*)>;

// The second mobile-ads SDK: started once, then banner views, interstitial, rewarded and
// app-open ads loaded by unit. Its events arrive on the main thread.
class MobileAdsSdk {
 public:
  virtual ~MobileAdsSdk() = default;
  virtual void setAppPauseOnBackground(bool pause) = 0;  // has an effect on iOS only
  virtual void setRaiseAdEventsOnMainThread(bool onMainThread) = 0;
  // `done` gets the status, or none when the start failed.
  virtual void initialize(std::function<void(const InitializationStatus*)> done) = 0;
  virtual std::shared_ptr<BannerView> createBannerView(const std::string& unit, AdSize size,
                                                       AdPosition position) = 0;
  virtual void loadInterstitial(const std::string& unit, const AdRequest& request,
                                AdLoadCallback done) = 0;
  virtual void loadRewarded(const std::string& unit, const AdRequest& request,
                            AdLoadCallback done) = 0;
  virtual void loadAppOpen(const std::string& unit, const AdRequest& request,
                           AdLoadCallback done) = 0;
};

// The stand-in: loads settle after their scripted latency, full-screen ads show their card,
// banner views show boxes, every paid event carries the scripted revenue in micros.
class StandInMobileAds : public MobileAdsSdk, public StandInService {
 public:
  explicit StandInMobileAds(const AdsSdkScript& script = {});
  ~StandInMobileAds() override;

  void setAppPauseOnBackground(bool pause) override;
  void setRaiseAdEventsOnMainThread(bool onMainThread) override;
  void initialize(std::function<void(const InitializationStatus*)> done) override;
  std::shared_ptr<BannerView> createBannerView(const std::string& unit, AdSize size,
                                               AdPosition position) override;
  void loadInterstitial(const std::string& unit, const AdRequest& request,
                        AdLoadCallback done) override;
  void loadRewarded(const std::string& unit, const AdRequest& request,
                    AdLoadCallback done) override;
  void loadAppOpen(const std::string& unit, const AdRequest& request, AdLoadCallback done) override;

  bool initialized() const { return initialized_; }
  const AdOutcomes& outcomes(const std::string& format) const;
  int64_t revenueMicros() const;
  // Used by the ads it made.
  void log(const std::string& callback, const ServiceLine& values);
  void call(const std::string& call, const ServiceLine& values);
  const std::shared_ptr<bool>& alive() const { return alive_; }

 private:
  void load(const std::string& format, const std::string& unit, AdLoadCallback done);

  AdsSdkScript script_;
  bool initialized_ = false, initializing_ = false;
  std::map<std::string, AdOutcomes> outcomes_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace spruce::sdk
