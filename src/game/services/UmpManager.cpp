/*
 * Runs the consent form as a chain of callbacks: update the information, load a form, show it
 * while consent is required, then turn the stored purposes into a decision for FirebaseManager. A
 * dismissal without error loads the form again, so the chain loops until the status is no longer
 * Required or the run's limit of showings is reached. An error reported to a callback is logged
 * and ends the chain.
 */
#include "game/services/UmpManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/data/Prefs.h"
#include "game/core/Keys.h"
#include "game/core/Safely.h"
#include "game/services/FirebaseManager.h"
#include "game/services/sdk/Services.h"

namespace spruce {

using engine::Log;
using sdk::Services;

SPRUCE_REGISTER(UmpManager, m("ShowConsentForm", &UmpManager::ShowConsentForm);)

void UmpManager::fields(engine::Fields& f) {
  Super::fields(f);
  f("isTestMode", isTestMode);
}

void UmpManager::start() {
  // Without a stored age consent nothing happens here, and the form waits for another call of
  // ShowConsentForm().
  if (engine::Prefs::getInt(keys::isAgeConsentGiven, 0) != 0) ShowConsentForm();
}

// Character p - 1 of `purposes` stands for purpose p, and a purpose past the end counts as
// refused. "1111001011" gives '1', "1100001011" gives '0', and "1111" matches neither set, so
// `current` is kept.
char16_t UmpManager::decisionOf(const std::string& purposes, char16_t current) {
  auto all = [&purposes](std::initializer_list<int> list) {
    for (int p : list)
      if (size_t(p - 1) >= purposes.size() || purposes[size_t(p - 1)] != '1') return false;
    return true;
  };
  // The larger set must be tested first: it contains the smaller one, so in the reverse order '1'
  // could not be reached.
  if (all({1, 2, 3, 4, 7, 9, 10})) return u'1';
  if (all({1, 2, 7, 9, 10})) return u'0';
  return current;
}

void UmpManager::ShowConsentForm() {
  sdk::ConsentDebugSettings debug;
  debug.geography = sdk::DebugGeography::EEA;
  debug.testDeviceHashedIds = {""};
  if (isTestMode) debug.testDeviceHashedIds.push_back(kTestDeviceId);
  sdk::ConsentRequestParameters request;
  request.tagForUnderAgeOfConsent = false;
  request.debugSettings = debug;
  // The callback may come after this component is gone, so it holds a Ref and checks it instead of
  // capturing `this`.
  engine::Ref<UmpManager> self = this;
  safely("consent information update", [&] {
    Services::consent().update(request, [self](const sdk::FormError* e) {
      if (UmpManager* m = self.get()) m->onUpdated(e);
    });
  });
}

void UmpManager::onUpdated(const sdk::FormError* error) {
  if (error) {
    Log::info("Consent: the consent information was not updated (" + error->message + ")");
    return;
  }
  bool available = false;
  safely("consent form availability",
         [&available] { available = Services::consent().isConsentFormAvailable(); });
  if (available) LoadForm();
}

void UmpManager::LoadForm() {
  engine::Ref<UmpManager> self = this;
  safely("consent form load", [self] {
    Services::consent().loadConsentForm(
        [self](std::shared_ptr<sdk::ConsentForm> form, const sdk::FormError* e) {
          if (UmpManager* m = self.get()) m->onLoaded(std::move(form), e);
        });
  });
}

void UmpManager::onLoaded(std::shared_ptr<sdk::ConsentForm> form, const sdk::FormError* error) {
  if (error) {
    Log::info("Consent: the form was not loaded (" + error->message + ")");
    return;
  }
  _consentForm = std::move(form);
  // Unknown stands if the query throws, and the form is then not shown.
  sdk::ConsentStatus status = sdk::ConsentStatus::Unknown;
  safely("consent status", [&status] { status = Services::consent().consentStatus(); });
  if (status != sdk::ConsentStatus::Required || !_consentForm) return;
  if (shows_ >= kMaxShowsPerRun) {
    Log::warning("Consent: the form is still required after " + std::to_string(shows_) +
                 " showings; it is not shown again in this run");
    return;
  }
  ++shows_;
  engine::Ref<UmpManager> self = this;
  // This handle keeps the form alive during show(), even if the callback runs at once and a reload
  // replaces _consentForm.
  std::shared_ptr<sdk::ConsentForm> shown = _consentForm;
  safely("consent form show", [self, shown] {
    shown->show([self](const sdk::FormError* e) {
      if (UmpManager* m = self.get()) m->onDismissed(e);
    });
  });
}

void UmpManager::onDismissed(const sdk::FormError* error) {
  if (error) {
    Log::info("Consent: the form closed with an error (" + error->message + ")");
    return;
  }
  std::string purposes;
  safely("stored consent values", [&purposes] {
    sdk::ConsentStore& store = Services::consentStore();
    purposes = store.getString(sdk::ConsentStore::kPurposeConsents, "");
    store.getInt(sdk::ConsentStore::kGdprApplies, 0);
  });
  // Filled first so that a short text leaves no digits of an earlier answer: "11" gives two '1's
  // and '0' for the rest.
  purposeConsentsDefault.fill('0');
  for (size_t i = 0; i < purposes.size() && i < purposeConsentsDefault.size(); ++i)
    purposeConsentsDefault[i] = purposes[i];
  // With no stored answer there is nothing to decide, so no consent is sent and the form is loaded
  // again.
  if (purposes.empty()) {
    LoadForm();
    return;
  }
  // The previous decision goes in as the default, so a mixed answer leaves it unchanged, and it is
  // still sent on.
  ispersonlizd = decisionOf(purposes, ispersonlizd);
  if (FirebaseManager* f = FirebaseManager::Instance.get())
    f->SendFirebaseConsentDetail(ispersonlizd);
  LoadForm();
}

}  // namespace spruce
