#include "game/services/sdk/AnalyticsServices.h"

#include "engine/platform/Modules.h"

namespace spruce::sdk {
namespace {

// The unique pointers own the services; standIns only observes them, with null for a slot that
// holds something else.
struct Installed {
  std::unique_ptr<GameAnalyticsService> gameAnalytics;
  std::unique_ptr<SecondAnalyticsService> secondAnalytics;
  std::unique_ptr<AttributionService> attribution;
  std::unique_ptr<RemoteAnalyticsService> remoteAnalytics;
  AnalyticsStandIns standIns;
};

template <class StandIn, class Service>
StandIn* install(std::unique_ptr<Service>& slot) {
  // The typed pointer is taken before ownership moves into the slot as the base type. Filling the
  // slot destroys the service it held, so references handed out earlier are no longer valid.
  auto s = std::make_unique<StandIn>();
  StandIn* raw = s.get();
  slot = std::move(s);
  return raw;
}

void installStandIns(Installed& in) {
  in.standIns.gameAnalytics = install<StandInGameAnalytics>(in.gameAnalytics);
  in.standIns.secondAnalytics = install<StandInSecondAnalytics>(in.secondAnalytics);
  in.standIns.attribution = install<StandInAttribution>(in.attribution);
  in.standIns.remoteAnalytics = install<StandInRemoteAnalytics>(in.remoteAnalytics);
}

Installed& installed() {
  // Returning the local by value is fine for the raw pointers: the services live on the heap and
  // stay at the same address when their owners move.
  static Installed in = [] {
    Installed i;
    installStandIns(i);
    return i;
  }();
  return in;
}

// Each run of the game starts with nothing kept.
engine::detail::ModuleRegistrar analyticsModule(2, "analytics", [](engine::World&) {
  AnalyticsServices::clearKeptCalls();
});

}  // namespace

GameAnalyticsService& AnalyticsServices::gameAnalytics() {
  return *installed().gameAnalytics;
}
SecondAnalyticsService& AnalyticsServices::secondAnalytics() {
  return *installed().secondAnalytics;
}
AttributionService& AnalyticsServices::attribution() {
  return *installed().attribution;
}
RemoteAnalyticsService& AnalyticsServices::remoteAnalytics() {
  return *installed().remoteAnalytics;
}

const AnalyticsStandIns& AnalyticsServices::useStandIns() {
  installStandIns(installed());
  return installed().standIns;
}

const AnalyticsStandIns& AnalyticsServices::standIns() {
  return installed().standIns;
}

void AnalyticsServices::clearKeptCalls() {
  // A replaced service has a null pointer here and is skipped, so its own state is left alone.
  const AnalyticsStandIns& s = installed().standIns;
  if (s.gameAnalytics) s.gameAnalytics->clearCalls();
  if (s.secondAnalytics) s.secondAnalytics->clearCalls();
  if (s.attribution) s.attribution->clearCalls();
  if (s.remoteAnalytics) s.remoteAnalytics->clearCalls();
}

void AnalyticsServices::setGameAnalytics(std::unique_ptr<GameAnalyticsService> s) {
  // A null service is ignored and the current one stays, which lets the accessors dereference
  // their slot without a check. The other three setters keep the same rule.
  if (!s) return;
  installed().gameAnalytics = std::move(s);
  installed().standIns.gameAnalytics = nullptr;
}
void AnalyticsServices::setSecondAnalytics(std::unique_ptr<SecondAnalyticsService> s) {
  if (!s) return;
  installed().secondAnalytics = std::move(s);
  installed().standIns.secondAnalytics = nullptr;
}
void AnalyticsServices::setAttribution(std::unique_ptr<AttributionService> s) {
  if (!s) return;
  installed().attribution = std::move(s);
  installed().standIns.attribution = nullptr;
}
void AnalyticsServices::setRemoteAnalytics(std::unique_ptr<RemoteAnalyticsService> s) {
  if (!s) return;
  installed().remoteAnalytics = std::move(s);
  installed().standIns.remoteAnalytics = nullptr;
}

}  // namespace spruce::sdk
