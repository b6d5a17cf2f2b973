// One physics fixed step (sync, Box2D step, write-back, trigger pass) over 500 colliders, half
// of them triggers, boxes and circles, all moving every step.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Modules.h"

using namespace engine;

namespace {

struct Scene {
  World world;
  std::vector<Transform*> transforms;
  std::vector<Vec2> homes;
  std::vector<float> phases;
  double t = 0;

  Scene(int count, float spread, int candies) {
    Modules::installAll(world);
    uint32_t seed = 12345;
    auto next = [&] {
      seed = seed * 1664525u + 1013904223u;
      return float(seed >> 8) / float(1u << 24);
    };
    for (int i = 0; i < count; ++i) {
      GameObject* go = world.createObject(std::to_string(i));
      Vec2 home{(next() - 0.5f) * spread, (next() - 0.5f) * spread};
      go->transform().setPosition(home);
      go->transform().setLocalRotationZ(next() * 360);
      Collider2D* c;
      if (i % 4 < 2) {
        auto* b = go->addComponent<BoxCollider2D>();
        b->size = {0.3f + 0.5f * next(), 0.3f + 0.5f * next()};
        c = b;
      } else {
        auto* s = go->addComponent<CircleCollider2D>();
        s->radius = 0.15f + 0.25f * next();
        c = s;
      }
      c->isTrigger = i % 2 == 0;
      transforms.push_back(&go->transform());
      homes.push_back(home);
      phases.push_back(next() * 6.2831853f);
    }
    // Dynamic bodies make Box2D simulate every solid collider (their kinematic bodies).
    for (int i = 0; i < candies; ++i) {
      GameObject* go = world.createObject(std::to_string(count + i));
      go->transform().setPosition({(next() - 0.5f) * spread, (next() - 0.5f) * spread, 0});
      go->addComponent<CircleCollider2D>()->radius = 0.15f;
      go->addComponent<Rigidbody2D>();
    }
  }

  // Every collider circles its home, 0.5 units out, about one turn a second.
  void move() {
    t += 0.02;
    for (size_t i = 0; i < transforms.size(); ++i) {
      float a = float(t) * 6.2831853f + phases[i];
      transforms[i]->setPosition(
          {homes[i].x + 0.5f * std::cos(a), homes[i].y + 0.5f * std::sin(a), 0});
      transforms[i]->setLocalRotationZ(a * 10);
    }
  }
};

void runSteps(benchmark::State& state, bool moving) {
  Scene scene(int(state.range(0)), float(state.range(1)), int(state.range(2)));
  PhysicsSystem& physics = PhysicsSystem::of(scene.world);
  for (int i = 0; i < 10; ++i) {  // warm up: every proxy and body made
    scene.move();
    physics.fixedStep();
  }
  size_t pairs = 0;
  for (auto _ : state) {
    if (moving) {
      state.PauseTiming();
      scene.move();
      state.ResumeTiming();
    }
    physics.fixedStep();
    pairs += physics.triggerPairCount();
  }
  state.counters["triggerPairs"] = benchmark::Counter(double(pairs) / double(state.iterations()));
}

void BM_FixedStepMoving(benchmark::State& state) {
  runSteps(state, true);
}
void BM_FixedStepStill(benchmark::State& state) {
  runSteps(state, false);
}

}  // namespace

// Arguments: collider count, side of the square they are spread over (world units), dynamic
// bodies added. The game view is 5.6 × 10; spread over 20 × 20 each collider has one or two
// neighbours, over 10 × 10 several. Without any dynamic body the colliders that have no body
// of their own cost Box2D nothing; with some, all 250 solid ones are kinematic bodies it steps.
BENCHMARK(BM_FixedStepMoving)
    ->Args({500, 20, 0})
    ->Args({500, 10, 0})
    ->Args({500, 20, 20})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FixedStepStill)
    ->Args({500, 20, 0})
    ->Args({500, 20, 20})
    ->Unit(benchmark::kMicrosecond);
