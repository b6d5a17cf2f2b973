#pragma once
// Level 9's first three steps: the fruit basket, the fruits into the jug, the blender.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/levels/kit/Blender.h"
#include "game/levels/kit/FruitBasket.h"
#include "game/levels/kit/JugFruit.h"

namespace spruce {

class BasicDrag;
class Level9;

// The basket slides in; each tap throws the next fruit onto the table, where it can be picked
// up 0.5 s later; the last one sends the basket away and opens the jug.
class Lvl9TapBasket : public FruitThrowBasket {
  SPRUCE_COMPONENT(Lvl9TapBasket, FruitThrowBasket)

  std::vector<engine::Ref<BasicDrag>> Fruits;  // in throwing order
  engine::Ref<engine::GameObject> FruitsTargetsHolder;
  std::vector<engine::Ref<engine::GameObject>> Caps;  // 0 the closed lid, 1 the open jug

  Lvl9TapBasket();
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  // After 0.5 s fruit k can be picked up (and lies under FruitMain).
  void EnableDrag(int k);

 protected:
  int fruitCount() const override { return int(Fruits.size()); }
  engine::Transform* fruit(int k) const override;
  void thrown(int k) override;
  void moreToThrow() override;
  void lastThrown() override;

 private:
  engine::Routine arrive();
  engine::Wait clipDelay_{0.1};
};

// A fruit dragged into the jug; once in, it lies under `ParentAfterPlace`.
class Lvl9PlaceFruit : public JugFruitPlacement {
  SPRUCE_COMPONENT(Lvl9PlaceFruit, JugFruitPlacement)

  engine::Ref<Level9> thisLevel;
  engine::Ref<engine::Transform> ParentAfterPlace;

  void fields(engine::Fields& f) override;

 protected:
  void placedInJug() override;
  void landed() override;
};

// The blender: after the blend the jug jumps off onto the table for the pouring and the
// blender leaves.
class Lvl9TurnOnBlender : public BlenderSwitch {
  SPRUCE_COMPONENT(Lvl9TurnOnBlender, BlenderSwitch)

  engine::Ref<engine::GameObject> Shadow;
  engine::Ref<engine::Transform> JugHolder, JugMain, JugMainNewParent;

  Lvl9TurnOnBlender();
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;

 protected:
  void blended() override;
};

}  // namespace spruce
