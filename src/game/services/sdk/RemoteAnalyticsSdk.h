#pragma once
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "game/services/sdk/ServiceLog.h"

namespace spruce::sdk {

// One named value of an event: a text or a number.
using EventParameter = std::pair<std::string, std::variant<std::string, double>>;

// The analytics calls of the remote-configuration and analytics service: named events with
// their parameters in order.
class RemoteAnalyticsService {
 public:
  virtual ~RemoteAnalyticsService() = default;
  virtual void logEvent(const std::string& name, const std::vector<EventParameter>& params) = 0;
};

class StandInRemoteAnalytics : public RemoteAnalyticsService, public StandInService {
 public:
  StandInRemoteAnalytics() : StandInService("remote-analytics") {}
  void logEvent(const std::string& name, const std::vector<EventParameter>& params) override;
};

}  // namespace spruce::sdk
