/*
 * Lets one laundry item be carried, dropped back or pegged onto its line. start() hands the carry
 * settings to the base class and hooks PlacementCheck() to the release of the drag. isTarget()
 * picks out the item's own peg point; a release that passes mayPlace() locks the drag, reports the
 * line to Level5 and flies the item to the peg as a child of that line.
 */
#include "game/levels/level05/Lvl5DetectItem.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level05/Level5.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl5DetectItem, m("PlacementCheck", &Lvl5DetectItem::PlacementCheck);)

namespace {
constexpr float kTurnTime = 0.4f;
constexpr int kCarryOrder = 100;
constexpr float kHungScale = 1.0356f;
constexpr float kHangScaleTime = 0.5f;
constexpr float kHangMoveTime = 0.6f;
}  // namespace

void Lvl5DetectItem::fields(Fields& f) {
  Super::fields(f);
  f("ParentTool", Tool);  // the item's drag, by the level's own name for it
  f("thisLevel", thisLevel);
  f("TargetObj", TargetObj);
  f("ropeIndex", ropeIndex);
  f("startOrder", startOrder);
  f("placeOrder", placeOrder);
  f("startRot", startRot);
  f("ItemPlaceClip", ToolPlaceClip);
}

void Lvl5DetectItem::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!TargetObj) problems.push_back("TargetObj (the item's peg point) is not set");
}

// The level set in the data wins over the running instance. Both can be empty, so callers test the
// result for null.
Level5* Lvl5DetectItem::level() const {
  return thisLevel ? thisLevel.get() : Level5::instance.get();
}

void Lvl5DetectItem::setOrder(int order) {
  if (auto* sr = getComponent<SpriteRenderer>()) sr->sortingOrder = order;
}

void Lvl5DetectItem::start() {
  CarryRule rule;
  rule.lyingZ = startRot.eulerZ();
  rule.turnTime = kTurnTime;
  // A carried item sorts at 100; let go, it returns to startOrder. A pegged one gets placeOrder in
  // PlacementCheck().
  rule.raise = [this](bool carried) { setOrder(carried ? kCarryOrder : startOrder); };
  carry(rule);
  addReleaseAction([this] { PlacementCheck(); });
}

// Compares whole game objects, so another item's peg point does not count. With TargetObj unset
// nothing matches.
bool Lvl5DetectItem::isTarget(Collider2D& other) const {
  return TargetObj && &other.gameObject() == TargetObj.get();
}

void Lvl5DetectItem::PlacementCheck() {
  if (!mayPlace()) return;
  isPlaced = true;
  isInsideCollider = false;
  kit::safely("peg point collider", [this] {
    if (auto* c = TargetObj->getComponent<Collider2D>()) c->setEnabled(false);
  });
  Level5* l = level();
  if (l) l->ItemPlaced(ropeIndex);
  if (BasicDrag* d = Tool.get()) kit::lockDrag(*d);

  // Pegged: from now on the item is the line's and swings with it. It flies to its peg point as
  // the line sits at rest, so a bounce under way does not shift where it ends.
  Transform* t = &transform();
  Vec3 peg = TargetObj->transform().position();
  GameObject* line = nullptr;
  if (l)
    if (auto* r =
            kit::at(l->Ropes, ropeIndex, "Lvl5DetectItem '" + gameObject().name + "'", "Ropes"))
      line = r->get();
  Vec3 end = peg;
  if (line) {
    Transform& lt = line->transform();
    t->setParent(&lt, true);
    end = lt.inverseTransformPoint(peg);
    // Corrects for a line caught in mid-bounce, given a peg point that does not move with it. If
    // an unscaled line is 0.2 above restingY, the peg's local y comes out 0.2 too low; adding 0.2
    // gives the place it has once the line is at rest.
    end.y += lt.localPosition().y - l->restingY(ropeIndex);
  }
  setOrder(placeOrder);
  Tweens::kill(t);
  Tweens::rotate(t, 0.0f, kTurnTime);
  Tweens::scale(t, kHungScale, kHangScaleTime);
  Ref<Transform> self = t;
  // Under a line `end` is in the line's local space and needs localMove; without one it is still
  // the peg's world position. The move lasts 0.6 s, longer than the turn (0.4) and the scaling
  // (0.5), so the kill on completion cuts neither short.
  Tween move =
      line ? Tweens::localMove(t, end, kHangMoveTime) : Tweens::move(t, end, kHangMoveTime);
  move.onComplete([self] {
    if (self) Tweens::kill(self.get());
  });
  playPlaceClip();
}

}  // namespace spruce
