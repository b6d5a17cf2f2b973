#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/levels/kit/DragPlacement.h"

namespace spruce {

class Level19;

// A clip dropped onto its place: carried upright, laid back to `startRot` when let go
// elsewhere; dropped over its place (`TargetObj`) it glides on and stands in for the placed
// clip (`ClipPlaced`). It tells the level nothing.
class Lvl19PlaceClip : public DragPlacement {
  SPRUCE_COMPONENT(Lvl19PlaceClip, DragPlacement)

  engine::Ref<Level19> thisLevel;
  engine::Ref<engine::GameObject> TargetObj, ClipPlaced;
  engine::Vec3 startRot;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  void PlaceItem();

 protected:
  bool isTarget(engine::Collider2D& other) const override;
};

}  // namespace spruce
