/*
 * Moves this object aside along local x when a listed item is pressed and brings it back, after a
 * delay, on release. The start step stores the resting position and hooks both events of each
 * item; destruction takes the same hooks off. One picked flag, shared by both handlers, makes
 * slides aside and slides back alternate.
 */
#include "game/levels/kit/SlideAsideBin.h"

#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/core/AudioController.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(SlideAsideBin, m("ItemPicked", &SlideAsideBin::ItemPicked);
                m("ItemReleased", &SlideAsideBin::ItemReleased);)

void SlideAsideBin::fields(Fields& f) {
  Super::fields(f);
  f("allItems", allItems);
  f("animationDuration", animationDuration);
  f("moveSound", moveSound);
}

void SlideAsideBin::start() {
  Vec3 p = transform().localPosition();
  originalPos = {p.x, p.y};
  Ref<SlideAsideBin> self = this;
  for (auto& item : allItems) {
    BasicDrag* d = item.get();
    if (!d) continue;
    Hook h{item, {}, {}};
    h.down = d->OnMouseDownEvent.add([self] {
      if (SlideAsideBin* b = self.get()) b->ItemPicked();
    });
    h.up = d->OnMouseUpEvent.add([self] {
      if (SlideAsideBin* b = self.get()) b->ItemReleased();
    });
    hooks_.push_back(h);
  }
}

void SlideAsideBin::onDestroy() {
  for (auto& h : hooks_)
    if (BasicDrag* d = h.item.get()) {
      d->OnMouseDownEvent.remove(h.down);
      d->OnMouseUpEvent.remove(h.up);
    }
  hooks_.clear();
}

void SlideAsideBin::ItemPicked() {
  // A second item pressed while one is held changes nothing, and the first release of either sends
  // the bin back.
  if (isItemPicked) return;
  isItemPicked = true;
  Transform* t = &transform();
  // Drops a return that is still waiting or running, which would otherwise pull the bin home under
  // the newly held item.
  Tweens::kill(t);
  Ref<SlideAsideBin> self = this;
  // The target is counted from the stored start, not the current x, so an interrupted slide cannot
  // drift: start 2.0 and slideBy 1.2 give 0.8 each time.
  Tweens::localMoveX(t, originalPos.x - slideBy(), animationDuration)
      .setEase(Ease::Linear)
      .onComplete([self] {
        if (SlideAsideBin* b = self.get()) b->playMoveSound();
      });
}

void SlideAsideBin::ItemReleased() {
  if (!isItemPicked) return;
  isItemPicked = false;
  Ref<SlideAsideBin> self = this;
  // With the defaults the 0.3 s delay outlasts the 0.2 s slide aside, so the two moves do not
  // overlap.
  Tweens::localMoveX(&transform(), originalPos.x, animationDuration)
      .setEase(Ease::Linear)
      .setDelay(backDelay())
      .onComplete([self] {
        if (SlideAsideBin* b = self.get()) b->playMoveSound();
      });
}

void SlideAsideBin::playMoveSound() const {
  if (!moveSound) return;
  kit::safely("bin sound", [this] {
    if (AudioController* a = AudioController::instance.get()) a->PlayAnySfx(2, moveSound, 0);
  });
}

}  // namespace spruce
