/*
 * Drags a rub tool with the pointer and polls the surface until enough of it is done. A press
 * starts a ProgressChecking routine and, if canDrag is set, the drag; update moves the tool, and
 * onPointerUp ends the hold through one of several exits. If the limit is reached during a hold,
 * completion is parked in CompleteEvent and runs at the release; otherwise it runs at once. isDone
 * and isProgDone stop a second completion, and pollEpoch_ lets endHold end the running polls
 * together.
 */
#include "game/scratch/PaintDragNew.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/AudioController.h"
#include "game/core/DragSupport.h"
#include "game/core/Safely.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"

using namespace engine;

namespace spruce {

using drag::clampBox;

SPRUCE_REGISTER(PaintDragNew, m("CallTheComplete1", &PaintDragNew::CallTheComplete1);
                m("CallTheComplete2", &PaintDragNew::CallTheComplete2);
                m("OnDragEnd", &PaintDragNew::OnDragEnd);
                m("ChildAnimate", &PaintDragNew::ChildAnimate);
                m("ResetState", &PaintDragNew::ResetState);)

void PaintDragNew::fields(Fields& f) {
  Super::fields(f);
  f("canDrag", canDrag);
  f("canReturn", canReturn);
  f("returnTime", returnTime);
  f("Tool_Offset", Tool_Offset);
  f("canScaleIncrease", canScaleIncrease);
  f("Self_ScaleNew", Self_ScaleNew);
  f("Child", Child);
  f("ChildTarget", ChildTarget);
  f("ChildAnimateSpeed", ChildAnimateSpeed);
  f("cannotBrush", cannotBrush);
  f("Heart", Heart);
  f("PaintManager", PaintManager);
  f("eraseProgress", eraseProgress);
  f("eraseLimit", eraseLimit);
  f("OnScratchComplete", OnScratchComplete);
  f("thisParticles", thisParticles);
  f("canStartAudio", canStartAudio);
  f("thisSource", thisSource);
  f("ClampXVal1", ClampXVal1);
  f("ClampXVal2", ClampXVal2);
  f("ClampYVal1", ClampYVal1);
  f("ClampYVal2", ClampYVal2);
  f("canMoveEvenWhenDone", canMoveEvenWhenDone);
}

void PaintDragNew::validate(std::vector<std::string>& problems) const {
  if (Child && !ChildTarget) problems.push_back("Child is set without a ChildTarget");
}

void PaintDragNew::awake() {
  instance = this;
}

void PaintDragNew::start() {
  ResetState();
  thisCollider = getComponent<Collider2D>();
  if (Transform* c = Child.get()) {
    // The child's pose at start is its home; ChildReset and endHold both bring it back to these
    // values.
    drag::ChildPose pose = drag::ChildPose::of(*c);
    ChildStartPosition = pose.position;
    ChildStartRotation = pose.rotation;
    ChildStartScale = pose.scale;
  }
  thisSR = getComponent<SpriteRenderer>();
  startOrder = thisSR ? thisSR->sortingOrder : 0;
  thisCamera = drag::gameCamera();
}

Vec3 PaintDragNew::pointerWorldPoint() const {
  return drag::pointerWorldPoint(thisCamera, startPos.z);
}

void PaintDragNew::ResetState() {
  isDragging = false;
  offset = {};
  cachedMousePosition = {};
}

void PaintDragNew::onPointerDown() {
  if (drag::pointerFrozen() || drag::coffeeBreakOn()) return;
  if (isDone && !canMoveEvenWhenDone) return;
  // Every press that gets this far polls, also one that cannot drag: a surface finished by
  // other means completes the step on the next check.
  Co = startRoutine(ProgressChecking(pollEpoch_));
  if (!canDrag) return;
  // Remembered so that onPointerUp ignores a release whose press was turned away above.
  pressAccepted_ = true;
  // Home is recorded at the first accepted press only; a press while the tool is still flying back
  // would otherwise make that midway point its new home. It must come before OnDragStart, which
  // reads startPos.z for the pointer's depth.
  if (!saveStartTransform) {
    startPos = transform().position();
    startScale = transform().localScale();
    saveStartTransform = true;
  }
  if (ParticleSystem* p = thisParticles.get()) p->play();
  OnDragStart();
  if (canScaleIncrease) {
    Tweens::kill(&transform());
    Tweens::scale(&transform(), Self_ScaleNew, ChildAnimateSpeed);
  }
  ChildAnimate();
  if (cannotBrush) startRoutine(refusal());
  OnMouseDownEvent.invoke();
}

void PaintDragNew::OnDragStart() {
  ResetState();
  isDragging = true;
  Vec3 p = pointerWorldPoint();
  cachedMousePosition = p;
  lastMousePosition = p;
  // Keeps the tool from jumping to the finger: grabbed at x 1.5 with the tool at 2, the offset is
  // 0.5, and a pointer at 3 asks for 3.5 plus Tool_Offset.x.
  offset = transform().position() - p;
  // Stops a move home still running from an earlier release, which would pull against the drag.
  Tweens::kill(&transform());
  if (AudioSource* s = thisSource.get(); s && canStartAudio) s->play();
}

void PaintDragNew::ChildAnimate() {
  drag::poseChildLike(Child.get(), ChildTarget.get(), ChildAnimateSpeed);
}

void PaintDragNew::update() {
  if (drag::pointerFrozen() || !canDrag) return;
  if (isDragging) {
    HandleDragging();
    lastMousePosition = pointerWorldPoint();
  }
  drag::snapHomeIfFlung(transform(), startPos);
}

void PaintDragNew::HandleDragging() {
  Vec3 p = pointerWorldPoint();
  cachedMousePosition = p;
  // Clamping comes after both offsets are added, so the limits apply to the tool's own position,
  // not the pointer's. z stays at the recorded home depth.
  Vec3 target{clampBox(p.x + offset.x + Tool_Offset.x, ClampXVal1, ClampXVal2),
              clampBox(p.y + offset.y + Tool_Offset.y, ClampYVal1, ClampYVal2), startPos.z};
  drag::followToward(transform(), target);
}

void PaintDragNew::onPointerUp() {
  if (!pressAccepted_) return;
  pressAccepted_ = false;
  // A hold the game already ended (time-out, complete) releases nothing; every other release
  // of a held tool ends the drag, so the tool never sticks to the finger.
  if (!isDragging) return;
  // While paused, no move home is started: letGo ends the hold without one, unlike OnDragEnd.
  if (drag::gamePaused()) {
    if (canDrag) {
      Tweens::kill(&transform());
      safely("release while paused", [this] { OnMouseUpEvent.invoke(); });
    }
    letGo();
    ChildReset();
    return;
  }
  if (isDone && !canMoveEvenWhenDone) {
    // The tool finished inside its own press (the press's first check found the surface done
    // before the drag began): the drag that press started ends, the tool goes home, and the
    // level hears the release that pairs the press it heard.
    Tweens::kill(&transform());
    letGo();
    OnDragEnd();
    ChildReset();
    OnMouseUpEvent.invoke();
    return;
  }
  if (!canDrag) {
    letGo();
    ChildReset();
    return;
  }
  // Runs the completion parked by ProgressChecking. That normally ends the drag through OnDragEnd,
  // so the test after it catches a handler that left the tool held.
  if (!isDone && canCallComplete) {
    CompleteEvent.invoke();
    if (isDragging) {
      letGo();
      ChildReset();
    }
    return;
  }
  // Has to precede the scale tween and the move home in OnDragEnd, since both run on this
  // transform and a later kill would cancel them.
  Tweens::kill(&transform());
  if (ParticleSystem* p = thisParticles.get()) p->stop();
  if (canScaleIncrease) Tweens::scale(&transform(), startScale, ChildAnimateSpeed);
  OnDragEnd();
  ChildReset();
  OnMouseUpEvent.invoke();
}

void PaintDragNew::letGo() {
  ResetState();
  if (ParticleSystem* p = thisParticles.get()) p->stop();
  if (AudioSource* s = thisSource.get()) s->pause();
  if (canScaleIncrease) Tweens::scale(&transform(), startScale, ChildAnimateSpeed);
}

// Ends a hold from outside, with the finger possibly still down. pressAccepted_ stays set, so the
// later release passes the first test in onPointerUp, clears the flag and stops at the isDragging
// test. The child is posed back directly because ChildReset, when there is no child, would move
// the tool by the pointer's position.
void PaintDragNew::endHold() {
  if (!isDragging) return;
  letGo();
  drag::poseChildBack(Child.get(), {ChildStartPosition, ChildStartRotation, ChildStartScale},
                      ChildAnimateSpeed);
  // The polls end too: a surface must not finish its step behind the revive or result panel.
  ++pollEpoch_;
  drag::stopHoldVibration();
}

void PaintDragNew::OnDragEnd() {
  ResetState();
  if (canReturn) Tweens::move(&transform(), startPos, returnTime);
  if (AudioSource* s = thisSource.get()) s->pause();
}

void PaintDragNew::ChildReset() {
  if (Transform* c = Child.get()) {
    drag::poseChildBack(c, {ChildStartPosition, ChildStartRotation, ChildStartScale},
                        ChildAnimateSpeed);
    return;
  }
  // Only a tool without a child gets this far, to have its Tool_Offset taken back out. The length
  // is squared, so an offset shorter than 0.00001 units counts as none.
  if (Tool_Offset.sqrLength() < 1e-10f) return;
  Vec3 p = pointerWorldPoint();
  Vec3 pos = transform().position();
  cachedMousePosition = lastMousePosition = {pos.x, p.y, startPos.z};
  drag::followToward(transform(), {pos.x - offset.x - Tool_Offset.x, p.y - offset.y - Tool_Offset.y,
                                   startPos.z - offset.z - Tool_Offset.z});
}

// Several presses can leave several polls running. Once isDone or isProgDone is set, none of them
// can report the limit as reached, so the step completes once. A missing reader, painter or mask
// also counts as not reached, and the poll tries again after waitTemp.
Routine PaintDragNew::ProgressChecking(unsigned epoch) {
  if (isDone || isProgDone) co_return;
  Rubsheet::ScratchMode mode = Rubsheet::ScratchMode::Erase;
  while (true) {
    if (epoch != pollEpoch_) co_return;
    bool reached = false;
    // A failing check counts as not reached and is tried again at the next one.
    safely("rub tool progress check", [&] {
      EraseProgress* reader = eraseProgress.get();
      Rubsheet* card = reader ? reader->Card.get() : nullptr;
      if (card && reader->canMeasure()) {
        mode = card->Mode();
        const float f = reader->GiveProgress();
        // Tested after GiveProgress, whose OnProgress listeners may themselves have finished the
        // step. The limit is inclusive: at a limit of 0.9, Erase is reached with 0.92; at 0.1,
        // Restore is reached with 0.08, because its value falls.
        if (!isDone && !isProgDone)
          reached = mode == Rubsheet::ScratchMode::Restore ? f <= eraseLimit : f >= eraseLimit;
      }
    });
    if (reached) break;
    co_await waitTemp;
  }
  SubCompleteEvent.invoke();
  const bool restore = mode == Rubsheet::ScratchMode::Restore;
  if (isDragging) {
    canCallComplete = true;
    Ref<PaintDragNew> self = this;
    // Waiting for the release keeps the tool from being sent home while it is held. The mode is
    // captured by value, so a later change of the painter's mode does not alter which completion
    // runs.
    CompleteEvent.assign([self, restore] {
      if (PaintDragNew* t = self.get()) restore ? t->CallTheComplete2() : t->CallTheComplete1();
    });
  } else if (restore) {
    CallTheComplete2();
  } else {
    CallTheComplete1();
  }
  // In Restore mode the surface stays, since fading it would remove the picture just painted in.
  if (!restore) fadeSurface();
  // Needed beside isDone: a parked completion sets isDone only at the release, and until then this
  // flag keeps the polls from completing again.
  isProgDone = true;
}

// Fades the card out over 1 s and leaves the object active; a card without a sprite renderer
// cannot fade, so it is switched off at once.
void PaintDragNew::fadeSurface() {
  RubsheetManager* manager = PaintManager.get();
  GameObject* card = manager ? manager->SpriteCard.get() : nullptr;
  if (!card) return;
  SpriteRenderer* sr = card->getComponent<SpriteRenderer>();
  if (!sr) {
    card->setActive(false);
    return;
  }
  Tweens::fade(sr, 0.0f, 1.0f);
}

void PaintDragNew::CallTheComplete1() {
  complete();
}

void PaintDragNew::CallTheComplete2() {
  complete();
}

// The listeners of OnScratchComplete come last, so they find isDone set, the drag ended and the
// tool already on its way home.
void PaintDragNew::complete() {
  isDone = true;
  OnDragEnd();
  ChildReset();
  if (AudioSource* s = thisSource.get()) s->pause();
  if (ParticleSystem* p = thisParticles.get()) p->stop();
  if (canScaleIncrease) {
    // Also stops the move home that OnDragEnd has just started, which is why the move is started
    // again below.
    Tweens::kill(&transform());
    Tweens::scale(&transform(), startScale, ChildAnimateSpeed);
  }
  if (canReturn) Tweens::move(&transform(), startPos, returnTime);
  OnScratchComplete.invoke();
}

// Lets a tool that must not brush be held for 0.2 s, then sends it home. The collider and canDrag
// stay off for returnTime, the length of the move home, so it cannot be grabbed on the way; with a
// returnTime of 0.5 it is live again 0.7 s after the press.
Routine PaintDragNew::refusal() {
  if (ParticleSystem* p = thisParticles.get()) p->stop();
  co_await wait(0.2);
  const std::vector<std::shared_ptr<AudioClip>>* clips =
      level1AllClips ? level1AllClips() : nullptr;
  // Index 4 needs at least five clips, and the entry itself may be empty; in either case only the
  // log tells, and the refusal goes on.
  if (clips && clips->size() > 4 && (*clips)[4]) {
    if (AudioController* a = AudioController::instance.get())
      a->PlayAnySfx(1, (*clips)[4], 0.2f);
    else
      Log::warning("PaintDragNew on " + gameObject().name +
                   ": no AudioController to play the refusal sound");
  } else {
    Log::warning(
        "PaintDragNew on " + gameObject().name +
        ": the refusal sound is level 1's clip 4, and level 1 is not loaded; nothing plays");
  }
  if (Collider2D* c = thisCollider.get()) c->setEnabled(false);
  canDrag = false;
  OnDragEnd();
  ChildReset();
  if (GameObject* h = Heart.get()) {
    h->setActive(true);
    // Reset to zero each time, so the heart grows from nothing again on a repeated refusal.
    h->transform().setLocalScale({0, 0, 0});
    Tweens::scale(&h->transform(), 0.33f, 0.2f);
  }
  co_await wait(returnTime);
  if (Collider2D* c = thisCollider.get()) c->setEnabled(true);
  canDrag = true;
}

}  // namespace spruce
