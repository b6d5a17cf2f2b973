#pragma once
#include "engine/core/Object.h"
#include "game/levels/kit/ZonePlacement.h"

namespace spruce {

class Level34;

// One baked slice, dropped onto its own place: laid there (turned to the place, unit scale) and
// counted by the level. Over its place it keeps its look; let go anywhere else it goes back to
// where it lay. It takes releases only from 0.05 s after it starts, and none while the game is
// paused.
class Lvl34SlicePlace : public ZonePlacement {
  SPRUCE_COMPONENT(Lvl34SlicePlace, ZonePlacement)

  engine::Ref<Level34> thisLevel;

  Lvl34SlicePlace();
  void fields(engine::Fields& f) override;

 protected:
  void fit(engine::Transform& item, const engine::GameObject* place) override;
  void placed() override;
};

}  // namespace spruce
