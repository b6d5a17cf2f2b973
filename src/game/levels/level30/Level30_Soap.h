#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class Collider2D;
class SpriteRenderer;
class TweenAnimation;
}  // namespace engine

namespace spruce {

// The soap bottle: it wobbles to invite a tap; the one tap squeezes soap onto the sponge (a
// drop that turns to foam) and lets the sponge soap from 0.75 s on.
class Level30_Soap : public engine::Component {
  SPRUCE_COMPONENT(Level30_Soap, engine::Component)

  bool isDone = false;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Collider2D> sponchCol;
  engine::Ref<engine::SpriteRenderer> soap_sponch, sponch_foam;
  engine::Ref<engine::TweenAnimation> anim_tween;
  std::shared_ptr<engine::AudioClip> bottle_tapClip, droplet_Clip;

  void fields(engine::Fields& f) override;
  void onPointerDown() override;

  // The wobble every 3 s, the first after 0.25 s.
  void AnimateItem();
  void PlayAnim();
  void StopAnim();

 private:
  engine::Routine droplets();
  void play(const std::shared_ptr<engine::AudioClip>& clip) const;
};

}  // namespace spruce
