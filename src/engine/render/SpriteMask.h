#pragma once
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// An invisible shape that sprites with a mask interaction are shown inside or outside of. Its
// picture's pixels with alpha above `alphaCutoff` are inside. With a custom range it only
// affects sprites whose (sorting layer, order) lies above the back and at most the front
// (back exclusive, front inclusive); without one it affects every masked sprite.
class SpriteMask : public Renderer {
  SPRUCE_COMPONENT(SpriteMask, Renderer)

  std::shared_ptr<Sprite> sprite;
  float alphaCutoff = 0.2f;
  bool isCustomRangeActive = false;
  int frontSortingLayer = 0;
  int frontSortingOrder = 0;
  int backSortingLayer = 0;
  int backSortingOrder = 0;

  // Whether a sprite at this sorting layer and order is affected.
  bool affects(int layer, int order) const;

  Rect worldBounds(const Affine2D& world) const override;
  void fields(Fields& f) override;
};

}  // namespace engine
