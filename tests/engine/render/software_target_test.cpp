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

// A picture of the target's own layout blitted with blending, untinted, at random places
// (partly off every edge, cut by random clips), with clear, opaque and partly clear pixels in
// runs and alone (the fast loop takes four pixels at a time and skips whole clear or opaque
// runs), against SDL's own blit, in two pixel layouts.
TEST(SoftwareTarget, ABlendedBlitGivesTheBytesOfSdlsOwnBlit) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  std::mt19937 rng(7);
  auto bytes = [](SDL_Surface* s) { return static_cast<std::uint8_t*>(s->pixels); };
  for (const Uint32 format : {Uint32(SDL_PIXELFORMAT_RGBA32), Uint32(SDL_PIXELFORMAT_ARGB8888)}) {
    for (int t = 0; t < 150; ++t) {
      const int tw = 24 + int(rng() % 40), th = 8 + int(rng() % 20);
      const int pw = 1 + int(rng() % 30), ph = 1 + int(rng() % 12);
      SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, tw, th, 32, format);
      SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, format);
      for (int i = 0; i < sdl->pitch * th; ++i) bytes(sdl)[i] = std::uint8_t(rng());
      const Uint32 amask = picture->format->Amask;
      for (int y = 0; y < ph; ++y) {
        auto* row = reinterpret_cast<Uint32*>(bytes(picture) + y * picture->pitch);
        for (int x = 0; x < pw; ++x) {
          row[x] = Uint32(rng());
          const unsigned kind = ((x / 4 + y) * 7 + t) % 5;  // runs of four alike, and mixed
          if (kind == 0) row[x] &= ~amask;
          if (kind == 1) row[x] |= amask;
        }
      }
      SDL_Surface* ours = SDL_ConvertSurface(sdl, sdl->format, 0);
      const int x = int(rng() % unsigned(tw + pw)) - pw / 2,
                y = int(rng() % unsigned(th + ph)) - ph / 2;
      SDL_Rect clip{0, 0, tw, th};
      if (t % 3 == 0) clip = {int(rng() % 10), int(rng() % 5), tw - 12, th - 6};
      SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + " case " + std::to_string(t));

      SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
      SDL_SetClipRect(sdl, &clip);
      SDL_Rect at{x, y, pw, ph};
      ASSERT_EQ(SDL_BlitSurface(picture, nullptr, sdl, &at), 0);
      ASSERT_TRUE(blitBlended(*ours, clip, x, y, pw, ph, bytes(picture), picture->pitch));
      EXPECT_EQ(std::memcmp(sdl->pixels, ours->pixels, size_t(sdl->pitch) * th), 0);
      SDL_FreeSurface(sdl);
      SDL_FreeSurface(ours);
      SDL_FreeSurface(picture);
    }
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace engine
