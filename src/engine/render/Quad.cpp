/*
 * Turns a sprite's rectangle and transform into a draw command in output pixels. addQuad splits
 * the matrix into position, angle and signed scale, because the command holds an unturned
 * rectangle, an angle, a centre and flip flags. The helpers below it find a sprite's part of a
 * raster and map raster pixels to the output.
 */
#include "engine/render/Quad.h"

#include <cmath>

#include "engine/render/Geometry.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {
constexpr double kMaxTurnedPixels = 4096.0 * 4096.0;
}  // namespace

SDL_Color toSdlColor(const Color& c) {
  auto b = [](float v) {
    // A value that is not finite becomes 0 before rounding; 0.5 becomes 128.
    return uint8_t(std::lround(clamp01(std::isfinite(v) ? v : 0.0f) * 255.0f));
  };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

void addQuad(DrawContext& ctx, const Renderer* source, SDL_Texture* texture, SDL_Rect texRect,
             Rect local, const Affine2D& world, bool flipX, bool flipY, SDL_Color mod,
             uint64_t picture, TexturePixels pixels) {
  if (!texture || texRect.w <= 0 || texRect.h <= 0 || mod.a == 0) return;
  Pose2D p = decompose(world);
  float kx = p.sx * (flipX ? -1.0f : 1.0f), ky = p.sy * (flipY ? -1.0f : 1.0f);
  float xa = local.x * kx, xb = (local.x + local.w) * kx;
  float ya = local.y * ky, yb = (local.y + local.h) * ky;
  // A negative scale swaps the edges, so they are sorted here and the sign is kept for the flip
  // flags.
  float xmin = std::min(xa, xb), xmax = std::max(xa, xb);
  float ymin = std::min(ya, yb), ymax = std::max(ya, yb);
  Vec2 pivot = ctx.toOutput({p.tx, p.ty});
  float ppu = ctx.pixelsPerUnit;
  float left = pivot.x + xmin * ppu, right = pivot.x + xmax * ppu;
  float top = pivot.y - ymax * ppu, bottom = pivot.y - ymin * ppu;
  // World angles run counter-clockwise with y up, while SDL turns clockwise.
  double angle = -double(p.degrees);
  if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(top) ||
      !std::isfinite(bottom))
    return;
  if (!std::isfinite(angle)) return;
  bool upright = std::abs(angle) < 1e-3;
  if (upright) {
    angle = 0;
    // Rounding edges instead of the size lets quads that share an edge meet without a gap:
    // 10.4..20.6 becomes 10..21. A quad from 10.1 to 10.4 becomes empty and is dropped below.
    left = std::round(left), right = std::round(right);
    top = std::round(top), bottom = std::round(bottom);
  }
  if (right - left <= 0 || bottom - top <= 0) return;
  // A turned copy is first scaled whole by the software renderer: refuse absurd sizes.
  if (!upright && double(right - left) * double(bottom - top) > kMaxTurnedPixels) return;
  DrawCommand c;
  c.texture = texture;
  c.src = texRect;
  c.dst = {left, top, right - left, bottom - top};
  c.angle = angle;
  // Relative to the rectangle's top-left corner, and outside the rectangle when the pivot is.
  c.centre = {pivot.x - left, pivot.y - top};
  c.flip = (kx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (ky < 0 ? SDL_FLIP_VERTICAL : 0);
  c.r = mod.r, c.g = mod.g, c.b = mod.b, c.a = mod.a;
  c.source = source;
  c.picture = picture;
  c.pixels = pixels;
  ctx.add(c);
}

}  // namespace engine

#include "engine/render/Sprite.h"

namespace engine {

SDL_Rect regionInRaster(const Sprite& sprite, const RasterImage& raster) {
  Vec2 ps = sprite.pictureSize();
  if (!(ps.x > 0) || !(ps.y > 0)) return {0, 0, 0, 0};
  float kx = float(raster.width) / ps.x, ky = float(raster.height) / ps.y;
  Rect r = sprite.rect();
  // Edges are rounded, not widths. At 1.5 raster pixels per picture pixel, 11..21 becomes 17..32,
  // and a neighbour starting at 21 starts at 32 too.
  int x0 = std::clamp(int(std::lround(r.x * kx)), 0, raster.width);
  int y0 = std::clamp(int(std::lround(r.y * ky)), 0, raster.height);
  int x1 = std::clamp(int(std::lround((r.x + r.w) * kx)), x0, raster.width);
  int y1 = std::clamp(int(std::lround((r.y + r.h) * ky)), y0, raster.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

Affine2D rasterToOutput(const DrawContext& ctx, const Affine2D& world, const Sprite& sprite,
                        const SDL_Rect& region, bool flipX, bool flipY) {
  Rect l = sprite.localBounds();
  Affine2D toLocal;
  float rw = float(std::max(1, region.w)), rh = float(std::max(1, region.h));
  toLocal.a = l.w / rw;
  toLocal.d = -l.h / rh;
  toLocal.tx = l.x - float(region.x) * toLocal.a;
  // Puts the region's top row at the upper edge of the bounds, since rows run down and y runs up.
  toLocal.ty = l.y + l.h + float(region.y) * l.h / rh;
  Affine2D flip;
  flip.a = flipX ? -1.0f : 1.0f;
  flip.d = flipY ? -1.0f : 1.0f;
  // Applied from right to left: raster pixel, sprite space, flip about the pivot, world, output.
  return ctx.worldToOutput() * world * flip * toLocal;
}

}  // namespace engine
