// Cost of the tween phase with 5,000 tweens running (a busy level has a few dozen).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Modules.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace {
using namespace engine;

constexpr int kTweens = 5000;

// 5,000 objects, each with one endless tween: a third move (world), a third scale, a third
// rotate (local); a quarter of the objects sit under a parent, so world moves go through it.
std::unique_ptr<World> busyWorld() {
  auto world = std::make_unique<World>();
  Modules::installAll(*world);
  GameObject* holder = world->createObject("Holder");
  holder->transform().setPosition({1, 2, 0});
  for (int i = 0; i < kTweens; ++i) {
    GameObject* go = world->createObject("Item", i % 4 == 0 ? holder : nullptr);
    Transform* t = &go->transform();
    t->setPosition({float(i % 100) * 0.1f, float(i / 100) * 0.1f, 0});
    float d = 0.5f + float(i % 7) * 0.1f;
    switch (i % 3) {
      case 0:
        Tweens::move(t, t->position() + Vec3{1, 1, 0}, d).setLoops(-1, LoopType::Yoyo);
        break;
      case 1:
        Tweens::scale(t, 1.2f, d).setLoops(-1, LoopType::Yoyo);
        break;
      default:
        Tweens::localRotate(t, 90, d).setRelative().setLoops(-1, LoopType::Incremental);
        break;
    }
  }
  world->step(2);  // every tween started
  return world;
}

void BM_TweenPhase5000(benchmark::State& state) {
  auto world = busyWorld();
  auto& tweens = *world->system<TweenSystem>();
  world->time().deltaTime = 1 / 60.0f;
  world->time().unscaledDeltaTime = 1 / 60.0f;
  for (auto _ : state) tweens.tweenPhase();
  state.counters["tweens"] = double(Tweens::activeCount());
  state.counters["per_tween"] =
      benchmark::Counter(double(state.iterations()) * kTweens,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenPhase5000)->Unit(benchmark::kMicrosecond);

// The whole frame with the same tweens, for scale.
void BM_Frame5000Tweens(benchmark::State& state) {
  auto world = busyWorld();
  for (auto _ : state) world->step();
}
BENCHMARK(BM_Frame5000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
