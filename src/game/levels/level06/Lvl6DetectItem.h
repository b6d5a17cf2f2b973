#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/levels/kit/SwitchingPlacement.h"

namespace spruce {

class Level6;

// One make-up item of level 6: straightened while carried and laid back to `startRot` when let
// go; released over its own slot (`TargetObj`) it settles there, tells the level its tray
// (`partIndexForEvent`) and, a moment later, switches its objects on and off.
class Lvl6DetectItem : public SwitchingPlacement {
  SPRUCE_COMPONENT(Lvl6DetectItem, SwitchingPlacement)

  engine::Ref<Level6> thisLevel;
  engine::Ref<engine::GameObject> TargetObj;
  int startOrder = 0;
  int placeOrder = 0;
  engine::Vec3 startRot;  // the lying rotation (degrees)
  bool isGlassSfx = false;
  int partIndexForEvent = 0;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  // On release: over its slot and not yet placed, the item goes in.
  void PlacementCheck();

 protected:
  bool isTarget(engine::Collider2D& other) const override;
};

}  // namespace spruce
