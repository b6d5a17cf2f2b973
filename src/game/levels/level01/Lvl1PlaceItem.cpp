/*
 * Animates a thrown item into a bin: it falls to the height of Target, then shrinks and moves to
 * Target2 behind a sprite mask, and is finally switched off.
 */
#include "game/levels/level01/Lvl1PlaceItem.h"

#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level01/Level1.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl1PlaceItem)

namespace {
constexpr float kDropTime = 0.3f;
constexpr float kSinkTime = 0.6f;
}  // namespace

void Lvl1PlaceItem::fields(Fields& f) {
  Super::fields(f);
  f("binType", binType);
  f("Target", Target);
  f("Target2", Target2);
  f("orderOfSpriteWhilePlacing", orderOfSpriteWhilePlacing);
}

void Lvl1PlaceItem::validate(std::vector<std::string>& problems) const {
  if (!isBinType(binType))
    problems.push_back("binType " + std::to_string(int(binType)) + " is no kind");
  if (!Target || !Target2)
    problems.push_back("Target (drop height) and Target2 (inside) must be set");
}

void Lvl1PlaceItem::PlaceItem(Transform* item) {
  // With either point unset the item is left where it is, which is why validate asks for both.
  if (!item || !Target || !Target2) return;
  Tweens::kill(item);
  Ref<Transform> it = item;
  Ref<Lvl1PlaceItem> self = this;
  // The two parts run in a chain, 0.3 seconds of fall and 0.6 of sinking, so the item is gone
  // after 0.9 seconds. Only y changes in the fall.
  Tweens::moveY(item, Target->position().y, kDropTime).onComplete([it, self] {
    if (!it || !self) return;
    kit::safely("item mask", [&] {
      if (auto* sr = it->getComponent<SpriteRenderer>()) {
        // The mask and order wait for the end of the fall, since an item masked earlier would
        // vanish while still above the bin.
        sr->sortingOrder = self->orderOfSpriteWhilePlacing;
        sr->setMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
      }
    });
    Tweens::scale(it.get(), 0.0f, kSinkTime);
    Vec3 inside = self->Target2 ? self->Target2->position() : it->position();
    Tweens::move(it.get(), inside, kSinkTime).onComplete([it] {
      if (it) it->gameObject().setActive(false);
    });
    if (Level1* level = Level1::instance.get()) level->playClip(0, 2, 0);
  });
}

}  // namespace spruce
