#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/services/RemoteRecords.h"

namespace spruce {

// The second provider of remote values: the game-analytics service's. It starts the service,
// waits 1 s, then asks every 0.5 s (game time, without limit) whether the values are ready, and
// reads each key once as text with its default text. It does not keep itself across scene loads:
// the splash scene places it.
class RemoteManagerGA : public engine::Component {
  SPRUCE_COMPONENT(RemoteManagerGA, engine::Component)

  static inline engine::Ref<RemoteManagerGA> Instance;

  // The values read (0 or false until read).
  static inline int FirstAdsTimer = 0;
  static inline int AdsTimer = 0;
  static inline int AdsTimerAfter5Level = 0;
  static inline int AdsTimerAfter10Level = 0;
  static inline bool KitchenLevelControl = false;
  // Back to nothing read: the start of a run.
  static void resetStatics();

  std::optional<TimerData> timerList;
  std::optional<spruce::LevelList> levelList;
  std::optional<LevelStepAd> stepAdlist;
  std::optional<BoolVals> AllTags;

  void awake() override;
  void start() override;
  void onDestroy() override;

  bool valuesRead() const { return read_; }

 private:
  engine::Routine FetchRemoteConfigs();
  void ReadValues();
  bool read_ = false;
};

}  // namespace spruce
