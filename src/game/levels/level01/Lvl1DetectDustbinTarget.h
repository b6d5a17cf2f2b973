#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/levels/kit/DragPlacement.h"
#include "game/levels/level01/Lvl1ItemBinType.h"

namespace engine {
class SpriteRenderer;
}

namespace spruce {

class Lvl1PlaceDustbin;

// One placeable dustbin of level 1: dropped over the spot of its kind it stands there, keeps the
// upright pose it has while carried, and its mouth starts taking garbage.
class Lvl1DetectDustbinTarget : public DragPlacement {
  SPRUCE_COMPONENT(Lvl1DetectDustbinTarget, DragPlacement)

  Lvl1ItemBinType binType = Lvl1ItemBinType::Fruit;
  engine::Ref<engine::SpriteRenderer> Front, Back, Mid;  // the dustbin's three sprite layers
  engine::Ref<engine::GameObject> Heart;
  engine::Ref<engine::GameObject> itemDetectionCollider;  // the mouth, off until it stands
  engine::Ref<Lvl1PlaceDustbin> targetBinScript;          // the spot it is over

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;
  void PlacementCheck();

 protected:
  bool isTarget(engine::Collider2D& other) const override;
  void enteredTarget(engine::Collider2D& other) override;
};

}  // namespace spruce
