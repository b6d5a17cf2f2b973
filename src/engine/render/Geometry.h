#pragma once
#include <SDL_rect.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

// Small geometry shared by the renderers.
namespace engine {

// The axis-aligned box around a rectangle mapped by an affine pose.
inline Rect transformedBounds(const Affine2D& m, const Rect& r) {
  const float xs[2] = {r.x, r.x + r.w}, ys[2] = {r.y, r.y + r.h};
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (float x : xs)
    for (float y : ys) {
      float px = m.a * x + m.c * y + m.tx, py = m.b * x + m.d * y + m.ty;
      x0 = std::min(x0, px), x1 = std::max(x1, px);
      y0 = std::min(y0, py), y1 = std::max(y1, py);
    }
  return {x0, y0, x1 - x0, y1 - y0};
}

inline bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

inline bool isEmpty(const Rect& r) {
  return !(r.w > 0) || !(r.h > 0);
}

// A 2D pose as rotation and signed scales: world = translate * rotate(degrees) * scale(sx, sy).
// Skew (a rotated child of a non-uniformly scaled parent) is dropped.
struct Pose2D {
  float degrees = 0;
  float sx = 1, sy = 1;  // sx >= 0; sy < 0 for a mirrored pose
  float tx = 0, ty = 0;
};
inline Pose2D decompose(const Affine2D& m) {
  Pose2D p;
  p.sx = std::sqrt(m.a * m.a + m.b * m.b);
  p.degrees = p.sx > 0 ? std::atan2(m.b, m.a) * kRad2Deg : 0.0f;
  float det = m.a * m.d - m.b * m.c;
  p.sy = p.sx > 0 ? det / p.sx : std::sqrt(m.c * m.c + m.d * m.d);
  p.tx = m.tx;
  p.ty = m.ty;
  return p;
}

// Pictures are rasterised at steps of half an octave of their drawn scale, so a scaled-down
// item is not a shrunk big picture and a tween through scales makes only a few sizes.
inline float rasterStep(float scale) {
  if (!(scale > 0) || !std::isfinite(scale)) return 1.0f;
  int k = int(std::lround(2.0 * std::log2(double(scale))));
  k = std::clamp(k, -6, 2);
  return float(std::pow(2.0, k / 2.0));
}

inline SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
  int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

inline SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Whole pixels covering a float rectangle.
inline SDL_Rect coveringPixels(const Rect& r) {
  auto whole = [](float v, bool up) {
    if (!std::isfinite(v)) return v > 0 ? 1 << 24 : -(1 << 24);
    float c = std::clamp(up ? std::ceil(v) : std::floor(v), -16777216.0f, 16777216.0f);
    return int(c);
  };
  int x0 = whole(r.x, false), y0 = whole(r.y, false);
  int x1 = whole(r.x + r.w, true), y1 = whole(r.y + r.h, true);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace engine
