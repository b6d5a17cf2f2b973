#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class World;

// An orthographic camera looking down +z. `orthographicSize` is half the view height in world
// units; the view is 9:16, so its half width is orthographicSize × 9/16. Screen points are
// reference pixels (1080 × 1920, origin top-left, y down).
class Camera : public Component {
  SPRUCE_COMPONENT(Camera, Component)

  float orthographicSize = 5;
  Color backgroundColor{0.96f, 0.96f, 0.96f, 1};

  static Camera* main();  // the first enabled camera tagged "MainCamera", else the first camera
  static Camera* mainOf(const World& world);  // the same, in a given world
  float aspect() const;                       // width / height of the view (9/16)
  Vec2 halfExtents() const;
  // depth: the world z of the result.
  Vec3 screenToWorld(Vec2 screen, float depth = 0) const;
  Vec2 worldToScreen(Vec3 world) const;
  Rect worldView() const;  // x, y at the lower-left corner

  void fields(Fields& f) override;
};

}  // namespace engine
