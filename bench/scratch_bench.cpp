// A scratch surface through its components while the player drags: a 1024 x 1024 surface, a
// 128-texel soft brush, the tool tip moving 30 texels a frame with spread on, so each frame the
// painter draws the new line and the spread repeats still pending from the last frames (about
// eight line stamps live). Measured per whole frame of the world (input, the painter's step,
// its line routines, the reader's late step), next to the same frame with the pointer up; and
// the erased-fraction read the rub tool polls.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "StampKernelArg.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/Modules.h"
#include "engine/render/Camera.h"
#include "engine/render/MaskTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"

namespace {

using namespace engine;
using namespace spruce;

constexpr int kSize = 1024;
constexpr float kStep = 30.0f;  // texels a frame

// The tip runs round a wobbly loop inside the surface (surface-texture pixels), so lines go in
// every direction and stamps sit at every fraction of a texel.
Vec2 tipAt(int frame) {
  const double radius = 330.0;
  const double angle = frame * (kStep / radius);
  const double wobble = 40.0 * std::sin(frame * 0.37);
  return {static_cast<float>(512.0 + (radius + wobble) * std::cos(angle)),
          static_cast<float>(512.0 + (radius + wobble) * std::sin(angle))};
}

struct Scene {
  World world;
  GameObject* tip = nullptr;
  Rubsheet* painter = nullptr;
  EraseProgress* reader = nullptr;
  int frame = 0;

  explicit Scene(bool cutOff) {
    Log::setEcho(false);
    Modules::installAll(world);
    GameObject* cam = world.createObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().setPosition({0, 0, -10});
    cam->addComponent<Camera>();

    const std::string n = std::to_string(kSize);
    std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + n + "\" height=\"" + n + "\">" +
        (cutOff ? "<circle cx=\"512\" cy=\"512\" r=\"450\" fill=\"#6B4423\"/>"
                : "<rect width=\"" + n + "\" height=\"" + n + "\" fill=\"#6B4423\"/>") +
        "</svg>";
    std::string error;
    GameObject* surface = world.createObject("Surface");
    surface->setActive(false);
    surface->addComponent<SpriteRenderer>()->setSprite(
        Sprite::fromSvgText(svg, "surface.svg", error));
    auto* manager = surface->addComponent<RubsheetManager>();
    painter = surface->addComponent<Rubsheet>();
    reader = surface->addComponent<EraseProgress>();
    tip = world.createObject("Tip");
    manager->RenderType = RubsheetManager::RubsheetRenderType::SpriteRenderer;
    manager->SpriteCard = surface;
    manager->Card = painter;
    manager->Progress = reader;
    manager->ScratchSurfaceSpriteHasAlpha = cutOff;
    painter->ToolTip = tip;
    painter->setBrush(BrushImage::softRound(128));
    reader->Card = painter;
    surface->setActive(true);
    world.step();
    moveTip();
  }

  // Surface-texture pixel (px, py) as a world point: the surface is 10.24 world units wide,
  // centred on the origin.
  void moveTip() {
    Vec2 p = tipAt(frame);
    tip->transform().setPosition({(p.x - kSize / 2.0f) / 100.0f, (p.y - kSize / 2.0f) / 100.0f, 0});
  }
  void hold(bool down) {
    Input::get().queue({down ? PointerEvent::Type::Down : PointerEvent::Type::Up, {540, 960}, 0});
    world.step();
  }
  void frameStep() {
    ++frame;
    moveTip();
    world.step();
    // Start over now and then so the mask does not simply sit saturated.
    if (frame % 240 == 0) painter->ClearInstantly();
  }
};

// The third argument picks the mask's row loop (see StampKernelArg.h).
void BM_DragFrame(benchmark::State& state) {
  const bench::StampKernelArg kernel(state, state.range(2));
  if (!kernel.usable()) return;
  const bool held = state.range(0) != 0;
  Scene scene(state.range(1) != 0);
  if (held) scene.hold(true);
  for (int i = 0; i < 16; ++i) scene.frameStep();  // spread repeats in flight
  for (auto _ : state) scene.frameStep();
  benchmark::DoNotOptimize(scene.painter->RenderTexture()->sum());
  state.SetLabel(std::string(held ? "dragging" : "pointer up") +
                 (state.range(1) != 0 ? ", cut-off, " : ", ") + kernel.name());
}
BENCHMARK(BM_DragFrame)
    ->Args({1, 0, 1})
    ->Args({1, 0, 3})
    ->Args({1, 1, 1})
    ->Args({1, 1, 3})
    ->Args({0, 0, 3})
    ->Unit(benchmark::kMicrosecond);

void BM_GiveProgress(benchmark::State& state) {
  Scene scene(state.range(0) != 0);
  scene.hold(true);
  for (int i = 0; i < 30; ++i) scene.frameStep();
  for (auto _ : state) {
    benchmark::DoNotOptimize(scene.reader->GiveProgress());
    benchmark::ClobberMemory();
  }
  state.SetLabel(state.range(0) != 0 ? "cut-off" : "plain");
}
BENCHMARK(BM_GiveProgress)->Arg(0)->Arg(1);

}  // namespace
