#pragma once
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/services/sdk/ConsentSdk.h"

namespace spruce {

// The consent-form flow of the splash scene: a consent-information update, the form loaded
// when one is available and shown while the consent status is "required", and after each
// dismissal the player's purpose choices handed to the remote-configuration service as its
// analytics-storage and ad-storage consent. It runs at start once the age question was
// answered, and when the age gate calls it.
class UmpManager : public engine::Component {
  SPRUCE_COMPONENT(UmpManager, engine::Component)

  // Adds the developer's test device to the request.
  bool isTestMode = false;
  std::shared_ptr<sdk::ConsentForm> _consentForm;
  // The decision handed on: '1' grants, anything else (the null character at first) denies.
  char16_t ispersonlizd = u'\0';
  std::array<char, 11> purposeConsentsDefault{};

  // A form still required after it was dismissed comes back at most this often in a run.
  static constexpr int kMaxShowsPerRun = 3;
  // The developer's hashed test-device id.
  static constexpr const char* kTestDeviceId = "5F1C2B7A9E3D4C6B8A0F1E2D3C4B5A69";

  void fields(engine::Fields& f) override;
  void start() override;
  void ShowConsentForm();

  // The decision the purpose flags give: '1' when purposes 1, 2, 3, 4, 7, 9 and 10 are all
  // consented, else '0' when 1, 2, 7, 9 and 10 are, else `current` (no decision).
  static char16_t decisionOf(const std::string& purposes, char16_t current);
  int formsShown() const { return shows_; }

 private:
  void onUpdated(const sdk::FormError* error);
  void LoadForm();
  void onLoaded(std::shared_ptr<sdk::ConsentForm> form, const sdk::FormError* error);
  void onDismissed(const sdk::FormError* error);
  int shows_ = 0;
};

}  // namespace spruce
