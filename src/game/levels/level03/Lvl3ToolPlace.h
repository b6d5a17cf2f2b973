#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/levels/kit/DragPlacement.h"

namespace spruce {

class Level3;

// One tool of level 3: straightened while carried; let go over its own place (`ToolTarget`) it
// goes in and counts toward compartment `portionIndex`, anywhere else it turns back to how it
// lay and the drag takes it home.
class Lvl3ToolPlace : public DragPlacement {
  SPRUCE_COMPONENT(Lvl3ToolPlace, DragPlacement)

  engine::Ref<Level3> thisLevel;
  engine::Ref<engine::GameObject> ToolTarget;
  int portionIndex = 0;
  engine::Quat startRot;  // how the tool lies in the case (local)

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  // On release: over its place and not yet placed, in it goes.
  void PlacementCheck();

 protected:
  bool isTarget(engine::Collider2D& other) const override;
};

}  // namespace spruce
