#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/levels/kit/DragPlacement.h"

namespace spruce {

class Level13;

// The vacuum dropped onto the puddle (`TargetObj`): over it the drag stays where it is let go;
// a release there places it, and once it has glided onto the place it stands in for the
// placed vacuum (`VaccumPlaced`). Let go anywhere else, it goes home by the drag's own rule.
class Level13PlaceVaccum : public DragPlacement {
  SPRUCE_COMPONENT(Level13PlaceVaccum, DragPlacement)

  engine::Ref<Level13> thisLevel;
  engine::Ref<engine::GameObject> TargetObj, VaccumPlaced;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  void PlaceItem();

 protected:
  bool isTarget(engine::Collider2D& other) const override;
};

}  // namespace spruce
