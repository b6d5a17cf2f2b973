#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace spruce {

// The device ad gates and the connectivity gate. At creation the device's memory decides which
// ads are switched off for good ("NoAds", "AdsStop" at 1024 MB or less, "MaxAdStop" at 2048 MB
// or less). Then, for the whole run, every 5 s of game time it checks the network: offline, the
// notice covers the screen, the medium rectangle goes, the game clock stops and all sound pauses;
// the notice's control (`CheckInterNet`) lifts it once the device is online again.
class AdsIds : public engine::Component {
  SPRUCE_COMPONENT(AdsIds, engine::Component)

  static inline engine::Ref<AdsIds> instance;
  engine::Ref<engine::GameObject> InterNetPopUp;

  static constexpr int kNoAdsMB = 1024, kMaxAdStopMB = 2048;

  void fields(engine::Fields& f) override;
  void awake() override;
  void onDestroy() override;
  void CheckInternetStatus();
  void CheckInterNet();

  // The gate holds the game stopped: nothing else may set the time scale meanwhile.
  static bool holdsClock();
  // Sets the time scale to `scale` unless the gate holds the clock; the ads' callbacks use it.
  static void setTimeScaleUnlessGated(float scale);
  // Writes the three keys for a device of `memoryMB`.
  static void writeDeviceGates(int memoryMB);

 private:
  void check(bool hideMrec);
  bool offline_ = false;
};

}  // namespace spruce
