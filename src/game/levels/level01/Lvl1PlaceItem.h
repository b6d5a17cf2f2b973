#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/levels/level01/Lvl1ItemBinType.h"

namespace spruce {

// A bin's mouth in level 1: an item thrown in drops to the mouth, then sinks into the bin,
// shrinking, seen only inside the bin.
class Lvl1PlaceItem : public engine::Component {
  SPRUCE_COMPONENT(Lvl1PlaceItem, engine::Component)

  Lvl1ItemBinType binType = Lvl1ItemBinType::Fruit;
  engine::Ref<engine::Transform> Target;   // the drop height
  engine::Ref<engine::Transform> Target2;  // a point inside the bin
  int orderOfSpriteWhilePlacing = -1;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void PlaceItem(engine::Transform* item);
};

}  // namespace spruce
