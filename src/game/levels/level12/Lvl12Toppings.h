#pragma once
// The toppings dragged onto the pizza (one item for one of several places, or a holder whose
// pieces all jump onto their places), the pizza pressed into the oven, and the wrong-tap
// detectors.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace spruce {

class BasicDrag;
class Level12;

// What a placed item tells the level: tomatoes and olives count toward their step, the pizza
// machine's item places by a press and starts the bake; the others only place.
enum class Lvl12VegType { Tomato = 0, Onion = 1, Cucumber = 2, Olive = 3, PizzaMachine = 4 };

// Behaviour shared by the two placements: the item's drag, its indicators and its lock.
class Lvl12Placement : public engine::Component {
  SPRUCE_COMPONENT(Lvl12Placement, engine::Component)

  engine::Ref<Level12> thisLevel;
  Lvl12VegType vegType = Lvl12VegType::Tomato;
  engine::Ref<BasicDrag> ParentTool;
  std::vector<engine::Ref<engine::SpriteRenderer>> Indicators;
  engine::Vec3 startRot;
  std::shared_ptr<engine::AudioClip> ToolPlaceClip;
  bool isPlaced = false;
  bool isInsideCollider = false;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;

  void IndicatorFadeIn();
  void IndicatorFadeOut();

 protected:
  Level12* level() const;
  // The item's drag and its target's collider off for good, the item unmovable.
  void lockItem(engine::GameObject* target) const;
  // The level's count for this item's kind.
  void tellLevel() const;
  void playPlaceClip() const;
  // While over a place the item stays where it is let go; leaving undoes it.
  void holdOver(bool over) const;
};

// One item for one of several places (TargetObj): let go over a free place, it moves there.
class Lvl12ItemPlace : public Lvl12Placement {
  SPRUCE_COMPONENT(Lvl12ItemPlace, Lvl12Placement)

  engine::Ref<engine::GameObject> SpriteMaskPizza;
  std::vector<engine::Ref<engine::GameObject>> TargetObj;
  int startOrder = 0, placeOrder = 0;
  float objActiveDelay = 0;
  std::vector<engine::Ref<engine::GameObject>> objsToEnable;
  float objDisableDelay = 0;
  std::vector<engine::Ref<engine::GameObject>> objsToDisable;
  int selectedTargetObjIndex = -1;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;

  void PlaceItem();
  void PlaceItemPizza();
  void IncreaseSpriteOrder();
  void ResetSpriteOrder();
  void EnableObjs();
  void DisableObjs();
  void RotateParent();
  void ResetRotatedParent();
  void PizzaInOven();

 private:
  void place(bool reparent);
  engine::SpriteRenderer* itemSprite() const;
};

// A holder of several pieces (InnerItems) for one place: let go over it, each piece jumps onto
// its own spot (InnerItemTargets, by index) and the holder stays where it was let go.
class Lvl12ItemPlaceAsWhole : public Lvl12Placement {
  SPRUCE_COMPONENT(Lvl12ItemPlaceAsWhole, Lvl12Placement)

  engine::Ref<engine::GameObject> TargetObj;
  std::vector<engine::Ref<engine::GameObject>> InnerItems, InnerItemTargets;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;
  void PlaceItem();
};

// A wrong place to tap: each press while the game runs pops the broken heart again, with the
// failure haptic and the wrong-tap sound. Not counted, no other consequence.
class Lvl12HeartLose : public engine::Component {
  SPRUCE_COMPONENT(Lvl12HeartLose, engine::Component)

  engine::Ref<engine::GameObject> Heart;

  void fields(engine::Fields& f) override;
  void onPointerDown() override;
};

}  // namespace spruce
