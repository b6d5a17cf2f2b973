#pragma once
// A fruit of the kitchen levels (7 and 9) dragged into the blender's jug: turned to `startRot`
// and raised while carried, turned to `targetRot` when let go; released over the jug it jumps
// in, and the level counts it.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/levels/kit/DragPlacement.h"

namespace spruce {

class JugFruitPlacement : public DragPlacement {
  SPRUCE_COMPONENT(JugFruitPlacement, DragPlacement)

  engine::Ref<engine::GameObject> Target;  // the jug's opening
  int startOrder = 50;
  int itemPlaceOrder = 50;
  engine::Quat startRot;   // local, while carried
  engine::Quat targetRot;  // local, once let go

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  // On release, after the turn: over the jug and not yet placed, the fruit goes in.
  void PlaceItem();

 protected:
  bool isTarget(engine::Collider2D& other) const override;
  // The level counts the fruit (once per fruit; the level's latch stops the count after the
  // jug is full).
  virtual void placedInJug() = 0;
  // The jump into the jug has ended.
  virtual void landed() {}

 private:
  void setOrder(int order);
};

}  // namespace spruce
