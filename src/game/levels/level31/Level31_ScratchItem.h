#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/levels/kit/ScratchWrapper.h"

namespace spruce {

class Level31;

// A rub surface of level 31 bound to its rub tool (a shower, the foam puff, the cream tub):
// prepared 0.25 s after it is switched on, armed while its tool is held, the level's heart at
// the tool at the erase limit, OnComplete once (bound to the level's step handler), and 0.15 s
// later its tool reset, not draggable and its collider off.
class Level31_ScratchItem : public ScratchWrapper {
  SPRUCE_COMPONENT(Level31_ScratchItem, ScratchWrapper)

 public:
  engine::Ref<Level31> thisLevel;

  void fields(engine::Fields& f) override;

 protected:
  void heartAt(engine::Vec3 at) override;
};

}  // namespace spruce
