#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Quad.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <SDL_rect.h>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class MaskTexture;
struct RasterImage;

enum class SpriteMaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };
enum class SpriteDrawMode { Simple = 0 };

// A renderer's own material. The main texture offset (texture units) shifts the picture
// within the sprite's rectangle and wraps, which is how water scrolls.
struct Material {
  Vec2 mainTextureOffset;
  void fields(Fields& f);
};

// Draws a sprite at its object's pose: tinted, flipped about its pivot, sorted by layer, order,
// z and creation; optionally only inside or outside sprite masks, and optionally through a
// scratch-surface mask (the surface shows with alpha x (255 - mask) / 255).
class SpriteRenderer : public Renderer {
  SPRUCE_COMPONENT(SpriteRenderer, Renderer)

  SpriteRenderer();
  ~SpriteRenderer() override;

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  bool flipX() const { return flipX_; }
  void setFlipX(bool f) { flipX_ = f; }
  bool flipY() const { return flipY_; }
  void setFlipY(bool f) { flipY_ = f; }
  SpriteDrawMode drawMode() const { return drawMode_; }
  void setDrawMode(SpriteDrawMode m) { drawMode_ = m; }
  SpriteMaskInteraction maskInteraction() const { return maskInteraction_; }
  void setMaskInteraction(SpriteMaskInteraction m) { maskInteraction_ = m; }
  // This renderer's own material (changing it affects no other renderer).
  Material& material() { return material_; }
  const Material& material() const { return material_; }

  // The scratch-surface mask this sprite is drawn through (null: none). The mask covers the
  // whole picture, row 0 at its bottom; the texture is refreshed only where the mask changed.
  void setScratchMask(std::shared_ptr<const MaskTexture> mask);
  const std::shared_ptr<const MaskTexture>& scratchMask() const { return scratchMask_; }

  Rect worldBounds(const Affine2D& world) const override;
  void draw(DrawContext& ctx, const Affine2D& world) override;
  void fields(Fields& f) override;

  // How many texels of the scratch texture were re-uploaded by the last draw (tests).
  int64_t lastScratchUpload() const { return lastScratchUpload_; }

 private:
  struct Scratched;
  struct Composite;
  const RasterImage* pickRaster(const DrawContext& ctx, const Affine2D& world) const;
  bool refreshScratch(const RasterImage& base);
  SDL_Texture* uploadScratch(DrawContext& ctx);
  // Draws through the sprite masks on the CPU; false when no mask is near and the sprite is
  // visible outside them (then it is drawn plainly).
  bool drawMasked(DrawContext& ctx, const Affine2D& world, const RasterImage& raster,
                  bool scratched);
  void drawPlain(DrawContext& ctx, const Affine2D& world, SDL_Texture* texture,
                 const RasterImage& raster, uint64_t picture, TexturePixels pixels);
  SDL_Rect regionInRaster(const RasterImage& raster) const;

  std::shared_ptr<Sprite> sprite_;
  Color color_;
  bool flipX_ = false;
  bool flipY_ = false;
  SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
  SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
  Material material_;
  std::shared_ptr<const MaskTexture> scratchMask_;
  std::unique_ptr<Scratched> scratched_;
  std::unique_ptr<Composite> composite_;
  int64_t lastScratchUpload_ = 0;
};

}  // namespace engine
