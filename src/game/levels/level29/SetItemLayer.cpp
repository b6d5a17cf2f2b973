/*
 * Raises a sprite's sorting order on the mouse-down event of a paint or drag tool and puts it back
 * on mouse-up. start() saves the resting order and subscribes to whichever tools are set;
 * onDestroy() unsubscribes with the stored tokens.
 */
#include "game/levels/level29/SetItemLayer.h"

#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/scratch/PaintDragNew.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(SetItemLayer, m("OnPicked", &SetItemLayer::OnPicked);
                m("OnRelease", &SetItemLayer::OnRelease);)

namespace {
constexpr int kRaise = 10;
}

void SetItemLayer::fields(Fields& f) {
  Super::fields(f);
  f("painttool", painttool);
  f("dragtool", dragtool);
  f("spriterenderer", spriterenderer);
}

void SetItemLayer::start() {
  if (SpriteRenderer* r = spriterenderer.get()) order = r->sortingOrder;
  // The callbacks are kept by the tools' events, so they hold a Ref and test it instead of
  // capturing this.
  Ref<SetItemLayer> self = this;
  auto picked = [self] {
    if (SetItemLayer* s = self.get()) s->OnPicked();
  };
  auto released = [self] {
    if (SetItemLayer* s = self.get()) s->OnRelease();
  };
  if (PaintDragNew* p = painttool.get()) {
    paintDown_ = p->OnMouseDownEvent.add(picked);
    paintUp_ = p->OnMouseUpEvent.add(released);
  }
  if (BasicDrag* d = dragtool.get()) {
    dragDown_ = d->OnMouseDownEvent.add(picked);
    dragUp_ = d->OnMouseUpEvent.add(released);
  }
}

void SetItemLayer::onDestroy() {
  if (PaintDragNew* p = painttool.get()) {
    p->OnMouseDownEvent.remove(paintDown_);
    p->OnMouseUpEvent.remove(paintUp_);
  }
  if (BasicDrag* d = dragtool.get()) {
    d->OnMouseDownEvent.remove(dragDown_);
    d->OnMouseUpEvent.remove(dragUp_);
  }
}

void SetItemLayer::OnPicked() {
  // Counted from the saved order, not the current one, so two picks in a row still end at the same
  // height: 5 becomes 15, not 25.
  kit::changeSpriteLayer(spriterenderer.get(), order + kRaise);
}

void SetItemLayer::OnRelease() {
  kit::changeSpriteLayer(spriterenderer.get(), order);
}

}  // namespace spruce
