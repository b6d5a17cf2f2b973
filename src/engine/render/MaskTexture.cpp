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

// Nearest brush pixel (counted from the rectangle's low edge) under texel i's centre, measured
// in texels: brush pixel floor((i + 0.5 - lo * n) * brushSize / (size * n)).
struct BrushSampler {
  double start;  // the rectangle's low edge, in texels
  double scale;  // brush pixels per texel
  int brushSize;

  BrushSampler(double lo, double size, int n, int brushSize_)
      : start(lo * n), scale(brushSize_ / (size * n)), brushSize(brushSize_) {}

  int operator()(int i) const {
    const double p = (i + 0.5 - start) * scale;
    // p >= 0 up to rounding for a covered texel, so truncation is floor once clamped.
    return static_cast<int>(std::clamp(p, 0.0, static_cast<double>(brushSize - 1)));
  }
};

// Running total of a stamp's change to the counted sum.
struct Delta {
#if SPRUCE_MASK_SSE2
  __m128i lanes = _mm_setzero_si128();  // two 64-bit sums, fed by psadbw
#endif
  std::uint64_t scalar = 0;

  std::uint64_t total() const {
#if SPRUCE_MASK_SSE2
    alignas(16) std::uint64_t l[2];
    _mm_store_si128(reinterpret_cast<__m128i*>(l), lanes);
    return scalar + l[0] + l[1];
#else
    return scalar;
#endif
  }
};

// Applies n brush bytes from `src` to the mask texels at `dst`, adds the change of the counted
// texels to `delta` and tells whether any texel changed. Both ops are monotone, so a texel's
// change is new - old (Add) or old - new (Subtract), never negative: summing it keeps the
// running sum exact.
template <bool kAdd, bool kCoverage>
inline bool applyRow(std::uint8_t* dst, const std::uint8_t* src, const std::uint8_t* cov, int n,
                     Delta& delta) {
#if SPRUCE_MASK_SSE2
  if (n >= 16) {
    const __m128i zero = _mm_setzero_si128();
    auto blend = [](__m128i o, __m128i b) {
      return kAdd ? _mm_adds_epu8(o, b) : _mm_subs_epu8(o, b);
    };
    auto change = [](__m128i o, __m128i v) {
      return kAdd ? _mm_sub_epi8(v, o) : _mm_sub_epi8(o, v);
    };
    __m128i any = zero;
    auto measure = [&](__m128i d, int off) {
      any = _mm_or_si128(any, d);
      if constexpr (kCoverage) {
        d = _mm_and_si128(d, _mm_loadu_si128(reinterpret_cast<const __m128i*>(cov + off)));
      }
      delta.lanes = _mm_add_epi64(delta.lanes, _mm_sad_epu8(d, zero));
    };
    // A row that is not a whole number of chunks ends with one chunk flush with its end,
    // overlapping the last whole chunk. It is read before anything is written (no reload of
    // fresh stores), gives the overlapped texels the same values again, and counts only its
    // own last `rest` texels.
    const int rest = n % 16;
    const int whole = n - rest;
    __m128i tailOld = zero;
    __m128i tailBrush = zero;
    if (rest != 0) {
      tailOld = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + n - 16));
      tailBrush = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + n - 16));
    }
    for (int k = 0; k < whole; k += 16) {
      const __m128i o = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + k));
      const __m128i v = blend(o, _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + k)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + k), v);
      measure(change(o, v), k);
    }
    if (rest != 0) {
      // 16 zero bytes then 16 0xFF bytes: 16 bytes read from offset r keep the last r lanes.
      static constexpr std::uint8_t kLastLanes[32] = {
          0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
          0,    0,    0,    0,    0,    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
          0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
      const __m128i v = blend(tailOld, tailBrush);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + n - 16), v);
      const __m128i own = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kLastLanes + rest));
      measure(_mm_and_si128(change(tailOld, v), own), n - 16);
    }
    return _mm_movemask_epi8(_mm_cmpeq_epi8(any, zero)) != 0xFFFF;
  }
#endif
  // Branch-free, so compilers can vectorise it on other targets.
  std::uint32_t any = 0;
  std::uint64_t sum = 0;
  std::uint8_t* __restrict out = dst;
  const std::uint8_t* __restrict in = src;
  for (int k = 0; k < n; ++k) {
    const std::uint32_t o = out[k];
    const std::uint32_t b = in[k];
    const std::uint32_t v = kAdd ? std::min<std::uint32_t>(o + b, 255u) : (o > b ? o - b : 0u);
    out[k] = static_cast<std::uint8_t>(v);
    const std::uint32_t d = kAdd ? v - o : o - v;
    any |= d;
    if constexpr (kCoverage) {
      sum += d & cov[k];
    } else {
      sum += d;
    }
  }
  delta.scalar += sum;
  const bool changed = any != 0;
  return changed;
}

}  // namespace

// What one stamp reads, worked out once before its rows are drawn.
struct MaskTexture::StampPlan {
  const BrushImage* brush;
  int rowBegin, rowEnd;  // mask rows covered
  int colBegin;          // first mask column covered
  BrushSampler rowSampler;
  const int* firstColumn;  // brush column -> first stamp column showing it or a later one
  // Brush bytes of row r (top first) for stamp column 0: in place, or resampled.
  bool inPlace;
  int inPlaceColumn;
  const std::uint8_t* resampled;
  std::size_t stride;
  int topRow;

  const std::uint8_t* source(int r) const {
    return inPlace ? brush->row(r) + inPlaceColumn
                   : resampled + stride * static_cast<std::size_t>(r - topRow);
  }
};

template <bool kAdd, bool kCoverage>
void MaskTexture::stampRows(const StampPlan& plan) {
  Delta delta;
  MaskTexelRect changed{width_, height_, 0, 0};
  const int bh = plan.brush->height();
  for (int j = plan.rowBegin; j < plan.rowEnd; ++j) {
    const int r = bh - 1 - plan.rowSampler(j);  // brush rows are top first
    const BrushImage::Span span = plan.brush->rowSpan(r);
    const int k0 = plan.firstColumn[span.begin];
    const int k1 = plan.firstColumn[span.end];
    if (k0 >= k1) continue;
    const std::size_t offset = static_cast<std::size_t>(j) * width_ + plan.colBegin + k0;
    const std::uint8_t* cov = kCoverage ? coverage_.data() + offset : nullptr;
    if (applyRow<kAdd, kCoverage>(bytes_.data() + offset, plan.source(r) + k0, cov, k1 - k0,
                                  delta)) {
      changed.x0 = std::min(changed.x0, plan.colBegin + k0);
      changed.x1 = std::max(changed.x1, plan.colBegin + k1);
      changed.y0 = std::min(changed.y0, j);
      changed.y1 = j + 1;
    }
  }
  if constexpr (kAdd) {
    sum_ += delta.total();
  } else {
    sum_ -= delta.total();
  }
  addDirty(changed);
}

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
  b.findRowSpans();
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
  b.findRowSpans();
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
  b.findRowSpans();
  return b;
}

void BrushImage::findRowSpans() {
  rowSpans_.assign(static_cast<std::size_t>(height_), Span{});
  for (int y = 0; y < height_; ++y) {
    const std::uint8_t* r = row(y);
    int begin = 0;
    int end = width_;
    while (begin < end && r[begin] == 0) ++begin;
    while (end > begin && r[end - 1] == 0) --end;
    rowSpans_[static_cast<std::size_t>(y)] = {begin, end};
  }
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

  const int bw = brush.width();
  const int bh = brush.height();
  const BrushSampler colSampler(x, w, width_, bw);
  const BrushSampler rowSampler(y, h, height_, bh);

  // Stamp column -> brush column (never decreasing), and back: the first stamp column showing
  // brush column c or a later one, so each row can skip its brush row's empty ends.
  columnTable_.resize(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) columnTable_[k] = colSampler(cols.begin + k);
  firstColumn_.resize(static_cast<std::size_t>(bw) + 1);
  int c = 0;
  for (int k = 0; k < n; ++k) {
    while (c <= columnTable_[k]) firstColumn_[c++] = k;
  }
  while (c <= bw) firstColumn_[c++] = n;

  // A brush drawn at its own width is read in place. Otherwise every brush row the stamp uses
  // is resampled first, as runs of consecutive brush columns copied in 16-byte chunks (each
  // run's overshoot is overwritten by the next run; the last one's lands in the slack).
  const bool inPlace = columnTable_[n - 1] - columnTable_[0] == n - 1;
  const int topRow = bh - 1 - rowSampler(rows.end - 1);  // brush rows are top first
  const int bottomRow = bh - 1 - rowSampler(rows.begin);
  const std::size_t stride = static_cast<std::size_t>(n) + kSlack;
  if (!inPlace) {
    chunks_.clear();
    chunkAt_.resize(static_cast<std::size_t>(n));
    for (int k = 0; k < n;) {
      int len = 1;
      while (k + len < n && columnTable_[k + len] == columnTable_[k] + len) ++len;
      for (int off = 0; off < len; off += 16) {
        const int first = static_cast<int>(chunks_.size());
        for (int t = off; t < std::min(off + 16, len); ++t) chunkAt_[k + t] = first;
        chunks_.push_back({k + off, columnTable_[k] + off});
      }
      k += len;
    }
    chunks_.push_back({n, 0});  // end marker
    const std::size_t need = stride * static_cast<std::size_t>(bottomRow - topRow + 1);
    if (resampled_.size() < need) resampled_.resize(need);
    for (int r = topRow; r <= bottomRow; ++r) {
      // Only the part of the row the stamp will read: its brush row's non-empty span.
      const BrushImage::Span span = brush.rowSpan(r);
      const int k0 = firstColumn_[span.begin];
      const int k1 = firstColumn_[span.end];
      if (k0 >= k1) continue;
      const std::uint8_t* src = brush.row(r);
      std::uint8_t* out = resampled_.data() + stride * static_cast<std::size_t>(r - topRow);
      for (const Chunk* ch = chunks_.data() + chunkAt_[k0]; ch->dst < k1; ++ch) {
        std::memcpy(out + ch->dst, src + ch->src, 16);
      }
    }
  }

  StampPlan plan{
      &brush,  rows.begin,      rows.end,          cols.begin, rowSampler, firstColumn_.data(),
      inPlace, columnTable_[0], resampled_.data(), stride,     topRow};
  const bool add = op == BlendOp::Add;
  if (hasCoverage()) {
    add ? stampRows<true, true>(plan) : stampRows<false, true>(plan);
  } else {
    add ? stampRows<true, false>(plan) : stampRows<false, false>(plan);
  }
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
