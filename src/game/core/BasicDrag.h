#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/core/HeldThing.h"

namespace engine {
class Camera;
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace spruce {

// Lets the player pick up a level item with one finger, carry it inside a clamp box and let it
// go; on release it tweens home unless the level says otherwise. Placement is the level's
// business: its detectors listen to the events here and flip the public flags.
class BasicDrag : public engine::Component, public HeldThing {
  SPRUCE_COMPONENT(BasicDrag, engine::Component)

  static inline engine::Ref<BasicDrag> instance;

  bool canDrag = true;
  bool isDragging = false;
  bool canReturn = true;
  float returnTime = 0.2f;
  engine::Vec3 Tool_Offset;
  bool canScaleIncrease = false;
  engine::Vec3 Self_ScaleNew;
  engine::Vec3 startScale;
  engine::Ref<engine::Transform> Child;
  engine::Ref<engine::Transform> ChildTarget;
  float ChildAnimateSpeed = 0.2f;
  std::vector<engine::Ref<engine::SpriteRenderer>> childSprite;
  std::shared_ptr<engine::AudioClip> ToolSelectClip;
  engine::Ref<engine::Collider2D> thisCollider;
  engine::Ref<engine::SpriteRenderer> thisSR;
  engine::Vec3 startPos;
  bool isPlacedCannotMove = false;
  bool isObjectMovingWhileDragging = false;
  int startOrder = 0;
  bool dontResetItIsInCollider = false;
  engine::Action OnMouseDownEvent;
  engine::Action OnMouseUpEvent;
  bool canCallComplete = false;
  engine::Action CompleteEvent;
  float ClampX_L = -2.5f, ClampX_H = 2.5f;
  float ClampY_L = -4.5f, ClampY_H = 5.5f;
  bool canCallMouseUpWhenGamePaused = true;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;
  void update() override;
  void onPointerDown() override;
  void onPointerUp() override;

  void OnDragEnd();
  void ChildAnimate();
  void ResetState();
  void OnDragStart();
  void HandleDragging();
  void ChildReset();
  bool isHeld() const override { return isDragging; }
  // The item is let go where it is and a haptic pulse stops.
  void endHold() override;
  const engine::GameObject& heldObject() const override { return gameObject(); }

  // The pointer as a world point at the item's home depth.
  engine::Vec3 pointerWorldPoint() const;

 private:
  engine::Routine Exec();
  void restoreSortingOrders();
  // Lets go where the item is: the drag state, sorting orders, scale and child pose come back;
  // nothing returns it home or places it, and no release event is raised. A tween that a level
  // runs on the item (into its slot) goes on.
  void letGo();
  bool pressRefused() const;

  engine::Vec3 offset;
  engine::Vec3 ChildStartPosition;
  engine::Quat ChildStartRotation;
  engine::Vec3 ChildStartScale;
  engine::Vec3 previousPosition;
  engine::Vec3 cachedMousePosition;
  engine::Ref<engine::Camera> thisCamera;
  bool saveStartTransform = false;
  float dragThreshold = 0.02f;
  engine::Wait waitTemp{0.1};
  // A release only counts for a press this component accepted.
  bool pressAccepted_ = false;
};

}  // namespace spruce
