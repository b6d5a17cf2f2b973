/*
 * Draws a tinted sprite into a pixel buffer on the CPU, keeping or dropping each pixel by sprite
 * masks. compositeMasked maps every output pixel's centre into the source, then into each mask in
 * turn until one covers it. The samplers share one bilinear scheme, but only the source can wrap.
 */
#include "engine/render/MaskCompositor.h"

#include <cmath>

#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// The % operator keeps the sign of its left side, so a negative remainder is moved up by n: i = 9,
// origin 10, n 4, shift 0 gives k = -1 and returns 13. n must not be 0.
inline int wrapIndex(int i, int origin, int n, int shift) {
  int k = (i - origin + shift) % n;
  return origin + (k < 0 ? k + n : k);
}

// Bilinear sample at (u, v) in pixel units (texel centres at i + 0.5); pixels outside
// `region` count as transparent, or wrap when the source has a texture offset. Returns
// premultiplied colour (0..255) and alpha (0..255).
inline void sampleRgba(const CompositeSource& src, float u, float v, float out[4]) {
  const SDL_Rect& reg = src.region;
  out[0] = out[1] = out[2] = out[3] = 0;
  const bool wrap = src.shiftX != 0 || src.shiftY != 0;
  // Wrapping would otherwise repeat the picture beyond the sprite's own edges.
  if (wrap && !(u >= reg.x && u < reg.x + reg.w && v >= reg.y && v < reg.y + reg.h)) return;
  float x = u - 0.5f, y = v - 0.5f;
  float fx0 = std::floor(x), fy0 = std::floor(y);
  // One texel before the region is allowed because the 2 x 2 footprint still reaches its first
  // column or row. The negated test also turns NaN away before the conversion to int.
  if (!(fx0 >= reg.x - 1 && fx0 < reg.x + reg.w && fy0 >= reg.y - 1 && fy0 < reg.y + reg.h)) return;
  int x0 = int(fx0), y0 = int(fy0);
  float fx = x - fx0, fy = y - fy0;
  for (int dy = 0; dy < 2; ++dy) {
    int yi = y0 + dy;
    if (wrap)
      yi = wrapIndex(yi, reg.y, reg.h, -src.shiftY);
    else if (yi < reg.y || yi >= reg.y + reg.h)
      continue;
    float wy = dy ? fy : 1 - fy;
    const uint8_t* row = src.pixels + size_t(yi) * size_t(src.pitch);
    for (int dx = 0; dx < 2; ++dx) {
      int xi = x0 + dx;
      if (wrap)
        xi = wrapIndex(xi, reg.x, reg.w, src.shiftX);
      else if (xi < reg.x || xi >= reg.x + reg.w)
        continue;
      float w = (dx ? fx : 1 - fx) * wy;
      const uint8_t* p = row + size_t(xi) * 4;
      // Weighting colour by alpha keeps transparent neighbours from bleeding in. Halfway between
      // red 200 at alpha 255 and a clear pixel, out[3] is 127.5 and out[0] 25500; their quotient
      // is 200 again.
      float a = p[3] * w;
      out[0] += p[0] * a;
      out[1] += p[1] * a;
      out[2] += p[2] * a;
      out[3] += a;
    }
  }
}

inline float sampleAlpha(const uint8_t* px, int pitch, const SDL_Rect& reg, float u, float v) {
  float x = u - 0.5f, y = v - 0.5f;
  float fx0 = std::floor(x), fy0 = std::floor(y);
  if (!(fx0 >= reg.x - 1 && fx0 < reg.x + reg.w && fy0 >= reg.y - 1 && fy0 < reg.y + reg.h))
    return 0;
  int x0 = int(fx0), y0 = int(fy0);
  float fx = x - fx0, fy = y - fy0;
  float sum = 0;
  for (int dy = 0; dy < 2; ++dy) {
    int yi = y0 + dy;
    if (yi < reg.y || yi >= reg.y + reg.h) continue;
    float wy = dy ? fy : 1 - fy;
    const uint8_t* row = px + size_t(yi) * size_t(pitch);
    for (int dx = 0; dx < 2; ++dx) {
      int xi = x0 + dx;
      if (xi < reg.x || xi >= reg.x + reg.w) continue;
      sum += row[size_t(xi) * 4 + 3] * (dx ? fx : 1 - fx) * wy;
    }
  }
  return sum;
}

}  // namespace

void compositeMasked(const CompositeSource& src, std::span<const MaskShape* const> masks,
                     bool inside, SDL_Rect area, std::vector<uint8_t>& out) {
  // Pixels skipped below stay transparent because of this clearing, and a negative size counts as
  // 0.
  out.assign(size_t(std::max(0, area.w)) * size_t(std::max(0, area.h)) * 4, 0);
  if (area.w <= 0 || area.h <= 0 || !src.pixels) return;
  const Affine2D& m = src.outputToImage;
  const float tr = clamp01(src.tint.r), tg = clamp01(src.tint.g), tb = clamp01(src.tint.b),
              ta = clamp01(src.tint.a);
  for (int y = 0; y < area.h; ++y) {
    uint8_t* row = out.data() + size_t(y) * size_t(area.w) * 4;
    float oy = float(area.y + y) + 0.5f;
    for (int x = 0; x < area.w; ++x) {
      float ox = float(area.x + x) + 0.5f;
      float u = m.a * ox + m.c * oy + m.tx, v = m.b * ox + m.d * oy + m.ty;
      float s[4];
      sampleRgba(src, u, v, s);
      // Also keeps the division by s[3] below from meeting zero.
      if (s[3] <= 0) continue;
      bool covered = false;
      for (const MaskShape* k : masks) {
        const SDL_Rect& b = k->outputBounds;
        int px = area.x + x, py = area.y + y;
        if (px < b.x || px >= b.x + b.w || py < b.y || py >= b.y + b.h) continue;
        const Affine2D& km = k->outputToImage;
        float mu = km.a * ox + km.c * oy + km.tx, mv = km.b * ox + km.d * oy + km.ty;
        // The comparison is strict, on a 0 to 255 alpha, so a cutoff of 0 still leaves fully
        // transparent spots uncovered.
        if (sampleAlpha(k->image->pixels(), k->image->pitch(), k->imageRect, mu, mv) > k->cutoff) {
          covered = true;
          break;
        }
      }
      // With no masks nothing is covered: inside = true draws nothing, inside = false the whole
      // source.
      if (covered != inside) continue;
      float a = s[3] * ta;
      // Anything lower would round to alpha 0.
      if (a < 0.5f) continue;
      float inv = 1.0f / s[3];
      uint8_t* p = row + size_t(x) * 4;
      p[0] = uint8_t(std::lround(std::min(255.0f, s[0] * inv * tr)));
      p[1] = uint8_t(std::lround(std::min(255.0f, s[1] * inv * tg)));
      p[2] = uint8_t(std::lround(std::min(255.0f, s[2] * inv * tb)));
      p[3] = uint8_t(std::lround(std::min(255.0f, a)));
    }
  }
}

}  // namespace engine
