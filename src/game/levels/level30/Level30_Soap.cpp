/*
 * Runs the soap's single press: the idle wobble is stopped, the animator enabled, a drop faded in
 * and out with foam following, the sponge's collider switched on and three droplet sounds played.
 * These run side by side on their own delays, all counted from the press. The isDone flag lets the
 * sequence start only once.
 */
#include "game/levels/level30/Level30_Soap.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "game/core/AudioController.h"
#include "game/levels/kit/LevelKit.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level30_Soap, m("PlayAnim", &Level30_Soap::PlayAnim);
                m("StopAnim", &Level30_Soap::StopAnim);
                m("AnimateItem", &Level30_Soap::AnimateItem);)

namespace {
constexpr float kWobbleFirst = 0.25f, kWobbleEvery = 3.0f;
constexpr float kDropDelay = 0.25f, kDropIn = 2.0f, kDropOut = 1.0f, kFoamIn = 0.5f;
constexpr float kSpongeReady = 0.75f;
constexpr double kDroplets[] = {0.55, 1.1, 1.65};
}  // namespace

void Level30_Soap::fields(Fields& f) {
  Super::fields(f);
  f("isDone", isDone);
  f("anim", anim);
  f("sponchCol", sponchCol);
  f("soap_sponch", soap_sponch);
  f("sponch_foam", sponch_foam);
  f("anim_tween", anim_tween);
  f("bottle_tapClip", bottle_tapClip);
  f("droplet_Clip", droplet_Clip);
}

void Level30_Soap::AnimateItem() {
  // PlayAnim is called by name, first after 0.25 s and then every 3 s, so this string must match
  // the registered one.
  invokeRepeating("PlayAnim", kWobbleFirst, kWobbleEvery);
}

void Level30_Soap::PlayAnim() {
  if (TweenAnimation* t = anim_tween.get()) t->restart();
}

void Level30_Soap::StopAnim() {
  if (TweenAnimation* t = anim_tween.get()) t->kill();
}

void Level30_Soap::onPointerDown() {
  if (isDone || kit::inputRefused()) return;
  // Set before anything is started, so a second press cannot run the sequence again.
  isDone = true;
  StopAnim();
  if (Animator* a = anim.get()) a->setEnabled(true);
  Ref<SpriteRenderer> drop = soap_sponch, foam = sponch_foam;
  // The drop is full at 0.25 + 2 = 2.25 s; it is gone at 3.25 s, while the foam is full at 2.75 s.
  Tweens::delayedCall(
      kDropDelay,
      [drop, foam] {
        if (SpriteRenderer* d = drop.get())
          Tweens::fade(d, 1, kDropIn).onComplete([drop, foam] {
            if (SpriteRenderer* d2 = drop.get()) Tweens::fade(d2, 0, kDropOut);
            if (SpriteRenderer* f2 = foam.get()) Tweens::fade(f2, 1, kFoamIn);
          });
      },
      this);
  Ref<Collider2D> sponge = sponchCol;
  Ref<Level30_Soap> self = this;
  // The sponge can be touched from 0.75 s on, without waiting for the drop or the foam.
  Tweens::delayedCall(
      kSpongeReady,
      [sponge, self] {
        if (Collider2D* c = sponge.get()) c->setEnabled(true);
        if (Level30_Soap* s = self.get())
          if (auto* sr = s->getComponent<SpriteRenderer>()) sr->sortingOrder = 0;
      },
      this);
  play(bottle_tapClip);
  startRoutine(droplets());
}

Routine Level30_Soap::droplets() {
  double at = 0;
  for (double t : kDroplets) {
    // The table holds times since the press, so each wait is the difference from the one before:
    // 0.55 s three times, for sounds at 0.55, 1.1 and 1.65 s.
    co_await wait(t - at);
    at = t;
    play(droplet_Clip);
  }
}

void Level30_Soap::play(const std::shared_ptr<AudioClip>& clip) const {
  if (!clip) return;
  kit::safely("soap sound", [clip] {
    if (AudioController* a = AudioController::instance.get()) a->PlayAnySfx(2, clip, 0);
  });
}

}  // namespace spruce
