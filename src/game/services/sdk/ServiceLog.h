#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace spruce::sdk {

// One call as the stand-ins record it: {"service": ..., "call": ..., then the call's values},
// in the order they were given.
using ServiceLine = nlohmann::ordered_json;

// The service log: every stand-in appends one JSON object a line to services.jsonl in the data
// folder, opened for append and flushed per line, so a run's calls can be read back afterwards.
class ServiceLog {
 public:
  static constexpr const char* kFileName = "services.jsonl";
  static std::string path();
  // False (and one warning per file) when the line could not be written; play goes on.
  static bool append(const ServiceLine& line);
};

// What a stand-in throws when a test makes it fail.
class ServiceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The part every stand-in shares: it writes each call to the service log and keeps it in memory
// for tests, and a test can make its calls throw to check that callers carry on.
class StandInService {
 public:
  explicit StandInService(std::string service) : service_(std::move(service)) {}
  virtual ~StandInService() = default;

  const std::string& serviceName() const { return service_; }
  // The calls made since the stand-in was created or cleared, oldest first (the latest
  // kMaxCalls of them).
  const std::vector<ServiceLine>& calls() const { return calls_; }
  // The calls of one kind ("design", "progression"...).
  std::vector<ServiceLine> calls(const std::string& call) const;
  // The callbacks of one kind ("onInterstitialLoaded"...).
  std::vector<ServiceLine> callbacks(const std::string& callback) const;
  void clearCalls() { calls_.clear(); }

  // From now on, calls of this kind ("" = every call) throw a ServiceError instead of being
  // made. A failed call is neither logged nor kept.
  void failCalls(const std::string& call = "");
  void stopFailing() {
    failing_.clear();
    throwNext_ = false;
  }
  // The next call, whichever it is, throws a ServiceError (once).
  void throwOnNextCall() { throwNext_ = true; }

  static constexpr size_t kMaxCalls = 10000;

 protected:
  // Throws when failing; otherwise logs and keeps {"service", "call", ...values}.
  void record(const std::string& call, const ServiceLine& values = ServiceLine::object());
  // A callback the stand-in delivers: logged and kept, never failing.
  void recordCallback(const std::string& callback,
                      const ServiceLine& values = ServiceLine::object());

 private:
  void keep(ServiceLine line, const ServiceLine& values);
  std::string service_;
  std::vector<ServiceLine> calls_;
  std::vector<std::string> failing_;
  bool throwNext_ = false;
};

}  // namespace spruce::sdk
