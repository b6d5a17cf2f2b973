/*
 * Turns and raises the parts while the shoe piece is held, and on a release over the zone glides
 * the piece on, swaps it for the fixed picture and tells the level. Press and release run through
 * actions added in start, and isPlaced shuts them off once the piece is down. The level hears of
 * it only when the glide has ended.
 */
#include "game/levels/level19/Lvl9PlaceShoe.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level19/Level19.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl9PlaceShoe, m("RotateParent", &Lvl9PlaceShoe::RotateParent);
                m("ResetRotatedParent", &Lvl9PlaceShoe::ResetRotatedParent);
                m("PlaceItem", &Lvl9PlaceShoe::PlaceItem);)

namespace {
constexpr float kTurnTime = 0.4f;
constexpr float kPlaceTime = 0.5f;
constexpr float kPlaceDelay = 0.05f;
// The front part is drawn at 51 while the piece is held and at 1 otherwise; the placed piece gets
// 30, which lies between the two.
constexpr int kHeldOrder = 51;
constexpr int kRestOrder = 1;
constexpr int kPlacedOrder = 30;
}  // namespace

void Lvl9PlaceShoe::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("ParentTool", Tool);
  f("TargetObj", TargetObj);
  f("ClipPlaced", ClipPlaced);
  f("targetRot", targetRot);
  f("FrontFixed", FrontFixed);
}

void Lvl9PlaceShoe::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!TargetObj) problems.push_back("Lvl9PlaceShoe: TargetObj (the drop zone) is not set");
  if (!ClipPlaced) problems.push_back("Lvl9PlaceShoe: ClipPlaced is not set");
}

void Lvl9PlaceShoe::start() {
  holdsReturnOverTarget = true;
  addPressAction([this] { RotateParent(); });
  // The reset belongs before PlaceItem: that one sets isPlaced, after which the reset returns
  // early and would leave FrontFixed at the held order of 51.
  addReleaseAction([this] { ResetRotatedParent(); });
  addReleaseAction([this] { PlaceItem(); });
}

void Lvl9PlaceShoe::RotateParent() {
  if (isPlaced) return;
  Tweens::rotate(&transform(), targetRot.z, kTurnTime);
  if (SpriteRenderer* r = FrontFixed.get()) r->sortingOrder = kHeldOrder;
}

void Lvl9PlaceShoe::ResetRotatedParent() {
  if (isPlaced) return;
  // Over the zone the piece keeps its turn, ready for the glide; elsewhere it turns back to 0.
  // This reads isInsideCollider, which PlaceItem clears.
  if (!isInsideCollider) Tweens::rotate(&transform(), 0.0f, kTurnTime);
  if (SpriteRenderer* r = FrontFixed.get()) r->sortingOrder = kRestOrder;
}

bool Lvl9PlaceShoe::isTarget(Collider2D& other) const {
  return TargetObj && &other.gameObject() == TargetObj.get();
}

void Lvl9PlaceShoe::PlaceItem() {
  if (!mayPlace()) return;
  isPlaced = true;
  isInsideCollider = false;
  GameObject* zone = TargetObj.get();
  kit::safely("front part zone collider", [zone] {
    if (Collider2D* c = zone ? zone->getComponent<Collider2D>() : nullptr) c->setEnabled(false);
  });
  BasicDrag* drag = Tool.get();
  if (drag) kit::lockDrag(*drag);
  if (zone) zone->setActive(false);
  if (drag)
    if (SpriteRenderer* sr = drag->thisSR.get()) sr->sortingOrder = kPlacedOrder;
  Transform* t = &transform();
  // This also ends a press turn that is still running, so the angle stays as it was at the
  // release.
  Tweens::kill(t);
  if (zone) {
    Tweens::scale(t, zone->transform().localScale(), kPlaceTime).setDelay(kPlaceDelay);
    Ref<Lvl9PlaceShoe> self = this;
    // The move ends 0.55 s after the release, and its callback does the swap first and then
    // reports to the level.
    Tweens::move(t, zone->transform().position(), kPlaceTime)
        .setDelay(kPlaceDelay)
        .onComplete([self] {
          if (!self) return;
          kit::setActive(self->ClipPlaced, true);
          self->gameObject().setActive(false);
          Level19* level = self->thisLevel ? self->thisLevel.get() : Level19::instance.get();
          if (level) level->Step7Done();
        });
  }
  kit::safely("front part place sound", [this] { playPlaceClip(); });
}

}  // namespace spruce
