#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct RasterImage;

// The GPU side of every picture: textures per SDL_Renderer, keyed by the owner that made them
// (a raster size of a picture, a renderer's own composited texture). Textures die with their
// owner, or all at once when their SDL_Renderer is released (Modules::releaseRenderer, called
// before the app destroys a renderer).
class TextureStore {
 public:
  static TextureStore& get();

  SDL_Texture* find(SDL_Renderer* r, uint64_t key) const;
  // Takes ownership; replaces (and destroys) what was there.
  void put(SDL_Renderer* r, uint64_t key, SDL_Texture* t);
  // The static texture of a raster, made on first use; null when SDL cannot make it.
  SDL_Texture* textureOf(SDL_Renderer* r, const RasterImage& image);
  // A streaming RGBA texture of at least w x h for `key` (the old one is kept when it is big
  // enough); null when SDL cannot make it.
  SDL_Texture* streaming(SDL_Renderer* r, uint64_t key, int w, int h);

  // Destroys the owner's textures on every renderer.
  void forget(uint64_t key);
  // Destroys every texture made for `r`.
  void releaseRenderer(SDL_Renderer* r);
  size_t size() const;
  // Changes whenever a texture is destroyed, so callers may keep a texture pointer for as long
  // as the generation is the same.
  uint64_t generation() const { return generation_; }

 private:
  struct Key {
    SDL_Renderer* renderer;
    uint64_t owner;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.renderer) ^
             (std::hash<uint64_t>()(k.owner) * 0x9E3779B97F4A7C15ull);
    }
  };
  std::unordered_map<Key, SDL_Texture*, KeyHash> textures_;
  uint64_t generation_ = 1;
};

}  // namespace engine
