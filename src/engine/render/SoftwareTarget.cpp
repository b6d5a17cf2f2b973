/*
 * Writes pixels straight into the surface behind a software renderer, bypassing SDL's queue.
 * setSoftwareTarget() records which surface belongs to a renderer, and directSurface() hands it
 * out only while output pixels and surface pixels coincide. The blend functions then work on that
 * surface in integer steps; when one returns false it has written nothing and the caller must draw
 * another way. Copies still queued in SDL have to be flushed before any of these writes, or they
 * land on top.
 */
#include "engine/render/SoftwareTarget.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {
// The map owns neither pointer. An entry must be removed before its renderer or surface is
// destroyed.
std::unordered_map<SDL_Renderer*, SDL_Surface*>& targets() {
  static std::unordered_map<SDL_Renderer*, SDL_Surface*> map;
  return map;
}

// The blend loops take four whole bytes per pixel, alpha included, and touch the memory without
// locking. A format loss of 0 means a channel has its full 8 bits.
bool readable(const SDL_Surface& target) {
  const SDL_PixelFormat* f = target.format;
  return f->BytesPerPixel == 4 && f->Amask && !f->Rloss && !f->Gloss && !f->Bloss && !f->Aloss &&
         !SDL_MUSTLOCK(&target);
}

#if defined(__SSE2__)
// floor(x / 255) in every 16-bit lane, exact for 0 <= x <= 255 * 255.
inline __m128i div255(__m128i x) {
  // Computes (x + 1 + (x >> 8)) >> 8. For 254 that is 255 >> 8 = 0, for 255 it is 256 >> 8 = 1,
  // and for 65025 it is 65280 >> 8 = 255. The largest sum still fits an unsigned 16-bit lane.
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)),
                        8);
}
// Two RGBA pixels' 16-bit channels: each pixel's alpha in all four of its lanes.
inline __m128i alphas(__m128i px) {
  // 0xFF selects lane 3, the alpha in RGBA order, for every lane of each half.
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px, 0xFF), 0xFF);
}
// The blend of two source pixels over two destination pixels, 16-bit channels, RGBA order.
inline __m128i blendTwo(__m128i s, __m128i d) {
  // Colour is s * a / 255 + d * (255 - a) / 255, each part rounded down separately. With s = 200,
  // a = 128 and d = 100 that is 100 + 49 = 149.
  const __m128i a = alphas(s);
  const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  __m128i src = div255(_mm_mullo_epi16(s, a));
  // The alpha lanes take `a` itself instead of a * a / 255, so an opaque target stays opaque: 128
  // + 255 * 127 / 255 = 255.
  src = _mm_or_si128(_mm_andnot_si128(alphaLanes, src), _mm_and_si128(alphaLanes, a));
  const __m128i inva = _mm_sub_epi16(_mm_set1_epi16(255), a);
  return _mm_add_epi16(src, div255(_mm_mullo_epi16(d, inva)));
}
#endif
}  // namespace

void setSoftwareTarget(SDL_Renderer* r, SDL_Surface* target) {
  if (target)
    targets()[r] = target;
  else
    targets().erase(r);
}

SDL_Surface* softwareTarget(SDL_Renderer* r) {
  auto it = targets().find(r);
  return it == targets().end() ? nullptr : it->second;
}

SDL_Surface* directSurface(SDL_Renderer* r, SDL_Rect& clip) {
  SDL_Surface* target = softwareTarget(r);
  // With a render target set, drawing goes to a texture and not to the registered surface.
  if (!target || SDL_GetRenderTarget(r)) return nullptr;
  float sx = 1, sy = 1;
  SDL_RenderGetScale(r, &sx, &sy);
  SDL_Rect viewport{};
  SDL_RenderGetViewport(r, &viewport);
  // A scale, an offset or a smaller viewport would make output coordinates differ from surface
  // coordinates, so direct writing is refused.
  if (sx != 1 || sy != 1 || viewport.x != 0 || viewport.y != 0 || viewport.w != target->w ||
      viewport.h != target->h)
    return nullptr;
  clip = viewport;
  if (SDL_RenderIsClipEnabled(r)) {
    SDL_Rect c{};
    SDL_RenderGetClipRect(r, &c);
    // No overlap leaves an empty clip and still returns the surface: blits then succeed without
    // writing.
    if (!SDL_IntersectRect(&c, &viewport, &clip)) clip = {0, 0, 0, 0};
  }
  return target;
}

// Blends one colour over `area`, cut to the surface. An area wholly outside counts as done and
// returns true.
bool blendFill(SDL_Surface& target, SDL_Rect area, SDL_Color colour) {
  const SDL_PixelFormat* f = target.format;
  if (!readable(target)) return false;
  SDL_Rect whole{0, 0, target.w, target.h};
  if (!SDL_IntersectRect(&area, &whole, &area)) return true;
  const unsigned a = colour.a, inva = 255 - a;
  // The colour's share is the same for every pixel, so it is worked out once. Black at alpha 128
  // adds 0 to the colours and 128 to alpha, which turns an opaque white pixel into 127, 127, 127,
  // 255.
  const unsigned add[4] = {colour.r * a / 255, colour.g * a / 255, colour.b * a / 255, a};
#if defined(__SSE2__)
  if (f->format == SDL_PIXELFORMAT_RGBA32) {
    // Four pixels at a time, the same integer steps in 16-bit lanes.
    const __m128i zero = _mm_setzero_si128();
    const __m128i times = _mm_set1_epi16(short(inva));
    const __m128i plus = _mm_set_epi16(short(add[3]), short(add[2]), short(add[1]), short(add[0]),
                                       short(add[3]), short(add[2]), short(add[1]), short(add[0]));
    for (int y = area.y; y < area.y + area.h; ++y) {
      Uint8* p = static_cast<Uint8*>(target.pixels) + size_t(y) * size_t(target.pitch) +
                 size_t(area.x) * 4;
      int n = area.w;
      for (; n >= 4; n -= 4, p += 16) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i lo =
            _mm_add_epi16(div255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), times)), plus);
        const __m128i hi =
            _mm_add_epi16(div255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), times)), plus);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(lo, hi));
      }
      // The last one to three pixels of a row, with the same formula so that no seam shows. A
      // width of 10 is two groups of four and two single pixels.
      for (; n > 0; --n, p += 4) {
        for (int k = 0; k < 4; ++k) p[k] = Uint8(inva * p[k] / 255 + add[k]);
      }
    }
    return true;
  }
#endif
  // Every channel's new value by its old one, as SDL's integer steps give it.
  std::array<std::array<Uint32, 256>, 4> table{};
  const Uint32 shifts[4] = {f->Rshift, f->Gshift, f->Bshift, f->Ashift};
  // Entries are already shifted into place, so a pixel is four lookups joined by OR. The sum never
  // exceeds (255 - a) + a = 255 and so cannot spill into the neighbouring channel.
  for (int k = 0; k < 4; ++k)
    for (unsigned v = 0; v < 256; ++v) table[k][v] = Uint32(inva * v / 255 + add[k]) << shifts[k];
  for (int y = area.y; y < area.y + area.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) + y * target.pitch);
    for (int x = area.x; x < area.x + area.w; ++x) {
      Uint32 p = row[x];
      row[x] = table[0][(p >> shifts[0]) & 255] | table[1][(p >> shifts[1]) & 255] |
               table[2][(p >> shifts[2]) & 255] | table[3][(p >> shifts[3]) & 255];
    }
  }
  return true;
}

bool blendTexels(SDL_Surface& target, int x, int y, int w, int h, const Uint8* rgba, int pitch) {
  const SDL_PixelFormat* f = target.format;
  if (!readable(target)) return false;
  // Nothing is clipped here, unlike in blitBlended(): a rectangle that reaches past the surface is
  // refused whole. A width or height of 0 passes and writes nothing.
  if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > target.w || y + h > target.h) return false;
#if defined(__SSE2__)
  if (f->format == SDL_PIXELFORMAT_RGBA32) {
    // Four pixels at a time, the same integer steps in 16-bit lanes; alpha 0 and 255 need no
    // steps of their own (the sums leave the pixel, or give the texel).
    const __m128i zero = _mm_setzero_si128();
    for (int j = 0; j < h; ++j) {
      const Uint8* s = rgba + size_t(j) * size_t(pitch);
      Uint8* p =
          static_cast<Uint8*>(target.pixels) + size_t(y + j) * size_t(target.pitch) + size_t(x) * 4;
      int n = w;
      for (; n >= 4; n -= 4, s += 16, p += 16) {
        const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i lo = blendTwo(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero));
        const __m128i hi = blendTwo(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(lo, hi));
      }
      for (; n > 0; --n, s += 4, p += 4) {
        const unsigned a = s[3], inva = 255 - a;
        for (int k = 0; k < 3; ++k) p[k] = Uint8(s[k] * a / 255 + inva * p[k] / 255);
        p[3] = Uint8(a + inva * p[3] / 255);
      }
    }
    return true;
  }
#endif
  // The general path for other channel orders. Texels are read as R, G, B, A bytes and moved to
  // wherever the target's format keeps each channel.
  const Uint32 rs = f->Rshift, gs = f->Gshift, bs = f->Bshift, as = f->Ashift;
  for (int j = 0; j < h; ++j) {
    const Uint8* s = rgba + size_t(j) * size_t(pitch);
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) +
                                          size_t(y + j) * size_t(target.pitch)) +
                x;
    for (int i = 0; i < w; ++i, s += 4) {
      const unsigned a = s[3];
      if (a == 0) continue;
      if (a == 255) {
        row[i] = Uint32(s[0]) << rs | Uint32(s[1]) << gs | Uint32(s[2]) << bs | 255u << as;
        continue;
      }
      const unsigned inva = 255 - a;
      const Uint32 p = row[i];
      auto channel = [&](unsigned src, Uint32 shift) {
        return Uint32(src * a / 255 + inva * ((p >> shift) & 255) / 255) << shift;
      };
      row[i] = channel(s[0], rs) | channel(s[1], gs) | channel(s[2], bs) |
               Uint32(a + inva * ((p >> as) & 255) / 255) << as;
    }
  }
  return true;
}

// The pixels must already have the target's channel layout, because they are copied and blended
// without conversion; executeFrame() compares the formats before calling.
bool blitBlended(SDL_Surface& target, SDL_Rect clip, int x, int y, int w, int h,
                 const Uint8* pixels, int pitch) {
#if defined(__SSE2__) && defined(__MMX__)
  // Alpha must fill one whole byte, since it is also read below by its byte index.
  if (!readable(target) || target.format->Ashift % 8 != 0) return false;
  // Cut to the clip and to the surface, as SDL's blit does, moving into the pixels alike.
  SDL_Rect area{x, y, w, h}, whole{0, 0, target.w, target.h};
  if (!SDL_IntersectRect(&clip, &whole, &clip)) return true;
  if (!SDL_IntersectRect(&area, &clip, &area)) return true;
  // Skips the rows and columns the clip cut away. A copy at x = -5 with the clip starting at 0
  // begins 5 pixels, or 20 bytes, into each row.
  pixels += size_t(area.y - y) * size_t(pitch) + size_t(area.x - x) * 4;
  const int alphaByte = int(target.format->Ashift / 8);
  const Uint32 alphaMask = target.format->Amask;
  // 16-bit lanes of two pixels: the alpha lane keeps 255 as its source factor.
  auto lane = [&](int k) { return short(alphaByte == k ? -1 : 0); };
  const __m128i alphaLanes =
      _mm_set_epi16(lane(3), lane(2), lane(1), lane(0), lane(3), lane(2), lane(1), lane(0));
  const __m128i zero = _mm_setzero_si128(), ff = _mm_set1_epi16(255);
  const __m128i alphaBits = _mm_set1_epi32(int(alphaMask));
  auto twoAlphas = [&](__m128i px) {  // each pixel's alpha in all four of its 16-bit lanes
    // Alpha is moved to the low bits, copied into the upper 16 bits, then each 32-bit value is
    // doubled, which fills the four lanes of a pixel.
    const __m128i a = _mm_srli_epi32(_mm_and_si128(px, alphaBits), int(target.format->Ashift));
    const __m128i a16 = _mm_or_si128(a, _mm_slli_epi32(a, 16));
    return _mm_unpacklo_epi32(a16, a16);  // pixels 0, 0, 1, 1 as 32-bit halves
  };
  for (int j = 0; j < area.h; ++j) {
    const Uint8* s = pixels + size_t(j) * size_t(pitch);
    Uint8* d = static_cast<Uint8*>(target.pixels) + size_t(area.y + j) * size_t(target.pitch) +
               size_t(area.x) * 4;
    int n = area.w;
    for (; n >= 4; n -= 4, s += 16, d += 16) {
      const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
      const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
      const __m128i a = _mm_and_si128(src, alphaBits);
      // All 16 mask bits set means that all four pixels match. Fully clear groups are skipped and
      // fully opaque ones copied, which leaves the arithmetic to groups with mixed or partial
      // alpha.
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xFFFF) continue;
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alphaBits)) == 0xFFFF) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), src);
        continue;
      }
      auto blend = [&](__m128i s16, __m128i d16, __m128i a16) {
        const __m128i sFactor =
            _mm_or_si128(_mm_andnot_si128(alphaLanes, a16), _mm_and_si128(alphaLanes, ff));
        const __m128i df = _mm_sub_epi16(ff, a16);
        // Dividing by 256 with a shift, unlike the division by 255 in blendTexels(), so the two
        // can differ slightly. Source alpha uses the factor 255: for a = 128 over an opaque pixel
        // the new alpha is 127 + 126 = 253.
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, sFactor), 8),
                             _mm_srli_epi16(_mm_mullo_epi16(d16, df), 8));
      };
      const __m128i aLo = twoAlphas(src), aHi = twoAlphas(_mm_srli_si128(src, 8));
      const __m128i lo = blend(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero), aLo);
      const __m128i hi = blend(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero), aHi);
      __m128i out = _mm_packus_epi16(lo, hi);
      // Alpha 0 keeps the target's pixel, alpha 255 takes the source's.
      const __m128i none = _mm_cmpeq_epi32(a, zero), full = _mm_cmpeq_epi32(a, alphaBits);
      // Needed because the shift loses a step at the ends: 255 * 255 >> 8 is 254, so an opaque
      // white texel in a mixed group would come out darker without this selection.
      out = _mm_or_si128(_mm_andnot_si128(_mm_or_si128(none, full), out),
                         _mm_or_si128(_mm_and_si128(none, dst), _mm_and_si128(full, src)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d), out);
    }
    // The rest of the row, pixel by pixel, with the same three cases as the groups above.
    for (; n > 0; --n, s += 4, d += 4) {
      const unsigned a = s[alphaByte];
      if (a == 0) continue;
      if (a == 255) {
        std::memcpy(d, s, 4);
        continue;
      }
      for (int k = 0; k < 4; ++k) {
        const unsigned factor = k == alphaByte ? 255 : a;
        // The limit of 255 mirrors the saturating pack in the four-pixel loop.
        d[k] = Uint8(std::min(255u, ((s[k] * factor) >> 8) + ((d[k] * (255 - a)) >> 8)));
      }
    }
  }
  return true;
#else
  (void)target, (void)clip, (void)x, (void)y, (void)w, (void)h, (void)pixels, (void)pitch;
  // Builds without these instructions always report false, which sends executeFrame() back to
  // SDL's own copies.
  return false;
#endif
}

}  // namespace engine
