#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MaskTexture.h"

namespace spruce {

class Rubsheet;

// Creates a painter's mask, clears or fills it, and draws the brush stamps into it. Owned by its
// painter; reads the brush, its scale and the mode from the painter at every stamp, so a change
// applies to stamps still pending.
//
// Positions are surface-texture pixels (x right, y up from the lower-left corner); a stamp's
// rectangle is the brush's own pixel size times the painter's BrushScale and the stamp's
// multiplier, centred on the position. A stamp whose rectangle has no corner inside the mask is
// skipped. Erase adds the brush to the mask, Restore subtracts it, both saturating.
class RubsheetRenderer {
 public:
  RubsheetRenderer(Rubsheet& painter, engine::Vec2 imageSize);

  // Something was drawn into the mask, or it was filled or cleared, since the last scratch start.
  bool IsScratched = false;
  engine::Vec2 imageSize;

  // A new mask of (integer part of) imageSize / quality texels, all shown. With the painter's
  // cut-off progress, only texels where the surface picture is opaque enough count.
  void CreateRenderTexture();
  const std::shared_ptr<engine::MaskTexture>& RenderTexture() const { return mask_; }

  void FillRenderTextureWithColor(std::uint8_t value);
  // A hole: one stamp centred at `centre`.
  void ScratchHoleAddition(engine::Vec2 centre, float multiplier);
  // A line: one stamp per mask texel travelled from `start` towards `end`, the end itself left
  // for the next line; under one mask texel of travel draws nothing.
  void ScratchLineAddition(engine::Vec2 start, engine::Vec2 end, float multiplier);
  // The hole stamp's rectangle in mask coordinates ((0, 0) lower-left, (1, 1) upper-right).
  engine::MaskRect GetPositionRect(engine::Vec2 centre) const;

  Rubsheet& rubsheet;

 private:
  engine::MaskRect rectAt(engine::Vec2 centre, float multiplier) const;
  std::shared_ptr<engine::MaskTexture> mask_;
  // Reused by every line stamp, so steady dragging does not allocate.
  std::vector<engine::MaskVec2> centres_;
  std::vector<engine::MaskRect> rects_;
};

}  // namespace spruce
