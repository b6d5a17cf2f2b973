/*
 * Runs the three kitchen pieces of level 7: a tray that hands over its things, the things that
 * settle on their places, and a pair of cupboard doors. The tray's routine makes each thing
 * draggable, and from then on a release leads to PlacementCheck. That check locks the thing,
 * starts its settling tweens and reports to Level7 by EventIndex, and by shelfIndex for shelf
 * items. Things that jump in also run SwitchObjects by name a little later.
 */
#include "game/levels/level07/Lvl7Kitchen.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level07/Level7.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl7TrayTap)
SPRUCE_REGISTER(Lvl7ItemPlace, m("PlacementCheck", &Lvl7ItemPlace::PlacementCheck);
                m("SwitchObjects", &Lvl7ItemPlace::SwitchObjects);)
SPRUCE_REGISTER(Lvl7ToggleShelf)

namespace {
constexpr float kTrayLeaveX = 8, kTrayLeaveTime = 1;
constexpr int kTrayClip = 0, kTrayClipSource = 1;
constexpr int kCarriedOrder = 100;
constexpr float kTurnTime = 0.4f, kSettleTime = 0.5f;
constexpr float kJumpPower = 0.7f;
constexpr float kSwitchDelay = 0.25f;
}  // namespace

// The tray ------------------------------------------------------------------------------------

void Lvl7TrayTap::fields(Fields& f) {
  Super::fields(f);
  f("Tray", Tray);
  f("ItemParent", ItemParent);
  f("AllItems", AllItems);
}

void Lvl7TrayTap::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!ItemParent) problems.push_back("ItemParent (where the tray leaves its things) is not set");
  kit::requireSet(problems, "AllItems", AllItems);
}

void Lvl7TrayTap::start() {
  if (Level7* l = Level7::instance.get()) l->playClip(kTrayClipSource, kTrayClip);
  startRoutine(leaveItems());
}

// Order matters here: the animator stops, the things change parent, and only then does the tray
// slide. A thing still parented under this transform would be carried off with it. Unset entries
// are skipped, and a thing without a BasicDrag is moved to the counter but not made draggable.
Routine Lvl7TrayTap::leaveItems() {
  co_await onTray_;
  if (Animator* a = Tray.get()) a->setEnabled(false);
  for (auto& item : AllItems) {
    if (!item) continue;
    item->setParent(ItemParent.get());
    // Things on the moving tray cannot be picked up; on the counter they can.
    if (auto* drag = item->gameObject().getComponent<BasicDrag>()) drag->canDrag = true;
  }
  // InBack pulls back slightly before moving off, so x briefly goes the other way on its path to
  // 8.
  Tweens::localMoveX(&transform(), kTrayLeaveX, kTrayLeaveTime).setEase(Ease::InBack);
}

// A kitchen thing -----------------------------------------------------------------------------

void Lvl7ItemPlace::fields(Fields& f) {
  Super::fields(f);
  f("ParentTool", Tool);  // the thing's drag, by the level's own name for it
  f("thisLevel", thisLevel);
  f("ToolTarget", ToolTarget);
  f("startOrder", startOrder);
  f("placeOrder", placeOrder);
  f("isKnife", isKnife);
  f("jumpAnim", jumpAnim);
  f("isShelfItem", isShelfItem);
  f("shelfIndex", shelfIndex);
  f("startRot", startRot);
  f("ObjToEnable", ObjToEnable);
  f("ObjToDisable", ObjToDisable);
  f("EventIndex", EventIndex);
}

void Lvl7ItemPlace::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!ToolTarget) problems.push_back("ToolTarget (the thing's place) is not set");
  kit::requireSet(problems, "ObjToEnable", ObjToEnable);
  kit::requireSet(problems, "ObjToDisable", ObjToDisable);
}

// The level set on the thing wins; the running Level7 is the fallback. The result can still be
// null, so callers test it.
Level7* Lvl7ItemPlace::level() const {
  return thisLevel ? thisLevel.get() : Level7::instance.get();
}

// Compares object identity, so the collider has to sit on ToolTarget itself; one on a child of it
// does not match.
bool Lvl7ItemPlace::isTarget(Collider2D& other) const {
  return ToolTarget && &other.gameObject() == ToolTarget.get();
}

void Lvl7ItemPlace::setOrder(int order) {
  kit::safely("kitchen thing order", [this, order] {
    if (auto* sr = getComponent<SpriteRenderer>()) sr->sortingOrder = order;
  });
}

void Lvl7ItemPlace::start() {
  CarryRule rule;
  rule.lyingZ = startRot.z;
  rule.turnTime = kTurnTime;
  // Order 100 lifts the thing while it is carried, and the end of the carry puts startOrder back.
  // PlacementCheck sets placeOrder separately once the thing is placed.
  rule.raise = [this](bool carried) { setOrder(carried ? kCarriedOrder : startOrder); };
  carry(rule);
  addReleaseAction([this] { PlacementCheck(); });
}

// Locks the drag before any tween starts, so the thing cannot be picked up again while it settles.
// Without a Tool the locking is skipped, but the thing still settles and counts. The position is
// the place's world position and the scale its local scale, while the rotation goes to 0 whatever
// the place's own rotation is.
void Lvl7ItemPlace::PlacementCheck() {
  if (!mayPlace()) return;
  BasicDrag* drag = Tool.get();
  if (drag) {
    kit::safely("kitchen thing collider", [drag] {
      if (auto* c = drag->getComponent<Collider2D>()) c->setEnabled(false);
    });
    drag->setEnabled(false);
    drag->canDrag = false;
    drag->isDragging = false;
  }
  Transform* t = &transform();
  // Ends tweens still running on this transform, such as a turn from the carry, which would
  // compete with the new ones. It has to come before the tweens below, or it would end those as
  // well.
  Tweens::kill(t);
  Transform& place = ToolTarget->transform();
  Tweens::scale(t, place.localScale(), kSettleTime);
  Tweens::localRotate(t, 0.0f, kSettleTime);
  Level7* l = level();
  if (jumpAnim) {
    // The jump ends 0.5 s later and the thing may be gone by then, so the callback holds a Ref and
    // tests it instead of using this.
    Ref<Lvl7ItemPlace> self = this;
    Tweens::jump(t, place.position(), kJumpPower, 1, kSettleTime).onComplete([self] {
      // Most things keep their current order until they land at 0.5 s. A knife is left out here
      // because SwitchObjects gives it placeOrder at 0.25 s, halfway through the jump.
      if (self && !self->isKnife) self->setOrder(self->placeOrder);
    });
    if (drag) drag->isPlacedCannotMove = true;
    isPlaced = true;
    isInsideCollider = false;
    if (l) l->ItemPlaced(EventIndex);
    playPlaceClip();
    // Runs by its registered name, so the string must match the one in SPRUCE_REGISTER. Only this
    // branch calls it: without jumpAnim, ObjToEnable and ObjToDisable are not switched, and even a
    // knife gets its order at once.
    invoke("SwitchObjects", kSwitchDelay);
  } else {
    if (drag) drag->isPlacedCannotMove = true;
    Tweens::move(t, place.position(), kSettleTime);
    isPlaced = true;
    isInsideCollider = false;
    if (l) l->ItemPlaced(EventIndex);
    setOrder(placeOrder);
    playPlaceClip();
  }
  if (isShelfItem && l) l->ShelfItemPlaced(shelfIndex);
}

void Lvl7ItemPlace::SwitchObjects() {
  if (isKnife) setOrder(placeOrder);
  for (auto& o : ObjToEnable) kit::setActive(o, true);
  for (auto& o : ObjToDisable) kit::setActive(o, false);
}

// The cupboard doors --------------------------------------------------------------------------

void Lvl7ToggleShelf::fields(Fields& f) {
  Super::fields(f);
  f("DoorOpen", DoorOpen);
  f("DoorClose", DoorClose);
}

// The two door objects are set to opposite states, so one of them is shown at a time: on shows
// DoorOpen, off shows DoorClose.
void Lvl7ToggleShelf::toggled(bool on) {
  kit::setActive(DoorOpen, on);
  kit::setActive(DoorClose, !on);
}

}  // namespace spruce
