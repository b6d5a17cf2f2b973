/*
 * Trigger callbacks track whether an item overlaps its target, and the drag's mouse-up event makes
 * SpinePlacer act on that flag. A placed item locks its drag, tweens to the target and reports to
 * SpineLevel, which counts up to itemsTotal and then finishes through a delayed call. The drag
 * must be set before start() runs, level and target before a drop.
 */
#pragma once
// A two-cookie test level: each cookie dropped in the jar is placed, and the second one
// completes the level, as a real level's last step does.
#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/core/GameManager.h"
#include "game/core/LevelData.h"
#include "game/core/Statics.h"
#include "game/levels/kit/LevelKit.h"

namespace spruce::test {

class SpineLevel : public LevelData {
  SPRUCE_COMPONENT(SpineLevel, LevelData)
  int itemsTotal = 2;
  int itemsPlaced = 0;
  int completeCalls = 0;
  int coffeeBreakToggle = -1;  // the remote toggle the first item's step offers, if any
  void fields(engine::Fields& f) override {
    Super::fields(f);
    f("itemsTotal", itemsTotal);
    f("coffeeBreakToggle", coffeeBreakToggle);
  }
  void ItemPlaced() {
    ++itemsPlaced;
    Statics::GA_CustomStringEvent("Spine_Step" + std::to_string(itemsPlaced) + "_Comp");
    // Only the first placement can ask for the break; the default of -1 fails the second test.
    if (itemsPlaced == 1 && coffeeBreakToggle >= 0) kit::requestCoffeeBreak(coffeeBreakToggle);
    // With a total of 2, the first call returns here (1 < 2) and the second goes on.
    if (itemsPlaced < itemsTotal) return;
    GameManager::instance->isComplete = true;
    GameManager::instance->isPaused = true;
    // The string must match the registered name; both flags above are already set during the
    // delay.
    invoke("LevelComplete", 1.0f);
  }
  void LevelComplete() {
    ++completeCalls;
    GameManager::instance->Complete();
  }
};

class SpinePlacer : public engine::Component {
  SPRUCE_COMPONENT(SpinePlacer, engine::Component)
  engine::Ref<SpineLevel> level;
  engine::Ref<engine::GameObject> target;
  engine::Ref<BasicDrag> drag;
  bool isInsideCollider = false;
  bool isPlaced = false;
  void fields(engine::Fields& f) override {
    Super::fields(f);
    f("level", level);
    f("target", target);
    f("drag", drag);
  }
  void start() override {
    // Held as a Ref so the handler can skip a component that is gone.
    engine::Ref<SpinePlacer> self = this;
    drag->OnMouseUpEvent.add([self] {
      if (self) self->check();
    });
  }
  void onTriggerEnter2D(engine::Collider2D& other) override {
    if (!isPlaced && &other.gameObject() == target.get()) isInsideCollider = true;
  }
  void onTriggerExit2D(engine::Collider2D& other) override {
    if (&other.gameObject() == target.get()) isInsideCollider = false;
  }
  void check() {
    // A release off the target does nothing, and isPlaced keeps an item from counting twice.
    if (isPlaced || !isInsideCollider) return;
    BasicDrag* d = drag.get();
    d->isPlacedCannotMove = true;
    d->canDrag = false;
    d->isDragging = false;
    if (d->thisCollider) d->thisCollider->setEnabled(false);
    d->setEnabled(false);
    // A tween still running on this transform would compete with the move below.
    engine::Tweens::kill(&transform());
    engine::Tweens::move(&transform(), target->transform().position(), 0.3f);
    isPlaced = true;
    isInsideCollider = false;
    level->ItemPlaced();
  }
};

inline void registerSpineLevel() {
  (void)SpineLevel::staticClass();
  (void)SpinePlacer::staticClass();
}

}  // namespace spruce::test
