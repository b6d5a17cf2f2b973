#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/levels/kit/DragPlacement.h"

namespace spruce {

class Level25;

// The new screen protector: let go over its drop zone on the screen it is laid there and step 6
// is done; anywhere else it returns. While it is over the zone it does not return on release.
class Lvl25PlaceProtector : public DragPlacement {
  SPRUCE_COMPONENT(Lvl25PlaceProtector, DragPlacement)

  engine::Ref<Level25> thisLevel;
  engine::Ref<engine::GameObject> TargetObj;

  Lvl25PlaceProtector() { holdsReturnOverTarget = true; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  void PlaceItem();

 protected:
  bool isTarget(engine::Collider2D& other) const override;
};

}  // namespace spruce
