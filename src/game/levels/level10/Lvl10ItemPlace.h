#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/levels/kit/DragPlacement.h"

namespace spruce {

// One cookie of level 10: straightened to `startRot` while carried and laid back to `targetRot`
// on release; dropped over its own jar's trigger (`targetBox`) it goes into jar `jarIndex`.
class Lvl10ItemPlace : public DragPlacement {
  SPRUCE_COMPONENT(Lvl10ItemPlace, DragPlacement)

  engine::Ref<engine::GameObject> targetBox;
  int jarIndex = 0;
  engine::Vec3 startRot;   // local rotation while carried (degrees)
  engine::Vec3 targetRot;  // local rotation while lying

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  // On release, after the cookie is laid back: over its jar and not yet placed, it goes in.
  void PlacementCheck();

 protected:
  bool isTarget(engine::Collider2D& other) const override;
};

}  // namespace spruce
