#include "game/services/sdk/MobileAdsSdk.h"

#include <cmath>

#include "game/services/sdk/ServiceQueue.h"

namespace spruce::sdk {

const char* toString(AdPosition p) {
  switch (p) {
    case AdPosition::Top:
      return "Top";
    case AdPosition::Bottom:
      return "Bottom";
    case AdPosition::Center:
      return "Center";
  }
  return "Center";
}

const char* toString(AdSize s) {
  return s == AdSize::MediumRectangle ? "MediumRectangle" : "Banner";
}

namespace {

float anchorOf(AdPosition p) {
  return p == AdPosition::Top ? 1.0f : p == AdPosition::Bottom ? 0.0f : 0.5f;
}

// One full-screen ad, good for one completed show: Loading, Ready, Showing, Closed. It has to be
// owned by a shared_ptr, because show calls shared_from_this; StandInMobileAds::load creates it
// with make_shared.
class StandInFullScreenAd : public FullScreenAd,
                            public std::enable_shared_from_this<StandInFullScreenAd> {
 public:
  StandInFullScreenAd(StandInMobileAds& sdk, std::string format, std::string unit,
                      AdOutcomes& outcomes)
      : sdk_(sdk),
        alive_(sdk.alive()),
        format_(std::move(format)),
        unit_(std::move(unit)),
        outcomes_(outcomes) {}

  bool canShowAd() override {
    if (alive_.expired()) return false;
    sdk_.call("canShowAd", values());
    return state_ == AdState::Ready;
  }

  void show(std::function<void(AdReward)> onReward) override {
    if (alive_.expired()) return;
    sdk_.call("show", values());
    std::string error;
    if (state_ != AdState::Ready)
      error = "the " + format_ + " ad was already shown or destroyed";
    else if (outcomes_.nextShow(error)) {
      // The callbacks own the ad through self, so it lasts until the card has closed even if the
      // game drops its pointer right after show.
      auto self = shared_from_this();
      FullScreenRequest request;
      request.sdk = sdk_.serviceName();
      request.format = format_;
      request.countdown = outcomes_.script().cardSeconds;
      request.closedEarly = outcomes_.script().closedEarly;
      std::weak_ptr<bool> alive = sdk_.alive();
      request.opened = [self, alive] {
        if (alive.expired()) return;
        self->sdk_.log("onAdFullScreenContentOpened", self->values());
        self->onAdFullScreenContentOpened.invoke();
      };
      request.closed = [self, alive, onReward](bool watched) {
        if (alive.expired()) return;
        AdmobAdValue value{self->sdk_.revenueMicros(), "USD", 0};
        self->sdk_.log("onAdPaid", self->values({{"valueMicros", value.valueMicros}}));
        self->onAdPaid.invoke(value);
        // The reward depends on watched and on a callback being given, not on the format. Payment
        // is reported before it in both cases.
        if (onReward && watched) {
          self->sdk_.log("onUserEarnedReward", self->values());
          onReward(AdReward{});
        }
        // Set before the closed event, so a handler that asks canShowAd gets false. The ad can't
        // become ready again; the next show needs a new load and thus a new object.
        self->state_ = AdState::Closed;
        self->sdk_.log("onAdFullScreenContentClosed", self->values({{"watched", watched}}));
        self->onAdFullScreenContentClosed.invoke();
      };
      // When the queue refuses, the state stays Ready and the same ad may be tried again.
      if (ServiceQueue::get().showFullScreen(std::move(request))) {
        state_ = AdState::Showing;
        return;
      }
      error = "another full-screen ad is showing";
    }
    // Every refused show arrives here, whether the ad wasn't ready, the script refused or the
    // queue was taken. The failure is posted, not invoked inside show.
    auto self = shared_from_this();
    postLater(sdk_.alive(), 0, format_ + " show failed", [self, error] {
      self->sdk_.log("onAdFullScreenContentFailed", self->values({{"error", error}}));
      self->onAdFullScreenContentFailed.invoke(AdError{-1, error});
    });
  }

  void destroy() override {
    if (alive_.expired()) return;
    sdk_.call("destroy", values());
    // A card that is up keeps its state, and the closed callback sets Closed when it ends. In any
    // other state the ad can't be shown from here on.
    if (state_ != AdState::Showing) state_ = AdState::Closed;
  }

  // Called by StandInMobileAds::load just before the ad is handed out. It isn't part of
  // FullScreenAd, so holders of the interface can't reach it.
  void setReady() { state_ = AdState::Ready; }

 private:
  // Puts format and unit in front of the extra values; an extra with the same key would win.
  // values({{"watched", true}}) yields format, unit and watched.
  ServiceLine values(ServiceLine more = ServiceLine::object()) const {
    ServiceLine v = {{"format", format_}, {"unit", unit_}};
    for (auto& [k, x] : more.items()) v[k] = x;
    return v;
  }
  StandInMobileAds& sdk_;
  std::weak_ptr<bool> alive_;  // the ad may outlive its stand-in
  std::string format_, unit_;
  AdOutcomes& outcomes_;
  AdState state_ = AdState::Loading;
};

// A banner or medium rectangle with its own box. The box exists from the constructor until
// destroy, so a null box_ means destroyed, and later calls are recorded but have no effect on it.
class StandInBannerView : public BannerView,
                          public std::enable_shared_from_this<StandInBannerView> {
 public:
  StandInBannerView(StandInMobileAds& sdk, std::string unit, AdSize size, AdPosition position,
                    AdOutcomes& outcomes)
      : sdk_(sdk), alive_(sdk.alive()), unit_(std::move(unit)), size_(size), outcomes_(outcomes) {
    bool mrec = size == AdSize::MediumRectangle;
    box_ = std::make_unique<PlaceholderBox>(
        mrec ? "SecondMRec" : "SecondBanner", mrec ? "Medium rectangle" : "Banner",
        mrec ? engine::Vec2{750, 625} : engine::Vec2{1080, 170}, anchorOf(position));
  }

  void loadAd(const AdRequest&) override {
    if (alive_.expired()) return;
    sdk_.call("bannerLoadAd", values());
    if (!box_) return;
    std::string error;
    // Drawn at the call; the callback only applies the result after loadSeconds.
    bool ok = outcomes_.nextLoad(error);
    auto self = shared_from_this();
    postLater(sdk_.alive(), outcomes_.script().loadSeconds, "banner load", [self, ok, error] {
      // destroy may have run while the load was pending; then neither the loaded nor the failed
      // event is sent.
      if (!self->box_) return;
      self->loaded_ = ok;
      if (ok) {
        self->sdk_.log("onBannerAdLoaded", self->values());
        self->onBannerAdLoaded.invoke();
        // A banner view shows itself once loaded, as the SDK's do.
        self->box_->setShown(!self->hidden_);
        // A view hidden before its load settled stays hidden and isn't paid here. The later show
        // finds loaded_ true and the box not shown, and pays then.
        if (!self->hidden_) self->paid();
      } else {
        self->sdk_.log("onBannerAdLoadFailed", self->values({{"error", error}}));
        self->onBannerAdLoadFailed.invoke(AdError{3, error});
      }
    });
  }
  void show() override {
    if (alive_.expired()) return;
    sdk_.call("bannerShow", values());
    // Kept even when nothing can be shown yet: a show before the load has settled clears the flag,
    // and the load callback then makes the box visible.
    hidden_ = false;
    if (!box_ || !loaded_) return;
    bool was = box_->shown();
    box_->setShown(true);
    // Only a change from hidden to shown counts as an impression, so repeated show calls don't pay
    // again.
    if (!was) paid();
  }
  void hide() override {
    if (alive_.expired()) return;
    sdk_.call("bannerHide", values());
    hidden_ = true;
    if (box_) box_->setShown(false);
  }
  void setPosition(AdPosition position) override {
    if (alive_.expired()) return;
    sdk_.call("bannerSetPosition", values({{"position", toString(position)}}));
    if (box_) box_->setAnchorY(anchorOf(position));
  }
  void destroy() override {
    if (alive_.expired()) return;
    sdk_.call("bannerDestroy", values());
    box_.reset();
  }

 private:
  void paid() {
    auto self = shared_from_this();
    postLater(sdk_.alive(), 0, "banner paid", [self] {
      AdmobAdValue value{self->sdk_.revenueMicros(), "USD", 0};
      self->sdk_.log("onAdPaid", self->values({{"valueMicros", value.valueMicros}}));
      self->onAdPaid.invoke(value);
    });
  }
  ServiceLine values(ServiceLine more = ServiceLine::object()) const {
    ServiceLine v = {{"size", toString(size_)}, {"unit", unit_}};
    for (auto& [k, x] : more.items()) v[k] = x;
    return v;
  }
  StandInMobileAds& sdk_;
  std::weak_ptr<bool> alive_;
  std::string unit_;
  AdSize size_;
  AdOutcomes& outcomes_;
  std::unique_ptr<PlaceholderBox> box_;
  bool loaded_ = false, hidden_ = false;
};

}  // namespace

StandInMobileAds::StandInMobileAds(const AdsSdkScript& script)
    : StandInService("mobile-ads"), script_(script) {
  // These keys must match the format strings used by load and createBannerView exactly, including
  // the space in "App open". Lookup there is by operator[], which would silently add a default
  // entry for a misspelled key.
  outcomes_["Interstitial"] = AdOutcomes(script.interstitial);
  outcomes_["Rewarded"] = AdOutcomes(script.rewarded);
  outcomes_["App open"] = AdOutcomes(script.appOpen);
  outcomes_["Banner"] = AdOutcomes(script.banner);
  outcomes_["MRec"] = AdOutcomes(script.mrec);
  if (script.throwOnNextCall) throwOnNextCall();
}

StandInMobileAds::~StandInMobileAds() = default;

const AdOutcomes& StandInMobileAds::outcomes(const std::string& format) const {
  // Returned for an unknown format. It is static because the function returns a reference, and
  // find is used because operator[] would insert and can't be called on a const map.
  static const AdOutcomes none;
  auto it = outcomes_.find(format);
  return it == outcomes_.end() ? none : it->second;
}

int64_t StandInMobileAds::revenueMicros() const {
  // Whole currency units to micros: a revenue of 0.0125 gives 12500. llround goes to the nearest
  // integer, where a plain cast would cut off a product that lands just below it.
  return int64_t(std::llround(script_.revenue * 1e6));
}

void StandInMobileAds::log(const std::string& callback, const ServiceLine& values) {
  recordCallback(callback, values);
}
void StandInMobileAds::call(const std::string& c, const ServiceLine& values) {
  record(c, values);
}

void StandInMobileAds::setAppPauseOnBackground(bool pause) {
  record("setAppPauseOnBackground", {{"pause", pause}});
}
void StandInMobileAds::setRaiseAdEventsOnMainThread(bool onMainThread) {
  record("setRaiseAdEventsOnMainThread", {{"onMainThread", onMainThread}});
}

void StandInMobileAds::initialize(std::function<void(const InitializationStatus*)> done) {
  record("initialize");
  // Ignored while a start is pending or after a successful one, and then done isn't called. After
  // a failed start both flags are false, so initialize can be tried again.
  if (initialized_ || initializing_ || script_.init == AdsSdkScript::Init::Never) return;
  initializing_ = true;
  bool status = script_.init == AdsSdkScript::Init::Ok;
  postLater(alive_, script_.initSeconds, "mobile ads initialized", [this, done, status] {
    initializing_ = false;
    initialized_ = status;
    recordCallback("onInitialized", {{"status", status}});
    InitializationStatus s{{{"stand-in", true}}};
    // The status lives on this callback's stack, so done may use the pointer only during the call.
    // A failed start passes null.
    if (done) done(status ? &s : nullptr);
  });
}

std::shared_ptr<BannerView> StandInMobileAds::createBannerView(const std::string& unit, AdSize size,
                                                               AdPosition position) {
  record("createBannerView",
         {{"unit", unit}, {"size", toString(size)}, {"position", toString(position)}});
  // Views of the same size share one AdOutcomes and so draw their load results from the same
  // sequence. The reference stays valid because inserting into a std::map doesn't move its
  // elements.
  return std::make_shared<StandInBannerView>(
      *this, unit, size, position, outcomes_[size == AdSize::MediumRectangle ? "MRec" : "Banner"]);
}

void StandInMobileAds::load(const std::string& format, const std::string& unit,
                            AdLoadCallback done) {
  AdOutcomes& o = outcomes_[format];
  std::string error = "the SDK is not initialized";
  // Decided at the call: without initialization nextLoad isn't asked and the error above stands.
  // Loads of one format don't block each other; each creates its own ad.
  bool ok = initialized_ && o.nextLoad(error);
  auto ad = std::make_shared<StandInFullScreenAd>(*this, format, unit, o);
  postLater(alive_, o.script().loadSeconds, format + " load",
            [this, ad, ok, error, format, unit, done] {
              if (ok) {
                ad->setReady();
                recordCallback("onAdLoaded", {{"format", format}, {"unit", unit}});
                // Exactly one argument is set: the ad on success, the error on failure. On failure
                // the error is a local that ends with the callback, and the ad made above is never
                // handed out.
                if (done) done(ad, nullptr);
              } else {
                recordCallback("onAdFailedToLoad",
                               {{"format", format}, {"unit", unit}, {"error", error}});
                AdError e{3, error};
                if (done) done(nullptr, &e);
              }
            });
}

void StandInMobileAds::loadInterstitial(const std::string& unit, const AdRequest&,
                                        AdLoadCallback done) {
  record("loadInterstitial", {{"unit", unit}});
  load("Interstitial", unit, std::move(done));
}
void StandInMobileAds::loadRewarded(const std::string& unit, const AdRequest&,
                                    AdLoadCallback done) {
  record("loadRewarded", {{"unit", unit}});
  load("Rewarded", unit, std::move(done));
}
void StandInMobileAds::loadAppOpen(const std::string& unit, const AdRequest&, AdLoadCallback done) {
  record("loadAppOpen", {{"unit", unit}});
  load("App open", unit, std::move(done));
}

}  // namespace spruce::sdk
