#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

struct Particle {
  Vec2 position;  // world units: in the world, or in the emitter's space (see simulateInWorldSpace)
  Vec2 velocity;
  float age = 0;
  float lifetime = 1;
  float size = 0.2f;
};

// Bursts and streams of a sprite. A cycle lasts `duration` seconds of game time: it starts with
// `burstCount` particles and emits `emissionRate` a second through it; a looping system starts
// a new cycle at the end of each. Particles leave in a cone `spreadAngle` degrees wide around
// `direction` (degrees from the emitter's +x), at a speed drawn from `startSpeed`, fall under
// `gravity` and fade from `startColor` to `endColor` over their life. At most `maxParticles`
// live at once. The game's random numbers make the spray, so a seeded run repeats exactly.
class ParticleSystem : public Renderer {
  SPRUCE_COMPONENT(ParticleSystem, Renderer)

  std::shared_ptr<Sprite> sprite;  // null: soft round dots
  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;     // plays each time its object is activated
  Vec2 startLifetime{1, 1};    // seconds, [min, max]
  Vec2 startSpeed{1, 1};       // world units per second, [min, max]
  Vec2 startSize{0.2f, 0.2f};  // world units (the picture's longer side), [min, max]
  float direction = 90;
  float spreadAngle = 30;
  float gravity = 0;  // world units per second squared, downwards
  Color startColor;
  Color endColor;
  int maxParticles = 100;
  float emissionRate = 10;
  int burstCount = 0;
  bool simulateInWorldSpace = true;  // particles stay where they were emitted when it moves

  // Starts a cycle (a system already emitting goes on); particles already out live on.
  void play();
  // Stops emitting; the particles out live on, unless `clear`.
  void stop(bool clear = false);
  void clear();
  // Emits `count` particles now (at most up to maxParticles alive).
  void emit(int count);
  // Emitting, or particles from the last play still alive.
  bool isPlaying() const { return playing_ && (emitting_ || !particles_.empty()); }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return int(particles_.size()); }
  // Particles emitted since the component was made.
  uint64_t emittedCount() const { return emitted_; }
  // Seconds into the current cycle.
  float time() const { return cycleTime_; }
  const std::vector<Particle>& particles() const { return particles_; }

  // Advances by `dt` seconds of game time (the render system calls it in the animator phase).
  void simulate(float dt);

  void onEnable() override;
  void onDisable() override;
  Rect worldBounds(const Affine2D& world) const override;
  void draw(DrawContext& ctx, const Affine2D& world) override;
  void fields(Fields& f) override;

 private:
  void spawn(float age);

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  bool burstDone_ = false;
  float cycleTime_ = 0;
  int64_t rateEmitted_ = 0;  // emitted by the rate in this cycle
  uint64_t emitted_ = 0;
};

}  // namespace engine
