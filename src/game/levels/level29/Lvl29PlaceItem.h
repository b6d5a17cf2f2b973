#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/levels/kit/DragPlacement.h"
#include "game/levels/kit/LevelKit.h"

namespace engine {
class SpriteRenderer;
}

namespace spruce {

class Level29;

// One dragged item of level 29 (the plug, a vegetable, a vegetable's pieces or its peel) and
// its drop zone. Straightened while carried, given back its start rotation on a miss; dropped
// onto its zone, it hides the zone and raises OnCompleteEvent, which the template binds to the
// level's handlers. A vegetable (stepToMove 2) is washed in the sink, then has the cutting
// board as its next zone and, once there, is replaced by its board form (`cutItem`).
class Lvl29PlaceItem : public DragPlacement {
  SPRUCE_COMPONENT(Lvl29PlaceItem, DragPlacement)

  engine::Ref<Level29> thisLevel;
  engine::Ref<engine::GameObject> TargetObj;
  bool changeLayerOnPlace = false;
  engine::Event OnCompleteEvent;
  engine::Ref<engine::GameObject> cutItem;
  int stepToMove = 1;
  engine::Ref<engine::GameObject> itemToShow;
  bool isOut = false;  // leaving the zone turns the tap off (the plug)
  bool showHeart = false, showShine = false;
  bool changeS_pos = false;
  bool vibrateOnPlace = false;
  float ClampX_L = -2.5f, ClampX_H = 2.5f, ClampY_L = -4.5f, ClampY_H = 5.5f;
  int eventIndex = 0;  // the vegetable's letter "a" ... "f"
  bool isFinalItem = false;
  bool finalOrderOnPlace = false;
  int finalorder = 0;
  int layerNo = -10;

  bool isTargetSet = false;
  bool returnTemp = false;
  float s_rot = 0;  // degrees
  bool heartShown = false;
  bool newTargetSet = false;
  // Set in the template on items that need no washing (the plug, pieces, peels): the sink
  // water then never sends a vegetable's wash event for them.
  bool objectCleaned = false;

  // The drop: its channels' delays and durations (rotation after 0.4 s over 0.5 s, scale over
  // 0.25 s, position after 0.05 s over 0.25 s, z to 0 after 0.1 s).
  kit::DropRecipe drop;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;
  void onTriggerExit2D(engine::Collider2D& other) override;

  void PlaceItem();
  void ItemPlaced();
  void ObjectCleaned();
  void ChangeItemLayer(engine::SpriteRenderer* renderer);
  void SetNewTarget();
  void ChangeSpriteLayer(engine::SpriteRenderer* renderer, int order);

 protected:
  bool isTarget(engine::Collider2D& other) const override;
  void enteredTarget(engine::Collider2D& other) override;
  void leftTarget(engine::Collider2D& other) override;

 private:
  Level29* level() const;
  engine::SpriteRenderer* renderer() const;
  void freeDrag(bool on) const;
};

}  // namespace spruce
