#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/levels/kit/DragPlacement.h"

namespace spruce {

class Level8;

// A shop item of level 8 that goes on a shelf: carried upright above everything, laid back to
// `startRot` when let go elsewhere; released over its place (`ToolTarget`) it settles there at
// the place's scale and counts for its row (`rowNo`).
class Level8ItemPlace : public DragPlacement {
  SPRUCE_COMPONENT(Level8ItemPlace, DragPlacement)

  engine::Ref<Level8> thisLevel;
  engine::Ref<engine::GameObject> ToolTarget;
  int startOrder = 0;
  int placeOrder = 0;
  engine::Vec3 startRot;  // degrees
  int rowNo = 1;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  // On release: over its place and not yet placed, it goes there.
  void PlacementCheck();

 protected:
  bool isTarget(engine::Collider2D& other) const override;

 private:
  void setOrder(int order);
};

}  // namespace spruce
