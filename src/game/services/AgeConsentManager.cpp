/*
 * Asks the age question one frame after start when no answer is stored, then lets the first button
 * press run one routine that stores the answer and launches what waited on it. Both buttons share
 * the btnPressed latch and that routine, differing only in the value they pass. With an answer
 * already stored, start leads to none of those follow-up steps.
 */
#include "game/services/AgeConsentManager.h"

#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/data/Prefs.h"
#include "engine/platform/Device.h"
#include "game/core/Keys.h"
#include "game/core/Safely.h"
#include "game/frontend/Splash.h"
#include "game/services/AdsManager.h"
#include "game/services/UmpManager.h"

namespace spruce {

using engine::Prefs;

SPRUCE_REGISTER(AgeConsentManager, m("AgeConsentContinue", &AgeConsentManager::AgeConsentContinue);
                m("AgeConsentDeclined", &AgeConsentManager::AgeConsentDeclined);
                m("PrivacyPolicy", &AgeConsentManager::PrivacyPolicy);
                m("TermsAndCondition", &AgeConsentManager::TermsAndCondition);)

void AgeConsentManager::fields(engine::Fields& f) {
  Super::fields(f);
  f("ageConsentPanel", ageConsentPanel);
  f("splashLoader", splashLoader);
  f("umpManager", umpManager);
}

void AgeConsentManager::start() {
  startRoutine(showPanel());
}

engine::Routine AgeConsentManager::showPanel() {
  co_await engine::nextFrame();
  if (Prefs::getInt(keys::isAgeConsentGiven, 0) == 0)
    if (engine::GameObject* p = ageConsentPanel.get()) p->setActive(true);
}

void AgeConsentManager::AgeConsentContinue() {
  if (btnPressed) return;
  // Set before the 0.2 s wait and not cleared afterwards, so a second press, or the other button,
  // cannot start a second answer.
  btnPressed = true;
  startRoutine(answer(kAccepted));
}

void AgeConsentManager::AgeConsentDeclined() {
  if (btnPressed) return;
  btnPressed = true;
  startRoutine(answer(kDeclined));
}

engine::Routine AgeConsentManager::answer(int value) {
  co_await engine::wait(kAnswerDelay);
  // Saved before the follow-up steps, so a failure there does not bring the question back at the
  // next launch: 1 and 2 both differ from the default 0 that showPanel tests for.
  Prefs::setInt(keys::isAgeConsentGiven, value);
  Prefs::save();
  if (engine::GameObject* p = ageConsentPanel.get()) p->setActive(false);
  if (value == kAccepted)
    safely("age gate: starting the mediation ads", [] {
      AdsManager* ads = AdsManager::instance.get();
      if (!ads) throw std::runtime_error("no ads manager");
      ads->LoadAds();
    });
  // Each step has its own guard, so a missing ads manager does not hold back the form or the
  // loading bar.
  safely("age gate: the consent form", [this] {
    UmpManager* ump = umpManager.get();
    if (!ump) throw std::runtime_error("no consent-form flow");
    ump->ShowConsentForm();
  });
  safely("age gate: the loading bar", [this] {
    Splash* splash = splashLoader.get();
    if (!splash) throw std::runtime_error("no splash");
    splash->SplashLoad();
  });
}

void AgeConsentManager::PrivacyPolicy() {
  engine::Device::openURL(engine::Device::webPageURL(engine::Device::kPolicyPath));
}

void AgeConsentManager::TermsAndCondition() {
  engine::Device::openURL(engine::Device::webPageURL(engine::Device::kTermsPath));
}

}  // namespace spruce
