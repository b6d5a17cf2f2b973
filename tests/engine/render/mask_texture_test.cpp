#include "engine/render/MaskTexture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Mask bytes top row first, the way the expectations below are written down.
Bytes topFirst(const MaskTexture& m) {
  Bytes out;
  for (int j = m.height() - 1; j >= 0; --j) {
    for (int i = 0; i < m.width(); ++i) out.push_back(m.at(i, j));
  }
  return out;
}

BrushImage solid(std::uint8_t v) {
  return BrushImage::fromCoverage(1, 1, Bytes{v});
}

// Puts exact bytes (top row first) into a cleared mask with a brush the mask's own size.
void setBytes(MaskTexture& m, const Bytes& bytesTopFirst) {
  m.fill(0);
  m.stampRect({0, 0, 1, 1}, BrushImage::fromCoverage(m.width(), m.height(), bytesTopFirst),
              BlendOp::Add);
}

std::uint64_t fnv1a(std::span<const std::uint8_t> bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (std::uint8_t b : bytes) {
    h ^= b;
    h *= 1099511628211ull;
  }
  return h;
}

// Runs `body` once with each row loop this processor runs, the fastest one back afterwards.
template <typename Body>
void forEachKernel(Body body) {
  struct Restore {
    ~Restore() { MaskTexture::useKernel(MaskTexture::fastestKernel()); }
  } restore;
  for (auto kernel : {MaskTexture::StampKernel::Plain, MaskTexture::StampKernel::Sse2,
                      MaskTexture::StampKernel::Avx2}) {
    if (!MaskTexture::runs(kernel)) continue;
    SCOPED_TRACE("row loop " + std::to_string(static_cast<int>(kernel)));
    MaskTexture::useKernel(kernel);
    body(kernel);
  }
}

// ---- Where a stamp lands ----

struct PlacementCase {
  std::string name;
  int maskW, maskH;
  BrushImage brush;
  MaskRect rect;
  Bytes expectedTopFirst;
};

TEST(MaskTextureStamp, CoversTexelsWhoseCentreIsInsideAndSamplesTheBrushNearest) {
  const BrushImage quad = BrushImage::fromCoverage(2, 2, Bytes{10, 20, 30, 40});
  const BrushImage ramp = BrushImage::fromCoverage(4, 1, Bytes{1, 2, 3, 4});
  const std::vector<PlacementCase> cases = {
      {"centre square",
       4,
       4,
       solid(100),
       {0.25f, 0.25f, 0.5f, 0.5f},
       {0, 0, 0, 0,      //
        0, 100, 100, 0,  //
        0, 100, 100, 0,  //
        0, 0, 0, 0}},
      {"left edge inclusive, right edge exclusive",
       4,
       4,
       solid(100),
       {0.125f, 0, 0.25f, 1},
       {100, 0, 0, 0,  //
        100, 0, 0, 0,  //
        100, 0, 0, 0,  //
        100, 0, 0, 0}},
      {"bottom edge inclusive, top edge exclusive",
       4,
       4,
       solid(100),
       {0, 0.375f, 1, 0.25f},
       {0, 0, 0, 0,          //
        0, 0, 0, 0,          //
        100, 100, 100, 100,  //
        0, 0, 0, 0}},
      {"between centres covers nothing",
       4,
       4,
       solid(100),
       {0.13f, 0.13f, 0.1f, 0.1f},
       Bytes(16, 0)},
      {"hanging off the lower-left corner",
       4,
       4,
       solid(100),
       {-1, -1, 1.2f, 1.2f},
       {0, 0, 0, 0,  //
        0, 0, 0, 0,  //
        0, 0, 0, 0,  //
        100, 0, 0, 0}},
      {"larger than the mask is clipped, not refused",
       4,
       4,
       solid(100),
       {-0.5f, -0.5f, 2, 2},
       Bytes(16, 100)},
      {"brush enlarged, top row at the top",
       4,
       4,
       quad,
       {0, 0, 1, 1},
       {10, 10, 20, 20,  //
        10, 10, 20, 20,  //
        30, 30, 40, 40,  //
        30, 30, 40, 40}},
      {"brush shrunk samples under each centre", 2, 1, ramp, {0, 0, 1, 1}, {2, 4}},
      {"brush placed off-centre",
       4,
       4,
       quad,
       {0.5f, 0, 0.5f, 0.5f},
       {0, 0, 0, 0,    //
        0, 0, 0, 0,    //
        0, 0, 10, 20,  //
        0, 0, 30, 40}},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    MaskTexture m(c.maskW, c.maskH);
    m.stampRect(c.rect, c.brush, BlendOp::Add);
    EXPECT_EQ(topFirst(m), c.expectedTopFirst);
    EXPECT_EQ(m.sum(), m.recount());
  }
}

TEST(MaskTextureStamp, SaturatesInBothModes) {
  struct Case {
    std::string name;
    std::uint8_t start;
    std::uint8_t brush;
    BlendOp op;
    std::uint8_t expected;
  };
  const std::vector<Case> cases = {
      {"erase clamps at hidden", 200, 100, BlendOp::Add, 255},
      {"erase below the top adds", 100, 100, BlendOp::Add, 200},
      {"restore clamps at shown", 50, 100, BlendOp::Subtract, 0},
      {"restore above the bottom subtracts", 250, 100, BlendOp::Subtract, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // 37 wide so a row has whole 16-texel chunks and a remainder.
    MaskTexture m(37, 3);
    m.fill(c.start);
    m.stampRect({0, 0, 1, 1}, BrushImage::fromCoverage(1, 1, Bytes{c.brush}), c.op);
    EXPECT_EQ(topFirst(m), Bytes(37 * 3, c.expected));
    EXPECT_EQ(m.sum(), 37u * 3u * c.expected);
  }
}

TEST(MaskTextureStamp, RefusesBadInputWithoutDrawing) {
  MaskTexture m(8, 8);
  const BrushImage brush = BrushImage::softRound(4);
  const float nan = std::nanf("");
  const float inf = INFINITY;
  for (const MaskRect& r :
       {MaskRect{nan, 0, 0.5f, 0.5f}, MaskRect{0, 0, inf, 0.5f}, MaskRect{0, 0, 0, 0.5f},
        MaskRect{0, 0, 0.5f, -0.5f}, MaskRect{-inf, -inf, inf, inf}}) {
    m.stampRect(r, brush, BlendOp::Add);
  }
  m.stampRect({0, 0, 1, 1}, BrushImage{}, BlendOp::Add);
  m.stampRect({0, 0, 1, 1}, BrushImage::fromCoverage(3, 3, Bytes(8, 255)), BlendOp::Add);
  EXPECT_EQ(m.sum(), 0u);
  EXPECT_FALSE(m.changed());

  MaskTexture empty(0, -3);
  empty.fill(255);
  empty.stampRect({0, 0, 1, 1}, brush, BlendOp::Add);
  EXPECT_EQ(empty.sum(), 0u);
  EXPECT_EQ(empty.progress(), 0.0f);
}

TEST(BrushImage, TakesAlphaFromRgbaAndRefusesWrongSizes) {
  const Bytes rgba = {255, 0, 0, 10, 0,   255, 0,   20,  //
                      0,   0, 0, 30, 255, 255, 255, 40};
  const BrushImage b = BrushImage::fromRgba(2, 2, rgba);
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(Bytes(b.bytes().begin(), b.bytes().end()), (Bytes{10, 20, 30, 40}));

  EXPECT_TRUE(BrushImage::fromRgba(2, 2, Bytes(15, 0)).empty());
  EXPECT_TRUE(BrushImage::fromRgba(0, 2, Bytes{}).empty());
  EXPECT_TRUE(BrushImage::fromCoverage(2, 3, Bytes(5, 0)).empty());
  EXPECT_TRUE(BrushImage::softRound(0).empty());
}

TEST(BrushImage, SoftRoundIsOpaqueInsideAndEmptyAtTheCorners) {
  const BrushImage b = BrushImage::softRound(16);
  EXPECT_EQ(b.at(8, 8), 255);
  EXPECT_EQ(b.at(0, 0), 0);
  EXPECT_EQ(b.at(15, 15), 0);
  EXPECT_GT(b.at(1, 8), 0);
  EXPECT_LT(b.at(1, 8), 255);
}

// ---- The running sum against a plain texel-by-texel model ----

struct ReferenceMask {
  int w, h;
  Bytes bytes;  // bottom row first
  std::vector<bool> counted;

  ReferenceMask(int w_, int h_) : w(w_), h(h_), bytes(w_ * h_, 0), counted(w_ * h_, true) {}

  void stamp(const MaskRect& r, const BrushImage& brush, BlendOp op) {
    for (int j = 0; j < h; ++j) {
      for (int i = 0; i < w; ++i) {
        const double cx = (i + 0.5) / w;
        const double cy = (j + 0.5) / h;
        const double x = r.x, y = r.y, rw = r.w, rh = r.h;
        if (!(cx >= x && cx < x + rw && cy >= y && cy < y + rh)) continue;
        // The brush pixel under the centre, measured in texels as the mask does.
        const double u = (i + 0.5 - x * w) * (brush.width() / (rw * w));
        const double v = (j + 0.5 - y * h) * (brush.height() / (rh * h));
        const int bc = std::clamp(static_cast<int>(std::floor(u)), 0, brush.width() - 1);
        const int br = std::clamp(static_cast<int>(std::floor(v)), 0, brush.height() - 1);
        const int b = brush.at(bc, brush.height() - 1 - br);
        std::uint8_t& t = bytes[j * w + i];
        t = static_cast<std::uint8_t>(op == BlendOp::Add ? std::min(t + b, 255)
                                                         : std::max(t - b, 0));
      }
    }
  }

  void setCoverage(const Bytes& alpha, int pw, int ph) {
    int n = 0;
    std::vector<bool> c(w * h);
    for (int j = 0; j < h; ++j) {
      for (int i = 0; i < w; ++i) {
        const int px = ((2 * i + 1) * pw) / (2 * w);
        const int py = ph - 1 - ((2 * j + 1) * ph) / (2 * h);
        c[j * w + i] = alpha[py * pw + px] >= 85;
        n += c[j * w + i] ? 1 : 0;
      }
    }
    counted = n > 0 ? c : std::vector<bool>(w * h, true);
  }

  std::uint64_t countedSum() const {
    std::uint64_t s = 0;
    for (int p = 0; p < w * h; ++p) s += counted[p] ? bytes[p] : 0;
    return s;
  }
};

void randomStrokesMatchTheTexelModel() {
  std::mt19937 rng(20240611);
  auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
  auto pick = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };

  struct Size {
    int w, h;
    bool cutOff;
  };
  // Widths below, at and above one 16-texel chunk.
  for (const Size size : {Size{5, 3, false}, Size{16, 9, true}, Size{37, 23, false},
                          Size{37, 23, true}, Size{130, 70, true}}) {
    SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h) +
                 (size.cutOff ? " cut-off" : ""));
    MaskTexture mask(size.w, size.h);
    ReferenceMask ref(size.w, size.h);
    if (size.cutOff) {
      const int pw = pick(1, 50), ph = pick(1, 50);
      Bytes alpha(pw * ph);
      for (auto& a : alpha) a = static_cast<std::uint8_t>(pick(0, 255));
      ASSERT_TRUE(mask.setCoverageFromAlpha(alpha, pw, ph));
      ref.setCoverage(alpha, pw, ph);
      ASSERT_TRUE(mask.hasCoverage());
    }
    std::uint64_t refCounted = 0;
    for (bool c : ref.counted) refCounted += c ? 1 : 0;
    ASSERT_EQ(mask.countedTexels(), refCounted);

    bool changedSinceTake = false;
    for (int step = 0; step < 400; ++step) {
      const Bytes before(mask.bytes().begin(), mask.bytes().end());
      const int kind = pick(0, 19);
      if (kind == 0) {
        const std::uint8_t v = static_cast<std::uint8_t>(pick(0, 1) * 255);
        mask.fill(v);
        std::fill(ref.bytes.begin(), ref.bytes.end(), v);
      } else {
        BrushImage brush;
        if (pick(0, 1) == 0) {
          brush = BrushImage::softRound(pick(1, 48));
        } else {
          const int bw = pick(1, 40), bh = pick(1, 40);
          Bytes b(bw * bh);
          for (auto& v : b) v = static_cast<std::uint8_t>(pick(0, 255));
          brush = BrushImage::fromCoverage(bw, bh, b);
        }
        const BlendOp op = pick(0, 2) == 0 ? BlendOp::Subtract : BlendOp::Add;
        std::vector<MaskRect> rects(pick(1, 4));
        for (MaskRect& r : rects)
          r = {uni(-0.6f, 1.1f), uni(-0.6f, 1.1f), uni(0.01f, 1.3f), uni(0.01f, 1.3f)};
        mask.stampRects(rects, brush, op);
        for (const MaskRect& r : rects) ref.stamp(r, brush, op);
      }
      const Bytes now(mask.bytes().begin(), mask.bytes().end());
      ASSERT_EQ(now, ref.bytes) << "step " << step;
      ASSERT_EQ(mask.sum(), ref.countedSum()) << "step " << step;
      ASSERT_EQ(mask.sum(), mask.recount()) << "step " << step;

      // Every texel this write changed lies in the dirty rectangle, and the frame counts as
      // changed exactly when some write since the last take changed a texel.
      const MaskTexelRect d = mask.dirty();
      for (int j = 0; j < size.h; ++j) {
        for (int i = 0; i < size.w; ++i) {
          if (now[j * size.w + i] == before[j * size.w + i]) continue;
          ASSERT_TRUE(i >= d.x0 && i < d.x1 && j >= d.y0 && j < d.y1)
              << "step " << step << ": texel " << i << "," << j << " outside the dirty rectangle";
        }
      }
      changedSinceTake = changedSinceTake || now != before;
      ASSERT_EQ(mask.changed(), changedSinceTake) << "step " << step;
      if (pick(0, 3) == 0) {
        mask.takeDirty();
        changedSinceTake = false;
      }
    }
  }
}

TEST(MaskTextureProperty, RandomStrokesMatchTheTexelModelAndTheRunningSum) {
  forEachKernel([](MaskTexture::StampKernel) { randomStrokesMatchTheTexelModel(); });
}

// ---- A whole stroke, pinned ----

// Stamps a stroke the way the rub tool's surface does: a hole where it lands, then for every
// movement a line stamp and its seven slightly larger spread stamps, rectangles outside the
// mask skipped.
// `afterLine` runs after the hole and after every line stamp.
void strokeOnto(
    MaskTexture& mask, const std::vector<MaskVec2>& tipPath, const BrushImage& brush,
    MaskVec2 brushScale, MaskVec2 imageSize, int quality, BlendOp op,
    const std::function<void()>& afterLine = [] {}) {
  const MaskVec2 brushSize{static_cast<float>(brush.width()), static_cast<float>(brush.height())};
  const MaskRect hole =
      MaskTexture::brushRect(tipPath.front(), brushSize, brushScale, 1.0f, imageSize);
  if (MaskTexture::isInBounds(hole)) mask.stampRect(hole, brush, op);
  afterLine();
  std::vector<MaskVec2> centres;
  std::vector<MaskRect> rects;
  for (std::size_t s = 1; s < tipPath.size(); ++s) {
    for (float m : {1.0f, 1.015f, 1.03f, 1.045f, 1.06f, 1.075f, 1.09f, 1.10f}) {
      MaskTexture::lineStampCentres(tipPath[s - 1], tipPath[s], quality, centres);
      rects.clear();
      for (const MaskVec2& c : centres) {
        const MaskRect r = MaskTexture::brushRect(c, brushSize, brushScale, m, imageSize);
        if (MaskTexture::isInBounds(r)) rects.push_back(r);
      }
      mask.stampRects(rects, brush, op);
      afterLine();
    }
  }
}

TEST(MaskTextureStroke, MatchesThePinnedChecksum) {
  forEachKernel([](MaskTexture::StampKernel) {
    // A half-quality surface: 128 x 96 picture pixels onto a 64 x 48 mask.
    MaskTexture mask(64, 48);
    const MaskVec2 image{128, 96};
    const BrushImage brush = BrushImage::softRound(24);
    strokeOnto(mask, {{10, 20}, {40, 35}, {40.6f, 35.3f}, {90, 70}, {140, 50}, {100, 10}, {60, 60}},
               brush, {1.25f, 0.75f}, image, 2, BlendOp::Add);
    strokeOnto(mask, {{30, 80}, {120, 20}}, brush, {0.5f, 0.5f}, image, 2, BlendOp::Subtract);

    EXPECT_EQ(mask.sum(), mask.recount());
    EXPECT_EQ(mask.sum(), 282211u);
    EXPECT_EQ(fnv1a(mask.bytes()), 8928324074481995886ull);
  });
}

// The rub tool's strokes with big brushes, drawn smaller, at and larger than their own size
// (the fast loops resample the brush as they read it, or fall back where it is drawn smaller),
// on surfaces with and without the cut-off, rubbing and restoring, running off the edges.
// After every line every row loop has left the same texels and sum as the plain one, and a
// dirty rectangle holding every texel the line changed, empty when it changed none.
TEST(MaskTextureKernels, EveryRowLoopDrawsStrokesAsThePlainOneDoes) {
  std::mt19937 rng(1717);
  auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
  Bytes blotch(60 * 45);
  for (auto& a : blotch) a = static_cast<std::uint8_t>(uni(0, 1) < 0.7f ? 255 : 0);
  Bytes random(50 * 37);
  for (auto& a : random) a = static_cast<std::uint8_t>(uni(0, 256));
  const BrushImage brushes[] = {BrushImage::softRound(64),
                                BrushImage::fromCoverage(50, 37, random)};
  constexpr int kW = 300, kH = 220;

  struct Trace {
    std::vector<std::uint64_t> sums;
    std::vector<std::uint64_t> hashes;
  };
  for (const bool cutOff : {false, true}) {
    for (const MaskVec2 scale : {MaskVec2{1, 1}, MaskVec2{0.45f, 0.8f}, MaskVec2{1.6f, 1.15f}}) {
      for (const BrushImage& brush : brushes) {
        std::vector<MaskVec2> path;
        for (int p = 0; p < 4; ++p) path.push_back({uni(-40, 340), uni(-40, 260)});
        const BlendOp op = uni(0, 1) < 0.5f ? BlendOp::Add : BlendOp::Subtract;
        SCOPED_TRACE(std::string(cutOff ? "cut-off" : "plain") + ", scale " +
                     std::to_string(scale.x) + ", brush " + std::to_string(brush.width()));
        std::vector<Trace> traces;
        forEachKernel([&](MaskTexture::StampKernel) {
          MaskTexture mask(kW, kH);
          if (cutOff) {
            ASSERT_TRUE(mask.setCoverageFromAlpha(blotch, 60, 45));
          }
          // Half full, so restoring has something to take away.
          if (op == BlendOp::Subtract) {
            mask.stampRect({0.1f, 0.05f, 0.8f, 0.9f}, BrushImage::softRound(90), BlendOp::Add);
          }
          mask.takeDirty();
          Trace t;
          Bytes before(mask.bytes().begin(), mask.bytes().end());
          strokeOnto(mask, path, brush, scale, {kW, kH}, 2, op, [&] {
            const std::size_t line = t.sums.size();
            t.sums.push_back(mask.sum());
            t.hashes.push_back(fnv1a(mask.bytes()));
            const MaskTexelRect d = mask.takeDirty();
            bool changed = false;
            const std::uint8_t* now = mask.bytes().data();
            const std::uint8_t* was = before.data();
            for (int j = 0; j < kH; ++j) {
              for (int i = 0; i < kW; ++i) {
                if (now[j * kW + i] == was[j * kW + i]) continue;
                changed = true;
                ASSERT_TRUE(i >= d.x0 && i < d.x1 && j >= d.y0 && j < d.y1)
                    << "line " << line << ": texel " << i << "," << j << " outside the dirty "
                    << "rectangle";
              }
            }
            EXPECT_EQ(d.empty(), !changed) << "line " << line;
            before.assign(mask.bytes().begin(), mask.bytes().end());
          });
          EXPECT_EQ(mask.sum(), mask.recount());
          traces.push_back(std::move(t));
        });
        ASSERT_GE(traces.size(), 2u) << "only the plain loop runs here";
        for (std::size_t k = 1; k < traces.size(); ++k) {
          EXPECT_EQ(traces[k].sums, traces[0].sums) << "loop " << k;
          EXPECT_EQ(traces[k].hashes, traces[0].hashes) << "loop " << k;
        }
      }
    }
  }
}

// ---- The cut-off variant ----

TEST(MaskTextureCutOff, CountsOnlyTexelsWhereThePictureIsOpaqueEnough) {
  // 8 x 8 picture, top row first: top-left quadrant 255, top-right 85 (just counts),
  // bottom-left 84 (just does not), bottom-right 0. The mask is 4 x 4.
  Bytes alpha(64);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      alpha[y * 8 + x] = y < 4 ? (x < 4 ? 255 : 85) : (x < 4 ? 84 : 0);
    }
  }
  MaskTexture m(4, 4);
  ASSERT_TRUE(m.setCoverageFromAlpha(alpha, 8, 8));
  EXPECT_EQ(m.countedTexels(), 8u);
  EXPECT_TRUE(m.counts(0, 3));   // top-left
  EXPECT_TRUE(m.counts(3, 2));   // top-right
  EXPECT_FALSE(m.counts(0, 1));  // bottom-left
  EXPECT_FALSE(m.counts(3, 0));  // bottom-right

  m.fill(255);
  EXPECT_EQ(m.sum(), 8u * 255u);
  EXPECT_EQ(m.progress(), 1.0f);

  // Rubbing the transparent lower half changes the mask but not how much of the stain is left.
  m.takeDirty();
  m.stampRect({0, 0, 1, 0.5f}, solid(255), BlendOp::Subtract);
  EXPECT_TRUE(m.changed());
  EXPECT_EQ(m.progress(), 1.0f);

  // Clearing the top-left quadrant clears half of what counts.
  m.stampRect({0, 0.5f, 0.5f, 0.5f}, solid(255), BlendOp::Subtract);
  EXPECT_EQ(m.sum(), 4u * 255u);
  EXPECT_EQ(m.progress(), 128 / 255.0f);
  EXPECT_EQ(m.sum(), m.recount());
}

TEST(MaskTextureCutOff, FallsBackOrRefusesOnUnusablePictures) {
  MaskTexture m(4, 4);
  ASSERT_TRUE(m.setCoverageFromAlpha(Bytes{255, 0, 0, 0}, 2, 2));
  EXPECT_EQ(m.countedTexels(), 4u);

  // Malformed pictures are refused and the current coverage stays.
  EXPECT_FALSE(m.setCoverageFromAlpha(Bytes(3, 255), 2, 2));
  EXPECT_FALSE(m.setCoverageFromAlpha(Bytes{}, 0, 0));
  EXPECT_EQ(m.countedTexels(), 4u);

  // Nothing opaque enough: every texel counts, so the surface can still be finished.
  ASSERT_TRUE(m.setCoverageFromAlpha(Bytes(4, 84), 2, 2));
  EXPECT_FALSE(m.hasCoverage());
  EXPECT_EQ(m.countedTexels(), 16u);
  m.fill(255);
  EXPECT_EQ(m.progress(), 1.0f);
}

// A surface picture read straight from its RGBA pixels (rows padded, as a drawn picture's may
// be) counts the very texels its alpha plane does, on masks finer and coarser than it.
TEST(MaskTextureCutOff, AnRgbaPictureCountsWhatItsAlphaPlaneCounts) {
  std::mt19937 rng(85);
  const int pw = 37, ph = 23, pitch = pw * 4 + 12;
  Bytes rgba(static_cast<std::size_t>(pitch) * ph, 7);
  Bytes alpha(pw * ph);
  for (int y = 0; y < ph; ++y) {
    for (int x = 0; x < pw; ++x) {
      const std::uint8_t a = static_cast<std::uint8_t>(rng() % 3 == 0 ? 84 + rng() % 3 : rng());
      alpha[y * pw + x] = a;
      rgba[y * pitch + x * 4 + 3] = a;
    }
  }
  for (const auto& [w, h] : {std::pair{5, 3}, std::pair{37, 23}, std::pair{100, 61}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    MaskTexture fromAlpha(w, h), fromRgba(w, h);
    ASSERT_TRUE(fromAlpha.setCoverageFromAlpha(alpha, pw, ph));
    ASSERT_TRUE(fromRgba.setCoverageFromRgba(rgba, pw, ph, pitch));
    ASSERT_EQ(fromRgba.countedTexels(), fromAlpha.countedTexels());
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) ASSERT_EQ(fromRgba.counts(i, j), fromAlpha.counts(i, j));
  }
  // Bytes too few for the rows, or rows narrower than the picture: refused.
  MaskTexture m(4, 4);
  EXPECT_FALSE(m.setCoverageFromRgba({rgba.data(), rgba.size() - 13}, pw, ph, pitch));
  EXPECT_FALSE(m.setCoverageFromRgba(rgba, pw, ph, pw * 4 - 4));
  EXPECT_FALSE(m.setCoverageFromRgba(rgba, 0, ph, pitch));
  EXPECT_FALSE(m.hasCoverage());
}

// A picture as wide as the mask lies texel on pixel (the rub surfaces' case). Widths on either
// side of 16 and 32 texels, colour bytes that are anything, alphas about the limit, and a mask
// already drawn on: each texel counts where its own pixel's alpha does (rows bottom first), and
// the sum is that of the counted texels' bytes.
TEST(MaskTextureCutOff, APictureAsLargeAsTheMaskCountsTexelOnPixel) {
  std::mt19937 rng(1024);
  for (const int w : {1, 15, 16, 17, 31, 32, 33, 70}) {
    const int h = 3 + w % 5;
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    const int pitch = w * 4 + (w % 2) * 8;
    Bytes rgba(static_cast<std::size_t>(pitch) * h);
    for (auto& b : rgba) b = static_cast<std::uint8_t>(rng());
    Bytes alpha(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const std::uint8_t a =
            static_cast<std::uint8_t>(rng() % 2 == 0 ? 83 + rng() % 4 : (rng() % 2) * 255);
        rgba[static_cast<std::size_t>(y) * pitch + x * 4 + 3] = a;
        alpha[static_cast<std::size_t>(y) * w + x] = a;
      }
    }
    Bytes drawn(static_cast<std::size_t>(w) * h);
    for (auto& b : drawn) b = static_cast<std::uint8_t>(rng());
    for (const bool fromRgba : {true, false}) {
      SCOPED_TRACE(fromRgba ? "RGBA" : "alpha plane");
      MaskTexture m(w, h);
      setBytes(m, drawn);
      ASSERT_TRUE(fromRgba ? m.setCoverageFromRgba(rgba, w, h, pitch)
                           : m.setCoverageFromAlpha(alpha, w, h));
      std::uint64_t counted = 0, sum = 0;
      for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
          const int y = h - 1 - row;  // the picture's row, top first
          const bool counts = alpha[static_cast<std::size_t>(y) * w + col] >= 85;
          ASSERT_EQ(m.counts(col, row), counts) << col << "," << row;
          counted += counts ? 1 : 0;
          sum += counts ? drawn[static_cast<std::size_t>(y) * w + col] : 0;
        }
      }
      if (counted == 0) continue;  // every texel counts then (tested above)
      EXPECT_EQ(m.countedTexels(), counted);
      EXPECT_EQ(m.sum(), sum);
      EXPECT_EQ(m.sum(), m.recount());
    }
  }
}

// ---- Reading the hidden fraction ----

TEST(MaskTextureProgress, IsTheMeanByteRoundedHalfUpOver255) {
  struct Case {
    std::string name;
    int w, h;
    Bytes bytes;
    int expectedMean;
  };
  Bytes eightyPercent(100, 0);
  std::fill(eightyPercent.begin(), eightyPercent.begin() + 80, 255);
  Bytes justUnder = eightyPercent;
  justUnder[79] = 128;  // 20273 / 100 = 202.73
  const std::vector<Case> cases = {
      {"all shown", 3, 2, Bytes(6, 0), 0},
      {"all hidden", 3, 2, Bytes(6, 255), 255},
      {"a half rounds up", 2, 1, {0, 1}, 1},
      {"just under a half rounds down", 3, 1, {0, 0, 1}, 0},
      {"nearly hidden reads fully hidden", 2, 1, {254, 255}, 255},
      {"80 % hidden", 10, 10, eightyPercent, 204},
      {"just under 80 %", 10, 10, justUnder, 203},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MaskTexture m(c.w, c.h);
    setBytes(m, c.bytes);
    EXPECT_EQ(m.progress(), static_cast<float>(c.expectedMean) / 255.0f);
  }

  MaskTexture eighty(10, 10);
  setBytes(eighty, eightyPercent);
  EXPECT_GE(eighty.progress(), 0.8f);
  MaskTexture under(10, 10);
  setBytes(under, justUnder);
  EXPECT_LT(under.progress(), 0.8f);
}

TEST(MaskTextureProgress, CrossesEachLimitAtTheExpectedColumn) {
  // 255 columns, one texel each: after k columns the mean byte is exactly k.
  struct Case {
    float limit;
    int eraseColumns;    // columns rubbed off before progress >= limit
    int restoreColumns;  // columns painted on before progress <= limit
  };
  const std::vector<Case> cases = {
      {0.1f, 26, 230},
      {0.5f, 128, 128},
      {0.8f, 204, 51},
      {0.9f, 230, 26},
  };
  const BrushImage full = solid(255);
  auto column = [](int k) { return MaskRect{k / 255.0f, 0, 1 / 255.0f, 1}; };
  for (const Case& c : cases) {
    SCOPED_TRACE("limit " + std::to_string(c.limit));
    MaskTexture scrub(255, 1);
    scrub.fill(0);
    int k = 0;
    while (scrub.progress() < c.limit && k < 255) scrub.stampRect(column(k++), full, BlendOp::Add);
    EXPECT_EQ(k, c.eraseColumns);

    MaskTexture paint(255, 1);
    paint.fill(255);
    k = 0;
    while (paint.progress() > c.limit && k < 255) {
      paint.stampRect(column(k++), full, BlendOp::Subtract);
    }
    EXPECT_EQ(k, c.restoreColumns);
  }
}

// ---- Geometry of the stamps ----

TEST(MaskGeometry, InBoundsNeedsACornerInsideTheUnitSquare) {
  struct Case {
    std::string name;
    MaskRect rect;
    bool expected;
  };
  const std::vector<Case> cases = {
      {"inside", {0.2f, 0.2f, 0.3f, 0.3f}, true},
      {"only the lower-left corner inside", {0.9f, 0.9f, 0.5f, 0.5f}, true},
      {"only the upper-right corner inside", {-0.4f, -0.4f, 0.5f, 0.5f}, true},
      {"corner on the edge counts", {1.0f, 0.5f, 0.5f, 0.2f}, true},
      {"corner on the far corner counts", {-0.5f, -0.5f, 0.5f, 0.5f}, true},
      {"entirely to the right", {1.01f, 0.2f, 0.3f, 0.3f}, false},
      {"entirely below", {0.2f, -0.5f, 0.3f, 0.3f}, false},
      {"larger than the mask, centred on it", {-0.5f, -0.5f, 2.0f, 2.0f}, false},
      {"a band across the mask with corners outside", {-0.5f, 0.4f, 2.0f, 2.0f}, false},
      {"not a number", {std::nanf(""), 0.5f, 0.1f, 0.1f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MaskTexture::isInBounds(c.rect), c.expected);
  }
}

TEST(MaskGeometry, BrushRectCentresTheScaledBrushInMaskUv) {
  const MaskRect r = MaskTexture::brushRect({64, 64}, {32, 16}, {1, 2}, 1.5f, {128, 256});
  EXPECT_FLOAT_EQ(r.x, 0.3125f);  // (64 - 48 / 2) / 128
  EXPECT_FLOAT_EQ(r.w, 0.375f);   // 32 * 1 * 1.5 / 128
  EXPECT_FLOAT_EQ(r.y, 0.15625f);
  EXPECT_FLOAT_EQ(r.h, 0.1875f);
}

TEST(MaskGeometry, LineStampCentresStepByMaskTexelsAndSkipTheEnd) {
  struct Case {
    std::string name;
    MaskVec2 start, end;
    int quality;
    std::size_t count;
  };
  const std::vector<Case> cases = {
      {"still", {5, 5}, {5, 5}, 1, 0},
      {"under one texel", {5, 5}, {5.6f, 5.7f}, 1, 0},
      {"under one half-quality texel", {5, 5}, {6.5f, 5}, 2, 0},
      {"thirty texels", {0, 0}, {18, 24}, 1, 30},
      {"thirty pixels at half quality", {0, 0}, {18, 24}, 2, 15},
      {"quarter quality rounds down", {0, 0}, {7.9f, 0}, 4, 1},
      {"quality below one counts as one", {0, 0}, {3, 0}, 0, 3},
  };
  std::vector<MaskVec2> out{{99, 99}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MaskTexture::lineStampCentres(c.start, c.end, c.quality, out);
    ASSERT_EQ(out.size(), c.count);
    if (c.count == 0) continue;
    EXPECT_FLOAT_EQ(out.front().x, c.start.x);
    EXPECT_FLOAT_EQ(out.front().y, c.start.y);
    const float t = static_cast<float>(c.count - 1) / static_cast<float>(c.count);
    EXPECT_FLOAT_EQ(out.back().x, c.start.x + (c.end.x - c.start.x) * t);
    EXPECT_FLOAT_EQ(out.back().y, c.start.y + (c.end.y - c.start.y) * t);
  }
}

// ---- What the renderer re-uploads ----

TEST(MaskTextureDirty, UnitesChangesUntilTakenAndIgnoresNoOps) {
  MaskTexture m(16, 16);
  EXPECT_FALSE(m.changed());

  m.stampRect({0.125f, 0.125f, 0.125f, 0.125f}, solid(255), BlendOp::Add);  // texels 2..3
  m.stampRect({0.75f, 0.5f, 0.125f, 0.25f}, solid(255), BlendOp::Add);      // 12..13, 8..11
  EXPECT_TRUE(m.changed());
  const MaskTexelRect d = m.takeDirty();
  EXPECT_EQ(d.x0, 2);
  EXPECT_EQ(d.y0, 2);
  EXPECT_EQ(d.x1, 14);
  EXPECT_EQ(d.y1, 12);
  EXPECT_FALSE(m.changed());
  EXPECT_TRUE(m.takeDirty().empty());

  // Rubbing where it is already rubbed off, restoring where it already shows, and filling
  // with what is there change nothing.
  m.stampRect({0.125f, 0.125f, 0.125f, 0.125f}, solid(255), BlendOp::Add);
  m.stampRect({0, 0, 0.1f, 1}, solid(255), BlendOp::Subtract);
  EXPECT_FALSE(m.changed());
  m.fill(255);
  m.takeDirty();
  m.fill(255);
  EXPECT_FALSE(m.changed());

  m.fill(0);
  const MaskTexelRect all = m.takeDirty();
  EXPECT_EQ(all.width(), 16);
  EXPECT_EQ(all.height(), 16);
}

}  // namespace
}  // namespace engine
