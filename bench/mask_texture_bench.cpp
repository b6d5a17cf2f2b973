// Stamping cost of a scratch surface while the player drags: a 1024 x 1024 mask, a 128-texel
// soft brush moving 30 texels a frame with spread on, so each frame draws the new line stamp and
// the seven spread stamps still pending from the previous frames (about eight line stamps live).

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "StampKernelArg.h"
#include "engine/render/MaskTexture.h"

namespace {

using engine::BlendOp;
using engine::BrushImage;
using engine::MaskRect;
using engine::MaskTexture;
using engine::MaskVec2;

constexpr int kSize = 1024;
constexpr float kStep = 30.0f;  // texels a frame
constexpr std::array<float, 8> kMultipliers = {1.0f,  1.015f, 1.03f, 1.045f,
                                               1.06f, 1.075f, 1.09f, 1.10f};

// The tip runs round a wobbly loop inside the surface, so lines go in every direction and
// the stamp rectangles sit at every fraction of a texel.
MaskVec2 tipAt(int frame) {
  const double radius = 330.0;
  const double angle = frame * (kStep / radius);
  const double wobble = 40.0 * std::sin(frame * 0.37);
  return {static_cast<float>(512.0 + (radius + wobble) * std::cos(angle)),
          static_cast<float>(512.0 + (radius + wobble) * std::sin(angle))};
}

struct Stroke {
  MaskTexture mask{kSize, kSize};
  BrushImage brush = BrushImage::softRound(128);
  std::vector<MaskVec2> centres;
  std::vector<MaskRect> rects;
  int frame = 8;
  std::size_t stamped = 0;

  explicit Stroke(bool cutOff) {
    if (cutOff) {
      // A blotchy stain: a round opaque patch inside a transparent picture.
      std::vector<std::uint8_t> alpha(static_cast<std::size_t>(kSize) * kSize);
      for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
          const double d = std::hypot(x - 512.0, y - 512.0);
          alpha[static_cast<std::size_t>(y) * kSize + x] = d < 450.0 ? 255 : 0;
        }
      }
      mask.setCoverageFromAlpha(alpha, kSize, kSize);
    }
    mask.fill(0);
  }

  void lineStamp(MaskVec2 start, MaskVec2 end, float multiplier) {
    const MaskVec2 brushSize{static_cast<float>(brush.width()), static_cast<float>(brush.height())};
    const MaskVec2 image{static_cast<float>(kSize), static_cast<float>(kSize)};
    MaskTexture::lineStampCentres(start, end, 1, centres);
    rects.clear();
    for (const MaskVec2& c : centres) {
      const MaskRect r = MaskTexture::brushRect(c, brushSize, {1, 1}, multiplier, image);
      if (MaskTexture::isInBounds(r)) rects.push_back(r);
    }
    mask.stampRects(rects, brush, BlendOp::Add);
    stamped += rects.size();
  }

  // One frame: the line of frame f, and the k-th spread stamp of the line of frame f - k.
  void frameStep() {
    for (int k = 0; k < static_cast<int>(kMultipliers.size()); ++k) {
      lineStamp(tipAt(frame - k - 1), tipAt(frame - k), kMultipliers[k]);
    }
    benchmark::DoNotOptimize(mask.takeDirty());
    ++frame;
    // Start over now and then so the mask does not simply sit saturated.
    if (frame % 240 == 0) mask.fill(0);
  }
};

// The second argument picks the row loop (see StampKernelArg.h).
void BM_StrokeFrame(benchmark::State& state) {
  const bench::StampKernelArg kernel(state, state.range(1));
  if (!kernel.usable()) return;
  Stroke stroke(state.range(0) != 0);
  stroke.stamped = 0;
  for (auto _ : state) stroke.frameStep();
  benchmark::DoNotOptimize(stroke.mask.sum());
  state.counters["stamps/frame"] = benchmark::Counter(static_cast<double>(stroke.stamped) /
                                                      static_cast<double>(state.iterations()));
  state.SetLabel(std::string(state.range(0) != 0 ? "cut-off, " : "plain, ") + kernel.name());
}
BENCHMARK(BM_StrokeFrame)->ArgsProduct({{0, 1}, {1, 3}})->Unit(benchmark::kMicrosecond);

void BM_Progress(benchmark::State& state) {
  Stroke stroke(state.range(0) != 0);
  for (int f = 0; f < 20; ++f) stroke.frameStep();
  for (auto _ : state) {
    benchmark::DoNotOptimize(stroke.mask.progress());
    benchmark::ClobberMemory();
  }
  state.SetLabel(state.range(0) != 0 ? "cut-off" : "plain");
}
BENCHMARK(BM_Progress)->Arg(0)->Arg(1);

}  // namespace
