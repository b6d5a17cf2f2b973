#pragma once
#include <SDL_render.h>

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class DrawContext;
class Renderer;

// What a texture holds, in memory: RGBA32, rows `pitch` bytes apart, valid while the frame
// draws; no data when not known.
struct TexturePixels {
  const uint8_t* data = nullptr;
  int pitch = 0, width = 0, height = 0;
};

// Adds the copy of `texRect` of `texture` drawn over `local` (a rectangle in the renderer's own
// space, world units, x and y at its lower-left) under the pose `world`, mirrored about the
// origin by the flips. Unrotated copies are snapped to whole pixels so pieces meet exactly.
// `picture` names the unchanging pixels the texture holds (a raster's key), or is 0; `pixels`
// are what the texture holds when the caller has them in memory for the frame.
void addQuad(DrawContext& ctx, const Renderer* source, SDL_Texture* texture, SDL_Rect texRect,
             Rect local, const Affine2D& world, bool flipX, bool flipY, SDL_Color mod,
             uint64_t picture = 0, TexturePixels pixels = {});

// Colour as 8-bit modulation (clamped).
SDL_Color toSdlColor(const Color& c);

}  // namespace engine

namespace engine {

class Sprite;
struct RasterImage;

// The sprite's part of a raster of its picture, in raster pixels.
SDL_Rect regionInRaster(const Sprite& sprite, const RasterImage& raster);

// Raster pixel (x right, y down, of the whole picture raster) -> output pixel, for a sprite
// whose part `region` is drawn over its local bounds under `world`, mirrored by the flips.
Affine2D rasterToOutput(const DrawContext& ctx, const Affine2D& world, const Sprite& sprite,
                        const SDL_Rect& region, bool flipX, bool flipY);

}  // namespace engine
