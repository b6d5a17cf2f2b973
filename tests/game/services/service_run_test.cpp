// The stand-in services in a headless run of the app: the services script given at start-up,
// full-screen ads shown over the game and closed by scripted taps, boxes and the service log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/World.h"
#include "engine/data/Files.h"
#include "engine/platform/Device.h"
#include "engine/platform/Paths.h"
#include "game/services/sdk/ServiceQueue.h"
#include "game/services/sdk/Services.h"
#include "support/Harness.h"

using namespace engine;
using namespace spruce;
using namespace spruce::sdk;

namespace {

AppOptions runOptions() {
  AppOptions o;
  o.assets = {test::testAssets() + "/blank"};
  return o;
}

// Where the run's pictures go: SPRUCE_SHOT_DIR when set, else the test's own folder.
std::string shot(const test::Game& game, const std::string& name) {
  const char* dir = std::getenv("SPRUCE_SHOT_DIR");
  return (dir ? std::string(dir) : game.dataDir()) + "/" + name;
}

TEST(ServiceRunTest, AMalformedOrMissingServicesScriptStopsStartUpWithAClearMessage) {
  test::TempDir dir;
  struct Case {
    const char* text;  // null: no file at all
    const char* message;
  };
  const Case cases[] = {
      {R"({"mediation": {"rewarded": {"loadFailures": "three"}}})",
       "is malformed: \"mediation.rewarded.loadFailures\" must be a whole number"},
      {"{not json", "is malformed: not JSON"},
      {nullptr, "cannot read the services script"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // The counter gives every case its own name. In the null case services2.json is never written,
    // so a file left by an earlier case can't stand in for the missing one.
    std::string file = dir.file("services" + std::to_string(n++) + ".json");
    // The stream is a temporary, so it is closed at the end of this statement and the text is on
    // disk before boot() reads it.
    if (c.text) std::ofstream(file) << c.text;
    AppOptions o = runOptions();
    o.servicesFile = file;
    test::Game game(o);
    EXPECT_FALSE(game.boot());
    EXPECT_NE(game.bootError().find(c.message), std::string::npos) << game.bootError();
    EXPECT_NE(game.bootError().find(file), std::string::npos) << "names the file";
  }
}

TEST(ServiceRunTest, WithoutAScriptEveryServiceAnswersAtOnceAndWell) {
  test::Game game(runOptions());
  ASSERT_TRUE(game.boot()) << game.bootError();
  const ServiceStandIns& s = Services::standIns();
  bool started = false, loaded = false;
  // Handlers can be added before initializeSdk(), so they are in place when the first answer
  // comes.
  s.mediation->onSdkInitialized.add([&](MediationSdkConfiguration) { started = true; });
  s.mediation->interstitial.onAdLoaded.add([&](std::string, MediationAdInfo) { loaded = true; });
  Services::mediation().initializeSdk();
  // Without a script there is no latency, so one frame is enough for each answer.
  game.step();
  Services::mediation().loadInterstitial("unit");
  game.step();
  EXPECT_TRUE(started);
  EXPECT_TRUE(loaded);
  EXPECT_TRUE(Device::reachable());
}

TEST(ServiceRunTest, AHeadlessRunShowsAnInterstitialAndARewardedAdAndGoesOn) {
  test::TempDir dir;
  // The interstitial stays until its close button is tapped; the rewarded ad is watched out.
  std::string script = dir.file("services.json");
  // The interstitial's 30 s are far longer than the test waits, so only the scripted tap can end
  // it in time. The rewarded card's 3 s are short enough to run out.
  std::ofstream(script) << R"({"offline": false,
    "mobileAds": {"interstitial": {"cardSeconds": 30}},
    "mediation": {"rewarded": {"cardSeconds": 3}}})";
  std::string input = dir.file("input.jsonl");
  std::ofstream(input) << R"({"t": 1.5, "type": "down", "x": 900, "y": 160}
{"t": 1.6, "type": "up", "x": 900, "y": 160}
)";
  AppOptions o = runOptions();
  o.servicesFile = script;
  o.inputFile = input;
  test::Game game(o);
  ASSERT_TRUE(game.boot()) << game.bootError();

  std::vector<std::string> seen;
  std::shared_ptr<FullScreenAd> inter;
  Services::mobileAds().initialize({});
  game.step();
  // The callback's shared pointer is kept in `inter`, so the ad can still be shown after the
  // callback has returned.
  Services::mobileAds().loadInterstitial("inter", {}, [&](auto ad, const AdError*) { inter = ad; });
  game.step();
  ASSERT_TRUE(inter);
  inter->onAdFullScreenContentClosed.add([&] { seen.push_back("interstitial closed"); });
  inter->show();
  // Two frames and one second after boot, the press at 1.5 s is still to come, so the card must be
  // up. The next second covers both the press and the release at 1.6 s.
  game.stepSeconds(1);
  ASSERT_TRUE(ServiceQueue::get().fullScreenShowing());
  EXPECT_TRUE(game.screenshot(shot(game, "services-interstitial-card.png")));
  game.stepSeconds(1);  // the scripted tap on its close button at 1.5 s
  EXPECT_FALSE(ServiceQueue::get().fullScreenShowing());
  EXPECT_EQ(seen, (std::vector<std::string>{"interstitial closed"}));

  MediationSdk& max = Services::mediation();
  max.rewarded.onAdReceivedReward.add(
      [&](std::string, MediationReward, MediationAdInfo) { seen.push_back("reward"); });
  max.rewarded.onAdHidden.add([&](std::string, MediationAdInfo) { seen.push_back("hidden"); });
  max.initializeSdk();
  game.step();
  max.loadRewardedAd("rewarded");
  game.step();
  max.showRewardedAd("rewarded");
  // 1.5 s is half of the 3 s card, so it is still showing. With the 2 s below the total is 3.5 s,
  // past its end, and the reward must come before the hidden event.
  game.stepSeconds(1.5);
  ASSERT_TRUE(ServiceQueue::get().fullScreenShowing());
  EXPECT_TRUE(game.screenshot(shot(game, "services-rewarded-card.png")));
  game.stepSeconds(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"interstitial closed", "reward", "hidden"}));

  // Creating a box and showing it are separate calls, with a frame between them here.
  max.createMRec("mrec", MediationBannerPosition::Centered);
  max.createBanner("banner", MediationBannerPosition::BottomCenter);
  game.step();
  max.showMRec("mrec");
  max.showBanner("banner");
  game.step();
  EXPECT_TRUE(game.screenshot(shot(game, "services-boxes.png")));

  // Read while the game is still running, so the log lines must already have reached the file by
  // now.
  auto log = Files::read(Paths::dataFile("services.jsonl"));
  ASSERT_TRUE(log);
  for (
      const char* line :
      {R"({"service":"mobile-ads","call":"show","format":"Interstitial","unit":"inter"})",
       R"({"service":"mobile-ads","callback":"onAdFullScreenContentClosed","format":"Interstitial","unit":"inter","watched":false})",
       R"({"service":"mediation","callback":"onRewardedAdReceivedReward","unit":"rewarded"})",
       R"({"service":"mediation","callback":"onRewardedHidden","unit":"rewarded","watched":true})"})
    EXPECT_NE(log->find(line), std::string::npos) << line;
}

}  // namespace
