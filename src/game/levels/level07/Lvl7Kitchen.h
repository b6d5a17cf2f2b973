#pragma once
// Level 7's kitchen half: the tray that brings the kitchen things, each thing going to its
// place, and the cupboard doors.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/levels/kit/DragPlacement.h"
#include "game/levels/kit/ToggleTap.h"

namespace engine {
class Animator;
}

namespace spruce {

class Level7;

// The tray: 2 s after the level starts it leaves its things on the counter (under
// `ItemParent`, where they can be picked up) and slides away.
class Lvl7TrayTap : public engine::Component {
  SPRUCE_COMPONENT(Lvl7TrayTap, engine::Component)

  engine::Ref<engine::Animator> Tray;
  engine::Ref<engine::Transform> ItemParent;
  std::vector<engine::Ref<engine::Transform>> AllItems;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

 private:
  engine::Routine leaveItems();
  engine::Wait onTray_{2.0};
};

// A kitchen thing: straightened and raised while carried, laid back to `startRot` when let go
// elsewhere; released over its place it settles there (jumping in, with `jumpAnim`, and then
// switching `ObjToEnable` on and `ObjToDisable` off), and counts for its part and shelf.
class Lvl7ItemPlace : public DragPlacement {
  SPRUCE_COMPONENT(Lvl7ItemPlace, DragPlacement)

  engine::Ref<Level7> thisLevel;
  engine::Ref<engine::GameObject> ToolTarget;
  int startOrder = 0;
  int placeOrder = 0;
  bool isKnife = false;
  bool jumpAnim = false;
  bool isShelfItem = false;
  int shelfIndex = 0;
  engine::Vec3 startRot;  // euler degrees, the lying rotation
  std::vector<engine::Ref<engine::GameObject>> ObjToEnable, ObjToDisable;
  int EventIndex = 0;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  // On release: over its place and not yet placed, the thing goes there.
  void PlacementCheck();
  // 0.25 s after a jump in: a knife's order, and the objects switched.
  void SwitchObjects();

 protected:
  bool isTarget(engine::Collider2D& other) const override;

 private:
  Level7* level() const;
  void setOrder(int order);
};

// A cupboard's doors: each tap while the game runs opens or closes them.
class Lvl7ToggleShelf : public ToggleTap {
  SPRUCE_COMPONENT(Lvl7ToggleShelf, ToggleTap)

  engine::Ref<engine::GameObject> DoorOpen, DoorClose;

  Lvl7ToggleShelf() { toggleState = true; }  // the doors start open
  void fields(engine::Fields& f) override;

 protected:
  void toggled(bool on) override;
};

}  // namespace spruce
