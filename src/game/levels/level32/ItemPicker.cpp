/*
 * Lets the tip of a dragged tool carry one item to one place. The press and release of the drag
 * only turn the tool; picking and setting down happen in the trigger handler, which chooses
 * between them by `itemPicked` and by the item's parent. The item travels by being made a child of
 * the tip and then of the target, and `Completed` is raised at the set-down.
 */
#include "game/levels/level32/ItemPicker.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/AudioController.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(ItemPicker, m("ActionOnPick", &ItemPicker::ActionOnPick);
                m("ActionReset", &ItemPicker::ActionReset);)

namespace {
constexpr float kTurnTime = 0.5f;
constexpr float kSetDownTime = 0.5f;
// While carried the item is drawn at this higher order, then drops to the lower one at its place.
constexpr int kCarriedOrder = 19;
constexpr int kSetDownOrder = 1;

void play(const std::shared_ptr<AudioClip>& clip) {
  if (!clip) return;
  kit::safely("picker sound", [&] {
    if (AudioController* a = AudioController::instance.get()) a->PlayAnySfx(2, clip, 0);
  });
}
void setOrder(GameObject& go, int order) {
  if (auto* sr = go.getComponent<SpriteRenderer>()) sr->sortingOrder = order;
}
}  // namespace

void ItemPicker::fields(Fields& f) {
  Super::fields(f);
  f("parentTool", parentTool);
  f("itemToPick", itemToPick);
  f("targetPos", targetPos);
  f("itemPicked", itemPicked);
  f("s_rot", s_rot);
  f("t_rot", t_rot);
  f("sfx_pick", sfx_pick);
  f("sfx_place", sfx_place);
}

// The collider must be a trigger, because the whole exchange runs from onTriggerEnter2D.
void ItemPicker::validate(std::vector<std::string>& problems) const {
  if (!parentTool)
    problems.push_back("ItemPicker on '" + gameObject().name + "': parentTool is not set");
  auto* c = getComponent<Collider2D>();
  if (!c || !c->isTrigger)
    problems.push_back("ItemPicker on '" + gameObject().name + "' has no trigger collider");
}

void ItemPicker::start() {
  BasicDrag* d = parentTool.get();
  if (!d) return;
  // Held as a Ref so that an event after the picker is gone finds null.
  Ref<ItemPicker> self = this;
  down_ = d->OnMouseDownEvent.add([self] {
    if (ItemPicker* p = self.get()) p->ActionOnPick();
  });
  up_ = d->OnMouseUpEvent.add([self] {
    if (ItemPicker* p = self.get()) p->ActionReset();
  });
}

void ItemPicker::onDestroy() {
  if (BasicDrag* d = parentTool.get()) {
    d->OnMouseDownEvent.remove(down_);
    d->OnMouseUpEvent.remove(up_);
  }
}

void ItemPicker::ActionOnPick() {
  // The drag turns, not this child, so the tip and a carried item swing with it. Only z is used.
  if (BasicDrag* d = parentTool.get()) Tweens::localRotate(&d->transform(), t_rot.z, kTurnTime);
}

void ItemPicker::ActionReset() {
  if (BasicDrag* d = parentTool.get()) Tweens::localRotate(&d->transform(), s_rot.z, kTurnTime);
}

void ItemPicker::onTriggerEnter2D(Collider2D& other) {
  // Only in the player's hand: a tool let go and on its way home picks and sets down nothing.
  BasicDrag* d = parentTool.get();
  if (!d || !d->isDragging) return;
  GameObject* o = &other.gameObject();
  // The parent check stops a second set-down: `itemPicked` stays true afterwards, but the item
  // then hangs under the target and no longer under the tip.
  if (!itemPicked && itemToPick && o == itemToPick.get())
    pick();
  else if (itemPicked && targetPos && o == targetPos.get() && itemToPick &&
           itemToPick->transform().parent() == &transform())
    setDown();
}

void ItemPicker::pick() {
  GameObject& item = *itemToPick;
  // A tween still running on the item would go on moving it away from the tip, so it is ended
  // first.
  Tweens::kill(&item.transform());
  item.setParent(&gameObject());
  setOrder(item, kCarriedOrder);
  // Must follow the change of parent: local zero is then the tip itself, and the item snaps to it.
  item.transform().setLocalPosition({0, 0, 0});
  itemPicked = true;
  play(sfx_pick);
}

void ItemPicker::setDown() {
  GameObject& item = *itemToPick;
  GameObject& target = *targetPos;
  item.setParent(&target);
  setOrder(item, kSetDownOrder);
  Tweens::move(&item.transform(), target.transform().position(), kSetDownTime);
  Tweens::localRotate(&item.transform(), target.transform().localRotationZ(), kSetDownTime);
  // With its collider off, the item can't set off another pick while it lies at its place.
  if (auto* c = item.getComponent<Collider2D>()) c->setEnabled(false);
  // Raised at once, while the 0.5 s glide is still under way.
  Completed.invoke();
  play(sfx_place);
}

}  // namespace spruce
