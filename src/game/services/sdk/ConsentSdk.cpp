/*
 * Acts out the consent flow of update, load, show and choice, with results set by a script and
 * delivered later through the service queue. A successful update opens the way: until then no form
 * is available, loading fails and the status is unknown. A button or the scripted timer ends in
 * the same choice step, which stores the answer and then reports the dismissal. Delayed work is
 * posted with the shared alive_ token, which forms and buttons watch weakly because they can
 * outlast this object.
 */
#include "game/services/sdk/ConsentSdk.h"

#include "engine/core/World.h"
#include "engine/data/Prefs.h"
#include "game/services/sdk/ServiceCards.h"
#include "game/services/sdk/ServiceQueue.h"

namespace spruce::sdk {

const char* toString(ConsentStatus s) {
  switch (s) {
    case ConsentStatus::Unknown:
      return "unknown";
    case ConsentStatus::NotRequired:
      return "notRequired";
    case ConsentStatus::Required:
      return "required";
    case ConsentStatus::Obtained:
      return "obtained";
  }
  return "unknown";
}

namespace {

// The purposes of the consent framework that a choice covers.
constexpr int kPurposes = 11;

}  // namespace

// ---- stored values ----

std::string StandInConsentStore::getString(const std::string& key, const std::string& def) {
  record("getString", {{"key", key}});
  return engine::Prefs::getString(key, def);
}

int StandInConsentStore::getInt(const std::string& key, int def) {
  record("getInt", {{"key", key}});
  return engine::Prefs::getInt(key, def);
}

void StandInConsentStore::write(bool consent) {
  // One character per purpose: consent stores eleven '1's and refusal eleven '0's. The key exists
  // after either answer, so a later run that goes by the stored value sees a refusal as obtained
  // as well.
  std::string purposes(kPurposes, consent ? '1' : '0');
  engine::Prefs::setString(kPurposeConsents, purposes);
  engine::Prefs::setInt(kGdprApplies, 1);
  engine::Prefs::save();
  recordCallback("stored", {{kPurposeConsents, purposes}, {kGdprApplies, 1}});
}

// ---- the form ----

class StandInConsentForm : public ConsentForm {
 public:
  StandInConsentForm(StandInConsent& sdk) : sdk_(sdk), alive_(sdk.alive_) {}
  void show(std::function<void(const FormError*)> dismissed) override {
    // The form holds a plain reference to the SDK object, so this test must come before any use of
    // it. When the SDK is gone, show does nothing and `dismissed` is not called.
    if (alive_.expired()) return;
    sdk_.showCard(std::move(dismissed));
  }

 private:
  StandInConsent& sdk_;
  std::weak_ptr<bool> alive_;
};

StandInConsent::StandInConsent(const ConsentScript& script, StandInConsentStore& store)
    : StandInService("consent"), script_(script), store_(store) {
  if (script.throwOnNextCall) throwOnNextCall();
}

StandInConsent::~StandInConsent() {
  cards::remove(card_);
}

void StandInConsent::update(const ConsentRequestParameters& p,
                            std::function<void(const FormError*)> done) {
  ServiceLine ids = ServiceLine::array();
  for (const auto& id : p.debugSettings.testDeviceHashedIds) ids.push_back(id);
  record("update", {{"tagForUnderAgeOfConsent", p.tagForUnderAgeOfConsent},
                    {"debugGeography", int(p.debugSettings.geography)},
                    {"testDeviceHashedIds", ids}});
  bool error = script_.updateError;
  postLater(alive_, script_.latency, "consent update", [this, done, error] {
    // The latest update counts: one that fails after an earlier success makes the form unavailable
    // and the status unknown again.
    updated_ = !error;
    recordCallback("onConsentInfoUpdated", {{"error", error}});
    // The error lives on the stack of this callback, so a receiver that needs it later must copy
    // it instead of keeping the pointer.
    FormError e{1, "consent information could not be updated"};
    if (done) done(error ? &e : nullptr);
  });
}

bool StandInConsent::isConsentFormAvailable() {
  record("isConsentFormAvailable");
  return updated_ && script_.formAvailable;
}

void StandInConsent::loadConsentForm(
    std::function<void(std::shared_ptr<ConsentForm>, const FormError*)> done) {
  record("loadConsentForm");
  // The outcome is fixed when the load is requested, not when it is answered. A load asked for
  // while the first update is still pending therefore fails, even if that update finishes before
  // the load's callback runs.
  bool error = script_.loadError || !updated_ || !script_.formAvailable;
  postLater(alive_, script_.latency, "consent form load", [this, done, error] {
    recordCallback("onConsentFormLoaded", {{"error", error}});
    FormError e{2, "the consent form could not be loaded"};
    if (!done) return;
    if (error)
      done(nullptr, &e);
    else
      done(std::make_shared<StandInConsentForm>(*this), nullptr);
  });
}

ConsentStatus StandInConsent::consentStatus() {
  record("consentStatus");
  // The order of these tests matters. Without a successful update even a made choice reads as
  // unknown; after one, a choice made in this object outranks the scripted status. With
  // stillRequired set, the status stays required after the choice, so a caller that repeats on
  // "required" can show the form again.
  if (!updated_) return ConsentStatus::Unknown;
  if (chosen_) return script_.stillRequired ? ConsentStatus::Required : ConsentStatus::Obtained;
  const std::string& s = script_.status;
  if (s == "required") return ConsentStatus::Required;
  if (s == "notRequired") return ConsentStatus::NotRequired;
  if (s == "obtained") return ConsentStatus::Obtained;
  if (s == "unknown") return ConsentStatus::Unknown;
  // Any other script text falls through to the stored preferences, where the presence of the key
  // decides and not its value.
  return engine::Prefs::hasKey(ConsentStore::kPurposeConsents) ? ConsentStatus::Obtained
                                                               : ConsentStatus::Required;
}

void StandInConsent::showCard(std::function<void(const FormError*)> dismissed) {
  record("showConsentForm");
  // A second show while a card is up is refused, since going on would overwrite dismissed_ and the
  // first caller would never get its answer. The error is posted with no delay, so it arrives
  // through the queue and not from inside show.
  if (script_.showError || card_) {
    postLater(alive_, 0, "consent form show", [this, dismissed] {
      recordCallback("onConsentFormDismissed", {{"error", true}});
      FormError e{3, "the consent form could not be shown"};
      if (dismissed) dismissed(&e);
    });
    return;
  }
  ++formsShown_;
  dismissed_ = std::move(dismissed);
  using engine::Color;
  const Color ink = Color::fromHex("#3B3F51");
  engine::GameObject* root = cards::canvas("ConsentCard", cards::kCardOrder);
  card_ = root;
  cards::panel(root, "ConsentBackdrop", {540, 960}, {1080, 1920}, Color(0.23f, 0.25f, 0.32f, 0.6f));
  cards::panel(root, "ConsentPanel", {540, 960}, {900, 1000}, Color::white(), "panel.svg");
  cards::label(root, "ConsentTitle", "Your privacy", {540, 1330}, {800, 120}, 72, ink);
  cards::label(root, "ConsentText1", "May we and our partners use", {540, 1200}, {820, 80}, 44,
               ink);
  cards::label(root, "ConsentText2", "your data for ads and", {540, 1135}, {820, 80}, 44, ink);
  cards::label(root, "ConsentText3", "measurement?", {540, 1070}, {820, 80}, 44, ink);
  // The buttons hold a weak copy: capturing the shared pointer itself would keep the token alive,
  // and expired() could not tell that this object had gone.
  std::weak_ptr<bool> weak = alive_;
  cards::button(root, "ConsentYes", "Consent", {540, 880}, {600, 160}, "button_green.svg",
                [this, weak] {
                  if (!weak.expired()) choose(true);
                });
  cards::button(root, "ConsentNo", "Do not consent", {540, 680}, {600, 160}, "button_blue.svg",
                [this, weak] {
                  if (!weak.expired()) choose(false);
                });
  if (script_.choice != "tap") {
    // Apart from "tap", which sets no timer, any text other than "consent" counts as a refusal.
    bool consent = script_.choice == "consent";
    // The count identifies the form this timer belongs to. If form 1 is answered by a tap and form
    // 2 is then opened, the timer of form 1 finds 2 against 1 and does not answer for the player.
    int shown = formsShown_;
    postLater(alive_, script_.choiceSeconds, "consent choice", [this, consent, shown] {
      if (card_ && formsShown_ == shown) choose(consent);
    });
  }
}

void StandInConsent::choose(bool consent) {
  // Without a card there is nothing to answer, so a late or repeated call neither stores a choice
  // nor reports a dismissal.
  if (!card_) return;
  cards::remove(card_);
  chosen_ = true;
  // The choice is stored before the dismissal is posted, so the game's callback already reads the
  // new purposes.
  store_.write(consent);
  recordCallback("onConsentFormDismissed", {{"error", false}, {"consent", consent}});
  if (auto d = std::move(dismissed_)) {
    // A moved-from std::function has no guaranteed state, so it is emptied explicitly. The
    // callback now belongs to the posted task, leaving dismissed_ free for the next form.
    dismissed_ = nullptr;
    // The dismissal reaches the game on the next frame, like every callback.
    postLater(alive_, 0, "consent form dismissed", [d] { d(nullptr); });
  }
}

}  // namespace spruce::sdk
