/*
 * Keeps ready-made renderings of unchanging textured triangles and blends them straight into a
 * software renderer's surface. draw finds the entry for a triangle list by hash and full
 * comparison, records a list it has not seen, and has make render it once it is asked for again
 * soon enough. From then on the stored texels are blended in place of SDL's own triangle drawing.
 * A false result at any stage leaves the drawing to the caller. Entries hold their texels as bytes
 * in memory, so dropping one has no SDL object to destroy.
 */
#include "engine/render/TrianglePictures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/SoftwareTarget.h"

namespace engine {

namespace {

// Chains the bytes of the pointers, the picture id and the raw vertices into one FNV-1a value.
// Floats count by their bits, so 0.0 and -0.0 hash apart, which costs a second entry but never
// gives a wrong picture.
uint64_t hashOf(SDL_Renderer* r, SDL_Texture* texture, uint64_t picture,
                std::span<const SDL_Vertex> verts) {
  uint64_t h = 14695981039346656037ull;
  auto mix = [&h](const void* data, size_t n) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  };
  mix(&r, sizeof r);
  mix(&texture, sizeof texture);
  mix(&picture, sizeof picture);
  mix(verts.data(), verts.size_bytes());
  return h;
}

bool sameVertices(std::span<const SDL_Vertex> a, const std::vector<SDL_Vertex>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}

}  // namespace

TrianglePictures& TrianglePictures::get() {
  // Never destroyed, like the texture store: at exit the renderers are gone.
  static TrianglePictures* pictures = new TrianglePictures;
  return *pictures;
}

bool TrianglePictures::draw(SDL_Renderer* r, SDL_Texture* texture, uint64_t picture,
                            std::span<const SDL_Vertex> verts, uint64_t frame) {
  // Six vertices (two triangles) pass, seven do not. A picture id of 0 is refused as well.
  if (!r || !texture || picture == 0 || verts.empty() || verts.size() % 3 != 0) return false;
  SDL_Rect clip{};
  SDL_Surface* target = directSurface(r, clip);
  if (!target || clip.w <= 0 || clip.h <= 0) return false;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  // make relies on this test: it switches the texture's blend mode off for a while and then sets
  // BLEND again without having saved it.
  if (SDL_GetTextureBlendMode(texture, &blend) != 0 || blend != SDL_BLENDMODE_BLEND) return false;
  // The triangles must lie inside the clip: SDL draws triangles that it cuts otherwise.
  float x0 = verts[0].position.x, y0 = verts[0].position.y, x1 = x0, y1 = y0;
  for (const SDL_Vertex& v : verts) {
    // std::min and std::max keep the old bound when compared with NaN, so a NaN corner would slip
    // past the clip test below unless it is refused here.
    if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y)) return false;
    x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
  }
  if (x0 < float(clip.x) || y0 < float(clip.y) || x1 > float(clip.x + clip.w) ||
      y1 > float(clip.y + clip.h))
    return false;

  const uint64_t hash = hashOf(r, texture, picture, verts);
  Entry* entry = nullptr;
  // Different lists may share a hash, so the whole key is compared before an entry is used.
  auto [from, to] = entries_.equal_range(hash);
  for (auto it = from; it != to; ++it) {
    Entry& e = it->second;
    if (e.renderer == r && e.texture == texture && e.picture == picture &&
        sameVertices(verts, e.verts)) {
      entry = &e;
      break;
    }
  }
  if (!entry) {
    Entry e;
    e.renderer = r;
    e.texture = texture;
    e.picture = picture;
    e.verts.assign(verts.begin(), verts.end());
    e.lastAsked = frame;
    // A whole-pixel box holding every pixel the triangles can reach, with a pixel to spare
    // inside the clip.
    SDL_Rect box{int(std::floor(x0)) - 1, int(std::floor(y0)) - 1, 0, 0};
    // With x from 10.25 to 20.5 the box starts at 9 and is 21 + 1 - 9 = 13 wide. A clip starting
    // at 10 then trims it to x 10, width 12.
    box.w = int(std::ceil(x1)) + 1 - box.x;
    box.h = int(std::ceil(y1)) + 1 - box.y;
    SDL_IntersectRect(&box, &clip, &box);
    e.x = box.x, e.y = box.y, e.w = box.w, e.h = box.h;
    entries_.emplace(hash, std::move(e));
    return false;
  }
  // Last asked in frame 41, a list counts as repeated in frame 42 but not in 43, where the wait
  // begins anew. This matters until the picture is made; afterwards a gap does no harm as long as
  // the entry is kept.
  const bool again = entry->lastAsked + 1 >= frame;
  entry->lastAsked = frame;
  if (!entry->made) {
    // At the limit of 4096 x 4096 the texels take 64 MiB.
    if (!again || entry->w <= 0 || entry->h <= 0 || entry->w > 4096 || entry->h > 4096)
      return false;
    entry->made = make(*entry);
    if (!entry->made) {
      entry->lastAsked = 0;  // not tried again before it is asked for twice more
      return false;
    }
  }
  SDL_RenderFlush(r);  // what was drawn before lies under them
  return blendTexels(*target, entry->x, entry->y, entry->w, entry->h, entry->rgba.data(),
                     entry->w * 4);
}

// Renders the triangles into a temporary target texture, reads the texels back into e.rgba, and
// puts back the renderer state it changed.
bool TrianglePictures::make(Entry& e) {
  SDL_Renderer* r = e.renderer;
  SDL_Texture* picture =
      SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, e.w, e.h);
  if (!picture) return false;
  // A copy is shifted because e.verts is the key that sameVertices compares with later requests. A
  // corner at 10.25 in a box at 9 becomes 1.25, keeping its fraction and so its sampling.
  std::vector<SDL_Vertex> moved = e.verts;
  for (SDL_Vertex& v : moved) {
    v.position.x -= float(e.x);  // exact: a whole number taken from a coordinate above it
    v.position.y -= float(e.y);
  }
  const bool clipped = SDL_RenderIsClipEnabled(r);
  SDL_Rect clip{};
  SDL_RenderGetClipRect(r, &clip);
  SDL_BlendMode drawBlend = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawBlendMode(r, &drawBlend);
  Uint8 cr = 0, cg = 0, cb = 0, ca = 0;
  SDL_GetRenderDrawColor(r, &cr, &cg, &cb, &ca);

  e.rgba.assign(size_t(e.w) * size_t(e.h) * 4, 0);
  // Blending here would scale the colours by alpha once, and blendTexels would do it again. Copied
  // unblended, the texels keep their full colour and alpha.
  SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_NONE);
  bool ok = SDL_SetRenderTarget(r, picture) == 0;
  if (ok) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    ok = SDL_RenderClear(r) == 0 &&
         SDL_RenderGeometry(r, e.texture, moved.data(), int(moved.size()), nullptr, 0) == 0 &&
         SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, e.rgba.data(), e.w * 4) == 0;
    // The target is reset before ok is looked at, so a failed clear, draw or read still leaves the
    // renderer on its default target.
    ok = SDL_SetRenderTarget(r, nullptr) == 0 && ok;
  }
  SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawBlendMode(r, drawBlend);
  SDL_SetRenderDrawColor(r, cr, cg, cb, ca);
  // SDL reports an empty rectangle when clipping is off, so the flag saved earlier decides between
  // restoring the rectangle and passing null to disable clipping.
  SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
  SDL_DestroyTexture(picture);
  if (!ok) e.rgba.clear();
  return ok;
}

void TrianglePictures::endFrame(uint64_t frame) {
  constexpr uint64_t kKeptFrames = 180;
  // Sweeps every 60th frame, so an entry goes 181 to 240 frames after it was last asked for: one
  // from frame 100 goes at 300. Adding to lastAsked avoids the unsigned wrap that frame - 180
  // would give in the first frames.
  if (frame % 60 != 0) return;
  std::erase_if(entries_,
                [&](const auto& kv) { return kv.second.lastAsked + kKeptFrames < frame; });
}

void TrianglePictures::forget(uint64_t picture) {
  std::erase_if(entries_, [&](const auto& kv) { return kv.second.picture == picture; });
}

// Entries know their renderer by address, and a renderer created later may get the same one, so
// old entries must not stay behind.
void TrianglePictures::releaseRenderer(SDL_Renderer* r) {
  std::erase_if(entries_, [&](const auto& kv) { return kv.second.renderer == r; });
}

size_t TrianglePictures::size() const {
  return entries_.size();
}

}  // namespace engine
