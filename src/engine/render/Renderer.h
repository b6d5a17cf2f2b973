#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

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
};

// Sorting layers by name, lowest first. Templates may name a layer ("sortingLayer": "Items").
class SortingLayers {
 public:
  static int rank(const std::string& name);  // -1 when unknown
  static const std::vector<std::string>& names();
};

}  // namespace engine
