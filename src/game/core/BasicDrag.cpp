/*
 * Lets an item follow the pointer while held and settles it on release. An accepted press records
 * the home pose, raises the sorting order and sets isDragging; update then moves the item until
 * onPointerUp or endHold ends the hold. A normal release goes through OnDragEnd and may tween
 * home, while letGo drops the item in place without raising events. The order of calls matters
 * around Tweens::kill, which must come before the tweens that are meant to survive. Exec runs
 * alongside and samples whether the held item is really moving.
 */
#include "game/core/BasicDrag.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/AudioController.h"
#include "game/core/DragSupport.h"
#include "game/core/Safely.h"

using namespace engine;

namespace spruce {

using drag::clampBox;

SPRUCE_REGISTER(BasicDrag, m("OnDragEnd", &BasicDrag::OnDragEnd);
                m("ChildAnimate", &BasicDrag::ChildAnimate);)

void BasicDrag::fields(Fields& f) {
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
  f("childSprite", childSprite);
  f("ToolSelectClip", ToolSelectClip);
  f("dontResetItIsInCollider", dontResetItIsInCollider);
  f("ClampX_L", ClampX_L);
  f("ClampX_H", ClampX_H);
  f("ClampY_L", ClampY_L);
  f("ClampY_H", ClampY_H);
  f("canCallMouseUpWhenGamePaused", canCallMouseUpWhenGamePaused);
}

void BasicDrag::validate(std::vector<std::string>& problems) const {
  if (Child && !ChildTarget) problems.push_back("Child is set without a ChildTarget");
}

void BasicDrag::awake() {
  instance = this;
}

void BasicDrag::start() {
  thisCamera = drag::gameCamera();
  isPlacedCannotMove = false;
  ResetState();
  thisCollider = getComponent<Collider2D>();
  // The child's pose at start is its rest pose; each release that poses the child back uses it.
  if (Transform* c = Child.get()) {
    drag::ChildPose pose = drag::ChildPose::of(*c);
    ChildStartPosition = pose.position;
    ChildStartRotation = pose.rotation;
    ChildStartScale = pose.scale;
  }
  thisSR = getComponent<SpriteRenderer>();
  startOrder = thisSR ? thisSR->sortingOrder : 0;
  startRoutine(Exec());
}

Vec3 BasicDrag::pointerWorldPoint() const {
  return drag::pointerWorldPoint(thisCamera, startPos.z);
}

void BasicDrag::ResetState() {
  isDragging = false;
  offset = {};
  cachedMousePosition = {};
}

bool BasicDrag::pressRefused() const {
  return drag::pointerFrozen() || isPlacedCannotMove || drag::coffeeBreakOn() || !canDrag;
}

void BasicDrag::onPointerDown() {
  if (pressRefused()) return;
  pressAccepted_ = true;
  // Home and scale are taken once, at the first accepted press. Taking them again would make a
  // point halfway through a return tween, or an enlarged scale, the new home pose.
  if (!saveStartTransform) {
    startPos = transform().position();
    startScale = transform().localScale();
    saveStartTransform = true;
  }
  if (SpriteRenderer* sr = thisSR.get()) {
    // The held item is drawn at 100 and its child sprites above it in list order: three children
    // get 101, 102 and 103.
    sr->sortingOrder = 100;
    for (size_t i = 0; i < childSprite.size(); ++i)
      if (childSprite[i]) childSprite[i]->sortingOrder = 101 + int(i);
  }
  // This kills running tweens on the item, so it has to come before the scale tween started below.
  OnDragStart();
  ChildAnimate();
  if (canScaleIncrease) {
    Tweens::kill(&transform());
    Tweens::scale(&transform(), Self_ScaleNew, ChildAnimateSpeed);
  }
  OnMouseDownEvent.invoke();
  if (ToolSelectClip)
    if (AudioController* a = AudioController::instance.get()) a->PlayAnySfx(0, ToolSelectClip, 0);
}

void BasicDrag::OnDragStart() {
  ResetState();
  isDragging = true;
  Vec3 p = pointerWorldPoint();
  cachedMousePosition = p;
  // Keeps the grabbed spot under the finger. An item at x 1.0 pressed at 1.2 has offset -0.2, so a
  // pointer at 2.0 puts it at 1.8 before Tool_Offset.
  offset = transform().position() - p;
  Tweens::kill(&transform());
}

void BasicDrag::ChildAnimate() {
  drag::poseChildLike(Child.get(), ChildTarget.get(), ChildAnimateSpeed);
}

void BasicDrag::update() {
  // While frozen or locked the item stops following, but isDragging stays set, so a later release
  // still has a hold to end.
  if (drag::pointerFrozen() || isPlacedCannotMove || !canDrag) return;
  if (isDragging)
    HandleDragging();
  else
    isObjectMovingWhileDragging = false;
  drag::snapHomeIfFlung(transform(), startPos);
}

void BasicDrag::HandleDragging() {
  Vec3 p = pointerWorldPoint();
  cachedMousePosition = p;
  // The limits apply to the final position, not to the pointer: pointer 2.4, offset -0.2 and tool
  // offset 0.5 give 2.7, which is checked against ClampX_H. Depth stays at the home value.
  Vec3 target{clampBox(p.x + offset.x + Tool_Offset.x, ClampX_L, ClampX_H),
              clampBox(p.y + offset.y + Tool_Offset.y, ClampY_L, ClampY_H), startPos.z};
  drag::followToward(transform(), target);
}

void BasicDrag::onPointerUp() {
  // A release counts only for a press this item accepted and still holds: a press refused
  // during a coffee break, or a hold the game already ended (time-out, complete), releases
  // nothing.
  if (!pressAccepted_) return;
  pressAccepted_ = false;
  if (!isDragging) return;
  // Every other release of a held item ends the hold, whatever the level changed meanwhile, so
  // nothing stays stuck to the finger with the pop-ups refused.
  if (drag::gamePaused()) {
    if (canDrag) {
      // Comes before letGo, whose scale tween would otherwise be killed too.
      Tweens::kill(&transform());
      if (canCallMouseUpWhenGamePaused)
        safely("release while paused", [this] { OnMouseUpEvent.invoke(); });
    }
    letGo();
    return;
  }
  if (isPlacedCannotMove || !canDrag) {
    letGo();
    return;
  }
  // Completion takes the place of the normal release: the item is not sent home and OnMouseUpEvent
  // is not raised.
  if (canCallComplete) {
    // Let go first, so the order and scale the level's completion gives the item stand.
    letGo();
    CompleteEvent.invoke();
    canCallComplete = false;
    return;
  }
  // Clears old tweens first, since the scale and move tweens started next must both run.
  Tweens::kill(&transform());
  if (canScaleIncrease) Tweens::scale(&transform(), startScale, ChildAnimateSpeed);
  OnDragEnd();
  ChildReset();
  // Raised last, so listeners find isDragging already false and can override the tweens just
  // started.
  OnMouseUpEvent.invoke();
}

void BasicDrag::endHold() {
  // pressAccepted_ stays set, but the finger's later release then finds isDragging false and does
  // nothing.
  if (!isDragging) return;
  letGo();
  drag::stopHoldVibration();
}

void BasicDrag::letGo() {
  ResetState();
  restoreSortingOrders();
  if (canScaleIncrease) Tweens::scale(&transform(), startScale, ChildAnimateSpeed);
  drag::poseChildBack(Child.get(), {ChildStartPosition, ChildStartRotation, ChildStartScale},
                      ChildAnimateSpeed);
}

void BasicDrag::restoreSortingOrders() {
  SpriteRenderer* sr = thisSR.get();
  if (!sr) return;
  // Children all go to startOrder + 1, one above the item.
  sr->sortingOrder = startOrder;
  for (auto& c : childSprite)
    if (c) c->sortingOrder = startOrder + 1;
}

void BasicDrag::OnDragEnd() {
  ResetState();
  if (canReturn) {
    // The tween can outlast the item, so the callback goes through a Ref and checks it. The raised
    // sorting order is kept until the item is home, so it passes over the others on its way.
    Ref<BasicDrag> self = this;
    Tweens::move(&transform(), startPos, returnTime).onComplete([self] {
      if (BasicDrag* d = self.get()) d->restoreSortingOrders();
    });
  } else {
    restoreSortingOrders();
  }
}

void BasicDrag::ChildReset() {
  if (Transform* c = Child.get()) {
    drag::poseChildBack(c, {ChildStartPosition, ChildStartRotation, ChildStartScale},
                        ChildAnimateSpeed);
    return;
  }
  // The squared limit 1e-10 means a length under 0.00001, treated as no tool offset.
  if (Tool_Offset.sqrLength() < 1e-10f) return;
  Vec3 p = pointerWorldPoint();
  Vec3 pos = transform().position();
  cachedMousePosition = {pos.x, p.y, startPos.z};
  if (dontResetItIsInCollider) return;
  Vec3 target{clampBox(pos.x - offset.x - Tool_Offset.x, ClampX_L, ClampX_H),
              clampBox(p.y - offset.y - Tool_Offset.y, ClampY_L, ClampY_H), startPos.z};
  drag::followToward(transform(), target);
}

Routine BasicDrag::Exec() {
  previousPosition = transform().position();
  while (true) {
    Vec3 now = transform().position();
    isObjectMovingWhileDragging =
        isDragging && Vec3::distance(now, previousPosition) > dragThreshold;
    previousPosition = now;
    co_await waitTemp;
  }
}

}  // namespace spruce
