#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/levels/kit/DragPlacement.h"

namespace spruce {

class Level28;

// A part of the air conditioner put back: let go over its drop zone, it is locked, drawn at
// `placeOrder` and fitted onto the zone, and the level counts it; anywhere else it returns. While
// it is over the zone it does not return on release.
class Lvl28PartPlace : public DragPlacement {
  SPRUCE_COMPONENT(Lvl28PartPlace, DragPlacement)

  engine::Ref<Level28> thisLevel;
  engine::Ref<engine::GameObject> TargetObj;
  int placeOrder = 0;

  Lvl28PartPlace() { holdsReturnOverTarget = true; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  void HookRelease();
  void PlaceItem();

 protected:
  bool isTarget(engine::Collider2D& other) const override;
};

}  // namespace spruce
