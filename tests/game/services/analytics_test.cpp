#include "game/services/Analytics.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "engine/platform/Paths.h"
#include "game/core/Statics.h"
#include "game/services/sdk/AnalyticsServices.h"
#include "support/Harness.h"

namespace spruce {
namespace {

using Json = nlohmann::ordered_json;
using Format = AppmetricaAnalytics::AdFormat;
using sdk::AnalyticsServices;

// Every line of services.jsonl, parsed.
std::vector<Json> fileLines() {
  // A file that does not exist gives an empty list, which the tests that delete it depend on. The
  // ordered JSON type keeps members as written, so dump() can be compared with the exact text of a
  // line.
  std::vector<Json> out;
  std::ifstream in(engine::Paths::dataFile("services.jsonl"));
  std::string line;
  while (std::getline(in, line)) out.push_back(Json::parse(line));
  return out;
}

class AnalyticsTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    s = AnalyticsServices::useStandIns();
  }
  void TearDown() override {
    AnalyticsServices::useStandIns();
    EngineTest::TearDown();
  }
  // All kept calls of every service, in the order they were written to the file.
  std::vector<Json> allCalls() { return fileLines(); }
  sdk::AnalyticsStandIns s;
};

TEST_F(AnalyticsTest, EachEventIsOneLineAsSent) {
  struct Case {
    const char* what;
    void (*send)();
    const char* line;
  };
  // The lambdas capture nothing and so convert to plain function pointers, next to the functions
  // named directly. The value 42.5 has an exact binary form, so it prints the same after passing
  // through a float.
  const Case cases[] = {
      {"design", [] { Statics::GA_CustomStringEvent("Garbage_Step1a_Comp"); },
       R"({"service":"game-analytics","call":"design","id":"Garbage_Step1a_Comp"})"},
      {"design value", [] { Statics::GA_DesignEventValue("PlayTime_Level3", 42.5f); },
       R"({"service":"game-analytics","call":"design","id":"PlayTime_Level3","value":42.5})"},
      {"start", [] { Statics::GA_LevelStartEvent("Level7"); },
       R"({"service":"game-analytics","call":"progression","status":"Start","progression":"Level7"})"},
      {"complete", [] { Statics::GA_LevelCompleteEvent("Level7"); },
       R"({"service":"game-analytics","call":"progression","status":"Complete","progression":"Level7"})"},
      {"fail", [] { Statics::GA_LevelFailEvent("Level0"); },
       R"({"service":"game-analytics","call":"progression","status":"Fail","progression":"Level0"})"},
      {"inter max", &Statics::GA_IntEvent_MAX,
       R"({"service":"game-analytics","call":"ad","action":"Show","type":"Interstitial","network":"MAX","placement":"Intersitial"})"},
      {"inter admob", &Statics::GA_IntEvent_ADMOB,
       R"({"service":"game-analytics","call":"ad","action":"Show","type":"Interstitial","network":"ADMOB","placement":"Intersitial"})"},
      {"rewarded max", &Statics::GA_RewardedEventMAX,
       R"({"service":"game-analytics","call":"ad","action":"Show","type":"RewardedVideo","network":"MAX","placement":"Rewarded"})"},
      {"rewarded admob", &Statics::GA_RewardedEventADMOB,
       R"({"service":"game-analytics","call":"ad","action":"Show","type":"RewardedVideo","network":"ADMOB","placement":"Rewarded"})"},
      {"second",
       [] {
         Statics::SecondAnalyticsEvent("Level_Fail", {{"LevelFail", 12}});
       },
       R"({"service":"second-analytics","call":"event","name":"Level_Fail","params":{"LevelFail":12}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Counting first proves that the send added exactly one line; comparing the last line alone
    // would miss an extra one before it.
    const size_t before = fileLines().size();
    c.send();
    auto lines = fileLines();
    ASSERT_EQ(lines.size(), before + 1);
    EXPECT_EQ(lines.back().dump(), c.line);
  }
  // The same event twice is delivered twice: nothing filters.
  Statics::GA_CustomStringEvent("Rewards");
  Statics::GA_CustomStringEvent("Rewards");
  auto designs = s.gameAnalytics->calls("design");
  ASSERT_GE(designs.size(), 2u);
  EXPECT_EQ(designs[designs.size() - 1], designs[designs.size() - 2]);
  // What the stand-ins keep is what they wrote.
  EXPECT_EQ(fileLines().back(), s.gameAnalytics->calls().back());
}

TEST_F(AnalyticsTest, MediationRevenueGoesToAnalyticsAttributionAndTheSecondService) {
  // The fields are the network, the ad unit, the format's text and the revenue, as the lines below
  // show.
  const sdk::MediationAdInfo imp{"Exchange Net", "unit-123", "INTER", 0.0042};
  // This call writes the impression and then the attribution line; the call after it writes only
  // the second service's line. Together they give the three lines expected.
  AdRevenue::MediationRevenuePaid(imp);
  AdRevenue::MediationRevenuePerFormat(imp, Format::Interstitial);
  auto lines = fileLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].dump(),
            R"({"service":"remote-analytics","call":"event","name":"ad_impression","params":)"
            R"({"ad_platform":"AppLovin","ad_source":"Exchange Net","ad_unit_name":"unit-123",)"
            R"("ad_format":"INTER","value":0.0042,"currency":"USD"}})");
  // The attribution's ad unit joins the format's text and the unit id with an underscore: "INTER"
  // and "unit-123" become "INTER_unit-123".
  EXPECT_EQ(
      lines[1].dump(),
      R"({"service":"attribution","call":"adRevenue","source":"applovin_max_sdk",)"
      R"("revenue":0.0042,"currency":"USD","network":"Exchange Net","adUnit":"INTER_unit-123"})");
  // The ad type here comes from the Format argument, not from the text "INTER" in the impression.
  EXPECT_EQ(lines[2].dump(),
            R"({"service":"second-analytics","call":"adRevenue","amount":0.0042,"currency":"USD",)"
            R"("adType":"interstitial","adNetwork":"Exchange Net","adUnitId":"unit-123"})");
}

TEST_F(AnalyticsTest, SecondSdkRevenueIsMicrosInSinglePrecision) {
  struct Case {
    int64_t micros;
    float amount;
  };
  // Large values round twice: the micros to a float (123456792), then the quotient.
  const Case amounts[] = {{1500, 0.0015f}, {1000000, 1.0f}, {0, 0.0f}, {123456789, 123.456792f}};
  // Compared for exact equality, because the rounding itself is under test: 1500 micros must give
  // the very float 0.0015f, not just something close.
  for (const Case& c : amounts) {
    SCOPED_TRACE(c.micros);
    EXPECT_EQ(AdRevenue::AmountFromMicros(c.micros), c.amount);
  }
  // Dividing in double and rounding once at the end would give 123.456789f. The inequality shows
  // that the micros were already rounded to a float before the division.
  EXPECT_NE(AdRevenue::AmountFromMicros(123456789), 123.456789f);

  AdRevenue::AdmobRevenuePaid({1500, "EUR", 1}, Format::AppOpen);
  // Widening 0.0015f to double does not give 0.0015 but the nearest float's value, slightly above
  // it. The sent JSON holds that widened number, so the expected one is made the same way.
  const double amount = double(0.0015f);
  auto lines = fileLines();
  ASSERT_EQ(lines.size(), 3u);
  // On this path attribution goes out before the impression, the reverse of the mediation path.
  // That order decides what survives when one of the services fails.
  Json attribution = {{"service", "attribution"},
                      {"call", "adRevenue"},
                      {"source", "admob_sdk"},
                      {"revenue", amount},
                      {"currency", "USD"}};
  Json impression = {
      {"service", "remote-analytics"},
      {"call", "event"},
      {"name", "ad_impression"},
      {"params", {{"ad_platform", "AdMob"}, {"value", amount}, {"currency", "USD"}}}};
  Json second = {{"service", "second-analytics"},
                 {"call", "adRevenue"},
                 {"amount", amount},
                 {"currency", "USD"},
                 {"adType", "other"},
                 {"adNetwork", "Admob_Native"},
                 {"adUnitId", ""}};
  EXPECT_EQ(lines[0], attribution);
  EXPECT_EQ(lines[1], impression);
  EXPECT_EQ(lines[2], second);
  // Narrowing back to float recovers the original value exactly, so nothing was lost on the way
  // through JSON.
  EXPECT_EQ(float(lines[2]["amount"].get<double>()), 0.0015f);
}

TEST_F(AnalyticsTest, BigBannerRevenueHasNoAttribution) {
  AdRevenue::BigBannerRevenuePaid({2500, "USD", 0});
  // The log shows the micros as they came in, 2500, while the amount sent is 2500 / 1,000,000 =
  // 0.0025.
  EXPECT_TRUE(engine::Log::contains("BigBanner view paid 2500 USD."));
  EXPECT_TRUE(s.attribution->calls().empty());
  ASSERT_EQ(s.remoteAnalytics->calls().size(), 1u);
  ASSERT_EQ(s.secondAnalytics->calls().size(), 1u);
  EXPECT_EQ(s.secondAnalytics->calls()[0]["adType"], "mrec");
  EXPECT_EQ(float(s.secondAnalytics->calls()[0]["amount"].get<double>()), 0.0025f);
}

// Every format is sent through both revenue paths, to fix its ad type and whether a placement goes
// with it. Only Interstitial and Rewarded carry one.
TEST_F(AnalyticsTest, AdTypesAndPlacementNames) {
  struct Case {
    Format format;
    const char* adType;
    bool placement;
  };
  // The last entry is a number that names no format: it must fall back to "other" without a
  // placement instead of failing.
  const Case cases[] = {
      {Format::Banner, "banner", false},
      {Format::MREC, "mrec", false},
      {Format::Interstitial, "interstitial", true},
      {Format::Rewarded, "rewarded", true},
      {Format::AppOpen, "other", false},
      {Format::NativeAd, "native", false},
      {Format(17), "other", false},
  };
  const sdk::MediationAdInfo imp{"net", "unit", "X", 1.0};
  const sdk::AdmobAdValue value{2000000, "USD", 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.adType);
    EXPECT_STREQ(sdk::toString(AppmetricaAnalytics::GetAdType(c.format)), c.adType);
    EXPECT_EQ(AppmetricaAnalytics::isValidPlacementName(c.format), c.placement);
    // Clears what the previous format sent, so that indexes 0 to 2 below are the three reports of
    // this case in the order they were made.
    s.secondAnalytics->clearCalls();
    AppmetricaAnalytics::ReportRevenue_Applovin(&imp, c.format, "Level_End");
    AppmetricaAnalytics::ReportRevenue_Admob(&value, c.format, "ca-unit", "Level_End");
    AppmetricaAnalytics::ReportRevenue_Applovin(&imp, c.format, "");  // what every caller passes
    auto calls = s.secondAnalytics->calls();
    ASSERT_EQ(calls.size(), 3u);
    for (const auto& call : calls) EXPECT_EQ(call["adType"], c.adType);
    EXPECT_EQ(calls[0].contains("placement"), c.placement);
    if (c.placement) {
      // The placement is sent in lower case: "Level_End" becomes "level_end".
      EXPECT_EQ(calls[0]["placement"], "level_end");
      EXPECT_EQ(calls[1]["placement"], "level_end");
    }
    EXPECT_EQ(calls[1]["adNetwork"], "Admob_Native");
    EXPECT_EQ(calls[1]["adUnitId"], "ca-unit");
    // 2,000,000 micros are 2.0 units of currency.
    EXPECT_EQ(calls[1]["amount"], 2.0);
    // An empty placement is left out altogether, even for the two formats that may carry one.
    EXPECT_FALSE(calls[2].contains("placement"));
  }
  // Nothing without an impression or a value.
  s.secondAnalytics->clearCalls();
  // A null impression or value ends the report before anything is sent, so callers may pass one.
  AppmetricaAnalytics::ReportRevenue_Applovin(nullptr, Format::Banner, "");
  AppmetricaAnalytics::ReportRevenue_Admob(nullptr, Format::Banner, "", "");
  EXPECT_TRUE(s.secondAnalytics->calls().empty());
}

TEST_F(AnalyticsTest, CustomEventsNestTheirTexts) {
  using V = std::vector<std::string>;
  struct Case {
    V params;
    const char* json;
  };
  // Each text but the last becomes a key around what follows, so "a", "b", "c" nest as
  // {"a":{"b":"c"}}. A single text has nothing to wrap and stays a bare JSON string. Quotes inside
  // a text are escaped.
  const Case cases[] = {
      {{"a", "b", "c"}, R"({"a":{"b":"c"}})"},
      {{"only"}, R"("only")"},
      {{"k", "v"}, R"({"k":"v"})"},
      {{"say \"hi\"", "x"}, R"({"say \"hi\"":"x"})"},
  };
  for (const Case& c : cases) EXPECT_EQ(AppmetricaAnalytics::GetJsonFromParams(c.params), c.json);

  V none;
  EXPECT_TRUE(AppmetricaAnalytics::IsNullOrEmpty(nullptr));
  EXPECT_TRUE(AppmetricaAnalytics::IsNullOrEmpty(&none));
  // An event without texts is dropped completely; not even its name is sent.
  AppmetricaAnalytics::ReportCustomEvent(AnalyticsType::Extras, none);
  EXPECT_TRUE(s.secondAnalytics->calls().empty());
  AppmetricaAnalytics::ReportCustomEvent(AnalyticsType::GameData, {"level", "3"});
  ASSERT_EQ(s.secondAnalytics->calls().size(), 1u);
  // The "json" member is a string that contains JSON, not a nested object, which is why its inner
  // quotes appear escaped.
  EXPECT_EQ(
      s.secondAnalytics->calls()[0].dump(),
      R"({"service":"second-analytics","call":"event","name":"GameData","json":"{\"level\":\"3\"}"})");
}

TEST_F(AnalyticsTest, AFailingServiceNeverReachesTheAdsCode) {
  // Each service failing on its own, then all of them: the revenue paths return normally and
  // what their order allows still goes out.
  const sdk::MediationAdInfo imp{"net", "unit", "BANNER", 0.5};
  const sdk::AdmobAdValue value{5000, "USD", 0};
  // With nothing failing, one run sends three impressions, two attributions and three events to
  // the second service. The big banner accounts for the missing third attribution.
  auto sendAll = [&] {
    AdRevenue::MediationRevenuePaid(imp);
    AdRevenue::MediationRevenuePerFormat(imp, Format::Banner);
    AdRevenue::AdmobRevenuePaid(value, Format::Rewarded);
    AdRevenue::BigBannerRevenuePaid(value);
  };
  struct Case {
    sdk::StandInService* failing;
    size_t remote, attribution, second;
  };
  // With the impressions failing, the mediation path loses its attribution, which comes after, but
  // the AdMob path has already sent its own: one is left. With attribution failing, all three
  // impressions still go out, so the AdMob path goes on after that failure. A refused call is not
  // kept, hence the zeros.
  const Case cases[] = {
      // The mediation path's one catch-all: a failing impression event skips its attribution.
      {s.remoteAnalytics, 0, 1, 3},
      {s.attribution, 3, 0, 3},
      {s.secondAnalytics, 3, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failing->serviceName());
    AnalyticsServices::clearKeptCalls();
    c.failing->failCalls();
    EXPECT_NO_THROW(sendAll());
    // Failing must end before the next case, which expects the other services to work.
    c.failing->stopFailing();
    EXPECT_EQ(s.remoteAnalytics->calls().size(), c.remote);
    EXPECT_EQ(s.attribution->calls().size(), c.attribution);
    EXPECT_EQ(s.secondAnalytics->calls().size(), c.second);
  }
  // The three members have different pointer types, so the list names the common base type instead
  // of leaving it to be deduced.
  for (sdk::StandInService* x :
       std::vector<sdk::StandInService*>{s.remoteAnalytics, s.attribution, s.secondAnalytics})
    x->failCalls();
  EXPECT_NO_THROW(sendAll());

  // Statics itself does not catch: its callers do.
  s.gameAnalytics->failCalls("design");
  EXPECT_THROW(Statics::GA_CustomStringEvent("x"), sdk::ServiceError);
  EXPECT_NO_THROW(Statics::GA_LevelStartEvent("Level1"));
}

// The once-per-install level events and their stored guards.
class LevelEventGuardTest : public AnalyticsTest {};

// The guard's name is made of the kind and the level number, such as "LevelStatusStart12", so the
// three kinds do not block one another at the same level. The number sits in a different place in
// each design name: "Level12", "Level_Complete12", "Level12_Fail".
TEST_F(LevelEventGuardTest, EachLevelNumbersEventsGoOutOnceWithTheirNames) {
  using E = Statics::LevelEvent;
  struct Case {
    E kind;
    const char* guard;
    const char* status;
    const char* second;
    const char* value;
    const char* design;
  };
  const Case cases[] = {
      {E::Start, "LevelStatusStart12", "Start", "Level_Start", "Level", "Level12"},
      {E::Complete, "LevelStatusComplete12", "Complete", "Level_Complete", "LevelComplete",
       "Level_Complete12"},
      {E::Fail, "LevelStatusFail12", "Fail", "Level_Fail", "LevelFail", "Level12_Fail"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.guard);
    AnalyticsServices::clearKeptCalls();
    // Sent twice in a row: the first call sends one progression, one design and one second-service
    // event and stores the guard. The second must add nothing, so the counts below stay at 2 and
    // 1.
    Statics::RecordLevelEventOnce(c.kind, 12);
    Statics::RecordLevelEventOnce(c.kind, 12);  // the guard holds
    EXPECT_EQ(engine::Prefs::getInt(c.guard), 1);
    auto ga = s.gameAnalytics->calls();
    ASSERT_EQ(ga.size(), 2u);
    EXPECT_EQ(ga[0]["call"], "progression");
    EXPECT_EQ(ga[0]["status"], c.status);
    EXPECT_EQ(ga[0]["progression"], "Level12");
    EXPECT_EQ(ga[1]["call"], "design");
    EXPECT_EQ(ga[1]["id"], c.design);
    auto second = s.secondAnalytics->calls();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]["name"], c.second);
    // The level number travels as a JSON number, under a key that depends on the kind of event.
    EXPECT_EQ(second[0]["params"], Json({{c.value, 12}}));
  }
  // Another level number has its own guard.
  AnalyticsServices::clearKeptCalls();
  Statics::RecordLevelEventOnce(E::Start, 13);
  EXPECT_EQ(s.gameAnalytics->calls().size(), 2u);
}

// The guard is stored only after the progression and design events have both gone out. If either
// throws, the guard stays unset and the whole group is tried again on the next occasion. A failed
// design event therefore means that the progression event is delivered twice.
TEST_F(LevelEventGuardTest, TheGuardStaysUnsetOnlyWhenTheProgressionOrDesignEventFails) {
  struct Case {
    sdk::StandInService* failing;
    const char* call;
    bool guardSet;
    size_t gameAnalyticsCalls;
  };
  const Case cases[] = {
      {s.gameAnalytics, "progression", false, 0},  // nothing after it is sent
      {s.gameAnalytics, "design", false, 1},       // the progression went out, then it failed
      {s.secondAnalytics, "", true, 2},            // its own catch-all: the rest goes on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.failing->serviceName()) + " " + c.call);
    // All cases use level 4 and so the same guard; without clearing it, a guard stored by one case
    // would silence the next.
    engine::Prefs::deleteAll();
    AnalyticsServices::clearKeptCalls();
    c.failing->failCalls(c.call);
    EXPECT_NO_THROW(Statics::RecordLevelEventOnce(Statics::LevelEvent::Complete, 4));
    c.failing->stopFailing();
    EXPECT_EQ(engine::Prefs::getInt("LevelStatusComplete4"), c.guardSet ? 1 : 0);
    EXPECT_EQ(s.gameAnalytics->calls().size(), c.gameAnalyticsCalls);
    // The next occasion: sent (again) only when the guard stayed unset.
    AnalyticsServices::clearKeptCalls();
    Statics::RecordLevelEventOnce(Statics::LevelEvent::Complete, 4);
    // Two calls, not one, even when only the design event had failed: the retry starts again from
    // the progression event.
    EXPECT_EQ(s.gameAnalytics->calls().size(), c.guardSet ? 0u : 2u);
    EXPECT_EQ(engine::Prefs::getInt("LevelStatusComplete4"), 1);
  }
}

// Level 0 has a start group and a complete group, each a progression event followed by a
// second-service event. Unlike the guards of numbered levels, this one is stored even when
// everything failed, so lost events are not tried again.
TEST_F(LevelEventGuardTest, TheFirstStartSendsLevelZeroOnceAndIsStoredWhateverFailed) {
  struct Case {
    const char* what;
    std::vector<std::pair<sdk::StandInService*, const char*>> failing;
    std::vector<std::string> sent;  // service:call:detail, in order
  };
  const Case cases[] = {
      {"nothing fails",
       {},
       {"progression:Start", "event:Level_Start", "progression:Complete", "event:Level_Complete"}},
      // A failing progression event skips its group's second-service event only.
      {"progression fails", {{s.gameAnalytics, "progression"}}, {}},
      // A failing second-service event skips nothing.
      {"second fails", {{s.secondAnalytics, ""}}, {"progression:Start", "progression:Complete"}},
      {"all fail", {{s.gameAnalytics, ""}, {s.secondAnalytics, ""}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Prefs::deleteAll();
    // The file is the only record that shows the order across services, so it is deleted to begin
    // each case at zero lines.
    std::remove(engine::Paths::dataFile("services.jsonl").c_str());
    for (auto [svc, call] : c.failing) svc->failCalls(call);
    EXPECT_NO_THROW(Statics::RecordFirstStartEvents());
    // Failing ends before the second call further down, so that its silence can only come from the
    // stored guard and not from a refusing service.
    for (auto [svc, call] : c.failing) svc->stopFailing();
    EXPECT_EQ(engine::Prefs::getInt("Level0STATUS"), 1);
    std::vector<std::string> sent;
    for (const auto& l : fileLines()) {
      // Progression lines are told apart by their status and second-service lines by their name,
      // which gives texts such as "progression:Start" and "event:Level_Start".
      std::string detail = l["call"] == "progression" ? l["status"].get<std::string>()
                                                      : l["name"].get<std::string>();
      sent.push_back(l["call"].get<std::string>() + ":" + detail);
      if (l["call"] == "progression") {
        EXPECT_EQ(l["progression"], "Level0");
      }
      if (l["call"] == "event") {
        EXPECT_EQ(l["params"], Json({{"Level", 0}}));
      }
    }
    EXPECT_EQ(sent, c.sent);
    // Stored: never again.
    std::remove(engine::Paths::dataFile("services.jsonl").c_str());
    Statics::RecordFirstStartEvents();
    // The file was just removed, so an empty result means that the second call wrote nothing at
    // all.
    EXPECT_TRUE(fileLines().empty());
  }
}

// The first copy has to outlive the change of scene, while the copy made by the new scene must go
// away without starting the service a second time.
TEST_F(AnalyticsTest, TheFirstAnalyticsCopyStartsTheServiceAndStaysTheOnlyOne) {
  auto* first = make("Analytics")->addComponent<Analytics>();
  EXPECT_EQ(Analytics::inst.get(), first);
  ASSERT_EQ(s.gameAnalytics->calls("initialize").size(), 1u);
  // Stands for a scene that brings its own Analytics object, which makes a duplicate while the
  // first copy is still alive.
  world->setSceneLoader([this](engine::World&, int) {
    make("Analytics again")->addComponent<Analytics>();
    return true;
  });
  world->loadScene(1);
  step(2);
  EXPECT_EQ(Analytics::inst.get(), first);
  EXPECT_EQ(world->findObjectsOfType<Analytics>(true).size(), 1u);
  EXPECT_EQ(s.gameAnalytics->calls("initialize").size(), 1u);

  // A service that fails to start does not stop the game from starting.
  world->destroy(&first->gameObject());
  // Lets the destruction take effect before another copy is made, so that the new one is not a
  // duplicate and does try to start the service.
  step();
  s.gameAnalytics->failCalls();
  // The failure must be caught inside the component: adding it may not throw, and only a warning
  // in the log tells of it.
  EXPECT_NO_THROW(make("Analytics 2")->addComponent<Analytics>());
  EXPECT_TRUE(engine::Log::contains("did not start", engine::LogLevel::Warning));
}

TEST_F(AnalyticsTest, AnUnwritableLogLosesLinesNotCalls) {
  // The folder does not exist, so appending to services.jsonl fails while the services themselves
  // go on working.
  engine::Paths::setDataDir(data->file("missing/folder"));
  EXPECT_NO_THROW(Statics::GA_CustomStringEvent("Menu_Play"));
  Statics::GA_CustomStringEvent("Menu_Play");
  EXPECT_TRUE(engine::Log::contains("cannot append", engine::LogLevel::Warning));
  EXPECT_EQ(s.gameAnalytics->calls("design").size(), 2u);
  // Points the data folder back to the test's own one before TearDown runs.
  engine::Paths::setDataDir(data->path());
}

}  // namespace
}  // namespace spruce
