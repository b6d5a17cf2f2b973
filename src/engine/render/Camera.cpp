/*
 * Picks the active camera and converts between reference-pixel screen points and world units. Both
 * conversions go through normalised coordinates from -1 to 1, scaled by halfExtents() around the
 * transform's position; rotation and scale play no part.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Fields.h"
#include "engine/platform/Input.h"

namespace engine {

SPRUCE_REGISTER(Camera)

Camera* Camera::main() {
  World* w = World::current();
  return w ? mainOf(*w) : nullptr;
}

Camera* Camera::mainOf(const World& w) {
  Camera* first = nullptr;
  for (Camera* c : w.findObjectsOfType<Camera>()) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->gameObject().tag == "MainCamera") return c;
    // Kept only as the fallback: the loop goes on, since a tagged camera may still follow.
    if (!first) first = c;
  }
  return first;
}

float Camera::aspect() const {
  return kReferenceWidth / kReferenceHeight;
}

Vec2 Camera::halfExtents() const {
  return {orthographicSize * aspect(), orthographicSize};
}

Vec3 Camera::screenToWorld(Vec2 s, float depth) const {
  Vec2 h = halfExtents();
  Vec3 c = transform().position();
  float nx = s.x / kReferenceWidth * 2.0f - 1.0f;
  // Screen y runs down and world y up, hence the flip: s.y = 480 of 1920 gives ny = 0.5, which is
  // 2.5 units above the centre at orthographicSize 5.
  float ny = 1.0f - s.y / kReferenceHeight * 2.0f;
  return {c.x + nx * h.x, c.y + ny * h.y, depth};
}

Vec2 Camera::worldToScreen(Vec3 w) const {
  Vec2 h = halfExtents();
  Vec3 c = transform().position();
  // Needs a non-zero orthographicSize, as both half extents are divisors here.
  float nx = (w.x - c.x) / h.x, ny = (w.y - c.y) / h.y;
  return {(nx + 1.0f) * 0.5f * kReferenceWidth, (1.0f - ny) * 0.5f * kReferenceHeight};
}

Rect Camera::worldView() const {
  Vec2 h = halfExtents();
  Vec3 c = transform().position();
  return {c.x - h.x, c.y - h.y, h.x * 2, h.y * 2};
}

void Camera::fields(Fields& f) {
  Super::fields(f);
  f("orthographicSize", orthographicSize);
  f("backgroundColor", backgroundColor);
}

}  // namespace engine
