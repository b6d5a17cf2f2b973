/*
 * Replays a tween on a timer and kills it when the tool it belongs to is pressed. The press
 * subscription is made in start() and dropped in onDisable(); the repeats begin only when
 * AnimateItem() is called.
 */
#include "game/levels/level30/Animate_Selection.h"

#include "engine/data/Fields.h"
#include "engine/tween/TweenAnimation.h"
#include "game/core/BasicDrag.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Animate_Selection, m("PlayAnim", &Animate_Selection::PlayAnim);
                m("StopAnim", &Animate_Selection::StopAnim);
                m("AnimateItem", &Animate_Selection::AnimateItem);)

namespace {
constexpr float kFirstPlay = 0.25f;
}

void Animate_Selection::fields(Fields& f) {
  Super::fields(f);
  f("parentTool", parentTool);
  f("isLoop", isLoop);
  f("loopDelay", loopDelay);
  f("anim", anim);
}

void Animate_Selection::start() {
  if (BasicDrag* d = parentTool.get()) {
    Ref<Animate_Selection> self = this;
    stopToken_ = d->OnMouseDownEvent.add([self] {
      if (Animate_Selection* a = self.get()) a->StopAnim();
    });
  }
}

void Animate_Selection::onDisable() {
  // Token 0 stands for no subscription, so a disable before start() or a second disable removes
  // nothing.
  if (BasicDrag* d = parentTool.get(); d && stopToken_) d->OnMouseDownEvent.remove(stopToken_);
  stopToken_ = 0;
}

void Animate_Selection::AnimateItem() {
  // With the default loopDelay of 2 the plays come at 0.25 s, 2.25 s, 4.25 s and so on.
  if (isLoop) invokeRepeating("PlayAnim", kFirstPlay, loopDelay);
}

void Animate_Selection::PlayAnim() {
  if (TweenAnimation* a = anim.get()) a->restart();
}

void Animate_Selection::StopAnim() {
  if (TweenAnimation* a = anim.get()) a->kill();
}

}  // namespace spruce
