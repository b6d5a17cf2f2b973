// Every shipped level, loaded from its template in the whole game booted headless:
//   LevelDraw/<level>/<0 start, 1 complete panel>: one frame drawn at 540 x 960 into SDL's
//     software renderer, kept across frames as a window's is (target 8 ms);
//   LevelFrame/<level>/<0 idle, 1 playing>: one simulation frame of 1/60 s, with no input, or
//     with a finger down moving round the middle of the screen (target 5 us);
//   StartUp: booting the game up to the first frame of level 1, as a player who has played
//     before starts it (target 10 ms of CPU).
// Each reports its target next to the figure.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../tests/support/ShippedLevels.h"
#include "LevelScene.h"
#include "app/App.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/platform/Input.h"
#include "engine/platform/Modules.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareTarget.h"

namespace {

using namespace engine;

using bench::assetsDir;
using bench::LevelScene;
using bench::TempDir;

void reportTarget(benchmark::State& state, double targetSeconds) {
  state.counters["target_ms"] = targetSeconds * 1e3;
}

void LevelDraw(benchmark::State& state) {
  LevelScene scene(int(state.range(0)));
  if (state.range(1)) scene.showCompletePanel();
  constexpr int kW = 540, kH = 960;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  setSoftwareTarget(r, surface);
  Screen::setOutputSize(kW, kH);
  auto& draw = Modules::renderer();
  draw(scene.app().world(), r, kW, kH);  // pictures rasterised and uploaded once
  for (auto _ : state) {
    draw(scene.app().world(), r, kW, kH);
    SDL_RenderPresent(r);
  }
  reportTarget(state, 8e-3);
  setSoftwareTarget(r, nullptr);
  Modules::releaseRenderer(r);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}

void LevelFrame(benchmark::State& state) {
  LevelScene scene(int(state.range(0)));
  const bool playing = state.range(1) != 0;
  int frame = 0;
  if (playing) Input::get().queue({PointerEvent::Type::Down, {540, 1100}, 0});
  for (auto _ : state) {
    if (playing) {
      double a = frame * 0.05;
      Input::get().queue({PointerEvent::Type::Move,
                          {float(540 + 260 * std::cos(a)), float(1100 + 260 * std::sin(a))},
                          0});
    }
    scene.app().stepFrame();
    ++frame;
  }
  state.counters["target_us"] = 5;
}

// A start of a player who has played before: the data folder (save, preferences, kept
// pictures) stays from one start to the next; the first start, which fills it, is not timed.
void StartUp(benchmark::State& state) {
  Log::setEcho(false);
  TempDir data;
  spruce::AppOptions o;
  o.headless = true;
  o.dataDir = data.path();
  o.assets = {assetsDir()};
  o.scene = 2;
  auto start = [&] {
    Resources::clearCache();
    auto app = std::make_unique<spruce::App>(o);
    std::string error;
    if (!app->boot(error)) {
      fprintf(stderr, "level_bench: %s\n", error.c_str());
      std::abort();
    }
    app->stepFrame();
    return app;
  };
  start().reset();
  for (auto _ : state) {
    auto app = start();
    state.PauseTiming();
    app.reset();
    state.ResumeTiming();
  }
  reportTarget(state, 10e-3);
}

void registerAll() {
  for (int level : spruce::test::shippedLevels(assetsDir())) {
    for (int panel : {0, 1})
      benchmark::RegisterBenchmark(
          ("LevelDraw/" + std::to_string(level) + "/" + (panel ? "complete" : "start")).c_str(),
          LevelDraw)
          ->Args({level, panel})
          ->Unit(benchmark::kMillisecond)
          ->Iterations(30);
    for (int playing : {0, 1})
      benchmark::RegisterBenchmark(
          ("LevelFrame/" + std::to_string(level) + "/" + (playing ? "playing" : "idle")).c_str(),
          LevelFrame)
          ->Args({level, playing})
          ->Unit(benchmark::kMicrosecond)
          ->Iterations(1200);
  }
  benchmark::RegisterBenchmark("StartUp", StartUp)->Unit(benchmark::kMillisecond)->Iterations(10);
}

const bool registered = (registerAll(), true);

}  // namespace
