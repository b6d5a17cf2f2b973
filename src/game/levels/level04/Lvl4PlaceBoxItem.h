#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/levels/kit/BasketThrow.h"

namespace spruce {

class Level4;
class Lvl4Box;

// A wardrobe thing that goes into one of the small boxes (`boxIndex`: 0 glasses, 1 gloves,
// 2 socks, 3 belts): turned like a shelf item while carried; released over its box while the box
// is open, it hops in and shrinks away behind the box's front, counting for its row at once and
// for its box a moment later.
class Lvl4PlaceBoxItem : public BasketItemPlacement {
  SPRUCE_COMPONENT(Lvl4PlaceBoxItem, BasketItemPlacement)

  int boxIndex = 0;
  engine::Ref<Lvl4Box> targetBox;
  int itemPlaceOrder = 50;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;

  // On release: over its open box and not yet placed, the item goes in.
  void PlacementCheck() override;
  void DisableBasicDrag();

 protected:
  bool isTarget(engine::Collider2D& other) const override;

 private:
  engine::Routine dropIn();
  void hideCoverChild();
};

}  // namespace spruce
