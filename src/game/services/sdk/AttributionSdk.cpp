/*
 * Writes each ad revenue report as one log entry; an unset network or ad unit leaves its key out,
 * while an empty string is still recorded.
 */
#include "game/services/sdk/AttributionSdk.h"

namespace spruce::sdk {

void StandInAttribution::trackAdRevenue(const AttributionAdRevenue& r) {
  ServiceLine v = {{"source", r.source}, {"revenue", r.revenue}, {"currency", r.currency}};
  if (r.network) v["network"] = *r.network;
  if (r.adUnit) v["adUnit"] = *r.adUnit;
  record("adRevenue", v);
}

}  // namespace spruce::sdk
