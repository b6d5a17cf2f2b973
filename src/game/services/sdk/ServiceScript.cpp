/*
 * Turns script text into a ServiceScript by walking the JSON with nested Readers, one for each
 * object. Absent keys leave the struct's defaults in place. All Readers of one parse share a
 * single error string: once it is non-empty, later reads do nothing, so the first fault is the one
 * reported. Each object ends with finish(), which relies on every supported key having been asked
 * for by then.
 */
#include "game/services/sdk/ServiceScript.h"

#include <cmath>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

namespace spruce::sdk {
namespace {

using Json = nlohmann::json;

// Reads one JSON object into fields, keeping the first fault with its path.
class Reader {
 public:
  Reader(const Json& j, std::string path, std::string& error)
      : j_(j), path_(std::move(path)), error_(error) {}

  bool ok() const { return error_.empty(); }

  void boolean(const char* key, bool& out) {
    if (const Json* v = take(key)) {
      if (v->is_boolean())
        out = v->get<bool>();
      else
        fail(key, "true or false");
    }
  }
  void count(const char* key, int& out) {
    if (const Json* v = take(key)) {
      // A value such as 2.0 is refused because the library stores it as floating point. The cap of
      // 1000000 keeps the cast to int in range.
      if (v->is_number_integer() && v->get<int64_t>() >= 0 && v->get<int64_t>() <= 1000000)
        out = int(v->get<int64_t>());
      else
        fail(key, "a whole number from 0");
    }
  }
  void seconds(const char* key, double& out) { number(key, out, 86400, "seconds from 0 to 86400"); }
  void amount(const char* key, double& out) { number(key, out, 1000, "an amount from 0 to 1000"); }
  void word(const char* key, std::string& out, std::initializer_list<const char*> allowed) {
    if (const Json* v = take(key)) {
      std::string list;
      for (const char* a : allowed) {
        if (v->is_string() && v->get<std::string>() == a) {
          out = a;
          return;
        }
        // The message's list grows while comparing, so it is complete when nothing matched: for
        // reward it reads "earned", "closedEarly".
        list += std::string(list.empty() ? "" : ", ") + "\"" + a + "\"";
      }
      fail(key, "one of " + list);
    }
  }
  void words(const char* key, std::vector<std::string>& out) {
    if (const Json* v = take(key)) {
      if (!v->is_array()) return fail(key, "a list of keys");
      // A given list replaces the one already in `out`, so an empty array empties it.
      out.clear();
      for (const Json& e : *v) {
        if (!e.is_string()) return fail(key, "a list of keys");
        out.push_back(e.get<std::string>());
      }
    }
  }
  // Reads a nested object with a Reader of its own, whose path grows by the key and a dot. For
  // banner inside mediation the path is "mediation.banner.", so a loadFailures of 2.5 is reported
  // as "mediation.banner.loadFailures" must be a whole number from 0. An absent section never
  // calls `read`.
  void section(const char* key, const std::function<void(Reader&)>& read) {
    if (const Json* v = take(key)) {
      if (!v->is_object()) return fail(key, "an object");
      Reader inner(*v, path_ + key + ".", error_);
      read(inner);
      inner.finish();
    }
  }
  // Every key must have been read.
  void finish() {
    // A fault stops the reads that would have marked later keys as seen, so checking now would
    // blame valid keys and overwrite the real message.
    if (!ok()) return;
    for (auto it = j_.begin(); it != j_.end(); ++it)
      if (!seen_.count(it.key())) {
        error_ = "unknown key \"" + path_ + it.key() + "\"";
        return;
      }
  }

 private:
  void number(const char* key, double& out, double most, const char* wanted) {
    if (const Json* v = take(key)) {
      if (v->is_number() && std::isfinite(v->get<double>()) && v->get<double>() >= 0 &&
          v->get<double>() <= most)
        out = v->get<double>();
      else
        fail(key, wanted);
    }
  }
  // Looks a key up and marks it as known, present or not. A null pointer means the key is absent
  // or a fault came earlier, and callers then leave their field alone; a JSON null is still a
  // value and fails their type checks.
  const Json* take(const char* key) {
    if (!ok()) return nullptr;
    seen_[key] = true;
    auto it = j_.find(key);
    return it == j_.end() ? nullptr : &*it;
  }
  void fail(const char* key, const std::string& wanted) {
    if (ok()) error_ = "\"" + path_ + key + "\" must be " + wanted;
  }

  const Json& j_;
  std::string path_;
  std::string& error_;
  std::map<std::string, bool> seen_;
};

void readFormat(Reader& r, AdFormatScript& f) {
  r.count("loadFailures", f.loadFailures);
  r.boolean("alwaysFails", f.alwaysFails);
  r.count("showFailures", f.showFailures);
  r.seconds("loadSeconds", f.loadSeconds);
  r.seconds("cardSeconds", f.cardSeconds);
  // Starts from the current value, so a script without the key leaves closedEarly as it was.
  std::string reward = f.closedEarly ? "closedEarly" : "earned";
  r.word("reward", reward, {"earned", "closedEarly"});
  f.closedEarly = reward == "closedEarly";
}

void readAds(Reader& r, AdsSdkScript& a) {
  std::string init = a.init == AdsSdkScript::Init::Never      ? "never"
                     : a.init == AdsSdkScript::Init::NoStatus ? "noStatus"
                                                              : "ok";
  r.word("init", init, {"ok", "never", "noStatus"});
  a.init = init == "never"      ? AdsSdkScript::Init::Never
           : init == "noStatus" ? AdsSdkScript::Init::NoStatus
                                : AdsSdkScript::Init::Ok;
  r.seconds("initSeconds", a.initSeconds);
  r.amount("revenue", a.revenue);
  r.boolean("throwOnNextCall", a.throwOnNextCall);
  const std::pair<const char*, AdFormatScript*> formats[] = {{"interstitial", &a.interstitial},
                                                             {"rewarded", &a.rewarded},
                                                             {"banner", &a.banner},
                                                             {"mrec", &a.mrec},
                                                             {"appOpen", &a.appOpen}};
  // The init-capture is needed because C++17 does not let a lambda capture a structured binding by
  // name. section() runs the lambda before it returns, so the pointers into `a` are still valid.
  for (auto& [name, f] : formats) r.section(name, [f = f](Reader& in) { readFormat(in, *f); });
}

void readRemote(Reader& r, RemoteScript& s) {
  r.word("dependency", s.dependency, {"available", "unavailableOther", "unavailableDisabled"});
  r.word("fetch", s.fetch, {"success", "failure", "pending"});
  r.seconds("latency", s.latency);
  r.boolean("never", s.never);
  r.words("unconvertible", s.unconvertible);
  r.boolean("throwOnNextCall", s.throwOnNextCall);
}

}  // namespace

std::optional<ServiceScript> ServiceScript::parse(const std::string& text, std::string& error) {
  // The Readers take a non-empty error as a fault already found, so a message left from an earlier
  // parse would make them skip every key.
  error.clear();
  // The last argument turns parse exceptions off: malformed text comes back as a discarded value.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    error = "not JSON";
    return std::nullopt;
  }
  if (!j.is_object()) {
    error = "the script must be a JSON object";
    return std::nullopt;
  }
  ServiceScript s;
  Reader r(j, "", error);
  r.boolean("offline", s.offline);
  r.section("mediation", [&](Reader& in) { readAds(in, s.mediation); });
  r.section("mobileAds", [&](Reader& in) { readAds(in, s.mobileAds); });
  r.section("consent", [&](Reader& in) {
    ConsentScript& c = s.consent;
    in.boolean("updateError", c.updateError);
    in.boolean("formAvailable", c.formAvailable);
    in.boolean("loadError", c.loadError);
    in.boolean("showError", c.showError);
    in.word("status", c.status, {"auto", "required", "notRequired", "obtained", "unknown"});
    in.boolean("stillRequired", c.stillRequired);
    in.word("choice", c.choice, {"consent", "noConsent", "tap"});
    in.seconds("choiceSeconds", c.choiceSeconds);
    in.seconds("latency", c.latency);
    in.boolean("throwOnNextCall", c.throwOnNextCall);
  });
  r.section("remoteConfig", [&](Reader& in) { readRemote(in, s.remoteConfig); });
  r.section("gameAnalyticsRemote", [&](Reader& in) { readRemote(in, s.gameAnalyticsRemote); });
  r.section("review", [&](Reader& in) {
    in.count("requestError", s.review.requestError);
    in.count("launchError", s.review.launchError);
    in.seconds("latency", s.review.latency);
    in.seconds("cardSeconds", s.review.cardSeconds);
    in.boolean("throwOnNextCall", s.review.throwOnNextCall);
  });
  r.section("toast", [&](Reader& in) {
    in.boolean("bridge", s.toast.bridge);
    in.boolean("throwOnNextCall", s.toast.throwOnNextCall);
  });
  r.finish();
  // Any fault discards the whole script, including the sections read before it.
  if (!error.empty()) return std::nullopt;
  return s;
}

}  // namespace spruce::sdk
