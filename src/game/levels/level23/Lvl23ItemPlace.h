#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/levels/kit/DragPlacement.h"

namespace spruce {

class Level23;

// One item of level 23's box: straightened to `startRot` while carried; every release away
// from its place tilts it the other way (-10 degrees first, then +10, and so on); released over
// its place (`TargetObj`) it settles there at `placeOrder` and counts for part `partNo`.
class Lvl23ItemPlace : public DragPlacement {
  SPRUCE_COMPONENT(Lvl23ItemPlace, DragPlacement)

  engine::Ref<Level23> thisLevel;
  engine::Ref<engine::GameObject> TargetObj;
  int placeOrder = 0;
  engine::Vec3 startRot;
  int partNo = 1;
  bool flag = false;  // the next release tilts to +10 degrees

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  void RotStart();
  void RotRotate();
  void PlaceItem();

 protected:
  bool isTarget(engine::Collider2D& other) const override;
  void enteredTarget(engine::Collider2D& other) override;
  void leftTarget(engine::Collider2D& other) override;

 private:
  engine::Routine hookDrag();
  void setDontReset(bool on) const;
};

}  // namespace spruce
