#include "engine/render/TextureStore.h"

#include <SDL.h>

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

SDL_Texture* TextureStore::stretched(SDL_Renderer* r, SDL_Texture* texture, uint64_t picture,
                                     SDL_Rect src, int w, int h, uint64_t frame) {
  StretchKey key{r, picture, src.x, src.y, src.w, src.h, w, h};
  auto [it, added] = stretched_.try_emplace(key);
  Stretch& s = it->second;
  bool again = !added && s.lastAsked + 1 >= frame;
  s.lastAsked = frame;
  if (s.texture || !again) return s.texture;
  // SDL stretches a scaled copy into a picture of the source's own format with no blending
  // and no tint, then blits that; a target texture of that format drawn the same way holds it.
  Uint32 format = 0;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_ScaleMode scale = SDL_ScaleModeLinear;
  Uint8 cr = 255, cg = 255, cb = 255, ca = 255;
  if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!t) return nullptr;
  SDL_GetTextureBlendMode(texture, &blend);
  SDL_GetTextureScaleMode(texture, &scale);
  SDL_GetTextureColorMod(texture, &cr, &cg, &cb);
  SDL_GetTextureAlphaMod(texture, &ca);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_Texture* target = SDL_GetRenderTarget(r);
  SDL_Rect whole{0, 0, w, h};
  bool ok = SDL_SetRenderTarget(r, t) == 0 && SDL_RenderCopy(r, texture, &src, &whole) == 0;
  ok = SDL_SetRenderTarget(r, target) == 0 && ok;
  SDL_SetTextureBlendMode(texture, blend);
  SDL_SetTextureColorMod(texture, cr, cg, cb);
  SDL_SetTextureAlphaMod(texture, ca);
  if (!ok) {
    SDL_DestroyTexture(t);
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, blend);
  SDL_SetTextureScaleMode(t, scale);
  s.texture = t;
  return t;
}

void TextureStore::dropStretched(
    const std::function<bool(const StretchKey&, const Stretch&)>& match) {
  bool any = false;
  for (auto it = stretched_.begin(); it != stretched_.end();) {
    if (match(it->first, it->second)) {
      if (it->second.texture) {
        SDL_DestroyTexture(it->second.texture);
        any = true;
      }
      it = stretched_.erase(it);
    } else {
      ++it;
    }
  }
  if (any) ++generation_;
}

void TextureStore::endFrame(uint64_t frame) {
  TrianglePictures::get().endFrame(frame);
  constexpr uint64_t kKeptFrames = 180;
  if (frame % 60 != 0) return;
  dropStretched(
      [&](const StretchKey&, const Stretch& s) { return s.lastAsked + kKeptFrames < frame; });
}

void TextureStore::forget(uint64_t key) {
  TrianglePictures::get().forget(key);
  dropStretched([key](const StretchKey& k, const Stretch&) { return k.picture == key; });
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
  dropStretched([r](const StretchKey& k, const Stretch&) { return k.renderer == r; });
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
