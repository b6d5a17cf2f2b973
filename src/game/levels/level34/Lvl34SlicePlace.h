#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/levels/kit/DragPlacement.h"

namespace spruce {

class Level34;

// One baked slice, dropped onto its own place. Over its place it keeps its look; let go
// anywhere else it goes back to where it lay. It takes releases only from 0.05 s after it
// starts, and none while the game is paused.
class Lvl34SlicePlace : public DragPlacement {
  SPRUCE_COMPONENT(Lvl34SlicePlace, DragPlacement)

  engine::Ref<Level34> thisLevel;
  engine::Ref<engine::GameObject> TargetObj;
  int placeOrder = 0;  // the slice's sorting order once placed

  Lvl34SlicePlace() { keepsLookOverTarget = true; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  void PlaceItem();

 protected:
  bool isTarget(engine::Collider2D& other) const override;
};

}  // namespace spruce
