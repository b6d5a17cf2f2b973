/*
 * Places a dragged item on its target zone when it is released there. The release hook is set by a
 * named delayed call after the start, and placing then runs in a fixed order: flags, zone, drag,
 * tweens, sound, and last the level's count.
 */
#include "game/levels/kit/ZonePlacement.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(ZonePlacement, m("HookRelease", &ZonePlacement::HookRelease);
                m("PlaceItem", &ZonePlacement::PlaceItem);)

namespace {
constexpr float kFitTime = 0.5f;
constexpr float kFitDelay = 0.05f;
}  // namespace

void ZonePlacement::fields(Fields& f) {
  Super::fields(f);
  // The data key is ParentTool although the member is Tool, so templates must use the key.
  f("ParentTool", Tool);
  f("TargetObj", TargetObj);
  f("placeOrder", placeOrder);
  f("isPlaced", isPlaced);
  f("isInsideCollider", isInsideCollider);
}

void ZonePlacement::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!TargetObj)
    problems.push_back(classInfo().name + ": TargetObj (" + zoneWord + ") is not set");
}

void ZonePlacement::start() {
  invoke("HookRelease", hookDelay);
}

void ZonePlacement::HookRelease() {
  addReleaseAction([this] { PlaceItem(); });
  if (BasicDrag* d = Tool.get(); d && !releasesWhilePaused) d->canCallMouseUpWhenGamePaused = false;
}

bool ZonePlacement::isTarget(Collider2D& other) const {
  // Compares the objects, so each collider on the zone's object counts; an unset zone matches
  // nothing.
  return TargetObj && &other.gameObject() == TargetObj.get();
}

void ZonePlacement::PlaceItem() {
  if (!mayPlace()) return;
  isPlaced = true;
  isInsideCollider = false;
  GameObject* zone = TargetObj.get();
  kit::safely("zone collider", [zone] {
    if (zone)
      if (auto* c = zone->getComponent<Collider2D>()) c->setEnabled(false);
  });
  BasicDrag* drag = Tool.get();
  if (drag) kit::lockDrag(*drag);
  kit::changeSpriteLayer(drag ? drag->thisSR.get() : getComponent<SpriteRenderer>(), placeOrder);
  if (zone) zone->setActive(false);
  Transform& t = transform();
  // Has to come before fit, whose new tweens run on this same transform and would be killed with
  // the old ones.
  Tweens::kill(&t);
  fit(t, zone);
  playPlaceClip();
  // Runs as soon as fit returns, so with the default fit the item is still on its way.
  placed();
}

void ZonePlacement::fit(Transform& item, const GameObject* zone) {
  Transform* t = &item;
  Tweens::localRotate(t, 0.0f, kFitTime);
  // Without a zone the item's own position and scale are the targets, so it only turns upright.
  Vec3 to = zone ? zone->transform().position() : t->position();
  Vec3 scale = zone ? zone->transform().localScale() : t->localScale();
  // The turn ends at 0.5 s, the move and the scaling at 0.55 s.
  Tweens::move(t, to, kFitTime).setDelay(kFitDelay);
  Tweens::scale(t, scale, kFitTime).setDelay(kFitDelay);
}

}  // namespace spruce
