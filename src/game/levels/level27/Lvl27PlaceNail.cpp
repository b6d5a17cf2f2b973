/*
 * Swaps a nail's picture while it is dragged and, once it is let go over its finger's spot, hands
 * over to the spot's own renderer. start() hooks the handlers to press and release, isTarget()
 * names the object that counts as the spot, and isInsideCollider keeps the held picture on a
 * release there. PlaceItem() then sets the flags, locks the drag, tweens the nail home and tells
 * the level.
 */
#include "game/levels/level27/Lvl27PlaceNail.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level27/Level27.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl27PlaceNail, m("EnableSprite", &Lvl27PlaceNail::EnableSprite);
                m("DisableSprite", &Lvl27PlaceNail::DisableSprite);
                m("PlaceItem", &Lvl27PlaceNail::PlaceItem);)

namespace {
constexpr float kPlaceTime = 0.5f;
constexpr float kPlaceDelay = 0.05f;
constexpr float kCarriedTop = 6.5f;  // the nail may be carried up to the fingertips
}  // namespace

void Lvl27PlaceNail::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("ParentTool", Tool);
  f("ToolPicked", ToolPicked);
  f("ToolNormal", ToolNormal);
  f("TargetObj", TargetObj);
  f("isPlaced", isPlaced);
  f("isInsideCollider", isInsideCollider);
}

void Lvl27PlaceNail::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!TargetObj) problems.push_back("Lvl27PlaceNail: TargetObj (the finger's spot) is not set");
  if (!ToolPicked || !ToolNormal)
    problems.push_back("Lvl27PlaceNail: ToolPicked and ToolNormal are not both set");
  if (Tool && !Tool->getComponent<SpriteRenderer>())
    problems.push_back("Lvl27PlaceNail: the nail has no picture to swap");
}

void Lvl27PlaceNail::start() {
  addPressAction([this] { EnableSprite(); });
  // Added before PlaceItem, which clears isInsideCollider: run after it, DisableSprite would put
  // the tray picture on a nail already placed.
  addReleaseAction([this] { DisableSprite(); });
  addReleaseAction([this] { PlaceItem(); });
  if (BasicDrag* d = Tool.get()) d->ClampY_H = kCarriedTop;
}

bool Lvl27PlaceNail::isTarget(Collider2D& other) const {
  // Compares objects, not colliders, so a second collider on the spot's object counts as well.
  return TargetObj && &other.gameObject() == &TargetObj->gameObject();
}

void Lvl27PlaceNail::show(const std::shared_ptr<Sprite>& picture) const {
  BasicDrag* d = Tool.get();
  if (SpriteRenderer* sr = d ? d->thisSR.get() : nullptr) sr->setSprite(picture);
}

void Lvl27PlaceNail::EnableSprite() {
  show(ToolPicked);
}

void Lvl27PlaceNail::DisableSprite() {
  if (!isInsideCollider) show(ToolNormal);
}

// Let go over its spot (and not under a pop-up): laid on the finger, then the spot shows it.
void Lvl27PlaceNail::PlaceItem() {
  if (!mayPlace()) return;
  show(ToolPicked);
  isPlaced = true;
  isInsideCollider = false;
  Ref<SpriteRenderer> spot = TargetObj;
  kit::safely("nail spot collider", [&spot] {
    if (auto* c = spot ? spot->getComponent<Collider2D>() : nullptr) c->setEnabled(false);
  });
  if (BasicDrag* d = Tool.get()) kit::lockDrag(*d);
  Transform* t = &transform();
  Tweens::kill(t);
  Tweens::localRotate(t, 0.0f, kPlaceTime);
  // Without a spot the nail "moves" to where it already is, so the completion below still runs and
  // switches it off.
  Vec3 to = spot ? spot->transform().position() : t->position();
  Ref<GameObject> nail = &gameObject();
  // Captured by value because the callback runs about 0.55 s later (0.05 delay + 0.5 move), long
  // after this method has returned.
  Tweens::move(t, to, kPlaceTime).setDelay(kPlaceDelay).onComplete([spot, nail] {
    if (spot) spot->setEnabled(true);
    kit::setActive(nail, false);
  });
  playPlaceClip();
  Level27* level = thisLevel ? thisLevel.get() : Level27::instance.get();
  if (level) level->FingerNailPlaced();
}

}  // namespace spruce
