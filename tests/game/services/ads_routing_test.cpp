// The game's ads: which SDK shows a rewarded ad or an interstitial by the device gates, the age
// gate's answer and what each SDK has ready; when the reward runs; the interstitial cooldown,
// coffee breaks, retries, the app-open rule and the connectivity gate.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Modules.h"
#include "game/core/Keys.h"
#include "game/core/SaveSystem.h"
#include "game/services/AdCaller.h"
#include "game/services/AdmobIntilization.h"
#include "game/services/AdsIds.h"
#include "game/services/AdsManager.h"
#include "game/services/BigBanner.h"
#include "game/services/RemoteManager.h"
#include "game/services/sdk/AnalyticsServices.h"
#include "game/services/sdk/ServiceQueue.h"
#include "game/services/sdk/Services.h"
#include "support/Harness.h"

using namespace engine;
using namespace spruce;
using sdk::Services;

namespace {

struct Gates {
  int ageConsent = 1, maxAdStop = 0, adsStop = 0, noAds = 0;
};

class AdsRoutingTest : public test::EngineTest {
 protected:
  // Runs after an early ASSERT exit too, so a test that stopped the game clock or scripted
  // failures does not pass them on to the next one.
  void TearDown() override {
    Services::setScript({});
    Services::useStandIns();
    Time::setTimeScale(1);
    EngineTest::TearDown();
  }
  // The ads objects as the persistent prefab has them, started on `script` behind `gates`.
  void boot(const Gates& g, const sdk::ServiceScript& script = {}) {
    // The gates are stored before any ads component exists, so whatever a component reads while
    // starting is already this test's value.
    Prefs::setInt(keys::isAgeConsentGiven, g.ageConsent);
    Prefs::setInt(keys::MaxAdStop, g.maxAdStop);
    Prefs::setInt(keys::AdsStop, g.adsStop);
    Prefs::setInt(keys::NoAds, g.noAds);
    Services::setScript(script);
    // Taken anew on every boot, so call logs and load counts start with this boot rather than with
    // an earlier case of the same test.
    s = Services::useStandIns();
    sdk::AnalyticsServices::useStandIns();
    GameObject* root = make("persistent");
    GameObject* ads = make("adsManager", root);
    manager = ads->addComponent<AdsManager>();
    manager->InterstitialAdUnitId_Android = "inter";
    manager->RewardedAdUnitId_Android = "rewarded";
    manager->MRecAdUnitId = "mrec";
    manager->BannerAdUnitId = "banner";
    GameObject* admobObject = make("admob", root);
    admobObject->addComponent<AppOpen_Code>();
    admob = admobObject->addComponent<AdmobIntilization>();
    admobObject->addComponent<BigBanner>();
    caller = make("adCaller", root)->addComponent<AdCaller>();
    remote = make("remoteManager", root)->addComponent<RemoteManager>();
    // Long enough for the first load answers, yet shorter than the 5 s retry gap: the retry test
    // relies on finding exactly one failure counted here.
    stepSeconds(3);  // both SDKs started and loaded
  }
  // Steps until no card is open and nothing is due (at most 10 s).
  void settle() {
    // Steps before it looks, so a request made just before the call gets at least one frame.
    // Reaching the limit raises no failure here; the caller's own expectations have to notice a
    // card that stayed open.
    for (int i = 0; i < 600; ++i) {
      step();
      if (!sdk::ServiceQueue::get().fullScreenShowing() && sdk::ServiceQueue::get().pending() == 0)
        break;
    }
    // Outlasts the 0.2 s of game time between the second SDK's reward callback and the reward
    // itself, so reward counts are final when settle returns.
    stepSeconds(0.5);
  }
  // The ad show events sent: "network placement".
  std::vector<std::string> showEvents() {
    // The log runs from boot onwards and reading it does not empty it. A test that sends several
    // requests therefore compares sizes before and after instead of expecting a single entry.
    std::vector<std::string> out;
    for (auto& c : sdk::AnalyticsServices::standIns().gameAnalytics->calls("ad"))
      out.push_back(c["network"].get<std::string>() + " " + c["placement"].get<std::string>());
    return out;
  }
  size_t cards(const char* sdkName, const char* callback) {
    return sdkName == std::string("mediation") ? s.mediation->callbacks(callback).size()
                                               : s.mobileAds->callbacks(callback).size();
  }

  // Refilled by boot. The component pointers below belong to the current world, so after a world
  // is replaced they must not be used until boot has run again.
  sdk::ServiceStandIns s;
  AdsManager* manager = nullptr;
  AdmobIntilization* admob = nullptr;
  AdCaller* caller = nullptr;
  RemoteManager* remote = nullptr;
};

TEST_F(AdsRoutingTest, ARewardedRequestGoesToTheSdkTheGatesAndReadinessAllow) {
  sdk::ServiceScript maxEmpty;
  maxEmpty.mediation.rewarded.alwaysFails = true;
  // Copied from maxEmpty, so it keeps the mediation failure and adds the second SDK's.
  sdk::ServiceScript bothEmpty = maxEmpty;
  bothEmpty.mobileAds.rewarded.alwaysFails = true;
  struct Case {
    const char* what;
    Gates gates;
    sdk::ServiceScript script;
    std::vector<std::string> events;
    int rewards;
  };
  // Gates are filled by position: age consent, maxAdStop, adsStop, noAds. So {1, 1, 0, 0} is
  // consent given with mediation stopped, and {2, 0, 0, 0} is consent declined with both SDKs
  // allowed by the device.
  const Case cases[] = {
      {"mediation ready", {1, 0, 0, 0}, {}, {"MAX Rewarded"}, 1},
      {"mediation switched off for the device", {1, 1, 0, 0}, {}, {"ADMOB Rewarded"}, 1},
      {"mediation has nothing: the second SDK", {1, 0, 0, 0}, maxEmpty, {"ADMOB Rewarded"}, 1},
      {"age gate declined: no mediation, nothing shown", {2, 0, 0, 0}, {}, {}, 0},
      {"nothing anywhere", {1, 0, 0, 0}, bothEmpty, {}, 0},
      {"small device: no ads at all", {1, 1, 1, 1}, {}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The old world is destroyed before the new one is built. Assigning the new world directly
    // would construct it while the old one was still alive.
    world.reset();
    world = std::make_unique<World>();
    Modules::installAll(*world);
    boot(c.gates, c.script);
    int rewards = 0;
    // A fresh caller has a length of 0, which ends at once and would set isShowAd again. With 30 s
    // the cooldown is still running when it is checked after settle.
    caller->time = 30;
    AdsManager::RequestRewardedAd([&] { ++rewards; });
    EXPECT_EQ(rewards, 0) << "never inside the request";
    settle();
    EXPECT_EQ(showEvents(), c.events);
    EXPECT_EQ(rewards, c.rewards);
    if (c.rewards) {
      EXPECT_FALSE(caller->isShowAd) << "an earned reward restarts the cooldown";
    }
  }
}

// Differs from the rewarded routing in one row: with the age gate declined, an interstitial still
// comes from the second SDK, while a rewarded request shows nothing.
TEST_F(AdsRoutingTest, AnInterstitialRequestGoesToTheSdkTheGatesAndReadinessAllow) {
  sdk::ServiceScript maxEmpty;
  maxEmpty.mediation.interstitial.alwaysFails = true;
  struct Case {
    const char* what;
    Gates gates;
    sdk::ServiceScript script;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"mediation ready", {1, 0, 0, 0}, {}, {"MAX Intersitial"}},
      {"age gate declined: the second SDK still serves", {2, 0, 0, 0}, {}, {"ADMOB Intersitial"}},
      {"mediation switched off", {1, 1, 0, 0}, {}, {"ADMOB Intersitial"}},
      {"mediation has nothing", {1, 0, 0, 0}, maxEmpty, {"ADMOB Intersitial"}},
      {"no ads on this device", {1, 1, 1, 1}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world.reset();
    world = std::make_unique<World>();
    Modules::installAll(*world);
    boot(c.gates, c.script);
    caller->ShowIntersitial();
    settle();
    EXPECT_EQ(showEvents(), c.events);
  }
}

TEST_F(AdsRoutingTest, TheCooldownGatesRequestsAndItsLengthFollowsProgress) {
  boot({2, 0, 0, 0});
  GameObject* saveObject = make("save");
  SaveSystem* save = saveObject->addComponent<SaveSystem>();
  save->DataFields.totalLevels.resize(34);
  // The last three values are the lengths for 0 to 4, 5 to 9 and 10 or more played levels. The
  // cases stand on both sides of each step: 4 gives 20 and 5 gives 30, 9 gives 30 and 10 gives 40.
  remote->setAdTimers({45, 20, 30, 40});
  struct Case {
    int played;    // the first slots marked played
    float length;  // the cooldown a passing request sets
  };
  for (Case c : {Case{0, 20}, Case{4, 20}, Case{5, 30}, Case{9, 30}, Case{10, 40}}) {
    SCOPED_TRACE(c.played);
    // Rewrites all 34 slots, so the count of played levels comes from this case alone.
    for (int i = 0; i < 34; ++i)
      save->DataFields.totalLevels[size_t(i)].levelStatus =
          i < c.played ? LevelStatus::Played : LevelStatus::Locked;
    // Opens the gate by hand instead of waiting out the cooldown that the previous case started.
    caller->TimerOn = false;
    caller->isShowAd = true;
    caller->ShowIntersitial();
    EXPECT_FLOAT_EQ(caller->time, c.length);
    // No frame has passed since the request, so the full length is still left.
    EXPECT_FLOAT_EQ(caller->timeLeft, c.length);
    EXPECT_FALSE(caller->isShowAd);
    settle();
  }
  // Running: a request is dropped, not queued; two in one frame after it ended: one passes.
  size_t shown = showEvents().size();
  caller->ShowIntersitial();
  settle();
  EXPECT_EQ(showEvents().size(), shown);
  // Cuts the running cooldown short, so that it ends by itself within the next 0.2 s and the gate
  // opens the normal way.
  caller->timeLeft = 0.05f;
  stepSeconds(0.2);
  ASSERT_TRUE(caller->isShowAd);
  caller->ShowIntersitial();
  // The first call closed the gate at once, so this one is dropped although no frame lies between
  // them.
  caller->ShowIntersitial();
  settle();
  EXPECT_EQ(showEvents().size(), shown + 1);
  // The game clock stopped: the cooldown waits.
  float left = caller->timeLeft;
  Time::setTimeScale(0);
  // Frames still run here; just the scaled time they add is 0.
  stepSeconds(1);
  EXPECT_FLOAT_EQ(caller->timeLeft, left);
  Time::setTimeScale(1);
  // A closed interstitial restarts it from the current length.
  caller->time = 12;
  // Ten slots are still marked played from the last case, so the request replaces the 12 with 40.
  caller->CallInterstitial();  // no gate of its own
  EXPECT_FLOAT_EQ(caller->time, 40) << "recomputed by the request";
  // Set again after the request and before the ad closes, so the restart on closing reads 12. The
  // half second at the end of settle leaves about 11.5 of it.
  caller->time = 12;
  settle();
  EXPECT_GT(caller->timeLeft, 11);
}

TEST_F(AdsRoutingTest, AFreshCopyStartsAtZeroSoEveryRequestPassesAndSwitchesMultiTouchOff) {
  // Switched on first, so that finding it off after boot proves the components did it.
  Input::get().multiTouchEnabled = true;
  boot({2, 0, 0, 0});
  EXPECT_FALSE(Input::get().multiTouchEnabled);
  EXPECT_FLOAT_EQ(caller->time, 0);
  EXPECT_TRUE(caller->isShowAd);
  caller->ShowIntersitial();
  settle();
  EXPECT_TRUE(caller->isShowAd) << "a cooldown of 0 is over at once";
}

TEST_F(AdsRoutingTest, FailedLoadsAreRetriedThreeTimesFiveSecondsApart) {
  sdk::ServiceScript s4;
  // Four failures use up the first load and its three retries, and the fifth load fills. The
  // counter goes 1, 2, 3 and stays at 3 when the last retry fails too.
  s4.mediation.interstitial.loadFailures = 4;
  s4.mediation.rewarded.loadFailures = 6;
  boot({1, 0, 0, 0}, s4);
  // At start: the first failure of each; then three retries 5 s apart, no fourth.
  EXPECT_EQ(manager->interRequestTime, 1);
  EXPECT_EQ(manager->rewardRequestTime, 1);
  // boot ended 3 s in, so these checks fall at about 8, 13 and 18 s, well clear of the retries
  // near 5, 10 and 15 s.
  stepSeconds(5);
  EXPECT_EQ(manager->interRequestTime, 2);
  stepSeconds(5);
  stepSeconds(5);
  EXPECT_EQ(manager->interRequestTime, 3);
  EXPECT_EQ(s.mediation->interstitialOutcomes().loads(), 4);
  stepSeconds(10);
  EXPECT_EQ(s.mediation->interstitialOutcomes().loads(), 4) << "no fourth retry";
  EXPECT_EQ(s.mediation->rewardedOutcomes().loads(), 4);
  // The next request asks again; this load fills and the count starts over.
  caller->ShowIntersitial();
  settle();
  EXPECT_EQ(manager->interRequestTime, 0);
  EXPECT_EQ(s.mediation->interstitialState(), sdk::AdState::Ready);
}

TEST_F(AdsRoutingTest, TheRewardRunsEvenWithoutAnAdCallerAndTheSecondSdksAfterAFifthOfASecond) {
  boot({1, 1, 0, 0});  // the second SDK serves
  int rewards = 0;
  // The reward has to arrive without the object whose cooldown it would restart.
  world->destroy(&caller->gameObject());
  step();
  AdsManager::RequestRewardedAd([&] { ++rewards; });
  // Stops on the frame that records the reward callback. settle would run half a second further,
  // past the 0.2 s wait that is checked next.
  for (int i = 0; i < 600 && s.mobileAds->callbacks("onUserEarnedReward").empty(); ++i) step();
  ASSERT_EQ(s.mobileAds->callbacks("onUserEarnedReward").size(), 1u);
  EXPECT_EQ(rewards, 0) << "0.2 s of game time after the reward callback";
  stepSeconds(0.25);
  EXPECT_EQ(rewards, 1);
  settle();
  EXPECT_EQ(rewards, 1);
  // Two requests before any reward: only the second routine runs.
  int first = 0, second = 0;
  AdsManager::RequestRewardedAd([&] { ++first; });
  // Sent before the first has paid out, so its action takes the place of the first one.
  AdsManager::RequestRewardedAd([&] { ++second; });
  settle();
  settle();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(AdsRoutingTest, TheAppOpenAdShowsOnReturnUnlessTheReturnIsFromAnAdOrItIsOld) {
  TestDevice& device = Device::useTestDevice();
  boot({2, 0, 0, 0});
  AppOpen_Code* open = admob->gameObject().getComponent<AppOpen_Code>();
  ASSERT_TRUE(open->_ad) << "loaded at the SDK's start";
  // Counts every show call on the second SDK, whatever the format. The interstitial below
  // therefore adds one, and an app-open ad on top of it would make two.
  auto appOpens = [&] { return s.mobileAds->calls("show").size(); };
  size_t before = appOpens();
  // Back from an interstitial: no app-open ad, and the flag is spent.
  caller->ShowIntersitial();
  settle();
  EXPECT_FALSE(admob->isPausedDuetoAd);
  size_t afterInter = appOpens();
  EXPECT_EQ(afterInter, before + 1) << "only the interstitial showed";
  // A plain return shows it.
  world->raiseApplicationFocus(false);
  world->raiseApplicationFocus(true);
  settle();
  EXPECT_EQ(appOpens(), afterInter + 1);
  ASSERT_TRUE(open->_ad) << "reloaded on closing";
  // An ad loaded five hours ago stays unshown.
  device.wallClock = device.wallClock.plusSeconds(5 * 3600);
  EXPECT_FALSE(open->IsAppOpenAdTimedOut());
  world->raiseApplicationFocus(false);
  world->raiseApplicationFocus(true);
  settle();
  EXPECT_EQ(appOpens(), afterInter + 1);
  Device::reset();
}

// Up to 1024 MB sets all three gates, 1025 to 2048 MB just the mediation one, and more than that
// none.
TEST_F(AdsRoutingTest, TheDeviceGatesFollowMemoryAndStay) {
  struct Case {
    int mb;
    int noAds, adsStop, maxAdStop;
  };
  for (Case c : {Case{512, 1, 1, 1}, Case{1024, 1, 1, 1}, Case{1025, 0, 0, 1}, Case{2048, 0, 0, 1},
                 Case{2049, 0, 0, 0}}) {
    SCOPED_TRACE(c.mb);
    // The gates are never cleared by writeDeviceGates, so a 1 from the previous case would
    // otherwise show up in this one.
    Prefs::deleteAll();
    AdsIds::writeDeviceGates(c.mb);
    EXPECT_EQ(Prefs::getInt(keys::NoAds), c.noAds);
    EXPECT_EQ(Prefs::getInt(keys::AdsStop), c.adsStop);
    EXPECT_EQ(Prefs::getInt(keys::MaxAdStop), c.maxAdStop);
    AdsIds::writeDeviceGates(8192);
    EXPECT_EQ(Prefs::getInt(keys::MaxAdStop), c.maxAdStop) << "never cleared";
  }
}

TEST_F(AdsRoutingTest, OfflineTheGateStopsTheGameUntilItsControlFindsTheNetwork) {
  boot({1, 0, 0, 0});
  // Shown while online, so that its disappearance can be seen when the network goes.
  manager->ShowMRECBanner();
  step();
  ASSERT_TRUE(s.mediation->mrecShown());
  GameObject* gateObject = make("adsIds");
  GameObject* notice = make("notice", gateObject);
  notice->setActive(false);
  AdsIds* gate = gateObject->addComponent<AdsIds>();
  gate->InterNetPopUp = notice;
  step();
  EXPECT_FALSE(notice->activeSelf());
  Device::setReachable(false);
  // Just past the 5 s interval of the gate's own check.
  stepSeconds(5.1);  // the next check
  EXPECT_TRUE(notice->activeSelf());
  EXPECT_FALSE(s.mediation->mrecShown());
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_TRUE(AudioSystem::get().paused());
  // An ad callback while offline cannot start the clock again.
  manager->LoadInterstitial();
  stepSeconds(1);
  EXPECT_EQ(Time::timeScale(), 0) << "a failed load while offline leaves the clock stopped";
  stepSeconds(10);
  EXPECT_EQ(Time::timeScale(), 0) << "the 5 s check stands still with the clock";
  // The timed check needs a running game clock, so while the game is stopped this direct call is
  // the way out. It has to find the network before it hides the notice and starts clock and sound.
  gate->CheckInterNet();
  EXPECT_TRUE(notice->activeSelf()) << "still offline";
  Device::setReachable(true);
  gate->CheckInterNet();
  EXPECT_FALSE(notice->activeSelf());
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(AudioSystem::get().paused());
}

TEST_F(AdsRoutingTest, AScenePlacingTheAdCallerOrItsOverlayOutsideThePersistentObjectsIsToldSo) {
  Log::clear();
  GameObject* loose = make("sceneAdCaller");
  GameObject* overlay = make("sceneOverlay");
  // The overlay is assigned before the first step, because the placement is checked when the
  // component gets its frame.
  loose->addComponent<AdCaller>()->coffeeBreak = overlay;
  step();
  EXPECT_TRUE(Log::contains("AdCaller on 'sceneAdCaller' is not under a persistent owner",
                            LogLevel::Warning));
  EXPECT_TRUE(Log::contains("the coffee-break overlay 'sceneOverlay'", LogLevel::Warning));
  Log::clear();
  GameObject* owner = make("owner");
  world->dontDestroyOnLoad(owner);
  GameObject* kept = make("overlay", owner);
  make("caller", owner)->addComponent<AdCaller>()->coffeeBreak = kept;
  step();
  // The loose caller from above is still in the world, so this also requires that its warning is
  // given once and not on every frame.
  EXPECT_FALSE(Log::contains("not under a persistent owner", LogLevel::Warning));
}

}  // namespace
