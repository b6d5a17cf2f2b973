/*
 * Ties the sponge's sound to its drag events and, on a release during Level30's Rinse step, puts
 * the sponge down. start attaches the held effect and subscribes HideFoam to the mouse-up event;
 * onDisable takes that subscription back. In other steps a release just stops the sound.
 */
#include "game/levels/level30/Sponch_Detect.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/HeldEffects.h"
#include "game/levels/level30/Level30.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Sponch_Detect, m("OnToolPick", &Sponch_Detect::OnToolPick);
                m("HideFoam", &Sponch_Detect::HideFoam);)

namespace {
constexpr float kFoamOut = 0.75f, kPutDownDelay = 1.0f;
}

void Sponch_Detect::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("parentTool", parentTool);
  f("foamSprite", foamSprite);
  f("mainSprite", mainSprite);
  f("toolSfx", toolSfx);
}

void Sponch_Detect::start() {
  BasicDrag* d = parentTool.get();
  if (d) {
    HeldEffects::Spec spec;
    spec.sound = toolSfx;
    sound_ = HeldEffects::attach(d->OnMouseDownEvent, d->OnMouseUpEvent, spec);
    // The listener holds a Ref, not a raw this, so an event raised after the component is gone
    // finds null and does nothing.
    Ref<Sponch_Detect> self = this;
    hideToken_ = d->OnMouseUpEvent.add([self] {
      if (Sponch_Detect* s = self.get()) s->HideFoam();
    });
  }
  if (SpriteRenderer* m = mainSprite.get()) m->sortingOrder = 0;
}

void Sponch_Detect::onDisable() {
  if (BasicDrag* d = parentTool.get(); d && hideToken_) d->OnMouseUpEvent.remove(hideToken_);
  hideToken_ = 0;
}

void Sponch_Detect::OnToolPick() {
  if (sound_) sound_->start();
}

void Sponch_Detect::HideFoam() {
  // With neither a bound level nor an instance, the put-down is skipped and the sound still stops.
  Level30* level = thisLevel ? thisLevel.get() : Level30::instance.get();
  if (level && level->currentStep() == Level30::LevelStep::Rinse) {
    if (BasicDrag* d = parentTool.get()) d->canDrag = false;
    if (SpriteRenderer* f = foamSprite.get()) Tweens::fade(f, 0, kFoamOut);
    Ref<SpriteRenderer> main = mainSprite;
    // The sorting order drops at 1 s, after the 0.75 s foam fade has ended.
    Tweens::delayedCall(
        kPutDownDelay,
        [main] {
          if (SpriteRenderer* m = main.get()) m->sortingOrder = 0;
        },
        this);
  }
  if (sound_) sound_->stop();
}

}  // namespace spruce
