/*
 * Handles one draggable item: its turning while carried and its settling into its place. Shortly
 * after start, hookDrag ties the turning and placing to the drag's press and release. Touching the
 * place only marks the drag as not to be reset; the placing itself happens on release, in
 * PlaceItem, which then reports to the level.
 */
#include "game/levels/level23/Lvl23ItemPlace.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level23/Level23.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl23ItemPlace, m("RotStart", &Lvl23ItemPlace::RotStart);
                m("RotRotate", &Lvl23ItemPlace::RotRotate);
                m("PlaceItem", &Lvl23ItemPlace::PlaceItem);)

namespace {
constexpr float kHookDelay = 0.1f;
constexpr float kTurnTime = 0.5f;
constexpr float kTilt = 10.0f;
constexpr float kPlaceTime = 0.5f;
constexpr float kPlaceDelay = 0.05f;
}  // namespace

void Lvl23ItemPlace::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("ParentTool", Tool);
  f("TargetObj", TargetObj);
  f("placeOrder", placeOrder);
  f("startRot", startRot);
  f("partNo", partNo);
  f("flag", flag);
}

void Lvl23ItemPlace::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!TargetObj) problems.push_back("TargetObj (the item's place) is not set");
}

void Lvl23ItemPlace::start() {
  startRoutine(hookDrag());
}

Routine Lvl23ItemPlace::hookDrag() {
  co_await wait(kHookDelay);
  addPressAction([this] { RotStart(); });
  addReleaseAction([this] { RotRotate(); });
  // The placing relies on running after RotRotate: it kills the tilt begun by the same release and
  // turns the item to 0 instead.
  addReleaseAction([this] { PlaceItem(); });
}

void Lvl23ItemPlace::RotStart() {
  Tweens::localRotate(&transform(), startRot.z, kTurnTime);
}

void Lvl23ItemPlace::RotRotate() {
  Tweens::localRotate(&transform(), flag ? kTilt : -kTilt, kTurnTime);
  flag = !flag;
}

bool Lvl23ItemPlace::isTarget(Collider2D& other) const {
  return TargetObj && &other.gameObject() == TargetObj.get();
}

void Lvl23ItemPlace::setDontReset(bool on) const {
  // Set while the item touches its place and cleared when it leaves, so a release elsewhere is
  // treated as a normal one.
  if (BasicDrag* d = Tool.get()) d->dontResetItIsInCollider = on;
}

void Lvl23ItemPlace::enteredTarget(Collider2D&) {
  setDontReset(true);
}
void Lvl23ItemPlace::leftTarget(Collider2D&) {
  setDontReset(false);
}

void Lvl23ItemPlace::PlaceItem() {
  if (!mayPlace()) return;
  isPlaced = true;
  isInsideCollider = false;
  GameObject* place = TargetObj.get();
  kit::safely("place collider", [place] {
    if (place)
      if (auto* c = place->getComponent<Collider2D>()) c->setEnabled(false);
  });
  if (BasicDrag* d = Tool.get()) kit::lockDrag(*d);
  Transform* t = &transform();
  // The item's own level reference wins; the shared instance is the fallback.
  Level23* level = thisLevel ? thisLevel.get() : Level23::instance.get();
  if (level && level->Items) t->setParent(level->Items.get(), true);
  if (auto* sr = getComponent<SpriteRenderer>()) sr->sortingOrder = placeOrder;
  if (place) place->setActive(false);
  Tweens::kill(t);
  Tweens::localRotate(t, 0.0f, kTurnTime);
  if (place) {
    Tweens::move(t, place->transform().position(), kPlaceTime).setDelay(kPlaceDelay);
    // This is the place's local scale, so the sizes agree when Items and the place's parent are
    // scaled alike.
    Tweens::scale(t, place->transform().localScale(), kPlaceTime).setDelay(kPlaceDelay);
  }
  playPlaceClip();
  // The item counts at once, not after its 0.05 + 0.5 s trip, so the last one is still moving when
  // the lid starts down.
  if (level) level->ItemPlaced(partNo);
}

}  // namespace spruce
