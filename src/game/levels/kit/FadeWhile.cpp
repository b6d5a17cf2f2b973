/*
 * Tests a condition at a fixed period and restarts or stops a fade to match; begin() makes the
 * first check at once and update() counts down to the later ones.
 */
#include "game/levels/kit/FadeWhile.h"

#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"

namespace spruce {

SPRUCE_REGISTER(FadeWhile)

void FadeWhile::fields(engine::Fields& f) {
  Super::fields(f);
  f("picture", picture);
  f("checkEvery", checkEvery);
  f("fadeTime", fadeTime);
  f("doneBelow", doneBelow);
}

void FadeWhile::begin(std::function<bool()> condition, std::function<void()> onFaded) {
  if (begun_) return;
  begun_ = true;
  condition_ = std::move(condition);
  onFaded_ = std::move(onFaded);
  untilCheck_ = 0;
  check();
}

void FadeWhile::update() {
  if (!begun_ || faded_) return;
  untilCheck_ -= engine::Time::deltaTime();
  if (untilCheck_ <= 0) check();
}

void FadeWhile::check() {
  // A zero or negative period falls back to 0.5 s instead of checking on every frame.
  untilCheck_ = checkEvery > 0 ? checkEvery : 0.5f;
  engine::SpriteRenderer* sr = picture.get();
  if (!sr || faded_) return;
  fade_.kill();
  if (sr->color().a < doneBelow) {
    // Set before the callback runs, so no later check can run it again.
    faded_ = true;
    sr->setEnabled(false);
    if (onFaded_) onFaded_();
    return;
  }
  if (!condition_ || condition_()) fade_ = engine::Tweens::fade(sr, 0, fadeTime);
}

}  // namespace spruce
