/*
 * Turns one tap, then the movement of a held pin, into the progress of the dough's animations. The
 * tap enables an animator for a fixed time, after which objects are swapped and the level gets
 * DoughPlaced. For the rolling, trigger events record whether the pin is over the dough, and a
 * polling routine combines that with the pin's movement to set the animators' speed to 1 or 0.
 * When the dough's animation is through, the level gets DoughSpread, and the pin's CompleteEvent
 * then starts the clean-up.
 */
#include "game/levels/level12/Lvl12Dough.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Input.h"
#include "engine/render/Animator.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/AudioController.h"
#include "game/core/BasicDrag.h"
#include "game/core/VibrationManager.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level12/Level12.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl12PlaceDough, m("AnimComplete", &Lvl12PlaceDough::AnimComplete);)
SPRUCE_REGISTER(Lvl12SpreadDough, m("AnimationCompleted", &Lvl12SpreadDough::AnimationCompleted);
                m("CallCompleteHelper", &Lvl12SpreadDough::CallCompleteHelper);)

namespace {
// Must cover the whole move, because AnimComplete switches the animator off when this time is up.
constexpr float kDoughMoveTime = 1.0f;
constexpr float kSoundFade = 0.2f;
// A local position, used with localJump, so it is relative to the pin's parent.
const Vec3 kPinAway{-6.57f, -1.537f, 0};
constexpr float kPinJumpPower = 1, kPinJumpTime = 0.5f;
}  // namespace

// ---------------------------------------------------------------- the dough ball

void Lvl12PlaceDough::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("thisAnimator", thisAnimator);
  f("objToEnable", objToEnable);
  f("objToDisable", objToDisable);
  f("Bowl", Bowl);
  f("ToolPlaceClip", ToolPlaceClip);
}

void Lvl12PlaceDough::validate(std::vector<std::string>& problems) const {
  if (!thisAnimator) problems.push_back("Lvl12PlaceDough: thisAnimator is not set");
  // The tap starts the move by enabling the animator, so it has to be off until then.
  if (thisAnimator && thisAnimator->enabled())
    problems.push_back("Lvl12PlaceDough: the dough's move plays from the start (thisAnimator on)");
}

void Lvl12PlaceDough::start() {
  thisCollider = getComponent<Collider2D>();
}

void Lvl12PlaceDough::onPointerDown() {
  if (isPlaced || Input::get().touchCount() > 1 || kit::inputRefused()) return;
  if (ToolPlaceClip)
    kit::safely("dough sound", [this] {
      if (AudioController* a = AudioController::instance.get()) a->PlayAnySfx(0, ToolPlaceClip, 0);
    });
  isPlaced = true;
  if (Animator* a = thisAnimator.get()) a->setEnabled(true);
  // Called by name, so the string has to match the one registered above.
  invoke("AnimComplete", kDoughMoveTime);
}

void Lvl12PlaceDough::AnimComplete() {
  if (Animator* a = thisAnimator.get()) a->setEnabled(false);
  Level12::setAll(objToEnable, true);
  Level12::setAll(objToDisable, false);
  if (Level12* l = Level12::of(thisLevel)) l->DoughPlaced();
}

// ---------------------------------------------------------------- the rolling pin

void Lvl12SpreadDough::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("thisAnimator", thisAnimator);
  f("belnaAnimator", belnaAnimator);
  f("ParentTool", ParentTool);
  f("TargetObj", TargetObj);
  f("thisSource", thisSource);
  f("objToEnable", objToEnable);
  f("objToDisable", objToDisable);
}

void Lvl12SpreadDough::validate(std::vector<std::string>& problems) const {
  kit::requireEach(problems, {{"Lvl12SpreadDough: thisAnimator (the dough's)", bool(thisAnimator)},
                              {"Lvl12SpreadDough: ParentTool (the pin)", bool(ParentTool)},
                              {"Lvl12SpreadDough: TargetObj (the dough's area)", bool(TargetObj)}});
  if (thisAnimator) {
    bool loops = false;
    for (const AnimatorState& s : thisAnimator->states) loops = loops || s.clip.loop;
    if (loops)
      problems.push_back("Lvl12SpreadDough: the dough's spreading loops, so it never ends");
  }
}

// Speed 0 holds both animations on their first frame until a poll finds the pin rolling.
void Lvl12SpreadDough::start() {
  setSpeeds(0);
  startRoutine(poll());
}

void Lvl12SpreadDough::onTriggerEnter2D(Collider2D& other) {
  if (!isAnimCompleted && &other.gameObject() == TargetObj.get()) isInsideCollider = true;
}

void Lvl12SpreadDough::onTriggerExit2D(Collider2D& other) {
  if (!isAnimCompleted && &other.gameObject() == TargetObj.get()) isInsideCollider = false;
}

void Lvl12SpreadDough::setSpeeds(float speed) const {
  if (Animator* a = thisAnimator.get()) a->speed = speed;
  if (Animator* a = belnaAnimator.get()) a->speed = speed;
}

// Polls come every 0.1 s and a fade lasts 0.2 s, so a new call can arrive mid-fade. Ending the old
// fade keeps two from setting the volume together. The source is started only if silent, so
// repeated calls do not restart the clip.
void Lvl12SpreadDough::fadeSound(float volume) const {
  AudioSource* s = thisSource.get();
  if (!s) return;
  kit::safely("rolling sound", [s, volume] {
    Tweens::kill(s);
    if (volume > 0 && !s->isPlaying()) s->play();
    Tweens::fade(s, volume, kSoundFade);
  });
}

bool Lvl12SpreadDough::pollOnce() {
  if (isAnimCompleted) return true;
  VibrationManager* v = VibrationManager::instance.get();
  BasicDrag* pin = ParentTool.get();
  // Both conditions must hold: a pin held still over the dough, or moved beside it, falls through
  // to the branch that stops everything.
  if (isInsideCollider && pin && pin->isObjectMovingWhileDragging) {
    fadeSound(1);
    setSpeeds(1);
    // A reading of 0.4 keeps the poll going and 1 or more ends it. Without an animator the value
    // is 1, so the step completes instead of waiting forever.
    stateInfo = thisAnimator ? thisAnimator->normalizedTime() : 1;
    if (v) v->StartVibration();
    if (stateInfo >= 1) {
      // Polling ends here, so no later reading would stop the vibration. The sound plays on until
      // CallCompleteHelper fades it.
      if (v) v->StopVibration();
      AnimationCompleted();
      return true;
    }
    return false;
  }
  if (v) v->StopVibration();
  setSpeeds(0);
  fadeSound(0);
  return false;
}

Routine Lvl12SpreadDough::poll() {
  while (!pollOnce()) co_await wait_;
}

// The flag is set first and checked on entry, so the listener below is added to the pin only once.
void Lvl12SpreadDough::AnimationCompleted() {
  if (isAnimCompleted) return;
  isAnimCompleted = true;
  setSpeeds(0);
  if (Level12* l = Level12::of(thisLevel)) l->DoughSpread();
  if (BasicDrag* pin = ParentTool.get()) {
    // The listener holds a Ref and tests it before use, since the pin's event may fire after this
    // component has gone.
    Ref<Lvl12SpreadDough> self = this;
    pin->CompleteEvent.add([self] {
      if (self) self->CallCompleteHelper();
    });
  }
}

// Objects are swapped before the pin is looked up, so that part happens even without a pin. The
// drag is locked before the jump so the finger and the tween do not both move it.
void Lvl12SpreadDough::CallCompleteHelper() {
  fadeSound(0);
  setEnabled(false);
  Level12::setAll(objToEnable, true);
  Level12::setAll(objToDisable, false);
  BasicDrag* pin = ParentTool.get();
  if (!pin) return;
  kit::lockDrag(*pin);
  Tweens::localJump(&pin->transform(), kPinAway, kPinJumpPower, 1, kPinJumpTime);
}

}  // namespace spruce
