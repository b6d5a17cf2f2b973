// The consent form, stored consent values, remote values, review flow and toast stand-ins, and
// the services script that scripts them.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/data/Files.h"
#include "engine/data/Prefs.h"
#include "engine/platform/Device.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Ui.h"
#include "game/services/sdk/Services.h"
#include "support/Harness.h"

using namespace engine;
using namespace spruce::sdk;

namespace {

class OtherSdkTest : public spruce::test::EngineTest {};

// Parsing must fail as a whole and name the faulty key by its dotted path. The table covers text
// that is no JSON, a wrong top-level type, misspelt keys at two depths, values outside a fixed set
// of words, wrong types and a wrong entry inside a list. 1e999 is too large for a double, so it is
// expected to fail as JSON before any check of loadSeconds itself.
TEST_F(OtherSdkTest, AMalformedScriptIsRefusedWithThePathOfItsFault) {
  struct Case {
    const char* text;
    const char* error;  // a part of the message
  };
  const Case cases[] = {
      {"", "not JSON"},
      {"[1, 2]", "must be a JSON object"},
      {R"({"mediaton": {}})", "unknown key \"mediaton\""},
      {R"({"mediation": {"rewarded": {"loadFailures": -1}}})", "mediation.rewarded.loadFailures"},
      {R"({"mediation": {"rewarded": {"reward": "maybe"}}})", "\"earned\", \"closedEarly\""},
      {R"({"mobileAds": {"init": "later"}})", "mobileAds.init"},
      {R"({"mobileAds": {"interstitial": {"loadSeconds": 1e999}}})", "not JSON"},
      {R"({"consent": {"choiceSeconds": "soon"}})", "consent.choiceSeconds"},
      {R"({"remoteConfig": {"unconvertible": ["adstimer", 3]}})", "remoteConfig.unconvertible"},
      {R"({"review": {"requestError": 1.5}})", "review.requestError"},
      {R"({"offline": "yes"})", "\"offline\" must be true or false"},
      {R"({"toast": {"bridge": true, "colour": 1}})", "unknown key \"toast.colour\""},
  };
  for (const Case& c : cases) {
    // The cases share the same assertion lines, so the trace is what tells which script failed.
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(ServiceScript::parse(c.text, error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

// Sets a few keys in several sections and leaves their neighbours out, to show that a section
// given in part keeps defaults for the rest. Words become typed values on the way: "never" turns
// into Init::Never, and "closedEarly" turns into a true flag.
TEST_F(OtherSdkTest, AScriptSetsEveryOutcomeAndLeavesTheRestAtTheirDefaults) {
  std::string error;
  auto s = ServiceScript::parse(R"({
    "offline": true,
    "mediation": {"init": "never", "rewarded": {"loadFailures": 3, "reward": "closedEarly"}},
    "mobileAds": {"revenue": 0.5, "interstitial": {"showFailures": 2, "cardSeconds": 4}},
    "consent": {"stillRequired": true, "choice": "tap"},
    "remoteConfig": {"fetch": "failure", "latency": 8, "unconvertible": ["adstimer"]},
    "gameAnalyticsRemote": {"never": true},
    "review": {"requestError": 3},
    "toast": {"bridge": false}
  })",
                                error);
  // The result is dereferenced from here on, so a failed parse must stop the test and print its
  // message.
  ASSERT_TRUE(s) << error;
  EXPECT_TRUE(s->offline);
  EXPECT_EQ(s->mediation.init, AdsSdkScript::Init::Never);
  EXPECT_EQ(s->mediation.rewarded.loadFailures, 3);
  EXPECT_TRUE(s->mediation.rewarded.closedEarly);
  // The script names only the rewarded ad under mediation, so the interstitial beside it must
  // still have its default of 0 load failures.
  EXPECT_EQ(s->mediation.interstitial.loadFailures, 0);
  EXPECT_DOUBLE_EQ(s->mobileAds.revenue, 0.5);
  EXPECT_EQ(s->mobileAds.interstitial.showFailures, 2);
  EXPECT_DOUBLE_EQ(s->mobileAds.interstitial.cardSeconds, 4);
  EXPECT_TRUE(s->consent.stillRequired);
  EXPECT_EQ(s->consent.choice, "tap");
  EXPECT_EQ(s->remoteConfig.fetch, "failure");
  EXPECT_DOUBLE_EQ(s->remoteConfig.latency, 8);
  EXPECT_EQ(s->remoteConfig.unconvertible, (std::vector<std::string>{"adstimer"}));
  EXPECT_TRUE(s->gameAnalyticsRemote.never);
  EXPECT_EQ(s->review.requestError, 3);
  EXPECT_FALSE(s->toast.bridge);
  // An empty object is accepted, while the empty string in the malformed cases is refused as not
  // being JSON.
  EXPECT_TRUE(ServiceScript::parse("{}", error)) << "an empty script is the default";
}

// Runs the consent flow as the game does; returns the dismissals seen.
struct ConsentRun {
  std::vector<std::string> steps;
  std::shared_ptr<ConsentForm> form;
};

// Walks the order the flow needs: update, load the form, show it, then wait for the answer. The
// status goes from Unknown to Required after the update and reaches its final value only once the
// card is dismissed.
TEST_F(OtherSdkTest, TheConsentFormAsksOnceAndWritesThePlatformsStoredValues) {
  struct Case {
    const char* what;
    ConsentScript script;
    bool tapConsent;  // tap the card's consent button instead of waiting
    std::string storedPurposes;
    ConsentStatus statusAfter;
  };
  ConsentScript autoYes;
  ConsentScript autoNo;
  autoNo.choice = "noConsent";
  ConsentScript tap;
  tap.choice = "tap";
  ConsentScript again;
  // Here the player's answer is stored as consent and yet the status stays Required, which shows
  // that the status is not simply derived from the stored purposes.
  again.stillRequired = true;
  const Case cases[] = {
      {"answers consent by itself", autoYes, false, "11111111111", ConsentStatus::Obtained},
      {"answers no consent by itself", autoNo, false, "00000000000", ConsentStatus::Obtained},
      {"waits for a tap", tap, true, "11111111111", ConsentStatus::Obtained},
      {"still required after dismissal", again, false, "11111111111", ConsentStatus::Required},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Stored answers outlive the store object. Without this wipe the second case would find the
    // first one's consent and report Obtained after the update, where Required is expected.
    Prefs::deleteAll();
    StandInConsentStore store;
    StandInConsent sdk(c.script, store);
    EXPECT_EQ(sdk.consentStatus(), ConsentStatus::Unknown);
    bool updated = false, dismissed = false;
    // A null error means success, so the flag stays false both when the callback reports an error
    // and when it never runs.
    sdk.update({}, [&](const FormError* e) { updated = !e; });
    step();
    ASSERT_TRUE(updated);
    EXPECT_TRUE(sdk.isConsentFormAvailable());
    EXPECT_EQ(sdk.consentStatus(), ConsentStatus::Required);
    std::shared_ptr<ConsentForm> form;
    sdk.loadConsentForm([&](std::shared_ptr<ConsentForm> f, const FormError*) { form = f; });
    step();
    ASSERT_TRUE(form);
    form->show([&](const FormError* e) { dismissed = !e; });
    step();
    ASSERT_TRUE(sdk.card());
    if (c.tapConsent) {
      // In tap mode the card must outlast a long wait; only the button's click may close it. The
      // other cases take the branch below and answer by themselves within 2.1 s.
      step(300);
      EXPECT_TRUE(sdk.card()) << "no answer of its own";
      world->find("ConsentYes")->getComponent<Button>()->click();
    } else {
      stepSeconds(2.1);
    }
    step();
    EXPECT_TRUE(dismissed);
    EXPECT_FALSE(sdk.card());
    // The stored string has one digit per purpose, all 1 for consent and all 0 for refusal. The
    // fallbacks here and on the next check differ from the expected values, so a value that was
    // never written fails the test.
    EXPECT_EQ(store.getString(ConsentStore::kPurposeConsents, ""), c.storedPurposes);
    EXPECT_EQ(store.getInt(ConsentStore::kGdprApplies, 0), 1);
    EXPECT_EQ(sdk.consentStatus(), c.statusAfter);
  }
  // With values stored, a later run finds consent obtained.
  StandInConsentStore store;
  StandInConsent later({}, store);
  later.update({}, {});
  step();
  EXPECT_EQ(later.consentStatus(), ConsentStatus::Obtained);
}

// The three expected flags follow the flow's order, so the first false one marks the step where
// the case stops. In the "no form" case the update succeeds but loading yields nothing.
TEST_F(OtherSdkTest, ConsentErrorsEndTheFlowAtTheirStep) {
  struct Case {
    const char* what;
    ConsentScript script;
    bool updateOk, formLoaded, dismissedOk;
  };
  ConsentScript update, load, show, none;
  update.updateError = true;
  load.loadError = true;
  show.showError = true;
  none.formAvailable = false;
  const Case cases[] = {{"update", update, false, false, false},
                        {"load", load, true, false, false},
                        {"show", show, true, true, false},
                        {"no form", none, true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StandInConsentStore store;
    StandInConsent sdk(c.script, store);
    bool updateOk = false, dismissedOk = false;
    std::shared_ptr<ConsentForm> form;
    sdk.update({}, [&](const FormError* e) { updateOk = !e; });
    step();
    // Loading is tried even after a failed update, to show that no form is handed out in that case
    // either.
    sdk.loadConsentForm([&](std::shared_ptr<ConsentForm> f, const FormError*) { form = f; });
    step();
    // Only the "show" case gets this far, so there the false flag comes from an error passed to
    // the callback; in the others the callback is never registered.
    if (form) form->show([&](const FormError* e) { dismissedOk = !e; });
    step(200);
    EXPECT_EQ(updateOk, c.updateOk);
    EXPECT_EQ(form != nullptr, c.formLoaded);
    EXPECT_EQ(dismissedOk, c.dismissedOk);
    EXPECT_FALSE(sdk.card());
  }
}

TEST_F(OtherSdkTest, AFetchReturnsTheShippedValuesOverriddenFromTheDataFolderOrNothing) {
  // An output stream does not create missing folders, so the folder has to exist before the file
  // is opened.
  Files::makeDirectories(Paths::dataFile("remote"));
  std::ofstream(Paths::dataFile("remote/remote-config.json"))
      << R"({"adstimer": 31, "levelorder": {"Levels": [3, 1]}})";
  struct Case {
    const char* what;
    RemoteScript script;
    bool offline;
    LastFetchStatus status;
    std::string adstimer;
  };
  RemoteScript ok, failure, pending, late, odd;
  failure.fetch = "failure";
  pending.fetch = "pending";
  late.latency = 8;
  odd.unconvertible = {"adstimer"};
  const Case cases[] = {
      {"success", ok, false, LastFetchStatus::Success, "31"},
      {"late", late, false, LastFetchStatus::Success, "31"},
      {"failure", failure, false, LastFetchStatus::Failure, ""},
      {"pending", pending, false, LastFetchStatus::Pending, ""},
      {"offline", ok, true, LastFetchStatus::Failure, ""},
      {"unconvertible", odd, false, LastFetchStatus::Success, kUnconvertibleText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Reachability belongs to the device and carries over from case to case, so it is set each
    // time, before the fetch. Otherwise the case after "offline" would fail too.
    Device::setReachable(!c.offline);
    StandInRemoteConfig sdk(c.script);
    bool fetched = false;
    sdk.fetch(0, [&] { fetched = true; });
    step();
    // One step completes a fetch without latency. The late case, at 8 s, must still be waiting
    // here and finishes during the next wait.
    EXPECT_EQ(fetched, c.script.latency == 0);
    stepSeconds(c.script.latency);
    // The callback reports completion, not success: it also runs for the failed, pending and
    // offline cases, and only the status tells them apart.
    ASSERT_TRUE(fetched);
    EXPECT_EQ(sdk.lastFetchStatus(), c.status);
    EXPECT_EQ(sdk.getValue("adstimer").stringValue(), "") << "nothing until activated";
    sdk.activate({});
    EXPECT_EQ(sdk.getValue("adstimer").stringValue(), c.adstimer);
    // The unconvertible case also ends in Success, but its text is no number, so the second
    // condition keeps it out. The level order was written with spaces and comes back as compact
    // JSON text.
    if (c.status == LastFetchStatus::Success && c.adstimer == "31") {
      EXPECT_DOUBLE_EQ(sdk.getValue("adstimer").doubleValue(), 31);
      EXPECT_EQ(sdk.getValue("levelorder").stringValue(), R"({"Levels":[3,1]})");
      EXPECT_EQ(sdk.getValue("no-such-key").stringValue(), "");
    }
  }
  Device::setReachable(true);
}

// A text can be a number, a flag, both or neither. "1" reads as 1 and true, "45" is a number but
// no flag, and the empty text reads as 0 and false instead of throwing. Flags ignore case, as
// "FALSE" shows, while "25s" and "nan" throw for both readings.
TEST_F(OtherSdkTest, RemoteValuesReadAsNumbersAndFlagsOrThrow) {
  struct Case {
    const char* text;
    bool isNumber;
    double number;
    bool isFlag;
    bool flag;
  };
  const Case cases[] = {
      {"45", true, 45, false, false},  {"30.9", true, 30.9, false, false},
      {"true", false, 0, true, true},  {"FALSE", false, 0, true, false},
      {"", true, 0, true, false},      {"25s", false, 0, false, false},
      {"nan", false, 0, false, false}, {kUnconvertibleText, false, 0, false, false},
      {"1", true, 1, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ConfigValue v(c.text);
    if (c.isNumber)
      EXPECT_DOUBLE_EQ(v.doubleValue(), c.number);
    else
      EXPECT_THROW(v.doubleValue(), ServiceError);
    if (c.isFlag)
      EXPECT_EQ(v.booleanValue(), c.flag);
    else
      EXPECT_THROW(v.booleanValue(), ServiceError);
  }
}

TEST_F(OtherSdkTest, GameAnalyticsRemoteValuesBecomeReadyAfterTheirLatencyOnline) {
  std::ofstream(Paths::dataFile("remote/game-analytics.json")) << "{broken";
  RemoteScript late;
  late.latency = 1.5;
  // There is no fetch call here: the latency runs from construction.
  StandInGameAnalyticsRemote sdk(late);
  EXPECT_FALSE(sdk.isRemoteConfigsReady());
  EXPECT_EQ(sdk.getRemoteConfigsValueAsString("adstimer", "25"), "25");
  stepSeconds(1.5);
  Device::setReachable(false);
  // The latency has passed by now, so only the lost connection holds readiness back. Once online
  // again the values are ready at once, without a second wait.
  EXPECT_FALSE(sdk.isRemoteConfigsReady()) << "not while offline";
  Device::setReachable(true);
  EXPECT_TRUE(sdk.isRemoteConfigsReady());
  EXPECT_EQ(sdk.getRemoteConfigsValueAsString("no-such-key", "d"), "d");
  RemoteScript never;
  never.never = true;
  StandInGameAnalyticsRemote none(never);
  stepSeconds(1);
  EXPECT_FALSE(none.isRemoteConfigsReady());
}

// A review takes two operations: the request yields a ticket, and the launch uses it to show the
// card. Errors are numbers, with 0 for success.
TEST_F(OtherSdkTest, TheReviewFlowGivesATicketShowsItsCardAndReportsErrors) {
  struct Case {
    const char* what;
    int requestError, launchError;
    bool card;
  };
  const Case cases[] = {
      {"well", 0, 0, true}, {"request error", 7, 0, false}, {"launch error", 0, 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReviewScript script;
    script.requestError = c.requestError;
    script.launchError = c.launchError;
    StandInReview sdk(script);
    auto request = sdk.requestReviewFlow();
    EXPECT_FALSE(request->isDone);
    step();
    ASSERT_TRUE(request->isDone);
    EXPECT_EQ(request->error, c.requestError);
    if (request->error) {
      EXPECT_EQ(request->result.id, 0) << "no ticket";
      // Without a ticket there is nothing to launch, so the request error case ends here.
      continue;
    }
    auto launch = sdk.launchReviewFlow(request->result);
    step();
    // A launch error still completes the operation but never puts up a card.
    EXPECT_EQ(sdk.card() != nullptr, c.card);
    stepSeconds(2.1);
    EXPECT_TRUE(launch->isDone);
    EXPECT_EQ(launch->error, c.launchError);
    EXPECT_FALSE(sdk.card());
  }
}

// What the toast component does through the bridge.
void sendToast(AndroidBridge& b, const std::string& message, const char* length) {
  // Follows Android's Toast.makeText(context, text, duration).show() through the bridge, where
  // each Java object is a handle needed by a later call. The length is looked up by its constant's
  // name, so an unknown name fails before a toast is made.
  JavaObject activity = b.getStaticObject(AndroidBridge::kPlayerClass, "currentActivity");
  JavaObject context = b.callObject(activity, "getApplicationContext", {});
  JavaObject text = b.newObject("java.lang.String", {message});
  JavaObject toast =
      b.callStaticObject("android.widget.Toast", "makeText",
                         {context, text, b.getStaticInt("android.widget.Toast", length)});
  b.call(toast, "show", {});
}

TEST_F(OtherSdkTest, AToastShowsItsLabelForItsShortOrLongTime) {
  StandInAndroidBridge bridge;
  sendToast(bridge, "Saved", "LENGTH_SHORT");
  EXPECT_EQ(bridge.toastText(), "Saved");
  stepSeconds(1.9);
  EXPECT_EQ(bridge.toastText(), "Saved");
  stepSeconds(0.2);
  EXPECT_EQ(bridge.toastText(), "");
  sendToast(bridge, "Long one", "LENGTH_LONG");
  stepSeconds(3.4);
  EXPECT_EQ(bridge.toastText(), "Long one");
  stepSeconds(0.2);
  EXPECT_EQ(bridge.toastText(), "");
  // Calls on an empty object and unknown constants throw ServiceError, as does the whole sequence
  // when the script switches the bridge off.
  EXPECT_THROW(bridge.callObject({}, "getApplicationContext", {}), ServiceError);
  EXPECT_THROW(bridge.getStaticInt("android.widget.Toast", "LENGTH_FOREVER"), ServiceError);
  ToastScript missing;
  missing.bridge = false;
  StandInAndroidBridge none(missing);
  EXPECT_THROW(sendToast(none, "x", "LENGTH_SHORT"), ServiceError);
  EXPECT_EQ(none.toastText(), "");
}

// The log holds one JSON object per line, with "call" for what the game asked and "callback" for
// what came back. The step is needed because the callback's line is written only once the request
// completes.
TEST_F(OtherSdkTest, EveryCallAndCallbackIsALineOfTheServiceLog) {
  StandInReview sdk;
  auto op = sdk.requestReviewFlow();
  step();
  auto text = Files::read(Paths::dataFile("services.jsonl"));
  ASSERT_TRUE(text);
  EXPECT_NE(text->find(R"({"service":"review","call":"requestReviewFlow"})"), std::string::npos);
  EXPECT_NE(text->find(R"({"service":"review","callback":"onReviewFlowRequested","error":0})"),
            std::string::npos);
}

}  // namespace
