#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/services/sdk/ServiceLog.h"
#include "game/services/sdk/ServiceScript.h"

namespace spruce::sdk {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };
enum class LastFetchStatus { Success, Failure, Pending };
enum class ConsentType { AnalyticsStorage, AdStorage };
enum class ConsentGrant { Granted, Denied };
const char* toString(DependencyStatus s);
const char* toString(LastFetchStatus s);

// One remote value as the service hands it over: its text and its readings. A reading the
// text does not convert to throws a ServiceError.
class ConfigValue {
 public:
  ConfigValue() = default;
  explicit ConfigValue(std::string text) : text_(std::move(text)) {}
  const std::string& stringValue() const { return text_; }
  bool booleanValue() const;
  double doubleValue() const;

 private:
  std::string text_;
};

// The remote values one provider reads: `assets/remote/<name>.json` (an object of keys;
// a value that is not a text stands for its JSON text), each key overridden by the same file
// in the data folder's `remote/`. A file that does not parse is logged and left out.
std::map<std::string, std::string> readRemoteValues(const std::string& name);

// The remote-configuration and analytics service: its start, its consent setting and its
// remote values (fetched, then activated).
class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;
  virtual void checkAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void setAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void setUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void setConsent(const std::map<ConsentType, ConsentGrant>& consent) = 0;
  virtual void setDefaults(const std::map<std::string, std::string>& defaults,
                           std::function<void()> done) = 0;
  virtual void fetch(double cacheExpirationSeconds, std::function<void()> done) = 0;
  virtual LastFetchStatus lastFetchStatus() = 0;
  virtual void activate(std::function<void(bool changed)> done) = 0;
  // The active value of a key (the defaults' before anything was activated; empty if none).
  virtual ConfigValue getValue(const std::string& key) = 0;
};

class StandInRemoteConfig : public RemoteConfigService, public StandInService {
 public:
  static constexpr const char* kFile = "remote-config";
  explicit StandInRemoteConfig(const RemoteScript& script = {});
  ~StandInRemoteConfig() override;
  void checkAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  void setAnalyticsCollectionEnabled(bool enabled) override;
  void setUserProperty(const std::string& name, const std::string& value) override;
  void setConsent(const std::map<ConsentType, ConsentGrant>& consent) override;
  void setDefaults(const std::map<std::string, std::string>& defaults,
                   std::function<void()> done) override;
  void fetch(double cacheExpirationSeconds, std::function<void()> done) override;
  LastFetchStatus lastFetchStatus() override;
  void activate(std::function<void(bool changed)> done) override;
  ConfigValue getValue(const std::string& key) override;

 private:
  RemoteScript script_;
  LastFetchStatus last_ = LastFetchStatus::Pending;
  std::map<std::string, std::string> defaults_, fetched_, active_;
  bool hasFetched_ = false, activated_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The game-analytics service's remote values: ready some time after the service started,
// then read as texts with a default.
class GameAnalyticsRemoteValues {
 public:
  virtual ~GameAnalyticsRemoteValues() = default;
  virtual bool isRemoteConfigsReady() = 0;
  virtual std::string getRemoteConfigsValueAsString(const std::string& key,
                                                    const std::string& def) = 0;
};

class StandInGameAnalyticsRemote : public GameAnalyticsRemoteValues, public StandInService {
 public:
  static constexpr const char* kFile = "game-analytics";
  explicit StandInGameAnalyticsRemote(const RemoteScript& script = {});
  bool isRemoteConfigsReady() override;
  std::string getRemoteConfigsValueAsString(const std::string& key,
                                            const std::string& def) override;

 private:
  RemoteScript script_;
  bool ready_ = false;
  std::map<std::string, std::string> values_;
};

// The text a key of the script's "unconvertible" list reads as: no number, no flag, no record.
constexpr const char* kUnconvertibleText = "not-a-value";

}  // namespace spruce::sdk
