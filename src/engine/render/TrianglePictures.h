#pragma once

// Textured triangles that stay the same frame after frame (a panel's images), drawn on SDL's
// software renderer from a picture of them made once. SDL draws textured triangles pixel by
// pixel (sampling the texture at each pixel, then blending); drawn once into a clear picture
// without blending, at a whole-pixel offset, the same triangles give the very texels SDL would
// blend, and blending them with SDL's own integer sums gives the frame SDL draws.

#include <SDL_render.h>

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

class TrianglePictures {
 public:
  static TrianglePictures& get();

  // Draws `verts` (a triangle list) with `texture`, which holds the unchanging pixels
  // `picture`, blended into the frame. Only on a software renderer whose surface is known
  // (setSoftwareTarget), drawing to that surface, for triangles inside its clip: there the
  // picture is made the second frame in a row the same triangles are asked for and used from
  // then on. False when it did not draw (the caller draws them through SDL). `frame` counts the
  // caller's frames.
  bool draw(SDL_Renderer* r, SDL_Texture* texture, uint64_t picture,
            std::span<const SDL_Vertex> verts, uint64_t frame);
  // Drops the pictures not asked for in the last few seconds.
  void endFrame(uint64_t frame);
  // Drops the pictures of `picture`, or made for `r`.
  void forget(uint64_t picture);
  void releaseRenderer(SDL_Renderer* r);
  size_t size() const;

 private:
  struct Entry {
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    uint64_t picture = 0;
    std::vector<SDL_Vertex> verts;
    uint64_t lastAsked = 0;
    bool made = false;
    int x = 0, y = 0, w = 0, h = 0;  // where the picture lies in the output
    std::vector<std::uint8_t> rgba;  // w x h texels, RGBA, rows top first
  };
  bool make(Entry& e);
  std::unordered_multimap<uint64_t, Entry> entries_;  // by a hash of the triangles
};

}  // namespace engine
