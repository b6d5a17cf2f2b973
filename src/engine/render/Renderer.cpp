/*
 * Declares the fields renderers share and turns sorting layer names into ranks, a layer's rank
 * being its index in a fixed list.
 */
#include "engine/render/Renderer.h"

#include "engine/data/Fields.h"

namespace engine {

SPRUCE_REGISTER(Renderer)

const std::vector<std::string>& SortingLayers::names() {
  static const std::vector<std::string> n = {"Background", "Default", "Items", "Foreground", "Top"};
  return n;
}

int SortingLayers::rank(const std::string& name) {
  auto& n = names();
  for (size_t i = 0; i < n.size(); ++i)
    if (n[i] == name) return int(i);
  return -1;
}

// A name is looked up, so "Items" gives 2; any other value is read as the rank. An unknown name
// reports an error and leaves `rank` unchanged.
void Renderer::readLayerField(Fields& f, const char* name, int& rank) {
  if (f.has(name) && f.node()[name].is_string()) {
    std::string layer = f.node()[name].get<std::string>();
    int r = SortingLayers::rank(layer);
    if (r < 0)
      f.error(name, "unknown sorting layer '" + layer + "'");
    else
      rank = r;
    std::string dummy;
    f(name, dummy);
  } else {
    f(name, rank);
  }
}

void Renderer::fields(Fields& f) {
  Super::fields(f);
  readLayerField(f, "sortingLayer", sortingLayer);
  f("sortingOrder", sortingOrder);
}

}  // namespace engine
