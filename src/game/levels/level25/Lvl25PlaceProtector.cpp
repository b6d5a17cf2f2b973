/*
 * Lays the screen protector when it is let go over its drop zone and then reports step 6 to the
 * level. start hooks PlaceItem to the release, isTarget tells the base class which collider is the
 * zone, and PlaceItem goes on only if the base class's mayPlace agrees.
 */
#include "game/levels/level25/Lvl25PlaceProtector.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level25/Level25.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl25PlaceProtector, m("PlaceItem", &Lvl25PlaceProtector::PlaceItem);)

namespace {
constexpr float kPlaceTime = 0.5f;
constexpr float kPlaceDelay = 0.05f;
}  // namespace

void Lvl25PlaceProtector::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  // The key differs from the member's name, so scene data must say ParentTool.
  f("ParentTool", Tool);
  f("TargetObj", TargetObj);
  f("isPlaced", isPlaced);
  f("isInsideCollider", isInsideCollider);
}

void Lvl25PlaceProtector::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!TargetObj) problems.push_back("Lvl25PlaceProtector: TargetObj (the drop zone) is not set");
}

void Lvl25PlaceProtector::start() {
  addReleaseAction([this] { PlaceItem(); });
}

bool Lvl25PlaceProtector::isTarget(Collider2D& other) const {
  // Compares the objects themselves, so a collider on a child of the zone does not count.
  return TargetObj && &other.gameObject() == TargetObj.get();
}

// Let go over the zone (and not under a pop-up): laid on the screen, and step 6 is done.
void Lvl25PlaceProtector::PlaceItem() {
  if (!mayPlace()) return;
  isPlaced = true;
  isInsideCollider = false;
  GameObject* zone = TargetObj.get();
  kit::safely("protector zone collider", [zone] {
    if (zone)
      if (auto* c = zone->getComponent<Collider2D>()) c->setEnabled(false);
  });
  if (BasicDrag* d = Tool.get()) kit::lockDrag(*d);
  Transform* t = &transform();
  // With no zone the protector settles where it was let go.
  Vec3 to = zone ? zone->transform().position() : t->position();
  if (zone) zone->setActive(false);
  Tweens::kill(t);
  Tweens::localRotate(t, 0.0f, kPlaceTime);
  // The turn upright ends after 0.5 s and the move after 0.05 + 0.5 = 0.55 s.
  Tweens::move(t, to, kPlaceTime).setDelay(kPlaceDelay);
  playPlaceClip();
  Level25* level = thisLevel ? thisLevel.get() : Level25::instance.get();
  if (level) level->Step6Done();
}

}  // namespace spruce
