#pragma once
// Level 29, vegetables: the plug goes into the sink and the tap fills it; six vegetables are
// dropped into the water and washed, each is carried to the cutting board, peeled with the
// peeler, cut with the knife (sharpened once at the sharpener), and its pieces are carried to
// its dish and its peel to the bin. The level runs no step chain: its flow is the template's
// bindings of its components' events to the handlers below, and it completes at its sixth
// completion count (one per finished vegetable, whatever their order).
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/levels/kit/LevelBase.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace spruce {

class BasicDrag;
class EraseProgress;
class Lvl29PlaceItem;
class RubsheetManager;

class Level29 : public LevelBase {
  SPRUCE_COMPONENT(Level29, LevelBase)

  static inline engine::Ref<Level29> instance;
  static constexpr int kVegetables = 6;
  // The completion count at which the level completes.
  static constexpr int kCountsToComplete = 6;

  engine::Ref<engine::AudioSource> waterClip;       // the running water (looping)
  engine::Ref<engine::GameObject> Water;            // the stream from the tap
  engine::Ref<engine::SpriteRenderer> WaterInSink;  // carries a 2D box collider
  engine::Ref<engine::GameObject> WaterWaves;       // ripples (WaveAnim)
  engine::Ref<engine::GameObject> tapUnPress, tapPress;
  engine::Ref<BasicDrag> lid_drag;        // the plug
  engine::Ref<Lvl29PlaceItem> lidDetect;  // the plug's drop component
  // vegetable_1 ... vegetable_6 in the template.
  std::array<engine::Ref<BasicDrag>, kVegetables> vegetables;
  engine::Ref<engine::GameObject> CuttingBoardTarget, BinTarget;
  // onionTarget, TomatoTarget, ChilliesTarget, CarrotTarget, CapsicumTarget, RaddishTarget.
  std::array<engine::Ref<engine::GameObject>, kVegetables> finalTargets;
  // The spare surface the peeler holds between vegetables, and its reader.
  engine::Ref<RubsheetManager> rubsheetManager2;
  engine::Ref<EraseProgress> EraseProgress2;

  bool isWaterActive = false;
  int completeCounter = 0;
  bool oneTimeWaterEvent = false;
  int trayPlaced = 0;
  bool allTrayPlaced = false;
  int itemsPlace_Count = 0;
  bool allItemsPlaced = false;

  std::string themeWord() const override { return "VegCut"; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;

  // Plug and tap.
  void LidPlaced();
  void LidRemoved() {}
  void TapOn();
  void TapOff();
  void EnableDragItem(BasicDrag* item, bool toggle);

  // Counters and zones.
  void TrashPlaced() {}
  void ItemPlaced();
  void TrayPlaced();
  // The board's zone shown again, and one completion count.
  void EnableBoardTarget();
  void AddCompleteCounter();
  // The named object (a placed peel) shrinks away and the bin's zone is shown again.
  void EnableBinTarget(const std::string& obj);
  void EnableOnionTarget() { showFinalTarget(0); }
  void EnableTomatoTarget() { showFinalTarget(1); }
  void EnableChilliesTarget() { showFinalTarget(2); }
  void EnableCarrotTarget() { showFinalTarget(3); }
  void EnableCapsicumTarget() { showFinalTarget(4); }
  void EnableRaddishTarget() { showFinalTarget(5); }

  // The hint index moves forward only (0 start, 1 washed, 2 on the board, 3 cut): a later
  // vegetable's wash does not show the first hint again.
  void raiseHint(int n) const;
  // Step event "VegCut_Step" + step + letter of vegetable `index` + "_Comp"; a bad index logs.
  void sendVegetableEvent(int step, int index) const;

 private:
  void count();
  void showFinalTarget(int k);
  void prepareSpareSurface();
};

}  // namespace spruce
