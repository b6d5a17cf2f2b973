#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace spruce {

// A burst of UI stars: each time its object is switched on, its children fly out from its
// centre in even directions, grow, spin and fade over `lifetime`.
class UiStarBurst : public engine::Component {
  SPRUCE_COMPONENT(UiStarBurst, engine::Component)
  float lifetime = 1.2f;
  engine::Vec2 distance{200, 400};  // how far the stars fly, nearest and farthest

  void fields(engine::Fields& f) override;
  void onEnable() override;
};

}  // namespace spruce
