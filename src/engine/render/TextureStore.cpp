#include "engine/render/TextureStore.h"

#include <SDL.h>

#include <vector>

#include "engine/render/Sprite.h"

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

void TextureStore::forget(uint64_t key) {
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
