#pragma once
// The refill: the grinder that works through the four jars by itself, the jars of powder poured
// into their pans, and the pans put back into the kit.
#include <array>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/levels/kit/DragPlacement.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace spruce {

class BasicDrag;
class Level15;

// The grinder: its first press grinds jar 0, then each next jar 0.5 s after the one before has
// finished its 1.6 s wiggle, four in all; later presses do nothing.
class Lvl15GrinderMachine : public engine::Component {
  SPRUCE_COMPONENT(Lvl15GrinderMachine, engine::Component)

  static constexpr int kJars = 4;

  engine::Ref<Level15> thisLevel;
  engine::Ref<BasicDrag> ParentTool;
  std::vector<engine::Ref<engine::Collider2D>> AllJars;
  std::vector<engine::Ref<engine::GameObject>> AllMachines;
  std::vector<engine::Ref<engine::GameObject>> Anims;
  std::array<engine::Ref<engine::SpriteRenderer>, kJars> jarPowder;  // Jar1Powder … Jar4Powder
  std::array<std::vector<engine::Ref<engine::SpriteRenderer>>, kJars> jarItems;  // Jar1Items …
  int selectedJar = 0;
  bool isStarted = false;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  void StartAnim();
  void ActivateAnim();
  // How many jars the grinder can work through (its jars, grinder pictures and wiggles).
  int machines() const;

 private:
  void wiggleDone(int s);
};

// A jar of powder: over its own pan's area it pours there (once) and hides.
class Lvl15PourPowder : public engine::Component {
  SPRUCE_COMPONENT(Lvl15PourPowder, engine::Component)

  engine::Ref<Level15> thisLevel;
  engine::Ref<BasicDrag> ParentTool;
  engine::Ref<engine::Collider2D> AnimsHolder;
  engine::Ref<engine::GameObject> Anim;
  engine::Ref<engine::GameObject> JarPowder;
  engine::Ref<engine::SpriteRenderer> PlatePowder;
  int index = 0;
  engine::Vec3 startPos;
  bool poured = false;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
};

// A pan put back: raised while carried, let go over its place in the kit it is laid there and
// the level counts it; anywhere else it returns with its orders back.
class Lvl15PlacePlate : public DragPlacement {
  SPRUCE_COMPONENT(Lvl15PlacePlate, DragPlacement)

  engine::Ref<Level15> thisLevel;
  engine::Ref<engine::SpriteRenderer> Layer2;
  engine::Ref<engine::GameObject> TargetObj;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  void IncreaseSpriteOrder();
  void ResetSpriteOrder();
  void PlaceItem();

 protected:
  bool isTarget(engine::Collider2D& other) const override;
  void enteredTarget(engine::Collider2D& other) override;
  void leftTarget(engine::Collider2D& other) override;

 private:
  engine::SpriteRenderer* panSprite() const;
};

// A tap-to-move piece: one tap (one finger, not while paused) turns and moves it onto its target.
class Lvl15RemovePlate : public engine::Component {
  SPRUCE_COMPONENT(Lvl15RemovePlate, engine::Component)

  engine::Ref<Level15> thisLevel;
  engine::Ref<engine::Transform> ParentTool;
  engine::Ref<engine::SpriteRenderer> Layer2;
  engine::Ref<engine::GameObject> Area;
  engine::Ref<engine::Transform> ToolTarget;
  bool isOutsideCollider = false;
  bool isPlaced = false;
  std::shared_ptr<engine::AudioClip> ToolPlaceClip;

  void fields(engine::Fields& f) override;
  void onPointerDown() override;
  void PlaceItem();
};

}  // namespace spruce
