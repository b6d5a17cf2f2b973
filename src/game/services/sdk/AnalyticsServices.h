#pragma once
#include <memory>

#include "game/services/sdk/AttributionSdk.h"
#include "game/services/sdk/GameAnalyticsSdk.h"
#include "game/services/sdk/RemoteAnalyticsSdk.h"
#include "game/services/sdk/SecondAnalyticsSdk.h"

namespace spruce::sdk {

// The stand-ins in use, typed, for tests that read their calls or make them fail.
struct AnalyticsStandIns {
  StandInGameAnalytics* gameAnalytics = nullptr;
  StandInSecondAnalytics* secondAnalytics = nullptr;
  StandInAttribution* attribution = nullptr;
  StandInRemoteAnalytics* remoteAnalytics = nullptr;
};

// Where the game reaches its analytics services. Each starts as its stand-in; each new world
// (each run of the game) clears the stand-ins' kept calls, leaving their failure switches.
class AnalyticsServices {
 public:
  static GameAnalyticsService& gameAnalytics();
  static SecondAnalyticsService& secondAnalytics();
  static AttributionService& attribution();
  static RemoteAnalyticsService& remoteAnalytics();

  // Fresh stand-ins for all four (no calls kept, none failing).
  static const AnalyticsStandIns& useStandIns();
  // The stand-ins in use (null for a service that was replaced).
  static const AnalyticsStandIns& standIns();
  static void clearKeptCalls();

  static void setGameAnalytics(std::unique_ptr<GameAnalyticsService> s);
  static void setSecondAnalytics(std::unique_ptr<SecondAnalyticsService> s);
  static void setAttribution(std::unique_ptr<AttributionService> s);
  static void setRemoteAnalytics(std::unique_ptr<RemoteAnalyticsService> s);
};

}  // namespace spruce::sdk
