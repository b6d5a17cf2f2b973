// The toast component on the platform bridge (short and long, and a missing bridge), and the
// reward button revealing its text only when a rewarded ad paid out.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "game/frontend/FrontGame.h"
#include "game/frontend/ShowAd.h"
#include "game/frontend/ToastManager.h"
#include "game/services/AdsManager.h"
#include "game/services/sdk/AndroidBridge.h"
#include "game/services/sdk/ServiceQueue.h"
#include "game/services/sdk/Services.h"

using namespace engine;
using namespace spruce;

namespace {

class ToastRewardTest : public test::FrontGame {
 protected:
  std::string toastText() { return sdk::Services::standIns().android->toastText(); }
};

TEST_F(ToastRewardTest, AToastShowsForItsShortOrLongTimeAndSurvivesSceneLoads) {
  boot(1);
  game->stepSeconds(0.2);
  ToastManager* t = ToastManager::instance.get();
  ASSERT_TRUE(t) << "placed once with the objects that live for the run";
  EXPECT_TRUE(t->currentActivity) << "the activity read at start";
  // The pointer taken before the load is compared with the instance after it, so a manager
  // destroyed and made anew by the scene would fail here.
  world().loadScene(2);
  game->stepSeconds(0.2);
  ASSERT_EQ(ToastManager::instance.get(), t) << "the same copy after a scene load";

  t->SendToast("Saved");
  game->step();
  EXPECT_EQ(toastText(), "Saved");
  game->stepSeconds(2.1);
  EXPECT_EQ(toastText(), "") << "a short toast is gone after 2 s";
  t->SendToastLong("Still here");
  game->step();
  game->stepSeconds(3.0);
  EXPECT_EQ(toastText(), "Still here");
  // The long toast is still up 3.0 s after it appeared and gone by 3.6 s, so its time ends between
  // the two.
  game->stepSeconds(0.6);
  EXPECT_EQ(toastText(), "");
}

TEST_F(ToastRewardTest, WithoutTheBridgeAToastShowsNothingAndTheGameGoesOn) {
  // The missing bridge is scripted before the boot because the manager reads the activity once, at
  // its start.
  scriptServices(R"({"toast": {"bridge": false}})");
  boot(1);
  game->stepSeconds(0.2);
  ToastManager* t = ToastManager::instance.get();
  ASSERT_TRUE(t);
  EXPECT_FALSE(t->currentActivity);
  t->SendToast("Saved");
  t->SendToastLong("Saved");
  game->step();
  EXPECT_EQ(toastText(), "");
  EXPECT_TRUE(Log::contains("toast failed", LogLevel::Warning));
  EXPECT_TRUE(menu()) << "the menu runs on";
}

// The reward button on a screen of its own: its text hidden until the reward.
TEST_F(ToastRewardTest, TheRewardButtonShowsItsTextOnlyWhenTheAdPaysOut) {
  // The two cases differ only in how the scripted ad ends; shown is the text's expected state
  // afterwards.
  struct Case {
    const char* name;
    bool closedEarly;
    bool shown;
  } cases[] = {{"watched to the end", false, true}, {"closed early: no reward", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scriptServices(std::string(R"({"mediation": {"rewarded": {"reward": ")") +
                   (c.closedEarly ? "closedEarly" : "earned") + R"("}}})");
    boot(1);
    Prefs::setInt("isAgeConsentGiven", 1);
    AdsManager::instance->LoadAds();
    game->stepSeconds(1.0);
    GameObject* button = world().createObject("rewardButton");
    GameObject* text = world().createObject("rewardText", button);
    // The text is hidden by hand, so if it is active at the end, the ad's payout switched it on.
    text->setActive(false);
    ShowAd* ad = button->addComponent<ShowAd>();
    ad->TxtMeshProOBJ = text;
    ad->WatchAd();
    game->step();
    EXPECT_TRUE(sdk::ServiceQueue::get().fullScreenShowing()) << "the ad card shows";
    // At most 600 steps, so an ad card that stays open cannot hang the test. The half second after
    // it leaves time for the ad's result to reach the button.
    for (int i = 0; i < 600 && sdk::ServiceQueue::get().fullScreenShowing(); ++i) game->step();
    game->stepSeconds(0.5);
    EXPECT_EQ(text->activeSelf(), c.shown);
  }
}

}  // namespace
