#include "engine/render/MaskTexture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// The row loop uses SSE2 (baseline on x86-64) where available; the scalar loop is the portable
// fallback and gives identical bytes and sums. Define SPRUCE_MASK_SCALAR to force it.
#if defined(__SSE2__) && !defined(SPRUCE_MASK_SCALAR)
#define SPRUCE_MASK_SSE2 1
#include <emmintrin.h>
#else
#define SPRUCE_MASK_SSE2 0
#endif

namespace engine {

namespace {

constexpr std::size_t kSlack = 16;
constexpr std::uint8_t kCountsAlpha = 85;  // picture alpha of at least 1/3

struct Range {
  int begin = 0;
  int end = 0;
};

double texelCentre(int i, int n) {
  return (i + 0.5) / n;
}

// The texels i in [0, n) whose centre lies in [lo, hi).
Range coveredRange(double lo, double hi, int n) {
  if (n <= 0 || !(hi > lo)) return {};
  // A first guess from the closed form, then nudged until the rule itself holds at both ends.
  int a = static_cast<int>(std::clamp(std::ceil(lo * n - 0.5), 0.0, static_cast<double>(n)));
  int b = static_cast<int>(std::clamp(std::ceil(hi * n - 0.5), 0.0, static_cast<double>(n)));
  while (a > 0 && texelCentre(a - 1, n) >= lo) --a;
  while (a < n && texelCentre(a, n) < lo) ++a;
  while (b > 0 && texelCentre(b - 1, n) >= hi) --b;
  while (b < n && texelCentre(b, n) < hi) ++b;
  return {a, std::max(a, b)};
}

// Nearest brush pixel (counted from the rectangle's low edge) for texel i.
int brushIndex(int i, int n, double lo, double size, int brushSize) {
  const double t = (texelCentre(i, n) - lo) / size;
  const double k = std::floor(t * brushSize);
  return static_cast<int>(std::clamp(k, 0.0, static_cast<double>(brushSize - 1)));
}

struct RowDelta {
  std::uint64_t counted = 0;  // sum of |new - old| over counted texels
  bool changed = false;       // any texel changed, counted or not
};

// Applies `src` to `dst` over n texels and measures the change. Both ops are monotone, so the
// per-texel change is new - old (Add) or old - new (Subtract), never negative.
template <bool kAdd, bool kCoverage>
RowDelta applyRow(std::uint8_t* dst, const std::uint8_t* src, const std::uint8_t* cov, int n) {
  RowDelta result;
  int k = 0;
#if SPRUCE_MASK_SSE2
  if (n >= 16) {
    // Row of 16 zero bytes then 16 0xFF bytes: loading at offset r keeps the last r lanes.
    static constexpr std::uint8_t kTailMask[32] = {0,    0,    0,    0,    0,    0,    0,    0,
                                                   0,    0,    0,    0,    0,    0,    0,    0,
                                                   0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                   0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const __m128i zero = _mm_setzero_si128();
    __m128i acc = zero;
    __m128i any = zero;
    auto step = [&](int off, __m128i keep) {
      const __m128i o = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + off));
      const __m128i b =
          _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + off)), keep);
      const __m128i v = kAdd ? _mm_adds_epu8(o, b) : _mm_subs_epu8(o, b);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + off), v);
      __m128i d = kAdd ? _mm_sub_epi8(v, o) : _mm_sub_epi8(o, v);
      if constexpr (kCoverage) {
        any = _mm_or_si128(any, d);
        d = _mm_and_si128(d, _mm_loadu_si128(reinterpret_cast<const __m128i*>(cov + off)));
      }
      acc = _mm_add_epi64(acc, _mm_sad_epu8(d, zero));
    };
    const __m128i all = _mm_set1_epi8(static_cast<char>(0xFF));
    for (; k + 16 <= n; k += 16) step(k, all);
    if (k < n) {
      // The last partial chunk: redo the final 16 texels with the already-done lanes masked
      // to a zero brush, which leaves them as they are.
      const int rest = n - k;
      step(n - 16, _mm_loadu_si128(reinterpret_cast<const __m128i*>(kTailMask + rest)));
      k = n;
    }
    alignas(16) std::uint64_t lanes[2];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), acc);
    result.counted = lanes[0] + lanes[1];
    if constexpr (kCoverage) {
      result.changed = _mm_movemask_epi8(_mm_cmpeq_epi8(any, zero)) != 0xFFFF;
    } else {
      result.changed = result.counted != 0;
    }
  }
#endif
  for (; k < n; ++k) {
    const int o = dst[k];
    const int v = kAdd ? std::min(o + src[k], 255) : std::max(o - src[k], 0);
    dst[k] = static_cast<std::uint8_t>(v);
    const int d = kAdd ? v - o : o - v;
    if (d != 0) result.changed = true;
    if (!kCoverage || cov[k] != 0) result.counted += static_cast<std::uint64_t>(d);
  }
  return result;
}

using RowFn = RowDelta (*)(std::uint8_t*, const std::uint8_t*, const std::uint8_t*, int);

RowFn pickRowFn(BlendOp op, bool coverage) {
  if (op == BlendOp::Add) return coverage ? applyRow<true, true> : applyRow<true, false>;
  return coverage ? applyRow<false, true> : applyRow<false, false>;
}

}  // namespace

// ---- BrushImage ----

BrushImage BrushImage::fromCoverage(int width, int height, std::span<const std::uint8_t> coverage) {
  BrushImage b;
  if (width <= 0 || height <= 0) return b;
  const std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (coverage.size() != n) return b;
  b.width_ = width;
  b.height_ = height;
  b.bytes_.assign(n + kSlack, 0);
  std::copy(coverage.begin(), coverage.end(), b.bytes_.begin());
  return b;
}

BrushImage BrushImage::fromRgba(int width, int height, std::span<const std::uint8_t> rgba) {
  BrushImage b;
  if (width <= 0 || height <= 0) return b;
  const std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (rgba.size() != n * 4) return b;
  b.width_ = width;
  b.height_ = height;
  b.bytes_.assign(n + kSlack, 0);
  for (std::size_t p = 0; p < n; ++p) b.bytes_[p] = rgba[p * 4 + 3];
  return b;
}

BrushImage BrushImage::softRound(int size) {
  BrushImage b;
  if (size <= 0) return b;
  const std::size_t n = static_cast<std::size_t>(size) * static_cast<std::size_t>(size);
  b.width_ = size;
  b.height_ = size;
  b.bytes_.assign(n + kSlack, 0);
  const double radius = size / 2.0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const double dx = (x + 0.5 - radius) / radius;
      const double dy = (y + 0.5 - radius) / radius;
      const double d = std::sqrt(dx * dx + dy * dy);
      const double a = std::clamp((1.0 - d) * 2.0, 0.0, 1.0);
      b.bytes_[static_cast<std::size_t>(y) * size + x] =
          static_cast<std::uint8_t>(std::lround(a * 255.0));
    }
  }
  return b;
}

// ---- MaskTexture ----

MaskTexture::MaskTexture(int width, int height) {
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
  const std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  bytes_.assign(n, 0);
  counted_ = n;
  columnTable_.reserve(static_cast<std::size_t>(width));
  segments_.reserve(static_cast<std::size_t>(width));
  resampledRow_.assign(static_cast<std::size_t>(width) + kSlack, 0);
}

void MaskTexture::fill(std::uint8_t value) {
  if (bytes_.empty()) return;
  const bool differs =
      std::any_of(bytes_.begin(), bytes_.end(), [value](std::uint8_t b) { return b != value; });
  if (!differs) return;
  std::memset(bytes_.data(), value, bytes_.size());
  sum_ = static_cast<std::uint64_t>(value) * counted_;
  addDirty({0, 0, width_, height_});
}

void MaskTexture::stampRect(const MaskRect& rect, const BrushImage& brush, BlendOp op) {
  if (bytes_.empty() || brush.empty()) return;
  if (!std::isfinite(rect.x) || !std::isfinite(rect.y) || !std::isfinite(rect.w) ||
      !std::isfinite(rect.h) || !(rect.w > 0.0f) || !(rect.h > 0.0f)) {
    return;
  }
  const double x = rect.x;
  const double y = rect.y;
  const double w = rect.w;
  const double h = rect.h;
  const Range cols = coveredRange(x, x + w, width_);
  const Range rows = coveredRange(y, y + h, height_);
  const int n = cols.end - cols.begin;
  if (n <= 0 || rows.end <= rows.begin) return;

  // Column -> brush column, then cut into runs of consecutive brush columns. A brush drawn at
  // its own size is one run (read in place); a slightly enlarged one is a few long runs.
  const int bw = brush.width();
  const int bh = brush.height();
  columnTable_.resize(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) columnTable_[k] = brushIndex(cols.begin + k, width_, x, w, bw);
  segments_.clear();
  for (int k = 0; k < n; ++k) {
    if (!segments_.empty() && columnTable_[k] == segments_.back().src + segments_.back().len) {
      ++segments_.back().len;
    } else {
      segments_.push_back({k, columnTable_[k], 1});
    }
  }
  const bool inPlace = segments_.size() == 1;

  const RowFn apply = pickRowFn(op, hasCoverage());
  std::uint8_t* tmp = resampledRow_.data();
  int lastBrushRow = -1;
  int firstChanged = -1;
  int lastChanged = -1;
  std::uint64_t delta = 0;
  for (int j = rows.begin; j < rows.end; ++j) {
    const int brushRow = bh - 1 - brushIndex(j, height_, y, h, bh);  // brush rows are top first
    const std::uint8_t* src = brush.row(brushRow);
    if (inPlace) {
      src += segments_.front().src;
    } else {
      if (brushRow != lastBrushRow) {
        // Whole 16-byte chunks: each run's overshoot is overwritten by the next run, the last
        // one's lands in the row's slack.
        for (const Segment& s : segments_) {
          for (int c = 0; c < s.len; c += 16) std::memcpy(tmp + s.dst + c, src + s.src + c, 16);
        }
        lastBrushRow = brushRow;
      }
      src = tmp;
    }
    const std::size_t offset = static_cast<std::size_t>(j) * width_ + cols.begin;
    const std::uint8_t* cov = hasCoverage() ? coverage_.data() + offset : nullptr;
    const RowDelta d = apply(bytes_.data() + offset, src, cov, n);
    if (d.changed) {
      if (firstChanged < 0) firstChanged = j;
      lastChanged = j;
    }
    delta += d.counted;
  }
  if (op == BlendOp::Add) {
    sum_ += delta;
  } else {
    sum_ -= delta;
  }
  if (firstChanged >= 0) addDirty({cols.begin, firstChanged, cols.end, lastChanged + 1});
}

void MaskTexture::stampRects(std::span<const MaskRect> rects, const BrushImage& brush, BlendOp op) {
  for (const MaskRect& r : rects) stampRect(r, brush, op);
}

bool MaskTexture::setCoverageFromAlpha(std::span<const std::uint8_t> alpha, int pictureWidth,
                                       int pictureHeight) {
  if (pictureWidth <= 0 || pictureHeight <= 0) return false;
  const std::size_t pw = static_cast<std::size_t>(pictureWidth);
  const std::size_t ph = static_cast<std::size_t>(pictureHeight);
  if (alpha.size() != pw * ph) return false;
  if (bytes_.empty()) return true;

  std::vector<std::uint8_t> cov(bytes_.size());
  std::uint64_t counted = 0;
  const std::size_t W = static_cast<std::size_t>(width_);
  const std::size_t H = static_cast<std::size_t>(height_);
  for (std::size_t j = 0; j < H; ++j) {
    // Nearest picture pixel under the texel centre, in exact integer arithmetic.
    const std::size_t fromBottom = ((2 * j + 1) * ph) / (2 * H);
    const std::uint8_t* pictureRow = alpha.data() + (ph - 1 - fromBottom) * pw;
    for (std::size_t i = 0; i < W; ++i) {
      const std::size_t p = ((2 * i + 1) * pw) / (2 * W);
      const bool counts = pictureRow[p] >= kCountsAlpha;
      cov[j * W + i] = counts ? 0xFF : 0x00;
      counted += counts ? 1 : 0;
    }
  }
  if (counted == 0) {
    coverage_.clear();
    counted_ = bytes_.size();
  } else {
    coverage_ = std::move(cov);
    counted_ = counted;
  }
  sum_ = recount();
  return true;
}

bool MaskTexture::counts(int col, int row) const {
  if (coverage_.empty()) return true;
  return coverage_[static_cast<std::size_t>(row) * width_ + col] != 0;
}

std::uint64_t MaskTexture::recount() const {
  std::uint64_t total = 0;
  if (coverage_.empty()) {
    for (std::uint8_t b : bytes_) total += b;
  } else {
    for (std::size_t p = 0; p < bytes_.size(); ++p) total += bytes_[p] & coverage_[p];
  }
  return total;
}

float MaskTexture::progress() const {
  if (counted_ == 0) return 0.0f;
  // Mean byte rounded half up: floor(sum / n + 1/2) = (2 sum + n) / (2 n).
  const std::uint64_t mean = (2 * sum_ + counted_) / (2 * counted_);
  return static_cast<float>(mean) / 255.0f;
}

MaskTexelRect MaskTexture::takeDirty() {
  const MaskTexelRect r = dirty_;
  dirty_ = {};
  return r;
}

void MaskTexture::addDirty(const MaskTexelRect& r) {
  if (r.empty()) return;
  if (dirty_.empty()) {
    dirty_ = r;
    return;
  }
  dirty_.x0 = std::min(dirty_.x0, r.x0);
  dirty_.y0 = std::min(dirty_.y0, r.y0);
  dirty_.x1 = std::max(dirty_.x1, r.x1);
  dirty_.y1 = std::max(dirty_.y1, r.y1);
}

// ---- Geometry of the stamps ----

MaskRect MaskTexture::brushRect(MaskVec2 centre, MaskVec2 brushSize, MaskVec2 brushScale,
                                float multiplier, MaskVec2 imageSize) {
  const float sw = brushSize.x * brushScale.x * multiplier;
  const float sh = brushSize.y * brushScale.y * multiplier;
  MaskRect r;
  r.x = (centre.x - sw / 2.0f) / imageSize.x;
  r.y = (centre.y - sh / 2.0f) / imageSize.y;
  r.w = sw / imageSize.x;
  r.h = sh / imageSize.y;
  return r;
}

bool MaskTexture::isInBounds(const MaskRect& rect) {
  auto inside = [](float px, float py) {
    return px >= 0.0f && px <= 1.0f && py >= 0.0f && py <= 1.0f;
  };
  const float right = rect.x + rect.w;
  const float top = rect.y + rect.h;
  return inside(rect.x, top) || inside(right, top) || inside(rect.x, rect.y) ||
         inside(right, rect.y);
}

void MaskTexture::lineStampCentres(MaskVec2 start, MaskVec2 end, int quality,
                                   std::vector<MaskVec2>& out) {
  out.clear();
  const float dx = end.x - start.x;
  const float dy = end.y - start.y;
  const float distance = std::sqrt(dx * dx + dy * dy);
  if (!(distance >= 1.0f)) return;  // also refuses NaN
  // Distances beyond any surface are clamped before the integer conversion.
  const int whole = static_cast<int>(std::min(distance, 1.0e6f));
  const int n = whole / std::max(quality, 1);
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    out.push_back({start.x + dx * t, start.y + dy * t});
  }
}

}  // namespace engine
