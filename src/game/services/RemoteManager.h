#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/services/RemoteRecords.h"

namespace spruce {

// The switch in front of the two remote-value providers: every accessor serves the first
// provider's value (`FirebaseManager`) unless its "remotecontroller" is true, then the second's
// (`RemoteManagerGA`). It lives for the whole run and, 5 s after launch, starts the first
// interstitial cooldown and copies the remote "new" tags into the save once per install.
class RemoteManager : public engine::Component {
  SPRUCE_COMPONENT(RemoteManager, engine::Component)

  static inline engine::Ref<RemoteManager> Instance;

  void awake() override;
  void start() override;
  void onDestroy() override;

  // The records. They never fall back themselves: without a record (no provider, nothing read,
  // a value that did not parse) they throw std::runtime_error, and their callers fall back.
  const spruce::LevelList& LevelList() const;
  const TimerData& TimerList() const;
  const BoolVals& AllTags() const;
  // The coffee-break switches; without a record an empty list (no switch is on).
  const LevelStepAd& StepAdList() const;
  // The same records, or null where the accessors throw (for callers that fall back quietly).
  const spruce::LevelList* levelListIfAny() const;
  const TimerData* timerListIfAny() const;

  // The dish-washing level's short way; off until a provider has read it.
  bool KitchenLevelControl() const;
  // Interstitial cooldown lengths in whole seconds: 0 until a provider has read them.
  int FirstAdsTimer() const;
  int AdsTimer() const;
  int AdsTimerAfter5Level() const;
  int AdsTimerAfter10Level() const;

  // Values set in code (tests and tools) take the place of both providers' from then on.
  void setLevelList(spruce::LevelList l) { levelList_ = std::move(l); }
  void setTimerList(TimerData t) { timerList_ = std::move(t); }
  void setStepAdList(LevelStepAd s) { stepAdList_ = std::move(s); }
  struct AdTimers {
    int first = 0, base = 0, after5 = 0, after10 = 0;
  };
  void setAdTimers(AdTimers t) { adTimers_ = t; }

  // Seconds from the manager's start to the start-up step.
  static constexpr double kStartUpDelay = 5.0;

 private:
  engine::Routine startUp();
  static bool secondSelected();
  std::optional<spruce::LevelList> levelList_;
  std::optional<TimerData> timerList_;
  std::optional<LevelStepAd> stepAdList_;
  std::optional<AdTimers> adTimers_;
};

}  // namespace spruce
