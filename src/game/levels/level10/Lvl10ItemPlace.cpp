/*
 * Carries a cookie upright, lays it back on release and, if it was let go over its own jar, counts
 * it into that jar. start() gives the base class the carry rule and the release check, while
 * isTarget() tells it which trigger counts. PlacementCheck() then marks the cookie and reports to
 * the level through Level10's shared instance.
 */
#include "game/levels/level10/Lvl10ItemPlace.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/level10/Level10.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl10ItemPlace, m("PlacementCheck", &Lvl10ItemPlace::PlacementCheck);)

namespace {
constexpr float kTurnTime = 0.5f;
}

void Lvl10ItemPlace::fields(Fields& f) {
  Super::fields(f);
  f("targetBox", targetBox);
  f("jarIndex", jarIndex);
  f("startRot", startRot);
  f("targetRot", targetRot);
}

void Lvl10ItemPlace::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!targetBox) problems.push_back("targetBox (the jar's trigger) is not set");
  if (jarIndex < 0 || jarIndex >= Level10::kJars)
    problems.push_back("jarIndex " + std::to_string(jarIndex) + " names no jar");
}

void Lvl10ItemPlace::start() {
  CarryRule rule;
  rule.uprightZ = startRot.z;
  rule.lyingZ = targetRot.z;
  rule.turnTime = kTurnTime;
  rule.local = true;
  rule.lieBackOverTarget = true;  // the jar takes it as it lies
  carry(rule);
  addReleaseAction([this] { PlacementCheck(); });
}

// Compares objects, not colliders, so another collider on the same trigger object matches too.
// With targetBox unset nothing matches.
bool Lvl10ItemPlace::isTarget(Collider2D& other) const {
  return targetBox && &other.gameObject() == targetBox.get();
}

void Lvl10ItemPlace::PlacementCheck() {
  if (!mayPlace()) return;
  isInsideCollider = false;
  isPlaced = true;
  if (Level10* level = Level10::instance.get()) level->ItemPlaced(Tool.get(), jarIndex);
  playPlaceClip();
}

}  // namespace spruce
