#pragma once
// Level 7's juice half: the fruit basket, the dust on each fruit, the sink's water tap, the
// fruits going into the jug, the blender that pours the juice into the glass, and the sip.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/levels/kit/Blender.h"
#include "game/levels/kit/FadeWhile.h"
#include "game/levels/kit/FruitBasket.h"
#include "game/levels/kit/JugFruit.h"
#include "game/levels/kit/TapTarget.h"
#include "game/levels/kit/ToggleTap.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace spruce {

class BasicDrag;
class Level7;
class Lvl7FruitDust;
class Lvl7TootiTap;

// The basket comes with the juicer and the glass; each tap drops a fruit into the sink, where
// its dust starts washing off; the last one sends the basket away and turns the tap on.
class Lvl7FruitBasketTap : public FruitThrowBasket {
  SPRUCE_COMPONENT(Lvl7FruitBasketTap, FruitThrowBasket)

  engine::Ref<Lvl7TootiTap> TootiTap;
  engine::Ref<engine::Transform> Juicer, Glass;
  std::vector<engine::Ref<engine::Transform>> Fruits;
  std::vector<engine::Ref<Lvl7FruitDust>> AllFruitsDusts;

  Lvl7FruitBasketTap();
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

 protected:
  int fruitCount() const override { return int(Fruits.size()); }
  engine::Transform* fruit(int k) const override;
  void thrown(int k) override;
  void moreToThrow() override;
  void lastThrown() override;
};

// The dust on one fruit: from the fruit's drop on, it fades while the tap runs and stays as it
// is while the tap is off; gone, it tells the tap.
class Lvl7FruitDust : public FadeWhile {
  SPRUCE_COMPONENT(Lvl7FruitDust, FadeWhile)

  engine::Ref<Lvl7TootiTap> TooTi;
  bool isPlaced = false;
  bool isCleaned = false;

  void fields(engine::Fields& f) override;
  // The fruit is in the sink: the washing begins.
  void IsPlaced();
};

// The sink's water tap: each tap while the game runs turns the water on or off (the water in the
// sink fades in or out over 2 s, the stream shows while on, the handle turns). When the last
// fruit is clean the fruits can be picked up, the jug opens and the water stops.
class Lvl7TootiTap : public ToggleTap {
  SPRUCE_COMPONENT(Lvl7TootiTap, ToggleTap)

  engine::Ref<Level7> thisLevel;
  bool TootiEnabled = false;
  engine::Ref<engine::SpriteRenderer> TootiHandle, WaterInSink;
  engine::Ref<engine::GameObject> WaterFlow;
  std::vector<engine::Ref<Lvl7FruitDust>> AllFruitsDusts;
  std::vector<engine::Ref<BasicDrag>> AllFruits;
  std::vector<engine::Ref<engine::GameObject>> AllFruitsDetectors;
  std::vector<engine::Ref<engine::GameObject>> JugCaps;  // 0 the closed lid, 1 the open one
  int fruitDustCleaned = 0;
  bool dustCleaned = false;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  void EnableTooti() { setState(true); }
  void DisableTooti() { setState(false); }
  // One more fruit is clean.
  void FruitDustCleaned();

 protected:
  void toggled(bool on) override;
};

// A washed fruit dragged into the jug.
class Lvl7PlaceFruitInJug : public JugFruitPlacement {
  SPRUCE_COMPONENT(Lvl7PlaceFruitInJug, JugFruitPlacement)

  engine::Ref<Level7> thisLevel;

  void fields(engine::Fields& f) override;

 protected:
  void placedInJug() override;
};

// The blender: after the blend the jug rises, tips and pours the juice into the glass, and
// comes back.
class Lvl7TurnOnBlender : public BlenderSwitch {
  SPRUCE_COMPONENT(Lvl7TurnOnBlender, BlenderSwitch)

  engine::Ref<engine::Transform> JugMain;
  engine::Ref<engine::GameObject> JuiceMask;  // hides the juice that has left the jug
  engine::Ref<engine::SpriteRenderer> JuiceInGlass;
  engine::Ref<engine::AudioSource> PourWaterSfx;

  Lvl7TurnOnBlender();
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;

 protected:
  void blended() override;

 private:
  engine::Routine pour();
  engine::Wait rising_{0.5}, pouring_{2.0}, back_{1.0};
};

// The glass of juice: a tap while the game runs drinks it; 1.5 s later the level's last step.
class Lvl7TapToSip : public TapTarget {
  SPRUCE_COMPONENT(Lvl7TapToSip, TapTarget)

  engine::Ref<engine::GameObject> JuiceMask;  // drains the glass as it is drunk

  void fields(engine::Fields& f) override;
  void SippingComplete();

 protected:
  void tapped() override;
};

}  // namespace spruce
