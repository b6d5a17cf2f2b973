#include "engine/render/TextureStore.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/TrianglePictures.h"

namespace engine {

TextureStore& TextureStore::get() {
  // Never destroyed: at exit the renderers are gone, and so are their textures.
  static TextureStore* store = new TextureStore;
  return *store;
}

SDL_Texture* TextureStore::find(SDL_Renderer* r, uint64_t key) const {
  auto it = textures_.find({r, key});
  return it == textures_.end() ? nullptr : it->second;
}

void TextureStore::put(SDL_Renderer* r, uint64_t key, SDL_Texture* t) {
  auto it = textures_.find({r, key});
  if (it != textures_.end()) {
    if (it->second == t) return;
    SDL_DestroyTexture(it->second);
    ++generation_;
    if (t)
      it->second = t;
    else
      textures_.erase(it);
    return;
  }
  if (t) textures_[{r, key}] = t;
}

SDL_Texture* TextureStore::textureOf(SDL_Renderer* r, const RasterImage& image) {
  if (SDL_Texture* t = find(r, image.key)) return t;
  if (!image.surface) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, image.surface);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  put(r, image.key, t);
  return t;
}

SDL_Texture* TextureStore::streaming(SDL_Renderer* r, uint64_t key, int w, int h) {
  if (SDL_Texture* t = find(r, key)) {
    int tw = 0, th = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    if (tw >= w && th >= h) return t;
  }
  // Room to grow, so a moving sprite does not make a new texture every frame.
  int cw = ((w + 63) / 64) * 64, ch = ((h + 63) / 64) * 64;
  SDL_Texture* t =
      SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, cw, ch);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  put(r, key, t);
  return t;
}

namespace {
// Runs `draw` (a copy of `texture`) into the target texture `into` with `texture` unblended and
// untinted, reads back what it made into `kept`, then puts back the render target and
// `texture`'s blending and tint. True when SDL did it all.
template <class Draw>
bool drawPlainInto(SDL_Renderer* r, SDL_Texture* into, SDL_Texture* texture, const Draw& draw,
                   std::vector<uint8_t>& pixels, int& pitch, Uint32& format) {
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  Uint8 cr = 255, cg = 255, cb = 255, ca = 255;
  SDL_GetTextureBlendMode(texture, &blend);
  SDL_GetTextureColorMod(texture, &cr, &cg, &cb);
  SDL_GetTextureAlphaMod(texture, &ca);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_Texture* target = SDL_GetRenderTarget(r);
  int w = 0, h = 0;
  bool ok = SDL_QueryTexture(into, &format, nullptr, &w, &h) == 0 &&
            SDL_SetRenderTarget(r, into) == 0 && draw() == 0;
  if (ok) {
    pitch = w * 4;
    pixels.resize(size_t(pitch) * size_t(h));
    ok = SDL_RenderReadPixels(r, nullptr, format, pixels.data(), pitch) == 0;
  }
  ok = SDL_SetRenderTarget(r, target) == 0 && ok;
  SDL_SetTextureBlendMode(texture, blend);
  SDL_SetTextureColorMod(texture, cr, cg, cb);
  SDL_SetTextureAlphaMod(texture, ca);
  return ok;
}
}  // namespace

TextureStore::StandIn TextureStore::Stretch::standIn(const SDL_FRect& at) const {
  if (!texture) return {};
  return {texture, at, pixels.empty() ? nullptr : pixels.data(), pitch, format};
}

TextureStore::StandIn TextureStore::stretched(SDL_Renderer* r, SDL_Texture* texture,
                                              uint64_t picture, SDL_Rect src, const SDL_FRect& dst,
                                              uint64_t frame) {
  const int w = int(dst.w), h = int(dst.h);
  StretchKey key{r, picture, src.x, src.y, src.w, src.h, w, h};
  auto [it, added] = stretched_.try_emplace(key);
  Stretch& s = it->second;
  bool again = !added && s.lastAsked + 1 >= frame;
  s.lastAsked = frame;
  if (s.texture || !again) return s.standIn(dst);
  // SDL stretches a scaled copy into a picture of the source's own format with no blending
  // and no tint, then blits that; a target texture of that format drawn the same way holds it.
  Uint32 format = 0;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_ScaleMode scale = SDL_ScaleModeLinear;
  if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0) return {};
  SDL_Texture* t = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!t) return {};
  SDL_GetTextureBlendMode(texture, &blend);
  SDL_GetTextureScaleMode(texture, &scale);
  SDL_Rect whole{0, 0, w, h};
  bool ok = drawPlainInto(
      r, t, texture, [&] { return SDL_RenderCopy(r, texture, &src, &whole); }, s.pixels, s.pitch,
      s.format);
  if (!ok) {
    SDL_DestroyTexture(t);
    s.pixels.clear();
    return {};
  }
  SDL_SetTextureBlendMode(t, blend);
  SDL_SetTextureScaleMode(t, scale);
  s.texture = t;
  return s.standIn(dst);
}

size_t TextureStore::TurnHash::operator()(const TurnKey& k) const {
  size_t h = std::hash<const void*>()(k.renderer) ^ (k.picture * 0x9E3779B97F4A7C15ull);
  for (int v : {k.sx, k.sy, k.sw, k.sh, k.w, k.h, k.flip}) h = h * 1000003u ^ size_t(unsigned(v));
  h = h * 1000003u ^ std::hash<double>()(k.angle);
  h = h * 1000003u ^ std::hash<float>()(k.cx);
  return h * 1000003u ^ std::hash<float>()(k.cy);
}

namespace {
// Where SDL's software renderer puts the turned picture of a w x h copy, relative to the copy's
// corner, and its size: the box of the turned texel centres, widened to whole pixels (its
// rotozoom sizing, in the same double arithmetic).
SDL_Rect turnedBox(int w, int h, double angle, SDL_FPoint centre) {
  const double radians = angle * (M_PI / 180.0);
  const double s = std::sin(radians), c = std::cos(radians);
  double xs[4], ys[4];
  const double px[4] = {0.5, w - 0.5, 0.5, w - 0.5}, py[4] = {0.5, 0.5, h - 0.5, h - 0.5};
  for (int i = 0; i < 4; ++i) {
    const double x = px[i] - centre.x, y = py[i] - centre.y;
    xs[i] = c * x - s * y + centre.x;
    ys[i] = s * x + c * y + centre.y;
  }
  const int minx = int(std::floor(std::min(std::min(xs[0], xs[1]), std::min(xs[2], xs[3]))));
  const int maxx = int(std::ceil(std::max(std::max(xs[0], xs[1]), std::max(xs[2], xs[3]))));
  const int miny = int(std::floor(std::min(std::min(ys[0], ys[1]), std::min(ys[2], ys[3]))));
  const int maxy = int(std::ceil(std::max(std::max(ys[0], ys[1]), std::max(ys[2], ys[3]))));
  SDL_Rect box{minx, miny, maxx - minx, maxy - miny};
  const int quarter = int(angle / 90);
  if (quarter == angle / 90) {  // a whole number of quarter turns: the sides swap or stay
    const bool odd = quarter % 2 != 0;
    box.w = odd ? h : w;
    box.h = odd ? w : h;
  }
  return box;
}
}  // namespace

TextureStore::StandIn TextureStore::turned(SDL_Renderer* r, SDL_Texture* texture, uint64_t picture,
                                           SDL_Rect src, const SDL_FRect& dst, double angle,
                                           SDL_FPoint centre, int flip, uint64_t frame) {
  // SDL draws a copy that neither turns nor flips as a plain copy.
  if (flip == SDL_FLIP_NONE && int(angle / 360) == angle / 360) return {};
  const int w = int(dst.w), h = int(dst.h);
  if (w <= 0 || h <= 0 || !(std::abs(angle) < 1e6)) return {};
  int tw = 0, th = 0;
  Uint32 format = 0;
  if (SDL_QueryTexture(texture, &format, nullptr, &tw, &th) != 0) return {};
  const SDL_Rect whole{0, 0, tw, th};
  SDL_Rect part{};
  if (!SDL_IntersectRect(&src, &whole, &part) || !SDL_RectEquals(&part, &src)) return {};
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(r, &scaleX, &scaleY);
  if (scaleX != 1 || scaleY != 1) return {};

  TurnKey key{r, picture, src.x, src.y, src.w, src.h, w, h, flip, angle, centre.x, centre.y};
  auto [it, added] = turned_.try_emplace(key);
  Turn& t = it->second;
  const bool again = !added && t.lastAsked + 1 >= frame;
  t.lastAsked = frame;
  if (!t.texture && again) {
    // SDL turns the texture's own pixels when the copy takes all of them at their size, and a
    // stretched ARGB copy otherwise; the turned picture keeps that layout, and so must this one,
    // for its blit to be the very blit SDL makes.
    const bool stretchedFirst = src.x != 0 || src.y != 0 || src.w != w || src.h != h ||
                                src.w != tw || src.h != th || SDL_BITSPERPIXEL(format) != 32 ||
                                SDL_PIXELLAYOUT(format) != SDL_PACKEDLAYOUT_8888 ||
                                !SDL_ISPIXELFORMAT_ALPHA(format);
    const SDL_Rect box = turnedBox(w, h, angle, centre);
    SDL_Texture* made =
        SDL_CreateTexture(r, stretchedFirst ? Uint32(SDL_PIXELFORMAT_ARGB8888) : format,
                          SDL_TEXTUREACCESS_TARGET, box.w, box.h);
    if (!made) return {};
    // Drawn with no blending into a clear picture (a new texture is), SDL's turned copy writes the
    // turned picture's texels as they are (it clears, copies the alpha, then adds the colours).
    const SDL_FRect inPicture{float(-box.x), float(-box.y), dst.w, dst.h};
    const bool ok = drawPlainInto(
        r, made, texture,
        [&] {
          return SDL_RenderCopyExF(r, texture, &src, &inPicture, angle, &centre,
                                   SDL_RendererFlip(flip));
        },
        t.pixels, t.pitch, t.format);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    if (!ok) {
      SDL_DestroyTexture(made);
      t.pixels.clear();
      return {};
    }
    SDL_SetTextureBlendMode(made, blend);
    t.texture = made;
    t.offset = {box.x, box.y};
  }
  if (!t.texture) return {};
  int pw = 0, ph = 0;
  SDL_QueryTexture(t.texture, nullptr, nullptr, &pw, &ph);
  // SDL places the turned picture from the copy's corner cut to whole pixels.
  return t.standIn(SDL_FRect{float(int(dst.x) + t.offset.x), float(int(dst.y) + t.offset.y),
                             float(pw), float(ph)});
}

namespace {
// Erases the entries of `pictures` that `match` (renderer, picture, last frame asked), destroying
// their textures; true when a texture went.
template <class Map, class Match>
bool dropFrom(Map& pictures, const Match& match) {
  bool any = false;
  for (auto it = pictures.begin(); it != pictures.end();) {
    if (match(it->first.renderer, it->first.picture, it->second.lastAsked)) {
      if (it->second.texture) {
        SDL_DestroyTexture(it->second.texture);
        any = true;
      }
      it = pictures.erase(it);
    } else {
      ++it;
    }
  }
  return any;
}
}  // namespace

void TextureStore::dropStretched(
    const std::function<bool(SDL_Renderer*, uint64_t, uint64_t)>& match) {
  bool stretched = dropFrom(stretched_, match);
  bool turned = dropFrom(turned_, match);
  if (stretched || turned) ++generation_;
}

void TextureStore::endFrame(uint64_t frame) {
  TrianglePictures::get().endFrame(frame);
  constexpr uint64_t kKeptFrames = 180;
  if (frame % 60 != 0) return;
  dropStretched(
      [&](SDL_Renderer*, uint64_t, uint64_t lastAsked) { return lastAsked + kKeptFrames < frame; });
}

void TextureStore::forget(uint64_t key) {
  TrianglePictures::get().forget(key);
  dropStretched([key](SDL_Renderer*, uint64_t picture, uint64_t) { return picture == key; });
  bool any = false;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->first.owner == key) {
      SDL_DestroyTexture(it->second);
      it = textures_.erase(it);
      any = true;
    } else {
      ++it;
    }
  }
  if (any) ++generation_;
}

void TextureStore::releaseRenderer(SDL_Renderer* r) {
  TrianglePictures::get().releaseRenderer(r);
  dropStretched([r](SDL_Renderer* renderer, uint64_t, uint64_t) { return renderer == r; });
  bool any = false;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->first.renderer == r) {
      SDL_DestroyTexture(it->second);
      it = textures_.erase(it);
      any = true;
    } else {
      ++it;
    }
  }
  if (any) ++generation_;
}

size_t TextureStore::size() const {
  return textures_.size();
}

}  // namespace engine
