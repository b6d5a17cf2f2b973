/*
 * Runs the mediation SDK's ads and can turn to AdmobIntilization when that SDK is stopped or has
 * no ad ready. `LoadAds` copies the unit ids, subscribes the handlers and starts the SDK;
 * `onInitialized` then sets up the ad formats. Full-screen requests try the mediation ad first,
 * and a miss starts a load for the next time. SDK events come back through handlers that find the
 * manager by `instance`, retry failed loads a limited number of times and restart AdCaller's
 * cooldown. `_rewarded` holds the player's reward for both SDKs.
 */
#include "game/services/AdsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/data/Fields.h"
#include "engine/data/Prefs.h"
#include "engine/physics/EnumField.h"
#include "game/core/Keys.h"
#include "game/core/Statics.h"
#include "game/services/AdCaller.h"
#include "game/services/AdmobIntilization.h"
#include "game/services/AdsIds.h"
#include "game/services/Analytics.h"
#include "game/services/sdk/AnalyticsServices.h"
#include "game/services/sdk/ServiceQueue.h"
#include "game/services/sdk/Services.h"

namespace spruce {

using engine::Prefs;
using Format = AppmetricaAnalytics::AdFormat;
using sdk::guarded;
using sdk::MediationAdInfo;
using sdk::MediationBannerPosition;
using sdk::MediationError;
using sdk::Services;

SPRUCE_REGISTER(AdsManager, m("ShowMRECBanner", &AdsManager::ShowMRECBanner);
                m("HideMRECBanner", &AdsManager::HideMRECBanner);
                m("LoadAds", &AdsManager::LoadAds);
                m("LoadInterstitial", &AdsManager::LoadInterstitial);
                m("LoadRewardedAd", &AdsManager::LoadRewardedAd);
                m("ShowBanner", &AdsManager::ShowBanner); m("HideBanner", &AdsManager::HideBanner);)

namespace {

constexpr std::pair<const char*, MediationBannerPosition> kPositions[] = {
    {"TopCenter", MediationBannerPosition::TopCenter},
    {"BottomCenter", MediationBannerPosition::BottomCenter},
    {"Centered", MediationBannerPosition::Centered}};

// Runs `f` on the current manager, whichever copy that is when the SDK calls back.
void onCurrent(const char* what, void (AdsManager::*f)()) {
  guarded(std::string("ads: ") + what, [f] {
    if (AdsManager* m = AdsManager::instance.get()) (m->*f)();
  });
}

void paid(const MediationAdInfo& info, Format format) {
  AdRevenue::MediationRevenuePaid(info);
  AdRevenue::MediationRevenuePerFormat(info, format);
}

AdmobIntilization* second() {
  return AdmobIntilization::_instance.get();
}

}  // namespace

void AdsManager::fields(engine::Fields& f) {
  Super::fields(f);
  f("InterstitialAdUnitId_Android", InterstitialAdUnitId_Android);
  f("RewardedAdUnitId_Android", RewardedAdUnitId_Android);
  f("BannerAdUnitId", BannerAdUnitId);
  f("MRecAdUnitId", MRecAdUnitId);
  engine::enumField(f, "bannerPosition", bannerPosition, kPositions);
}

void AdsManager::awake() {
  if (!engine::claimPersistentSingleton(instance, *this)) return;
  // Only an accepted age gate starts the SDK from here; after an unanswered or declined one,
  // `LoadAds` has to be called from elsewhere.
  if (Prefs::getInt(keys::isAgeConsentGiven) == 1) invoke("LoadAds", 0.01f);
}

void AdsManager::onDestroy() {
  if (instance.get() == this) instance.reset();
}

bool AdsManager::maxStopped() {
  return Prefs::getInt(keys::MaxAdStop) == 1;
}

// ---- the rewarded hand-over ----

void AdsManager::RequestRewardedAd(Rewarded reward) {
  guarded("rewarded request", [&] {
    AdsManager* m = instance.get();
    if (!m) throw std::runtime_error("no ads manager");
    // Stored before either SDK is asked, because the reward handlers of both read `_rewarded`. A
    // new request replaces the reward of an earlier one.
    m->_rewarded = std::move(reward);
    if (Prefs::getInt(keys::MaxAdStop) != 0) {
      if (AdmobIntilization* a = second()) a->ShowRewardAd();
    } else {
      m->ShowRewardedAd();
    }
  });
}

void AdsManager::ShowRewardedAd() {
  if (!isMaxInitialized) return;
  guarded("rewarded show", [this] {
    sdk::MediationSdk& max = Services::mediation();
    if (!max.isRewardedAdReady(RewardedAdUnitId) || Prefs::getInt(keys::MaxAdStop) != 0) {
      LoadRewardedAd();
      if (AdmobIntilization* a = second()) {
        a->ShowRewardAd();
        a->isPausedDuetoAd = true;
      }
      return;
    }
    // Set before the ad takes the screen, so the return of focus at its end does not open an
    // app-open ad.
    if (AdmobIntilization* a = second()) a->isPausedDuetoAd = true;
    max.showRewardedAd(RewardedAdUnitId);
    Statics::GA_RewardedEventMAX();
  });
}

void AdsManager::ShowInterstitial() {
  guarded("interstitial show", [this] {
    if (isMaxInitialized && Services::mediation().isInterstitialReady(InterstitialAdUnitId) &&
        Prefs::getInt(keys::MaxAdStop) == 0) {
      if (AdmobIntilization* a = second()) a->isPausedDuetoAd = true;
      ShowMaxInterstitial();
      Statics::GA_IntEvent_MAX();
      return;
    }
    // `LoadInterstitial` itself returns when the SDK is stopped or not initialized, so it is
    // called without a check. It prepares a later request; the second SDK is asked to serve this
    // one.
    LoadInterstitial();
    AdmobIntilization* a = second();
    if (!a) return;
    if (a->HasAdmobInterstialAvaible()) {
      a->isPausedDuetoAd = true;
      a->ShowInterstialAd();
      Statics::GA_IntEvent_ADMOB();
    } else {
      a->RequestInterstitial();
    }
  });
}

void AdsManager::ShowMaxInterstitial() {
  if (maxStopped()) return;
  Services::mediation().showInterstitial(InterstitialAdUnitId);
}

// ---- banner and medium rectangle ----

void AdsManager::ShowMRECBanner() {
  if (maxStopped()) return;
  mrecShown_ = true;
  guarded("medium rectangle show", [this] { Services::mediation().showMRec(MRecAdUnitId); });
}

void AdsManager::HideMRECBanner() {
  mrecShown_ = false;
  guarded("medium rectangle hide", [this] { Services::mediation().hideMRec(MRecAdUnitId); });
}

void AdsManager::ShowMRECBannerPosition(MediationBannerPosition position) {
  guarded("medium rectangle at a position", [this, position] {
    Services::mediation().createMRec(MRecAdUnitId, position);
    Services::mediation().showMRec(MRecAdUnitId);
  });
}

void AdsManager::ShowBanner() {
  if (maxStopped()) return;
  guarded("banner show", [this] { Services::mediation().showBanner(BannerAdUnitId); });
}

void AdsManager::HideBanner() {
  if (maxStopped()) return;
  guarded("banner hide", [this] { Services::mediation().hideBanner(BannerAdUnitId); });
}

// ---- start and loads ----

void AdsManager::LoadAds() {
  if (maxStopped()) return;
  // Loads and shows read `InterstitialAdUnitId` and `RewardedAdUnitId`, so both are filled before
  // the SDK starts.
  InterstitialAdUnitId = InterstitialAdUnitId_Android;
  RewardedAdUnitId = RewardedAdUnitId_Android;
  guarded("mediation start", [this] {
    // Subscribed first, so the initialized event finds its handler.
    subscribe();
    Services::mediation().initializeSdk();
  });
}

// Each SDK gets the handlers once; they find the current manager when they run.
void AdsManager::subscribe() {
  static const void* subscribedTo = nullptr;
  sdk::MediationSdk& max = Services::mediation();
  // The SDK object's address is compared, not a plain flag: a second `LoadAds` on the same object
  // adds nothing, while another object gets its own handlers. Doubled handlers would run each
  // reward twice.
  if (subscribedTo == &max) return;
  subscribedTo = &max;
  max.onSdkInitialized.add(
      [](sdk::MediationSdkConfiguration) { onCurrent("initialized", &AdsManager::onInitialized); });
  auto& inter = max.interstitial;
  inter.onAdLoaded.add([](std::string, MediationAdInfo) {
    // A loaded ad gives later failures the full number of retries again.
    if (AdsManager* m = instance.get()) m->interRequestTime = 0;
  });
  inter.onAdLoadFailed.add([](std::string, MediationError) {
    onCurrent("interstitial load failed", &AdsManager::onInterstitialFailed);
  });
  inter.onAdDisplayFailed.add([](std::string, MediationError, MediationAdInfo) {
    onCurrent("interstitial display failed", &AdsManager::onInterstitialFailed);
  });
  inter.onAdHidden.add([](std::string, MediationAdInfo) {
    onCurrent("interstitial hidden", &AdsManager::onInterstitialHidden);
  });
  inter.onAdRevenuePaid.add([](std::string, MediationAdInfo i) { paid(i, Format::Interstitial); });
  auto& rewarded = max.rewarded;
  rewarded.onAdLoaded.add([](std::string, MediationAdInfo) {
    if (AdsManager* m = instance.get()) m->rewardRequestTime = 0;
  });
  rewarded.onAdLoadFailed.add([](std::string, MediationError) {
    guarded("ads: rewarded load failed", [] {
      // True allows a delayed reload after a failed load; a failed display passes false and
      // schedules none.
      if (AdsManager* m = instance.get()) m->onRewardedFailed(true);
    });
  });
  rewarded.onAdDisplayFailed.add([](std::string, MediationError, MediationAdInfo) {
    guarded("ads: rewarded display failed", [] {
      if (AdsManager* m = instance.get()) m->onRewardedFailed(false);
    });
  });
  rewarded.onAdHidden.add([](std::string, MediationAdInfo) {
    onCurrent("rewarded hidden", &AdsManager::onRewardedHidden);
  });
  rewarded.onAdReceivedReward.add([](std::string, sdk::MediationReward, MediationAdInfo) {
    onCurrent("reward received", &AdsManager::onRewardReceived);
  });
  rewarded.onAdRevenuePaid.add([](std::string, MediationAdInfo i) { paid(i, Format::Rewarded); });
  max.banner.onAdLoaded.add([](std::string, MediationAdInfo) {
    guarded("ads: banner loaded", [] {
      if (AdsManager* m = instance.get()) m->onBannerLoaded(true);
    });
  });
  max.banner.onAdLoadFailed.add([](std::string, MediationError) {
    guarded("ads: banner load failed", [] {
      if (AdsManager* m = instance.get()) m->onBannerLoaded(false);
    });
  });
  max.banner.onAdRevenuePaid.add([](std::string, MediationAdInfo i) { paid(i, Format::Banner); });
  max.mrec.onAdLoaded.add([](std::string, MediationAdInfo) {
    if (AdsManager* m = instance.get()) m->isMrecLoaded = true;
  });
  max.mrec.onAdLoadFailed.add([](std::string, MediationError) {
    if (AdsManager* m = instance.get()) m->isMrecLoaded = false;
  });
  max.mrec.onAdRevenuePaid.add([](std::string, MediationAdInfo i) { paid(i, Format::MREC); });
}

void AdsManager::onInitialized() {
  // Set before the set-up steps, since `LoadInterstitial` returns while it is false. Each step has
  // its own guard, so one that fails does not hold up the rest.
  isMaxInitialized = true;
  sdk::MediationSdk& max = Services::mediation();
  guarded("interstitial set-up", [this] { LoadInterstitial(); });
  guarded("banner set-up", [this, &max] {
    // Created here but not shown: `onBannerLoaded` shows it once an ad has arrived.
    max.createBanner(BannerAdUnitId, bannerPosition);
    max.setBannerBackgroundColor(BannerAdUnitId, engine::Color::clear());
  });
  guarded("medium rectangle set-up",
          [this, &max] { max.createMRec(MRecAdUnitId, MediationBannerPosition::TopCenter); });
  guarded("rewarded set-up", [this] { LoadRewardedAd(); });
  guarded("impression revenue",
          [] { sdk::AnalyticsServices::gameAnalytics().subscribeMediationImpressions(); });
}

void AdsManager::applySound() {
  if (maxStopped()) return;
  // An absent key reads as 1, which leaves the sound on. Both loads call this first, so a changed
  // setting reaches the SDK with the next load at the latest.
  Services::mediation().setMuted(Prefs::getInt(keys::Audio, 1) == 0);
}

void AdsManager::LoadInterstitial() {
  if (maxStopped() || !isMaxInitialized) return;
  guarded("interstitial load", [this] {
    applySound();
    Services::mediation().loadInterstitial(InterstitialAdUnitId);
  });
}

void AdsManager::LoadRewardedAd() {
  if (maxStopped()) return;
  guarded("rewarded load", [this] {
    applySound();
    Services::mediation().loadRewardedAd(RewardedAdUnitId);
  });
}

void AdsManager::RequestInter() {
  if (!isMaxInitialized || maxStopped()) return;
  if (!Services::mediation().isInterstitialReady(InterstitialAdUnitId)) LoadInterstitial();
}

void AdsManager::RequestVideo() {
  if (!isMaxInitialized || maxStopped()) return;
  if (!Services::mediation().isRewardedAdReady(RewardedAdUnitId)) LoadRewardedAd();
}

bool AdsManager::IsVideoLoaded() {
  return isMaxInitialized && Services::mediation().isRewardedAdReady(RewardedAdUnitId);
}

void AdsManager::SelfDestroy() {
  // Cleared by hand so that handlers stop finding this copy at once. `onDestroy` compares before
  // clearing, so a manager that has taken the slot meanwhile keeps it.
  instance.reset();
  world().destroy(&gameObject());
}

// ---- callbacks ----

void AdsManager::onInterstitialFailed() {
  // Load and display failures share one count. It goes up with each retry scheduled here, and at
  // `kRetries` no further one is scheduled until a loaded ad sets it back to 0.
  if (interRequestTime >= kRetries) return;
  ++interRequestTime;
  invoke("LoadInterstitial", kRetrySeconds);
  // While the offline gate holds the clock, this leaves the scale at 0.
  AdsIds::setTimeScaleUnlessGated(1);
}

void AdsManager::onInterstitialHidden() {
  invoke("LoadInterstitial", 0.5f);
  AdsIds::setTimeScaleUnlessGated(1);
  // The cooldown counts from the closing, not from the request: with a 30 s cooldown and an ad
  // closed 5 s of game time after the request, the next paced one can pass at about 35 s instead
  // of 30.
  AdCaller::restartCooldown();
}

void AdsManager::failRewarded() {
  // Taken out and cleared before the call: a second failure then finds nothing to answer, and a
  // `Callback` set during the call survives. The explicit null is needed because a moved-from
  // callable need not be empty.
  if (auto cb = std::move(Callback)) {
    Callback = nullptr;
    cb(false);
  }
}

void AdsManager::onRewardedFailed(bool retry) {
  failRewarded();
  // A waiting `Callback` has had its false answer by now, whether or not a retry follows; the
  // retry only prepares an ad for a later request.
  if (!retry || rewardRequestTime >= kRetries) return;
  ++rewardRequestTime;
  invoke("LoadRewardedAd", kRetrySeconds);
}

void AdsManager::onRewardedHidden() {
  failRewarded();
  LoadRewardedAd();
}

void AdsManager::onRewardReceived() {
  // The reward first: nothing that may fail afterwards can take it from the player.
  if (Rewarded reward = _rewarded) guarded("reward", reward);
  rewardRequestTime = 0;
  LoadRewardedAd();
  // A rewarded ad also pushes the next paced interstitial back by a full cooldown.
  AdCaller::restartCooldown();
}

void AdsManager::onBannerLoaded(bool loaded) {
  // Set first, because `bannerShow` reads it. After a failed load it is false and the second SDK's
  // banner can appear; a stale true would hide that banner instead. In both branches one SDK's
  // banner gives way to the other's.
  isBannerShowing = loaded;
  AdmobIntilization* a = second();
  if (loaded) {
    if (a) a->bannerHide();
    ShowBanner();
  } else {
    if (a) a->bannerShow();
    HideBanner();
  }
}

}  // namespace spruce
