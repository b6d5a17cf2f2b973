#pragma once
#include <optional>
#include <string>

#include "game/services/sdk/ServiceLog.h"

namespace spruce::sdk {

struct AttributionAdRevenue {
  std::string source;  // "applovin_max_sdk" or "admob_sdk"
  double revenue = 0;
  std::string currency;
  std::optional<std::string> network;  // sent only when set
  std::optional<std::string> adUnit;
};

// The attribution service: ad revenue per impression.
class AttributionService {
 public:
  virtual ~AttributionService() = default;
  virtual void trackAdRevenue(const AttributionAdRevenue& revenue) = 0;
};

class StandInAttribution : public AttributionService, public StandInService {
 public:
  StandInAttribution() : StandInService("attribution") {}
  void trackAdRevenue(const AttributionAdRevenue& revenue) override;
};

}  // namespace spruce::sdk
