#pragma once
#include <functional>
#include <string>

struct SDL_Renderer;

namespace engine {

class World;

// Engine modules (physics, pointer, tweens, render, audio...) install their systems and asset
// loaders into a new world through these hooks, so the app knows none of them by name.
class Modules {
 public:
  using Installer = std::function<void(World&)>;
  // Lower order installs first; the order of systems is the order of their phases' work.
  static void add(int order, const std::string& name, Installer installer);
  static void installAll(World& world);

  // Draws the current world into the renderer's whole output (the render module sets it).
  using Renderer = std::function<void(World&, SDL_Renderer*, int width, int height)>;
  static void setRenderer(Renderer r);
  static const Renderer& renderer();

  // Call before destroying an SDL_Renderer that was drawn into, so the render module drops the
  // textures it made for it (they die with the renderer).
  using RendererRelease = std::function<void(SDL_Renderer*)>;
  static void setRendererRelease(RendererRelease r);
  static void releaseRenderer(SDL_Renderer* r);
};

namespace detail {
struct ModuleRegistrar {
  ModuleRegistrar(int order, const char* name, Modules::Installer f) {
    Modules::add(order, name, std::move(f));
  }
};
}  // namespace detail

}  // namespace engine

// Install order of the engine's modules (lower first):
//   0 input, 10 physics, 20 ui hit-test, 25 pointer, 30 tweens, 40 animators, 50 render, 60 audio.
