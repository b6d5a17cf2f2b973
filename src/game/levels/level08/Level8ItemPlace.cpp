/*
 * Moves a shop item onto its shelf place and reports it to Level8. start hands the carry rule to
 * the base class and hooks PlacementCheck to the release. The check goes ahead only when mayPlace
 * allows it, then locks the drag, starts the settling tweens, marks the item placed and counts it.
 */
#include "game/levels/level08/Level8ItemPlace.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level08/Level8.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level8ItemPlace, m("PlacementCheck", &Level8ItemPlace::PlacementCheck);)

namespace {
constexpr float kTurnTime = 0.4f;
constexpr float kSettleTime = 0.5f;
constexpr int kCarryOrder = 100;
}  // namespace

void Level8ItemPlace::fields(Fields& f) {
  Super::fields(f);
  f("ParentTool", Tool);  // the item's drag, by the level's own name for it
  f("thisLevel", thisLevel);
  f("ToolTarget", ToolTarget);
  f("startOrder", startOrder);
  f("placeOrder", placeOrder);
  f("startRot", startRot);
  f("rowNo", rowNo);
}

void Level8ItemPlace::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!ToolTarget) problems.push_back("ToolTarget (the item's place) is not set");
}

void Level8ItemPlace::setOrder(int order) {
  if (auto* sr = getComponent<SpriteRenderer>()) sr->sortingOrder = order;
}

void Level8ItemPlace::start() {
  CarryRule rule;
  rule.lyingZ = startRot.z;
  rule.turnTime = kTurnTime;
  rule.local = true;
  // While carried the item has order 100; afterwards it returns to startOrder, until a placement
  // gives it placeOrder.
  rule.raise = [this](bool carried) { setOrder(carried ? kCarryOrder : startOrder); };
  carry(rule);
  addReleaseAction([this] { PlacementCheck(); });
}

// Only a collider on the ToolTarget object itself counts, and without a ToolTarget nothing
// matches.
bool Level8ItemPlace::isTarget(Collider2D& other) const {
  return ToolTarget && &other.gameObject() == ToolTarget.get();
}

void Level8ItemPlace::PlacementCheck() {
  if (!mayPlace()) return;
  if (BasicDrag* d = Tool.get()) kit::lockDrag(*d);
  Transform* t = &transform();
  const Transform& place = ToolTarget->transform();
  Tweens::scale(t, place.localScale(), kSettleTime);
  Tweens::move(t, place.position(), kSettleTime);
  // Settles upright at 0, not at the place's own rotation.
  Tweens::localRotate(t, 0.0f, kSettleTime);
  isPlaced = true;
  isInsideCollider = false;
  // The level set on the item is preferred over the running one. The row is counted before the
  // whole level, so the basket hears of a finished row before the last item can finish the level.
  if (Level8* l = thisLevel ? thisLevel.get() : Level8::instance.get()) {
    l->RowItemPlaced(rowNo);
    l->ItemPlaced();
  }
  kit::safely("placed item order", [this] { setOrder(placeOrder); });
  playPlaceClip();
}

}  // namespace spruce
