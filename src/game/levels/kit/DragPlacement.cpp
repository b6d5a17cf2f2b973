#include "game/levels/kit/DragPlacement.h"

#include "engine/data/Fields.h"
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
  enteredTarget(other);
}

void DragPlacement::onTriggerExit2D(Collider2D& other) {
  if (!isTarget(other)) return;
  isInsideCollider = false;
  leftTarget(other);
}

std::function<void()> DragPlacement::guarded(std::function<void()> action) {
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

void DragPlacement::assignReleaseAction(std::function<void()> action) {
  if (BasicDrag* d = Tool.get()) d->OnMouseUpEvent.assign(guarded(std::move(action)));
}

void DragPlacement::playPlaceClip() const {
  if (!ToolPlaceClip) return;
  kit::safely("place sound", [this] {
    if (AudioController* a = AudioController::instance.get()) a->PlayAnySfx(2, ToolPlaceClip, 0);
  });
}

}  // namespace spruce
