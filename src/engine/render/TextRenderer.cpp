/*
 * Draws text as a quad in the world and reports its bounds. Both paths get a pixel size from
 * TextCache, convert it back to world units and place the block with localRect(). Bounds use a
 * fixed measuring size and need no renderer, while drawing picks a size to suit the scale on
 * screen.
 */
#include "engine/render/TextRenderer.h"

#include <cmath>

#include "engine/data/Fields.h"
#include "engine/render/Geometry.h"
#include "engine/render/Quad.h"
#include "engine/render/RenderSystem.h"

namespace engine {

SPRUCE_REGISTER(TextRenderer)

namespace {
// Text is measured and drawn at this many pixels per world unit of font size for bounds.
constexpr int kMeasurePx = 64;
}  // namespace

// Local y points up and the rectangle starts at its lower left corner. A 4 x 2 block gives {-2,
// -1, 4, 2} for MiddleCenter and {0, -2, 4, 2} for UpperLeft.
Rect TextRenderer::localRect(float width, float height) const {
  int h = int(alignment) % 3, v = int(alignment) / 3;
  float x = h == 0 ? 0 : h == 1 ? -width * 0.5f : -width;
  float top = v == 0 ? 0 : v == 1 ? height * 0.5f : height;
  return {x, top - height, width, height};
}

Rect TextRenderer::worldBounds(const Affine2D& world) const {
  if (text.empty() || !(fontSize > 0) || !(color.a > 0)) return {};
  // With wrapWidth 3 and fontSize 0.5 this is 3 / 0.5 * 64 = 384 pixels, which `k` below turns
  // back into 3 units.
  int wrap = wrapWidth > 0 ? int(std::lround(wrapWidth / fontSize * kMeasurePx)) : 0;
  Vec2 px = TextCache::measure(text, kMeasurePx, bold, wrap);
  if (px.x <= 0 || px.y <= 0) return {};
  float k = fontSize / kMeasurePx;
  return transformedBounds(world, localRect(px.x * k, px.y * k));
}

void TextRenderer::draw(DrawContext& ctx, const Affine2D& world) {
  if (text.empty() || !(fontSize > 0) || !(color.a > 0)) return;
  // Like sprites: made for the default camera size at the drawn scale, scaled under zoom.
  Pose2D p = decompose(world);
  // The larger axis decides, so uneven scaling does not leave one direction short of pixels; abs()
  // drops the sign of mirrored scales.
  float scale = std::max(std::abs(p.sx), std::abs(p.sy));
  float pxPerUnit = ctx.rasterPixelsPerUnit * rasterStep(scale);
  int sizePx = std::max(1, int(std::lround(fontSize * pxPerUnit)));
  int wrap = wrapWidth > 0 ? std::max(1, int(std::lround(wrapWidth * pxPerUnit))) : 0;
  const TextCache::Entry* e = TextCache::get(ctx.sdl, text, sizePx, bold, wrap, alignment);
  if (!e || !e->texture) return;
  // Divides by the rounded size: if 50.5 pixels became 51, using pxPerUnit here would make the
  // text slightly too large.
  float k = fontSize / float(sizePx);
  Rect local = localRect(float(e->width) * k, float(e->height) * k);
  addQuad(ctx, this, e->texture, SDL_Rect{0, 0, e->width, e->height}, local, world, false, false,
          toSdlColor(color));
}

void TextRenderer::fields(Fields& f) {
  Super::fields(f);
  f("text", text);
  f("fontSize", fontSize);
  f("bold", bold);
  f("color", color);
  f("alignment", alignment);
  f("wrapWidth", wrapWidth);
}

}  // namespace engine
