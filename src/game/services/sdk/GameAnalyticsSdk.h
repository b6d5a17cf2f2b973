#pragma once
#include <string>

#include "game/services/sdk/ServiceLog.h"

namespace spruce::sdk {

enum class ProgressionStatus { Start, Complete, Fail };
enum class GAAdAction { Show };
enum class GAAdType { Interstitial, RewardedVideo };

const char* toString(ProgressionStatus s);
const char* toString(GAAdAction a);
const char* toString(GAAdType t);

// The game-analytics service: design events, level progression events, ad show events and the
// impression-revenue hookups.
class GameAnalyticsService {
 public:
  virtual ~GameAnalyticsService() = default;
  virtual void initialize() = 0;
  virtual void designEvent(const std::string& id) = 0;
  virtual void designEvent(const std::string& id, float value) = 0;
  virtual void progressionEvent(ProgressionStatus status, const std::string& progression) = 0;
  virtual void adEvent(GAAdAction action, GAAdType type, const std::string& network,
                       const std::string& placement) = 0;
  // Impression revenue: of every mediation impression from now on, and of one ad of the second
  // ads SDK ("banner", "interstitial", "rewarded") with its real unit id.
  virtual void subscribeMediationImpressions() = 0;
  virtual void attachAdmobImpressions(const std::string& adKind, const std::string& adUnitId) = 0;
};

class StandInGameAnalytics : public GameAnalyticsService, public StandInService {
 public:
  StandInGameAnalytics() : StandInService("game-analytics") {}
  void initialize() override;
  void designEvent(const std::string& id) override;
  void designEvent(const std::string& id, float value) override;
  void progressionEvent(ProgressionStatus status, const std::string& progression) override;
  void adEvent(GAAdAction action, GAAdType type, const std::string& network,
               const std::string& placement) override;
  void subscribeMediationImpressions() override;
  void attachAdmobImpressions(const std::string& adKind, const std::string& adUnitId) override;
};

}  // namespace spruce::sdk
