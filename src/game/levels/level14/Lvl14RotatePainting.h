#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/levels/kit/TurnByFinger.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace spruce {

class Level14;

// A crooked painting of level 14 on its nail. Pressed, it lifts (grows a little) and turns with
// the finger circling round it; let go while its rotation is inside the level window
// (`RotationMin` <= z of the local rotation quaternion <= `RotationMax`), it snaps level for
// good with a heart and stars. Let go elsewhere, it stays as it is and can be turned again.
class Lvl14RotatePainting : public engine::Component {
  SPRUCE_COMPONENT(Lvl14RotatePainting, engine::Component)

  engine::Ref<Level14> thisLevel;
  engine::Ref<engine::SpriteRenderer> thisSR;
  engine::Ref<engine::SpriteRenderer> thisNut;
  int startOrder = 0;
  float rotationSpeed = 1200;
  float RotationMin = 0, RotationMax = 0;
  bool isDone = false;
  bool isReached = false;
  bool isDragging = false;
  float initialAngleOffset = 0;  // degrees
  std::shared_ptr<engine::AudioClip> ToolPlaceClip;
  std::shared_ptr<engine::AudioClip> ToolReleaseClip;
  engine::Ref<engine::Camera> thisCamera;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;
  void update() override;
  void onPointerDown() override;
  void onPointerUp() override;

  // The current rotation is inside the level window.
  bool levelNow() const;

 private:
  engine::Vec3 pointer() const;
  void setOrders(int painting, int nail) const;
  void feedback(const std::shared_ptr<engine::AudioClip>& clip, int source) const;
  void turnedLevel();
  kit::FingerTurn turn_;
};

}  // namespace spruce
