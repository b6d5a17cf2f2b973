#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include <SDL_rect.h>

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

  // A picture that stands in for a copy: an unscaled copy of all of `texture` to `at` gives the
  // copy's very bytes. `pixels` are the texture's own (rows `pitch` bytes apart, laid out as
  // `format`), for drawing it without SDL; null when not kept.
  struct StandIn {
    SDL_Texture* texture = nullptr;
    SDL_FRect at{};
    const uint8_t* pixels = nullptr;
    int pitch = 0;
    uint32_t format = 0;
  };
  // `src` of `texture`, which holds the unchanging pixels `picture`, stretched to `dst`'s size
  // just as SDL's own scaled copy stretches it, for an unscaled copy in its place. Made the
  // second frame in a row it is asked for (so a size seen once, a growing particle, costs
  // nothing); no texture until then or when SDL cannot make it. `frame` counts the caller's
  // frames.
  StandIn stretched(SDL_Renderer* r, SDL_Texture* texture, uint64_t picture, SDL_Rect src,
                    const SDL_FRect& dst, uint64_t frame);
  // A turned (or flipped) copy of `src` of `texture` to `dst`, as SDL's software renderer draws
  // it: the source stretched to the copy's size when it is scaled or a part, turned into a
  // picture of its own, and that picture blitted. The turned picture is made once, the second
  // frame in a row the same copy is asked for (a copy that turns every frame costs nothing
  // extra), and an unscaled copy of it to `at` gives the very bytes SDL's turned copy gives. No
  // texture (draw the copy with SDL) until then, or when SDL would not draw it that way: a
  // renderer that scales, a source outside the texture, an empty copy.
  StandIn turned(SDL_Renderer* r, SDL_Texture* texture, uint64_t picture, SDL_Rect src,
                 const SDL_FRect& dst, double angle, SDL_FPoint centre, int flip, uint64_t frame);
  // Drops the stretched and turned pictures (and the triangle pictures) not asked for in the
  // last few seconds.
  void endFrame(uint64_t frame);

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
  struct StretchKey {
    SDL_Renderer* renderer;
    uint64_t picture;
    int sx, sy, sw, sh, w, h;
    bool operator==(const StretchKey&) const = default;
  };
  struct StretchHash {
    size_t operator()(const StretchKey& k) const {
      size_t h = std::hash<const void*>()(k.renderer) ^ (k.picture * 0x9E3779B97F4A7C15ull);
      for (int v : {k.sx, k.sy, k.sw, k.sh, k.w, k.h}) h = h * 1000003u ^ size_t(unsigned(v));
      return h;
    }
  };
  struct Stretch {
    SDL_Texture* texture = nullptr;
    std::vector<uint8_t> pixels;  // the texture's, read back once
    int pitch = 0;
    uint32_t format = 0;
    uint64_t lastAsked = 0;
    // The stand-in placed at `at`.
    StandIn standIn(const SDL_FRect& at) const;
  };
  std::unordered_map<StretchKey, Stretch, StretchHash> stretched_;
  struct TurnKey {
    SDL_Renderer* renderer;
    uint64_t picture;
    int sx, sy, sw, sh, w, h, flip;
    double angle;
    float cx, cy;
    bool operator==(const TurnKey&) const = default;
  };
  struct TurnHash {
    size_t operator()(const TurnKey& k) const;
  };
  struct Turn : Stretch {
    SDL_Point offset{};  // of the turned picture from the copy's whole-pixel corner
  };
  std::unordered_map<TurnKey, Turn, TurnHash> turned_;
  // Drops the stretched and turned pictures that `match`.
  void dropStretched(
      const std::function<bool(SDL_Renderer*, uint64_t picture, uint64_t lastAsked)>& match);
  uint64_t generation_ = 1;
};

}  // namespace engine
