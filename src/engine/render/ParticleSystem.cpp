/*
 * Emits, moves and draws short-lived particles. play opens an emission cycle, and simulate ages
 * and moves what is out, removes the dead and then walks the elapsed time through one or more
 * cycles, calling spawn for each particle that falls due. spawn is given the age a particle has at
 * the end of the step, so the spray does not depend on the frame rate for its spacing. draw and
 * worldBounds read the same particle list, whose positions are in world or emitter space as
 * simulateInWorldSpace says.
 */
#include "engine/render/ParticleSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/data/Fields.h"
#include "engine/render/Geometry.h"
#include "engine/render/Quad.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureStore.h"

namespace engine {

SPRUCE_REGISTER(ParticleSystem, m("play", &ParticleSystem::play);
                m("clear", &ParticleSystem::clear);)

namespace {

// Caps the maxParticles field, however high it is set.
constexpr int kMaxAlive = 10000;
// Keeps a duration of zero or less from making cycles that take no time, through which simulate
// could not advance.
constexpr float kMinDuration = 1e-3f;

// The picture of particles without a sprite: a white disc with a soft rim.
const RasterImage& dotImage() {
  // Built on the first call and kept from then on, so its key stays the same for all systems.
  static RasterImage* image = [] {
    auto* img = new RasterImage;
    const int n = 32;
    img->surface = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
    img->width = n;
    img->height = n;
    img->key = newRenderOwnerId();
    if (img->surface) {
      auto* px = static_cast<uint8_t*>(img->surface->pixels);
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
          float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
          float d = std::sqrt(dx * dx + dy * dy);
          // Full alpha up to two thirds of the radius, then a linear fade to zero at the rim. The
          // colour is plain white so that the particle's tint decides it.
          float a = std::clamp((1.0f - d) * 3.0f, 0.0f, 1.0f);
          uint8_t* p = px + y * img->surface->pitch + x * 4;
          p[0] = p[1] = p[2] = 255;
          p[3] = uint8_t(std::lround(a * 255));
        }
    }
    return img;
  }();
  return *image;
}

}  // namespace

void ParticleSystem::play() {
  // A system already emitting keeps its place in the cycle; one that has stopped starts again at
  // zero, burst included.
  if (!emitting_) {
    cycleTime_ = 0;
    rateEmitted_ = 0;
    burstDone_ = false;
  }
  emitting_ = true;
  playing_ = true;
}

void ParticleSystem::stop(bool clearAll) {
  emitting_ = false;
  if (clearAll) clear();
}

void ParticleSystem::clear() {
  particles_.clear();
}

void ParticleSystem::emit(int count) {
  playing_ = true;
  for (int i = 0; i < count; ++i) spawn(0);
}

void ParticleSystem::spawn(float age) {
  int cap = std::clamp(maxParticles, 0, kMaxAlive);
  // A full system drops the particle before drawing random numbers, and emittedCount() does not
  // count it.
  if (int(particles_.size()) >= cap) return;
  Random& rnd = world().random();
  Particle p;
  // Lifetime, speed, size and angle are drawn in this order; changing it changes every seeded run.
  p.lifetime = rnd.range(startLifetime.x, startLifetime.y);
  float speed = rnd.range(startSpeed.x, startSpeed.y);
  p.size = rnd.range(startSize.x, startSize.y);
  float half = std::clamp(spreadAngle, 0.0f, 360.0f) * 0.5f;
  float angle = direction + rnd.range(-half, half);
  Vec2 origin;
  if (simulateInWorldSpace) {
    Affine2D m = transform().localToWorld();
    origin = {m.tx, m.ty};
    // World-space particles take the emitter's rotation once, here. In emitter space the rotation
    // comes in later, when draw applies the world matrix.
    angle += decompose(m).degrees;
  }
  float rad = angle * kDeg2Rad;
  p.velocity = Vec2{std::cos(rad), std::sin(rad)} * speed;
  // Counted even if the particle has already outlived its lifetime within this step and is not
  // added.
  ++emitted_;
  if (!(p.lifetime > age)) return;
  p.age = age;
  // Places the particle where it would be after age seconds under gravity. Leaving upwards at 2
  // with gravity 4 and age 0.5, it stands 1 - 0.5 = 0.5 above the origin with no vertical speed
  // left.
  p.position = origin + p.velocity * age + Vec2{0, -0.5f * gravity * age * age};
  p.velocity.y -= gravity * age;
  particles_.push_back(p);
}

void ParticleSystem::simulate(float dt) {
  if (!(dt > 0) || !std::isfinite(dt)) return;
  // The particles already out move first; new ones are spawned with their age applied and must not
  // be moved again.
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return !(p.age < p.lifetime); }),
                   particles_.end());

  float remaining = dt;
  const float cycle = std::max(duration, kMinDuration);
  const double rate = std::max(0.0f, emissionRate);
  // A cycle of 5 seconds at 10 a second gives 50. The small subtraction keeps a rounding error
  // just above a whole number from adding one more.
  const int64_t perCycle = int64_t(std::ceil(cycle * rate - 1e-4));
  // Each pass covers at most the rest of one cycle, so a long step can cross several. The limit
  // bounds the work when cycles are very short; time left after it is dropped.
  for (int guard = 0; emitting_ && guard < 1000; ++guard) {
    if (!burstDone_) {
      burstDone_ = true;
      // The burst leaves at the start of the cycle, so its age is all the time that remains.
      for (int i = 0; i < burstCount; ++i) spawn(remaining);
    }
    float step = std::min(remaining, cycle - cycleTime_);
    float t1 = cycleTime_ + step;
    // Particle k of a cycle leaves at k / rate.
    int64_t due = std::min(perCycle, int64_t(std::ceil(double(t1) * rate - 1e-4)));
    for (int64_t k = rateEmitted_; k < due; ++k)
      spawn(t1 - float(double(k) / rate) + (remaining - step));
    // Does not go back when the rate is lowered within a cycle, so raising it again does not emit
    // the same particles twice.
    rateEmitted_ = std::max(rateEmitted_, due);
    cycleTime_ = t1;
    remaining -= step;
    if (cycleTime_ >= cycle - 1e-6f) {
      if (looping) {
        cycleTime_ = 0;
        rateEmitted_ = 0;
        burstDone_ = false;
      } else {
        emitting_ = false;
      }
    }
    if (remaining <= 1e-7f) break;
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::onEnable() {
  if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
  stop(true);
}

Rect ParticleSystem::worldBounds(const Affine2D& world) const {
  if (particles_.empty()) return {};
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const Particle& p : particles_) {
    Vec2 c = p.position;
    if (!simulateInWorldSpace) {
      Vec3 w = world.apply(Vec3{c.x, c.y, 0});
      c = {w.x, w.y};
    }
    // Size is in world units and is not scaled by the emitter, just as in draw.
    float h = p.size * 0.5f;
    x0 = std::min(x0, c.x - h), x1 = std::max(x1, c.x + h);
    y0 = std::min(y0, c.y - h), y1 = std::max(y1, c.y + h);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void ParticleSystem::draw(DrawContext& ctx, const Affine2D& world) {
  if (particles_.empty()) return;
  // One raster serves all particles, so it is chosen for the largest start size.
  float largest = startSize.y > startSize.x ? startSize.y : startSize.x;
  const RasterImage* raster = nullptr;
  Rect unit{-0.5f, -0.5f, 1, 1};  // the picture's rectangle for a particle of size 1
  SDL_Rect region{0, 0, 0, 0};
  if (sprite) {
    Vec2 s = sprite->size();
    float longest = std::max(s.x, s.y);
    if (!(longest > 0)) return;
    raster = sprite->raster(ctx.rasterPixelsPerUnit / Sprite::kUnitsPerWorldUnit *
                            rasterStep(largest / longest));
    if (!raster) return;
    region = regionInRaster(*sprite, *raster);
    Rect l = sprite->localBounds();
    // Dividing by the longer side makes a particle's size the length of that side: bounds of 2 by
    // 1 at size 0.2 are drawn 0.2 by 0.1.
    unit = {l.x / longest, l.y / longest, l.w / longest, l.h / longest};
  } else {
    raster = &dotImage();
    region = {0, 0, raster->width, raster->height};
  }
  SDL_Texture* texture = TextureStore::get().textureOf(ctx.sdl, *raster);
  if (!texture) return;
  for (const Particle& p : particles_) {
    Vec2 c = p.position;
    if (!simulateInWorldSpace) {
      Vec3 w = world.apply(Vec3{c.x, c.y, 0});
      c = {w.x, w.y};
    }
    // Only scale and position are set, so the pictures stay upright even when the emitter is
    // turned.
    Affine2D m;
    m.a = m.d = p.size;
    m.tx = c.x;
    m.ty = c.y;
    float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
    addQuad(ctx, this, texture, region, unit, m, false, false,
            toSdlColor(Color::lerp(startColor, endColor, t)), raster->key);
  }
}

void ParticleSystem::fields(Fields& f) {
  Super::fields(f);
  f("sprite", sprite);
  f("duration", duration);
  f("looping", looping);
  f("playOnAwake", playOnAwake);
  f("startLifetime", startLifetime);
  f("startSpeed", startSpeed);
  f("startSize", startSize);
  f("direction", direction);
  f("spreadAngle", spreadAngle);
  f("gravity", gravity);
  f("startColor", startColor);
  f("endColor", endColor);
  f("maxParticles", maxParticles);
  f("emissionRate", emissionRate);
  f("burstCount", burstCount);
  f("simulateInWorldSpace", simulateInWorldSpace);
}

}  // namespace engine
