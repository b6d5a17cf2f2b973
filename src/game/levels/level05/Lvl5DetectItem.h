#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/levels/kit/DragPlacement.h"

namespace spruce {

class Level5;

// One piece of laundry of level 5: carried upright above everything, laid back to `startRot`
// when let go away from its peg point; released over its own peg point (`TargetObj`) it is
// pegged onto line `ropeIndex` and swings with it from then on.
class Lvl5DetectItem : public DragPlacement {
  SPRUCE_COMPONENT(Lvl5DetectItem, DragPlacement)

  engine::Ref<Level5> thisLevel;
  engine::Ref<engine::GameObject> TargetObj;
  int ropeIndex = 0;
  int startOrder = 0;
  int placeOrder = 0;
  engine::Quat startRot;  // how it lies on the grass

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  // On release: over its peg point and not yet hung, the item goes up.
  void PlacementCheck();

 protected:
  bool isTarget(engine::Collider2D& other) const override;

 private:
  Level5* level() const;
  void setOrder(int order);
};

}  // namespace spruce
