/*
 * Gives the render tests a way to turn SVG text into sprites and to read drawn pixels back as
 * whole numbers from 0 to 255. A test builds a sprite with svgSprite, puts it in a world, draws
 * that world and compares at() with rgb(). Frame holds the result of one capture and fits a single
 * picture. Canvas keeps its renderer and surface between calls of draw(), which suits tests where
 * one frame depends on the one before. Canvas::draw also changes the output size held by Screen,
 * which outlives the canvas.
 */
#pragma once
// Shared by the render tests: pictures made from SVG text, and frames read back from the
// software renderer.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Modules.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/render/Sprite.h"

namespace spruce::test {

// Channels are plain ints so that near() can subtract them without wrapping and so that -1 can
// stand for a pixel outside the frame.
struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};
// gtest uses this to print both colours when a comparison fails.
inline std::ostream& operator<<(std::ostream& o, const Rgba& c) {
  return o << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
// Adding 0.5 rounds to the nearest step before the cast cuts off the fraction: a channel held as
// 232.99 after scaling becomes 233, not 232. Alpha is 255 whatever the text says.
inline Rgba rgb(const char* hex) {
  engine::Color c = engine::Color::fromHex(hex);
  return {int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f), 255};
}
// The tolerance is inclusive and applies to each channel alone, so with 2 a colour may be off by 2
// in all four.
inline bool near(const Rgba& a, const Rgba& b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

// A frame drawn by the software renderer, as the screenshot path draws it.
class Frame {
 public:
  Frame(engine::World& w, int width = 540, int height = 960)
      : surface_(engine::RenderSystem::capture(w, width, height)) {}
  ~Frame() {
    if (surface_) SDL_FreeSurface(surface_);
  }
  // The surface is freed in the destructor, so a copy would free it a second time.
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;
  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  // Rows are pitch bytes apart, which may be more than width * 4. Outside the frame the result is
  // -1 in each channel, which equals no colour from rgb(). Check ok() first, since a failed
  // capture leaves no surface to read.
  Rgba at(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {-1, -1, -1, -1};
    const uint8_t* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  Rgba at(engine::Vec2 p) const { return at(int(p.x), int(p.y)); }
  SDL_Surface* surface() const { return surface_; }

 private:
  SDL_Surface* surface_;
};

// A software renderer kept across frames (as the window's renderer is), so textures and their
// partial updates carry over from one draw to the next.
class Canvas {
 public:
  Canvas(engine::World& w, int width = 540, int height = 960) : world_(w) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (renderer_) engine::setSoftwareTarget(renderer_, surface_);
  }
  // The order matters: the engine's records for this renderer are dropped while it is still alive,
  // then the renderer goes, and last the surface it draws into.
  ~Canvas() {
    if (renderer_) {
      engine::setSoftwareTarget(renderer_, nullptr);
      engine::Modules::releaseRenderer(renderer_);
      SDL_DestroyRenderer(renderer_);
    }
    if (surface_) SDL_FreeSurface(surface_);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  void draw() {
    engine::Screen::setOutputSize(surface_->w, surface_->h);
    engine::RenderSystem::of(world_)->draw(renderer_, surface_->w, surface_->h);
    // SDL may queue drawing commands; presenting carries them out, so at() sees the finished
    // frame.
    SDL_RenderPresent(renderer_);
  }
  Rgba at(int x, int y) const {
    const uint8_t* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  Rgba at(engine::Vec2 p) const { return at(int(p.x), int(p.y)); }
  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Surface* surface() const { return surface_; }

 private:
  engine::World& world_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

// An SVG picture of `w` x `h` units in one colour.
inline std::string solidSvg(const char* fill, int w = 100, int h = 100) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
         std::to_string(h) + "\"><rect x=\"0\" y=\"0\" width=\"" + std::to_string(w) +
         "\" height=\"" + std::to_string(h) + "\" fill=\"" + fill + "\"/></svg>";
}

// Four quadrants: red top-left, green top-right, blue bottom-left, yellow bottom-right.
inline std::string quadrantSvg() {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
         "<rect x=\"0\" y=\"0\" width=\"50\" height=\"50\" fill=\"#FF0000\"/>"
         "<rect x=\"50\" y=\"0\" width=\"50\" height=\"50\" fill=\"#00FF00\"/>"
         "<rect x=\"0\" y=\"50\" width=\"50\" height=\"50\" fill=\"#0000FF\"/>"
         "<rect x=\"50\" y=\"50\" width=\"50\" height=\"50\" fill=\"#FFFF00\"/></svg>";
}

// A failed parse marks the test as failed with the parser's message but does not stop it, so the
// result can be null.
inline std::shared_ptr<engine::Sprite> svgSprite(const std::string& svg,
                                                 const std::string& name = "test.svg") {
  std::string error;
  auto s = engine::Sprite::fromSvgText(svg, name, error);
  EXPECT_TRUE(s) << error;
  return s;
}

}  // namespace spruce::test
