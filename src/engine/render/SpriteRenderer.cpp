#include "engine/render/SpriteRenderer.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "engine/data/Fields.h"
#include "engine/render/Geometry.h"
#include "engine/render/MaskCompositor.h"
#include "engine/render/MaskTexture.h"
#include "engine/render/Quad.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureStore.h"

namespace engine {

SPRUCE_REGISTER(SpriteRenderer)

void Material::fields(Fields& f) {
  f("mainTextureOffset", mainTextureOffset);
}

// The surface picture with the scratch mask applied, kept on the CPU and refreshed only
// where the mask changed since it was last applied.
struct SpriteRenderer::Scratched {
  uint64_t rasterKey = 0;
  const MaskTexture* mask = nullptr;
  int maskW = 0, maskH = 0;
  int w = 0, h = 0;
  std::vector<uint8_t> shadow;  // the mask bytes last applied (rows bottom first)
  std::vector<uint8_t> pixels;  // w x h RGBA, rows top first
  std::vector<int> maskCol;     // raster column -> mask column
  std::vector<int> maskRow;     // raster row (top first) -> mask row (bottom first)
  uint64_t texKey = newRenderOwnerId();
  SDL_Renderer* uploadedTo = nullptr;
  SDL_Texture* texture = nullptr;
  SDL_Rect pending{0, 0, 0, 0};  // raster pixels changed since the last upload
  uint64_t revision = 0;         // counts changes of `pixels`
  // Names `pixels` as they are at `pictureRevision`, for the pictures that stand in for its
  // copies while it stays so; a new name when it changes.
  uint64_t picture = 0, pictureRevision = 0;
  uint64_t currentPicture() {
    if (!picture || pictureRevision != revision) {
      if (picture) TextureStore::get().forget(picture);
      picture = newRenderOwnerId();
      pictureRevision = revision;
    }
    return picture;
  }
  void forgetTextures() {
    TextureStore::get().forget(texKey);
    if (picture) TextureStore::get().forget(picture);
  }
};

// The last CPU-masked picture, reused while nothing it depends on has changed.
struct SpriteRenderer::Composite {
  uint64_t texKey = newRenderOwnerId();
  std::vector<double> signature;
  std::vector<uint8_t> buffer;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  uint64_t generation = 0;
};

SpriteRenderer::SpriteRenderer() = default;

SpriteRenderer::~SpriteRenderer() {
  if (scratched_) scratched_->forgetTextures();
  if (composite_) TextureStore::get().forget(composite_->texKey);
}

void SpriteRenderer::setScratchMask(std::shared_ptr<const MaskTexture> mask) {
  scratchMask_ = std::move(mask);
  if (scratched_) {
    scratched_->forgetTextures();
    scratched_.reset();
  }
}

Rect SpriteRenderer::worldBounds(const Affine2D& world) const {
  if (!sprite_) return {};
  Affine2D flip;
  flip.a = flipX_ ? -1.0f : 1.0f;
  flip.d = flipY_ ? -1.0f : 1.0f;
  return transformedBounds(world * flip, sprite_->localBounds());
}

const RasterImage* SpriteRenderer::pickRaster(const DrawContext& ctx, const Affine2D& world) const {
  Pose2D p = decompose(world);
  float scale = std::max(std::abs(p.sx), std::abs(p.sy));
  return sprite_->raster(ctx.rasterPixelsPerUnit / Sprite::kUnitsPerWorldUnit * rasterStep(scale));
}

bool SpriteRenderer::refreshScratch(const RasterImage& base) {
  const MaskTexture& mask = *scratchMask_;
  if (mask.width() <= 0 || mask.height() <= 0 || !base.surface) return false;
  if (!scratched_) scratched_ = std::make_unique<Scratched>();
  Scratched& s = *scratched_;
  const int mw = mask.width(), mh = mask.height();
  auto apply = [&](int x0, int y0, int x1, int y1) {
    const uint8_t* src = base.pixels();
    for (int y = y0; y < y1; ++y) {
      const uint8_t* in = src + size_t(y) * size_t(base.pitch());
      uint8_t* out = s.pixels.data() + size_t(y) * size_t(s.w) * 4;
      const uint8_t* mrow = mask.rowData(s.maskRow[y]);
      for (int x = x0; x < x1; ++x) {
        const uint8_t* p = in + size_t(x) * 4;
        uint8_t* q = out + size_t(x) * 4;
        q[0] = p[0], q[1] = p[1], q[2] = p[2];
        q[3] = uint8_t((unsigned(p[3]) * (255u - mrow[s.maskCol[x]]) + 127u) / 255u);
      }
    }
  };
  auto addPending = [&](SDL_Rect r) {
    if (r.w <= 0 || r.h <= 0) return;
    if (s.pending.w <= 0 || s.pending.h <= 0) {
      s.pending = r;
      return;
    }
    int x0 = std::min(s.pending.x, r.x), y0 = std::min(s.pending.y, r.y);
    int x1 = std::max(s.pending.x + s.pending.w, r.x + r.w);
    int y1 = std::max(s.pending.y + s.pending.h, r.y + r.h);
    s.pending = {x0, y0, x1 - x0, y1 - y0};
  };

  if (s.rasterKey != base.key || s.mask != &mask || s.maskW != mw || s.maskH != mh) {
    s.rasterKey = base.key;
    s.mask = &mask;
    s.maskW = mw, s.maskH = mh;
    s.w = base.width, s.h = base.height;
    s.pixels.assign(size_t(s.w) * size_t(s.h) * 4, 0);
    s.maskCol.resize(size_t(s.w));
    s.maskRow.resize(size_t(s.h));
    // Nearest mask texel under each pixel centre, in exact integer arithmetic.
    for (int x = 0; x < s.w; ++x)
      s.maskCol[x] = int((int64_t(2 * x + 1) * mw) / (2 * int64_t(s.w)));
    for (int y = 0; y < s.h; ++y) {
      int fromBottom = s.h - 1 - y;
      s.maskRow[y] = int((int64_t(2 * fromBottom + 1) * mh) / (2 * int64_t(s.h)));
    }
    s.shadow.assign(mask.bytes().begin(), mask.bytes().end());
    apply(0, 0, s.w, s.h);
    s.uploadedTo = nullptr;  // a full upload follows
    s.pending = {0, 0, s.w, s.h};
    ++s.revision;
    return true;
  }

  // What changed since the mask was last applied: whoever owns the mask's own dirty rectangle
  // may have taken it already, so the rows are compared with the copy kept here.
  int c0 = mw, c1 = -1, r0 = mh, r1 = -1;
  const uint8_t* now = mask.bytes().data();
  for (int j = 0; j < mh; ++j) {
    const uint8_t* a = now + size_t(j) * size_t(mw);
    uint8_t* b = s.shadow.data() + size_t(j) * size_t(mw);
    if (std::memcmp(a, b, size_t(mw)) == 0) continue;
    int first = 0, last = mw - 1;
    while (a[first] == b[first]) ++first;
    while (a[last] == b[last]) --last;
    c0 = std::min(c0, first), c1 = std::max(c1, last);
    r0 = std::min(r0, j), r1 = std::max(r1, j);
    std::memcpy(b, a, size_t(mw));
  }
  if (c1 < 0) return true;
  // Raster pixels whose texel lies in the changed columns and rows (both maps are monotone).
  int x0 = 0, x1 = s.w, y0 = 0, y1 = s.h;
  while (x0 < s.w && s.maskCol[x0] < c0) ++x0;
  while (x1 > x0 && s.maskCol[x1 - 1] > c1) --x1;
  while (y0 < s.h && s.maskRow[y0] > r1) ++y0;
  while (y1 > y0 && s.maskRow[y1 - 1] < r0) --y1;
  if (x1 > x0 && y1 > y0) {
    apply(x0, y0, x1, y1);
    addPending({x0, y0, x1 - x0, y1 - y0});
    ++s.revision;
  }
  return true;
}

SDL_Rect SpriteRenderer::regionInRaster(const RasterImage& raster) const {
  return engine::regionInRaster(*sprite_, raster);
}

namespace {
// The material's texture offset as whole texels of a region (x right, y up, as offsets go).
void textureShift(const Material& m, const SDL_Rect& r, int& sx, int& sy) {
  auto frac = [](float v) {
    if (!std::isfinite(v)) return 0.0f;
    return v - std::floor(v);
  };
  sx = r.w > 0 ? int(std::lround(frac(m.mainTextureOffset.x) * r.w)) % r.w : 0;
  sy = r.h > 0 ? int(std::lround(frac(m.mainTextureOffset.y) * r.h)) % r.h : 0;
}
}  // namespace

void SpriteRenderer::drawPlain(DrawContext& ctx, const Affine2D& world, SDL_Texture* texture,
                               const RasterImage& raster, uint64_t picture, TexturePixels pixels) {
  SDL_Rect r = regionInRaster(raster);
  if (r.w <= 0 || r.h <= 0) return;
  Rect l = sprite_->localBounds();
  SDL_Color mod = toSdlColor(color_);
  int shiftX = 0, shiftY = 0;
  textureShift(material_, r, shiftX, shiftY);
  if (shiftX == 0 && shiftY == 0) {
    addQuad(ctx, this, texture, r, l, world, flipX_, flipY_, mod, picture, pixels);
    return;
  }
  // The picture wraps: up to four pieces, each a part of the texture over a part of the quad.
  // Piece spans are (local start, local end, texture start), in texels; y counts from the
  // bottom, as texture offsets do.
  struct Span {
    int l0, l1, t0;
  };
  auto spans = [](int n, int shift, Span out[2]) {
    if (shift == 0) {
      out[0] = {0, n, 0};
      return 1;
    }
    out[0] = {0, n - shift, shift};
    out[1] = {n - shift, n, 0};
    return 2;
  };
  Span xs[2], ys[2];
  int nx = spans(r.w, shiftX, xs), ny = spans(r.h, shiftY, ys);
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < ny; ++j) {
      const Span& sx = xs[i];
      const Span& sy = ys[j];
      Rect local{l.x + l.w * float(sx.l0) / float(r.w), l.y + l.h * float(sy.l0) / float(r.h),
                 l.w * float(sx.l1 - sx.l0) / float(r.w), l.h * float(sy.l1 - sy.l0) / float(r.h)};
      int tb1 = sy.t0 + (sy.l1 - sy.l0);  // texture rows from the bottom: [t0, tb1)
      SDL_Rect tex{r.x + sx.t0, r.y + (r.h - tb1), sx.l1 - sx.l0, sy.l1 - sy.l0};
      addQuad(ctx, this, texture, tex, local, world, flipX_, flipY_, mod, picture, pixels);
    }
}

bool SpriteRenderer::drawMasked(DrawContext& ctx, const Affine2D& world, const RasterImage& raster,
                                bool scratched) {
  SDL_Rect region = regionInRaster(raster);
  if (region.w <= 0 || region.h <= 0) return true;
  Affine2D toOutput = rasterToOutput(ctx, world, *sprite_, region, flipX_, flipY_);
  SDL_Rect area = intersect(
      coveringPixels(transformedBounds(
          toOutput, Rect{float(region.x), float(region.y), float(region.w), float(region.h)})),
      ctx.clip);
  if (area.w <= 0 || area.h <= 0) return true;
  std::vector<const MaskShape*> near;
  SDL_Rect reach{0, 0, 0, 0};  // where the masks near the sprite reach
  for (const MaskShape& m : ctx.masks()) {
    if (!m.affects(sortingLayer, sortingOrder)) continue;
    SDL_Rect o = intersect(m.outputBounds, area);
    if (o.w <= 0 || o.h <= 0) continue;
    near.push_back(&m);
    reach = reach.w > 0 ? unite(reach, o) : o;
  }
  const bool inside = maskInteraction_ == SpriteMaskInteraction::VisibleInsideMask;
  if (near.empty()) return inside;  // outside every mask: drawn plainly by the caller
  if (inside) area = reach;

  if (!composite_) composite_ = std::make_unique<Composite>();
  Composite& c = *composite_;
  TextureStore& store = TextureStore::get();
  Affine2D inv = toOutput.inverse();
  int shiftX = 0, shiftY = 0;
  textureShift(material_, region, shiftX, shiftY);
  // Everything the composited picture depends on: while it is the same, the last one is reused.
  std::vector<double> sig = {double(shiftX),
                             double(shiftY),
                             double(raster.key),
                             inv.a,
                             inv.b,
                             inv.c,
                             inv.d,
                             inv.tx,
                             inv.ty,
                             color_.r,
                             color_.g,
                             color_.b,
                             color_.a,
                             double(area.x),
                             double(area.y),
                             double(area.w),
                             double(area.h),
                             double(inside),
                             scratched ? double(scratched_->revision) : -1.0};
  for (const MaskShape* m : near) {
    const Affine2D& k = m->outputToImage;
    sig.insert(sig.end(),
               {double(m->image->key), k.a, k.b, k.c, k.d, k.tx, k.ty, double(m->cutoff)});
  }
  SDL_Texture* existing = store.find(ctx.sdl, c.texKey);
  bool reuse = sig == c.signature && c.renderer == ctx.sdl && existing && existing == c.texture &&
               c.generation == store.generation();
  if (!reuse) {
    const uint8_t* pixels = scratched ? scratched_->pixels.data() : raster.pixels();
    const int pitch = scratched ? scratched_->w * 4 : raster.pitch();
    CompositeSource src{pixels, pitch, region, inv, color_, shiftX, shiftY};
    compositeMasked(src, near, inside, area, c.buffer);
    SDL_Texture* t = store.streaming(ctx.sdl, c.texKey, area.w, area.h);
    if (!t) return true;
    SDL_Rect upload{0, 0, area.w, area.h};
    SDL_UpdateTexture(t, &upload, c.buffer.data(), area.w * 4);
    c.signature = std::move(sig);
    c.renderer = ctx.sdl;
    c.texture = t;
    c.generation = store.generation();
  }
  DrawCommand cmd;
  cmd.texture = c.texture;
  cmd.src = {0, 0, area.w, area.h};
  cmd.dst = {float(area.x), float(area.y), float(area.w), float(area.h)};
  cmd.source = this;
  cmd.pixels = {c.buffer.data(), area.w * 4, area.w, area.h};
  ctx.add(cmd);
  return true;
}

SDL_Texture* SpriteRenderer::uploadScratch(DrawContext& ctx) {
  Scratched& s = *scratched_;
  TextureStore& store = TextureStore::get();
  SDL_Texture* existing = store.find(ctx.sdl, s.texKey);
  SDL_Texture* texture = store.streaming(ctx.sdl, s.texKey, s.w, s.h);
  if (!texture) return nullptr;
  // A new texture, or one last filled on another renderer, takes the whole picture.
  bool full = texture != existing || s.uploadedTo != ctx.sdl || texture != s.texture;
  SDL_Rect up = full ? SDL_Rect{0, 0, s.w, s.h} : s.pending;
  if (up.w > 0 && up.h > 0) {
    SDL_UpdateTexture(texture, &up,
                      s.pixels.data() + (size_t(up.y) * size_t(s.w) + size_t(up.x)) * 4, s.w * 4);
    lastScratchUpload_ = int64_t(up.w) * up.h;
  }
  s.uploadedTo = ctx.sdl;
  s.texture = texture;
  s.pending = {0, 0, 0, 0};
  return texture;
}

void SpriteRenderer::draw(DrawContext& ctx, const Affine2D& world) {
  if (!sprite_ || !(color_.a > 0)) return;
  const RasterImage* raster = pickRaster(ctx, world);
  if (!raster) return;
  lastScratchUpload_ = 0;
  const bool scratched = scratchMask_ && refreshScratch(*raster);
  if (maskInteraction_ != SpriteMaskInteraction::None && drawMasked(ctx, world, *raster, scratched))
    return;
  SDL_Texture* texture =
      scratched ? uploadScratch(ctx) : TextureStore::get().textureOf(ctx.sdl, *raster);
  if (!texture) return;
  const TexturePixels pixels =
      scratched ? TexturePixels{scratched_->pixels.data(), scratched_->w * 4, scratched_->w,
                                scratched_->h}
                : TexturePixels{raster->pixels(), raster->pitch(), raster->width, raster->height};
  drawPlain(ctx, world, texture, *raster, scratched ? scratched_->currentPicture() : raster->key,
            pixels);
}

void SpriteRenderer::fields(Fields& f) {
  Super::fields(f);
  f("sprite", sprite_);
  f("color", color_);
  f("flipX", flipX_);
  f("flipY", flipY_);
  f("drawMode", drawMode_);
  if (f.has("maskInteraction") && f.node()["maskInteraction"].is_string()) {
    std::string name = f.node()["maskInteraction"].get<std::string>();
    if (name == "None")
      maskInteraction_ = SpriteMaskInteraction::None;
    else if (name == "VisibleInsideMask")
      maskInteraction_ = SpriteMaskInteraction::VisibleInsideMask;
    else if (name == "VisibleOutsideMask")
      maskInteraction_ = SpriteMaskInteraction::VisibleOutsideMask;
    else
      f.error("maskInteraction", "expects None, VisibleInsideMask or VisibleOutsideMask");
    std::string dummy;
    f("maskInteraction", dummy);
  } else {
    f("maskInteraction", maskInteraction_);
  }
  f("material", material_);
}

}  // namespace engine
