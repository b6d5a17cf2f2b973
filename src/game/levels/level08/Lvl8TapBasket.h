#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/levels/kit/BasketThrow.h"

namespace spruce {

class Level8;

// The VIP shop's basket: it rides in with its row, throws each item out under `ItemParent`,
// and each thrown item can be picked up a second after the tap.
class Lvl8TapBasket : public BasketThrow {
  SPRUCE_COMPONENT(Lvl8TapBasket, BasketThrow)

  Lvl8TapBasket();

  engine::Ref<Level8> thisLevel;
  engine::Ref<engine::Transform> ItemParent;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;

 protected:
  LevelBase* level() const override;
  engine::Transform* landingParent() const override { return ItemParent.get(); }
};

}  // namespace spruce
