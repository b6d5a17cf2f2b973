#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/levels/kit/DragPlacement.h"

namespace spruce {

class Level34;

// The pizza, dropped into the baking machine. While it is over one of its targets it does not
// return on release; let go there (and not under a pop-up) it goes into the machine's first
// target and the level takes it 0.55 s later.
class Lvl34ItemPlace : public DragPlacement {
  SPRUCE_COMPONENT(Lvl34ItemPlace, DragPlacement)

  engine::Ref<Level34> thisLevel;
  std::vector<engine::Ref<engine::GameObject>> TargetObj;  // the first is the drop point

  Lvl34ItemPlace() { holdsReturnOverTarget = true; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  void PlaceItemPizza();

 protected:
  bool isTarget(engine::Collider2D& other) const override;
};

}  // namespace spruce
