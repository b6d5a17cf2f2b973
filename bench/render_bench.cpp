// The render system's own cost. Scene "shelf400": 400 sprites of the test art (0.3 to 1.6
// units across, half of them turned, alpha 0.5 to 1, a tenth off screen) over a background,
// with one jar mask that a dozen cookies show inside. Drawn at 540 x 960 into SDL's software
// renderer, the engine's frame (collecting, sorting, poses, culling, masks, then the SDL copies)
// against a loop that replays the very copies the engine made, precomputed.
//
//   EngineVsReplay: both timed in turn within each iteration; counters give the two frame
//   times and their ratio (engine / replay).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Modules.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using namespace engine;

std::shared_ptr<Sprite> art(const std::string& name) {
  auto dir = std::filesystem::path(__FILE__).parent_path().parent_path() / "tests/assets/render";
  std::string error;
  auto s = Sprite::fromFile((dir / name).string(), error);
  if (!s) {
    fprintf(stderr, "render_bench: %s\n", error.c_str());
    std::abort();
  }
  return s;
}

// The scene, the software renderer it is drawn into, and the copies of its last frame.
class Bench {
 public:
  Bench() {
    Modules::installAll(world_);
    Screen::setOutputSize(kW, kH);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);

    auto* cam = world_.createObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().setPosition({0, 0, -10});
    cam->addComponent<Camera>();
    auto* bg = world_.createObject("Background")->addComponent<SpriteRenderer>();
    bg->setSprite(art("background.svg"));
    bg->sortingLayer = 0;

    const char* pictures[] = {"cookie.svg", "bottle.svg", "jar.svg", "sparkle.svg", "water.svg"};
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const char* p : pictures) sprites.push_back(art(p));
    std::mt19937 rng(5);
    auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    // 387 loose items, 12 masked cookies and the jar: 400 sprites over the background.
    for (int i = 0; i < 387; ++i) {
      auto* go = world_.createObject("item " + std::to_string(i));
      bool offScreen = i % 10 == 9;
      go->transform().setPosition({offScreen ? uni(4, 8) : uni(-2.8f, 2.8f), uni(-5, 5), 0});
      if (i % 2) go->transform().setLocalRotationZ(uni(-180, 180));
      // Hand-held items are 0.6 to 1.5 units across; here 0.3 to 1.6, the longer side.
      const auto& sprite = sprites[size_t(i) % sprites.size()];
      float longest = std::max(sprite->size().x, sprite->size().y);
      float s = uni(0.3f, 1.6f) / longest;
      go->transform().setLocalScale({s, s, 1});
      auto* sr = go->addComponent<SpriteRenderer>();
      sr->setSprite(sprite);
      sr->setColor({1, 1, 1, uni(0.5f, 1)});
      sr->sortingLayer = 1;
      sr->sortingOrder = int(rng() % 20);
    }
    auto* jar = world_.createObject("Jar");
    jar->transform().setPosition({-1, -0.2f, 0});
    auto* glass = jar->addComponent<SpriteRenderer>();
    glass->setSprite(art("jar.svg"));
    glass->sortingLayer = 2;
    glass->sortingOrder = 10;
    world_.createObject("Mask", jar)->addComponent<SpriteMask>()->sprite = art("jar_mask.svg");
    auto cookie = art("cookie.svg");
    for (int i = 0; i < 12; ++i) {
      auto* go = world_.createObject("cookie " + std::to_string(i), jar);
      go->transform().setLocalPosition({uni(-0.8f, 0.8f), uni(-1.1f, 0.6f), 0});
      go->transform().setLocalRotationZ(uni(-180, 180));
      go->transform().setLocalScale({0.55f, 0.55f, 1});
      auto* sr = go->addComponent<SpriteRenderer>();
      sr->setSprite(cookie);
      sr->setMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
      sr->sortingLayer = 2;
      sr->sortingOrder = 5;
      masked_.push_back(go);
    }
    draw();  // rasterise and upload everything once
    commands_ = RenderSystem::of(world_)->lastCommands();
  }
  ~Bench() {
    Modules::releaseRenderer(renderer_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }

  void draw() {
    RenderSystem::of(world_)->draw(renderer_, kW, kH);
    SDL_RenderPresent(renderer_);
  }
  // What the engine's frame comes down to, without the engine: the same clear and copies.
  void replay() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 217, 213, 206, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect clip{0, 0, kW, kH};
    SDL_SetRenderDrawColor(renderer_, 245, 245, 245, 255);
    SDL_RenderFillRect(renderer_, &clip);
    SDL_RenderSetClipRect(renderer_, &clip);
    RenderSystem::execute(renderer_, commands_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderPresent(renderer_);
  }
  // Moves the masked cookies, so their masked pictures are made again.
  void shake(int frame) {
    for (size_t i = 0; i < masked_.size(); ++i) {
      Transform& t = masked_[i]->transform();
      t.setLocalRotationZ(t.localRotationZ() + 1.5f);
      Vec3 p = t.localPosition();
      p.x += (frame % 2 ? 0.004f : -0.004f);
      t.setLocalPosition(p);
    }
  }
  size_t commandCount() const { return commands_.size(); }

  static constexpr int kW = 540, kH = 960;

 private:
  World world_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::vector<DrawCommand> commands_;
  std::vector<GameObject*> masked_;
};

void EngineVsReplay(benchmark::State& state) {
  const bool moving = state.range(0) != 0;
  Bench bench;
  using Clock = std::chrono::steady_clock;
  double engine = 0, replay = 0;
  int frame = 0;
  for (auto _ : state) {
    if (moving) bench.shake(frame++);
    auto t0 = Clock::now();
    bench.draw();
    auto t1 = Clock::now();
    bench.replay();
    auto t2 = Clock::now();
    engine += std::chrono::duration<double>(t1 - t0).count();
    replay += std::chrono::duration<double>(t2 - t1).count();
  }
  double n = double(state.iterations());
  state.counters["engine_ms"] = engine / n * 1e3;
  state.counters["replay_ms"] = replay / n * 1e3;
  state.counters["ratio"] = engine / replay;
  state.counters["copies"] = double(bench.commandCount());
  state.SetLabel(moving ? "shelf400, masked cookies moving" : "shelf400, still");
}
BENCHMARK(EngineVsReplay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3);

void EngineFrame(benchmark::State& state) {
  Bench bench;
  for (auto _ : state) bench.draw();
  state.SetLabel("shelf400");
}
BENCHMARK(EngineFrame)->Unit(benchmark::kMillisecond);

void ReplayFrame(benchmark::State& state) {
  Bench bench;
  for (auto _ : state) bench.replay();
  state.SetLabel("shelf400");
}
BENCHMARK(ReplayFrame)->Unit(benchmark::kMillisecond);

}  // namespace
