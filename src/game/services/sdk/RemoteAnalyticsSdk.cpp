/*
 * Gathers an event's parameters into one object, texts and numbers unchanged, and records it with
 * the name; of duplicate keys the last wins.
 */
#include "game/services/sdk/RemoteAnalyticsSdk.h"

namespace spruce::sdk {

void StandInRemoteAnalytics::logEvent(const std::string& name,
                                      const std::vector<EventParameter>& params) {
  ServiceLine p = ServiceLine::object();
  for (const auto& [key, value] : params)
    std::visit([&p, &key](const auto& v) { p[key] = v; }, value);
  record("event", {{"name", name}, {"params", p}});
}

}  // namespace spruce::sdk
