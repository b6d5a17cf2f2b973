// Particle systems: how many particles bursts and streams emit, their life, play / stop and
// play on activation, repeatability from the seed, and drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/core/Time.h"
#include "engine/data/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "support/Harness.h"

namespace spruce::test {
namespace {

using engine::ParticleSystem;

// Each test takes a system from the helper, sets its fields, switches the object on, steps the
// world and then checks counts, motion or pixels. The expected numbers rest on sixty steps making
// one second.
class Particles : public EngineTest {
 protected:
  // Made inactive so each test sets it up before it starts playing.
  ParticleSystem* system(bool playOnAwake = false) {
    auto* go = make("sparkles");
    go->setActive(false);
    auto* ps = go->addComponent<ParticleSystem>();
    ps->playOnAwake = playOnAwake;
    // Ten seconds outlasts the longest counting run, 150 frames or 2.5 s, so no particle dies part
    // way and the live count can be compared with the emitted count. Tests about lifetimes
    // override it.
    ps->startLifetime = {10, 10};
    return ps;
  }
};

// A stream gives rate times the time run, cut off at the duration unless it loops. At rate 20, 30
// frames give 10, while 120 frames still give 20 because the cycle ends after one second. In the
// looping case 150 frames are 2.5 s: bursts at 0, 1 and 2 s give 15, and the stream gives 25.
TEST_F(Particles, EmitTheRightCount) {
  struct Case {
    const char* what;
    int burst;
    float rate;
    float duration;
    bool looping;
    int maxParticles;
    int frames;
    int expected;
  } cases[] = {
      {"a burst", 12, 0, 1, false, 100, 10, 12},
      {"a burst is capped by max particles", 30, 0, 1, false, 8, 10, 8},
      {"a stream over its duration", 0, 20, 1, false, 100, 120, 20},
      {"a stream part way", 0, 20, 1, false, 100, 30, 10},
      {"burst and stream, three cycles", 5, 10, 1, true, 100, 150, 15 + 25},
      {"a fast stream in short frames", 0, 600, 0.5f, false, 1000, 60, 300},
      {"a stream against the cap", 0, 100, 2, false, 25, 120, 25},
  };
  for (const Case& c : cases) {
    ParticleSystem* ps = system();
    ps->burstCount = c.burst;
    ps->emissionRate = c.rate;
    ps->duration = c.duration;
    ps->looping = c.looping;
    ps->maxParticles = c.maxParticles;
    ps->gameObject().setActive(true);
    ps->play();
    step(c.frames);
    EXPECT_EQ(ps->particleCount(), c.expected) << c.what;
    // A particle refused by the cap is not counted as emitted either: a burst of 30 with room for
    // 8 reports 8 here, not 30.
    EXPECT_EQ(int(ps->emittedCount()), c.expected) << c.what;
    world->destroy(&ps->gameObject());
    step();
  }
}

// Emitting and playing end at different times: emission stops with the 0.5 s cycle, but the system
// counts as playing until its last particle dies, at 1.0 s at the latest.
TEST_F(Particles, ParticlesLiveTheirLifetimeAndThenTheSystemStops) {
  ParticleSystem* ps = system();
  ps->burstCount = 6;
  ps->emissionRate = 0;
  ps->looping = false;
  ps->duration = 0.5f;
  ps->startLifetime = {0.8f, 1.0f};
  ps->gameObject().setActive(true);
  ps->play();
  step(1);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 6);
  step(45);  // 0.77 s: none has reached its lifetime
  EXPECT_EQ(ps->particleCount(), 6);
  EXPECT_FALSE(ps->isEmitting()) << "the 0.5 s cycle is over";
  EXPECT_TRUE(ps->isPlaying()) << "its particles are still out";
  step(20);  // 1.1 s
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(Particles, PlayOnActivateStopAndClear) {
  ParticleSystem* ps = system(true);
  ps->burstCount = 4;
  ps->emissionRate = 10;
  step(30);
  EXPECT_EQ(ps->particleCount(), 0) << "inactive: nothing plays";
  ps->gameObject().setActive(true);
  step(1);
  // The stream emits at the very start of its cycle, not after its first interval, so one frame
  // gives 4 + 1. By frame 30 it has emitted at 0, 0.1, 0.2, 0.3 and 0.4 s, which makes 4 + 5 = 9.
  EXPECT_EQ(ps->particleCount(), 5) << "the burst and the stream's first";
  step(29);
  EXPECT_EQ(ps->particleCount(), 9);
  ps->stop();
  step(30);
  EXPECT_EQ(ps->particleCount(), 9) << "stopping ends the stream; the particles live on";
  EXPECT_TRUE(ps->isPlaying());
  ps->play();
  step(1);
  EXPECT_EQ(ps->particleCount(), 9 + 5) << "a new cycle with its burst";
  ps->gameObject().setActive(false);
  // Checked with no step in between: the particles must be gone as soon as the object is switched
  // off.
  EXPECT_EQ(ps->particleCount(), 0) << "switched off: cleared";
  ps->gameObject().setActive(true);
  step(1);
  EXPECT_EQ(ps->particleCount(), 5) << "switched on again: plays from the start";
  // With true the live particles go at once and playing ends, unlike the plain stop above, which
  // left all nine alive.
  ps->stop(true);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(Particles, GameTimeDrivesThem) {
  ParticleSystem* ps = system();
  ps->emissionRate = 30;
  ps->gameObject().setActive(true);
  ps->play();
  engine::Time::setTimeScale(0);
  step(60);
  // Not even the stream's first particle comes out while the scale is 0, though 60 frames have
  // passed.
  EXPECT_EQ(ps->particleCount(), 0);
  engine::Time::setTimeScale(1);
  step(60);
  EXPECT_EQ(ps->particleCount(), 30);
}

TEST_F(Particles, SprayFollowsDirectionSpreadSpeedAndGravity) {
  ParticleSystem* ps = system();
  ps->gameObject().transform().setPosition({2, 1, 0});
  ps->gameObject().transform().setLocalRotationZ(90);  // the emitter's +x points up
  ps->burstCount = 50;
  ps->emissionRate = 0;
  ps->direction = 0;
  ps->spreadAngle = 20;
  ps->startSpeed = {2, 3};
  ps->gravity = 4;
  ps->gameObject().setActive(true);
  ps->play();
  step(1);
  for (const engine::Particle& p : ps->particles()) {
    // Gravity has already taken 4 * age off the upward speed, so adding it back recovers the
    // launch velocity. Passing x before y to atan2 measures the angle from straight up, and a
    // spread of 20 allows 10 degrees to either side.
    float angle = std::atan2(p.velocity.x, p.velocity.y + 4 * p.age) * engine::kRad2Deg;
    EXPECT_LE(std::abs(angle), 10.01f) << "within the cone around the emitter's up";
    float speed = std::hypot(p.velocity.x, p.velocity.y + 4 * p.age);
    EXPECT_GE(speed, 2 - 1e-4f);
    EXPECT_LE(speed, 3 + 1e-4f);
  }
  // The emitter moves only after the burst. One second later even the slowest particle, launched
  // from y 1 at speed 2, is still near y 1; had they followed the emitter down by 6, they would be
  // far below -1.
  ps->gameObject().transform().setPosition({-5, -5, 0});
  step(59);
  for (const engine::Particle& p : ps->particles()) {
    // Even the fastest launch, 3 upwards, has become about -1 after a second at gravity 4.
    EXPECT_LT(p.velocity.y, 0) << "gravity has turned them";
    EXPECT_GT(p.position.y, -1) << "emitted in the world: they stay where they were emitted";
  }
}

TEST_F(Particles, TheSameSeedMakesTheSameSpray) {
  // Every run builds its own world and seeds that world's random source before the system is
  // added, so nothing drawn in an earlier run can shift the sequence. Positions and sizes are then
  // compared exactly, with no tolerance.
  auto run = [](uint64_t seed) {
    engine::World w;
    engine::Modules::installAll(w);
    w.random().seed(seed);
    auto* go = w.createObject("sparkles");
    auto* ps = go->addComponent<ParticleSystem>();
    ps->burstCount = 20;
    ps->spreadAngle = 360;
    ps->startSpeed = {0.5f, 2};
    ps->gravity = 1;
    w.step(20);
    std::vector<float> out;
    for (auto& p : ps->particles()) out.insert(out.end(), {p.position.x, p.position.y, p.size});
    return out;
  };
  auto a = run(7), b = run(7), c = run(8);
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST_F(Particles, EachParticleIsDrawnInItsColourOverLife) {
  auto* cam = make("Main Camera");
  cam->tag = "MainCamera";
  cam->addComponent<engine::Camera>()->backgroundColor = engine::Color::fromHex("#000000");
  ParticleSystem* ps = system();
  ps->burstCount = 3;
  ps->emissionRate = 0;
  // With no speed the three dots stay stacked on the emitter, so the one pixel read below is the
  // centre of them all.
  ps->startSpeed = {0, 0};
  ps->startSize = {1, 1};
  ps->startLifetime = {2, 2};
  ps->startColor = engine::Color::fromHex("#FF0000");
  ps->endColor = engine::Color::fromHex("#0000FF");
  ps->gameObject().setActive(true);
  ps->play();
  step(60);  // half way through their life
  Frame f(*world);
  int drawn = 0;
  for (auto& c : engine::RenderSystem::of(*world)->lastCommands()) drawn += c.source == ps;
  EXPECT_EQ(drawn, 3);
  Rgba centre = f.at(270, 480);
  EXPECT_TRUE(near(centre, {128, 0, 127, 255}, 3))
      << centre << " (a soft dot, half way from red to blue)";
}

// No play call is made: the template's playOnAwake has to start the system. With the stream at 0,
// the count after one step is the burst alone, and the shortest lifetime of 1 s keeps all seven
// alive.
TEST_F(Particles, FromTemplates) {
  std::string error;
  auto t =
      engine::Template::parse(R"({"objects": [{"id": "p", "components": [{"type": "ParticleSystem",
      "sprite": "render/sparkle.svg", "duration": 2, "looping": false, "playOnAwake": true,
      "burstCount": 7, "emissionRate": 0, "startLifetime": [1, 2], "startSpeed": [1, 2], "startSize": [0.1, 0.3],
      "spreadAngle": 360, "gravity": 2, "startColor": "#FFCE54", "endColor": "#FFCE5400",
      "maxParticles": 50, "simulateInWorldSpace": false, "sortingLayer": "Top"}]}]})",
                              "particles.json", &error);
  ASSERT_TRUE(t) << error;
  auto r = engine::Templates::instantiate(*world, *t);
  ASSERT_TRUE(r.ok()) << r.errors.front();
  auto* ps = r.roots.front()->getComponent<ParticleSystem>();
  step(1);
  EXPECT_EQ(ps->particleCount(), 7) << "plays on activation";
  EXPECT_FALSE(ps->simulateInWorldSpace);
  // The last two digits of the eight-digit end colour are its alpha, here 00.
  EXPECT_FLOAT_EQ(ps->endColor.a, 0);
}

}  // namespace
}  // namespace spruce::test
