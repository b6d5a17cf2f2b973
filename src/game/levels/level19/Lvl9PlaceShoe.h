#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/levels/kit/DragPlacement.h"

namespace engine {
class SpriteRenderer;
}

namespace spruce {

class Level19;

// The shoe's toe cap, carried turned to `targetRot` and dropped onto its zone (`TargetObj`):
// over the zone the drag stays where it is let go, and a release there glides it on, shows it
// fixed (`ClipPlaced`) and ends the level. While it is held the glued sole (`FrontFixed`) is
// drawn raised.
class Lvl9PlaceShoe : public DragPlacement {
  SPRUCE_COMPONENT(Lvl9PlaceShoe, DragPlacement)

  engine::Ref<Level19> thisLevel;
  engine::Ref<engine::GameObject> TargetObj, ClipPlaced;
  engine::Vec3 targetRot;
  engine::Ref<engine::SpriteRenderer> FrontFixed;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  void RotateParent();
  void ResetRotatedParent();
  void PlaceItem();

 protected:
  bool isTarget(engine::Collider2D& other) const override;
};

}  // namespace spruce
