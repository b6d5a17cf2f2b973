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

void Renderer::fields(Fields& f) {
  Super::fields(f);
  if (f.has("sortingLayer") && f.node()["sortingLayer"].is_string()) {
    std::string name = f.node()["sortingLayer"].get<std::string>();
    int r = SortingLayers::rank(name);
    if (r < 0)
      f.error("sortingLayer", "unknown sorting layer '" + name + "'");
    else
      sortingLayer = r;
    std::string dummy;
    f("sortingLayer", dummy);
  } else {
    f("sortingLayer", sortingLayer);
  }
  f("sortingOrder", sortingOrder);
}

}  // namespace engine
