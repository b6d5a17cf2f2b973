#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace spruce::drag {

// What the drag component and the rub tool share: the game's camera, the press and follow
// gates that depend on the game rather than on the item, the pointer as a world point, the
// follow step, the snap back home and the child's held pose.

// GameManager's camera, or the scene's main camera when there is no game manager.
engine::Ref<engine::Camera> gameCamera();
// GameManager.isPaused; a scene without a game manager is never paused.
bool gamePaused();
// The coffee-break overlay is showing. A failure to read it lets presses through.
bool coffeeBreakOn();
// More than one finger down, or the game paused: no item takes presses or follows the pointer.
bool pointerFrozen();

// The pointer as a world point at `depth` through `camera` (the main camera when it is gone).
engine::Vec3 pointerWorldPoint(const engine::Ref<engine::Camera>& camera, float depth);

// A level may set both bounds of an axis to one value to allow movement along the other only.
float clampBox(float v, float lo, float hi);
// One follow step: closes clamp(20 x frame time, 0, 1) of the gap to `target`, so about a third
// of it per frame at 60 frames a second.
void followToward(engine::Transform& t, engine::Vec3 target);
// An item flung more than 100 world units away on x or y jumps back to `home`.
void snapHomeIfFlung(engine::Transform& t, engine::Vec3 home);

// A local pose of a visual child.
struct ChildPose {
  engine::Vec3 position;
  engine::Quat rotation;
  engine::Vec3 scale;
  static ChildPose of(const engine::Transform& t);
};
// Tweens `child`'s local position, rotation and scale to `target`'s over `seconds` (the held
// pose). Nothing happens without both.
void poseChildLike(engine::Transform* child, engine::Transform* target, float seconds);
// Tweens `child` back to `pose` over `seconds`.
void poseChildBack(engine::Transform* child, const ChildPose& pose, float seconds);
// A held tool's haptic pulse stops with the hold that the game ends.
void stopHoldVibration();

}  // namespace spruce::drag
