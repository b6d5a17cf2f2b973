// Pixels written straight into a software renderer's surface must be the ones SDL writes.
#include "engine/render/SoftwareTarget.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>

namespace engine {
namespace {

// A blended fill over random pixels, random colours and areas of every width (the fast loop
// takes four pixels at a time), against SDL's own blended rectangle, in two pixel layouts.
TEST(SoftwareTarget, ABlendedFillGivesTheBytesOfSdlsOwnFill) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  std::mt19937 rng(99);
  for (const Uint32 format : {Uint32(SDL_PIXELFORMAT_RGBA32), Uint32(SDL_PIXELFORMAT_ARGB8888)}) {
    for (int t = 0; t < 60; ++t) {
      const int w = 1 + int(rng() % 40), h = 1 + int(rng() % 12);
      SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
      for (int i = 0; i < sdl->pitch * h; ++i) static_cast<std::uint8_t*>(sdl->pixels)[i] = rng();
      SDL_Surface* ours = SDL_ConvertSurface(sdl, sdl->format, 0);
      const SDL_Color c{std::uint8_t(rng()), std::uint8_t(rng()), std::uint8_t(rng()),
                        std::uint8_t(t % 5 == 0   ? 255
                                     : t % 7 == 0 ? 0
                                                  : rng())};
      SDL_Rect area{int(rng() % 5) - 2, int(rng() % 3) - 1, w - int(rng() % 4), h};
      SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + " case " + std::to_string(t));

      SDL_Renderer* r = SDL_CreateSoftwareRenderer(sdl);
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
      SDL_RenderFillRect(r, &area);
      SDL_RenderPresent(r);
      SDL_DestroyRenderer(r);
      ASSERT_TRUE(blendFill(*ours, area, c));
      EXPECT_EQ(std::memcmp(sdl->pixels, ours->pixels, size_t(sdl->pitch) * h), 0);
      SDL_FreeSurface(sdl);
      SDL_FreeSurface(ours);
    }
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace engine
