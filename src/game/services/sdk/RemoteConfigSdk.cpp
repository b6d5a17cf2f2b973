/*
 * Plays two sources of remote values from local files, with a script deciding delays and failures.
 * The first works in stages: setDefaults fills a fallback map, fetch loads a second map, and
 * activate copies that into the map getValue looks at first, so a fetch alone changes no reading.
 * Its results are reported through callbacks queued with postLater. The second is polled instead:
 * isRemoteConfigsReady loads the values itself, and until it has returned true the getter hands
 * back the caller's default.
 */
#include "game/services/sdk/RemoteConfigSdk.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Files.h"
#include "engine/data/Resources.h"
#include "engine/platform/Device.h"
#include "engine/platform/Paths.h"
#include "game/services/sdk/ServiceQueue.h"

namespace spruce::sdk {

const char* toString(DependencyStatus s) {
  switch (s) {
    case DependencyStatus::Available:
      return "available";
    case DependencyStatus::UnavailableDisabled:
      return "unavailableDisabled";
    case DependencyStatus::UnavailableOther:
      return "unavailableOther";
  }
  return "unavailableOther";
}

const char* toString(LastFetchStatus s) {
  switch (s) {
    case LastFetchStatus::Success:
      return "success";
    case LastFetchStatus::Failure:
      return "failure";
    case LastFetchStatus::Pending:
      return "pending";
  }
  return "pending";
}

namespace {

std::string lower(std::string s) {
  // The cast keeps bytes above 127 from reaching tolower as negative numbers, which is undefined
  // behaviour.
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Adds the keys of one values file; a damaged file is logged and adds nothing.
void addValues(const std::string& file, std::map<std::string, std::string>& out) {
  auto text = engine::Files::read(file);
  if (!text) return;
  // With exceptions turned off, a syntax error comes back as a discarded value, tested below.
  nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    engine::Log::warning("remote values: " + file +
                         " is not a JSON object of keys; its values are left out");
    return;
  }
  // Texts are stored without their JSON quotes, other values as dumped: 5 becomes "5", true
  // becomes "true" and null becomes "null". Keys already in the map are overwritten.
  for (auto it = j.begin(); it != j.end(); ++it)
    out[it.key()] = it->is_string() ? it->get<std::string>() : it->dump();
}

bool isUnconvertible(const RemoteScript& script, const std::string& key) {
  return std::find(script.unconvertible.begin(), script.unconvertible.end(), key) !=
         script.unconvertible.end();
}

}  // namespace

// The data folder's file is read second so that its keys win, while keys it lacks keep the bundled
// value: {"a":1,"b":2} overridden by {"b":3} gives a=1, b=3. With neither file the map is empty.
std::map<std::string, std::string> readRemoteValues(const std::string& name) {
  std::map<std::string, std::string> out;
  const std::string rel = "remote/" + name + ".json";
  if (auto file = engine::Resources::find(rel)) addValues(*file, out);
  if (!engine::Paths::dataDir().empty()) {
    const std::string own = engine::Paths::dataFile(rel);
    if (engine::Files::exists(own)) addValues(own, out);
  }
  return out;
}

// ---- ConfigValue ----

bool ConfigValue::booleanValue() const {
  // Case is ignored but blanks are not trimmed, so "YES" is true while " yes" throws. An empty
  // text, as getValue gives for an unknown key, reads as false.
  const std::string t = lower(text_);
  if (t == "true" || t == "1" || t == "yes" || t == "on") return true;
  if (t == "false" || t == "0" || t == "no" || t == "off" || t.empty()) return false;
  throw ServiceError("remote value '" + text_ + "' is not a flag");
}

double ConfigValue::doubleValue() const {
  if (text_.empty()) return 0;
  // strtod sets errno on a range error but never clears it, so a stale ERANGE would reject a good
  // number.
  errno = 0;
  char* end = nullptr;
  double d = std::strtod(text_.c_str(), &end);
  // The whole text has to be used up: "12" passes, "12abc" stops at the 'a' and throws. "1e999"
  // fails as out of range, and "inf" or "nan", which strtod accepts, fail the finite test.
  if (end == text_.c_str() || *end != '\0' || errno == ERANGE || !std::isfinite(d))
    throw ServiceError("remote value '" + text_ + "' is not a number");
  return d;
}

// ---- the first provider's service ----

StandInRemoteConfig::StandInRemoteConfig(const RemoteScript& script)
    : StandInService("remote-config"), script_(script) {
  if (script.throwOnNextCall) throwOnNextCall();
}

StandInRemoteConfig::~StandInRemoteConfig() = default;

void StandInRemoteConfig::checkAndFixDependencies(std::function<void(DependencyStatus)> done) {
  record("checkAndFixDependencies");
  // Chosen at call time and carried into the callback; a script text matching neither name counts
  // as UnavailableOther.
  DependencyStatus s = script_.dependency == "available" ? DependencyStatus::Available
                       : script_.dependency == "unavailableDisabled"
                           ? DependencyStatus::UnavailableDisabled
                           : DependencyStatus::UnavailableOther;
  postLater(alive_, 0, "dependency check", [this, done, s] {
    recordCallback("onDependencies", {{"status", toString(s)}});
    if (done) done(s);
  });
}

void StandInRemoteConfig::setAnalyticsCollectionEnabled(bool enabled) {
  record("setAnalyticsCollectionEnabled", {{"enabled", enabled}});
}

void StandInRemoteConfig::setUserProperty(const std::string& name, const std::string& value) {
  record("setUserProperty", {{"name", name}, {"value", value}});
}

void StandInRemoteConfig::setConsent(const std::map<ConsentType, ConsentGrant>& consent) {
  ServiceLine c = ServiceLine::object();
  for (auto& [type, grant] : consent)
    c[type == ConsentType::AnalyticsStorage ? "analyticsStorage" : "adStorage"] =
        grant == ConsentGrant::Granted ? "granted" : "denied";
  record("setConsent", {{"consent", c}});
}

void StandInRemoteConfig::setDefaults(const std::map<std::string, std::string>& defaults,
                                      std::function<void()> done) {
  record("setDefaults", {{"count", defaults.size()}});
  // Replaces the earlier defaults as a whole, and at once: getValue can use them before
  // onDefaultsSet is recorded.
  defaults_ = defaults;
  postLater(alive_, 0, "defaults set", [this, done] {
    recordCallback("onDefaultsSet");
    if (done) done();
  });
}

// The expiration is recorded but does not affect the outcome; each call goes through the same wait
// and reads the files afresh. The callback runs whatever the result, so callers have to look at
// lastFetchStatus. A fetch that does not succeed leaves earlier fetched values in place for
// activate.
void StandInRemoteConfig::fetch(double cacheExpirationSeconds, std::function<void()> done) {
  record("fetch", {{"cacheExpiration", cacheExpirationSeconds}});
  last_ = LastFetchStatus::Pending;
  postLater(alive_, script_.latency, "fetch", [this, done] {
    // Whether the device is online counts when the answer comes.
    if (script_.fetch == "success" && engine::Device::reachable()) {
      fetched_ = readRemoteValues(kFile);
      hasFetched_ = true;
      last_ = LastFetchStatus::Success;
    } else {
      // A scripted "pending" still answers, but with the status left at Pending; other cases,
      // including a scripted success while offline, end as Failure.
      last_ = script_.fetch == "pending" ? LastFetchStatus::Pending : LastFetchStatus::Failure;
    }
    recordCallback("onFetched", {{"status", toString(last_)}});
    if (done) done();
  });
}

LastFetchStatus StandInRemoteConfig::lastFetchStatus() {
  record("lastFetchStatus");
  return last_;
}

void StandInRemoteConfig::activate(std::function<void(bool)> done) {
  record("activate");
  // Compared before the copy below, since afterwards the maps would be equal. Activating the same
  // values twice therefore reports true, then false, provided the first activation altered
  // something.
  bool changed = hasFetched_ && active_ != fetched_;
  if (hasFetched_) {
    // The map is replaced, not merged, so a key gone from the new values falls back to its
    // default. The change takes effect now; just the callback waits.
    active_ = fetched_;
    activated_ = true;
  }
  postLater(alive_, 0, "activate", [this, done, changed] {
    recordCallback("onActivated", {{"changed", changed}});
    if (done) done(changed);
  });
}

ConfigValue StandInRemoteConfig::getValue(const std::string& key) {
  record("getValue", {{"key", key}});
  // Scripted unconvertible keys win over real values, but not until an activation has taken place;
  // before that the defaults stay readable.
  if (activated_ && isUnconvertible(script_, key)) return ConfigValue(kUnconvertibleText);
  if (auto it = active_.find(key); it != active_.end()) return ConfigValue(it->second);
  if (auto it = defaults_.find(key); it != defaults_.end()) return ConfigValue(it->second);
  return ConfigValue();
}

// ---- the game-analytics service's remote values ----

StandInGameAnalyticsRemote::StandInGameAnalyticsRemote(const RemoteScript& script)
    : StandInService("game-analytics-remote"), script_(script) {
  if (script.throwOnNextCall) throwOnNextCall();
}

bool StandInGameAnalyticsRemote::isRemoteConfigsReady() {
  record("isRemoteConfigsReady");
  // Once ready, the answer stays true and the values stay fixed, even if the device later goes
  // offline.
  if (ready_) return true;
  engine::World* w = engine::World::current();
  double now = w ? w->time().unscaledTime : 0;
  // The latency is measured on the world's unscaled clock, not from this object's creation.
  // Without a world the time counts as 0, so a positive latency keeps it waiting. The 1e-9 absorbs
  // rounding in the clock.
  if (script_.never || now + 1e-9 < script_.latency || !engine::Device::reachable()) return false;
  values_ = readRemoteValues(kFile);
  ready_ = true;
  recordCallback("onRemoteConfigsReady", {{"keys", values_.size()}});
  return true;
}

std::string StandInGameAnalyticsRemote::getRemoteConfigsValueAsString(const std::string& key,
                                                                      const std::string& def) {
  record("getRemoteConfigsValueAsString", {{"key", key}});
  // Elapsed time alone is not enough: the values are loaded by isRemoteConfigsReady, so someone
  // has to poll it first.
  if (!ready_) return def;
  if (isUnconvertible(script_, key)) return kUnconvertibleText;
  auto it = values_.find(key);
  return it == values_.end() ? def : it->second;
}

}  // namespace spruce::sdk
