#pragma once
#include <SDL_pixels.h>
#include <SDL_rect.h>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// The surface a software renderer draws into, as told by the code that made the renderer, so
// drawing code may write pixels straight into it (after SDL_RenderFlush). Null when not told.
void setSoftwareTarget(SDL_Renderer* r, SDL_Surface* target);  // a null target forgets it
SDL_Surface* softwareTarget(SDL_Renderer* r);
// The told surface when pixels may be written straight into it now: `r` draws to it (no
// render target), unscaled, its viewport all of it. `clip` is then where `r` may draw.
SDL_Surface* directSurface(SDL_Renderer* r, SDL_Rect& clip);

// Blends `colour` over `area` of `target` exactly as SDL's software renderer fills a blended
// rectangle: each channel d = d·(255 − a)/255 + c·a/255 (colour channels), alpha
// d·(255 − a)/255 + a, in integer steps. False (nothing drawn) for a surface it cannot read.
bool blendFill(SDL_Surface& target, SDL_Rect area, SDL_Color colour);

// Blends w x h RGBA texels (rows `pitch` bytes apart, top first) into `target` with their top
// left at (x, y), exactly as SDL's software renderer blends a textured triangle's texels: a
// texel of alpha a < 255 is first multiplied by a/255, then each channel d = s + d·(255 − a)/255
// (alpha too), in integer steps; a texel of alpha 0 leaves the pixel as it is. The area must
// lie inside the target. False (nothing drawn) for a surface it cannot read.
bool blendTexels(SDL_Surface& target, int x, int y, int w, int h, const Uint8* rgba, int pitch);

// Blits w x h pixels laid out as `target`'s (rows `pitch` bytes apart, top first) onto `target`
// with their top left at (x, y), cut to `clip`, exactly as SDL blits an untinted blended copy
// of a surface of the target's own layout on this processor: a pixel of alpha 0 leaves the
// target's, one of alpha 255 replaces it, others give each colour (s·a >> 8) + (d·(255 − a) >> 8)
// and alpha (s·255 >> 8) + (d·(255 − a) >> 8), saturated. False (nothing drawn) for a surface
// it cannot read, or where SDL blends otherwise (processors without its MMX blitter).
bool blitBlended(SDL_Surface& target, SDL_Rect clip, int x, int y, int w, int h,
                 const Uint8* pixels, int pitch);

}  // namespace engine
