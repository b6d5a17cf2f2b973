#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "game/levels/kit/BasketThrow.h"

namespace spruce {

class Level4;
class Lvl4Box;

// The wardrobe's laundry basket: it throws the wardrobe's things out row by row; a thrown thing
// lies at the tilt it landed at until it is placed. After the last throw every box opens.
class Lvl4BasketTap : public BasketThrow {
  SPRUCE_COMPONENT(Lvl4BasketTap, BasketThrow)

  Lvl4BasketTap();

  engine::Ref<Level4> thisLevel;
  std::vector<engine::Ref<Lvl4Box>> AllBoxes;

  void fields(engine::Fields& f) override;
  void ItemsPlaced() override;

 protected:
  LevelBase* level() const override;
};

}  // namespace spruce
