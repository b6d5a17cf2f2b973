#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Resources.h"

struct SDL_Surface;

namespace engine {

// CPU pixels of a picture at one size: RGBA8 (byte order R, G, B, A), straight alpha, rows top
// first. Owned by the picture's cache.
struct RasterImage {
  SDL_Surface* surface = nullptr;  // SDL_PIXELFORMAT_RGBA32
  int width = 0;
  int height = 0;
  uint64_t key = 0;  // unique per picture and size: texture caches are keyed by it
  const uint8_t* pixels() const;
  int pitch() const;
  ~RasterImage();
};

namespace detail {
struct Picture;
}

// A picture drawn in the world: an SVG (100 SVG units per world unit) or a PNG (100 pixels per
// world unit). Loading reads only the picture's declared size, so a headless run never
// rasterises; pixels are made on first draw at the size the display needs and kept per size.
// Templates name sprites by path ("art/level10/jar.svg").
class Sprite : public Asset {
 public:
  static constexpr const char* kAssetKind = "sprite";
  static constexpr float kUnitsPerWorldUnit = 100.0f;
  enum class Format { Svg, Png };

  // Reads the header of a file (an SVG's width/height or viewBox, a PNG's IHDR). Null with a
  // reason naming the file when it is missing or damaged.
  static std::shared_ptr<Sprite> fromFile(const std::string& file, std::string& error);
  // From SVG text in memory (tests and generated art); `name` is used in messages.
  static std::shared_ptr<Sprite> fromSvgText(std::string text, const std::string& name,
                                             std::string& error);
  // A part of another sprite's picture with its own pivot: `rect` in picture units, x and y
  // from the picture's top-left; `pivot` normalised within the part, (0, 0) its lower-left.
  static std::shared_ptr<Sprite> region(const std::shared_ptr<Sprite>& source, Rect rect,
                                        Vec2 pivot = {0.5f, 0.5f});

  Format format() const;
  // The whole picture in its own units (SVG units, PNG pixels).
  Vec2 pictureSize() const;
  // The part drawn, in picture units (x, y from the top-left): the whole picture by default.
  Rect rect() const { return rect_; }
  // Normalised within rect(), (0, 0) the lower-left corner; the centre by default.
  Vec2 pivot() const { return pivot_; }
  // World size of rect().
  Vec2 size() const { return {rect_.w / kUnitsPerWorldUnit, rect_.h / kUnitsPerWorldUnit}; }
  // rect() in the sprite's own space, the pivot at the origin (world units; x, y lower-left).
  Rect localBounds() const;
  // The file or name it came from (for messages).
  const std::string& source() const;

  // The whole picture rasterised at about `pixelsPerUnit` pixels per picture unit (SVGs; a
  // PNG always gives its own pixels). Cached per size; null when the picture cannot be drawn
  // (the reason is logged once per picture).
  const RasterImage* raster(float pixelsPerUnit) const;
  // How many sizes are held in the cache (0 until the first draw).
  size_t rasterCount() const;
  // Whether drawing the picture has failed.
  bool failed() const;
  // Unique per picture (regions of one picture share it).
  uint64_t pictureId() const;

  Sprite() = default;

 private:
  std::shared_ptr<detail::Picture> picture_;
  Rect rect_;
  Vec2 pivot_{0.5f, 0.5f};
};

// Unique ids for the owners of cached textures (pictures, renderers with their own textures).
uint64_t newRenderOwnerId();

}  // namespace engine
