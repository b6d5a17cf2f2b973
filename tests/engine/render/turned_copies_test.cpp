// A turned or flipped copy drawn on the software renderer from a turned picture made once must
// give the very frame SDL's own turned copy gives, and be left to SDL where that is not promised.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "engine/render/SoftwareOutput.h"
#include "engine/render/TextureStore.h"

namespace engine {
namespace {

using test::SoftwareOutput;
constexpr int kW = test::kOutputW, kH = test::kOutputH;

struct Copy {
  SDL_Rect src;
  SDL_FRect dst;
  double angle;
  SDL_FPoint centre;
  int flip;
  SDL_Color tint;
  std::string name() const {
    return "src " + std::to_string(src.x) + "," + std::to_string(src.y) + " " +
           std::to_string(src.w) + "x" + std::to_string(src.h) + " dst " + std::to_string(dst.x) +
           "," + std::to_string(dst.y) + " " + std::to_string(dst.w) + "x" + std::to_string(dst.h) +
           " angle " + std::to_string(angle) + " flip " + std::to_string(flip) + " alpha " +
           std::to_string(tint.a);
  }
};

void drawWithSdl(SDL_Renderer* r, SDL_Texture* t, const Copy& c) {
  SDL_SetTextureColorMod(t, c.tint.r, c.tint.g, c.tint.b);
  SDL_SetTextureAlphaMod(t, c.tint.a);
  SDL_RenderCopyExF(r, t, &c.src, &c.dst, c.angle, &c.centre, SDL_RendererFlip(c.flip));
}

// What the render system does with a turned copy: the turned picture when there is one, SDL's
// own turned copy otherwise. True when the picture stood in.
bool drawFast(SDL_Renderer* r, SDL_Texture* t, const Copy& c, uint64_t frame) {
  TextureStore::StandIn in =
      TextureStore::get().turned(r, t, 9, c.src, c.dst, c.angle, c.centre, c.flip, frame);
  if (!in.texture) {
    drawWithSdl(r, t, c);
    return false;
  }
  SDL_SetTextureColorMod(in.texture, c.tint.r, c.tint.g, c.tint.b);
  SDL_SetTextureAlphaMod(in.texture, c.tint.a);
  SDL_Rect whole{0, 0, int(in.at.w), int(in.at.h)};
  SDL_RenderCopyF(r, in.texture, &whole, &in.at);
  return true;
}

class TurnedCopiesTest : public test::NoisyPictureTest {
 protected:
  // Draws `c` for three frames both ways; expects the same bytes every frame and the picture to
  // stand in from the second frame on exactly when `made`.
  void expectSameFrames(const Copy& c, bool made, const SDL_Rect* clip = nullptr) {
    SCOPED_TRACE(c.name());
    SoftwareOutput sdl(picture_, false), fast(picture_, false);
    if (clip) {
      SDL_RenderSetClipRect(sdl.renderer, clip);
      SDL_RenderSetClipRect(fast.renderer, clip);
    }
    for (int frame = 1; frame <= 3; ++frame) {
      sdl.startFrame(*background_);
      fast.startFrame(*background_);
      drawWithSdl(sdl.renderer, sdl.texture, c);
      const bool stoodIn = drawFast(fast.renderer, fast.texture, c, uint64_t(frame));
      SDL_RenderPresent(sdl.renderer);
      SDL_RenderPresent(fast.renderer);
      EXPECT_EQ(stoodIn, made && frame > 1) << "frame " << frame;
      ASSERT_TRUE(fast.same(sdl)) << "frame " << frame;
    }
  }
};

TEST_F(TurnedCopiesTest, DrawsTheFramesSdlDrawsFromTheSecondFrameOn) {
  std::mt19937 rng(23);
  auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
  const SDL_Rect whole{0, 0, 48, 40}, part{5, 3, 30, 31};
  for (int i = 0; i < 300; ++i) {
    Copy c;
    c.src = i % 4 == 3 ? part : whole;
    const bool atOwnSize = i % 5 == 0;
    const float w = atOwnSize ? float(c.src.w) : uni(3, 160),
                h = atOwnSize ? float(c.src.h) : uni(3, 140);
    c.dst = {uni(-40, kW - 10), uni(-40, kH - 10), w, h};
    if (i % 7 == 0) c.dst.x = std::floor(c.dst.x), c.dst.y = std::floor(c.dst.y);
    c.angle = i % 11 == 0 ? 90.0 * (int(uni(0, 8)) - 4) : double(uni(-400, 400));
    c.centre =
        i % 3 == 0 ? SDL_FPoint{w / 2, h / 2} : SDL_FPoint{uni(-20, w + 20), uni(-20, h + 20)};
    c.flip = i % 6 == 0 ? SDL_FLIP_HORIZONTAL : i % 13 == 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    c.tint = i % 3 == 1   ? SDL_Color{255, 255, 255, 255}
             : i % 3 == 2 ? SDL_Color{255, 255, 255, std::uint8_t(uni(1, 254))}
                          : SDL_Color{200, 170, 255, 128};
    // SDL draws a whole number of turns, unflipped, as a plain copy.
    const bool plain = c.flip == SDL_FLIP_NONE && int(c.angle / 360) == c.angle / 360;
    expectSameFrames(c, !plain);
    if (HasFatalFailure()) return;
  }
}
TEST_F(TurnedCopiesTest, LeavesToSdlWhatItCannotDrawAsSdlDoes) {
  const SDL_Color white{255, 255, 255, 255};
  struct Case {
    const char* name;
    Copy copy;
    float scale = 1;  // the renderer's own scale
  };
  const Case cases[] = {
      {"a source reaching outside the texture",
       {{10, 10, 48, 40}, {30, 20, 60, 50}, 30, {30, 25}, 0, white}},
      {"an empty source", {{10, 10, 0, 20}, {30, 20, 60, 50}, 30, {30, 25}, 0, white}},
      {"a copy narrower than a pixel", {{0, 0, 48, 40}, {30, 20, 0.5f, 50}, 30, {0, 25}, 0, white}},
      {"a renderer that scales", {{0, 0, 48, 40}, {30, 20, 60, 50}, 30, {30, 25}, 0, white}, 1.5f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    SoftwareOutput sdl(picture_, false), fast(picture_, false);
    SDL_RenderSetScale(sdl.renderer, k.scale, k.scale);
    SDL_RenderSetScale(fast.renderer, k.scale, k.scale);
    for (int frame = 1; frame <= 3; ++frame) {
      sdl.startFrame(*background_);
      fast.startFrame(*background_);
      drawWithSdl(sdl.renderer, sdl.texture, k.copy);
      EXPECT_FALSE(drawFast(fast.renderer, fast.texture, k.copy, uint64_t(frame)));
      SDL_RenderPresent(sdl.renderer);
      SDL_RenderPresent(fast.renderer);
      ASSERT_TRUE(fast.same(sdl)) << "frame " << frame;
    }
  }
}

TEST_F(TurnedCopiesTest, APictureIsMadeForACopyAskedForTwoFramesInARowAndGoesWithItsPicture) {
  SoftwareOutput out(picture_, false);
  TextureStore& store = TextureStore::get();
  const Copy c{{0, 0, 48, 40}, {30, 20, 60, 50}, 30, {30, 25}, 0, {255, 255, 255, 255}};
  auto ask = [&](const Copy& copy, uint64_t frame) {
    return store.turned(out.renderer, out.texture, 9, copy.src, copy.dst, copy.angle, copy.centre,
                        copy.flip, frame);
  };
  // Turning a little every frame: never made.
  for (uint64_t frame = 1; frame <= 5; ++frame) {
    Copy turning = c;
    turning.angle += double(frame);
    EXPECT_FALSE(ask(turning, frame).texture) << "frame " << frame;
  }
  // Asked again only after a frame without it: not yet.
  EXPECT_FALSE(ask(c, 10).texture);
  EXPECT_FALSE(ask(c, 12).texture);
  TextureStore::StandIn made = ask(c, 13);
  ASSERT_TRUE(made.texture);
  // Moved by part of a pixel and by whole pixels: the same picture, placed from the copy's
  // whole-pixel corner.
  Copy moved = c;
  moved.dst.x += 0.6f;
  moved.dst.y += 7;
  TextureStore::StandIn again = ask(moved, 14);
  EXPECT_EQ(again.texture, made.texture);
  EXPECT_EQ(again.at.x, made.at.x);
  EXPECT_EQ(again.at.y, made.at.y + 7);
  // Forgetting its picture drops it; the next asks make it anew.
  const uint64_t generation = store.generation();
  store.forget(9);
  EXPECT_NE(store.generation(), generation);
  EXPECT_FALSE(ask(c, 15).texture);
  EXPECT_TRUE(ask(c, 16).texture);
  // Unasked for a few seconds of frames, it goes too.
  store.endFrame(300);
  EXPECT_FALSE(ask(c, 301).texture);
}
}  // namespace
}  // namespace engine
