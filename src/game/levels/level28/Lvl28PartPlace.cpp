#include "game/levels/level28/Lvl28PartPlace.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level28/Level28.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl28PartPlace, m("HookRelease", &Lvl28PartPlace::HookRelease);
                m("PlaceItem", &Lvl28PartPlace::PlaceItem);)

namespace {
constexpr float kHookDelay = 0.1f;
constexpr float kFitTime = 0.5f;
constexpr float kFitDelay = 0.05f;
}  // namespace

void Lvl28PartPlace::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("ParentTool", Tool);
  f("TargetObj", TargetObj);
  f("placeOrder", placeOrder);
  f("isPlaced", isPlaced);
  f("isInsideCollider", isInsideCollider);
}

void Lvl28PartPlace::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!TargetObj) problems.push_back("Lvl28PartPlace: TargetObj (the drop zone) is not set");
}

void Lvl28PartPlace::start() {
  invoke("HookRelease", kHookDelay);
}

void Lvl28PartPlace::HookRelease() {
  addReleaseAction([this] { PlaceItem(); });
}

bool Lvl28PartPlace::isTarget(Collider2D& other) const {
  return TargetObj && &other.gameObject() == TargetObj.get();
}

// Let go over its zone (and not under a pop-up): fitted onto the zone and counted.
void Lvl28PartPlace::PlaceItem() {
  if (!mayPlace()) return;
  isPlaced = true;
  isInsideCollider = false;
  GameObject* zone = TargetObj.get();
  kit::safely("drop zone collider", [zone] {
    if (zone)
      if (auto* c = zone->getComponent<Collider2D>()) c->setEnabled(false);
  });
  BasicDrag* drag = Tool.get();
  if (drag) kit::lockDrag(*drag);
  if (SpriteRenderer* r = drag ? drag->thisSR.get() : getComponent<SpriteRenderer>())
    r->sortingOrder = placeOrder;
  Transform* t = &transform();
  Vec3 to = zone ? zone->transform().position() : t->position();
  Vec3 scale = zone ? zone->transform().localScale() : t->localScale();
  if (zone) zone->setActive(false);
  Tweens::kill(t);
  Tweens::localRotate(t, 0.0f, kFitTime);
  Tweens::move(t, to, kFitTime).setDelay(kFitDelay);
  Tweens::scale(t, scale, kFitTime).setDelay(kFitDelay);
  playPlaceClip();
  if (Level28* level = thisLevel ? thisLevel.get() : Level28::instance.get())
    level->PartsPlacedStep13();
}

}  // namespace spruce
