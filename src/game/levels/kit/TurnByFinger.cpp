/*
 * Measures the pointer's direction from a pivot and turns a transform to follow it, with
 * quaternion helpers for blending and range checks. A grab has to come before following, which
 * subtracts the offset stored there.
 */
#include "game/levels/kit/TurnByFinger.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

using namespace engine;

namespace spruce::kit {

float pointerAngle(Vec3 pointer, Vec3 pivot) {
  float dx = pointer.x - pivot.x, dy = pointer.y - pivot.y;
  if (std::sqrt(dx * dx + dy * dy) <= 1e-5f) return 0;
  return std::atan2(dy, dx) * kRad2Deg;
}

Quat nlerp(Quat a, Quat b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  float s = dot < 0 ? -1.0f : 1.0f;
  Quat q{a.x + (s * b.x - a.x) * t, a.y + (s * b.y - a.y) * t, a.z + (s * b.z - a.z) * t,
         a.w + (s * b.w - a.w) * t};
  float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  // Unit inputs cannot get this short once the sign is matched; the guard covers degenerate
  // quaternions, which would divide by zero.
  if (len < 1e-9f) return b;
  return {q.x / len, q.y / len, q.z / len, q.w / len};
}

Quat canonical(Quat q) {
  if (q.w < 0) return {-q.x, -q.y, -q.z, -q.w};
  return q;
}

bool zWithin(Quat q, float zMin, float zMax) {
  // A turn of 30 degrees reads about 0.26, one of 330 degrees about -0.26.
  float z = canonical(q).z;
  return zMin <= z && z <= zMax;
}

void FingerTurn::grab(const Transform& thing, Vec3 pointer) {
  // A thing at 30 degrees pressed from direction 100 stores 70; a finger moved to 120 then asks
  // for 50.
  offset = pointerAngle(pointer, thing.position()) - Quat::normalizeAngle(thing.localRotationZ());
}

void FingerTurn::follow(Transform& thing, Vec3 pointer, float rate, float seconds) const {
  Quat want = Quat::fromEulerZ(pointerAngle(pointer, thing.position()) - offset);
  thing.setLocalRotation(nlerp(thing.localRotation(), want, rate * seconds));
}

}  // namespace spruce::kit
