#pragma once
// Shared by the scratch-surface and rub-tool tests: a camera, scripted pointer input at world
// points, and a scratch surface built in code (a picture of W x H units at the origin, one mask
// texel per unit, its painter, manager and reader, and a tip object the tests move by hand).

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MaskTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"

namespace spruce::test {

inline engine::Camera* addGameCamera(engine::World& w) {
  engine::GameObject* go = w.createObject("Main Camera");
  go->tag = "MainCamera";
  go->transform().setPosition({0, 0, -10});
  return go->addComponent<engine::Camera>();
}

// Each call queues one pointer event at a world point (through the main camera) and, unless
// told otherwise, runs one frame.
class Finger {
 public:
  explicit Finger(engine::World& w) : world_(w) {}
  void press(engine::Vec3 at, bool step = true) {
    send(engine::PointerEvent::Type::Down, at, 0, step);
  }
  void move(engine::Vec3 at, bool step = true) {
    send(engine::PointerEvent::Type::Move, at, 0, step);
  }
  void release(engine::Vec3 at, bool step = true) {
    send(engine::PointerEvent::Type::Up, at, 0, step);
  }
  void secondFinger(bool down) {
    send(down ? engine::PointerEvent::Type::Down : engine::PointerEvent::Type::Up, {0, 0, 0}, 1,
         false);
  }

 private:
  void send(engine::PointerEvent::Type type, engine::Vec3 at, int finger, bool step) {
    engine::Vec2 px = engine::Camera::main()->worldToScreen(at);
    world_.ensureSystem<engine::Input>().queue({type, px, finger});
    if (step) world_.step();
  }
  engine::World& world_;
};

inline std::uint64_t fnv1a(std::span<const std::uint8_t> bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (std::uint8_t b : bytes) {
    h ^= b;
    h *= 1099511628211ull;
  }
  return h;
}

inline std::string solidPictureSvg(int w, int h, const char* fill = "#8B5E34") {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
         std::to_string(h) + "\"><rect width=\"" + std::to_string(w) + "\" height=\"" +
         std::to_string(h) + "\" fill=\"" + fill + "\"/></svg>";
}

inline std::shared_ptr<engine::Sprite> spriteFromSvg(const std::string& svg,
                                                     const std::string& name) {
  std::string error;
  return engine::Sprite::fromSvgText(svg, name, error);
}

// A brush of `size` x `size` pixels, every pixel `strength`: each stamp adds (or takes) exactly
// that much under it, so tests can count stamps.
inline engine::BrushImage flatBrush(int size, std::uint8_t strength) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size) * size, strength);
  return engine::BrushImage::fromCoverage(size, size, bytes);
}

struct SurfacePlan {
  std::string name = "Surface";
  int width = 100, height = 100;  // picture units = mask texels at quality High
  std::string svg;                // the picture; a solid rectangle when empty
  Rubsheet::Quality quality = Rubsheet::Quality::High;
  Rubsheet::ScratchMode mode = Rubsheet::ScratchMode::Erase;
  bool cutOff = false;
  bool spread = true;
  engine::Vec3 position{0, 0, 0};
  // The brush picture handed to the manager; without one the painter gets a flat 10 x 10 brush
  // of strength 10 made in code.
  std::shared_ptr<engine::Sprite> brushPicture;
};

// One scratch surface wired as a level template wires it: the manager, painter and reader on
// the surface's own sprite object; the tip is a separate object.
struct Surface {
  engine::GameObject* object = nullptr;
  engine::GameObject* tip = nullptr;
  engine::SpriteRenderer* sprite = nullptr;
  RubsheetManager* manager = nullptr;
  Rubsheet* painter = nullptr;
  EraseProgress* reader = nullptr;

  engine::MaskTexture& mask() const { return *painter->RenderTexture(); }
  // World point of the centre of surface-texture pixel (px, py), y up from the bottom.
  engine::Vec3 worldAt(float px, float py) const {
    engine::Vec3 o = object->transform().position();
    return {o.x + (px - w / 2.0f) / 100.0f, o.y + (py - h / 2.0f) / 100.0f, 0};
  }
  void tipTo(float px, float py) const { tip->transform().setPosition(worldAt(px, py)); }
  int w = 0, h = 0;
};

// Builds the surface inactive, wires it, then switches it on unless told not to (so the
// manager's set-up sees its fields). The painter starts on the next frame.
inline Surface makeSurface(engine::World& world, const SurfacePlan& plan, bool switchOn = true) {
  Surface s;
  s.w = plan.width;
  s.h = plan.height;
  s.object = world.createObject(plan.name);
  s.object->setActive(false);
  s.object->transform().setPosition(plan.position);
  s.sprite = s.object->addComponent<engine::SpriteRenderer>();
  s.sprite->setSprite(spriteFromSvg(
      plan.svg.empty() ? solidPictureSvg(plan.width, plan.height) : plan.svg, plan.name + ".svg"));
  s.manager = s.object->addComponent<RubsheetManager>();
  s.painter = s.object->addComponent<Rubsheet>();
  s.reader = s.object->addComponent<EraseProgress>();
  s.tip = world.createObject(plan.name + " tip");
  s.manager->RenderType = RubsheetManager::RubsheetRenderType::SpriteRenderer;
  s.manager->SpriteCard = s.object;
  s.manager->Card = s.painter;
  s.manager->Progress = s.reader;
  s.manager->Mode = plan.mode;
  s.manager->ScratchSurfaceSpriteHasAlpha = plan.cutOff;
  s.painter->ToolTip = s.tip;
  s.painter->RenderTextureQuality = plan.quality;
  s.painter->canSpreadMask = plan.spread;
  if (plan.brushPicture)
    s.manager->EraseTexture = plan.brushPicture;
  else
    s.painter->setBrush(flatBrush(10, 10));
  s.reader->Card = s.painter;
  s.tipTo(plan.width / 2.0f, plan.height / 2.0f);
  if (switchOn) s.object->setActive(true);
  return s;
}

}  // namespace spruce::test
