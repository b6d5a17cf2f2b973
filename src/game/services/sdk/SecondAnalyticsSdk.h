#pragma once
#include <map>
#include <optional>
#include <string>

#include "game/services/sdk/ServiceLog.h"

namespace spruce::sdk {

// The second analytics service's ad types.
enum class AdRevenueType { Banner, Mrec, Interstitial, Rewarded, Native, Other };
const char* toString(AdRevenueType t);

struct AdRevenueReport {
  double amount = 0;
  std::string currency;
  AdRevenueType adType = AdRevenueType::Other;
  std::string adNetwork;
  std::string adUnitId;
  std::optional<std::string> placement;  // sent only when set
};

// The second analytics service: ad revenue per impression, and events with named values.
class SecondAnalyticsService {
 public:
  virtual ~SecondAnalyticsService() = default;
  virtual void reportAdRevenue(const AdRevenueReport& revenue) = 0;
  virtual void reportEvent(const std::string& name, const std::map<std::string, int>& values) = 0;
  // An event whose parameters are a JSON text.
  virtual void reportEvent(const std::string& name, const std::string& json) = 0;
};

class StandInSecondAnalytics : public SecondAnalyticsService, public StandInService {
 public:
  StandInSecondAnalytics() : StandInService("second-analytics") {}
  void reportAdRevenue(const AdRevenueReport& revenue) override;
  void reportEvent(const std::string& name, const std::map<std::string, int>& values) override;
  void reportEvent(const std::string& name, const std::string& json) override;
};

}  // namespace spruce::sdk
