/*
 * Sets how a draggable tool turns while carried and decides on release whether it goes into its
 * place. start() records how the tool lies and hooks PlacementCheck() to the release, while
 * isTarget() tells the base class which collider is the tool's own. A placed tool is locked,
 * tweened onto its target and reported to the level.
 */
#include "game/levels/level03/Lvl3ToolPlace.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level03/Level3.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl3ToolPlace, m("PlacementCheck", &Lvl3ToolPlace::PlacementCheck);)

namespace {
constexpr float kTurnTime = 0.5f;
constexpr float kPlaceTime = 0.5f;
constexpr int kPlacedOrder = -25;
}  // namespace

void Lvl3ToolPlace::fields(Fields& f) {
  Super::fields(f);
  f("ParentTool", Tool);  // the tool's drag, by the level's own name for it
  f("thisLevel", thisLevel);
  f("ToolTarget", ToolTarget);
  f("portionIndex", portionIndex);
}

void Lvl3ToolPlace::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!ToolTarget) problems.push_back("ToolTarget (the tool's place) is not set");
  if (portionIndex < 0)
    problems.push_back("portionIndex " + std::to_string(portionIndex) + " names no compartment");
}

void Lvl3ToolPlace::start() {
  startRot = transform().localRotation();
  CarryRule rule;
  // The lying angle is read from the tool itself, so start() has to run before anything turns it.
  rule.lyingZ = startRot.eulerZ();
  rule.turnTime = kTurnTime;
  rule.local = true;
  rule.assign = true;
  carry(rule);
  addReleaseAction([this] { PlacementCheck(); });
}

bool Lvl3ToolPlace::isTarget(Collider2D& other) const {
  return ToolTarget && &other.gameObject() == ToolTarget.get();
}

void Lvl3ToolPlace::PlacementCheck() {
  Transform* t = &transform();
  BasicDrag* d = Tool.get();
  // These tests come before the first change, so a refused release leaves the tool unlocked and
  // free to be tried again.
  if (!mayPlace() || !d || !ToolTarget) return;  // the drag takes it home
  kit::lockDrag(*d);
  Tweens::localRotate(t, 0.0f, kPlaceTime);
  Tweens::move(t, ToolTarget->transform().position(), kPlaceTime);
  Tweens::scale(t, d->startScale, kPlaceTime);
  // Marked while the 0.5 s tweens are still running: the tool counts from the release, not from
  // its arrival.
  isPlaced = true;
  isInsideCollider = false;
  if (Level3* l = thisLevel ? thisLevel.get() : Level3::instance.get()) l->ToolPlaced(portionIndex);
  kit::safely("placed tool order", [this] {
    if (auto* sr = getComponent<SpriteRenderer>()) sr->sortingOrder = kPlacedOrder;
  });
  playPlaceClip();
}

}  // namespace spruce
