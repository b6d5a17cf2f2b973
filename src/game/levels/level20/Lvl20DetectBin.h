#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/levels/kit/DragPlacement.h"

namespace spruce {

class Level20;
class Lvl20PlaceItem;

// One piece of rubbish on the sofa: every pick-up is felt, and released over the bin's drop
// zone it is locked, sinks into the bin and counts once.
class Lvl20DetectBin : public DragPlacement {
  SPRUCE_COMPONENT(Lvl20DetectBin, DragPlacement)

  engine::Ref<Level20> thisLevel;
  engine::Ref<Lvl20PlaceItem> targetBinScript;    // the bin
  engine::Ref<engine::GameObject> DustbinTarget;  // the bin's drop zone

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;
  void PlaceItemInBin();
  void PlayVibration();

 protected:
  bool isTarget(engine::Collider2D& other) const override;
  void enteredTarget(engine::Collider2D& other) override;
  void leftTarget(engine::Collider2D& other) override;
};

}  // namespace spruce
