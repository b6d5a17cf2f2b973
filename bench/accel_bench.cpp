// Every shipped level drawn by an accelerated SDL renderer, the window's path wherever the
// machine has one, at 540 x 960 (loaded from its template in the whole game booted headless):
//   AccelDraw/<level>/<start, complete>: one frame, the same scene drawn again as LevelDraw
//     draws it on the software renderer, until the GPU has finished it;
//   AccelPlay/<level>/<idle, playing, complete>: a running frame, the game stepped 1/60 s and
//     drawn, at the level's start with no input or with a finger down moving round the middle
//     of the screen (as LevelFrame), or on the complete panel: what changes from frame to frame
//     (animations, rubbed surfaces, particles, new sizes of pictures) is uploaded too.
// Next to each time, per frame, what the game asked of SDL (SdlCallCounts.h): copies, triangle
// lists, fills, batches, clip and target changes, texture uploads and their kB, textures made
// and destroyed, read-backs; and for the first frame, the textures made, the kB they hold and
// the longest side of one (a GPU refuses a texture past its largest size). The counts are the
// same on every machine; the times are the machine's own, wall time, as the GPU (or a GL on
// the CPU) works beside the program.
//
// The renderer is SDL's first accelerated one: on the video driver SDL_VIDEODRIVER names, or
// else on SDL's usual one and then on its offscreen driver (EGL, no display needed);
// SDL_RENDER_DRIVER chooses among SDL's renderers (opengl, opengles2...). Where none can be made
// the run says why and measures nothing.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "../tests/support/ShippedLevels.h"
#include "LevelScene.h"
#include "SdlCallCounts.h"
#include "engine/platform/Input.h"
#include "engine/platform/Modules.h"
#include "engine/platform/Screen.h"

namespace {

using namespace engine;
using bench::LevelScene;

constexpr int kW = 540, kH = 960;

// The window and renderer of the run, made once.
struct Accelerated {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::string about;  // video driver, SDL renderer and, for GL, the GL renderer and version
  std::string why;    // why no accelerated renderer could be made
  void (*finish)() = nullptr;  // glFinish, for a GL renderer
};

Accelerated open() {
  Accelerated a;
  std::vector<std::string> drivers;
  if (const char* forced = SDL_getenv("SDL_VIDEODRIVER"); forced && *forced)
    drivers = {forced};
  else
    drivers = {"", "offscreen"};
  for (const std::string& d : drivers) {
    std::string name = d.empty() ? "SDL's usual video driver" : "video driver " + d;
    if (!d.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, d.c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      a.why += name + ": " + SDL_GetError() + "; ";
      continue;
    }
    name = std::string("video driver ") + SDL_GetCurrentVideoDriver();
    a.window = SDL_CreateWindow("accel_bench", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
    if (a.window)
      a.renderer =
          SDL_CreateRenderer(a.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    SDL_RendererInfo info{};
    int w = 0, h = 0;
    if (a.renderer && SDL_GetRendererInfo(a.renderer, &info) == 0 &&
        (info.flags & SDL_RENDERER_ACCELERATED) && !(info.flags & SDL_RENDERER_SOFTWARE) &&
        SDL_GetRendererOutputSize(a.renderer, &w, &h) == 0 && w == kW && h == kH) {
      a.about = name + ", renderer " + info.name + ", textures up to " +
                std::to_string(info.max_texture_width) + "x" +
                std::to_string(info.max_texture_height);
      if (std::strncmp(info.name, "opengl", 6) == 0) {
        using GetString = const unsigned char* (*)(unsigned);
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        a.finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
        if (getString) {
          auto text = [&](unsigned what) {
            const unsigned char* s = getString(what);
            return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
          };
          a.about += ", GL " + text(0x1F01) + " (" + text(0x1F02) + ")";  // renderer, version
        }
      }
      a.why.clear();
      return a;
    }
    a.why += name + ": " +
             (a.renderer ? "no accelerated renderer at " + std::to_string(kW) + "x" +
                               std::to_string(kH) + " (got " + info.name + ", " +
                               std::to_string(w) + "x" + std::to_string(h) + ")"
                         : std::string(SDL_GetError())) +
             "; ";
    if (a.renderer) SDL_DestroyRenderer(a.renderer);
    if (a.window) SDL_DestroyWindow(a.window);
    a.renderer = nullptr;
    a.window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  return a;
}

Accelerated& accelerated() {
  static Accelerated a = open();
  return a;
}

// One frame shown and finished: the GPU's work is part of the frame's time.
void present(const Accelerated& a) {
  SDL_RenderPresent(a.renderer);
  if (a.finish) a.finish();
}

void reportCounts(benchmark::State& state) {
  const bench::SdlCallCounts& c = bench::sdlCalls();
  auto perFrame = [&](const char* name, double total) {
    state.counters[name] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
  };
  perFrame("copies", double(c.copies));
  perFrame("triangles", double(c.triangleLists));
  perFrame("fills", double(c.fills));
  perFrame("batches", double(c.batches));
  perFrame("clips", double(c.clipChanges));
  perFrame("targets", double(c.targetSwitches));
  perFrame("uploads", double(c.uploads));
  perFrame("upload_kB", double(c.uploadedBytes + c.madeBytes) / 1024.0);
  perFrame("made", double(c.texturesMade));
  perFrame("destroyed", double(c.texturesDestroyed));
  perFrame("readbacks", double(c.readBacks));
}

enum class Mode { Still, Idle, Playing };

// The scene drawn by the accelerated renderer, frame after frame; but for Still, the game is
// stepped 1/60 s before each frame.
void run(benchmark::State& state, Mode mode, bool panel) {
  Accelerated& a = accelerated();
  LevelScene scene(int(state.range(0)));
  if (panel) scene.showCompletePanel();
  Screen::setOutputSize(kW, kH);
  auto& draw = Modules::renderer();
  // Pictures rasterised and uploaded, then two frames more for what is made from the second ask.
  bench::resetSdlCalls();
  draw(scene.app().world(), a.renderer, kW, kH);
  present(a);
  const bench::SdlCallCounts& first = bench::sdlCalls();
  state.counters["first_made"] = double(first.texturesMade);
  state.counters["first_kB"] = double(first.uploadedBytes + first.madeBytes) / 1024.0;
  state.counters["first_side"] = double(first.largestSide);
  for (int i = 0; i < 2; ++i) {
    draw(scene.app().world(), a.renderer, kW, kH);
    present(a);
  }
  const bool finger = mode == Mode::Playing;
  if (finger) Input::get().queue({PointerEvent::Type::Down, {540, 1100}, 0});
  int frame = 0;
  bench::resetSdlCalls();
  for (auto _ : state) {
    if (finger) {
      double t = frame * 0.05;
      Input::get().queue({PointerEvent::Type::Move,
                          {float(540 + 260 * std::cos(t)), float(1100 + 260 * std::sin(t))},
                          0});
    }
    if (mode != Mode::Still) scene.app().stepFrame();
    draw(scene.app().world(), a.renderer, kW, kH);
    present(a);
    ++frame;
  }
  if (bench::sdlCalls().draws() == 0) {
    state.SkipWithError("no SDL draw call was counted: the counting functions are not reached");
  } else {
    reportCounts(state);
  }
  Modules::releaseRenderer(a.renderer);
}

void AccelDraw(benchmark::State& state) {
  run(state, Mode::Still, state.range(1) != 0);
}
void AccelPlay(benchmark::State& state) {
  const int64_t kind = state.range(1);  // 0 idle, 1 playing, 2 complete panel
  run(state, kind == 1 ? Mode::Playing : Mode::Idle, kind == 2);
}

double peakMemoryMB() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  return double(use.ru_maxrss) / 1024.0;
}

// Every shipped level played in turn in one run of the game, one frame drawn of each, as a
// player goes on from level to level: the textures the game holds after the first level and
// after the last (what a phone's memory has to keep), and the program's peak memory.
void AccelLevelsInTurn(benchmark::State& state) {
  Accelerated& a = accelerated();
  const std::vector<int> levels = spruce::test::shippedLevels(bench::assetsDir());
  const bench::HeldTextures before = bench::heldTextures();
  bench::HeldTextures first, most;
  for (auto _ : state) {
    LevelScene scene(levels.front());
    Screen::setOutputSize(kW, kH);
    for (size_t i = 0; i < levels.size(); ++i) {
      if (i > 0) scene.playLevel(levels[i]);
      Modules::renderer()(scene.app().world(), a.renderer, kW, kH);
      present(a);
      bench::HeldTextures now = bench::heldTextures();
      if (i == 0) {
        first = now;
        state.counters["first_rss_MB"] = peakMemoryMB();
      }
      if (now.bytes > most.bytes) most = now;
    }
    const bench::HeldTextures last = bench::heldTextures();
    constexpr double kMB = 1024.0 * 1024.0;
    state.counters["levels"] = double(levels.size());
    state.counters["first_textures"] = double(first.count - before.count);
    state.counters["first_MB"] = double(first.bytes - before.bytes) / kMB;
    state.counters["last_textures"] = double(last.count - before.count);
    state.counters["last_MB"] = double(last.bytes - before.bytes) / kMB;
    state.counters["most_MB"] = double(most.bytes - before.bytes) / kMB;
    // The whole program's peak, the pictures' CPU copies and the GL's own (on the CPU here)
    // included.
    state.counters["peak_rss_MB"] = peakMemoryMB();
  }
  Modules::releaseRenderer(a.renderer);
}

void Unavailable(benchmark::State& state) {
  std::string why = "no accelerated renderer: " + accelerated().why + "nothing measured";
  state.SkipWithError(why.c_str());
  for (auto _ : state) {
  }
}

void registerAll() {
  if (!accelerated().renderer) {
    benchmark::RegisterBenchmark("AccelDraw", Unavailable)->Iterations(1);
    return;
  }
  benchmark::AddCustomContext("accelerated", accelerated().about);
  for (int level : spruce::test::shippedLevels(bench::assetsDir())) {
    std::string at = "/";
    at += std::to_string(level);
    at += "/";
    for (int panel : {0, 1})
      benchmark::RegisterBenchmark(("AccelDraw" + at + (panel ? "complete" : "start")).c_str(),
                                   AccelDraw)
          ->Args({level, panel})
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime()
          ->Iterations(30);
    const char* kinds[] = {"idle", "playing", "complete"};
    for (int kind : {0, 1, 2})
      benchmark::RegisterBenchmark(("AccelPlay" + at + kinds[kind]).c_str(), AccelPlay)
          ->Args({level, kind})
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime()
          ->Iterations(120);
  }
  benchmark::RegisterBenchmark("AccelLevelsInTurn", AccelLevelsInTurn)
      ->Unit(benchmark::kSecond)
      ->UseRealTime()
      ->Iterations(1);
}

const bool registered = (registerAll(), true);

}  // namespace
