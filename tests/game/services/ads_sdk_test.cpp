// The two ads SDKs' stand-ins: start, load, show and close of each format, single-use ads, the
// script's failures and rewards, paid revenue, boxes for banners, and the service log.
#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "game/services/sdk/MediationSdk.h"
#include "game/services/sdk/MobileAdsSdk.h"
#include "game/services/sdk/ServiceQueue.h"
#include "support/Harness.h"

using namespace engine;
using namespace spruce::sdk;

namespace {

class AdsSdkTest : public spruce::test::EngineTest {
 protected:
  // Steps until no card is open and nothing is queued (at most `seconds`).
  void settle(double seconds = 10) {
    // Counts in frames of 1/60 s, so the default of 10 s is at most 600 steps. The check follows
    // the step, which gives a call made just before at least one frame.
    for (int i = 0; i < int(seconds * 60); ++i) {
      step();
      if (!ServiceQueue::get().fullScreenShowing() && ServiceQueue::get().pending() == 0) break;
    }
    step();
  }
};

// Turns the SDK's callbacks into one list, such as "inter loaded" or "rewarded reward". The
// handlers hold a pointer to this object, so it must stay where it is after listen and outlive the
// callbacks.
struct MediationLog {
  std::vector<std::string> seen;
  double revenue = 0;
  void listen(MediationSdk& sdk) {
    // The label is captured by value in each handler, because this parameter is gone by the time a
    // callback fires.
    auto on = [this](MediationAdEvents& e, std::string f) {
      e.onAdLoaded.add([this, f](std::string, MediationAdInfo) { seen.push_back(f + " loaded"); });
      e.onAdLoadFailed.add(
          [this, f](std::string, MediationError) { seen.push_back(f + " load failed"); });
      e.onAdDisplayFailed.add([this, f](std::string, MediationError, MediationAdInfo) {
        seen.push_back(f + " display failed");
      });
      e.onAdHidden.add([this, f](std::string, MediationAdInfo) { seen.push_back(f + " hidden"); });
      e.onAdReceivedReward.add([this, f](std::string, MediationReward, MediationAdInfo) {
        seen.push_back(f + " reward");
      });
      e.onAdRevenuePaid.add([this, f](std::string, MediationAdInfo i) {
        seen.push_back(f + " paid");
        // Keeps the latest payment and does not add them up.
        revenue = i.revenue;
      });
    };
    on(sdk.interstitial, "inter");
    on(sdk.rewarded, "rewarded");
    on(sdk.banner, "banner");
    on(sdk.mrec, "mrec");
    sdk.onSdkInitialized.add([this](MediationSdkConfiguration) { seen.push_back("initialized"); });
  }
};

TEST_F(AdsSdkTest, AMediationAdGoesFromNotLoadedToClosedAndIsUsedOnce) {
  StandInMediation sdk;
  MediationLog log;
  log.listen(sdk);
  sdk.initializeSdk();
  EXPECT_TRUE(log.seen.empty()) << "callbacks never arrive inside the call";
  step();
  ASSERT_TRUE(sdk.isInitialized());
  EXPECT_EQ(sdk.interstitialState(), AdState::NotLoaded);
  sdk.loadInterstitial("inter-unit");
  EXPECT_EQ(sdk.interstitialState(), AdState::Loading);
  EXPECT_FALSE(sdk.isInterstitialReady("inter-unit"));
  step();
  EXPECT_EQ(sdk.interstitialState(), AdState::Ready);
  EXPECT_TRUE(sdk.isInterstitialReady("inter-unit"));
  // Readiness belongs to the unit that was loaded, not to the format as a whole.
  EXPECT_FALSE(sdk.isInterstitialReady("another-unit"));
  sdk.showInterstitial("inter-unit");
  EXPECT_EQ(sdk.interstitialState(), AdState::Showing);
  settle();
  EXPECT_EQ(sdk.interstitialState(), AdState::Closed);
  // The payment is reported while the ad is open, before it is hidden.
  EXPECT_EQ(log.seen, (std::vector<std::string>{"initialized", "inter loaded", "inter paid",
                                                "inter hidden"}));
  EXPECT_DOUBLE_EQ(log.revenue, 0.0015);
  sdk.showInterstitial("inter-unit");
  settle();
  EXPECT_EQ(log.seen.back(), "inter display failed") << "a closed ad must be loaded again";
  auto lines = sdk.calls();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front()["service"], "mediation");
  // Two shows were asked for but one ad was hidden: the refused show reports a display failure and
  // no closing.
  EXPECT_EQ(sdk.callbacks("onInterstitialHidden").size(), 1u);
}

TEST_F(AdsSdkTest, TheScriptDecidesLoadsShowsRewardsInitAndRevenue) {
  struct Case {
    const char* what;
    AdsSdkScript script;
    std::vector<std::string> expected;  // after init, load the rewarded ad four times, then show
  };
  AdsSdkScript threeFailures;
  // The first three loads fail and the fourth fills, so the show at the end of the four loads
  // still has an ad.
  threeFailures.rewarded.loadFailures = 3;
  AdsSdkScript closedEarly;
  // The ad is shown and paid for, but the reward callback is left out.
  closedEarly.rewarded.closedEarly = true;
  AdsSdkScript showFails;
  showFails.rewarded.showFailures = 1;
  AdsSdkScript never;
  // With no start there is no "initialized" entry, and loads answer with a failure instead of
  // staying silent.
  never.init = AdsSdkScript::Init::Never;
  AdsSdkScript pricey;
  pricey.revenue = 0.25;
  pricey.rewarded.alwaysFails = true;
  const Case cases[] = {
      {"three failed loads in a row, then a fill",
       threeFailures,
       {"initialized", "rewarded load failed", "rewarded load failed", "rewarded load failed",
        "rewarded loaded", "rewarded paid", "rewarded reward", "rewarded hidden"}},
      {"closed early: no reward",
       closedEarly,
       {"initialized", "rewarded loaded", "rewarded loaded", "rewarded loaded", "rewarded loaded",
        "rewarded paid", "rewarded hidden"}},
      {"the first show fails to display",
       showFails,
       {"initialized", "rewarded loaded", "rewarded loaded", "rewarded loaded", "rewarded loaded",
        "rewarded display failed"}},
      {"init never comes: loads fail",
       never,
       {"rewarded load failed", "rewarded load failed", "rewarded load failed",
        "rewarded load failed", "rewarded display failed"}},
      {"every load fails",
       pricey,
       {"initialized", "rewarded load failed", "rewarded load failed", "rewarded load failed",
        "rewarded load failed", "rewarded display failed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new SDK for each case, since scripted failures are counted down as they are used.
    StandInMediation sdk(c.script);
    MediationLog log;
    log.listen(sdk);
    sdk.initializeSdk();
    step();
    for (int i = 0; i < 4; ++i) {
      // Each load gets its own frame, so its answer is in the log before the next load is asked
      // for.
      sdk.loadRewardedAd("rewarded-unit");
      step();
    }
    sdk.showRewardedAd("rewarded-unit");
    settle();
    EXPECT_EQ(log.seen, c.expected);
  }
}

TEST_F(AdsSdkTest, OfflineLoadsFailAndAThrowOnNextCallFailsOnlyOneCall) {
  StandInMediation sdk;
  MediationLog log;
  log.listen(sdk);
  sdk.initializeSdk();
  step();
  // A load without the network is accepted as a call and fails later through the callback, unlike
  // the exception below, which leaves the call itself.
  Device::setReachable(false);
  sdk.loadInterstitial("u");
  step();
  EXPECT_EQ(log.seen.back(), "inter load failed");
  Device::setReachable(true);
  sdk.throwOnNextCall();
  EXPECT_THROW(sdk.loadInterstitial("u"), ServiceError);
  // The throw was armed for a single call, so the same load now goes through without any reset.
  EXPECT_NO_THROW(sdk.loadInterstitial("u"));
  step();
  EXPECT_EQ(log.seen.back(), "inter loaded");
}

TEST_F(AdsSdkTest, MediationBannerAndMediumRectangleShowBoxesAndPayWhenShown) {
  StandInMediation sdk;
  MediationLog log;
  log.listen(sdk);
  sdk.initializeSdk();
  step();
  // Creating a banner or a medium rectangle also loads it: both report "loaded" with no load call,
  // but nothing is on screen until it is shown.
  sdk.createBanner("banner-unit", MediationBannerPosition::BottomCenter);
  sdk.createMRec("mrec-unit", MediationBannerPosition::TopCenter);
  step();
  EXPECT_EQ(log.seen, (std::vector<std::string>{"initialized", "banner loaded", "mrec loaded"}));
  EXPECT_FALSE(sdk.bannerShown());
  sdk.showBanner("banner-unit");
  sdk.showMRec("mrec-unit");
  // Visible at once, while the payment needs a frame.
  EXPECT_TRUE(sdk.bannerShown());
  EXPECT_TRUE(sdk.mrecShown());
  step();
  // The rectangle was shown second, so its payment is the last entry.
  EXPECT_EQ(log.seen.back(), "mrec paid");
  GameObject* box = world->find("MediationMRecBox");
  ASSERT_TRUE(box);
  // The y value grows upwards, so a large one is near the top edge.
  EXPECT_GT(box->getComponent<RectTransform>()->anchoredPosition.y, 1500) << "at the top";
  sdk.hideMRec("mrec-unit");
  EXPECT_FALSE(sdk.mrecShown());
  // The box goes within the hide call, with no frame in between.
  EXPECT_EQ(world->find("MediationMRecBox"), nullptr);
}

TEST_F(AdsSdkTest, ASecondSdkAdIsLoadedShownOnceWithItsRewardAndPaidInMicros) {
  StandInMobileAds sdk;
  std::vector<std::string> seen;
  const InitializationStatus* status = nullptr;
  // Kept apart from status, because a null status can mean either no answer yet or an answer
  // without one.
  bool initDone = false;
  sdk.initialize([&](const InitializationStatus* s) {
    initDone = true;
    status = s;
  });
  step();
  ASSERT_TRUE(initDone);
  EXPECT_NE(status, nullptr);
  std::shared_ptr<FullScreenAd> ad;
  sdk.loadRewarded("rewarded-unit", {}, [&](std::shared_ptr<FullScreenAd> a, const AdError* e) {
    seen.push_back(e ? "load failed" : "loaded");
    // The test shares ownership of the ad, which keeps it and its handlers available after this
    // callback returns.
    ad = a;
  });
  EXPECT_TRUE(seen.empty());
  step();
  ASSERT_TRUE(ad);
  int64_t micros = 0;
  // Handlers are attached before the show, so the opening and the payment are not missed.
  ad->onAdFullScreenContentOpened.add([&] { seen.push_back("opened"); });
  ad->onAdFullScreenContentClosed.add([&] { seen.push_back("closed"); });
  ad->onAdFullScreenContentFailed.add([&](AdError) { seen.push_back("failed"); });
  ad->onAdPaid.add([&](AdmobAdValue v) {
    seen.push_back("paid");
    micros = v.valueMicros;
  });
  EXPECT_TRUE(ad->canShowAd());
  ad->show([&](AdReward) { seen.push_back("reward"); });
  EXPECT_FALSE(ad->canShowAd());
  settle();
  // The reward comes before the closing, so code that reacts to the closing can already know
  // whether it was earned.
  EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "opened", "paid", "reward", "closed"}));
  EXPECT_EQ(micros, 1500);
  ad->show();
  settle();
  EXPECT_EQ(seen.back(), "failed") << "single use";
}

TEST_F(AdsSdkTest, ASecondSdkStartCanFailOrNeverComeAndLoadsBeforeItFail) {
  struct Case {
    AdsSdkScript::Init init;
    bool answered, withStatus;
  };
  // An answer alone is not enough: NoStatus calls back with a null status and its loads fail just
  // as they do when no answer comes. Loads work in the Ok case alone.
  for (Case c :
       {Case{AdsSdkScript::Init::Ok, true, true}, Case{AdsSdkScript::Init::NoStatus, true, false},
        Case{AdsSdkScript::Init::Never, false, false}}) {
    AdsSdkScript script;
    script.init = c.init;
    StandInMobileAds sdk(script);
    bool answered = false, withStatus = false;
    sdk.initialize([&](const InitializationStatus* s) {
      answered = true;
      withStatus = s != nullptr;
    });
    settle();
    EXPECT_EQ(answered, c.answered);
    EXPECT_EQ(withStatus, c.withStatus);
    bool failed = false;
    sdk.loadInterstitial(
        "u", {}, [&](std::shared_ptr<FullScreenAd>, const AdError* e) { failed = e != nullptr; });
    settle();
    EXPECT_EQ(failed, !c.withStatus);
  }
}

TEST_F(AdsSdkTest, ASecondSdkBannerViewShowsItsBoxOnceLoadedAndGoesWhenDestroyed) {
  StandInMobileAds sdk;
  // An empty callback is accepted when the caller does not need the answer.
  sdk.initialize({});
  step();
  auto view = sdk.createBannerView("big-unit", AdSize::MediumRectangle, AdPosition::Center);
  int paid = 0, opened = 0;
  view->onAdPaid.add([&](AdmobAdValue) { ++paid; });
  view->onAdFullScreenContentOpened.add([&] { ++opened; });
  view->loadAd({});
  // Called before the load has answered, so the finished load must not bring the box up by itself.
  view->hide();  // loaded hidden, as the big banner does
  step(2);
  EXPECT_EQ(world->find("SecondMRecBox"), nullptr);
  view->show();
  // The box is there as soon as show returns; the payment follows a frame later.
  EXPECT_NE(world->find("SecondMRecBox"), nullptr);
  step();
  EXPECT_EQ(paid, 1);
  view->setPosition(AdPosition::Bottom);
  // The move applies to the box already on screen, with no new load or show.
  EXPECT_LT(world->find("SecondMRecBox")->getComponent<RectTransform>()->anchoredPosition.y, 400);
  view->destroy();
  step();
  EXPECT_EQ(world->find("SecondMRecBox"), nullptr);
}

}  // namespace
