#include "game/levels/level34/Lvl34SlicePlace.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level34/Level34.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl34SlicePlace, m("PlaceItem", &Lvl34SlicePlace::PlaceItem);)

namespace {
constexpr float kHookAfter = 0.05f;
constexpr float kPlaceTime = 0.5f;
constexpr float kPlaceDelay = 0.05f;
}  // namespace

void Lvl34SlicePlace::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("ParentTool", Tool);
  f("TargetObj", TargetObj);
  f("placeOrder", placeOrder);
  f("isPlaced", isPlaced);
  f("isInsideCollider", isInsideCollider);
}

void Lvl34SlicePlace::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!TargetObj) problems.push_back("Lvl34SlicePlace: TargetObj (the slice's place) is not set");
}

void Lvl34SlicePlace::start() {
  Ref<Lvl34SlicePlace> self = this;
  Tweens::delayedCall(
      kHookAfter,
      [self] {
        if (!self) return;
        self->addReleaseAction([raw = self.get()] { raw->PlaceItem(); });
        if (BasicDrag* d = self->Tool.get()) d->canCallMouseUpWhenGamePaused = false;
      },
      this);
}

bool Lvl34SlicePlace::isTarget(Collider2D& other) const {
  return TargetObj && &other.gameObject() == TargetObj.get();
}

// Let go over its place (and not under a pop-up): laid there, and the level counts it.
void Lvl34SlicePlace::PlaceItem() {
  if (!mayPlace()) return;
  isPlaced = true;
  isInsideCollider = false;
  GameObject* place = TargetObj.get();
  kit::safely("slice place collider", [place] {
    if (place)
      if (auto* c = place->getComponent<Collider2D>()) c->setEnabled(false);
  });
  if (BasicDrag* d = Tool.get()) {
    kit::lockDrag(*d);
    kit::changeSpriteLayer(d->thisSR.get(), placeOrder);
  }
  Transform* t = &transform();
  kit::PlaceTween how;
  how.position = place ? place->transform().position() : t->position();
  how.rotation = place ? place->transform().rotationZ() : t->rotationZ();
  how.scale = Vec3{1, 1, 1};
  how.duration = kPlaceTime;
  how.delay = kPlaceDelay;
  if (place) place->setActive(false);
  Tweens::kill(t);
  kit::tweenOnto(*t, how);
  playPlaceClip();
  Level34* level = thisLevel ? thisLevel.get() : Level34::instance.get();
  if (level) level->SlicesPlaced();
}

}  // namespace spruce
