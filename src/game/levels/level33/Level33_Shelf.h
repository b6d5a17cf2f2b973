#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace spruce {

// One shelf of the fridge, tapped out in its step. It takes one press only, whatever the step:
// the level keeps its collider off until the shelves' step, so no press uses it up earlier. A
// press under the time-out's offer (or any pop-up) is refused and not counted.
class Level33_Shelf : public engine::Component {
  SPRUCE_COMPONENT(Level33_Shelf, engine::Component)

  bool isDone = false;
  std::shared_ptr<engine::Sprite> tapped_sp;

  void fields(engine::Fields& f) override;
  void onPointerDown() override;
};

}  // namespace spruce
