#pragma once
#include "engine/core/Object.h"
#include "game/levels/kit/ZonePlacement.h"

namespace spruce {

class Level28;

// A part of the air conditioner put back: let go over its drop zone, it is locked, drawn at
// `placeOrder` and fitted onto the zone, and the level counts it; anywhere else it returns. While
// it is over the zone it does not return on release. It takes releases from 0.1 s after it
// starts.
class Lvl28PartPlace : public ZonePlacement {
  SPRUCE_COMPONENT(Lvl28PartPlace, ZonePlacement)

  engine::Ref<Level28> thisLevel;

  Lvl28PartPlace();
  void fields(engine::Fields& f) override;

 protected:
  void placed() override;
};

}  // namespace spruce
