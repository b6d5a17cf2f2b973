/*
 * Records ad revenue and events as log lines. Both event forms share the "event" line name and
 * differ in whether they carry "params" or "json".
 */
#include "game/services/sdk/SecondAnalyticsSdk.h"

namespace spruce::sdk {

const char* toString(AdRevenueType t) {
  switch (t) {
    case AdRevenueType::Banner:
      return "banner";
    case AdRevenueType::Mrec:
      return "mrec";
    case AdRevenueType::Interstitial:
      return "interstitial";
    case AdRevenueType::Rewarded:
      return "rewarded";
    case AdRevenueType::Native:
      return "native";
    case AdRevenueType::Other:
      return "other";
  }
  return "other";
}

void StandInSecondAnalytics::reportAdRevenue(const AdRevenueReport& r) {
  ServiceLine v = {{"amount", r.amount},
                   {"currency", r.currency},
                   {"adType", toString(r.adType)},
                   {"adNetwork", r.adNetwork},
                   {"adUnitId", r.adUnitId}};
  // Without a placement the key is left out altogether, which differs from a placement set to an
  // empty text.
  if (r.placement) v["placement"] = *r.placement;
  record("adRevenue", v);
}

void StandInSecondAnalytics::reportEvent(const std::string& name,
                                         const std::map<std::string, int>& values) {
  // Starts as an empty object, which is what an event without values records.
  ServiceLine params = ServiceLine::object();
  for (const auto& [key, value] : values) params[key] = value;
  record("event", {{"name", name}, {"params", params}});
}

// The text is recorded as it came, unparsed, so malformed JSON raises no error here.
void StandInSecondAnalytics::reportEvent(const std::string& name, const std::string& json) {
  record("event", {{"name", name}, {"json", json}});
}

}  // namespace spruce::sdk
