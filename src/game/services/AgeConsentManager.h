#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace spruce {

class Splash;
class UmpManager;

// The age question of the very first launch, in the splash scene. Its panel shows while the
// stored "isAgeConsentGiven" holds no answer; the first press of Continue (1) or Declined (2)
// counts, and 0.2 s later the answer is stored for good, the panel hidden, the mediation ads
// started (Continue only), the consent form asked for and the splash's loading bar started.
class AgeConsentManager : public engine::Component {
  SPRUCE_COMPONENT(AgeConsentManager, engine::Component)

  engine::Ref<engine::GameObject> ageConsentPanel;
  engine::Ref<Splash> splashLoader;
  engine::Ref<UmpManager> umpManager;
  bool btnPressed = false;

  // From the press to the answer's effects.
  static constexpr double kAnswerDelay = 0.2;
  static constexpr int kAccepted = 1;
  static constexpr int kDeclined = 2;

  void fields(engine::Fields& f) override;
  void start() override;

  // The panel's buttons and links.
  void AgeConsentContinue();
  void AgeConsentDeclined();
  void PrivacyPolicy();
  void TermsAndCondition();

 private:
  engine::Routine showPanel();
  engine::Routine answer(int value);
};

}  // namespace spruce
