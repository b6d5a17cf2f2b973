#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/levels/kit/BasketThrow.h"

namespace spruce {

// A fruit of level 8: turned to `startRot` while carried and to `targetRot` when let go;
// released over its crate (`targetBox`) it is laid in crate `boxIndex` by the level.
class Lvl8PlaceBoxFruit : public BasketItemPlacement {
  SPRUCE_COMPONENT(Lvl8PlaceBoxFruit, BasketItemPlacement)

  Lvl8PlaceBoxFruit() { rowNo = 5; }

  engine::Ref<engine::GameObject> targetBox;
  int boxIndex = 0;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;

  void PlacementCheck() override;

 protected:
  bool isTarget(engine::Collider2D& other) const override;
};

}  // namespace spruce
