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

}  // namespace engine
