// The frame loop's own cost: updates and waiting routines, and instantiating a parsed template.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Fields.h"
#include "engine/data/Template.h"
#include "engine/platform/Modules.h"

using namespace engine;

namespace {

// The load for both benchmarks: update gives each object work in every frame, while sample adds a
// routine that mostly waits.
class Spinner : public Component {
  SPRUCE_COMPONENT(Spinner, Component)
  float speed = 30;
  void fields(Fields& f) override { f("speed", speed); }
  void update() override {
    // Scaled by the frame's time: at speed 30, a delta of 1/60 s adds 0.5.
    transform().setLocalRotationZ(transform().localRotationZ() + speed * Time::deltaTime());
  }
  // Never finishes by itself. With frames of 1/60 s, a 0.1 s wait spans about six frames, so most
  // frames pay only for the waiting.
  Routine sample() {
    while (true) {
      co_await wait(0.1);
      ++samples;
    }
  }
  int samples = 0;
};
SPRUCE_REGISTER(Spinner)

void BM_FrameWith2000Objects(benchmark::State& state) {
  Log::setEcho(false);
  World world;
  Modules::installAll(world);
  for (int i = 0; i < 2000; ++i) {
    GameObject* go = world.createObject("item" + std::to_string(i));
    auto* s = go->addComponent<Spinner>();
    s->startRoutine(s->sample());
  }
  // Runs ahead of the timed loop, keeping the work of the first updates out of the figure.
  world.step(2);
  for (auto _ : state) world.frame(1.0 / 60.0);
  state.counters["objects"] = 2000;
}
BENCHMARK(BM_FrameWith2000Objects)->Unit(benchmark::kMicrosecond);

// Builds 100 items with four children each, 500 objects in all, and parses them once outside the
// loop, so only instantiation is timed.
void BM_Instantiate500ObjectTemplate(benchmark::State& state) {
  Log::setEcho(false);
  World world;
  Templates::registerAssetLoader();
  Json objects = Json::array();
  for (int i = 0; i < 100; ++i) {
    Json item = {{"id", "item" + std::to_string(i)},
                 {"position", {i * 0.1, 0}},
                 {"components", {{{"type", "Spinner"}, {"speed", 10 + i}}}},
                 {"children", Json::array()}};
    for (int c = 0; c < 4; ++c)
      item["children"].push_back({{"id", "part" + std::to_string(i) + "_" + std::to_string(c)},
                                  {"scale", 0.5},
                                  {"components", {{{"type", "Spinner"}}}}});
    objects.push_back(item);
  }
  std::string error;
  auto t = Template::parse(Json{{"objects", objects}}.dump(), "bench.json", &error);
  for (auto _ : state) {
    auto r = Templates::instantiate(world, *t);
    benchmark::DoNotOptimize(r.roots.size());
    // Clearing up is untimed, and is done in every iteration so that objects do not pile up in the
    // world and slow later ones.
    state.PauseTiming();
    for (GameObject* g : r.roots) world.destroy(g);
    world.frame(1.0 / 60.0);
    state.ResumeTiming();
  }
  state.counters["objects"] = 500;
}
BENCHMARK(BM_Instantiate500ObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
