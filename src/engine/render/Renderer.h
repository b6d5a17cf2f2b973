#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class DrawContext;

// Base of everything drawn in the world (sprites, masks, particles, text in the world).
// Draw order: sorting layer, then order in layer, then z (far first), then creation order.
class Renderer : public Component {
  SPRUCE_COMPONENT(Renderer, Component)

  int sortingLayer = 0;  // the layer's rank (see SortingLayers)
  int sortingOrder = 0;

  void fields(Fields& f) override;

  // True when a is drawn before (below) b.
  static bool drawsBefore(const Renderer& a, const Renderer& b) {
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    float za = a.transform().position().z, zb = b.transform().position().z;
    if (za != zb) return za > zb;
    return a.creationOrder() < b.creationOrder();
  }

  // World-space bounds (x, y at the lower-left); w = h = 0 when there is nothing to draw.
  Rect bounds() const { return worldBounds(transform().localToWorld()); }

  // Drawing, called by the render system for active, enabled renderers in draw order.
  // `world` is the renderer's local-to-world pose this frame.
  virtual Rect worldBounds(const Affine2D& world) const { return {}; }
  virtual void draw(DrawContext& ctx, const Affine2D& world) {}

  // Reads a sorting layer given by name ("Items") or by rank into `rank`.
  static void readLayerField(Fields& f, const char* name, int& rank);
};

// Sorting layers by name, lowest first. Templates may name a layer ("sortingLayer": "Items").
class SortingLayers {
 public:
  static int rank(const std::string& name);  // -1 when unknown
  static const std::vector<std::string>& names();
};

}  // namespace engine
