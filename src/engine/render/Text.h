#pragma once
#include <string>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Where text sits in its rectangle (or, in the world, around its object's position).
enum class TextAlign {
  UpperLeft = 0,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// The game's two faces, DejaVu Sans and DejaVu Sans Bold, opened once per pixel size.
class Fonts {
 public:
  // Null when the font file cannot be opened (logged once).
  static TTF_Font* get(int sizePx, bool bold);
  static const char* file(bool bold);
};

// Text drawn with SDL_ttf, kept as textures per renderer and reused while it is drawn (white
// glyphs, tinted at draw time, so colour changes cost nothing). Shared by world text and the UI.
class TextCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // pixels
  };
  // The texture of `text` at `sizePx`, wrapped at `wrapWidth` pixels when it is above 0 (lines
  // aligned as `align` says); null for empty text or when the font is missing. Valid until the
  // next endFrame() that finds it unused.
  static const Entry* get(SDL_Renderer* r, const std::string& text, int sizePx, bool bold,
                          int wrapWidth = 0, TextAlign align = TextAlign::UpperLeft);
  // Draws text into `rect` (output pixels) with the alignment; wraps at the rectangle's width
  // when `wrap` is set. Text larger than the rectangle overflows it.
  static void draw(SDL_Renderer* r, const std::string& text, int sizePx, bool bold, Color color,
                   const Rect& rect, TextAlign align, bool wrap = true);
  // Size in pixels of the text as drawn.
  static Vec2 measure(const std::string& text, int sizePx, bool bold, int wrapWidth = 0);

  // Called once a frame by the render system: textures unused for a while are dropped.
  static void endFrame();
  static void releaseRenderer(SDL_Renderer* r);
  static size_t size();
  static size_t rendersMade();  // how many texts were rasterised since the start (tests)
};

}  // namespace engine
