#pragma once
// Level 16's own components: the puller's key detector, the tray that sends the keys back, a
// held tool's wobble, dust puffs and a picture that darkens with a surface's measured share.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace spruce {

class Level16;
class PaintDragNew;

// On the key puller: every key (tagged "KeyboardKey") its trigger meets while picking loses its
// collider and flies up, the puller's "Pick" animation plays, and the level counts it.
class Lvl16PickKey : public engine::Component {
  SPRUCE_COMPONENT(Lvl16PickKey, engine::Component)

  engine::Ref<Level16> thisLevel;
  engine::Ref<engine::Animator> thisAnimator;
  bool canPick = true;

  void fields(engine::Fields& f) override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
};

// On the tray: while the player holds it, the keys fly one by one (every 0.1 s) to their
// places on the board; a watcher ends the level's last step once all are sent.
class Lvl16PlaceKeys : public engine::Component {
  SPRUCE_COMPONENT(Lvl16PlaceKeys, engine::Component)

  engine::Ref<Level16> thisLevel;
  std::vector<engine::Ref<engine::Transform>> AllKeys, AllKeysTarget;
  int currentKey = 0;
  int TotalKeys = 84;
  bool isDone = false;
  engine::RoutineHandle Co;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;
  void onPointerDown() override;
  void onPointerUp() override;

 private:
  engine::Routine watch();
  engine::Routine placeKeys();
};

// A held tool wobbles about z; let go it turns back to startRot.
class Lvl16AnimateTool : public engine::Component {
  SPRUCE_COMPONENT(Lvl16AnimateTool, engine::Component)

  engine::Ref<engine::GameObject> ParentTool;
  bool isBasicDrag = false, isPaintDrag = false;
  engine::Vec3 startRot;
  float targetRot = 0;

  void fields(engine::Fields& f) override;
  void start() override;
  void RotateParent();
  void ResetRotatedParent();
};

// Dust puffs: each particle system plays once when its object's collider meets this trigger.
class Level16PlayParticles : public engine::Component {
  SPRUCE_COMPONENT(Level16PlayParticles, engine::Component)

  std::vector<engine::Ref<engine::ParticleSystem>> AllParticles;

  void fields(engine::Fields& f) override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
};

// A picture whose alpha follows the measured share of a tool's surface every 0.1 s, and turns
// fully opaque once FadeDone is called.
class Lvl16UpdateFadeProgress : public engine::Component {
  SPRUCE_COMPONENT(Lvl16UpdateFadeProgress, engine::Component)

  engine::Ref<engine::SpriteRenderer> TargetSR;
  engine::Ref<PaintDragNew> ParentTool;
  bool isDone = false;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;
  void FadeDone();

 private:
  engine::Routine follow();
};

}  // namespace spruce
