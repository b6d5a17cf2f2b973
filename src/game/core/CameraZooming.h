#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace spruce {

// Moves the main camera and changes its orthographic size ("FOV") over `zoomDuration` seconds,
// linearly. A zoom asked for while one runs keeps the running clock: it retargets from where the
// camera is and still arrives at the first zoom's end time.
class CameraZooming : public engine::Component {
  SPRUCE_COMPONENT(CameraZooming, engine::Component)

  static inline engine::Ref<CameraZooming> instance;

  engine::Ref<engine::Camera> targetCamera;
  float zoomDuration = 1;
  float initialFOV = 60;
  float startFOV = 60;
  float targetFOV = 40;
  engine::Vec3 defaultPosition, startPosition, targetPosition;
  float currentFOV = 0;
  double zoomStartTime = 0;  // game seconds
  bool isZooming = false;

  void fields(engine::Fields& f) override;
  void awake() override;
  void start() override;
  // Deactivating the object ends the zoom routine mid-way; the next zoom must not be ignored.
  void onDisable() override;

  // From where the camera is now.
  void ZoomTo(engine::Vec3 targetPos, float FOV_target);
  void ZoomTo(engine::Vec3 startPos, engine::Vec3 targetPos, float FOV_target);
  // Starts the zoom routine unless one runs.
  void DoZoom();

 private:
  engine::Routine zoom();
};

}  // namespace spruce
