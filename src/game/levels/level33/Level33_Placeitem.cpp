/*
 * Carries one dragged item from press to release: start() hooks OnPickItem and PlaceItem to the
 * drag, the trigger callbacks follow whether the item is over its target, and PlaceItem either
 * drops it there or turns it back. Movement and rotation act on item(), the object of the Tool
 * drag when one is set, while the sprite has its own reference. isPlaced is the shared latch: once
 * it is set, later presses and trigger events are ignored.
 */
#include "game/levels/level33/Level33_Placeitem.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/core/VibrationManager.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level33/Level33.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level33_Placeitem, m("setparent", &Level33_Placeitem::setparent);)

namespace {
constexpr float kTurnBackTime = 0.5f;
constexpr int kPickedOrder = 101;
}  // namespace

void Level33_Placeitem::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("ParentTool", Tool);
  f("itemType", itemType);
  f("placeSound", ToolPlaceClip);
  f("vibrateOnPlace", vibrateOnPlace);
  f("randomizePosition", randomizePosition);
  f("randomRadius", randomRadius);
  f("thisSpriteRenderer", thisSpriteRenderer);
  f("defaultSprite", defaultSprite);
  f("pickedSprite", pickedSprite);
  f("dustbin", dustbin);
  f("jumpPlacement", jumpPlacement);
  f("jumpAmount", jumpAmount);
  f("change_Sp_OnPlace", change_Sp_OnPlace);
}

void Level33_Placeitem::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!dustbin)
    problems.push_back("dustbin (the item's place) is not set");
  else if (!dustbin->getComponent<Collider2D>())
    problems.push_back("dustbin '" + dustbin->name + "' has no collider to drop into");
}

Level33* Level33_Placeitem::level() const {
  return thisLevel ? thisLevel.get() : Level33::instance.get();
}

// Falls back to this component's own transform when no drag is set, so callers never get null.
Transform* Level33_Placeitem::item() const {
  BasicDrag* d = Tool.get();
  return d ? &d->transform() : const_cast<Transform*>(&transform());
}

void Level33_Placeitem::setparent() {
  if (GameObject* p = gameObject().parent()) Tool = p->getComponent<BasicDrag>();
}

void Level33_Placeitem::start() {
  addPressAction([this] { OnPickItem(); });
  addReleaseAction([this] { PlaceItem(); });
  Transform* t = item();
  // Both values are read before the random offset below, so startPos keeps the unscattered
  // position; its z is used again when the item is dropped.
  startPos = t->position();
  startRot = t->rotationZ();
  if (!defaultSprite)
    if (SpriteRenderer* sr = thisSpriteRenderer.get()) defaultSprite = sr->sprite();
  if (randomizePosition) {
    Random& rnd = World::get().random();
    // The square root spreads the points evenly over the disc instead of crowding them at the
    // centre. With a random value of 0.25, r is 0.5, and a randomRadius of 0.5 puts the item 0.25
    // from its start.
    const float a = rnd.range(0.0f, 6.2831853f), r = std::sqrt(rnd.value());
    t->setPosition(startPos +
                   Vec3{r * std::cos(a) * randomRadius, r * std::sin(a) * randomRadius, 0});
  }
}

bool Level33_Placeitem::isTarget(Collider2D& other) const {
  return itemType == "trash" && dustbin && &other.gameObject() == dustbin.get();
}

void Level33_Placeitem::onTriggerEnter2D(Collider2D& other) {
  if (isPlaced || !isTarget(other)) return;
  Super::onTriggerEnter2D(other);
  if (BasicDrag* d = Tool.get()) d->dontResetItIsInCollider = true;
}

void Level33_Placeitem::onTriggerExit2D(Collider2D& other) {
  // An exit after placing is ignored too, so the drag's flag stays true while the item moves onto
  // its target.
  if (isPlaced || !isTarget(other)) return;
  Super::onTriggerExit2D(other);
  if (BasicDrag* d = Tool.get()) d->dontResetItIsInCollider = false;
}

void Level33_Placeitem::OnPickItem() {
  if (isPlaced) return;
  if (SpriteRenderer* sr = thisSpriteRenderer.get(); sr && pickedSprite)
    sr->setSprite(pickedSprite);
}

void Level33_Placeitem::PlaceItem() {
  BasicDrag* d = Tool.get();
  if (!mayPlace() || !dustbin || itemType != "trash" || !d) {
    if (isPlaced) return;
    if (SpriteRenderer* sr = thisSpriteRenderer.get(); sr && defaultSprite)
      sr->setSprite(defaultSprite);
    Tweens::localRotate(item(), startRot, kTurnBackTime);
    return;
  }
  isPlaced = true;
  isInsideCollider = false;
  kit::lockDrag(*d);
  Transform& target = dustbin->transform();
  kit::DropRecipe how;
  how.rotation = {0.4f, 0.5f};
  how.scale = {0.25f, 0.5f};
  how.position = jumpPlacement ? kit::DropChannel{0, 0.5f} : kit::DropChannel{0.05f, 0.25f};
  // The depth changes only once the move has ended: at 0.05 + 0.25 = 0.3 seconds for a plain drop,
  // or 0 + 0.5 = 0.5 seconds for a hop.
  how.depth = {how.position.delay + how.position.duration, 0.01f};
  how.hopHeight = jumpPlacement ? jumpAmount : 0;
  how.scatterRadius = randomizePosition ? randomRadius : 0;
  // Turns the starting world z into a local z by taking off the parent's offset, which holds while
  // the parents only shift z. With local z -1, world z 1 and startPos.z 1.5, the result is -0.5,
  // which is 1.5 in the world.
  how.z = item()->localPosition().z - item()->position().z + startPos.z;
  kit::dropOnto(*item(), target, how);
  if (change_Sp_OnPlace)
    if (SpriteRenderer* sr = thisSpriteRenderer.get()) {
      if (pickedSprite) sr->setSprite(pickedSprite);
      sr->sortingOrder = kPickedOrder;
    }
  playPlaceClip();
  if (vibrateOnPlace)
    kit::safely("place haptic", [] {
      if (VibrationManager* v = VibrationManager::instance.get()) v->MediumImpact();
    });
  // Reported as soon as the drop has been started, so the item may still be moving when the level
  // hears of it.
  if (Level33* l = level()) l->OnItemPlaced(*this, itemType);
}

}  // namespace spruce
