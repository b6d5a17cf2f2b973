#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/services/sdk/ServiceLog.h"
#include "game/services/sdk/ServiceScript.h"

namespace spruce::sdk {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class DebugGeography { Disabled, EEA, NotEEA };
const char* toString(ConsentStatus s);

struct ConsentDebugSettings {
  DebugGeography geography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
};
struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  ConsentDebugSettings debugSettings;
};
struct FormError {
  int code = 0;
  std::string message;
};

// A loaded consent form; `dismissed` gets an error, or none once the player chose.
class ConsentForm {
 public:
  virtual ~ConsentForm() = default;
  virtual void show(std::function<void(const FormError*)> dismissed) = 0;
};

// The consent-form SDK: a consent-information update, then a form that may be loaded and shown.
class ConsentSdk {
 public:
  virtual ~ConsentSdk() = default;
  virtual void update(const ConsentRequestParameters& parameters,
                      std::function<void(const FormError*)> done) = 0;
  virtual bool isConsentFormAvailable() = 0;
  virtual void loadConsentForm(
      std::function<void(std::shared_ptr<ConsentForm>, const FormError*)> done) = 0;
  virtual ConsentStatus consentStatus() = 0;
};

// The platform's stored consent values, written by the consent form and read by the game.
class ConsentStore {
 public:
  static constexpr const char* kPurposeConsents = "IABTCF_PurposeConsents";
  static constexpr const char* kGdprApplies = "IABTCF_gdprApplies";
  virtual ~ConsentStore() = default;
  virtual std::string getString(const std::string& key, const std::string& def) = 0;
  virtual int getInt(const std::string& key, int def) = 0;
};

// The stored values live with the app's preferences.
class StandInConsentStore : public ConsentStore, public StandInService {
 public:
  StandInConsentStore() : StandInService("consent-store") {}
  std::string getString(const std::string& key, const std::string& def) override;
  int getInt(const std::string& key, int def) override;
  // What the form writes for a choice: every purpose consented, or none.
  void write(bool consent);
};

// The stand-in: its form is a card with a consent and a no-consent choice that answers by
// itself after the scripted time unless the script leaves the choice to a tap.
class StandInConsent : public ConsentSdk, public StandInService {
 public:
  StandInConsent(const ConsentScript& script, StandInConsentStore& store);
  ~StandInConsent() override;
  void update(const ConsentRequestParameters& parameters,
              std::function<void(const FormError*)> done) override;
  bool isConsentFormAvailable() override;
  void loadConsentForm(
      std::function<void(std::shared_ptr<ConsentForm>, const FormError*)> done) override;
  ConsentStatus consentStatus() override;

  // The form's card, while shown.
  engine::GameObject* card() const { return card_.get(); }
  // The player's choice on the card (what its two buttons do).
  void choose(bool consent);
  int formsShown() const { return formsShown_; }

 private:
  friend class StandInConsentForm;
  void showCard(std::function<void(const FormError*)> dismissed);

  ConsentScript script_;
  StandInConsentStore& store_;
  bool updated_ = false, chosen_ = false;
  int formsShown_ = 0;
  engine::Ref<engine::GameObject> card_;
  std::function<void(const FormError*)> dismissed_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace spruce::sdk
