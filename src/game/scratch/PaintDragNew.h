#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/HeldThing.h"

namespace engine {
class AudioSource;
class Camera;
class Collider2D;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace spruce {

class EraseProgress;
class RubsheetManager;

// The rub tool: a brush, sponge, spray or scanner the player drags over a scratch surface. It
// moves like the drag component; the surface paints at the tool's tip while its input is on
// (levels switch it from the press and release events). After every press that passes its
// guards it polls the surface's erased fraction every 0.2 s; once the fraction passes
// eraseLimit (at least it in Erase, at most it in Restore) it raises SubCompleteEvent, fades an
// Erase surface out, and finishes the step: at the next release while the tool is held, at once
// otherwise. Finishing returns the tool home and raises OnScratchComplete.
//
// Releases count only for a press the tool accepted and still held; every such release ends
// the drag (while paused, where the tool is), and an enlarged tool shrinks back, also when it
// finished inside its own press.
class PaintDragNew : public engine::Component, public HeldThing {
  SPRUCE_COMPONENT(PaintDragNew, engine::Component)

 public:
  static inline engine::Ref<PaintDragNew> instance;

  // Where the refusal sound comes from: the loaded level 1 sets this to give its clip list
  // (null when there is none); entry 4 is the refusal sound.
  static inline std::function<const std::vector<std::shared_ptr<engine::AudioClip>>*()>
      level1AllClips;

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
  engine::Ref<engine::Collider2D> thisCollider;
  engine::Ref<engine::SpriteRenderer> thisSR;
  int startOrder = 0;
  engine::Vec3 startPos;
  engine::Action OnMouseDownEvent;
  engine::Action OnMouseUpEvent;
  bool canCallComplete = false;
  engine::Action CompleteEvent;

  bool cannotBrush = false;
  engine::Ref<engine::GameObject> Heart;
  engine::Ref<RubsheetManager> PaintManager;
  engine::Ref<EraseProgress> eraseProgress;
  float eraseLimit = 0.8f;
  engine::Event OnScratchComplete;
  engine::Ref<engine::ParticleSystem> thisParticles;
  bool canStartAudio = true;
  engine::Ref<engine::AudioSource> thisSource;
  float ClampXVal1 = -2.5f, ClampXVal2 = 2.5f;
  float ClampYVal1 = -5.0f, ClampYVal2 = 5.5f;
  bool canMoveEvenWhenDone = false;
  engine::Action SubCompleteEvent;
  bool isDone = false;
  bool isProgDone = false;
  engine::RoutineHandle Co;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;
  void update() override;
  void onPointerDown() override;
  void onPointerUp() override;

  // The completion, armed in mode Erase (1) or Restore (2); the steps are the same.
  void CallTheComplete1();
  void CallTheComplete2();
  void ResetState();
  void OnDragStart();
  void HandleDragging();
  void ChildAnimate();
  void OnDragEnd();
  void ChildReset();

  bool isHeld() const override { return isDragging; }
  // The tool is let go where it is; its particles, sound, haptic pulse and polls stop, and
  // nothing completes.
  void endHold() override;
  const engine::GameObject& heldObject() const override { return gameObject(); }

  // The pointer as a world point at the tool's home depth.
  engine::Vec3 pointerWorldPoint() const;

 private:
  // A poll ends when the game ends a hold after it started (`epoch` is then stale).
  engine::Routine ProgressChecking(unsigned epoch);
  engine::Routine refusal();
  void complete();
  void fadeSurface();
  // Ends the drag where the tool is: the drag state, the particles and the tool's sound stop and
  // an enlarged tool shrinks back.
  void letGo();

  engine::Vec3 offset;
  engine::Vec3 cachedMousePosition;
  engine::Vec3 lastMousePosition;
  engine::Vec3 ChildStartPosition;
  engine::Quat ChildStartRotation;
  engine::Vec3 ChildStartScale;
  bool saveStartTransform = false;
  engine::Ref<engine::Camera> thisCamera;
  engine::Wait waitTemp{0.2};
  // A release only counts for a press this tool accepted.
  bool pressAccepted_ = false;
  unsigned pollEpoch_ = 0;
};

}  // namespace spruce
