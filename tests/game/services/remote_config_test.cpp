// Remote configuration in a launch of the game: what each provider reads and its fallbacks, the
// switch between the providers, and the start-up step 5 s after launch (first cooldown, tags).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "game/services/AdCaller.h"
#include "game/services/FirebaseManager.h"
#include "game/services/LaunchGame.h"
#include "game/services/RemoteManager.h"
#include "game/services/RemoteManagerGA.h"
#include "game/services/RemoteValues.h"

using namespace engine;
using namespace spruce;

namespace {

// Launches the game with chosen service scripts and remote values, lets it run long enough for a
// fetch, and reads the results through RemoteManager as the game does. Depending on the
// remotecontroller value, those reads come from the first provider or the second. The checks cover
// the values themselves, their fallbacks and the log lines that explain them. The level check is a
// global hook, replaced for the length of a test and put back afterwards.
class RemoteConfigTest : public test::LaunchGame {
 protected:
  void SetUp() override {
    saved_ = remote::levelTemplateCheck;
    // Fixes the known levels at 1 to 34, so that the outcome for an entry such as 99 does not
    // depend on which level files are present.
    remote::levelTemplateCheck = [](int n) { return n >= 1 && n <= 34; };
  }
  void TearDown() override {
    remote::levelTemplateCheck = saved_;
    LaunchGame::TearDown();
  }
  // Looks the instance up on each call instead of keeping a reference, since several tests launch
  // the game more than once.
  RemoteManager& remoteManager() { return *RemoteManager::Instance; }
  // The four cooldowns are in whole seconds; a 0 in them means that no provider delivered, as the
  // fallback for a bad value is 25.
  struct Values {
    int first, base, after5, after10;
    bool kitchen;
  };
  Values values() {
    RemoteManager& r = remoteManager();
    return {r.FirstAdsTimer(), r.AdsTimer(), r.AdsTimerAfter5Level(), r.AdsTimerAfter10Level(),
            r.KitchenLevelControl()};
  }
  void expectValues(const Values& want) {
    Values v = values();
    EXPECT_EQ(v.first, want.first);
    EXPECT_EQ(v.base, want.base);
    EXPECT_EQ(v.after5, want.after5);
    EXPECT_EQ(v.after10, want.after10);
    EXPECT_EQ(v.kitchen, want.kitchen);
  }
  std::function<bool(int)> saved_;
};

// Guards the shipped data as well as the code: a change to a level's time must be made in both the
// level file and the remote list, or the comparison below fails.
TEST_F(RemoteConfigTest, TheShippedValuesGiveTheIntendedGame) {
  launch({});
  game->stepSeconds(2);
  ASSERT_TRUE(FirebaseManager::Instance && FirebaseManager::Instance->valuesRead());
  expectValues({45, 25, 25, 25, false});
  std::vector<int> order;
  for (int n = 1; n <= 34; ++n) order.push_back(n);
  EXPECT_EQ(remoteManager().LevelList().Levels, order);
  const auto& times = remoteManager().TimerList().Times;
  // The loop indexes by level number, so a shorter list has to stop the test here.
  ASSERT_EQ(times.size(), 34u);
  // Each shipped level gets its own template's time, so a first-time player has what its
  // play-through was measured against.
  for (int n = 1; n <= 34; ++n) {
    int t = times[size_t(n - 1)];
    EXPECT_GE(t, 60);
    EXPECT_LE(t, 600);
    std::ifstream file(std::string(SPRUCE_ASSETS_DIR) + "/Levels/Level" + std::to_string(n) +
                       ".json");
    // A level without a file of its own gets only the range check above.
    if (!file) continue;
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    size_t at = text.find("\"levelTime\":");
    ASSERT_NE(at, std::string::npos) << "level " << n;
    // The searched key with its quotes and colon is 12 characters long, so the number starts right
    // after it; stoi skips leading spaces and stops at the first character that is no digit.
    EXPECT_EQ(t, std::stoi(text.substr(at + 12))) << "level " << n << "'s remote time";
  }
  EXPECT_EQ(remoteManager().StepAdList().Toggle, std::vector<bool>(7, true));
  EXPECT_EQ(remoteManager().AllTags().Values, std::vector<bool>(34, false)) << "no new tags";
  EXPECT_FALSE(Log::contains("Remote value", LogLevel::Warning));
  for (const char* line :
       {"Remote Controller Status = false", "Kitchen Level Control Status = false",
        "First Ad Timer = 45", "Ads Timer = 25", "Ads Timer After 5Th Level = 25",
        "Ads Timer After 10Th Level = 25"})
    EXPECT_TRUE(Log::contains(line)) << line;
}

// A bad value costs only its own key. 30.9 is cut to 30, while -5, 1e12 and "soon" each give 25.
// Bad list entries become 0 in place, so [2, 99, 1] reads as 2, 0, 1 and later levels keep their
// positions. The timers arrive as JSON inside a string and are still read.
TEST_F(RemoteConfigTest, BadFirstProviderValuesFallBackWithALineNamingTheKey) {
  launch({.remoteConfig = R"({"firstadstimer": 30.9, "adstimer": -5,
      "adtimerafterfifthlevel": 1e12, "adtimeraftertenthlevel": "soon", "kitchenlvlstep": "maybe",
      "levelorder": {"Levels": [2, 99, 1]}, "leveltimers": "{\"Times\": [60, 5000]}",
      "intertoggle": "{broken", "alltags": {"Values": [true, "x"]}})"});
  game->stepSeconds(2);
  expectValues({30, 25, 25, 25, false});
  EXPECT_EQ(remoteManager().LevelList().Levels, (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(remoteManager().TimerList().Times, (std::vector<int>{60, 0}));
  // The two damaged records end differently: unreadable switches give an empty list, which callers
  // can take as all off, but one wrong tag makes the whole tag record throw.
  EXPECT_TRUE(remoteManager().StepAdList().Toggle.empty()) << "no switch is on";
  EXPECT_THROW(remoteManager().AllTags(), std::runtime_error);
  for (const char* line :
       {"\"adstimer\": '-5' is not a cooldown (1 to 3600 s); using 25",
        "\"adtimerafterfifthlevel\": '1000000000000.0' is not a whole number of seconds",
        "\"adtimeraftertenthlevel\": 'soon' is not a whole number of seconds; using 25",
        "\"kitchenlvlstep\": 'maybe' is not true or false; using false",
        "\"levelorder\": entry 1 = 99 is not a level number", "\"leveltimers\": entry 1 = 5000",
        "\"intertoggle\": '{broken' is not JSON", "\"alltags\": entry 1 is \"x\""})
    EXPECT_TRUE(Log::contains(line, LogLevel::Warning)) << line;
  EXPECT_TRUE(Log::contains("First Ad Timer = 30"));
}

// However the fetch fails, the result is the same: cooldowns of 0 rather than the 25 used for bad
// values, and level and timer lists that throw. levelListIfAny is the way to ask for the level
// order without an exception.
TEST_F(RemoteConfigTest, AFirstProviderThatNeverDeliversLeavesNothingAndNoCrash) {
  struct Case {
    const char* what;
    const char* script;
  } cases[] = {
      {"dependencies unavailable", R"({"remoteConfig": {"dependency": "unavailableOther"}})"},
      {"the fetch fails", R"({"remoteConfig": {"fetch": "failure"}})"},
      {"the fetch stays pending", R"({"remoteConfig": {"fetch": "pending"}})"},
      {"offline", R"({"offline": true})"},
      {"the service throws", R"({"remoteConfig": {"throwOnNextCall": true}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    launch({.script = c.script});
    game->stepSeconds(3);
    EXPECT_FALSE(FirebaseManager::Instance->valuesRead());
    expectValues({0, 0, 0, 0, false});
    EXPECT_THROW(remoteManager().LevelList(), std::runtime_error);
    EXPECT_THROW(remoteManager().TimerList(), std::runtime_error);
    EXPECT_FALSE(remoteManager().levelListIfAny());
    EXPECT_TRUE(remoteManager().StepAdList().Toggle.empty());
  }
}

TEST_F(RemoteConfigTest, RemoteControllerServesTheSecondProviderWhileItIsOn) {
  // This provider's texts are read more strictly: "12.5" is refused and gives 25, where the first
  // provider cuts 30.9 to 30. " 18 " is trimmed to 18, "0" is below the allowed range and gives
  // 25, and "TRUE" counts as true. Two of the cooldown keys also have other names than in the
  // first provider.
  const std::string second = R"({"firstadstimer": "50", "adstimer": "12.5", "adtimerafter5": " 18 ",
      "adtimerafter10": "0", "kitchenlvlstep": "TRUE", "levelorder": "",
      "leveltimers": {"Times": [77]}, "intertoggle": {"Toggle": [false, true]},
      "alltags": {"Values": [true]}})";
  struct Case {
    const char* what;
    const char* first;
    const char* script;
    Values values;
    bool secondRecords;
  } cases[] = {
      {"off: the first provider's",
       R"({"remotecontroller": false})",
       "",
       {45, 25, 25, 25, false},
       false},
      {"on: the second provider's",
       R"({"remotecontroller": true})",
       "",
       {50, 25, 18, 25, true},
       true},
      {"on, second never ready: nothing",
       R"({"remotecontroller": "true"})",
       R"({"gameAnalyticsRemote": {"never": true}})",
       {0, 0, 0, 0, false},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both providers hold values in each case, so only the switch and the second one's readiness
    // decide the outcome. When it is on but the second is never ready, the first one's values are
    // not used in its place.
    launch({.script = c.script, .remoteConfig = c.first, .gameAnalytics = second});
    game->stepSeconds(3);
    expectValues(c.values);
    if (c.secondRecords) {
      EXPECT_THROW(remoteManager().LevelList(), std::runtime_error) << "an empty levelorder";
      EXPECT_EQ(remoteManager().TimerList().Times, std::vector<int>{77}) << "read all the same";
      EXPECT_EQ(remoteManager().StepAdList().Toggle, (std::vector<bool>{false, true}));
      EXPECT_EQ(remoteManager().AllTags().Values, std::vector<bool>{true});
      EXPECT_TRUE(Log::contains("\"adstimer\": '12.5' is not a whole number", LogLevel::Warning));
      for (const char* line : {"STARTING FETCH", "GA: STR = 50", "GA: First Ad Timer = 50",
                               "GA: Kitchen Level Control Status = true", "TIMER LIST = 1"})
        EXPECT_TRUE(Log::contains(line)) << line;
    } else if (c.values.first == 0) {
      EXPECT_THROW(remoteManager().TimerList(), std::runtime_error);
      EXPECT_THROW(remoteManager().AllTags(), std::runtime_error);
      EXPECT_TRUE(remoteManager().StepAdList().Toggle.empty());
    } else {
      // The override sets nothing but the switch, so the 34 levels come from the shipped values.
      EXPECT_EQ(remoteManager().LevelList().Levels.size(), 34u);
    }
  }
}

// At 5 s the game picks the first cooldown, 40 on a first launch and 20 on a later one, and copies
// the tags if that was not done before. A failed or late fetch leaves the tag marker at 0, so the
// copy can still happen on another launch.
TEST_F(RemoteConfigTest, FiveSecondsInTheFirstCooldownStartsAndTheTagsAreCopiedOnce) {
  const std::string values = R"({"firstadstimer": 40, "adstimer": 20,
      "alltags": {"Values": [true, false, true]}})";
  struct Case {
    const char* what;
    const char* script;
    int firstAdTimer, tagAssigned;  // stored before the launch
    float length, next;             // the cooldown started at +5 s; `time` afterwards
    std::vector<bool> tags;         // the saved tags afterwards
    int tagAssignedAfter;
  } cases[] = {
      {"first launch", "", 0, 0, 40, 20, {true, false, true}, 1},
      {"a later launch: the regular length", "", 1, 0, 20, 20, {true, false, true}, 1},
      {"tags copied before: kept", "", 1, 1, 20, 20, std::vector<bool>(34, false), 1},
      {"a late fetch: the first cooldown is 0", R"({"remoteConfig": {"latency": 8}})", 0, 0, 0, 0,
       std::vector<bool>(34, false), 0},
      {"no network: no tags, tried again next time", R"({"remoteConfig": {"fetch": "failure"}})", 0,
       0, 0, 0, std::vector<bool>(34, false), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    launch({.script = c.script, .remoteConfig = values});
    // The stored markers are set after the launch but ahead of the 5 s step that reads them.
    Prefs::setInt(keys::kFirstAdTimer, c.firstAdTimer);
    Prefs::setInt(keys::kTagAssigned, c.tagAssigned);
    game->stepSeconds(4.9);
    AdCaller& ads = *AdCaller::instance;
    EXPECT_FALSE(ads.TimerOn) << "nothing before 5 s";
    // Together with the 4.9 s above this reaches 5.1 s, just past the start-up step. The cooldown
    // has then run for about 0.1 s, which is why the remaining time is compared with a tolerance.
    game->stepSeconds(0.2);
    if (c.length > 0) {
      EXPECT_TRUE(ads.TimerOn);
      EXPECT_FALSE(ads.isShowAd);
      EXPECT_NEAR(ads.timeLeft, c.length, 0.25f);
    } else {
      EXPECT_EQ(ads.timeLeft, 0) << "a cooldown of 0: every request passes";
    }
    EXPECT_EQ(ads.time, c.next);
    // The first-launch marker is set even when the fetch was late or failed, so that launch uses
    // up the first cooldown although its length was 0.
    EXPECT_EQ(Prefs::getInt(keys::kFirstAdTimer), 1);
    EXPECT_EQ(save().AllTags, c.tags);
    EXPECT_EQ(Prefs::getInt(keys::kTagAssigned), c.tagAssignedAfter);
    if (c.script == std::string(R"({"remoteConfig": {"latency": 8}})")) {
      // This brings the run to 9.1 s, past the 8 s latency. The new length is not picked up by
      // itself here: TIME_UPDATE is called to read it, and the cooldown goes from 0 to 20.
      game->stepSeconds(4);
      ads.TIME_UPDATE();
      EXPECT_EQ(ads.time, 20) << "later restarts use the fetched length";
    }
  }
}

}  // namespace
