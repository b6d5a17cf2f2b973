/*
 * Carries a fruit by hooks of its own on the drag, without carry(), and drops it into the jug. The
 * order in which start() adds them matters: a release first restores the order and starts the turn
 * to targetRot, then PlaceItem() runs last and overrides both if the fruit goes in. PlaceItem()
 * retires the drag, starts the jump and tells the level at once, while landed() follows when the
 * jump ends.
 */
#include "game/levels/kit/JugFruit.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(JugFruitPlacement, m("PlaceItem", &JugFruitPlacement::PlaceItem);)

namespace {
constexpr float kTurnTime = 0.5f;
constexpr float kJumpPower = 1, kJumpTime = 0.5f;
constexpr int kCarriedOrder = 100;
}  // namespace

void JugFruitPlacement::fields(Fields& f) {
  Super::fields(f);
  f("ParentTool", Tool);  // the fruit's drag, by the levels' own name for it
  f("Target", Target);
  f("startOrder", startOrder);
  f("itemPlaceOrder", itemPlaceOrder);
  f("startRot", startRot);
  f("targetRot", targetRot);
}

void JugFruitPlacement::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!Target) problems.push_back("Target (the jug) is not set");
}

bool JugFruitPlacement::isTarget(Collider2D& other) const {
  return Target && &other.gameObject() == Target.get();
}

void JugFruitPlacement::setOrder(int order) {
  if (auto* sr = getComponent<SpriteRenderer>()) sr->sortingOrder = order;
}

void JugFruitPlacement::start() {
  addPressAction([this] { setOrder(kCarriedOrder); });
  addReleaseAction([this] {
    if (!isPlaced) setOrder(startOrder);
  });
  addPressAction([this] {
    if (!isPlaced) Tweens::localRotate(&transform(), startRot, kTurnTime);
  });
  addReleaseAction([this] {
    // Starts on a placing release too, since isPlaced is still false until PlaceItem() runs.
    if (!isPlaced) Tweens::localRotate(&transform(), targetRot, kTurnTime);
  });
  addReleaseAction([this] { PlaceItem(); });
}

void JugFruitPlacement::PlaceItem() {
  if (!mayPlace()) return;
  if (BasicDrag* d = Tool.get()) {
    kit::safely("fruit collider", [d] {
      if (auto* c = d->getComponent<Collider2D>()) c->setEnabled(false);
    });
    d->isDragging = false;
    d->setEnabled(false);
    d->canDrag = false;
  }
  Transform* t = &transform();
  // Ends the turn toward targetRot that this same release began; otherwise it would compete with
  // the turn to 0 below.
  Tweens::kill(t);
  Tweens::localRotate(t, 0.0f, kTurnTime);
  Ref<JugFruitPlacement> self = this;
  Tweens::jump(t, Target->transform().position(), kJumpPower, 1, kJumpTime).onComplete([self] {
    if (self) self->landed();
  });
  // Set before placedInJug(), so the fruit already counts as placed when the level's code runs and
  // mayPlace() refuses a second go.
  isPlaced = true;
  isInsideCollider = false;
  placedInJug();
  setOrder(itemPlaceOrder);
  playPlaceClip();
}

}  // namespace spruce
