/*
 * Draws the UI canvases over the rendered world and tells the pointer system when a press lands on
 * the UI. The registrar at the end installs both hooks. On each overlay call drawUi takes the UI
 * system's graphics bottom first and hands each to drawImage or drawText, with one CanvasToOutput
 * that turns canvas coordinates into output pixels. Images become coloured, optionally textured
 * triangles, and text goes through TextCache. The clip rectangle set in drawUi is shared state:
 * fillsTheClip reads it back from the renderer to decide whether a plain veil can be filled
 * directly.
 */
#include <SDL.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PointerSystem.h"
#include "engine/platform/Input.h"
#include "engine/platform/Modules.h"
#include "engine/render/Quad.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/render/TextureStore.h"
#include "engine/render/TrianglePictures.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Maps canvas units, with y up, to output pixels, with y down. Canvas y equal to kReferenceHeight
// lands on vp.y, the top of the viewport. Both axes use the scale taken from the width, so the
// canvas reaches exactly to the viewport's bottom edge only when the viewport has the reference
// aspect ratio.
struct CanvasToOutput {
  Rect vp;
  float scale() const { return vp.w / kReferenceWidth; }
  Vec2 operator()(Vec2 c) const {
    return {vp.x + c.x * scale(), vp.y + (kReferenceHeight - c.y) * scale()};
  }
};

SDL_Color toColor(Color c) {
  // Clamping comes before the narrowing cast, because a channel above 1 would otherwise wrap round
  // in Uint8. A value of 0.5 gives 127.5, which rounds to 128.
  auto b = [](float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// A quad of the image's rect (in its pivot space, u/v 0..1 over the whole rect) from (u0, v0)
// to (u1, v1), drawn as two triangles.
void pushQuad(std::vector<SDL_Vertex>& out, const Affine2D& m, const CanvasToOutput& to, Rect r,
              float u0, float v0, float u1, float v1, Rect tex, SDL_Color col) {
  auto vert = [&](float u, float v) {
    Vec3 p = m.apply({r.x + r.w * u, r.y + r.h * v, 0});
    Vec2 o = to(p.xy());
    SDL_Vertex vx;
    vx.position = {o.x, o.y};
    vx.color = col;
    // Texture rows run downwards while v runs upwards, so v is flipped: v = 1, the top of the
    // rect, reads the row at tex.y.
    vx.tex_coord = {tex.x + tex.w * u, tex.y + tex.h * (1.0f - v)};
    return vx;
  };
  SDL_Vertex a = vert(u0, v0), b = vert(u1, v0), c = vert(u1, v1), d = vert(u0, v1);
  out.insert(out.end(), {a, b, c, a, c, d});
}

// A plain upright rectangle over all the renderer's clip (a pop-up's veil): SDL's software
// renderer fills it as a blended rectangle, pixel by pixel through its general path; the same
// sums are done here straight into its surface, when the surface is known. True when drawn.
bool fillsTheClip(const DrawContext& ctx, const Affine2D& m, const CanvasToOutput& to, Rect r,
                  SDL_Color col) {
  SDL_Surface* target = softwareTarget(ctx.sdl);
  if (!target) return false;
  // Two opposite corners describe the rectangle only when m has no rotation or shear, which the
  // caller checks first. Their order is not fixed, since y flips on output and a scale may be
  // negative, hence the min and max below.
  Vec2 p = to(m.apply({r.x, r.y, 0}).xy()), q = to(m.apply({r.x + r.w, r.y + r.h, 0}).xy());
  SDL_Rect clip{0, 0, target->w, target->h};
  if (SDL_RenderIsClipEnabled(ctx.sdl)) SDL_RenderGetClipRect(ctx.sdl, &clip);
  if (std::min(p.x, q.x) > float(clip.x) || std::min(p.y, q.y) > float(clip.y) ||
      std::max(p.x, q.x) < float(clip.x + clip.w) || std::max(p.y, q.y) < float(clip.y + clip.h))
    return false;
  SDL_RenderFlush(ctx.sdl);  // what was drawn before lies under it
  return blendFill(*target, clip, col);
}

void drawImage(const DrawContext& ctx, const CanvasToOutput& to, Image& img, RectTransform& rt) {
  Color c = img.effectiveColor();
  if (c.a <= 0.001f) return;
  Affine2D m = rt.toCanvas();
  Rect r = rt.rect();
  // The determinant is the area factor of the transform; its square root serves below as a single
  // scale even when x and y are scaled differently.
  if (std::abs(m.a * m.d - m.b * m.c) < 1e-6f) return;  // scaled to nothing
  SDL_Texture* texture = nullptr;
  uint64_t picture = 0;  // the raster's key: its pixels never change
  Rect tex{0, 0, 1, 1};
  if (Sprite* s = img.sprite.get()) {
    float scaleOut = to.scale() * std::sqrt(std::abs(m.a * m.d - m.b * m.c));
    // Picture units per canvas unit for this rect.
    float unitsPerCanvas = r.w > 0 ? s->rect().w / r.w : 1;
    // The raster is requested at output pixels per picture unit. A picture 200 units wide in a
    // rect 100 wide has unitsPerCanvas 2, so with scaleOut 1 the request is 0.5. The lower bounds
    // keep the division and the requested scale away from zero.
    const RasterImage* raster =
        s->raster(std::max(0.05f, scaleOut * (1.0f / std::max(unitsPerCanvas, 1e-3f))));
    // Without a raster or texture the image is skipped. Going on with a null texture would paint a
    // solid block of the image's colour.
    if (!raster) return;
    texture = TextureStore::get().textureOf(ctx.sdl, *raster);
    if (!texture) return;
    picture = raster->key;
    SDL_Rect region = regionInRaster(*s, *raster);
    tex = {float(region.x) / raster->width, float(region.y) / raster->height,
           float(region.w) / raster->width, float(region.h) / raster->height};
    // Shrinks the rect on its longer side and keeps it centred. A square picture in a 200 by 100
    // rect gets w = 100 and x moved by 50.
    if (img.preserveAspect && s->rect().w > 0 && s->rect().h > 0) {
      float aspect = s->rect().w / s->rect().h;
      if (r.w / r.h > aspect) {
        float w = r.h * aspect;
        r.x += (r.w - w) * 0.5f;
        r.w = w;
      } else {
        float h = r.w / aspect;
        r.y += (r.h - h) * 0.5f;
        r.h = h;
      }
    }
  }
  std::vector<SDL_Vertex> verts;
  SDL_Color col = toColor(c);
  float f = clamp01(img.fillAmount);
  // A partial fill crops the picture and does not squeeze it, because the same u/v range selects
  // both position and texture. With f = 0.25 and fillOrigin 1, the horizontal case draws u from
  // 0.75 to 1. A full fill takes the plain quad path below.
  if (img.type == Image::Type::Filled && f < 1.0f) {
    if (f <= 0) return;
    if (img.fillMethod == Image::FillMethod::Horizontal) {
      if (img.fillOrigin == 1)
        pushQuad(verts, m, to, r, 1 - f, 0, 1, 1, tex, col);
      else
        pushQuad(verts, m, to, r, 0, 0, f, 1, tex, col);
    } else if (img.fillMethod == Image::FillMethod::Vertical) {
      if (img.fillOrigin == 1)
        pushQuad(verts, m, to, r, 0, 1 - f, 1, 1, tex, col);
      else
        pushQuad(verts, m, to, r, 0, 0, 1, f, tex, col);
    } else {
      // Radial: a fan from the centre, starting at the origin side, clockwise by default.
      const float startAngles[4] = {-90, 0, 90, 180};  // bottom, right, top, left (degrees)
      float start = startAngles[std::clamp(img.fillOrigin, 0, 3)] * kDeg2Rad;
      // Angles grow anticlockwise with y up, so clockwise is a negative sweep. Origin 2 with f =
      // 0.25 runs from 90 to 0 degrees, the top right quarter, in 16 triangles.
      float sweep = f * 2 * kPi * (img.fillClockwise ? -1.0f : 1.0f);
      int steps = std::max(4, int(64 * f));
      auto uvAt = [](float ang) {
        float dx = std::cos(ang), dy = std::sin(ang);
        // Dividing by the larger component pushes the point out to the edge of the unit square. At
        // 45 degrees both components are about 0.707, so k is about 0.707 and the result is the
        // corner (1, 1).
        float k = 0.5f / std::max(std::abs(dx), std::abs(dy));
        return Vec2{0.5f + dx * k, 0.5f + dy * k};
      };
      auto vert = [&](Vec2 uv) {
        Vec3 p = m.apply({r.x + r.w * uv.x, r.y + r.h * uv.y, 0});
        Vec2 o = to(p.xy());
        SDL_Vertex vx;
        vx.position = {o.x, o.y};
        vx.color = col;
        vx.tex_coord = {tex.x + tex.w * uv.x, tex.y + tex.h * (1.0f - uv.y)};
        return vx;
      };
      SDL_Vertex centre = vert({0.5f, 0.5f});
      Vec2 prev = uvAt(start);
      for (int i = 1; i <= steps; ++i) {
        Vec2 next = uvAt(start + sweep * float(i) / float(steps));
        verts.insert(verts.end(), {centre, vert(prev), vert(next)});
        prev = next;
      }
    }
  } else {
    // The direct fill suits only an untextured, unrotated rectangle; when it declines, the
    // ordinary quad is drawn.
    if (!texture && m.b == 0 && m.c == 0 && fillsTheClip(ctx, m, to, r, col)) return;
    pushQuad(verts, m, to, r, 0, 0, 1, 1, tex, col);
  }
  // A true result means the triangles are already on the target. Otherwise, and for untextured
  // images, SDL draws them, using the vertex colours alone when the texture is null.
  if (texture && TrianglePictures::get().draw(ctx.sdl, texture, picture, verts, ctx.frame)) return;
  SDL_RenderGeometry(ctx.sdl, texture, verts.data(), int(verts.size()), nullptr, 0);
}

TextAlign toAlign(Text::Align a) {
  switch (a) {
    case Text::Align::Left:
      return TextAlign::MiddleLeft;
    case Text::Align::Right:
      return TextAlign::MiddleRight;
    default:
      return TextAlign::MiddleCenter;
  }
}

void drawText(const DrawContext& ctx, const CanvasToOutput& to, Text& t, RectTransform& rt) {
  if (t.text.empty()) return;
  Color c = t.effectiveColor();
  if (c.a <= 0.001f) return;
  Affine2D m = rt.toCanvas();
  // Text takes a uniform scale from the transform and is laid out in the rect's canvas bounds, so
  // the transform's rotation is not passed on to the text.
  float s = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
  if (s < 1e-3f) return;
  Rect b = rt.canvasBounds();
  // With y up, the top left corner is at b.y + b.h, and it becomes the output rect's origin.
  Vec2 tl = to({b.x, b.y + b.h});
  Rect out{tl.x, tl.y, b.w * to.scale(), b.h * to.scale()};
  // The font size is in whole output pixels: size 40 at output scale 0.5 and transform scale 1.5
  // gives 30. It never drops below 1.
  int px = std::max(1, int(std::lround(t.fontSize * to.scale() * s)));
  TextCache::draw(ctx.sdl, t.text, px, t.bold, c, out, toAlign(t.alignment), true);
}

void drawUi(const DrawContext& ctx) {
  World* w = World::current();
  UiSystem* ui = w ? w->system<UiSystem>() : nullptr;
  if (!ui) return;
  CanvasToOutput to{ctx.viewport};
  SDL_RenderSetClipRect(ctx.sdl, &ctx.clip);
  for (Graphic* g : ui->drawList()) {
    RectTransform* rt = g->rectTransform();
    if (!rt) continue;
    if (auto* img = dynamic_cast<Image*>(g))
      drawImage(ctx, to, *img, *rt);
    else if (auto* txt = dynamic_cast<Text*>(g))
      drawText(ctx, to, *txt, *rt);
  }
  // The clip is lifted again so that it does not cut off whatever is drawn after the UI.
  SDL_RenderSetClipRect(ctx.sdl, nullptr);
}

}  // namespace

// After the pointer and render modules: presses on the UI never reach colliders, and the
// canvases draw over the world.
static detail::ModuleRegistrar uiHooksModule(55, "ui-hooks", [](World& w) {
  if (RenderSystem* r = RenderSystem::of(w)) r->addOverlay(100, drawUi);
  if (PointerSystem* p = w.system<PointerSystem>()) {
    p->setUiHitTest([](Vec2 px) {
      // The world is looked up on every call instead of capturing w, so the stored hook does not
      // depend on the world it was installed from. With no world or no UI system it answers false.
      World* cur = World::current();
      UiSystem* ui = cur ? cur->system<UiSystem>() : nullptr;
      return ui && ui->hitTest(px) != nullptr;
    });
  }
});

}  // namespace engine
