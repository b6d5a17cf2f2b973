/*
 * Builds the mask and stamps brush rectangles into it. Holes and lines both go through rectAt,
 * which works in fractions of the picture, so the quality changes the mask's resolution and not
 * the brush's size on the picture. Stamps that miss the mask leave IsScratched as it was.
 */
#include "game/scratch/RubsheetRenderer.h"

#include <cmath>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "game/scratch/Rubsheet.h"

using namespace engine;

namespace spruce {

namespace {
BlendOp blendOf(Rubsheet::ScratchMode mode) {
  return mode == Rubsheet::ScratchMode::Restore ? BlendOp::Subtract : BlendOp::Add;
}
MaskVec2 toMask(Vec2 v) {
  return {v.x, v.y};
}
}  // namespace

RubsheetRenderer::RubsheetRenderer(Rubsheet& painter, Vec2 size)
    : imageSize(size), rubsheet(painter) {
  centres_.reserve(512);
  rects_.reserve(512);
}

void RubsheetRenderer::CreateRenderTexture() {
  // At least 1, so that a quality of 0 cannot cause a division by zero. Sizes are truncated: a
  // picture 401 wide at quality 2 gives 200 texels.
  const int quality = std::max(1, static_cast<int>(rubsheet.RenderTextureQuality));
  const int w = static_cast<int>(imageSize.x) / quality;
  const int h = static_cast<int>(imageSize.y) / quality;
  mask_ = std::make_shared<MaskTexture>(w, h);
  if (!rubsheet.cutOffProgress) return;
  const Sprite* picture = rubsheet.surfacePicture();
  const RasterImage* raster = picture ? picture->raster(1.0f) : nullptr;
  if (!raster || raster->width <= 0 || raster->height <= 0) {
    Log::warning("Rubsheet on " + rubsheet.gameObject().name +
                 ": the surface picture could not be drawn for its cut-off; every texel counts");
    return;
  }
  // The span covers pitch() * height bytes, any row padding included, which is why the pitch is
  // passed along with the width.
  const std::span<const std::uint8_t> pixels(
      raster->pixels(), static_cast<std::size_t>(raster->pitch()) * raster->height);
  if (!mask_->setCoverageFromRgba(pixels, raster->width, raster->height, raster->pitch()))
    Log::warning("Rubsheet on " + rubsheet.gameObject().name +
                 ": the surface picture's alpha is unusable for its cut-off; every texel counts");
}

void RubsheetRenderer::FillRenderTextureWithColor(std::uint8_t value) {
  if (mask_) mask_->fill(value);
}

// Example: a brush 40 pixels wide at BrushScale 1 and multiplier 1.1 covers 44 pixels, 0.11 of a
// picture 400 pixels wide.
MaskRect RubsheetRenderer::rectAt(Vec2 centre, float multiplier) const {
  Vec2 brush = rubsheet.brushSize();
  return MaskTexture::brushRect(toMask(centre), toMask(brush), toMask(rubsheet.BrushScale),
                                multiplier, toMask(imageSize));
}

MaskRect RubsheetRenderer::GetPositionRect(Vec2 centre) const {
  return rectAt(centre, 1.0f);
}

void RubsheetRenderer::ScratchHoleAddition(Vec2 centre, float multiplier) {
  if (!mask_) return;
  const MaskRect r = rectAt(centre, multiplier);
  if (!MaskTexture::isInBounds(r)) return;
  mask_->stampRect(r, rubsheet.brushImage(), blendOf(rubsheet.Mode()));
  IsScratched = true;
}

void RubsheetRenderer::ScratchLineAddition(Vec2 start, Vec2 end, float multiplier) {
  if (!mask_) return;
  const int quality = std::max(1, static_cast<int>(rubsheet.RenderTextureQuality));
  MaskTexture::lineStampCentres(toMask(start), toMask(end), quality, centres_);
  rects_.clear();
  // Each centre is tested by itself, so a line that leaves the surface still paints the part
  // inside; what remains is drawn in a single stampRects call.
  for (const MaskVec2& c : centres_) {
    const MaskRect r = rectAt({c.x, c.y}, multiplier);
    if (MaskTexture::isInBounds(r)) rects_.push_back(r);
  }
  if (rects_.empty()) return;
  mask_->stampRects(rects_, rubsheet.brushImage(), blendOf(rubsheet.Mode()));
  IsScratched = true;
}

}  // namespace spruce
