#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class SpriteRenderer;
}

namespace spruce {

class PaintDragNew;

// The dirty water that spreads under the carpet scrubber: while the scrubber is dragged inside
// its target area the water keeps closing in on full alpha and its full size; held still, or
// outside the area, it stays where it is. It runs while its object is active.
class Lvl17BackWater : public engine::Component {
  SPRUCE_COMPONENT(Lvl17BackWater, engine::Component)

  engine::Ref<PaintDragNew> ParentTool;
  engine::Ref<engine::GameObject> ToolTarget;
  engine::Ref<engine::SpriteRenderer> BackWater;
  bool isInsideCollider = false;
  bool isPlaced = false;
  engine::Wait waitTemp{0.1};

  void fields(engine::Fields& f) override;
  void onEnable() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;

  // Whether the water grows at this pass: the scrubber moved since the last pass while held
  // inside the target.
  bool spreading() const;

 private:
  engine::Routine spread();
  engine::Vec3 lastToolAt_;
};

}  // namespace spruce
