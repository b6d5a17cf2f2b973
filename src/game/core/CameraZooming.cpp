/*
 * Moves a camera and its orthographic size in a straight line from start values to target values.
 * The ZoomTo overloads fill the shared start and target fields and call DoZoom, which starts the
 * routine only if none is running. The routine reads those fields afresh each frame, so values
 * written during a zoom take effect in it.
 */
#include "game/core/CameraZooming.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"

namespace spruce {

SPRUCE_REGISTER(CameraZooming, m("DoZoom", &CameraZooming::DoZoom);)

void CameraZooming::fields(engine::Fields& f) {
  Super::fields(f);
  f("targetCamera", targetCamera);
  f("zoomDuration", zoomDuration);
  f("initialFOV", initialFOV);
  f("startFOV", startFOV);
  f("targetFOV", targetFOV);
  f("defaultPosition", defaultPosition);
  f("startPosition", startPosition);
  f("targetPosition", targetPosition);
}

void CameraZooming::awake() {
  instance = this;
}

void CameraZooming::start() {
  // The main camera wins over one set in the data, which is used only when there is no main
  // camera.
  if (engine::Camera* main = engine::Camera::main()) targetCamera = main;
  if (!targetCamera) {
    engine::Log::error("CameraZooming on '" + gameObject().name + "': no camera to zoom");
    return;
  }
  currentFOV = initialFOV = targetCamera->orthographicSize;
  defaultPosition = targetCamera->transform().position();
}

void CameraZooming::onDisable() {
  // Routines end with their object's deactivation, not with the component's own switch.
  if (!gameObject().activeInHierarchy()) isZooming = false;
}

void CameraZooming::ZoomTo(engine::Vec3 targetPos, float FOV_target) {
  if (!targetCamera) {
    engine::Log::error("CameraZooming on '" + gameObject().name + "': no camera to zoom");
    return;
  }
  ZoomTo(targetCamera->transform().position(), targetPos, FOV_target);
}

void CameraZooming::ZoomTo(engine::Vec3 startPos, engine::Vec3 targetPos, float FOV_target) {
  if (!targetCamera) {
    engine::Log::error("CameraZooming on '" + gameObject().name + "': no camera to zoom");
    return;
  }
  // All four values are stored before DoZoom, because the new routine interpolates from them.
  startPosition = startPos;
  startFOV = targetCamera->orthographicSize;
  targetPosition = targetPos;
  targetFOV = FOV_target;
  DoZoom();
}

void CameraZooming::DoZoom() {
  if (isZooming) return;
  zoomStartTime = engine::Time::time();
  isZooming = true;
  startRoutine(zoom());
}

engine::Routine CameraZooming::zoom() {
  double elapsed = 0;
  while (true) {
    // The test comes before the clock is read, so the last step is still written. With a duration
    // of 1, a frame at 1.02 clamps f to 1 and lands exactly on the target, and the next pass ends
    // the loop. The camera is checked again after each wait because it may have gone meanwhile.
    if (elapsed >= zoomDuration || !targetCamera) break;
    elapsed = engine::Time::time() - zoomStartTime;
    const float f = zoomDuration > 0 ? std::clamp(float(elapsed / zoomDuration), 0.0f, 1.0f) : 1;
    // From size 60 to 40, f = 0.25 gives 55.
    currentFOV = startFOV + (targetFOV - startFOV) * f;
    targetCamera->orthographicSize = currentFOV;
    targetCamera->transform().setPosition(startPosition + (targetPosition - startPosition) * f);
    co_await engine::nextFrame();
  }
  isZooming = false;
}

}  // namespace spruce
