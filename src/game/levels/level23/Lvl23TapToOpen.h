#pragma once
#include "engine/core/Object.h"
#include "game/levels/kit/TapTarget.h"

namespace spruce {

class Level23;

// The closed gift box of level 23: one tap while the game runs opens it, with any number of
// fingers down.
class Lvl23TapToOpen : public TapTarget {
  SPRUCE_COMPONENT(Lvl23TapToOpen, TapTarget)

  Lvl23TapToOpen() { requireSingleTouch = false; }

  engine::Ref<Level23> ThisLevel;

  void fields(engine::Fields& f) override;

 protected:
  void tapped() override;
};

}  // namespace spruce
