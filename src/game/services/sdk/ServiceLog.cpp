#include "game/services/sdk/ServiceLog.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "engine/platform/Paths.h"

namespace spruce::sdk {

std::string ServiceLog::path() {
  return engine::Paths::dataFile(kFileName);
}

bool ServiceLog::append(const ServiceLine& line) {
  const std::string file = path();
  if (engine::Files::appendLine(file, line.dump())) return true;
  static std::set<std::string> warned;
  if (warned.insert(file).second)
    engine::Log::warning("services: cannot append to '" + file + "'; service calls go unlogged");
  return false;
}

std::vector<ServiceLine> StandInService::calls(const std::string& call) const {
  std::vector<ServiceLine> out;
  for (const auto& c : calls_)
    if (c.value("call", "") == call) out.push_back(c);
  return out;
}

std::vector<ServiceLine> StandInService::callbacks(const std::string& callback) const {
  std::vector<ServiceLine> out;
  for (const auto& c : calls_)
    if (c.value("callback", "") == callback) out.push_back(c);
  return out;
}

void StandInService::failCalls(const std::string& call) {
  if (std::find(failing_.begin(), failing_.end(), call) == failing_.end()) failing_.push_back(call);
}

void StandInService::record(const std::string& call, const ServiceLine& values) {
  if (throwNext_) {
    // Cleared before the throw, so the flag fails one call only, even when the caller catches the
    // error and tries again.
    throwNext_ = false;
    throw ServiceError(service_ + ": " + call + " failed");
  }
  for (const auto& f : failing_)
    if (f.empty() || f == call) throw ServiceError(service_ + ": " + call + " failed");
  keep(ServiceLine{{"service", service_}, {"call", call}}, values);
}

void StandInService::recordCallback(const std::string& callback, const ServiceLine& values) {
  keep(ServiceLine{{"service", service_}, {"callback", callback}}, values);
}

void StandInService::keep(ServiceLine line, const ServiceLine& values) {
  for (const auto& [key, value] : values.items()) line[key] = value;
  ServiceLog::append(line);
  // Trims in bulk, so a full list does not shift on every call: at 10000 entries the oldest 5000
  // go, and the new line makes 5001.
  if (calls_.size() >= kMaxCalls) calls_.erase(calls_.begin(), calls_.begin() + kMaxCalls / 2);
  calls_.push_back(std::move(line));
}

}  // namespace spruce::sdk
