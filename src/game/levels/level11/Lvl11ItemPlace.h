#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/levels/kit/SwitchingPlacement.h"

namespace engine {
class SpriteRenderer;
}

namespace spruce {

class Level11;

// One glass item of level 11. Picked up it stands upright above everything; released over its
// area (`TargetObj`) it goes onto its place: its own (the area itself), or for a multi-placed
// item the next free place of the shared row `TargetObjs`. Released anywhere else it goes back
// and lies down again at `startRot`.
class Lvl11ItemPlace : public SwitchingPlacement {
  SPRUCE_COMPONENT(Lvl11ItemPlace, SwitchingPlacement)

  // The next free place of the shared row, for every item of the level.
  static inline int currentMultiObj = 0;

  engine::Ref<Level11> thisLevel;
  engine::Ref<engine::GameObject> TargetObj;
  bool isMultiItemed = false;
  std::vector<engine::Ref<engine::GameObject>> TargetObjs;
  int startOrder = 0, placeOrder = 0;
  engine::Ref<engine::SpriteRenderer> CapIfAny;
  engine::Vec3 startRot;  // lying rotation (degrees, world)
  bool jumpPlace = false;
  int eventIndex = 0;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  // On release: over its area and not yet placed, the item goes in.
  void PlacementCheck();

 protected:
  bool isTarget(engine::Collider2D& other) const override;

 private:
  void place();
  void setOrder(int order) const;
};

}  // namespace spruce
