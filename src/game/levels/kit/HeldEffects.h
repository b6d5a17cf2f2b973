#pragma once
// What a tool shows and plays while the player holds it: a swapped picture, particles, a looping
// sound that fades in and out, a tilt, a wobble or a spin, a raised sorting order, objects
// shown (a water jet, foam) and objects or renderers hidden. Started by every press of the tool,
// stopped by every release and when the tool is retired.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace spruce {

class HeldEffects {
 public:
  // Each effect is off while its reference is unset. Times in seconds, angles in degrees.
  struct Spec {
    // The picture shown while held; the renderer's own picture comes back on release.
    engine::Ref<engine::SpriteRenderer> picture;
    std::shared_ptr<engine::Sprite> heldPicture;
    engine::Ref<engine::ParticleSystem> particles;
    // Played (or resumed) and faded in on press; faded out and paused on release.
    engine::Ref<engine::AudioSource> sound;
    float volume = 1, fadeIn = 0.5f, fadeOut = 0.5f;
    // Turned to `tiltZ` (local) on press and back to its resting angle on release.
    engine::Ref<engine::Transform> tilted;
    float tiltZ = 0, tiltTime = 0.2f;
    // Turned by `turnZ` every `turnTime`, for as long as it is held: back and forth about its
    // resting angle (a wobble, back at rest on release) or on round (a spin, which stops where
    // it is on release).
    engine::Ref<engine::Transform> turned;
    float turnZ = 0, turnTime = 0.05f;
    bool wobble = false;
    // Drawn at `heldOrder` while held, at its own order after.
    engine::Ref<engine::SpriteRenderer> raised;
    int heldOrder = 100;
    std::vector<engine::Ref<engine::GameObject>> shown;
    // Switched off while held (a tool's idle picture, when a held one is shown instead).
    std::vector<engine::Ref<engine::GameObject>> hidden;
    // The angle the tilt turns back to on release; its resting angle when unset.
    std::optional<float> tiltBackZ;
    // Renderers switched off while held, where their object must stay on (the tool's own picture).
    std::vector<engine::Ref<engine::SpriteRenderer>> hiddenRenderers;
  };

  explicit HeldEffects(Spec spec);

  // Effects that start on every press of `down` and stop on every release of `up` (a tool's
  // OnMouseDownEvent and OnMouseUpEvent). A press while the game is paused starts nothing.
  static std::shared_ptr<HeldEffects> attach(engine::Action& down, engine::Action& up, Spec spec);

  void start();
  // Safe to call when nothing runs (a release after the retirement, or twice).
  void stop();
  bool running() const { return running_; }

 private:
  Spec spec_;
  bool running_ = false;
  std::shared_ptr<engine::Sprite> restPicture_;
  float restTiltZ_ = 0, restTurnZ_ = 0;
  int restOrder_ = 0;
  // Only these are killed, so a slide-in or send-away of the same object runs on.
  engine::Tween fade_, tilt_, turn_;
};

}  // namespace spruce
