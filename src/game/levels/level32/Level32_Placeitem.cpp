/*
 * Takes one dragged item from the player's hand onto its target and reports the landing. start()
 * hooks RotateParent() to the press and PlaceItem() to the release, while the collider callbacks
 * keep the drag's dontResetItIsInCollider flag in step with the target. A release that counts
 * locks the drag, swaps its running tweens for the landing and raises OnCompleteEvent while the
 * item is still moving. freeAgain() ends the locked span, which isPlaced marks.
 */
#include "game/levels/level32/Level32_Placeitem.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/core/VibrationManager.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level32/Level32.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level32_Placeitem, m("RotateParent", &Level32_Placeitem::RotateParent);
                m("PlaceItem", &Level32_Placeitem::PlaceItem);)

namespace {
constexpr float kCarryTurn = 0.5f;
constexpr float kMissTurn = 0.5f;
// Outlasts the landing, whose turn ends last at 0.4 + 0.5 = 0.9 s, so the item is at rest when its
// collider comes back.
constexpr float kFreeAgainDelay = 1.0f;
constexpr float kFadeDelay = 1.0f;
constexpr float kFadeTime = 0.5f;
// The landing: the turn after 0.4 s over 0.5 s, the scale and the move after 0.2 s over
// 0.25 s, and the local z to 0 a second later.
constexpr float kTurnDelay = 0.4f, kTurnTime = 0.5f;
constexpr float kLandDelay = 0.2f, kLandTime = 0.25f;
constexpr float kDepthDelay = 1.0f, kDepthTime = 0.01f;

// Prefers the collider assigned to the drag and falls back to one on the drag's own object. The
// result is null when there is neither, so callers check it.
Collider2D* colliderOf(BasicDrag& d) {
  return d.thisCollider ? d.thisCollider.get() : d.getComponent<Collider2D>();
}
}  // namespace

void Level32_Placeitem::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("ParentTool", Tool);
  f("ToolPlaceItem", ToolPlaceClip);
  f("tar_disable", tar_disable);
  f("OnCompleteEvent", OnCompleteEvent);
  f("vibrateOnPlace", vibrateOnPlace);
  f("currentTarget", currentTarget);
  f("finalRotation", finalRotation);
  f("layerNo", layerNo);
}

void Level32_Placeitem::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  const std::string me = "Level32_Placeitem on '" + gameObject().name + "': ";
  // The start rotation is read in world space and given back as a local one, and the landing
  // moves to the target's local position: the item and its target must share an unturned frame.
  if (BasicDrag* d = Tool.get()) {
    const Transform* p = d->transform().parent();
    // With a parent turned 30 degrees and an item at local 10, startRot would be 40, and a miss
    // would turn the item to local 40, which is world 70.
    if (p && std::abs(p->rotationZ()) > 1e-3f)
      problems.push_back(me + "its drag's parent is turned");
    if (currentTarget && currentTarget->transform().parent() != p)
      problems.push_back(me + "its currentTarget does not share its drag's parent");
  }
}

void Level32_Placeitem::start() {
  BasicDrag* d = Tool.get();
  if (!d) {
    Log::error("Level32_Placeitem on " + gameObject().name + ": ParentTool is not set");
    return;
  }
  startRot = d->transform().rotationZ();
  startPos = d->transform().position();
  addReleaseAction([this] { PlaceItem(); });
  addPressAction([this] { RotateParent(); });
}

void Level32_Placeitem::retarget(const Ref<GameObject>& target) {
  currentTarget = target;
  isInsideCollider = false;
  if (BasicDrag* d = Tool.get()) d->dontResetItIsInCollider = false;
}

void Level32_Placeitem::RotateParent() {
  if (BasicDrag* d = Tool.get()) Tweens::localRotate(&d->transform(), finalRotation.z, kCarryTurn);
}

bool Level32_Placeitem::isTarget(Collider2D& other) const {
  return currentTarget && &other.gameObject() == currentTarget.get();
}

void Level32_Placeitem::enteredTarget(Collider2D&) {
  if (BasicDrag* d = Tool.get()) d->dontResetItIsInCollider = true;
}

void Level32_Placeitem::leftTarget(Collider2D&) {
  // PlaceItem() switches colliders off itself, so an exit reported while placed says nothing about
  // the player's aim and must not clear the flag.
  if (isPlaced) return;
  if (BasicDrag* d = Tool.get()) d->dontResetItIsInCollider = false;
}

void Level32_Placeitem::PlaceItem() {
  BasicDrag* d = Tool.get();
  if (isPlaced || !currentTarget || !d) return;
  if (!mayPlace()) {
    // isPlaced stays false on a miss, so the next release is tried afresh.
    Tweens::localRotate(&d->transform(), startRot, kMissTurn);
    return;
  }
  // Set before the colliders below are touched, because leftTarget() relies on it, and before the
  // event, so that a second call during the landing returns at the top.
  isPlaced = true;
  isInsideCollider = false;
  GameObject* target = currentTarget.get();
  if (tar_disable) {
    kit::safely("target collider", [target] {
      if (auto* c = target->getComponent<Collider2D>()) c->setEnabled(false);
    });
    target->setActive(false);
  }
  if (Collider2D* c = colliderOf(*d)) c->setEnabled(false);
  d->setEnabled(false);
  d->canDrag = false;
  d->isDragging = false;
  Transform* t = &d->transform();
  // Stops the carry or miss turn, which would otherwise pull against the landing turn. It has to
  // come before the landing tweens are made, or it would end those as well.
  Tweens::kill(t);
  // The target's transform is still the goal when tar_disable has just switched the target off:
  // hiding it does not move it.
  const Transform& goal = target->transform();
  Tweens::localRotate(t, goal.localRotationZ(), kTurnTime).setDelay(kTurnDelay);
  Tweens::scale(t, goal.localScale(), kLandTime).setDelay(kLandDelay);
  Tweens::localMove(t, goal.localPosition(), kLandTime).setDelay(kLandDelay);
  Ref<Transform> tref = t;
  // The landing move also takes over the target's z, and this later step brings it to 0. x and y
  // are read when the timer fires, since at this point the item has not yet moved.
  Tweens::delayedCall(
      kDepthDelay,
      [tref] {
        if (Transform* tt = tref.get()) {
          Vec3 p = tt->localPosition();
          Tweens::localMove(tt, {p.x, p.y, 0}, kDepthTime);
        }
      },
      this);
  playPlaceClip();
  if (vibrateOnPlace)
    if (VibrationManager* v = VibrationManager::instance.get()) v->MediumImpact();
  // Handlers run now, about 0.2 s before the item starts to move towards the target. A stage that
  // needs it at rest has to add its own delay.
  OnCompleteEvent.invoke();
  Tweens::delayedCall(
      kFreeAgainDelay,
      [self = Ref<Level32_Placeitem>(this)] {
        if (Level32_Placeitem* p = self.get()) p->freeAgain();
      },
      this);
}

void Level32_Placeitem::freeAgain() {
  isPlaced = false;
  if (BasicDrag* d = Tool.get()) {
    // canDrag is left as it is: PlaceItem() cleared it, and the stage sets it again when the item
    // has another trip to make.
    if (Collider2D* c = colliderOf(*d)) c->setEnabled(true);
    d->setEnabled(true);
  }
}

void Level32_Placeitem::ChangeSpriteLayer(SpriteRenderer* renderer, int order) {
  kit::changeSpriteLayer(renderer, order);
}

void Level32_Placeitem::ChangeItemLayer(SpriteRenderer* renderer) {
  BasicDrag* d = Tool.get();
  static const std::vector<Ref<SpriteRenderer>> kNone;
  kit::changeItemLayer(renderer, d ? d->childSprite : kNone, layerNo);
  // The renderer is looked up when the timer fires, as the item or its drag may be gone by then.
  // The fade ends, and the object goes off, 1.0 + 0.5 = 1.5 s after the call.
  Tweens::delayedCall(
      kFadeDelay,
      [self = Ref<Level32_Placeitem>(this)] {
        Level32_Placeitem* p = self.get();
        BasicDrag* drag = p ? p->Tool.get() : nullptr;
        if (!drag || drag->childSprite.empty()) return;
        auto* first = kit::at(drag->childSprite, 0, "Level32_Placeitem on " + p->gameObject().name,
                              "childSprite");
        if (!first || !*first) return;
        Ref<SpriteRenderer> r = *first;
        Tweens::fade(r.get(), 0.0f, kFadeTime).onComplete([r] {
          if (SpriteRenderer* s = r.get()) s->gameObject().setActive(false);
        });
      },
      this);
}

}  // namespace spruce
