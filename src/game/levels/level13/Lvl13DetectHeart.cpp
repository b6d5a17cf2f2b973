/*
 * Reports one particular object entering the trigger as a fail heart to the level, then ignores it
 * for a moment through a routine.
 */
#include "game/levels/level13/Lvl13DetectHeart.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level13/Level13.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl13DetectHeart)

namespace {
constexpr float kDeafFor = 1.0f;
}

void Lvl13DetectHeart::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("TargetObj", TargetObj);
  f("HeartIndex", HeartIndex);
}

void Lvl13DetectHeart::onTriggerEnter2D(Collider2D& other) {
  // An unset TargetObj matches nothing, so such a detector stays silent.
  if (!TargetObj || &other.gameObject() != TargetObj.get()) return;
  startRoutine(deafForAWhile());
}

Routine Lvl13DetectHeart::deafForAWhile() {
  kit::setColliders3D(gameObject(), false);
  // The colliders go off before the level is called, and the heart shows at the start of the pause
  // rather than after it.
  Level13* level = thisLevel ? thisLevel.get() : Level13::instance.get();
  if (level) level->ShowFailHeart(HeartIndex);
  co_await wait(kDeafFor);
  kit::setColliders3D(gameObject(), true);
}

}  // namespace spruce
