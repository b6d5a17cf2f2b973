#include "engine/render/SoftwareTarget.h"

#include <SDL.h>

#include <array>
#include <unordered_map>

namespace engine {

namespace {
std::unordered_map<SDL_Renderer*, SDL_Surface*>& targets() {
  static std::unordered_map<SDL_Renderer*, SDL_Surface*> map;
  return map;
}
}  // namespace

void setSoftwareTarget(SDL_Renderer* r, SDL_Surface* target) {
  if (target)
    targets()[r] = target;
  else
    targets().erase(r);
}

SDL_Surface* softwareTarget(SDL_Renderer* r) {
  auto it = targets().find(r);
  return it == targets().end() ? nullptr : it->second;
}

bool blendFill(SDL_Surface& target, SDL_Rect area, SDL_Color colour) {
  const SDL_PixelFormat* f = target.format;
  if (f->BytesPerPixel != 4 || !f->Amask || f->Rloss || f->Gloss || f->Bloss || f->Aloss ||
      SDL_MUSTLOCK(&target))
    return false;
  SDL_Rect whole{0, 0, target.w, target.h};
  if (!SDL_IntersectRect(&area, &whole, &area)) return true;
  const unsigned a = colour.a, inva = 255 - a;
  // Every channel's new value by its old one, as SDL's integer steps give it.
  std::array<std::array<Uint32, 256>, 4> table{};
  const Uint32 shifts[4] = {f->Rshift, f->Gshift, f->Bshift, f->Ashift};
  const unsigned add[4] = {colour.r * a / 255, colour.g * a / 255, colour.b * a / 255, a};
  for (int k = 0; k < 4; ++k)
    for (unsigned v = 0; v < 256; ++v) table[k][v] = Uint32(inva * v / 255 + add[k]) << shifts[k];
  for (int y = area.y; y < area.y + area.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) + y * target.pitch);
    for (int x = area.x; x < area.x + area.w; ++x) {
      Uint32 p = row[x];
      row[x] = table[0][(p >> shifts[0]) & 255] | table[1][(p >> shifts[1]) & 255] |
               table[2][(p >> shifts[2]) & 255] | table[3][(p >> shifts[3]) & 255];
    }
  }
  return true;
}

bool blendTexels(SDL_Surface& target, int x, int y, int w, int h, const Uint8* rgba, int pitch) {
  const SDL_PixelFormat* f = target.format;
  if (f->BytesPerPixel != 4 || !f->Amask || f->Rloss || f->Gloss || f->Bloss || f->Aloss ||
      SDL_MUSTLOCK(&target))
    return false;
  if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > target.w || y + h > target.h) return false;
  const Uint32 rs = f->Rshift, gs = f->Gshift, bs = f->Bshift, as = f->Ashift;
  for (int j = 0; j < h; ++j) {
    const Uint8* s = rgba + size_t(j) * size_t(pitch);
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) +
                                          size_t(y + j) * size_t(target.pitch)) +
                x;
    for (int i = 0; i < w; ++i, s += 4) {
      const unsigned a = s[3];
      if (a == 0) continue;
      if (a == 255) {
        row[i] = Uint32(s[0]) << rs | Uint32(s[1]) << gs | Uint32(s[2]) << bs | 255u << as;
        continue;
      }
      const unsigned inva = 255 - a;
      const Uint32 p = row[i];
      auto channel = [&](unsigned src, Uint32 shift) {
        return Uint32(src * a / 255 + inva * ((p >> shift) & 255) / 255) << shift;
      };
      row[i] = channel(s[0], rs) | channel(s[1], gs) | channel(s[2], bs) |
               Uint32(a + inva * ((p >> as) & 255) / 255) << as;
    }
  }
  return true;
}

}  // namespace engine
