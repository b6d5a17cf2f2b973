/*
 * Holds the process-wide installer list and the two renderer hooks in function-local statics,
 * built on first use, so registrars in other source files can add entries during static
 * initialisation whatever order they run in.
 */
#include "engine/platform/Modules.h"

#include <algorithm>
#include <vector>

#include "engine/core/World.h"

namespace engine {
namespace {
struct Entry {
  int order;
  std::string name;
  Modules::Installer installer;
};
std::vector<Entry>& entries() {
  static std::vector<Entry> e;
  return e;
}
Modules::Renderer& rendererSlot() {
  static Modules::Renderer r;
  return r;
}
Modules::RendererRelease& releaseSlot() {
  static Modules::RendererRelease r;
  return r;
}
}  // namespace

void Modules::add(int order, const std::string& name, Installer installer) {
  entries().push_back({order, name, std::move(installer)});
}

void Modules::installAll(World& world) {
  // Sorts a copy by order, then name, so the result does not hang on registration order, which can
  // vary between source files.
  auto sorted = entries();
  std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
    return a.order != b.order ? a.order < b.order : a.name < b.name;
  });
  for (auto& e : sorted) e.installer(world);
}

void Modules::setRenderer(Renderer r) {
  rendererSlot() = std::move(r);
}
const Modules::Renderer& Modules::renderer() {
  return rendererSlot();
}
void Modules::setRendererRelease(RendererRelease r) {
  releaseSlot() = std::move(r);
}
void Modules::releaseRenderer(SDL_Renderer* r) {
  // A null renderer or an unset hook makes this a no-op.
  if (r && releaseSlot()) releaseSlot()(r);
}

}  // namespace engine
