/*
 * Answers what a drag needs to know and moves what is dragged: which camera to use, whether the
 * pointer counts, where it lies in the world, and how far the item goes in this step. The
 * functions keep no state; camera, pause flag and input are read afresh at each call. The item is
 * moved by world position, its visual child by tweens in local space. A ChildPose has to be taken
 * before poseChildLike runs, so that poseChildBack has the resting pose to return to.
 */
#include "game/core/DragSupport.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/Safely.h"
#include "game/core/VibrationManager.h"
#include "game/services/AdCaller.h"

using namespace engine;

namespace spruce::drag {

Ref<Camera> gameCamera() {
  Ref<Camera> cam;
  if (GameManager* gm = GameManager::instance.get()) cam = gm->mainCamera;
  if (!cam) cam = Camera::main();
  return cam;
}

bool gamePaused() {
  GameManager* gm = GameManager::instance.get();
  return gm && gm->isPaused;
}

bool coffeeBreakOn() {
  bool on = false;
  safely("coffee-break check", [&on] {
    if (AdCaller* a = AdCaller::instance.get()) on = a->coffeeBreakOn();
  });
  return on;
}

bool pointerFrozen() {
  return Input::get().touchCount() > 1 || gamePaused();
}

Vec3 pointerWorldPoint(const Ref<Camera>& camera, float depth) {
  Camera* cam = camera.get();
  if (!cam) cam = Camera::main();
  Vec2 p = Input::get().position();
  return cam ? cam->screenToWorld(p, depth) : Vec3{0, 0, depth};
}

float clampBox(float v, float lo, float hi) {
  // If lo exceeds hi the result is hi, a case std::clamp leaves undefined.
  return std::min(std::max(v, lo), hi);
}

void followToward(Transform& t, Vec3 target) {
  // The upper limit prevents an overshoot after a long frame: 0.1 s gives 20 x 0.1 = 2, cut to 1,
  // which lands on the target.
  float f = std::clamp(20.0f * Time::deltaTime(), 0.0f, 1.0f);
  Vec3 pos = t.position();
  t.setPosition(pos + (target - pos) * f);
}

void snapHomeIfFlung(Transform& t, Vec3 home) {
  Vec3 p = t.position();
  if (p.x > 100 || p.x < -100 || p.y > 100 || p.y < -100) t.setPosition(home);
}

ChildPose ChildPose::of(const Transform& t) {
  return {t.localPosition(), t.localRotation(), t.localScale()};
}

void poseChildLike(Transform* child, Transform* target, float seconds) {
  if (!child || !target) return;
  // Tweens still running from the opposite pose would pull against the new ones.
  Tweens::kill(child);
  Tweens::localMove(child, target->localPosition(), seconds);
  Tweens::localRotate(child, target->localRotation(), seconds);
  Tweens::scale(child, target->localScale(), seconds);
}

void poseChildBack(Transform* child, const ChildPose& pose, float seconds) {
  if (!child) return;
  Tweens::kill(child);
  Tweens::localMove(child, pose.position, seconds);
  Tweens::localRotate(child, pose.rotation, seconds);
  Tweens::scale(child, pose.scale, seconds);
}

void stopHoldVibration() {
  if (VibrationManager* v = VibrationManager::instance.get()) v->StopVibration();
}

}  // namespace spruce::drag
