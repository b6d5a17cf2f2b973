// The age gate and the consent form in launches of the game: the first launch's question, its
// answer starting the splash 0.2 s later, the consent flow and the decision its purpose choices
// give, its errors, and a first launch whose services never answer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "game/services/AgeConsentManager.h"
#include "game/services/LaunchGame.h"
#include "game/services/UmpManager.h"
#include "game/services/sdk/ConsentSdk.h"

using namespace engine;
using namespace spruce;

namespace {

// Reference pixels of the panel's buttons (the scene's layout; checked below).
const Vec2 kContinue{540, 1120};
const Vec2 kDecline{540, 1280};
// The stand-in consent card's "Consent" button.
const Vec2 kConsentYes{540, 1040};

// Each test starts the game with launch() and then moves its clock by hand. Loops call launch()
// once per case and count on it to begin with no answer stored, no calls recorded and the script
// and first-launch setting of that case alone.
class AgeGateTest : public test::LaunchGame {
 protected:
  // A canvas that does not exist counts as not up, so the checks that the panel is gone hold
  // whether it was hidden or removed.
  bool panelUp() {
    GameObject* p = find("ageGateCanvas");
    return p && p->activeInHierarchy();
  }
  size_t calls(sdk::StandInService* s, const char* name) { return s->calls(name).size(); }
  // The consent settings handed to the remote-configuration service: "granted" or "denied".
  std::vector<std::string> consentsSent() {
    // One text stands for both settings: the analytics and ad storage values must agree in every
    // recorded call, and only then is the ad value enough to compare.
    std::vector<std::string> out;
    for (auto& c : standIns().remoteConfig->calls("setConsent")) {
      EXPECT_EQ(c["consent"]["analyticsStorage"], c["consent"]["adStorage"]);
      out.push_back(c["consent"]["adStorage"].get<std::string>());
    }
    return out;
  }
  // Dereferences without a check, so call it only after a launch and while the "ump" object
  // exists.
  UmpManager& ump() { return *find("ump")->getComponent<UmpManager>(); }
  static void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1);
    EXPECT_NEAR(a.y, b.y, 1);
  }
};

// The second tap falls inside the 0.2 s between the press and its effect, when the panel still
// takes input. The first answer must win: Continue stores 1 and starts mediation once, while
// Declined stores 2 and never starts it. Both answers start the consent flow exactly once.
TEST_F(AgeGateTest, TheFirstPressAnswersForGoodAndStartsTheSplashAFifthOfASecondLater) {
  struct Case {
    const char* what;
    Vec2 first, second;
    int stored;
    size_t mediationStarts;
  } cases[] = {
      {"Continue twice", kContinue, kContinue, 1, 1},
      {"Continue, then Declined", kContinue, kDecline, 1, 1},
      {"Declined, then Continue", kDecline, kContinue, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    launch({});
    game->step(2);
    ASSERT_TRUE(panelUp()) << "asked on the first launch";
    // The fixed tap points are compared with the real layout here, so a moved button fails at this
    // line rather than as a tap that hits nothing.
    expectNear(screenOf("ageContinue"), kContinue);
    expectNear(screenOf("ageDecline"), kDecline);
    // Three seconds is as long as the splash needs to reach the menu once its bar runs, so a bar
    // that ignored the missing answer would have moved well past 0%.
    game->stepSeconds(3);
    EXPECT_EQ(textOf("splashPercent"), "0%") << "the bar waits for the answer";
    EXPECT_EQ(calls(standIns().consent, "update"), 0u) << "no consent flow before the answer";
    game->tapScreen(c.first);
    game->stepSeconds(0.05);
    game->tapScreen(c.second);
    game->stepSeconds(0.05);
    // Now 0.1 s after the first press, half of the delay: nothing is stored and the panel is still
    // up.
    EXPECT_EQ(Prefs::getInt(keys::isAgeConsentGiven), 0) << "stored 0.2 s after the press";
    EXPECT_TRUE(panelUp());
    // Brings the time since the first press to 0.25 s, just past the 0.2 s delay. Counted from the
    // second press it is 0.2 s.
    game->stepSeconds(0.15);
    EXPECT_EQ(Prefs::getInt(keys::isAgeConsentGiven), c.stored);
    EXPECT_FALSE(panelUp());
    game->stepSeconds(0.3);
    EXPECT_NE(textOf("splashPercent"), "0%") << "the bar runs";
    EXPECT_EQ(calls(standIns().mediation, "initializeSdk"), c.mediationStarts);
    EXPECT_EQ(calls(standIns().consent, "update"), 1u) << "one consent flow";
    game->stepSeconds(3);
    EXPECT_EQ(world().activeScene(), 1) << "the menu, 3 s after the bar started";
    // Asked again in the menu, so that a late start of mediation after Declined, or a second start
    // after Continue, would be caught.
    EXPECT_EQ(calls(standIns().mediation, "initializeSdk"), c.mediationStarts);
  }
}

TEST_F(AgeGateTest, ALaterLaunchAsksNothingAndRunsTheConsentFlowAtStart) {
  // With no first launch there is no answer to wait for, so the consent flow must have asked for
  // its update within the first half second.
  launch({.firstLaunch = false});
  game->stepSeconds(0.5);
  EXPECT_FALSE(panelUp());
  EXPECT_EQ(calls(standIns().consent, "update"), 1u);
  auto update = standIns().consent->calls("update")[0];
  EXPECT_EQ(update["tagForUnderAgeOfConsent"], false);
  EXPECT_EQ(update["debugGeography"], int(sdk::DebugGeography::EEA));
  EXPECT_EQ(update["testDeviceHashedIds"].dump(), R"([""])") << "test mode is off";
  game->stepSeconds(3);
  EXPECT_EQ(world().activeScene(), 1);
}

TEST_F(AgeGateTest, ThePanelsLinksOpenThePolicyAndTermsPagesOfTheConfiguredHost) {
  launch({});
  // Opening is switched on after the launch and before the taps, because the test also checks that
  // both requests were really opened.
  Device::setURLOpeningEnabled(true);
  game->step(2);
  game->tapScreen(screenOf("agePrivacy"));
  game->tapScreen(screenOf("ageTerms"));
  game->step();
  const auto& urls = Device::urlRequests();
  ASSERT_EQ(urls.size(), 2u);
  EXPECT_EQ(urls[0].url, "https://" + Device::webHost() + "/web/policy");
  EXPECT_EQ(urls[1].url, "https://" + Device::webHost() + "/web/termmsandconditions");
  EXPECT_TRUE(urls[0].opened && urls[1].opened);
  EXPECT_TRUE(panelUp()) << "a link is no answer";
  EXPECT_EQ(Prefs::getInt(keys::isAgeConsentGiven), 0);
}

// Calls the static function directly, without a game. Character n of the text is purpose n,
// counted from 1. Purposes 1, 2, 7, 9 and 10 must all be set, or the earlier decision is returned
// unchanged. In "1101001011" those five are set but 3 is not, so the answer is '0'. Purposes 5, 6
// and 8 play no part: "1111001011" lacks them and still grants.
TEST(ConsentDecision, PurposesOneTwoSevenNineAndTenDecideAndThreeAndFourGrant) {
  struct Case {
    const char* purposes;
    // The null character means that no decision has been made yet, which is different from the
    // denial '0'.
    char16_t before, after;
  } cases[] = {
      {"1111111111", u'\0', u'1'},    // ten purposes given: granted
      {"11111111111", u'\0', u'1'},   //
      {"1111001011", u'\0', u'1'},    // 1, 2, 3, 4, 7, 9, 10
      {"1101001011", u'\0', u'0'},    // 1, 2, 7, 9, 10 without 3: denied
      {"1100001011", u'1', u'0'},     // without 3 and 4
      {"0111111111", u'\0', u'\0'},   // purpose 1 unset: no decision
      {"0111111111", u'1', u'1'},     // ... keeps the earlier one
      {"111111111", u'\0', u'\0'},    // purpose 10 past the end counts as unset
      {"11111111", u'1', u'1'},       // purpose 9 past the end
      {"111111111111", u'\0', u'1'},  // twelve
      {"", u'0', u'0'},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UmpManager::decisionOf(c.purposes, c.before), c.after) << c.purposes;
}

// After a dismissal the stored text is turned into a decision, which is sent on. The copy has
// eleven places: ten characters get a '0' added, and a twelfth is dropped. Only '1' is sent as
// granted, so an undecided null character goes out as denied.
TEST_F(AgeGateTest, TheStoredPurposesGiveTheConsentSentAfterEachDismissal) {
  struct Case {
    const char* what;
    std::vector<std::string> purposes;  // stored as each showing is dismissed
    std::vector<std::string> sent;
    std::string copied;  // `purposeConsentsDefault` at the end
  } cases[] = {
      {"ten purposes: granted", {"1111111111"}, {"granted"}, "11111111110"},
      {"purpose 3 unset: denied", {"1101001011"}, {"denied"}, "11010010110"},
      {"purpose 1 unset: the first decision is the null character",
       {"0111111111"},
       {"denied"},
       "01111111110"},
      {"twelve characters: eleven copied", {"111111111110"}, {"granted"}, "11111111111"},
      {"a later showing keeps the decision",
       {"1111111111", "0111111111"},
       {"granted", "granted"},
       "01111111110"},
      {"no text: nothing sent, the form again", {"", "1101001011"}, {"denied"}, "11010010110"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The form waits for a choice made by the test, and it stays required after a dismissal, so it
    // comes up again for the next text in the case.
    launch({.script = R"({"consent": {"choice": "tap", "stillRequired": true}})",
            .firstLaunch = false});
    for (const std::string& text : c.purposes) {
      game->stepSeconds(0.2);
      ASSERT_TRUE(standIns().consent->card()) << "the form is up";
      // The choice is Consent every time, even in the cases that end in "denied": the stored text
      // decides, not the button. The text is written before the game steps on, so that it is in
      // place when the dismissal is handled.
      standIns().consent->choose(true);
      Prefs::setString(sdk::ConsentStore::kPurposeConsents, text);
    }
    // Gives the last dismissal time to be handled; the loop waits only before a showing.
    game->stepSeconds(0.2);
    EXPECT_EQ(consentsSent(), c.sent);
    EXPECT_EQ(std::string(ump().purposeConsentsDefault.begin(), ump().purposeConsentsDefault.end()),
              c.copied);
  }
}

// The form answers itself after 0.5 s, so three showings fit into the first 2.5 s. By 6 s a fourth
// would have appeared if nothing limited them. Each of the three dismissals sends its own consent.
TEST_F(AgeGateTest, AFormThatStaysRequiredComesBackAtMostThreeTimesARun) {
  launch({.script = R"({"consent": {"stillRequired": true, "choiceSeconds": 0.5}})",
          .firstLaunch = false});
  game->stepSeconds(2.5);
  EXPECT_EQ(ump().formsShown(), 3);
  game->stepSeconds(3.5);
  EXPECT_EQ(standIns().consent->formsShown(), 3);
  EXPECT_EQ(consentsSent(), (std::vector<std::string>(3, "granted")));
  EXPECT_TRUE(Log::contains("still required after 3 showings", LogLevel::Warning));
  EXPECT_EQ(world().activeScene(), 1) << "the splash went on meanwhile";
}

// The number of loads tells how far the flow got: a failed update or a missing form stops it
// before loading, while the other cases stop after one load. Four seconds leaves room for a retry
// to show up and for the splash to reach the menu.
TEST_F(AgeGateTest, ConsentErrorsAndAFormNotRequiredEndTheFlowQuietly) {
  struct Case {
    const char* what;
    const char* script;
    size_t loads;
  } cases[] = {
      {"the update fails", R"({"consent": {"updateError": true}})", 0},
      {"no form available", R"({"consent": {"formAvailable": false}})", 0},
      {"the form does not load", R"({"consent": {"loadError": true}})", 1},
      {"not required: loaded, kept, not shown", R"({"consent": {"status": "notRequired"}})", 1},
      {"the form does not show", R"({"consent": {"showError": true}})", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    launch({.script = c.script, .firstLaunch = false});
    game->stepSeconds(4);
    EXPECT_EQ(calls(standIns().consent, "loadConsentForm"), c.loads) << "nothing is retried";
    EXPECT_EQ(standIns().consent->formsShown(), 0);
    EXPECT_TRUE(consentsSent().empty());
    EXPECT_EQ(world().activeScene(), 1);
  }
}

TEST_F(AgeGateTest, AFirstLaunchWhoseServicesNeverAnswerStillReachesTheMenu) {
  // A latency of 86400 seconds is a whole day, far beyond the few seconds played here, so those
  // answers never arrive either.
  launch({.script = R"({"mediation": {"init": "never"}, "mobileAds": {"init": "never"},
      "consent": {"latency": 86400}, "remoteConfig": {"latency": 86400},
      "gameAnalyticsRemote": {"never": true}, "review": {"latency": 86400}})"});
  game->step(2);
  ASSERT_TRUE(panelUp());
  game->tapScreen(kContinue);
  // Covers the 0.2 s delay after the press and the 3 s splash.
  game->stepSeconds(3.5);
  EXPECT_EQ(world().activeScene(), 1);
  EXPECT_TRUE(menu());
  game->stepSeconds(2);
  EXPECT_EQ(Prefs::getInt(keys::kFirstAdTimer), 1) << "the start-up step ran without values";
  EXPECT_EQ(Prefs::getInt(keys::kTagAssigned), 0);
}

// Where the run's pictures go: SPRUCE_SHOT_DIR when set, else the test's own folder.
std::string shot(const std::string& name) {
  // getenv gives null for an unset variable, and a std::string must not be built from null, so
  // this is tested first.
  const char* dir = std::getenv("SPRUCE_SHOT_DIR");
  return dir ? std::string(dir) + "/" + name + ".png" : test::shotPath(name);
}

TEST_F(AgeGateTest, AHeadlessFirstLaunchAnsweredByInputAloneReachesTheMenu) {
  test::TempDir dir;
  std::string input = dir.file("input.jsonl");
  // One tap becomes two JSON lines, press and release 0.1 s apart. For example, tap(1.0,
  // kContinue) gives "down" at t 1.000000 and "up" at t 1.100000, both at x 540, y 1120.
  auto tap = [](double t, Vec2 p) {
    std::string xy =
        ", \"x\": " + std::to_string(int(p.x)) + ", \"y\": " + std::to_string(int(p.y));
    return "{\"t\": " + std::to_string(t) + ", \"type\": \"down\"" + xy +
           "}\n{\"t\": " + std::to_string(t + 0.1) + ", \"type\": \"up\"" + xy + "}\n";
  };
  // The stream is a temporary that closes at the end of this statement, so the whole file is
  // written before the launch reads it.
  std::ofstream(input) << tap(1.0, kContinue) << tap(2.5, kConsentYes);
  launch({.script = R"({"consent": {"choice": "tap"}})", .inputFile = input});
  game->stepSeconds(0.8);
  ASSERT_TRUE(panelUp());
  EXPECT_TRUE(game->screenshot(shot("remote-age-gate")));
  game->stepSeconds(1.2);  // answered at 1.0 s: the consent card over the splash
  ASSERT_TRUE(standIns().consent->card());
  EXPECT_EQ(Prefs::getInt(keys::isAgeConsentGiven), 1);
  EXPECT_TRUE(game->screenshot(shot("remote-consent-card")));
  game->stepSeconds(1.0);  // the card's Consent button at 2.5 s
  EXPECT_FALSE(standIns().consent->card());
  EXPECT_EQ(consentsSent(), std::vector<std::string>{"granted"});
  // At 3.0 s the bar has run for about 1.8 s of its 3 s, since it started 0.2 s after the tap at
  // 1.0 s, so it must be somewhere between its ends.
  std::string percent = textOf("splashPercent");
  EXPECT_NE(percent, "0%");
  EXPECT_NE(percent, "100%");
  EXPECT_TRUE(game->screenshot(shot("remote-splash-bar")));
  game->stepSeconds(2);
  EXPECT_EQ(world().activeScene(), 1);
  EXPECT_TRUE(game->screenshot(shot("remote-menu-after-first-launch")));
}

}  // namespace
