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

// Blends `colour` over `area` of `target` exactly as SDL's software renderer fills a blended
// rectangle: each channel d = d·(255 − a)/255 + c·a/255 (colour channels), alpha
// d·(255 − a)/255 + a, in integer steps. False (nothing drawn) for a surface it cannot read.
bool blendFill(SDL_Surface& target, SDL_Rect area, SDL_Color colour);

}  // namespace engine
