/*
 * Carries one make-up item and settles it into its own slot. start() passes the lying angle to the
 * base class and hooks PlacementCheck() to the release. A release over the slot counts the item in
 * Level6, locks the drag, tweens the item onto the slot and leaves the switching of its objects to
 * the base class.
 */
#include "game/levels/level06/Lvl6DetectItem.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level06/Level6.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl6DetectItem, m("PlacementCheck", &Lvl6DetectItem::PlacementCheck);)

namespace {
constexpr float kTurnTime = 0.4f;
constexpr float kSettleTime = 0.5f;
constexpr int kPlaceClip = 0, kGlassClip = 1;
}  // namespace

void Lvl6DetectItem::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("TargetObj", TargetObj);
  f("startOrder", startOrder);
  f("placeOrder", placeOrder);
  f("startRot", startRot);
  f("isGlassSfx", isGlassSfx);
  f("partIndexForEvent", partIndexForEvent);
}

void Lvl6DetectItem::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!TargetObj) problems.push_back("TargetObj (the item's slot) is not set");
  if (partIndexForEvent < 0)
    problems.push_back("partIndexForEvent " + std::to_string(partIndexForEvent) + " names no tray");
}

void Lvl6DetectItem::start() {
  CarryRule rule;
  // startRot holds Euler angles in degrees here, so z is used as it is.
  rule.lyingZ = startRot.z;
  rule.turnTime = kTurnTime;
  carry(rule);
  addReleaseAction([this] { PlacementCheck(); });
  // A release while a pop-up pauses the game leaves the item where the drag puts it.
  if (BasicDrag* d = Tool.get()) d->canCallMouseUpWhenGamePaused = false;
}

// Only the item's own slot matches; with TargetObj unset nothing does.
bool Lvl6DetectItem::isTarget(Collider2D& other) const {
  return TargetObj && &other.gameObject() == TargetObj.get();
}

void Lvl6DetectItem::PlacementCheck() {
  if (!mayPlace()) return;
  // Marked before anything else, so that a later release cannot count the same item in the level
  // again.
  isPlaced = true;
  isInsideCollider = false;
  kit::safely("slot collider", [this] {
    // The slot is taken, so its collider goes off and no longer takes part in overlaps.
    if (auto* c = TargetObj->getComponent<Collider2D>()) c->setEnabled(false);
  });
  if (Level6* level = thisLevel ? thisLevel.get() : Level6::instance.get())
    level->ItemPlaced(partIndexForEvent);

  BasicDrag* drag = Tool.get();
  if (drag) {
    drag->isPlacedCannotMove = true;
    kit::lockDrag(*drag);
  }
  if (auto* sr = getComponent<SpriteRenderer>()) sr->sortingOrder = placeOrder;
  Transform* t = &transform();
  // Ends what is still moving the item, such as a turn begun by the carry, before the settling
  // tween takes over position, scale and rotation.
  Tweens::kill(t);
  kit::PlaceTween settle;
  settle.position = TargetObj->transform().position();
  settle.duration = kSettleTime;
  // The item takes over the slot's scale as well as its position, so the slot's transform decides
  // the final size.
  settle.scale = TargetObj->transform().localScale();
  settle.rotation = 0.0f;
  kit::tweenOnto(*t, settle);

  kit::safely("placed item", [this, drag] {
    // Child sprites go one order above the item's own: with placeOrder 5 the item sorts at 5 and
    // its children at 6, which keeps them in front of it.
    if (drag)
      for (auto& s : drag->childSprite)
        if (s) s->sortingOrder = placeOrder + 1;
    if (Level6* level = thisLevel ? thisLevel.get() : Level6::instance.get())
      level->playClip(2, isGlassSfx ? kGlassClip : kPlaceClip, 0);
  });
  switchObjsLater();
}

}  // namespace spruce
