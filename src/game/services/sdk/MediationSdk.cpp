/*
 * Simulates a mediation SDK by drawing scripted outcomes and delivering the results later through
 * posted callbacks. Interstitial and rewarded ads share load, ready and show, which move a
 * FullScreen through its states and put the card on the ServiceQueue. Banner and medium rectangle
 * share create and paid, which work on a Box. Full-screen loads succeed only after initializeSdk
 * has settled. The public methods record the call first, so calls that are then ignored still
 * appear in the record.
 */
#include "game/services/sdk/MediationSdk.h"

#include "game/services/sdk/ServiceQueue.h"

namespace spruce::sdk {

const char* toString(MediationBannerPosition p) {
  switch (p) {
    case MediationBannerPosition::TopCenter:
      return "TopCenter";
    case MediationBannerPosition::BottomCenter:
      return "BottomCenter";
    case MediationBannerPosition::Centered:
      return "Centered";
  }
  return "Centered";
}

namespace {

constexpr const char* kNetwork = "StandInNetwork";

// Vertical anchor of a box: 1 is the top edge, 0 the bottom, 0.5 the middle. The final return
// gives an unlisted value the middle, in line with toString, which calls it "Centered".
float anchorOf(MediationBannerPosition p) {
  switch (p) {
    case MediationBannerPosition::TopCenter:
      return 1;
    case MediationBannerPosition::BottomCenter:
      return 0;
    case MediationBannerPosition::Centered:
      return 0.5f;
  }
  return 0.5f;
}

}  // namespace

StandInMediation::StandInMediation(const AdsSdkScript& script)
    : StandInService("mediation"), script_(script) {
  interstitial_.format = "Interstitial";
  interstitial_.outcomes = AdOutcomes(script.interstitial);
  rewarded_.format = "Rewarded";
  rewarded_.outcomes = AdOutcomes(script.rewarded);
  banner_.outcomes = AdOutcomes(script.banner);
  mrec_.outcomes = AdOutcomes(script.mrec);
  if (script.throwOnNextCall) throwOnNextCall();
}

StandInMediation::~StandInMediation() = default;

MediationAdInfo StandInMediation::info(const std::string& unit, const std::string& format) const {
  return {kNetwork, unit, format, script_.revenue};
}

void StandInMediation::initializeSdk() {
  record("initializeSdk");
  // A repeated call, during the start or after it, posts nothing, so onSdkInitialized fires at
  // most once. With Init::Never the callback doesn't come and full-screen loads keep failing.
  if (initialized_ || initializing_ || script_.init == AdsSdkScript::Init::Never) return;
  initializing_ = true;
  postLater(alive_, script_.initSeconds, "mediation initialized", [this] {
    initializing_ = false;
    // Set before the event is invoked, so that a handler which loads an ad straight away already
    // finds the SDK initialized.
    initialized_ = true;
    recordCallback("onSdkInitialized");
    onSdkInitialized.invoke(MediationSdkConfiguration{});
  });
}

void StandInMediation::setMuted(bool muted) {
  record("setMuted", {{"muted", muted}});
  muted_ = muted;
}

// ---- full-screen formats ----

void StandInMediation::load(FullScreen& ad, MediationAdEvents& events, const std::string& unit) {
  // A second load while one is pending, or while the card is up, is dropped without any callback.
  // A load from Ready is accepted and gives up the ready ad: the state returns to Loading, and
  // ready answers false until the new load settles.
  if (ad.state == AdState::Loading || ad.state == AdState::Showing) return;
  ad.state = AdState::Loading;
  ad.unit = unit;
  uint64_t epoch = ++ad.epoch;
  std::string error = "the SDK is not initialized";
  // The outcome is fixed here, not when the callback runs: a load made during the start fails even
  // if the SDK is initialized before loadSeconds have passed. Before initialization nextLoad isn't
  // asked, and the error text above is the one reported.
  bool ok = initialized_ && ad.outcomes.nextLoad(error);
  postLater(alive_, ad.outcomes.script().loadSeconds, ad.format + " load",
            [this, &ad, &events, unit, epoch, ok, error] {
              if (epoch != ad.epoch) return;
              if (ok) {
                // The state changes before the event, so a handler can show the ad from within
                // onAdLoaded. On failure NotLoaded likewise lets the handler of onAdLoadFailed
                // load again at once.
                ad.state = AdState::Ready;
                recordCallback("on" + ad.format + "Loaded", {{"unit", unit}});
                events.onAdLoaded.invoke(unit, info(unit, ad.format));
              } else {
                ad.state = AdState::NotLoaded;
                recordCallback("on" + ad.format + "LoadFailed", {{"unit", unit}, {"error", error}});
                events.onAdLoadFailed.invoke(unit, MediationError{204, error});
              }
            });
}

bool StandInMediation::ready(const FullScreen& ad, const std::string& unit) const {
  // Both must match: an ad loaded for unit "a" isn't ready for unit "b", even though the format
  // has just one slot.
  return ad.state == AdState::Ready && ad.unit == unit;
}

void StandInMediation::show(FullScreen& ad, MediationAdEvents& events, const std::string& unit,
                            bool rewardedAd) {
  std::string error;
  if (!ready(ad, unit))
    error = "no " + ad.format + " ad is ready";
  else if (!ad.outcomes.nextShow(error)) {
  } else {
    FullScreenRequest request;
    request.sdk = serviceName();
    request.format = ad.format;
    request.countdown = ad.outcomes.script().cardSeconds;
    request.closedEarly = ad.outcomes.script().closedEarly;
    request.opened = [this, &ad] {
      recordCallback("on" + ad.format + "Displayed", {{"unit", ad.unit}});
    };
    // Runs when the card closes. The order is fixed: revenue, then the reward if the ad is a
    // rewarded one and was watched, then hidden. Revenue is reported even when the ad wasn't
    // watched to the end.
    request.closed = [this, &ad, &events, unit, rewardedAd](bool watched) {
      MediationAdInfo i = info(unit, ad.format);
      recordCallback("on" + ad.format + "RevenuePaid", {{"unit", unit}, {"revenue", i.revenue}});
      events.onAdRevenuePaid.invoke(unit, i);
      if (rewardedAd && watched) {
        recordCallback("onRewardedAdReceivedReward", {{"unit", unit}});
        events.onAdReceivedReward.invoke(unit, MediationReward{}, i);
      }
      // Must come before onAdHidden: load ignores calls while the state is Showing, so a handler
      // that loads the next ad there would otherwise get nothing.
      ad.state = AdState::Closed;
      recordCallback("on" + ad.format + "Hidden", {{"unit", unit}, {"watched", watched}});
      events.onAdHidden.invoke(unit, i);
    };
    // The card and its callbacks run later; the live stand-in keeps `ad` and `events`.
    std::weak_ptr<bool> weak = alive_;
    // Moved into a local first, since the assignment below overwrites request.closed; the wrapper
    // then calls its own captured copy. The wrapped function holds this, ad and events without
    // owning them, so the weak flag has to be tested before it is entered.
    auto closed = std::move(request.closed);
    request.closed = [weak, closed](bool watched) {
      if (!weak.expired()) closed(watched);
    };
    auto opened = std::move(request.opened);
    request.opened = [weak, opened] {
      if (!weak.expired()) opened();
    };
    // A refusal by the queue leaves the state at Ready, so the same ad can be shown again later
    // without a new load.
    if (ServiceQueue::get().showFullScreen(std::move(request))) {
      ad.state = AdState::Showing;
      return;
    }
    error = "another full-screen ad is showing";
  }
  // Every failed show ends here. The event is posted instead of being invoked inside show, so the
  // caller gets it as a callback like the others.
  postLater(alive_, 0, ad.format + " display failed", [this, &ad, &events, unit, error] {
    recordCallback("on" + ad.format + "DisplayFailed", {{"unit", unit}, {"error", error}});
    events.onAdDisplayFailed.invoke(unit, MediationError{-1, error}, info(unit, ad.format));
  });
}

void StandInMediation::loadInterstitial(const std::string& unit) {
  record("loadInterstitial", {{"unit", unit}});
  load(interstitial_, interstitial, unit);
}
bool StandInMediation::isInterstitialReady(const std::string& unit) {
  record("isInterstitialReady", {{"unit", unit}});
  return ready(interstitial_, unit);
}
void StandInMediation::showInterstitial(const std::string& unit) {
  record("showInterstitial", {{"unit", unit}});
  show(interstitial_, interstitial, unit, false);
}
void StandInMediation::loadRewardedAd(const std::string& unit) {
  record("loadRewardedAd", {{"unit", unit}});
  load(rewarded_, rewarded, unit);
}
bool StandInMediation::isRewardedAdReady(const std::string& unit) {
  record("isRewardedAdReady", {{"unit", unit}});
  return ready(rewarded_, unit);
}
void StandInMediation::showRewardedAd(const std::string& unit) {
  record("showRewardedAd", {{"unit", unit}});
  show(rewarded_, rewarded, unit, true);
}

// ---- banner and medium rectangle ----

void StandInMediation::create(Box& b, MediationAdEvents& events, const std::string& unit,
                              MediationBannerPosition position, const std::string& format,
                              engine::Vec2 size) {
  b.unit = unit;
  b.loaded = false;
  // Replaces and destroys the box of an earlier create. The load result is drawn right away,
  // without a separate load call by the game.
  b.box = std::make_unique<PlaceholderBox>("Mediation" + format, format, size, anchorOf(position));
  std::string error;
  bool ok = b.outcomes.nextLoad(error);
  // The SDK loads these itself once they are created.
  postLater(alive_, b.outcomes.script().loadSeconds, format + " load",
            [this, &b, &events, unit, format, ok, error] {
              // Drops a load whose box has since been created for another unit. Creating "a" and
              // then "b" before "a" settles leaves b.unit at "b", so the callback of "a" changes
              // nothing.
              if (b.unit != unit) return;
              b.loaded = ok;
              if (ok) {
                recordCallback("on" + format + "Loaded", {{"unit", unit}});
                events.onAdLoaded.invoke(unit, info(unit, format));
                // Covers a box that was shown before its load settled: showBanner and showMRec
                // don't pay while loaded is false, so the impression is paid here.
                if (b.box && b.box->shown()) paid(events, unit, format);
              } else {
                recordCallback("on" + format + "LoadFailed", {{"unit", unit}, {"error", error}});
                events.onAdLoadFailed.invoke(unit, MediationError{204, error});
              }
            });
}

void StandInMediation::paid(MediationAdEvents& events, const std::string& unit,
                            const std::string& format) {
  // The ad info is built now and captured by value, while the event itself is posted with no
  // delay.
  MediationAdInfo i = info(unit, format);
  postLater(alive_, 0, format + " paid", [this, &events, unit, format, i] {
    recordCallback("on" + format + "RevenuePaid", {{"unit", unit}, {"revenue", i.revenue}});
    events.onAdRevenuePaid.invoke(unit, i);
  });
}

void StandInMediation::createBanner(const std::string& unit, MediationBannerPosition position) {
  record("createBanner", {{"unit", unit}, {"position", toString(position)}});
  create(banner_, banner, unit, position, "Banner", {1080, 170});
}
void StandInMediation::setBannerBackgroundColor(const std::string& unit, engine::Color color) {
  record("setBannerBackgroundColor",
         {{"unit", unit}, {"rgba", {color.r, color.g, color.b, color.a}}});
}
void StandInMediation::showBanner(const std::string& unit) {
  record("showBanner", {{"unit", unit}});
  if (!banner_.box || banner_.unit != unit) return;
  bool wasShown = banner_.box->shown();
  banner_.box->setShown(true);
  // Pays only on the change from hidden to shown. Two shows in a row pay once; show, hide, show of
  // a loaded banner pays twice.
  if (!wasShown && banner_.loaded) paid(banner, unit, "Banner");
}
void StandInMediation::hideBanner(const std::string& unit) {
  record("hideBanner", {{"unit", unit}});
  if (banner_.box && banner_.unit == unit) banner_.box->setShown(false);
}
void StandInMediation::createMRec(const std::string& unit, MediationBannerPosition position) {
  record("createMRec", {{"unit", unit}, {"position", toString(position)}});
  create(mrec_, mrec, unit, position, "MRec", {750, 625});
}
void StandInMediation::showMRec(const std::string& unit) {
  record("showMRec", {{"unit", unit}});
  if (!mrec_.box || mrec_.unit != unit) return;
  bool wasShown = mrec_.box->shown();
  mrec_.box->setShown(true);
  if (!wasShown && mrec_.loaded) paid(mrec, unit, "MRec");
}
void StandInMediation::hideMRec(const std::string& unit) {
  record("hideMRec", {{"unit", unit}});
  if (mrec_.box && mrec_.unit == unit) mrec_.box->setShown(false);
}

bool StandInMediation::bannerShown() const {
  return banner_.box && banner_.box->shown();
}
bool StandInMediation::mrecShown() const {
  return mrec_.box && mrec_.box->shown();
}

}  // namespace spruce::sdk
