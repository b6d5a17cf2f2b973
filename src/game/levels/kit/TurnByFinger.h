#pragma once
// Turning a thing around its pivot by circling a finger: the thing follows the direction of
// the pointer from the pivot. The painting of a wall, a cutter round a pizza, a lid unscrewed
// by hand all turn this way; each says how fast it catches up and which angles count.
#include "engine/core/Math.h"

namespace engine {
class Transform;
}  // namespace engine

namespace spruce::kit {

// The direction from `pivot` to `pointer` in the x-y plane, in degrees (-180..180); 0 when the
// two are within 1e-5 of each other.
float pointerAngle(engine::Vec3 pointer, engine::Vec3 pivot);

// Normalised linear interpolation from `a` to `b` by `t` (clamped to 0..1), along the shorter
// way round (q and -q are the same turn).
engine::Quat nlerp(engine::Quat a, engine::Quat b, float t);

// The same turn with w >= 0, so that its z reads one way for one angle: a turn of 350 degrees
// and one of -10 degrees give the same z.
engine::Quat canonical(engine::Quat q);

// Whether the z of `q`, read with w >= 0, lies in [zMin, zMax]. A level angle reads z = 0;
// small turns read about sin(angle / 2), negative for clockwise.
bool zWithin(engine::Quat q, float zMin, float zMax);

// One grab of a turnable thing. At the press it notes how far the finger's direction is from
// the thing's own angle, so the thing does not jump to the finger; every frame after, the
// thing's local rotation moves toward (finger direction - that offset) by nlerp with factor
// rate * seconds, clamped to 1 (a high rate follows the finger at once).
class FingerTurn {
 public:
  // The offset of a press at `pointer` on `thing` (local z angle in 0..360 degrees).
  void grab(const engine::Transform& thing, engine::Vec3 pointer);
  // Moves `thing` toward the finger at `pointer`.
  void follow(engine::Transform& thing, engine::Vec3 pointer, float rate, float seconds) const;
  // The direction of the finger minus the thing's angle at the press, in degrees.
  float offset = 0;
};

}  // namespace spruce::kit
