#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/levels/kit/BasketThrow.h"

namespace spruce {

class Level4;

// A wardrobe thing that goes on a shelf: turned to `startRot` while carried and back to the tilt
// it landed at (`targetRot`) when let go; released over its place (`ToolTarget`) it settles
// there upright and counts for its row (`rowNo`).
class Lvl4ItemPlace : public BasketItemPlacement {
  SPRUCE_COMPONENT(Lvl4ItemPlace, BasketItemPlacement)

  engine::Ref<Level4> thisLevel;
  engine::Ref<engine::GameObject> ToolTarget;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;

  // On release, after the item is laid back: over its place and not yet placed, it goes there.
  void PlacementCheck() override;
  void DisableBasicDrag();

 protected:
  bool isTarget(engine::Collider2D& other) const override;

 private:
  void lock();
};

}  // namespace spruce
