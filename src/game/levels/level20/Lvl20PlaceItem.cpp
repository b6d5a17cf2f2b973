/*
 * Animates a piece into the bin: PlaceItem() checks its points and starts sink(), a timed routine
 * in which tweens move the piece while waits of the same length keep the stages in order, 0.3 s +
 * 0.6 s = 0.9 s in all.
 */
#include "game/levels/level20/Lvl20PlaceItem.h"

#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level20/Level20.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl20PlaceItem)

namespace {
constexpr float kDropTime = 0.3f;
constexpr float kSinkTime = 0.6f;
constexpr int kDropClip = 2;
}  // namespace

void Lvl20PlaceItem::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("orderOfSpriteWhilePlacing", orderOfSpriteWhilePlacing);
  f("Target", Target);
  f("Target2", Target2);
}

void Lvl20PlaceItem::validate(std::vector<std::string>& problems) const {
  if (!Target || !Target2)
    problems.push_back("Target (the mouth's height) and Target2 (the bottom) must be set");
}

void Lvl20PlaceItem::PlaceItem(Transform* item) {
  if (!item || !Target || !Target2) return;
  startRoutine(sink(item));
}

Routine Lvl20PlaceItem::sink(Ref<Transform> item) {
  // Any tween still running on the piece would compete with the drop.
  Tweens::kill(item.get());
  Tweens::moveY(item.get(), Target->position().y, kDropTime);
  Level20* level = thisLevel.get();
  if (!level) level = Level20::instance.get();
  if (level) level->playClip(0, kDropClip);
  co_await wait(kDropTime);
  // The piece can be destroyed during a wait, so the Ref is tested again after each one.
  if (!item) co_return;
  kit::safely("rubbish mask", [&] {
    if (auto* sr = item->getComponent<SpriteRenderer>()) {
      sr->sortingOrder = orderOfSpriteWhilePlacing;
      sr->setMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    }
  });
  Tweens::kill(item.get());
  Tweens::scale(item.get(), 0.0f, kSinkTime);
  // If Target2 has gone by now, the piece shrinks where it is.
  Tweens::move(item.get(), Target2 ? Target2->position() : item->position(), kSinkTime);
  co_await wait(kSinkTime);
  if (item) item->gameObject().setActive(false);
}

}  // namespace spruce
