#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/services/sdk/AdPaidEvents.h"
#include "game/services/sdk/SecondAnalyticsSdk.h"

namespace spruce {

// Starts the game-analytics service at launch. One copy lives for the whole run.
class Analytics : public engine::Component {
  SPRUCE_COMPONENT(Analytics, engine::Component)

  static inline engine::Ref<Analytics> inst;

  void awake() override;
};

// The event name of a custom event to the second analytics service.
enum class AnalyticsType { Extras = 0, GameData = 1 };
const char* toString(AnalyticsType t);

// Builds the second analytics service's revenue reports and custom events.
class AppmetricaAnalytics {
 public:
  enum class AdFormat {
    Banner = 0,
    MREC = 1,
    Interstitial = 2,
    Rewarded = 3,
    AppOpen = 4,
    NativeAd = 5
  };

  // A mediation impression's revenue (nothing without an impression).
  static void ReportRevenue_Applovin(const sdk::MediationAdInfo* impression, AdFormat format,
                                     const std::string& placementName);
  // A second-SDK paid value's revenue (nothing without a value): network "Admob_Native".
  static void ReportRevenue_Admob(const sdk::AdmobAdValue* value, AdFormat format,
                                  const std::string& adUnit, const std::string& placementName);
  static sdk::AdRevenueType GetAdType(AdFormat format);
  // Only interstitial and rewarded reports carry a placement name.
  static bool isValidPlacementName(AdFormat format);
  static bool IsNullOrEmpty(const std::vector<std::string>* list);
  // Sends nothing for no texts; otherwise an event named by `type` with the texts nested as
  // JSON (a, b, c → {"a":{"b":"c"}}).
  static void ReportCustomEvent(AnalyticsType type, const std::vector<std::string>& params);
  static std::string GetJsonFromParams(const std::vector<std::string>& params);
};

// The revenue reports that the ad SDKs' paid callbacks make. Each keeps a failing service from
// reaching the ads code.
class AdRevenue {
 public:
  // A mediation paid impression, in one catch-all: the "ad_impression" event to the
  // remote-configuration and analytics service, then the attribution service's revenue.
  static void MediationRevenuePaid(const sdk::MediationAdInfo& impression);
  // The second handler of the same impression: the second analytics service's report.
  static void MediationRevenuePerFormat(const sdk::MediationAdInfo& impression,
                                        AppmetricaAnalytics::AdFormat format);
  // A paid event of the second SDK's banner, interstitial, rewarded or app-open ad: attribution,
  // "ad_impression", then the second analytics service's report, each in its own catch-all.
  static void AdmobRevenuePaid(const sdk::AdmobAdValue& value,
                               AppmetricaAnalytics::AdFormat format);
  // The big banner's paid event: "ad_impression" and the MREC report, no attribution.
  static void BigBannerRevenuePaid(const sdk::AdmobAdValue& value);
  // Micros to currency units, in single precision as the reports send it.
  static float AmountFromMicros(int64_t micros);

 private:
  static void admobImpressionEvent(float amount);
};

}  // namespace spruce
