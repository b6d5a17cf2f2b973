/*
 * Turns trigger callbacks and the drag's press and release events into one answer: may the item be
 * placed now. Enter and exit keep isInsideCollider, which mayPlace() reads together with isPlaced
 * and the pause state. The subclass sets isPlaced; from then on entering is ignored and the
 * release turn is skipped. Actions run in the order added, so carry() has to come before the
 * subclass's placing action.
 */
#include "game/levels/kit/DragPlacement.h"

#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/core/AudioController.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(DragPlacement)

void DragPlacement::fields(Fields& f) {
  Super::fields(f);
  f("Tool", Tool);
  f("ToolPlaceClip", ToolPlaceClip);
}

void DragPlacement::validate(std::vector<std::string>& problems) const {
  if (!Tool) problems.push_back("Tool (the item's drag) is not set");
}

void DragPlacement::onTriggerEnter2D(Collider2D& other) {
  if (isPlaced || !isTarget(other)) return;
  isInsideCollider = true;
  if (holdsReturnOverTarget) keepWhereLetGo(true);
  if (BasicDrag* d = Tool.get(); d && keepsLookOverTarget) d->dontResetItIsInCollider = true;
  enteredTarget(other);
}

void DragPlacement::onTriggerExit2D(Collider2D& other) {
  // An exit after placing still clears the flag and reaches leftTarget(), but leaves the drag's
  // return and look flags alone.
  if (!isTarget(other)) return;
  isInsideCollider = false;
  if (holdsReturnOverTarget && !isPlaced) keepWhereLetGo(false);
  if (BasicDrag* d = Tool.get(); d && keepsLookOverTarget && !isPlaced)
    d->dontResetItIsInCollider = false;
  leftTarget(other);
}

bool DragPlacement::mayPlace() const {
  return !isPlaced && isInsideCollider && !kit::inputRefused();
}

void DragPlacement::carry(CarryRule rule) {
  // Read once, at the call, and captured by value below, so later turns of the item don't shift
  // the angle it lies back to.
  if (rule.lieBackToStart)
    rule.lyingZ = rule.local ? transform().localRotationZ() : transform().rotationZ();
  auto turn = [this, local = rule.local, time = rule.turnTime](float z) {
    Transform* t = &transform();
    if (local)
      Tweens::localRotate(t, z, time);
    else
      Tweens::rotate(t, z, time);
  };
  auto press = [rule, turn] {
    if (rule.raise) rule.raise(true);
    turn(rule.uprightZ);
  };
  auto release = [this, rule, turn] {
    if (isPlaced) return;
    // The placing action runs after this one, so isPlaced is still false on the very release that
    // places; mayPlace() foretells that action's decision.
    bool placing = mayPlace();
    if (rule.restoreOrders)
      if (BasicDrag* d = Tool.get()) kit::restoreOrders(*d);
    if (rule.raise) rule.raise(false);
    if (!placing || rule.lieBackOverTarget) turn(rule.lyingZ);
  };
  // Assigning drops the actions already on the drag, so with this option any other hook must be
  // added after carry().
  if (rule.assign) {
    assignPressAction(press);
    assignReleaseAction(release);
  } else {
    addPressAction(press);
    addReleaseAction(release);
  }
}

std::function<void()> DragPlacement::guarded(std::function<void()> action) {
  // The drag may outlive this component; the Ref then tests false and the action does nothing.
  Ref<DragPlacement> self = this;
  return [self, action = std::move(action)] {
    if (self) action();
  };
}

void DragPlacement::addPressAction(std::function<void()> action) {
  if (BasicDrag* d = Tool.get()) d->OnMouseDownEvent.add(guarded(std::move(action)));
}

void DragPlacement::addReleaseAction(std::function<void()> action) {
  if (BasicDrag* d = Tool.get()) d->OnMouseUpEvent.add(guarded(std::move(action)));
}

void DragPlacement::assignPressAction(std::function<void()> action) {
  if (BasicDrag* d = Tool.get()) d->OnMouseDownEvent.assign(guarded(std::move(action)));
}

void DragPlacement::assignReleaseAction(std::function<void()> action) {
  if (BasicDrag* d = Tool.get()) d->OnMouseUpEvent.assign(guarded(std::move(action)));
}

void DragPlacement::playPlaceClip() const {
  if (!ToolPlaceClip) return;
  kit::safely("place sound", [this] {
    if (AudioController* a = AudioController::instance.get()) a->PlayAnySfx(2, ToolPlaceClip, 0);
  });
}

void DragPlacement::keepWhereLetGo(bool overTarget) const {
  if (BasicDrag* d = Tool.get()) {
    d->canReturn = !overTarget;
    d->dontResetItIsInCollider = overTarget;
  }
}

}  // namespace spruce
