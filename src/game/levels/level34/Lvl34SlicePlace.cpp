/*
 * Lays a released slice onto its place and reports it to the level. The base class calls in
 * through two overrides: fit starts the tween, and placed adds the slice to the level's count
 * through SlicesPlaced.
 */
#include "game/levels/level34/Lvl34SlicePlace.h"

#include "engine/data/Fields.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level34/Level34.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl34SlicePlace)

namespace {
constexpr float kPlaceTime = 0.5f;
constexpr float kPlaceDelay = 0.05f;
}  // namespace

Lvl34SlicePlace::Lvl34SlicePlace() {
  keepsLookOverTarget = true;
  hookDelay = 0.05f;
  releasesWhilePaused = false;
  zoneWord = "the slice's place";
}

void Lvl34SlicePlace::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
}

// Turned to the place's world rotation, moved onto it and back to unit scale, all together.
void Lvl34SlicePlace::fit(Transform& item, const GameObject* place) {
  kit::PlaceTween how;
  // With no place, the slice's own position and rotation become the goal, so it stays put and only
  // its scale goes to 1.
  how.position = place ? place->transform().position() : item.position();
  how.rotation = place ? place->transform().rotationZ() : item.rotationZ();
  how.scale = Vec3{1, 1, 1};
  how.duration = kPlaceTime;
  how.delay = kPlaceDelay;
  kit::tweenOnto(item, how);
}

void Lvl34SlicePlace::placed() {
  if (Level34* level = thisLevel ? thisLevel.get() : Level34::instance.get()) level->SlicesPlaced();
}

}  // namespace spruce
