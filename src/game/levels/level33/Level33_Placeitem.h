#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "game/levels/kit/DragPlacement.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace spruce {

class Level33;

// The drop of level 33, on a child of each dragged item (rubbish, tray, food, sticker): over its
// target (`dustbin`, whatever that is) the released item is locked, dropped onto it (a hop when
// `jumpPlacement`, a scatter when `randomizePosition`) and reported to Level33::OnItemPlaced.
// Released anywhere else it turns back to its start rotation and its drag takes it home.
class Level33_Placeitem : public DragPlacement {
  SPRUCE_COMPONENT(Level33_Placeitem, DragPlacement)

  engine::Ref<Level33> thisLevel;
  std::string itemType;
  bool vibrateOnPlace = false;
  bool randomizePosition = false;
  float randomRadius = 0.5f;
  engine::Ref<engine::SpriteRenderer> thisSpriteRenderer;
  std::shared_ptr<engine::Sprite> defaultSprite, pickedSprite;
  engine::Ref<engine::GameObject> dustbin;
  engine::Vec3 startPos;
  float startRot = 0;  // degrees, the drag object's world rotation at start
  bool jumpPlacement = false;
  float jumpAmount = 0.5f;
  bool change_Sp_OnPlace = false;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;

  void OnPickItem();
  void PlaceItem();
  // Sets the drag to the parent's BasicDrag (bound in the template).
  void setparent();

 protected:
  bool isTarget(engine::Collider2D& other) const override;

 private:
  Level33* level() const;
  engine::Transform* item() const;
};

}  // namespace spruce
