#pragma once
#include "engine/core/Object.h"
#include "game/levels/kit/DragPlacement.h"
#include "game/levels/level01/Lvl1ItemBinType.h"

namespace spruce {

class Lvl1PlaceItem;

// One garbage item of level 1: released over the mouth of a bin of its kind it sinks in and
// counts for its kind.
class Lvl1DetectBin : public DragPlacement {
  SPRUCE_COMPONENT(Lvl1DetectBin, DragPlacement)

  Lvl1ItemBinType itemType = Lvl1ItemBinType::Fruit;
  engine::Ref<Lvl1PlaceItem> targetBinScript;  // the bin mouth it is over

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;
  void PlacementCheck();

 protected:
  bool isTarget(engine::Collider2D& other) const override;
  void enteredTarget(engine::Collider2D& other) override;
  void leftTarget(engine::Collider2D& other) override;
};

}  // namespace spruce
