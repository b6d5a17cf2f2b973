#pragma once
// The dough's first two steps: the dough ball tapped onto the board, then rolled flat with the
// pin. The rolling animation (the dough's and the pin's) plays only while the pin moves over the
// dough, so the player's rolling drives it.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class Collider2D;
}  // namespace engine

namespace spruce {

class BasicDrag;
class Level12;

// The dough ball: one tap (one finger, not paused) plays its move onto the board; 1 s later the
// flat dough takes its place and the level's first step ends.
class Lvl12PlaceDough : public engine::Component {
  SPRUCE_COMPONENT(Lvl12PlaceDough, engine::Component)

  engine::Ref<Level12> thisLevel;
  engine::Ref<engine::Animator> thisAnimator;
  std::vector<engine::Ref<engine::GameObject>> objToEnable, objToDisable;
  engine::Ref<engine::GameObject> Bowl;
  std::shared_ptr<engine::AudioClip> ToolPlaceClip;
  bool isPlaced = false;
  engine::Ref<engine::Collider2D> thisCollider;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;
  void onPointerDown() override;
  void AnimComplete();
};

// On the pin (ParentTool): every 0.1 s, while the pin is held, moving and over the dough
// (TargetObj), both animations run, the rolling sound fades in and the pulse vibration runs;
// otherwise all of it stands still. When the dough's animation has played through, the pin's
// next release ends the step and sends the pin away.
class Lvl12SpreadDough : public engine::Component {
  SPRUCE_COMPONENT(Lvl12SpreadDough, engine::Component)

  engine::Ref<Level12> thisLevel;
  engine::Ref<engine::Animator> thisAnimator, belnaAnimator;
  engine::Ref<BasicDrag> ParentTool;
  engine::Ref<engine::GameObject> TargetObj;
  engine::Ref<engine::AudioSource> thisSource;
  bool isAnimCompleted = false;
  bool isInsideCollider = false;
  std::vector<engine::Ref<engine::GameObject>> objToEnable, objToDisable;
  float stateInfo = 0;  // the dough animation's normalised time, last read

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;

  // One reading of the poll; true when the rolling is complete.
  bool pollOnce();
  void AnimationCompleted();
  void CallCompleteHelper();

 private:
  engine::Routine poll();
  void setSpeeds(float speed) const;
  void fadeSound(float volume) const;
  engine::Wait wait_{0.1};
};

}  // namespace spruce
