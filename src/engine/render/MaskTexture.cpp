#include "engine/render/MaskTexture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <type_traits>

// The row loops use SSE2 (baseline on x86-64) where available; the scalar loop is the portable
// fallback and gives identical bytes and sums. Define SPRUCE_MASK_SCALAR to build only it.
#if defined(__SSE2__) && !defined(SPRUCE_MASK_SCALAR)
#define SPRUCE_MASK_SSE2 1
#include <emmintrin.h>
#else
#define SPRUCE_MASK_SSE2 0
#endif
// On x86 with GCC or Clang the widest loop is compiled for AVX2 too and used where the
// processor has it.
#if SPRUCE_MASK_SSE2 && (defined(__GNUC__) || defined(__clang__)) && \
    (defined(__x86_64__) || defined(__i386__))
#define SPRUCE_MASK_AVX2 1
#include <immintrin.h>
#else
#define SPRUCE_MASK_AVX2 0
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
  double start = 0.0;  // the rectangle's low edge, in texels
  double scale = 0.0;  // brush pixels per texel
  int brushSize = 1;

  BrushSampler() = default;
  BrushSampler(double lo, double size, int n, int brushSize_)
      : start(lo * n), scale(brushSize_ / (size * n)), brushSize(brushSize_) {}

  int operator()(int i) const {
    const double p = (i + 0.5 - start) * scale;
    // p >= 0 up to rounding for a covered texel, so truncation is floor once clamped.
    return static_cast<int>(std::clamp(p, 0.0, static_cast<double>(brushSize - 1)));
  }
};

// The texels `rect` covers on a width x height mask; false when it covers none or is not a
// usable rectangle (non-finite, or a size that is not positive).
bool coveredTexels(const MaskRect& rect, int width, int height, Range& cols, Range& rows) {
  if (!std::isfinite(rect.x) || !std::isfinite(rect.y) || !std::isfinite(rect.w) ||
      !std::isfinite(rect.h) || !(rect.w > 0.0f) || !(rect.h > 0.0f)) {
    return false;
  }
  const double x = rect.x;
  const double y = rect.y;
  cols = coveredRange(x, x + rect.w, width);
  rows = coveredRange(y, y + rect.h, height);
  return cols.end > cols.begin && rows.end > rows.begin;
}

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

#if SPRUCE_MASK_SSE2
// 16 zero bytes then 16 0xFF bytes: 16 bytes read from offset r keep the last r lanes.
alignas(16) constexpr std::uint8_t kLastLanes[32] = {
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
#endif

// Applies n brush bytes from `src` to the mask texels at `dst`, adds the change of the counted
// texels to `delta` and tells whether any texel changed. Both ops are monotone, so a texel's
// change is new - old (Add) or old - new (Subtract), never negative: summing it keeps the
// running sum exact.
template <bool kAdd, bool kCoverage, bool kSimd>
inline bool applyRow(std::uint8_t* dst, const std::uint8_t* src, const std::uint8_t* cov, int n,
                     Delta& delta) {
#if SPRUCE_MASK_SSE2
  if (kSimd && n >= 16) {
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

// What one stamp draws, worked out once before its rows are.
struct MaskStampJob {
  std::uint8_t* mask;         // texel (0, 0)
  const std::uint8_t* cover;  // the coverage, laid out as the mask (only read with kCoverage)
  int width;                  // of the mask
  const BrushImage* brush;
  int rowBegin, rowEnd;  // mask rows covered
  int colBegin;          // first mask column covered
  int n;                 // mask columns covered
  BrushSampler rowSampler;
  const int* columnTable;  // stamp column -> brush column
  const int* firstColumn;  // brush column -> first stamp column showing it or a later one
  // Brush bytes of row r (top first) for stamp column 0: in place, or resampled.
  bool inPlace;
  const std::uint8_t* resampled;
  std::size_t stride;
  int topRow;
  // Resampling as the brush is read: chunk c (16 stamp columns from 16 c; the last one may be
  // partial, its lanes past the stamp giving 0) takes 16 brush bytes from column chunkBase[c]
  // and picks them by the 16 bytes at shuffle + 16 c. One more entry follows: a whole chunk
  // flush with the stamp's end (when n >= 16).
  const int* chunkBase;
  const std::uint8_t* shuffle;
  int chunks;

  const std::uint8_t* source(int r) const {
    return inPlace ? brush->row(r) + columnTable[0]
                   : resampled + stride * static_cast<std::size_t>(r - topRow);
  }
  int brushRow(int j) const { return brush->height() - 1 - rowSampler(j); }  // rows top first
  // Stamp columns [k0, k1) of brush row r: the part it is not empty in (k0 == k1: nothing to
  // draw).
  BrushImage::Span columns(int r) const {
    const BrushImage::Span span = brush->rowSpan(r);
    return {firstColumn[span.begin], firstColumn[span.end]};
  }
};

namespace {

struct StampResult {
  std::uint64_t delta = 0;  // the change of the counted sum (its size: both ops are monotone)
  MaskTexelRect changed;
};

void noteChangedRow(MaskTexelRect& changed, int j, int x0, int x1) {
  if (changed.empty()) changed = {x0, j, x1, j + 1};
  changed.x0 = std::min(changed.x0, x0);
  changed.x1 = std::max(changed.x1, x1);
  changed.y1 = j + 1;
}

template <bool kAdd, bool kCoverage, bool kSimd>
StampResult stampRows(const MaskStampJob& job) {
  Delta delta;
  StampResult result;
  for (int j = job.rowBegin; j < job.rowEnd; ++j) {
    const int r = job.brushRow(j);
    const auto [k0, k1] = job.columns(r);
    if (k0 >= k1) continue;
    const std::size_t offset = static_cast<std::size_t>(j) * job.width + job.colBegin + k0;
    const std::uint8_t* cov = kCoverage ? job.cover + offset : nullptr;
    if (applyRow<kAdd, kCoverage, kSimd>(job.mask + offset, job.source(r) + k0, cov, k1 - k0,
                                         delta)) {
      noteChangedRow(result.changed, j, job.colBegin + k0, job.colBegin + k1);
    }
  }
  result.delta = delta.total();
  return result;
}

#if SPRUCE_MASK_AVX2
#define SPRUCE_AVX2 __attribute__((target("avx2")))

SPRUCE_AVX2 inline __m128i load16(const std::uint8_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
SPRUCE_AVX2 inline __m256i load32(const std::uint8_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
// The chunks' plan, read into locals once: stores through byte pointers could otherwise
// change the job as far as the compiler knows.
struct Shuffle {
  const int* base;
  const std::uint8_t* pick;
  explicit Shuffle(const MaskStampJob& job) : base(job.chunkBase), pick(job.shuffle) {}
};
// Brush chunk c of a row (`src` its first byte), resampled.
SPRUCE_AVX2 inline __m128i brushChunk(Shuffle s, const std::uint8_t* src, int c) {
  return _mm_shuffle_epi8(load16(src + s.base[c]), load16(s.pick + 16 * c));
}
// Brush chunks c and c + 1 of a row, resampled.
SPRUCE_AVX2 inline __m256i brushChunks(Shuffle s, const std::uint8_t* src, int c) {
  const __m256i raw = _mm256_inserti128_si256(_mm256_castsi128_si256(load16(src + s.base[c])),
                                              load16(src + s.base[c + 1]), 1);
  return _mm256_shuffle_epi8(raw, load32(s.pick + 16 * c));
}

// Running sums of the AVX2 loops: four and two 64-bit lanes, fed by psadbw.
struct WideDelta {
  __m256i wide;
  __m128i narrow;
  SPRUCE_AVX2 std::uint64_t total() const {
    alignas(32) std::uint64_t l[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(l), wide);
    alignas(16) std::uint64_t m[2];
    _mm_store_si128(reinterpret_cast<__m128i*>(m), narrow);
    return l[0] + l[1] + l[2] + l[3] + m[0] + m[1];
  }
};

// 32 texels at `dst`: blends brush `b` in, adds their counted change to `sums` and their change
// to `any`. The coverage is read before the store: its rows lie a whole number of pages from
// the mask's, so a load after the store would wait on it.
template <bool kAdd, bool kCoverage>
SPRUCE_AVX2 inline void blend32(std::uint8_t* dst, const std::uint8_t* cov, __m256i b, __m256i& any,
                                __m256i& sums) {
  const __m256i o = load32(dst);
  __m256i counts = _mm256_setzero_si256();
  if constexpr (kCoverage) counts = load32(cov);
  const __m256i v = kAdd ? _mm256_adds_epu8(o, b) : _mm256_subs_epu8(o, b);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), v);
  __m256i d = kAdd ? _mm256_sub_epi8(v, o) : _mm256_sub_epi8(o, v);
  any = _mm256_or_si256(any, d);
  if constexpr (kCoverage) d = _mm256_and_si256(d, counts);
  sums = _mm256_add_epi64(sums, _mm256_sad_epu8(d, _mm256_setzero_si256()));
}

// 16 texels at `dst` whose old values are `o`, counting only the lanes `keep` holds.
template <bool kAdd, bool kCoverage>
SPRUCE_AVX2 inline void blend16(std::uint8_t* dst, const std::uint8_t* cov, __m128i o, __m128i b,
                                __m128i keep, __m128i& any, __m128i& sums) {
  __m128i counts = keep;
  if constexpr (kCoverage) counts = _mm_and_si128(keep, load16(cov));
  const __m128i v = kAdd ? _mm_adds_epu8(o, b) : _mm_subs_epu8(o, b);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), v);
  __m128i d = _mm_and_si128(kAdd ? _mm_sub_epi8(v, o) : _mm_sub_epi8(o, v), keep);
  any = _mm_or_si128(any, d);
  if constexpr (kCoverage) d = _mm_and_si128(d, counts);
  sums = _mm_add_epi64(sums, _mm_sad_epu8(d, _mm_setzero_si128()));
}

// One stamp's rows, 32 texels at a time, the brush resampled as it is read. A row starts at
// the chunk holding its first drawn column: the brush is 0 to the left of that column, so the
// texels before it keep their values and their change counts 0. A stamp that is not a whole
// number of chunks ends with the chunk flush with its end, as in applyRow.
template <bool kAdd, bool kCoverage>
SPRUCE_AVX2 StampResult stampRowsAvx2(const MaskStampJob& job) {
  WideDelta delta{_mm256_setzero_si256(), _mm_setzero_si128()};
  StampResult result;
  const Shuffle shuffle(job);
  const int whole = job.n / 16;
  const int rest = job.n % 16;
  const __m128i all = _mm_set1_epi8(-1);
  const __m128i own = load16(kLastLanes + rest);
  for (int j = job.rowBegin; j < job.rowEnd; ++j) {
    const int r = job.brushRow(j);
    const auto [k0, k1] = job.columns(r);
    if (k0 >= k1) continue;
    const std::uint8_t* src = job.brush->row(r);
    const std::size_t offset = static_cast<std::size_t>(j) * job.width + job.colBegin;
    std::uint8_t* dst = job.mask + offset;
    const std::uint8_t* cov = kCoverage ? job.cover + offset : nullptr;
    const bool tail = rest != 0 && k1 > 16 * whole;
    __m128i tailOld = _mm_setzero_si128();
    __m128i tailBrush = _mm_setzero_si128();
    if (tail) {
      tailOld = load16(dst + job.n - 16);
      tailBrush = brushChunk(shuffle, src, job.chunks);
    }
    int c = k0 / 16;
    const int cEnd = std::min(whole, (k1 + 15) / 16);
    __m256i any = _mm256_setzero_si256();
    for (; c + 1 < cEnd; c += 2) {
      blend32<kAdd, kCoverage>(dst + 16 * c, kCoverage ? cov + 16 * c : nullptr,
                               brushChunks(shuffle, src, c), any, delta.wide);
    }
    __m128i any16 = _mm_setzero_si128();
    if (c < cEnd) {
      blend16<kAdd, kCoverage>(dst + 16 * c, kCoverage ? cov + 16 * c : nullptr,
                               load16(dst + 16 * c), brushChunk(shuffle, src, c), all, any16,
                               delta.narrow);
    }
    if (tail) {
      blend16<kAdd, kCoverage>(dst + job.n - 16, kCoverage ? cov + job.n - 16 : nullptr, tailOld,
                               tailBrush, own, any16, delta.narrow);
    }
    if (!_mm256_testz_si256(any, any) || !_mm_testz_si128(any16, any16)) {
      noteChangedRow(result.changed, j, job.colBegin + k0, job.colBegin + k1);
    }
  }
  result.delta = delta.total();
  return result;
}

// Adds one stamp's resampled brush into `acc` (the cell of the stamp's first row and column;
// rows `stride` apart), saturating, and widens each row's span [lo, hi) (mask columns, indexed
// from the stamp's first row) to what it drew. Writes may run up to 31 cells past a row's drawn
// part, adding 0.
SPRUCE_AVX2 void accumulateRowsAvx2(const MaskStampJob& job, std::uint8_t* acc, std::size_t stride,
                                    int* lo, int* hi) {
  const Shuffle shuffle(job);
  for (int j = job.rowBegin; j < job.rowEnd; ++j, acc += stride, ++lo, ++hi) {
    const int r = job.brushRow(j);
    const auto [k0, k1] = job.columns(r);
    if (k0 >= k1) continue;
    const std::uint8_t* src = job.brush->row(r);
    int c = k0 / 16;
    const int cEnd = (k1 + 15) / 16;
    for (; c + 1 < cEnd; c += 2) {
      __m256i* at = reinterpret_cast<__m256i*>(acc + 16 * c);
      _mm256_storeu_si256(at,
                          _mm256_adds_epu8(_mm256_loadu_si256(at), brushChunks(shuffle, src, c)));
    }
    if (c < cEnd) {
      __m128i* at = reinterpret_cast<__m128i*>(acc + 16 * c);
      _mm_storeu_si128(at, _mm_adds_epu8(_mm_loadu_si128(at), brushChunk(shuffle, src, c)));
    }
    *lo = std::min(*lo, job.colBegin + k0);
    *hi = std::max(*hi, job.colBegin + k1);
  }
}

// applyRow, 32 texels at a time.
template <bool kAdd, bool kCoverage>
SPRUCE_AVX2 bool applyRowAvx2(std::uint8_t* dst, const std::uint8_t* src, const std::uint8_t* cov,
                              int n, WideDelta& delta) {
  if (n < 16) {
    Delta scalar;
    const bool changed = applyRow<kAdd, kCoverage, false>(dst, src, cov, n, scalar);
    delta.narrow = _mm_add_epi64(delta.narrow, _mm_cvtsi64_si128(scalar.total()));
    return changed;
  }
  const int rest = n % 16;
  __m128i tailOld = _mm_setzero_si128();
  __m128i tailBrush = _mm_setzero_si128();
  if (rest != 0) {
    tailOld = load16(dst + n - 16);
    tailBrush = load16(src + n - 16);
  }
  __m256i any = _mm256_setzero_si256();
  int k = 0;
  for (; k + 32 <= n; k += 32) {
    blend32<kAdd, kCoverage>(dst + k, kCoverage ? cov + k : nullptr, load32(src + k), any,
                             delta.wide);
  }
  __m128i any16 = _mm_setzero_si128();
  if (k + 16 <= n) {
    blend16<kAdd, kCoverage>(dst + k, kCoverage ? cov + k : nullptr, load16(dst + k),
                             load16(src + k), _mm_set1_epi8(-1), any16, delta.narrow);
  }
  if (rest != 0) {
    blend16<kAdd, kCoverage>(dst + n - 16, kCoverage ? cov + n - 16 : nullptr, tailOld, tailBrush,
                             load16(kLastLanes + rest), any16, delta.narrow);
  }
  return !_mm256_testz_si256(any, any) || !_mm_testz_si128(any16, any16);
}

// Blends the accumulated rows into the mask and clears them: row j of the box (mask row
// y0 + j) holds its sums in mask columns [lo[j], hi[j]) at acc + j * stride + (column - x0).
template <bool kAdd, bool kCoverage>
SPRUCE_AVX2 StampResult applyAccumulatedAvx2(std::uint8_t* mask, const std::uint8_t* cover,
                                             int width, std::uint8_t* acc, std::size_t stride,
                                             int x0, int y0, int rows, const int* lo,
                                             const int* hi) {
  WideDelta delta{_mm256_setzero_si256(), _mm_setzero_si128()};
  StampResult result;
  for (int j = 0; j < rows; ++j) {
    if (lo[j] >= hi[j]) continue;
    const std::size_t offset = static_cast<std::size_t>(y0 + j) * width + lo[j];
    std::uint8_t* from = acc + j * stride + (lo[j] - x0);
    if (applyRowAvx2<kAdd, kCoverage>(mask + offset, from, kCoverage ? cover + offset : nullptr,
                                      hi[j] - lo[j], delta)) {
      noteChangedRow(result.changed, y0 + j, lo[j], hi[j]);
    }
    std::memset(from, 0, static_cast<std::size_t>(hi[j] - lo[j]));
  }
  result.delta = delta.total();
  return result;
}

#undef SPRUCE_AVX2
#endif

MaskTexture::StampKernel fastestHere() {
#if SPRUCE_MASK_AVX2
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2")) return MaskTexture::StampKernel::Avx2;
#endif
  return SPRUCE_MASK_SSE2 ? MaskTexture::StampKernel::Sse2 : MaskTexture::StampKernel::Plain;
}

std::atomic<MaskTexture::StampKernel>& currentKernel() {
  static std::atomic<MaskTexture::StampKernel> kernel{fastestHere()};
  return kernel;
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

bool MaskTexture::planStamp(const MaskRect& rect, const BrushImage& brush, MaskStampJob& job) {
  Range cols, rows;
  if (bytes_.empty() || brush.empty() || !coveredTexels(rect, width_, height_, cols, rows)) {
    return false;
  }
  const int n = cols.end - cols.begin;
  const int bw = brush.width();
  const BrushSampler colSampler(rect.x, rect.w, width_, bw);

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

  job = MaskStampJob{bytes_.data(),
                     coverage_.data(),
                     width_,
                     &brush,
                     rows.begin,
                     rows.end,
                     cols.begin,
                     n,
                     BrushSampler(rect.y, rect.h, height_, brush.height()),
                     columnTable_.data(),
                     firstColumn_.data(),
                     columnTable_[n - 1] - columnTable_[0] == n - 1,  // drawn at its own width
                     nullptr,
                     0,
                     0,
                     nullptr,
                     nullptr,
                     0};
  return true;
}

MaskTexture::Shuffles MaskTexture::planShuffles(MaskStampJob& job) {
  // Each chunk's brush columns must lie within 16 bytes of its first one: true whenever the
  // brush is drawn at its own size or larger.
  const int n = job.n;
  const int chunks = (n + 15) / 16;
  chunkBase_.resize(static_cast<std::size_t>(chunks) + 1);
  shuffle_.resize(16 * (static_cast<std::size_t>(chunks) + 1));
  auto plan = [&](int chunk, int first) {
    const int end = std::min(first + 16, n);
    const int base = columnTable_[first];
    chunkBase_[chunk] = base;
    for (int t = 0; t < 16; ++t) {
      shuffle_[16 * chunk + t] =
          first + t < end ? static_cast<std::uint8_t>(columnTable_[first + t] - base) : 0x80;
    }
    return columnTable_[end - 1] - base < 16;
  };
  bool fits = true;
  for (int chunk = 0; chunk < chunks && fits; ++chunk) fits = plan(chunk, 16 * chunk);
  Shuffles s;
  s.accumulate = fits;
  s.rows = fits && n >= 16 && (n % 16 == 0 || plan(chunks, n - 16));
  job.chunkBase = chunkBase_.data();
  job.shuffle = shuffle_.data();
  job.chunks = chunks;
  return s;
}

void MaskTexture::drawStamp(MaskStampJob& job, BlendOp op, bool shuffled) {
  const bool add = op == BlendOp::Add;
  const bool cover = hasCoverage();
  StampResult result;
#if SPRUCE_MASK_AVX2
  if (shuffled) {
    result = cover ? (add ? stampRowsAvx2<true, true>(job) : stampRowsAvx2<false, true>(job))
                   : (add ? stampRowsAvx2<true, false>(job) : stampRowsAvx2<false, false>(job));
  }
#endif
  if (!shuffled) {
    // A brush drawn at its own width is read in place. Otherwise every brush row the stamp
    // uses is resampled first, as runs of consecutive brush columns copied in 16-byte chunks
    // (each run's overshoot is overwritten by the next run; the last one's lands in the slack).
    const BrushImage& brush = *job.brush;
    const int n = job.n;
    const int topRow = job.brushRow(job.rowEnd - 1);
    const int bottomRow = job.brushRow(job.rowBegin);
    const std::size_t stride = static_cast<std::size_t>(n) + kSlack;
    if (!job.inPlace) {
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
        const auto [k0, k1] = job.columns(r);
        if (k0 >= k1) continue;
        const std::uint8_t* src = brush.row(r);
        std::uint8_t* out = resampled_.data() + stride * static_cast<std::size_t>(r - topRow);
        for (const Chunk* ch = chunks_.data() + chunkAt_[k0]; ch->dst < k1; ++ch) {
          std::memcpy(out + ch->dst, src + ch->src, 16);
        }
      }
    }
    job.resampled = resampled_.data();
    job.stride = stride;
    job.topRow = topRow;
    if (kernel() == StampKernel::Plain) {
      result =
          cover ? (add ? stampRows<true, true, false>(job) : stampRows<false, true, false>(job))
                : (add ? stampRows<true, false, false>(job) : stampRows<false, false, false>(job));
    } else {
      result = cover
                   ? (add ? stampRows<true, true, true>(job) : stampRows<false, true, true>(job))
                   : (add ? stampRows<true, false, true>(job) : stampRows<false, false, true>(job));
    }
  }
  if (add) {
    sum_ += result.delta;
  } else {
    sum_ -= result.delta;
  }
  addDirty(result.changed);
}

void MaskTexture::stampRect(const MaskRect& rect, const BrushImage& brush, BlendOp op) {
  MaskStampJob job;
  if (!planStamp(rect, brush, job)) return;
  const bool shuffled = kernel() == StampKernel::Avx2 && planShuffles(job).rows;
  drawStamp(job, op, shuffled);
}

void MaskTexture::stampRects(std::span<const MaskRect> rects, const BrushImage& brush, BlendOp op) {
  if (rects.size() > 1 && kernel() == StampKernel::Avx2) {
    stampTogether(rects, brush, op);
    return;
  }
  for (const MaskRect& r : rects) stampRect(r, brush, op);
}

// The stamps of one call share the op, and saturating additions (subtractions) of amounts that
// are never negative give min(old + total, 255) (max(old - total, 0)) in whatever order they
// come: so the stamps' brushes are added up first, saturating at 255, in a box holding them all,
// and blended into the mask once. The texels, sum and changed() are those of stamping one by
// one; the dirty rectangle holds each changed row's drawn part.
void MaskTexture::stampTogether(std::span<const MaskRect> rects, const BrushImage& brush,
                                BlendOp op) {
#if SPRUCE_MASK_AVX2
  if (bytes_.empty() || brush.empty()) return;
  MaskTexelRect box{width_, height_, 0, 0};
  for (const MaskRect& r : rects) {
    Range cols, rows;
    if (!coveredTexels(r, width_, height_, cols, rows)) continue;
    box.x0 = std::min(box.x0, cols.begin);
    box.x1 = std::max(box.x1, cols.end);
    box.y0 = std::min(box.y0, rows.begin);
    box.y1 = std::max(box.y1, rows.end);
  }
  if (box.empty()) return;
  // Room for the chunks' writes past a row's end.
  const std::size_t stride = static_cast<std::size_t>(box.width()) + 32;
  const std::size_t need = stride * static_cast<std::size_t>(box.height());
  if (acc_.size() < need) acc_.resize(need, 0);  // kept all 0 between calls
  accLo_.assign(static_cast<std::size_t>(box.height()), width_);
  accHi_.assign(static_cast<std::size_t>(box.height()), 0);

  bool summed = false;
  for (const MaskRect& r : rects) {
    MaskStampJob job;
    if (!planStamp(r, brush, job)) continue;
    const Shuffles s = planShuffles(job);
    if (!s.accumulate) {
      drawStamp(job, op, s.rows);  // a brush drawn smaller than itself: on its own
      continue;
    }
    const std::size_t row = static_cast<std::size_t>(job.rowBegin - box.y0);
    accumulateRowsAvx2(job, acc_.data() + row * stride + (job.colBegin - box.x0), stride,
                       accLo_.data() + row, accHi_.data() + row);
    summed = true;
  }
  if (!summed) return;
  const bool add = op == BlendOp::Add;
  StampResult result;
  auto apply = [&](auto kAdd, auto kCoverage) {
    return applyAccumulatedAvx2<decltype(kAdd)::value, decltype(kCoverage)::value>(
        bytes_.data(), coverage_.data(), width_, acc_.data(), stride, box.x0, box.y0, box.height(),
        accLo_.data(), accHi_.data());
  };
  using Yes = std::true_type;
  using No = std::false_type;
  if (hasCoverage()) {
    result = add ? apply(Yes{}, Yes{}) : apply(No{}, Yes{});
  } else {
    result = add ? apply(Yes{}, No{}) : apply(No{}, No{});
  }
  if (add) {
    sum_ += result.delta;
  } else {
    sum_ -= result.delta;
  }
  addDirty(result.changed);
#else
  for (const MaskRect& r : rects) stampRect(r, brush, op);
#endif
}

bool MaskTexture::setCoverageFromAlpha(std::span<const std::uint8_t> alpha, int pictureWidth,
                                       int pictureHeight) {
  if (pictureWidth <= 0 || pictureHeight <= 0) return false;
  const std::size_t pw = static_cast<std::size_t>(pictureWidth);
  const std::size_t ph = static_cast<std::size_t>(pictureHeight);
  if (alpha.size() != pw * ph) return false;
  setCoverage(alpha.data(), pw, ph, 1, pw);
  return true;
}

bool MaskTexture::setCoverageFromRgba(std::span<const std::uint8_t> rgba, int pictureWidth,
                                      int pictureHeight, int pitch) {
  if (pictureWidth <= 0 || pictureHeight <= 0 || pitch / 4 < pictureWidth) return false;
  const std::size_t pw = static_cast<std::size_t>(pictureWidth);
  const std::size_t ph = static_cast<std::size_t>(pictureHeight);
  const std::size_t rowBytes = static_cast<std::size_t>(pitch);
  if (rgba.size() < (ph - 1) * rowBytes + pw * 4) return false;
  setCoverage(rgba.data() + 3, pw, ph, 4, rowBytes);
  return true;
}

namespace {

// One row of coverage where texel i lies on picture pixel i: 0xFF where the alpha byte counts,
// 0x00 elsewhere, written to `out`; adds the row's counted texels to `counted` and their mask
// bytes to `sum`. `step` is 1 (an alpha plane) or 4 (RGBA pixels, `alpha` at each pixel's
// fourth byte).
void coverRowOneForOne(const std::uint8_t* alpha, std::size_t step, const std::uint8_t* bytes,
                       std::uint8_t* out, std::size_t n, std::uint64_t& counted,
                       std::uint64_t& sum) {
  std::size_t i = 0;
#if SPRUCE_MASK_SSE2
  if (step == 4) {
    const __m128i threshold = _mm_set1_epi8(static_cast<char>(kCountsAlpha));
    const __m128i one = _mm_set1_epi8(1);
    __m128i sums = _mm_setzero_si128();
    __m128i ones = _mm_setzero_si128();
    const std::uint8_t* pixels = alpha - 3;
    for (; i + 16 <= n; i += 16) {
      const std::uint8_t* p = pixels + 4 * i;
      const auto load = [p](int k) {
        return _mm_srli_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k)), 24);
      };
      const __m128i a =
          _mm_packus_epi16(_mm_packs_epi32(load(0), load(1)), _mm_packs_epi32(load(2), load(3)));
      const __m128i counts = _mm_cmpeq_epi8(_mm_max_epu8(a, threshold), a);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), counts);
      ones = _mm_add_epi64(ones, _mm_sad_epu8(_mm_and_si128(counts, one), _mm_setzero_si128()));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
      sums = _mm_add_epi64(sums, _mm_sad_epu8(_mm_and_si128(b, counts), _mm_setzero_si128()));
    }
    const auto total = [](__m128i v) {
      std::uint64_t halves[2];
      _mm_storeu_si128(reinterpret_cast<__m128i*>(halves), v);
      return halves[0] + halves[1];
    };
    sum += total(sums);
    counted += total(ones);
  }
#endif
  for (; i < n; ++i) {
    const bool counts = alpha[i * step] >= kCountsAlpha;
    out[i] = counts ? 0xFF : 0x00;
    counted += counts ? 1 : 0;
    sum += counts ? bytes[i] : 0;
  }
}

}  // namespace

void MaskTexture::setCoverage(const std::uint8_t* alpha, std::size_t pw, std::size_t ph,
                              std::size_t step, std::size_t rowBytes) {
  if (bytes_.empty()) return;
  std::vector<std::uint8_t> cov(bytes_.size());
  std::uint64_t counted = 0;
  std::uint64_t sum = 0;
  const std::size_t W = static_cast<std::size_t>(width_);
  const std::size_t H = static_cast<std::size_t>(height_);
  // Nearest picture pixel under each texel centre, in exact integer arithmetic: the columns
  // once, the rows as they come. A picture as wide as the mask lies column on column.
  const bool oneForOne = pw == W;
  std::vector<std::size_t> column(oneForOne ? 0 : W);
  for (std::size_t i = 0; i < column.size(); ++i) column[i] = ((2 * i + 1) * pw) / (2 * W) * step;
  for (std::size_t j = 0; j < H; ++j) {
    const std::size_t fromBottom = ((2 * j + 1) * ph) / (2 * H);
    const std::uint8_t* pictureRow = alpha + (ph - 1 - fromBottom) * rowBytes;
    std::uint8_t* out = cov.data() + j * W;
    const std::uint8_t* bytes = bytes_.data() + j * W;
    if (oneForOne) {
      coverRowOneForOne(pictureRow, step, bytes, out, W, counted, sum);
      continue;
    }
    std::uint64_t rowCount = 0;
    for (std::size_t i = 0; i < W; ++i) {
      const bool counts = pictureRow[column[i]] >= kCountsAlpha;
      out[i] = counts ? 0xFF : 0x00;
      rowCount += counts ? 1 : 0;
      sum += counts ? bytes[i] : 0;
    }
    counted += rowCount;
  }
  if (counted == 0) {
    coverage_.clear();
    counted_ = bytes_.size();
    sum_ = recount();
  } else {
    coverage_ = std::move(cov);
    counted_ = counted;
    sum_ = sum;
  }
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

// ---- The row loops ----

bool MaskTexture::runs(StampKernel kernel) {
  return kernel <= fastestKernel();
}

MaskTexture::StampKernel MaskTexture::fastestKernel() {
  static const StampKernel fastest = fastestHere();
  return fastest;
}

void MaskTexture::useKernel(StampKernel kernel) {
  currentKernel().store(runs(kernel) ? kernel : fastestKernel(), std::memory_order_relaxed);
}

MaskTexture::StampKernel MaskTexture::kernel() {
  return currentKernel().load(std::memory_order_relaxed);
}

}  // namespace engine
