/*
 * Turns the current world into pixels once per frame, and into PNG screenshots on demand. draw()
 * fits the camera to the viewport, sorts the active renderers, places the masks and then lets each
 * visible renderer append commands to a list it shares through the DrawContext. executeFrame()
 * plays that list, after which the overlays paint on top. The context points at member vectors
 * that the next draw() clears, so nothing taken from it may be kept past the frame. capture()
 * takes the same path through the Modules hook, with a temporary software renderer.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/platform/Modules.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Geometry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Quad.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/Text.h"
#include "engine/render/TextureStore.h"

namespace engine {

bool MaskShape::affects(int sortingLayer, int sortingOrder) const {
  return mask && mask->affects(sortingLayer, sortingOrder);
}

// The same mapping as toOutput(), written as a matrix. World y points up and output y points down,
// hence the negative `d` and the added camera y. With a 540 x 960 viewport at the origin, the
// camera at (0, 0) and 96 pixels per unit, world (1, 2) lands on (366, 288).
Affine2D DrawContext::worldToOutput() const {
  Affine2D m;
  m.a = pixelsPerUnit;
  m.d = -pixelsPerUnit;
  m.tx = viewport.x + viewport.w * 0.5f - cameraCentre.x * pixelsPerUnit;
  m.ty = viewport.y + viewport.h * 0.5f + cameraCentre.y * pixelsPerUnit;
  return m;
}

Color RenderSystem::letterboxColor() {
  return Color::fromHex("#D9D5CE");
}

void RenderSystem::animatorPhase() {
  World* w = World::current();
  if (!w) return;
  float dt = w->time().deltaTime;
  for (ParticleSystem* p : w->findObjectsOfType<ParticleSystem>()) {
    if (p->isActiveAndEnabled()) p->simulate(dt);
  }
}

// Fills `items` with raw renderer pointers and their poses. They describe this moment only, so the
// list is rebuilt for each use.
void RenderSystem::collect(std::vector<Item>& items) const {
  items.clear();
  World* w = World::current();
  if (!w) return;
  for (Component* c : w->componentsOf(Renderer::staticClass())) {
    if (!c || !c->isActiveAndEnabled()) continue;
    auto* r = static_cast<Renderer*>(c);
    Affine2D m = r->transform().localToWorld();
    items.push_back({r, m, r->sortingLayer, r->sortingOrder, m.z, r->creationOrder()});
  }
  // The same order as Renderer::drawsBefore, with each pose computed once.
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    // std::sort does not keep the order of equal items, so the creation number has to settle the
    // last tie. Without it, overlapping sprites with equal keys could swap places between frames.
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    // Larger z goes first: an item at z 5 is drawn before one at z 2, which then covers it.
    if (a.z != b.z) return a.z > b.z;
    return a.creation < b.creation;
  });
}

std::vector<Renderer*> RenderSystem::drawOrder() const {
  std::vector<Item> items;
  collect(items);
  std::vector<Renderer*> out;
  // Masks take part in the sort but paint nothing themselves, so they are left out here as draw()
  // leaves them out.
  for (auto& i : items)
    if (!i.renderer->classInfo().isA(SpriteMask::staticClass())) out.push_back(i.renderer);
  return out;
}

int RenderSystem::addOverlay(int order, Overlay fn) {
  int token = nextToken_++;
  OverlayEntry e{order, token, std::move(fn)};
  // upper_bound finds the place after all entries of equal order, which keeps ties in the order
  // added: adding 10 to orders 0, 10, 20 inserts at index 2.
  auto at = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                             [](int o, const OverlayEntry& x) { return o < x.order; });
  overlays_.insert(at, std::move(e));
  return token;
}

void RenderSystem::removeOverlay(int token) {
  overlays_.erase(std::remove_if(overlays_.begin(), overlays_.end(),
                                 [token](const OverlayEntry& e) { return e.token == token; }),
                  overlays_.end());
}

namespace {
void executeOne(SDL_Renderer* r, const DrawCommand& c) {
  if (c.triangles()) {
    if (c.texture) {
      // Modulation stays set on a texture between calls, so a tint left by an earlier copy is
      // cleared here. Triangles carry their colour in the vertices.
      SDL_SetTextureColorMod(c.texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(c.texture, 255);
    }
    SDL_RenderGeometry(r, c.texture, c.vertices.data(), int(c.vertices.size()), nullptr, 0);
    return;
  }
  SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(c.texture, c.a);
  if (c.angle == 0 && c.flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(r, c.texture, &c.src, &c.dst);
  } else {
    SDL_RenderCopyExF(r, c.texture, &c.src, &c.dst, c.angle, &c.centre, SDL_RendererFlip(c.flip));
  }
}

// A turned or flipped copy of unchanging pixels.
bool turns(const DrawCommand& c) {
  return !c.triangles() && c.picture && (c.angle != 0 || c.flip != SDL_FLIP_NONE);
}

bool inside(const SDL_Rect& r, const SDL_Rect& area) {
  return r.x >= area.x && r.y >= area.y && r.x + r.w <= area.x + area.w &&
         r.y + r.h <= area.y + area.h;
}

// Whether SDL's software renderer draws this copy as "stretch the whole source to the copy's
// size, then blit it", which a stretched picture made once can stand in for exactly: an upright
// scaled copy of unchanging pixels, inside the clip or reaching past the output's edge (a copy
// cut by the clip alone is stretched from a cut source instead).
bool stretchesWhole(const DrawCommand& c, const DrawContext& ctx) {
  if (c.triangles() || !c.picture || c.angle != 0 || c.flip != SDL_FLIP_NONE) return false;
  // The fractions are cut off, so a copy 10.9 pixels wide counts as 10 in the tests below.
  SDL_Rect d{int(c.dst.x), int(c.dst.y), int(c.dst.w), int(c.dst.h)};
  if (d.w <= 0 || d.h <= 0 || (d.w == c.src.w && d.h == c.src.h)) return false;
  // With a 540 x 960 output, a copy starting at x = -20 passes because it leaves the output. One
  // that stays on the output but crosses the clip's edge fails.
  return inside(d, ctx.clip) || !inside(d, {0, 0, ctx.outputWidth, ctx.outputHeight});
}
}  // namespace

void RenderSystem::execute(SDL_Renderer* r, const std::vector<DrawCommand>& commands) {
  for (const DrawCommand& c : commands) executeOne(r, c);
}

void RenderSystem::executeFrame(const DrawContext& ctx) {
  SDL_Renderer* r = ctx.sdl;
  if (!software_ || referenceCopies_) {
    execute(r, commands_);
    return;
  }
  // The stretched pictures first: making one switches the render target, so no copy of this
  // frame may be waiting in SDL's queue by then.
  TextureStore& store = TextureStore::get();
  // The same goes for the turned pictures.
  fast_.assign(commands_.size(), {});
  for (size_t i = 0; i < commands_.size(); ++i) {
    const DrawCommand& c = commands_[i];
    if (stretchesWhole(c, ctx))
      fast_[i] = store.stretched(r, c.texture, c.picture, c.src, c.dst, ctx.frame);
    else if (turns(c))
      fast_[i] =
          store.turned(r, c.texture, c.picture, c.src, c.dst, c.angle, c.centre, c.flip, ctx.frame);
  }
  SDL_Rect clip{};
  // Null when the surface cannot be written directly, for instance when `r` was never registered
  // with setSoftwareTarget(). Everything then goes through SDL.
  SDL_Surface* direct = directSurface(r, clip);
  bool queued = true;  // SDL may hold copies not yet drawn
  for (size_t i = 0; i < commands_.size(); ++i) {
    const DrawCommand& c = commands_[i];
    const TextureStore::StandIn& in = fast_[i];
    if (!in.texture) {
      // An untinted upright copy at the texture's own size whose pixels are in memory, likewise.
      const TexturePixels& px = c.pixels;
      // The AND of the four bytes is 255 only when each one is 255, so a single test rules out any
      // tint or fade. The bounds checks that follow keep the blit from reading outside the pixels
      // in memory.
      if (direct && px.data && direct->format->format == SDL_PIXELFORMAT_RGBA32 && !c.triangles() &&
          c.angle == 0 && c.flip == SDL_FLIP_NONE && (c.r & c.g & c.b & c.a) == 255 &&
          int(c.dst.w) == c.src.w && int(c.dst.h) == c.src.h && c.src.x >= 0 && c.src.y >= 0 &&
          c.src.x + c.src.w <= px.width && c.src.y + c.src.h <= px.height) {
        // A direct blit writes at once, while SDL may still hold earlier copies. Without the flush
        // those would be drawn later and cover this one. Consecutive direct blits need just one
        // flush.
        if (queued) SDL_RenderFlush(r);
        queued = false;
        // Four bytes per pixel: source (3, 2) with a pitch of 400 starts at byte 2 * 400 + 3 * 4 =
        // 812.
        const uint8_t* at = px.data + size_t(c.src.y) * size_t(px.pitch) + size_t(c.src.x) * 4;
        // A false return means nothing was written, so the command falls through to the SDL copy
        // below.
        if (blitBlended(*direct, clip, int(c.dst.x), int(c.dst.y), c.src.w, c.src.h, at,
                        px.pitch)) {
          ++fastCopies_;
          continue;
        }
      }
      executeOne(r, c);
      queued = true;
      continue;
    }
    ++fastCopies_;
    // An untinted picture of the surface's own layout is blitted straight into it, as SDL
    // would blit it.
    if (direct && in.pixels && in.format == direct->format->format &&
        (c.r & c.g & c.b & c.a) == 255) {
      if (queued) SDL_RenderFlush(r);
      queued = false;
      if (blitBlended(*direct, clip, int(in.at.x), int(in.at.y), int(in.at.w), int(in.at.h),
                      in.pixels, in.pitch))
        continue;
    }
    SDL_SetTextureColorMod(in.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(in.texture, c.a);
    SDL_Rect src{0, 0, int(in.at.w), int(in.at.h)};
    SDL_RenderCopyF(r, in.texture, &src, &in.at);
    queued = true;
  }
}

// Draws one frame in a fixed order: bars and background, masks, the renderers' commands, overlays.
// Does nothing without a renderer, a current world or a positive size.
void RenderSystem::draw(SDL_Renderer* r, int width, int height) {
  World* w = World::current();
  if (!r || !w || width <= 0 || height <= 0) return;
  // Must come before Screen::viewport() is read below, since the viewport depends on the output
  // size.
  if (Screen::width() != width || Screen::height() != height) Screen::setOutputSize(width, height);

  DrawContext ctx;
  ctx.sdl = r;
  ctx.outputWidth = width;
  ctx.outputHeight = height;
  ctx.viewport = Screen::viewport();
  // Both edges are rounded and the width is their difference, so the clip ends on the rounded
  // right edge. For x = 10.4 and w = 20.3 the edges are 10 and 31, giving 21; rounding w alone
  // would give 20.
  ctx.clip = {int(std::lround(ctx.viewport.x)), int(std::lround(ctx.viewport.y)),
              int(std::lround(ctx.viewport.x + ctx.viewport.w)) - int(std::lround(ctx.viewport.x)),
              int(std::lround(ctx.viewport.y + ctx.viewport.h)) - int(std::lround(ctx.viewport.y))};
  Camera* cam = Camera::mainOf(*w);
  Color background = cam ? cam->backgroundColor : Camera().backgroundColor;
  float size = cam ? cam->orthographicSize : kDefaultOrthographicSize;
  // Written as a negated comparison so that NaN is caught along with zero and negative sizes. The
  // size is a divisor just below.
  if (!(size > 1e-4f) || !std::isfinite(size)) size = kDefaultOrthographicSize;
  Vec3 centre = cam ? cam->transform().position() : Vec3{};
  ctx.cameraCentre = {centre.x, centre.y};
  ctx.orthographicSize = size;
  // The orthographic size is half the visible height in world units: a viewport 960 high at size 5
  // gives 96 pixels per unit. Zooming out to size 10 halves this to 48, while rasterPixelsPerUnit
  // stays at 96, so it does not follow the camera's zoom.
  ctx.pixelsPerUnit = ctx.viewport.h / (2 * size);
  ctx.rasterPixelsPerUnit = ctx.viewport.h / (2 * kDefaultOrthographicSize);
  float halfW = size * ctx.viewport.w / ctx.viewport.h;
  ctx.worldView = {centre.x - halfW, centre.y - size, 2 * halfW, 2 * size};
  commands_.clear();
  masks_.clear();
  ctx.commands = &commands_;
  ctx.maskShapes = &masks_;
  ctx.frame = ++frames_;
  fastCopies_ = 0;
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);

  SDL_RenderSetClipRect(r, nullptr);
  // Blending is off while the bars and the background are laid down, so both replace what was
  // there.
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_Color bars = toSdlColor(letterboxColor());
  SDL_SetRenderDrawColor(r, bars.r, bars.g, bars.b, 255);
  SDL_RenderClear(r);
  SDL_Color bg = toSdlColor(background);
  SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, 255);
  SDL_RenderFillRect(r, &ctx.clip);
  // Holds the world and the overlays inside the viewport, so that nothing spills onto the bars.
  // directSurface() reads this clip back for the direct blits.
  SDL_RenderSetClipRect(r, &ctx.clip);
  // Untextured geometry (a pop-up's veil, a plain panel) dims what is under it.
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);

  collect(items_);
  // Masks first: every masked sprite needs all of them, wherever it sorts.
  for (const Item& it : items_) {
    if (!it.renderer->classInfo().isA(SpriteMask::staticClass())) continue;
    auto* m = static_cast<SpriteMask*>(it.renderer);
    if (!m->sprite) continue;
    Pose2D p = decompose(it.world);
    // A mirrored pose may have a negative scale, hence the absolute values. The larger axis
    // decides the raster's size: scales of -2 and 1 give 2.
    float scale = std::max(std::abs(p.sx), std::abs(p.sy));
    const RasterImage* img =
        m->sprite->raster(ctx.rasterPixelsPerUnit / Sprite::kUnitsPerWorldUnit * rasterStep(scale));
    if (!img) continue;
    MaskShape s;
    s.mask = m;
    s.image = img;
    s.imageRect = regionInRaster(*m->sprite, *img);
    if (s.imageRect.w <= 0 || s.imageRect.h <= 0) continue;
    Affine2D toOutput = rasterToOutput(ctx, it.world, *m->sprite, s.imageRect, false, false);
    // Stored inverted because a mask is looked up from the output side: given an output pixel,
    // which raster pixel covers it.
    s.outputToImage = toOutput.inverse();
    s.outputBounds = intersect(coveringPixels(transformedBounds(
                                   toOutput, Rect{float(s.imageRect.x), float(s.imageRect.y),
                                                  float(s.imageRect.w), float(s.imageRect.h)})),
                               ctx.clip);
    // A cutoff of 0.5 becomes 127.5, rounded to 128, so raster alpha 129 and up is inside. A
    // cutoff of 1 becomes 255, which no alpha exceeds.
    s.cutoff = uint8_t(std::lround(clamp01(m->alphaCutoff) * 255.0f));
    masks_.push_back(s);
  }
  for (const Item& it : items_) {
    if (it.renderer->classInfo().isA(SpriteMask::staticClass())) continue;
    // Empty bounds skip draw() altogether. Renderer::worldBounds() returns an empty rectangle by
    // default, so a subclass that draws must override it too.
    Rect b = it.renderer->worldBounds(it.world);
    if (isEmpty(b) || !overlaps(b, ctx.worldView)) continue;
    it.renderer->draw(ctx, it.world);
  }
  // The commands have only been collected so far. They must be played before the overlays run, or
  // the world would cover the UI.
  executeFrame(ctx);

  for (size_t i = 0; i < overlays_.size(); ++i) {
    // Copied: an overlay may add or remove overlays while it draws.
    Overlay fn = overlays_[i].fn;
    if (fn) fn(ctx);
  }
  SDL_RenderSetClipRect(r, nullptr);
  TextCache::endFrame();
  TextureStore::get().endFrame(ctx.frame);
}

namespace {
// A picture of the screen has no holes: blending leaves the alpha channel partly covered.
void makeOpaque(SDL_Surface& s) {
  if (SDL_MUSTLOCK(&s)) SDL_LockSurface(&s);
  Uint32 alpha = s.format->Amask;
  for (int y = 0; y < s.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) + y * s.pitch);
    // Sets the alpha bits and leaves the colour bits alone.
    for (int x = 0; x < s.w; ++x) row[x] |= alpha;
  }
  if (SDL_MUSTLOCK(&s)) SDL_UnlockSurface(&s);
}
}  // namespace

// Renders off screen, with the Screen size and the software target changed for the duration. If no
// renderer hook is set, the result is plain black.
SDL_Surface* RenderSystem::capture(World& w, int width, int height) {
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return nullptr;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  if (!r) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  // Kept so that the live output's size can be put back; components read Screen while they draw.
  int oldW = Screen::width(), oldH = Screen::height();
  Screen::setOutputSize(width, height);
  if (!referenceCopies_) setSoftwareTarget(r, surface);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  if (auto& draw = Modules::renderer()) draw(w, r, width, height);
  SDL_RenderPresent(r);
  // The teardown order matters. The target entry goes first so no stale pointer stays in the map,
  // then the caches let go of their textures while the renderer still exists, since destroying it
  // frees them. The surface outlives the renderer and passes to the caller.
  setSoftwareTarget(r, nullptr);
  Modules::releaseRenderer(r);
  SDL_DestroyRenderer(r);
  Screen::setOutputSize(oldW, oldH);
  makeOpaque(*surface);
  return surface;
}

// IMG_SavePNG returns 0 on success. The surface is freed whether or not the write worked.
bool RenderSystem::savePng(World& w, const std::string& path, int width, int height) {
  SDL_Surface* s = capture(w, width, height);
  if (!s) return false;
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) Log::error("screenshot: cannot write " + path + ": " + IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

namespace {

std::shared_ptr<Asset> loadSprite(const std::string& path, std::string& error) {
  auto file = Resources::find(path);
  if (!file) {
    error = "sprite '" + path + "' is not in the asset folders";
    return nullptr;
  }
  return Sprite::fromFile(*file, error);
}

void releaseRenderer(SDL_Renderer* r) {
  TextureStore::get().releaseRenderer(r);
  TextCache::releaseRenderer(r);
}

detail::ModuleRegistrar renderModule(50, "render", [](World& w) {
  w.ensureSystem<RenderSystem>();
  Resources::registerLoader(Sprite::kAssetKind, loadSprite);
  Modules::setRenderer([](World& world, SDL_Renderer* r, int width, int height) {
    // The hook serves whichever world it is handed, and a world without a RenderSystem draws
    // nothing.
    if (RenderSystem* rs = RenderSystem::of(world)) {
      // Components reach their world through World::current(): draw with this one current.
      if (World::current() == &world) rs->draw(r, width, height);
    }
  });
  Modules::setRendererRelease(releaseRenderer);
});

}  // namespace
}  // namespace engine
