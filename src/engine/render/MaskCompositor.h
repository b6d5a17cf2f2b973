#pragma once
#include <SDL_rect.h>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

struct MaskShape;

// A picture to be drawn on the CPU: its pixels (RGBA8, straight alpha, rows top first), the
// part of them that is the sprite, and where each output pixel falls in them.
struct CompositeSource {
  const uint8_t* pixels = nullptr;
  int pitch = 0;
  SDL_Rect region{};
  Affine2D outputToImage;
  Color tint;
  // A texture offset in whole texels (see Material): the picture wraps within `region`, the
  // texel shown at column x being x + shiftX and at row y (from the top) y - shiftY.
  int shiftX = 0, shiftY = 0;
};

// Sprite masks are applied on the CPU so they are exact on every renderer (SDL's software
// renderer has no blend mode that multiplies by a mask). Writes area.w x area.h RGBA8 pixels
// (straight alpha, rows top first) into `out`: the source sampled bilinearly at each output
// pixel's centre, tinted, its alpha multiplied by the masks' coverage (their union; inverted
// when `inside` is false). A mask pixel is inside when its alpha is above the mask's cutoff.
void compositeMasked(const CompositeSource& source, std::span<const MaskShape* const> masks,
                     bool inside, SDL_Rect area, std::vector<uint8_t>& out);

}  // namespace engine
