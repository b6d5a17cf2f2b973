/*
 * Finishes the last cleaning step, once the vacuum is released over the puddle. The base class
 * tracks the drag and decides when placing is allowed; a release runs PlaceItem, which locks the
 * drag, glides it to the puddle's position and reports to the level. The swap to the placed vacuum
 * waits for the end of the glide, while the level hears of the step at once.
 */
#include "game/levels/level13/Level13PlaceVaccum.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level13/Level13.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level13PlaceVaccum, m("PlaceItem", &Level13PlaceVaccum::PlaceItem);)

namespace {
constexpr float kPlaceTime = 0.5f;
constexpr float kPlaceDelay = 0.05f;
}  // namespace

void Level13PlaceVaccum::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("ParentTool", Tool);
  f("TargetObj", TargetObj);
  f("VaccumPlaced", VaccumPlaced);
}

void Level13PlaceVaccum::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!TargetObj) problems.push_back("Level13PlaceVaccum: TargetObj (the puddle) is not set");
  if (!VaccumPlaced) problems.push_back("Level13PlaceVaccum: VaccumPlaced is not set");
}

void Level13PlaceVaccum::start() {
  holdsReturnOverTarget = true;
  addReleaseAction([this] { PlaceItem(); });
}

bool Level13PlaceVaccum::isTarget(Collider2D& other) const {
  return TargetObj && &other.gameObject() == TargetObj.get();
}

void Level13PlaceVaccum::PlaceItem() {
  // PlaceItem is also registered by name, so this guard covers calls that don't come from a
  // release.
  if (!mayPlace()) return;
  isPlaced = true;
  isInsideCollider = false;
  GameObject* place = TargetObj.get();
  kit::safely("vacuum place collider", [place] {
    if (Collider2D* c = place ? place->getComponent<Collider2D>() : nullptr) c->setEnabled(false);
  });
  BasicDrag* drag = Tool.get();
  if (drag) kit::lockDrag(*drag);
  // With no puddle set, the vacuum glides to this component's own position instead.
  Vec3 at = place ? place->transform().position() : transform().position();
  if (place) place->setActive(false);
  if (drag) {
    Transform* t = &drag->transform();
    // A tween still moving the tool would compete with the glide for its position.
    Tweens::kill(t);
    Ref<Level13PlaceVaccum> self = this;
    // With a 0.05 s delay and a 0.5 s glide, the swap comes about 0.55 s after the release, and
    // the level has long been told by then.
    Tweens::move(t, at, kPlaceTime).setDelay(kPlaceDelay).onComplete([self] {
      if (!self) return;
      if (BasicDrag* d = self->Tool.get()) d->gameObject().setActive(false);
      kit::setActive(self->VaccumPlaced, true);
    });
  }
  kit::safely("vacuum place sound", [this] { playPlaceClip(); });
  Level13* level = thisLevel ? thisLevel.get() : Level13::instance.get();
  if (level) level->Step7VaccumDone();
}

}  // namespace spruce
