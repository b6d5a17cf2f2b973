#pragma once
// Helpers shared by the physics and pointer tests: exact fixed steps, a camera, and scripted
// pointer input at world points.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"

namespace spruce::test {

// One frame holding exactly one fixed step (frames of 1/60 s hold none or one).
inline void fixedStep(engine::World& w, int steps = 1) {
  for (int i = 0; i < steps; ++i) w.frame(w.time().fixedDeltaTime);
}

inline engine::GameObject* makeAt(engine::World& w, const std::string& name, engine::Vec3 pos,
                                  engine::GameObject* parent = nullptr) {
  engine::GameObject* go = w.createObject(name, parent);
  go->transform().setPosition(pos);
  return go;
}

// The game's camera: half height 5, centred on the origin.
inline engine::Camera* addMainCamera(engine::World& w) {
  engine::GameObject* go = w.createObject("Main Camera");
  go->tag = "MainCamera";
  go->transform().setPosition({0, 0, -10});
  return go->addComponent<engine::Camera>();
}

// Scripted pointer: each call queues one event at a world point (through the main camera) and
// runs one frame, as a finger would across frames.
class Pointer {
 public:
  explicit Pointer(engine::World& w) : world_(w) {}
  void press(engine::Vec3 at, int finger = 0) {
    send(engine::PointerEvent::Type::Down, at, finger);
  }
  void move(engine::Vec3 at, int finger = 0) { send(engine::PointerEvent::Type::Move, at, finger); }
  void release(engine::Vec3 at, int finger = 0) {
    send(engine::PointerEvent::Type::Up, at, finger);
  }
  void tap(engine::Vec3 at) {
    press(at);
    release(at);
  }
  engine::Input& input() { return world_.ensureSystem<engine::Input>(); }

 private:
  void send(engine::PointerEvent::Type type, engine::Vec3 at, int finger) {
    engine::Vec2 px = engine::Camera::main()->worldToScreen(at);
    input().queue({type, px, finger});
    world_.step();
  }
  engine::World& world_;
};

}  // namespace spruce::test
