#pragma once
// Shared by the tests that hold the software renderer's fast paths to SDL's own drawing: a
// renderer kept across frames as a window's is, a picture of clear, opaque and partly clear
// texels, and a frame full of colours to draw over.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>

#include "engine/render/SoftwareTarget.h"
#include "engine/render/TextureStore.h"

namespace engine::test {

constexpr int kOutputW = 200, kOutputH = 160;

inline SDL_Surface* rgbaSurface(int w, int h) {
  return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
}

// A software renderer drawing into its own surface, with `picture` as a blended, smoothly
// scaled texture; `told` tells the fast paths its surface.
struct SoftwareOutput {
  SDL_Surface* surface = rgbaSurface(kOutputW, kOutputH);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  SDL_Texture* texture = nullptr;

  SoftwareOutput(SDL_Surface* picture, bool told) {
    texture = SDL_CreateTextureFromSurface(renderer, picture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    if (told) setSoftwareTarget(renderer, surface);
  }
  ~SoftwareOutput() {
    TextureStore::get().releaseRenderer(renderer);
    setSoftwareTarget(renderer, nullptr);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SoftwareOutput(const SoftwareOutput&) = delete;
  SoftwareOutput& operator=(const SoftwareOutput&) = delete;
  void startFrame(const SDL_Surface& background) {
    std::memcpy(surface->pixels, background.pixels, size_t(surface->pitch) * kOutputH);
  }
  bool same(const SoftwareOutput& o) const {
    return std::memcmp(surface->pixels, o.surface->pixels, size_t(surface->pitch) * kOutputH) == 0;
  }
};

// The video subsystem up, a 48 x 40 picture of random texels (a quarter clear, a quarter
// opaque) and a background of random bytes.
class NoisyPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    picture_ = rgbaSurface(48, 40);
    background_ = rgbaSurface(kOutputW, kOutputH);
    std::mt19937 rng(4242);
    auto* p = static_cast<std::uint8_t*>(picture_->pixels);
    for (int i = 0; i < 48 * 40; ++i) {
      for (int k = 0; k < 4; ++k) p[i * 4 + k] = std::uint8_t(rng());
      const unsigned kind = rng() % 4;
      if (kind == 0) p[i * 4 + 3] = 0;
      if (kind == 1) p[i * 4 + 3] = 255;
    }
    auto* b = static_cast<std::uint8_t*>(background_->pixels);
    for (int i = 0; i < kOutputW * kOutputH * 4; ++i) b[i] = std::uint8_t(rng());
  }
  void TearDown() override {
    SDL_FreeSurface(picture_);
    SDL_FreeSurface(background_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  SDL_Surface* picture_ = nullptr;
  SDL_Surface* background_ = nullptr;
};

}  // namespace engine::test
