#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Math.h"
#include "game/services/sdk/AdOutcomes.h"
#include "game/services/sdk/AdPaidEvents.h"
#include "game/services/sdk/ServiceCards.h"
#include "game/services/sdk/ServiceLog.h"

namespace spruce::sdk {

enum class MediationBannerPosition { TopCenter, BottomCenter, Centered };
const char* toString(MediationBannerPosition p);

struct MediationError {
  int code = 0;
  std::string message;
};
struct MediationReward {
  std::string label = "reward";
  int amount = 1;
};
struct MediationSdkConfiguration {
  bool consentRequired = false;
};

// The callbacks of one ad format, each with the ad unit it concerns.
struct MediationAdEvents {
  engine::ActionOf<std::string, MediationAdInfo> onAdLoaded;
  engine::ActionOf<std::string, MediationError> onAdLoadFailed;
  // Follows a show that couldn't start; onAdHidden doesn't come for that attempt.
  engine::ActionOf<std::string, MediationError, MediationAdInfo> onAdDisplayFailed;
  engine::ActionOf<std::string, MediationAdInfo> onAdHidden;
  engine::ActionOf<std::string, MediationReward, MediationAdInfo> onAdReceivedReward;
  engine::ActionOf<std::string, MediationAdInfo> onAdRevenuePaid;
};

// The ad-mediation SDK: started once, then one interstitial and one rewarded ad loaded and
// shown by unit, a banner and a medium rectangle created at a position and shown or hidden.
// Its callbacks arrive on the main thread.
class MediationSdk {
 public:
  virtual ~MediationSdk() = default;
  engine::ActionOf<MediationSdkConfiguration> onSdkInitialized;
  // One event set per format. StandInMediation keeps its own state in members with nearly the same
  // names: interstitial holds the events, interstitial_ the ad slot.
  MediationAdEvents interstitial, rewarded, banner, mrec;

  virtual void initializeSdk() = 0;
  virtual bool isInitialized() const = 0;
  virtual void setMuted(bool muted) = 0;

  virtual void createBanner(const std::string& unit, MediationBannerPosition position) = 0;
  virtual void setBannerBackgroundColor(const std::string& unit, engine::Color color) = 0;
  virtual void showBanner(const std::string& unit) = 0;
  virtual void hideBanner(const std::string& unit) = 0;
  virtual void createMRec(const std::string& unit, MediationBannerPosition position) = 0;
  virtual void showMRec(const std::string& unit) = 0;
  virtual void hideMRec(const std::string& unit) = 0;

  virtual void loadInterstitial(const std::string& unit) = 0;
  // True only for the unit of the latest accepted load, once that load has succeeded and until the
  // ad is shown.
  virtual bool isInterstitialReady(const std::string& unit) = 0;
  virtual void showInterstitial(const std::string& unit) = 0;
  virtual void loadRewardedAd(const std::string& unit) = 0;
  virtual bool isRewardedAdReady(const std::string& unit) = 0;
  virtual void showRewardedAd(const std::string& unit) = 0;
};

// The stand-in: loads settle after their scripted latency, full-screen ads show their card,
// the banner and medium rectangle show boxes, every paid impression carries the scripted
// revenue.
class StandInMediation : public MediationSdk, public StandInService {
 public:
  // The script is copied into script_, so the caller's object needn't outlive the constructor.
  explicit StandInMediation(const AdsSdkScript& script = {});
  ~StandInMediation() override;

  void initializeSdk() override;
  bool isInitialized() const override { return initialized_; }
  void setMuted(bool muted) override;
  void createBanner(const std::string& unit, MediationBannerPosition position) override;
  void setBannerBackgroundColor(const std::string& unit, engine::Color color) override;
  void showBanner(const std::string& unit) override;
  void hideBanner(const std::string& unit) override;
  void createMRec(const std::string& unit, MediationBannerPosition position) override;
  void showMRec(const std::string& unit) override;
  void hideMRec(const std::string& unit) override;
  void loadInterstitial(const std::string& unit) override;
  bool isInterstitialReady(const std::string& unit) override;
  void showInterstitial(const std::string& unit) override;
  void loadRewardedAd(const std::string& unit) override;
  bool isRewardedAdReady(const std::string& unit) override;
  void showRewardedAd(const std::string& unit) override;

  // For tests and the log.
  AdState interstitialState() const { return interstitial_.state; }
  AdState rewardedState() const { return rewarded_.state; }
  const AdOutcomes& interstitialOutcomes() const { return interstitial_.outcomes; }
  const AdOutcomes& rewardedOutcomes() const { return rewarded_.outcomes; }
  bool muted() const { return muted_; }
  bool bannerShown() const;
  bool mrecShown() const;

 private:
  // The slot of one full-screen format. Its state runs NotLoaded, Loading, Ready, Showing, Closed;
  // a failed load goes back to NotLoaded, and a load is accepted in any state but Loading and
  // Showing.
  struct FullScreen {
    // Also builds the callback names: "Rewarded" gives "onRewardedLoaded" in the record.
    std::string format;
    AdOutcomes outcomes;
    AdState state = AdState::NotLoaded;
    std::string unit;
    // Number of the latest accepted load; the posted callback compares its own number with this
    // before it touches the slot.
    uint64_t epoch = 0;
  };
  // The slot of the banner or medium rectangle. The box is null until create, so show, hide and
  // the shown queries test it first; show and hide also ignore a unit other than the stored one.
  struct Box {
    std::string unit;
    AdOutcomes outcomes;
    std::unique_ptr<PlaceholderBox> box;
    bool loaded = false;
  };
  void load(FullScreen& ad, MediationAdEvents& events, const std::string& unit);
  bool ready(const FullScreen& ad, const std::string& unit) const;
  void show(FullScreen& ad, MediationAdEvents& events, const std::string& unit, bool rewarded);
  void create(Box& b, MediationAdEvents& events, const std::string& unit,
              MediationBannerPosition position, const std::string& format, engine::Vec2 size);
  void paid(MediationAdEvents& events, const std::string& unit, const std::string& format);
  MediationAdInfo info(const std::string& unit, const std::string& format) const;

  AdsSdkScript script_;
  bool initialized_ = false, initializing_ = false, muted_ = false;
  FullScreen interstitial_, rewarded_;
  Box banner_, mrec_;
  // Lifetime flag for delayed work; its value is never read, only whether it still exists. As the
  // last member it is destroyed first, before the slots that callbacks refer to.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace spruce::sdk
