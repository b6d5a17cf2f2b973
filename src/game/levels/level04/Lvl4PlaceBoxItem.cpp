/*
 * Drops a released item into its box if the box is open at that moment. PlacementCheck() locks the
 * drag, reports the row and the total at once, puts the item under the box and starts the hop,
 * shrink and turn. Alongside these tweens dropIn() changes the item's drawing order, brings the
 * cover on and at last counts the item for the box, which may close it.
 */
#include "game/levels/level04/Lvl4PlaceBoxItem.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/BasketThrow.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level04/Level4.h"
#include "game/levels/level04/Lvl4Box.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl4PlaceBoxItem, m("PlacementCheck", &Lvl4PlaceBoxItem::PlacementCheck);
                m("DisableBasicDrag", &Lvl4PlaceBoxItem::DisableBasicDrag);)

namespace {
constexpr float kTurnTime = 0.5f;
const Vec3 kInBox{0, -0.3f, 0};
constexpr float kHopPower = 2, kHopTime = 1;
constexpr float kShrinkDelay = 0.6f, kShrinkTime = 1;
constexpr float kDragOffDelay = 1.0f;
constexpr double kCoverDelay = 0.2, kCountDelay = 1.2;
}  // namespace

void Lvl4PlaceBoxItem::fields(Fields& f) {
  Super::fields(f);
  f("boxIndex", boxIndex);
  f("targetBox", targetBox);
  f("itemPlaceOrder", itemPlaceOrder);
}

void Lvl4PlaceBoxItem::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!targetBox) problems.push_back("targetBox (the item's box) is not set");
}

bool Lvl4PlaceBoxItem::isTarget(Collider2D& other) const {
  return targetBox && &other.gameObject() == &targetBox->gameObject();
}

// The box's cover is the first child of the box's first child (its open picture).
void Lvl4PlaceBoxItem::hideCoverChild() {
  if (Lvl4Box* b = targetBox.get())
    if (GameObject* c = b->cover()) c->setActive(false);
}

void Lvl4PlaceBoxItem::PlacementCheck() {
  Lvl4Box* box = targetBox.get();
  // A closed box refuses the item before anything has changed, so it can be dropped there again
  // once the box is open.
  if (!mayPlace() || !box || !box->isOpen) return;
  BasicDrag* d = Tool.get();
  if (d) kit::lockDrag(*d);
  isPlaced = true;
  isInsideCollider = false;
  if (Level4* l = Level4::instance.get()) {
    l->RowItemPlaced(rowNo);
    l->ItemPlaced();
  }
  Transform* t = &transform();
  // The parent has to change before the jump, because kInBox is a local position, 0.3 below the
  // box's origin.
  t->setParent(&box->transform(), true);
  Tweens::localJump(t, kInBox, kHopPower, 1, kHopTime);
  Ref<Lvl4PlaceBoxItem> self = this;
  // The shrink waits 0.6 s and lasts 1 s, so the cover goes off 1.6 s after the release, 0.6 s
  // after the hop ends.
  Tweens::scale(t, 0.0f, kShrinkTime).setDelay(kShrinkDelay).onComplete([self] {
    if (Lvl4PlaceBoxItem* p = self.get()) p->hideCoverChild();
  });
  Tweens::localRotate(t, startRot, kTurnTime);
  playPlaceClip();
  invoke("DisableBasicDrag", kDragOffDelay);
  startRoutine(dropIn());
}

// Behind the box's front while it drops in, then counted in its box.
Routine Lvl4PlaceBoxItem::dropIn() {
  // An earlier item may have left the cover on, so it is taken off until this one has its new
  // order and mask.
  hideCoverChild();
  co_await wait(kCoverDelay);
  if (auto* sr = getComponent<SpriteRenderer>()) {
    sr->sortingOrder = itemPlaceOrder;
    sr->setMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
  }
  if (Lvl4Box* b = targetBox.get())
    if (GameObject* c = b->cover()) c->setActive(true);
  // The box counts the item 0.2 + 1.2 = 1.4 s after the release, so its last item does not close
  // it during the 1 s hop.
  co_await wait(kCountDelay);
  if (Level4* l = Level4::instance.get()) l->ItemPlacedInBox(boxIndex);
}

void Lvl4PlaceBoxItem::DisableBasicDrag() {
  if (BasicDrag* d = Tool.get()) kit::switchOffDrag(*d);
}

}  // namespace spruce
