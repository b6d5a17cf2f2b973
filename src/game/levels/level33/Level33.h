#pragma once
// Level 33, the fridge, cleaned out and restocked in fifteen steps: the rubbish into the bin, the
// ice knocked off with the scraper, the shelves tapped out, the cobweb wiped away, soap, foam,
// rinse, spray, foam again and a towel over the inside, two trays cleaned in a side view, the
// trays, the food and two stickers put in place and both doors tapped shut. Each step is set up
// by StartStep; the level's components report back to its handlers, each of which acts only in
// its own step and ends that step once.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/levels/kit/LevelBase.h"
#include "game/levels/kit/LevelSteps.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace spruce {

class PaintDragNew;
class Level33_Placeitem;

class Level33 : public LevelBase {
  SPRUCE_COMPONENT(Level33, LevelBase)

 public:
  enum class LevelStep {
    ItemCollection = 0,
    IceRemoval = 1,
    ShelfRemoval = 2,
    WebCleaning = 3,
    soapApply = 4,
    foamSoap = 5,
    cleanFoam = 6,
    sprayFoam = 7,
    foam2 = 8,
    cleanFoam2 = 9,
    cleanTray = 10,
    placeTray = 11,
    placeFood = 12,
    closeDoor = 13,
    applySticker = 14,
  };
  static constexpr int kCoffeeBreakToggle = 1;
  static constexpr int kHints = 7;
  static constexpr size_t kStickers = 2;
  static constexpr size_t kTraysAtLeast = 4;
  static constexpr size_t kAnimatedFoods = 4;
  // The tray that the finished picture replaces, and the food that sinks below the others.
  static constexpr int kLastTray = 3;
  static constexpr int kLowFood = 3;

  static inline engine::Ref<Level33> instance;

  std::vector<engine::Ref<engine::GameObject>> trashItems;
  engine::Ref<engine::GameObject> dustbin;
  engine::Ref<engine::GameObject> scraper;
  std::vector<engine::Ref<engine::GameObject>> ice_objects;
  std::vector<engine::Ref<engine::GameObject>> shelves;
  engine::Ref<PaintDragNew> cleaner;
  engine::Ref<engine::GameObject> spiderWeb;
  engine::Ref<PaintDragNew> soapTool;
  engine::Ref<engine::GameObject> soapStep;
  engine::Ref<engine::SpriteRenderer> soapLayer, soapLayer_backup;
  engine::Ref<PaintDragNew> foamTool;
  engine::Ref<engine::GameObject> foamStep;
  engine::Ref<engine::SpriteRenderer> foamLayer, grease;
  engine::Ref<PaintDragNew> foamTool2, foamTool3, foamTool4, towelTool2;
  engine::Ref<engine::GameObject> foamStep2, foamStep3, foamStep4, towelStep2;
  engine::Ref<engine::SpriteRenderer> foamLayer2, foamLayer3, foamLayer4, foamLayer5;
  engine::Ref<engine::SpriteRenderer> blueLayer;
  engine::Ref<engine::GameObject> fridge_parent, trayClean_obj;
  std::vector<engine::Ref<engine::GameObject>> trays_clean, trays_targets;
  engine::Ref<engine::GameObject> trays_final;
  engine::Ref<engine::Transform> cart;
  std::vector<engine::Ref<engine::GameObject>> cart_items, cart_items_targets, cart_animation;
  engine::Ref<engine::Collider2D> door_col_r, door_col_l;
  engine::Ref<engine::GameObject> door_open_r, door_close_r, door_open_l, door_close_l;
  std::vector<engine::Ref<engine::GameObject>> stickers_items, stickers_targets;
  std::shared_ptr<engine::AudioClip> tapsfx, doorClosefx;

  int itemsPlaced = 0, shelvesTapped = 0, iceCleaned = 0, trayPlaced = 0, foodPlaced = 0,
      doorClosed = 0, stickerApplied = 0;

  std::string themeWord() const override { return "Fridge"; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;

  LevelStep currentStep() const { return steps_.current(); }
  void StartStep(LevelStep step);

  void OnItemPlaced(Level33_Placeitem& item, const std::string& type);
  void IceCleaned();
  void OnShelfTapped(engine::GameObject& shelf);
  void TrayCleaningComplete();
  // Bound in the template to the OnComplete of each rub step's surface.
  void WebCleanComplete();
  void SoapApplyComplete();
  void SoapFoamComplete();
  void SoapFoamCleanComplete();
  void SprayFoamCleanComplete();
  void Foam2CleanComplete();
  void Towel2CleanComplete();
  // Bound to the taps on the two doors.
  void DoorClosed_R();
  void DoorClosed_L();

  // The counters: each ends its step once, on the call that reaches its list's length (the
  // trays: the call after the last tray came in).
  void PlaceTrays();
  void PlaceFood();
  void PlaceStickers();
  void ScrapeComplete();

  // The step event "Fridge_Step<part>_Comp" (the tray view sends its own first one).
  void sendFridgeStep(const char* part) const { sendStepEvent(part); }

  // The drop component on a listed item (on it or among its children), or null.
  static Level33_Placeitem* placeitemOf(const engine::Ref<engine::GameObject>& item);

 private:
  engine::Routine startRoutine_();
  // A rub step's surface object reported done in `step`: the step's event, the shine at its
  // tool, the next step after 0.5 s. False outside the step or the second time.
  bool rubDone(LevelStep step, const char* part, PaintDragNew* tool);
  void next(LevelStep after);
  // A rub tool slides in (to world x 0) or out (to world x 10, then off).
  void moveIn(PaintDragNew* tool, bool unlockOnArrival);
  void moveOut(PaintDragNew* tool);
  void setToolLocked(PaintDragNew* tool, bool locked);
  void setShelvesLive(bool on);
  void closeDoor(const engine::Ref<engine::GameObject>& open,
                 const engine::Ref<engine::GameObject>& closed,
                 const engine::Ref<engine::Collider2D>& collider, bool soundFirst);
  static void fade(const engine::Ref<engine::SpriteRenderer>& layer, float alpha, float duration,
                   float delay = 0, bool offAfter = false);
  static void setObjectOff(const engine::Ref<engine::SpriteRenderer>& layer);
  static int indexIn(const std::vector<engine::Ref<engine::GameObject>>& list,
                     const engine::GameObject* item);

  kit::LevelSteps<LevelStep> steps_{this, [this](LevelStep s) { StartStep(s); }};
};

}  // namespace spruce
