/*
 * Decides by sorting position which sprites a mask affects, and supplies the mask's world bounds,
 * empty without a sprite, and its data fields.
 */
#include "engine/render/SpriteMask.h"

#include "engine/data/Fields.h"
#include "engine/render/Geometry.h"

namespace engine {

SPRUCE_REGISTER(SpriteMask)

bool SpriteMask::affects(int layer, int order) const {
  if (!isCustomRangeActive) return true;
  // The layer decides first, the order only within one layer. With back (1, 5) and front (2, 0),
  // sprites at (1, 6) and (2, 0) are affected, those at (1, 5) and (2, 1) are not.
  auto below = [](int l1, int o1, int l2, int o2) { return l1 != l2 ? l1 < l2 : o1 < o2; };
  bool aboveBack = below(backSortingLayer, backSortingOrder, layer, order);
  bool atMostFront = !below(frontSortingLayer, frontSortingOrder, layer, order);
  return aboveBack && atMostFront;
}

Rect SpriteMask::worldBounds(const Affine2D& world) const {
  if (!sprite) return {};
  return transformedBounds(world, sprite->localBounds());
}

void SpriteMask::fields(Fields& f) {
  Super::fields(f);
  f("sprite", sprite);
  f("alphaCutoff", alphaCutoff);
  f("isCustomRangeActive", isCustomRangeActive);
  readLayerField(f, "frontSortingLayer", frontSortingLayer);
  f("frontSortingOrder", frontSortingOrder);
  readLayerField(f, "backSortingLayer", backSortingLayer);
  f("backSortingOrder", backSortingOrder);
}

}  // namespace engine
