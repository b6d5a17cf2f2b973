/*
 * Watches for one chosen object entering its 2D trigger and answers by starting a routine that
 * switches the 3D colliders of its own game object off, waits one second and switches them on
 * again.
 */
#include "game/levels/level19/Lvl19DetectHeart.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level19/Level19.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl19DetectHeart, m("FailHeart", &Lvl19DetectHeart::FailHeart);)

namespace {
constexpr float kDeafFor = 1.0f;
}

void Lvl19DetectHeart::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("TargetObj", TargetObj);
  f("HeartIndex", HeartIndex);
}

void Lvl19DetectHeart::onTriggerEnter2D(Collider2D& other) {
  // Compares object identity, so a child of the target does not count, and an unset TargetObj
  // matches nothing.
  if (TargetObj && &other.gameObject() == TargetObj.get()) FailHeart();
}

void Lvl19DetectHeart::FailHeart() {
  startRoutine(deafForAWhile());
}

Routine Lvl19DetectHeart::deafForAWhile() {
  kit::setColliders3D(gameObject(), false);
  co_await wait(kDeafFor);
  kit::setColliders3D(gameObject(), true);
}

}  // namespace spruce
