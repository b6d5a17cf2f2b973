/*
 * Rasterises text with SDL_ttf into white textures and keeps them for reuse under a key built from
 * everything that shapes the picture. TextCache::draw() asks get() for the texture, and on a miss
 * get() goes through renderWhite() to a font from Fonts::get(); tint and position are applied only
 * at the copy. Fonts, textures, measured sizes and the frame counter share one state object.
 * endFrame() advances that counter, which decides when an unused texture is dropped.
 */
#include "engine/render/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/Quad.h"

namespace engine {
namespace {

constexpr int kMinSize = 1, kMaxSize = 512;
// Unused text textures live this many frames before they are dropped.
constexpr uint64_t kKeepFrames = 120;

// Tries to start SDL_ttf once and remembers the outcome, so a failure is logged a single time and
// later calls just return false. A library already started elsewhere counts as ready.
bool ttfReady() {
  static bool tried = false, ok = false;
  if (!tried) {
    tried = true;
    ok = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ok) Log::error(std::string("text: SDL_ttf cannot start: ") + TTF_GetError());
  }
  return ok;
}

struct CacheEntry {
  SDL_Renderer* renderer = nullptr;
  TextCache::Entry entry;
  uint64_t lastUse = 0;
};

struct TextState {
  std::map<std::pair<int, bool>, TTF_Font*> fonts;
  // Indexed by `bold`: 0 is the regular face, 1 the bold one.
  bool missing[2] = {false, false};
  std::unordered_map<std::string, CacheEntry> entries;
  std::unordered_map<std::string, Vec2> measures;
  uint64_t frame = 0;
  size_t made = 0;
};

TextState& state() {
  // Never destroyed: fonts and textures die with SDL at exit.
  static TextState* s = new TextState;
  return *s;
}

// The text goes last, so a '|' inside it cannot be mistaken for a separator. Size 24, bold, wrap
// 200, UpperLeft and "Hi" give the renderer's address followed by "|24b200|0|Hi".
std::string keyOf(SDL_Renderer* r, const std::string& text, int size, bool bold, int wrap,
                  TextAlign align) {
  std::string k = std::to_string(reinterpret_cast<uintptr_t>(r));
  k += '|';
  k += std::to_string(size);
  k += bold ? 'b' : 'r';
  k += std::to_string(wrap);
  k += '|';
  k += std::to_string(int(align));
  k += '|';
  k += text;
  return k;
}

// TextAlign runs row by row in threes: MiddleRight is 5, so 5 % 3 = 2 (right) and 5 / 3 = 1
// (middle).
int horizontal(TextAlign a) {
  return int(a) % 3;
}  // 0 left, 1 centre, 2 right
int vertical(TextAlign a) {
  return int(a) / 3;
}  // 0 top, 1 middle, 2 bottom

// The caller frees the returned surface. A negative wrap is raised to 0, since as a Uint32 it
// would become a huge width.
SDL_Surface* renderWhite(const std::string& text, int sizePx, bool bold, int wrap,
                         TextAlign align) {
  TTF_Font* font = Fonts::get(sizePx, bold);
  if (!font) return nullptr;
  static const int ttfAlign[3] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER,
                                  TTF_WRAPPED_ALIGN_RIGHT};
  // The font is shared by texts of every alignment, so this has to be set before each render.
  TTF_SetFontWrappedAlign(font, ttfAlign[horizontal(align)]);
  // A wrap length of 0 breaks lines only at newlines.
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                  Uint32(std::max(0, wrap)));
  return s;
}

}  // namespace

const char* Fonts::file(bool bold) {
  return bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
              : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

TTF_Font* Fonts::get(int sizePx, bool bold) {
  if (!ttfReady()) return nullptr;
  sizePx = std::clamp(sizePx, kMinSize, kMaxSize);
  TextState& s = state();
  auto key = std::make_pair(sizePx, bold);
  if (auto it = s.fonts.find(key); it != s.fonts.end()) return it->second;
  // Checked after the lookup, so sizes already open keep working; one failed open stops further
  // tries for that face at any size.
  if (s.missing[bold]) return nullptr;
  TTF_Font* f = TTF_OpenFont(file(bold), sizePx);
  if (!f) {
    s.missing[bold] = true;
    Log::error(std::string("text: cannot open the font ") + file(bold) + ": " + TTF_GetError() +
               " (install fonts-dejavu-core); text is not drawn");
    return nullptr;
  }
  s.fonts[key] = f;
  return f;
}

const TextCache::Entry* TextCache::get(SDL_Renderer* r, const std::string& text, int sizePx,
                                       bool bold, int wrapWidth, TextAlign align) {
  if (!r || text.empty()) return nullptr;
  // Clamped before the key is built, so sizes 600 and 512 share one texture.
  sizePx = std::clamp(sizePx, kMinSize, kMaxSize);
  TextState& s = state();
  std::string key = keyOf(r, text, sizePx, bold, wrapWidth, align);
  if (auto it = s.entries.find(key); it != s.entries.end()) {
    it->second.lastUse = s.frame;
    return &it->second.entry;
  }
  SDL_Surface* surf = renderWhite(text, sizePx, bold, wrapWidth, align);
  if (!surf) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, surf);
  CacheEntry e;
  e.renderer = r;
  e.entry = {t, surf->w, surf->h};
  e.lastUse = s.frame;
  // Freed before the null check so that both outcomes release it; the width and height were copied
  // above.
  SDL_FreeSurface(surf);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  ++s.made;
  // Pointers to unordered_map elements survive rehashing, so the returned entry stays put until it
  // is erased.
  auto [it, inserted] = s.entries.emplace(std::move(key), e);
  return &it->second.entry;
}

void TextCache::draw(SDL_Renderer* r, const std::string& text, int sizePx, bool bold, Color color,
                     const Rect& rect, TextAlign align, bool wrap) {
  if (!(color.a > 0)) return;
  // At least 1, because 0 would turn wrapping off for a rectangle narrower than a pixel.
  int wrapWidth = wrap ? std::max(1, int(std::floor(rect.w))) : 0;
  const Entry* e = get(r, text, sizePx, bold, wrapWidth, align);
  if (!e || !e->texture) return;
  float x = rect.x, y = rect.y;
  int h = horizontal(align), v = vertical(align);
  // A 60 pixel texture in a 100 pixel rectangle moves right by 20; one of 140 moves left by 20 and
  // overflows both sides equally.
  if (h == 1) x += (rect.w - float(e->width)) * 0.5f;
  if (h == 2) x += rect.w - float(e->width);
  if (v == 1) y += (rect.h - float(e->height)) * 0.5f;
  if (v == 2) y += rect.h - float(e->height);
  SDL_Color c = toSdlColor(color);
  // Set on every draw, as the same texture may have last been drawn in another colour.
  SDL_SetTextureColorMod(e->texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(e->texture, c.a);
  SDL_Rect src{0, 0, e->width, e->height};
  // Whole-pixel positions keep linear filtering from blurring the glyphs.
  SDL_FRect dst{std::round(x), std::round(y), float(e->width), float(e->height)};
  SDL_RenderCopyF(r, e->texture, &src, &dst);
}

Vec2 TextCache::measure(const std::string& text, int sizePx, bool bold, int wrapWidth) {
  if (text.empty()) return {0, 0};
  sizePx = std::clamp(sizePx, kMinSize, kMaxSize);
  TextState& s = state();
  // Size does not depend on the renderer, so the key holds null in its place.
  std::string key = keyOf(nullptr, text, sizePx, bold, wrapWidth, TextAlign::UpperLeft);
  if (auto it = s.measures.find(key); it != s.measures.end()) return it->second;
  Vec2 size;
  if (SDL_Surface* surf = renderWhite(text, sizePx, bold, wrapWidth, TextAlign::UpperLeft)) {
    size = {float(surf->w), float(surf->h)};
    SDL_FreeSurface(surf);
  }
  if (s.measures.size() > 4096) s.measures.clear();
  s.measures[key] = size;
  return size;
}

void TextCache::endFrame() {
  TextState& s = state();
  ++s.frame;
  if (s.frame % 60 != 0) return;
  for (auto it = s.entries.begin(); it != s.entries.end();) {
    // Sweeps run every 60 frames, so a texture goes 121 to 180 frames after its last use.
    if (s.frame - it->second.lastUse > kKeepFrames) {
      SDL_DestroyTexture(it->second.entry.texture);
      it = s.entries.erase(it);
    } else {
      ++it;
    }
  }
}

// Call this before destroying the renderer: SDL frees its textures with it, and a new renderer at
// the same address would match the old keys.
void TextCache::releaseRenderer(SDL_Renderer* r) {
  TextState& s = state();
  for (auto it = s.entries.begin(); it != s.entries.end();) {
    if (it->second.renderer == r) {
      SDL_DestroyTexture(it->second.entry.texture);
      it = s.entries.erase(it);
    } else {
      ++it;
    }
  }
}

size_t TextCache::size() {
  return state().entries.size();
}
size_t TextCache::rendersMade() {
  return state().made;
}

}  // namespace engine
