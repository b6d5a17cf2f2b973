#pragma once
#include <SDL_render.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Quad.h"
#include "engine/render/TextureStore.h"

namespace engine {

class Renderer;
class SpriteMask;
struct RasterImage;

// One SDL copy, or one list of triangles: what the engine's drawing of a frame comes down to.
// Kept per frame so a benchmark can replay exactly the same calls and tests can see what was
// drawn.
struct DrawCommand {
  SDL_Texture* texture = nullptr;
  SDL_Rect src{};       // in the texture
  SDL_FRect dst{};      // output pixels, before rotation
  double angle = 0;     // degrees, clockwise on screen, about `centre`
  SDL_FPoint centre{};  // relative to dst's top-left
  int flip = SDL_FLIP_NONE;
  uint8_t r = 255, g = 255, b = 255, a = 255;  // colour and alpha modulation
  const Renderer* source = nullptr;  // who drew it (only valid during the frame it was made)
  uint64_t picture = 0;  // the unchanging pixels the texture holds (a raster's key), or 0
  TexturePixels pixels;  // what the texture holds, when its owner has it in memory
  // A triangle list instead of a copy when not empty (three vertices per triangle, output
  // pixels, texture points normalised, colour per vertex; the texture may be null): the turned
  // part of a page and its shadow.
  std::vector<SDL_Vertex> vertices;
  bool triangles() const { return !vertices.empty(); }
};

// A sprite mask that is live this frame, placed in output pixels.
struct MaskShape {
  const SpriteMask* mask = nullptr;
  const RasterImage* image = nullptr;
  Affine2D outputToImage;  // output pixel -> picture raster pixel
  SDL_Rect imageRect{};    // the sprite's part of the raster
  SDL_Rect outputBounds{};
  uint8_t cutoff = 0;  // raster alpha above this is inside the mask
  bool affects(int sortingLayer, int sortingOrder) const;
};

// What a renderer needs to draw itself: the output, the camera mapping, and where commands go.
class DrawContext {
 public:
  SDL_Renderer* sdl = nullptr;
  int outputWidth = 0, outputHeight = 0;
  Rect viewport;    // the letterboxed 9:16 area, output pixels from the top-left
  SDL_Rect clip{};  // the viewport in whole pixels
  Vec2 cameraCentre;
  float orthographicSize = 5;
  float pixelsPerUnit = 1;        // output pixels per world unit now
  float rasterPixelsPerUnit = 1;  // at the default camera size: pictures are rasterised for it
  Rect worldView;                 // the visible world (x, y lower-left)

  Vec2 toOutput(Vec2 world) const {
    return {viewport.x + viewport.w * 0.5f + (world.x - cameraCentre.x) * pixelsPerUnit,
            viewport.y + viewport.h * 0.5f - (world.y - cameraCentre.y) * pixelsPerUnit};
  }
  Vec2 toWorld(Vec2 output) const {
    return {cameraCentre.x + (output.x - viewport.x - viewport.w * 0.5f) / pixelsPerUnit,
            cameraCentre.y - (output.y - viewport.y - viewport.h * 0.5f) / pixelsPerUnit};
  }
  // World -> output pixels as an affine map.
  Affine2D worldToOutput() const;

  void add(const DrawCommand& c) { commands->push_back(c); }
  const std::vector<MaskShape>& masks() const { return *maskShapes; }

  std::vector<DrawCommand>* commands = nullptr;
  const std::vector<MaskShape>* maskShapes = nullptr;
  uint64_t frame = 0;  // counts the render system's frames
};

// The render module's system: draws the world through the main camera into the letterboxed
// viewport, then the overlays (UI canvases) on top; runs the particle simulation in the
// animator phase.
class RenderSystem : public System {
 public:
  static constexpr float kDefaultOrthographicSize = 5;

  static RenderSystem* of(World& w) { return w.system<RenderSystem>(); }

  void animatorPhase() override;

  // Draws the world into the whole output of `r` (width x height pixels).
  void draw(SDL_Renderer* r, int width, int height);

  // Passes drawn after the world, lowest order first (ties in the order added); each gets the
  // frame's context. Returns a token for removeOverlay.
  using Overlay = std::function<void(const DrawContext&)>;
  int addOverlay(int order, Overlay fn);
  void removeOverlay(int token);

  // The world's active, enabled renderers in the order they are drawn (before culling).
  std::vector<Renderer*> drawOrder() const;
  // The copies of the last frame drawn (world only, overlays excluded).
  const std::vector<DrawCommand>& lastCommands() const { return commands_; }
  static void execute(SDL_Renderer* r, const std::vector<DrawCommand>& commands);
  // How many copies of the last frame drew a picture already stretched to its size.
  int lastFastCopies() const { return fastCopies_; }
  // Every copy through SDL's own scaling, as the accelerated renderers draw, also on the
  // software renderer (tests compare the two ways).
  static void setReferenceCopies(bool on) { referenceCopies_ = on; }

  static Color letterboxColor();

  // Draws `w` into a new RGBA32 software surface of width x height (the caller frees it);
  // null when SDL cannot make one. This is the screenshot path.
  static SDL_Surface* capture(World& w, int width, int height);
  static bool savePng(World& w, const std::string& path, int width, int height);

 private:
  struct Item {
    Renderer* renderer;
    Affine2D world;
    int layer, order;
    float z;
    uint64_t creation;
  };
  void collect(std::vector<Item>& items) const;
  void executeFrame(const DrawContext& ctx);

  struct OverlayEntry {
    int order;
    int token;
    Overlay fn;
  };
  std::vector<OverlayEntry> overlays_;
  int nextToken_ = 1;
  std::vector<DrawCommand> commands_;
  std::vector<MaskShape> masks_;
  std::vector<Item> items_;
  std::vector<TextureStore::StandIn> fast_;  // per command: the picture that stands in, or none
  uint64_t frames_ = 0;
  int fastCopies_ = 0;
  bool software_ = false;  // the renderer of this frame draws on the CPU
  static inline bool referenceCopies_ = false;
};

}  // namespace engine
