#pragma once
// Level 30, dish washing, in seven steps: the trash into the bin, the plug onto the drain, every
// utensil into the sink with the tap on, back to the rack, soaped with the sponge, rinsed in the
// sink and put away in the cabinet or on its hook. One drop component, Level30_Placeitem, serves
// every movable object and reports each placement to OnItemPlaced, which counts and moves the
// steps on. The kitchen switch of the remote values skips the rack step.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/levels/kit/LevelBase.h"
#include "game/levels/kit/LevelSteps.h"
#include "game/levels/kit/PressGate.h"

namespace engine {
class SpriteRenderer;
}

namespace spruce {

class Level30_Cabnet;
class Level30_Placeitem;

class Level30 : public LevelBase {
  SPRUCE_COMPONENT(Level30, LevelBase)

 public:
  enum class LevelStep {
    TrashCollection = 0,
    PlaceSinkLid = 1,
    SinkWaterAndPlacement = 2,
    ReturnToStart = 3,
    SoapApplication = 4,
    Rinse = 5,
    FinalPlacement = 6,
  };
  // The utensils whose final spots lie outside the cabinet, and the three raised in it.
  static constexpr int kOutsideSpots[3] = {0, 1, 26};
  static constexpr int kUtensilsAtLeast = 27;
  static constexpr int kCoffeeBreakToggle = 3;

  static inline engine::Ref<Level30> instance;

  engine::Ref<engine::Transform> bin_lid;
  engine::Ref<engine::GameObject> dustbin;
  std::vector<engine::Ref<engine::GameObject>> sink_points;
  engine::Ref<engine::GameObject> sink_points_out;
  engine::Ref<engine::GameObject> SoapParent;
  engine::Ref<engine::GameObject> Sponch;
  engine::Ref<engine::SpriteRenderer> Sponch_Foam;
  engine::Ref<engine::GameObject> sinkTap, sinkTapPressed;
  engine::Ref<engine::GameObject> waterEffect, waterWaves, waterTop;
  engine::Ref<engine::GameObject> sinkLid, sinkLidTarget;
  std::vector<engine::Ref<engine::GameObject>> trashItems;
  std::vector<engine::Ref<engine::GameObject>> utensils;
  std::vector<engine::Ref<engine::GameObject>> finalPositions;
  engine::Ref<Level30_Cabnet> cabnet;
  int sevenA = 0, sevenB = 0, sevenC = 0, sevenD = 0;

  // Play state.
  int trashItemsPlaced = 0, utensilsInSink = 0, utensilsReturned = 0, utensilsSoaped = 0,
      utensilsRinsed = 0, utensilsPlaced = 0;
  bool tapActivated = false, lidPlaced = false, oneTimeEvent = false;
  std::vector<engine::Ref<engine::GameObject>> cabnetItemList;
  bool skipWaterStep = false;
  float m_LastPressTime = -1e9f;  // unscaled seconds
  float m_PressDelay = 0.5f;

  std::string themeWord() const override { return "Dishwash"; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;

  LevelStep currentStep() const { return steps_.current(); }
  void StartStep(LevelStep step);
  void OnItemPlaced(Level30_Placeitem& item, const std::string& type);
  void OnTapActivated();
  void OnTapDeActivated();
  void AniamteBinLid();
  void EnableUtensils();
  void EnableTrashItems();
  void DisableTrashItems();
  // Closes the cabinet, then the kit's finish (once per play).
  void LevelComplete() override;

  // The placement component of a listed item (on the item or among its children), or null.
  static Level30_Placeitem* placeitemOf(const engine::Ref<engine::GameObject>& item);
  // The index of `item` in `utensils`, or -1.
  int utensilIndex(const engine::GameObject* item) const;

 private:
  engine::Routine startRoutine_();
  // The unscaled-time gate the two tap handlers share: true (and the time recorded in
  // m_LastPressTime) when the last accepted call is at least m_PressDelay ago.
  bool tapGatePasses();
  kit::PressGate tapGate_{0.5f};
  void forEachUtensil(const std::function<void(Level30_Placeitem&)>& f) const;
  void fadeWaterIn();
  void sendStep(const char* part) { sendStepEvent(part); }

  bool tapRunning_ = false;  // the water runs (tapActivated stays once it first ran)
  kit::LevelSteps<LevelStep> steps_{this, [this](LevelStep s) { StartStep(s); }};
};

}  // namespace spruce
