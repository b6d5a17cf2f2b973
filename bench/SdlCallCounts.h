#pragma once
// What the game asks of SDL's renderer, counted call by call: the work a GPU renderer does for
// a frame, whatever machine it runs on.
//
// SdlCallCounts.cpp defines the counted SDL functions in the benchmark program itself, which
// exports them: the game's libraries then call these (the program's symbols come first), and
// each passes the call on to SDL's own. SDL's calls to itself stay inside SDL and are not
// counted, so the figures are the game's own calls.
#include <SDL_render.h>

#include <cstdint>

namespace bench {

struct SdlCallCounts {
  int64_t copies = 0;         // textured rectangles (SDL_RenderCopy and its kin)
  int64_t triangleLists = 0;  // SDL_RenderGeometry calls
  int64_t fills = 0;          // clears and filled rectangles
  // Draws that could not join the draw before them in one batch: the first draw, and every
  // draw after a change of texture, of the clip or of the render target. SDL's GL renderers
  // send each draw on its own (one GL draw per copy, triangle list or filled rectangle); this
  // is what a renderer that joins them would send.
  int64_t batches = 0;
  int64_t clipChanges = 0;
  int64_t targetSwitches = 0;
  int64_t uploads = 0;  // texture updates and locks
  int64_t uploadedBytes = 0;
  int64_t texturesMade = 0;  // SDL_CreateTexture and SDL_CreateTextureFromSurface
  int64_t madeBytes = 0;     // pixels of textures made from a surface (uploaded as they are made)
  int64_t largestSide = 0;   // the longest side of a texture made, in pixels
  int64_t texturesDestroyed = 0;
  int64_t readBacks = 0;  // SDL_RenderReadPixels: the CPU waits for the GPU
  int64_t draws() const { return copies + triangleLists + fills; }
};

// The counts since the last reset.
SdlCallCounts& sdlCalls();
void resetSdlCalls();

// The textures the game holds now (made and not yet destroyed, since the program started) and
// their pixels' bytes, four a pixel.
struct HeldTextures {
  int64_t count = 0;
  int64_t bytes = 0;
};
HeldTextures heldTextures();

}  // namespace bench
