// A coffee break in the game scene: the overlay for 2 s during which drags refuse presses, then
// 15 s more on the level timer and an interstitial whatever the cooldown; none on small devices.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "engine/platform/Device.h"
#include "game/core/GameManager.h"
#include "game/services/AdCaller.h"
#include "game/services/RemoteManager.h"
#include "game/services/sdk/AnalyticsServices.h"
#include "game/services/sdk/ServiceQueue.h"
#include "support/Harness.h"
#include "support/SpineLevel.h"

using namespace engine;
using namespace spruce;

namespace {

class CoffeeBreakTest : public ::testing::Test {
 protected:
  void TearDown() override { Device::reset(); }
  // The test level with its first cookie's step offering coffee break 4, switched on.
  void boot(int memoryMB) {
    test::registerSpineLevel();
    Device::useTestDevice().memoryMB = memoryMB;
    AppOptions o;
    o.assets = {test::testAssets() + "/spine", test::testAssets()};
    o.scene = 2;  // straight into the game scene, past the splash and the menu
    game = std::make_unique<test::Game>(o);
    ASSERT_TRUE(game->boot()) << game->bootError();
    game->stepSeconds(0.2);
    gm = GameManager::instance.get();
    ASSERT_TRUE(gm);
    level = dynamic_cast<test::SpineLevel*>(gm->currentLevel.get());
    ASSERT_TRUE(level);
    level->coffeeBreakToggle = 4;
    RemoteManager::Instance->setStepAdList({{false, false, false, false, true, false, false}});
    game->tap({0, 0.5f, 0});  // the first touch starts the timer
  }
  bool stepUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < int(seconds * 60) && !done(); ++i) game->step();
    return done();
  }
  Vec3 at(const std::string& name) { return game->world().find(name)->transform().position(); }
  bool overlayOn() { return AdCaller::instance && AdCaller::instance->coffeeBreakOn(); }
  size_t interstitials() {
    return sdk::AnalyticsServices::standIns().gameAnalytics->calls("ad").size();
  }

  std::unique_ptr<test::Game> game;
  GameManager* gm = nullptr;
  test::SpineLevel* level = nullptr;
};

TEST_F(CoffeeBreakTest, TheBreakCoversTheScreenAddsFifteenSecondsAndShowsAnInterstitial) {
  boot(4096);
  AdCaller* caller = AdCaller::instance.get();
  ASSERT_TRUE(caller);
  EXPECT_TRUE(caller->gameObject().persistent()) << "the run's one copy, kept across loads";
  caller->time = 100;
  caller->resetTime();  // a running cooldown does not stop the break's interstitial
  game->drag(at("cookie1"), at("jar"), 0.4);
  ASSERT_TRUE(overlayOn());
  int before = gm->timeLeft;
  // While the overlay is on, a drag is refused.
  Vec3 cookie2 = at("cookie2");
  game->drag(cookie2, at("jar"), 0.3);
  EXPECT_NEAR((at("cookie2") - cookie2).length(), 0, 1e-4);
  game->stepSeconds(0.6);
  game->screenshot("/tmp/spruce-coffee-break.png");
  ASSERT_TRUE(stepUntil([&] { return !overlayOn(); }, 2));
  // 15 s more, less the seconds the break itself took.
  EXPECT_GE(gm->timeLeft, before + 12);
  EXPECT_LE(gm->timeLeft, before + 15);
  ASSERT_TRUE(stepUntil([] { return sdk::ServiceQueue::get().fullScreenShowing(); }, 1));
  game->screenshot("/tmp/spruce-coffee-break-interstitial.png");
  EXPECT_EQ(interstitials(), 1u);
}

TEST_F(CoffeeBreakTest, ASmallDeviceGetsNoBreakNoTimeAndNoAd) {
  boot(1024);
  game->drag(at("cookie1"), at("jar"), 0.4);
  int before = gm->timeLeft;
  EXPECT_FALSE(overlayOn());
  game->stepSeconds(3);
  EXPECT_FALSE(overlayOn());
  EXPECT_LE(gm->timeLeft, before);
  EXPECT_FALSE(sdk::ServiceQueue::get().fullScreenShowing());
  EXPECT_EQ(interstitials(), 0u);
}

}  // namespace
