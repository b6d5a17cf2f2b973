/*
 * Records the resting look of the given objects once, at construction, then switches between held
 * and resting looks with start() and stop(). attach() binds the two to a pair of actions whose
 * lambdas share ownership, so the object lives as long as either lambda does. running_ turns
 * stop() into a no-op unless a start() came before it, so the release after a refused press
 * changes nothing.
 */
#include "game/levels/kit/HeldEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/levels/kit/LevelKit.h"

using namespace engine;

namespace spruce {

HeldEffects::HeldEffects(Spec spec) : spec_(std::move(spec)) {
  // The resting state is what the template set, read before the first press changes it.
  if (SpriteRenderer* r = spec_.picture.get()) restPicture_ = r->sprite();
  // A given tiltBackZ wins over the angle found here, even when it is 0, because value_or tests
  // presence and not the value.
  if (Transform* t = spec_.tilted.get()) restTiltZ_ = spec_.tiltBackZ.value_or(t->localRotationZ());
  if (Transform* t = spec_.turned.get()) restTurnZ_ = t->localRotationZ();
  if (SpriteRenderer* r = spec_.raised.get()) restOrder_ = r->sortingOrder;
}

std::shared_ptr<HeldEffects> HeldEffects::attach(Action& down, Action& up, Spec spec) {
  auto fx = std::make_shared<HeldEffects>(std::move(spec));
  down.add([fx] {
    if (!kit::inputRefused()) fx->start();
  });
  // Not gated by the pause: a release while paused must still end what the press started.
  up.add([fx] { fx->stop(); });
  return fx;
}

void HeldEffects::start() {
  running_ = true;
  if (SpriteRenderer* r = spec_.picture.get(); r && spec_.heldPicture)
    r->setSprite(spec_.heldPicture);
  if (ParticleSystem* p = spec_.particles.get()) p->play();
  if (AudioSource* s = spec_.sound.get()) {
    fade_.kill();
    // A press during the fade-out finds the source still playing and fades up from the present
    // volume; one that is not playing starts from silence.
    if (!s->isPlaying()) {
      s->volume = 0;
      s->play();
    }
    fade_ = Tweens::to(
        s, [s] { return s->volume; }, [s](float v) { s->volume = v; }, spec_.volume, spec_.fadeIn);
  }
  if (Transform* t = spec_.tilted.get()) {
    tilt_.kill();
    tilt_ = Tweens::localRotate(t, spec_.tiltZ, spec_.tiltTime);
  }
  if (Transform* t = spec_.turned.get()) {
    turn_.kill();
    if (spec_.wobble) {
      // With a rest angle of 10 and turnZ 5, the wobble starts at 5 and swings between 5 and 15.
      t->setLocalRotationZ(restTurnZ_ - spec_.turnZ);
      turn_ = Tweens::localRotate(t, restTurnZ_ + spec_.turnZ, spec_.turnTime)
                  .setLoops(-1, LoopType::Yoyo);
    } else {
      // Each loop adds turnZ to where the last one ended: from 0 with 30, the angle goes to 30,
      // 60, 90 and on.
      turn_ = Tweens::localRotate(t, spec_.turnZ, spec_.turnTime)
                  .setRelative()
                  .setLoops(-1, LoopType::Incremental);
    }
  }
  if (SpriteRenderer* r = spec_.raised.get()) r->sortingOrder = spec_.heldOrder;
  for (auto& o : spec_.shown) kit::setActive(o, true);
  for (auto& o : spec_.hidden) kit::setActive(o, false);
  for (auto& r : spec_.hiddenRenderers)
    if (SpriteRenderer* sr = r.get()) sr->setEnabled(false);
}

void HeldEffects::stop() {
  if (!running_) return;
  running_ = false;
  if (SpriteRenderer* r = spec_.picture.get(); r && spec_.heldPicture) r->setSprite(restPicture_);
  if (ParticleSystem* p = spec_.particles.get()) p->stop();
  if (AudioSource* s = spec_.sound.get()) {
    fade_.kill();
    Ref<AudioSource> src = s;
    // The pause waits for the end of the fade, so the sound dies away instead of being cut at the
    // release.
    fade_ = Tweens::to(
                s, [s] { return s->volume; }, [s](float v) { s->volume = v; }, 0.0f, spec_.fadeOut)
                .onComplete([src] {
                  if (AudioSource* a = src.get()) a->pause();
                });
  }
  if (Transform* t = spec_.tilted.get()) {
    tilt_.kill();
    tilt_ = Tweens::localRotate(t, restTiltZ_, spec_.tiltTime);
  }
  if (Transform* t = spec_.turned.get()) {
    turn_.kill();
    // The killed tween leaves the object somewhere in mid-swing, so the resting angle is set
    // outright.
    if (spec_.wobble) t->setLocalRotationZ(restTurnZ_);
  }
  if (SpriteRenderer* r = spec_.raised.get()) r->sortingOrder = restOrder_;
  for (auto& o : spec_.shown) kit::setActive(o, false);
  for (auto& o : spec_.hidden) kit::setActive(o, true);
  for (auto& r : spec_.hiddenRenderers)
    if (SpriteRenderer* sr = r.get()) sr->setEnabled(true);
}

}  // namespace spruce
