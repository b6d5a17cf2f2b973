// Reading remote values: whole seconds from numbers and texts, the flag words, the cooldown
// range and the four JSON records, with what a damaged or odd value turns into.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "game/services/RemoteValues.h"

using namespace engine;
using namespace spruce;
using namespace spruce::remote;

namespace {

// Checks how remote values become settings the game can use. Plain conversions answer with an
// optional, the cooldown check puts the caller's fallback in place of a bad value, and the record
// parsers keep list positions and put 0 where a level or time is unusable. The conversion tables
// look at results alone; the cooldown and record tests also look for the logged warning. The
// record fixture replaces a global level check, so its results don't depend on which levels the
// game ships.
TEST(RemoteValues, NumbersGiveWholeSecondsCutTowardZeroOrNothing) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    std::optional<int> seconds;
  } cases[] = {
      {45, 45},
      {30.9, 30},
      {-2.5, -2},
      {0.4, 0},
      {2147483647.0, INT_MAX},
      {2147483648.0, std::nullopt},
      {-2147483649.0, std::nullopt},
      {1e300, std::nullopt},
      {inf, std::nullopt},
      {std::nan(""), std::nullopt},
  };
  // The cut is toward zero, so -2.5 gives -2 and not -3. Range has to be settled before any cast,
  // because casting a double that doesn't fit to int is undefined in C++: 2147483647.0 still
  // passes, 2147483648.0 gives nothing.
  for (const Case& c : cases) EXPECT_EQ(wholeSecondsOf(c.value), c.seconds) << c.value;
}

TEST(RemoteValues, TextsGiveWholeNumbersAndFlagWordsOrNothing) {
  struct Number {
    const char* text;
    // Braces with nothing inside stand for an empty optional, not for 0, so a text without a
    // number can't be mistaken for the text "0".
    std::optional<int> value;
  } numbers[] = {
      {"25", 25},   {" 40 ", 40}, {"-3", -3},         {"+7", 7},
      {"25.5", {}}, {"", {}},     {"abc", {}},        {"25s", {}},
      {"-", {}},    {"1e3", {}},  {"2147483648", {}}, {"99999999999999999999", {}},
  };
  // The whole text must be one integer, apart from spaces around it: "25s" doesn't give 25 and
  // "1e3" doesn't give 1000. 2147483648 is one more than an int holds, so it gives nothing instead
  // of wrapping.
  for (const Number& c : numbers) EXPECT_EQ(wholeNumberOf(c.text), c.value) << c.text;
  struct Flag {
    const char* text;
    std::optional<bool> value;
  } flags[] = {{"true", true}, {"TRUE", true}, {"False", false}, {" false ", false},
               {"1", {}},      {"yes", {}},    {"", {}},         {"truex", {}}};
  // Letter case and outer spaces don't matter, but the word must match to its end, so "truex"
  // gives nothing. "1" is no flag either.
  for (const Flag& c : flags) EXPECT_EQ(flagWordOf(c.text), c.value) << c.text;
}

TEST(RemoteValues, ACooldownOutsideOneToAnHourIsMissingAndLoggedByKey) {
  struct Case {
    std::optional<int> seconds;
    // Used for the wording of the warning; the result depends on `seconds`. That is why "30.9"
    // stands beside an already cut 30.
    const char* raw;
    int result;
    const char* log;  // null: no warning
  } cases[] = {
      {30, "30.9", 30, nullptr},
      {3600, "3600", 3600, nullptr},
      {1, "1", 1, nullptr},
      {0, "0", 25, "\"adstimer\": '0' is not a cooldown (1 to 3600 s); using 25"},
      {-5, "-5", 25, "'-5' is not a cooldown"},
      {3601, "3601", 25, "'3601' is not a cooldown"},
      {std::nullopt, "1e300", 25, "\"adstimer\": '1e300' is not a whole number of seconds"},
      {std::nullopt, "", 25, "\"adstimer\": has no value; using 25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raw);
    Log::clear();
    // Both ends of the range count as valid: 1 and 3600 come back unchanged, while 0 and 3601 turn
    // into the fallback 25. With no seconds, the raw text picks the message: an empty one "has no
    // value", "1e300" is "not a whole number".
    EXPECT_EQ(cooldownOr(kAdsTimer, c.seconds, c.raw, 25), c.result);
    if (c.log)
      EXPECT_TRUE(Log::contains(c.log, LogLevel::Warning));
    else
      EXPECT_FALSE(Log::contains("Remote value", LogLevel::Warning));
  }
}

class RemoteRecords : public ::testing::Test {
 protected:
  // Levels 1 to 5 have templates here, whatever the game ships.
  void SetUp() override {
    // The check is global, so the old one is kept for TearDown. Without that, later tests in the
    // same process would also see five levels.
    saved_ = levelTemplateCheck;
    levelTemplateCheck = [](int n) { return n >= 1 && n <= 5; };
    Log::clear();
  }
  void TearDown() override { levelTemplateCheck = saved_; }
  std::function<bool(int)> saved_;
};

TEST_F(RemoteRecords, LevelOrderAndTimesKeepTheirPlacesAndMarkUnusableEntriesMissing) {
  struct Case {
    const char* what;
    const char* text;
    // An empty optional means the whole record is refused; an empty vector means a valid record
    // without entries.
    std::optional<std::vector<int>> levels;
    const char* log;
  } orders[] = {
      {"a good order", R"({"Levels":[3,1,2]})", std::vector<int>{3, 1, 2}, nullptr},
      {"fractions are cut", R"({"Levels":[2.7]})", std::vector<int>{2}, nullptr},
      {"no level 35", R"({"Levels":[1,35,2]})", std::vector<int>{1, 0, 2},
       "\"levelorder\": entry 1 = 35 is not a level number (1 to 34)"},
      {"no level 0 or below", R"({"Levels":[0,-4]})", std::vector<int>{0, 0},
       "entry 1 = -4 is not a level number"},
      {"a level without a template", R"({"Levels":[9,4]})", std::vector<int>{0, 4},
       "entry 0 = 9 names a level without a template; slot 0 plays level 1"},
      {"huge", R"({"Levels":[1e300]})", std::vector<int>{0},
       "entry 0 = 1e+300 is not a whole number an integer holds"},
      {"an object without the list", R"({"Other":[1]})", std::vector<int>{}, nullptr},
      {"empty text: no record, quietly", "", std::nullopt, nullptr},
      {"not JSON", "{Levels:", std::nullopt, "\"levelorder\": '{Levels:' is not JSON"},
      {"not an object", "[1,2]", std::nullopt, "is not a JSON object"},
      {"a list that is not a list", R"({"Levels":3})", std::nullopt,
       "its \"Levels\" is not a list"},
      {"an entry that is no number", R"({"Levels":[1,"2"]})", std::nullopt,
       "entry 1 is \"2\", not a number"},
  };
  for (const Case& c : orders) {
    SCOPED_TRACE(c.what);
    Log::clear();
    auto r = parseLevelList(kLevelOrder, c.text);
    // Fatal on purpose: `*c.levels` is read below whenever `r` holds a record, which is valid only
    // if both agree.
    ASSERT_EQ(r.has_value(), c.levels.has_value());
    if (r) {
      EXPECT_EQ(r->Levels, *c.levels);
    }
    if (c.log)
      EXPECT_TRUE(Log::contains(c.log, LogLevel::Warning));
    else
      EXPECT_FALSE(Log::contains("Remote value", LogLevel::Warning));
  }

  auto times = parseTimerData(kLevelTimers, R"({"Times":[90, 0, -30, 3600, 3601, 45.5]})");
  ASSERT_TRUE(times);
  // 0, -30 and 3601 fall outside 1 to 3600 and become 0 in their own places, and 45.5 is cut to
  // 45. Log entries count from 0 and levels from 1, so entry 4 belongs to level 5.
  EXPECT_EQ(times->Times, (std::vector<int>{90, 0, 0, 3600, 0, 45}));
  EXPECT_TRUE(
      Log::contains("\"leveltimers\": entry 4 = 3601 is not a level time (1 to 3600 s); "
                    "level 5 uses its own time",
                    LogLevel::Warning));
  EXPECT_TRUE(Log::contains("entry 1 = 0 is not a level time", LogLevel::Warning));
}

TEST_F(RemoteRecords, SwitchListsTakeOnlyTrueAndFalseAndAListTooLongIsLeftOut) {
  auto toggles = parseLevelStepAd(kInterToggle, R"({"Toggle":[true,false,true]})");
  ASSERT_TRUE(toggles);
  EXPECT_EQ(toggles->Toggle, (std::vector<bool>{true, false, true}));
  // One wrong entry refuses the whole switch list, unlike a level order, where a number out of
  // range only blanks its own place.
  EXPECT_FALSE(parseLevelStepAd(kInterToggle, R"({"Toggle":[true,1]})"));
  EXPECT_TRUE(Log::contains("\"intertoggle\": entry 1 is 1, not true or false", LogLevel::Warning));
  auto tags = parseBoolVals(kAllTags, R"({"Values":null})");
  ASSERT_TRUE(tags) << "a null list is a record without list";
  EXPECT_TRUE(tags->Values.empty());

  std::string longList = R"({"Values":[)";
  // The bound is inclusive, so the list gets kMaxListLength + 1 entries, 1025 against a limit of
  // 1024. The first entry goes in without a comma to keep the JSON valid.
  for (size_t i = 0; i <= kMaxListLength; ++i) longList += i ? ",false" : "false";
  longList += "]}";
  EXPECT_FALSE(parseBoolVals(kAllTags, longList));
  EXPECT_TRUE(Log::contains("\"alltags\": its \"Values\" has 1025 entries, more than 1024",
                            LogLevel::Warning));
}

}  // namespace
