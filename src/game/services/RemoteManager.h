#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/services/RemoteRecords.h"

namespace spruce {

// The switch in front of the remote-value providers. Until the providers are read, the
// accessors have nothing: the level order and timer list throw (callers fall back), the
// coffee-break list is empty and the switches read off.
class RemoteManager : public engine::Component {
  SPRUCE_COMPONENT(RemoteManager, engine::Component)

  static inline engine::Ref<RemoteManager> Instance;

  void awake() override;
  void onDestroy() override;

  // Throw std::runtime_error when no provider has the value.
  const spruce::LevelList& LevelList() const;
  const TimerData& TimerList() const;
  // The same, or null while no provider has them (for callers that fall back without a throw).
  const spruce::LevelList* levelListIfAny() const { return hasLevelList_ ? &levelList_ : nullptr; }
  const TimerData* timerListIfAny() const { return hasTimerList_ ? &timerList_ : nullptr; }
  const LevelStepAd& StepAdList() const { return stepAdList_; }
  bool KitchenLevelControl() const { return false; }
  // Interstitial cooldown lengths in whole seconds: 0 until a provider has read them.
  int FirstAdsTimer() const { return adTimers_.first; }
  int AdsTimer() const { return adTimers_.base; }
  int AdsTimerAfter5Level() const { return adTimers_.after5; }
  int AdsTimerAfter10Level() const { return adTimers_.after10; }

  // Test and provider hooks until the remote configuration lands.
  void setLevelList(spruce::LevelList l) {
    levelList_ = std::move(l);
    hasLevelList_ = true;
  }
  void setTimerList(TimerData t) {
    timerList_ = std::move(t);
    hasTimerList_ = true;
  }
  void setStepAdList(LevelStepAd s) { stepAdList_ = std::move(s); }
  struct AdTimers {
    int first = 0, base = 0, after5 = 0, after10 = 0;
  };
  void setAdTimers(AdTimers t) { adTimers_ = t; }

 private:
  spruce::LevelList levelList_;
  TimerData timerList_;
  LevelStepAd stepAdList_;
  AdTimers adTimers_;
  bool hasLevelList_ = false, hasTimerList_ = false;
};

}  // namespace spruce
