#pragma once
// The cutters of the baked pizza, shown one at a time, each cutting three lines: one turned
// round the pizza by circling a finger (a line is cut by letting go while the guide lies along
// it), one tapped once that plays its three cuts by itself. And the sliced pizza going into its
// box.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace spruce {

class Level12;

class Lvl12Cutter : public engine::Component {
  SPRUCE_COMPONENT(Lvl12Cutter, engine::Component)

  engine::Ref<Level12> thisLevel;
  float rotationSpeed = 300;
  // Two windows per line (degrees 0..360 of the guide's local z, inclusive): one per half-turn.
  float TargetRotationMin = 0, TargetRotationMax = 0, TargetRotationMin2 = 0,
        TargetRotationMax2 = 0;
  float Target2RotationMin = 0, Target2RotationMax = 0, Target2RotationMin2 = 0,
        Target2RotationMax2 = 0;
  float Target3RotationMin = 0, Target3RotationMax = 0, Target3RotationMin2 = 0,
        Target3RotationMax2 = 0;
  engine::Ref<engine::GameObject> LineHolder;
  engine::Ref<engine::GameObject> Rotater;
  std::vector<engine::Ref<engine::SpriteRenderer>> LineSR;
  engine::Color Simple{1, 1, 1, 1}, Reached{0, 1, 0, 1};
  engine::Ref<engine::GameObject> CutterStatic;
  std::vector<engine::Ref<engine::GameObject>> LineCut, Indication;
  bool isDone1 = false, isDone2 = false, isDone3 = false;
  bool isReached1 = false, isReached2 = false, isReached3 = false;
  bool isDone = false, isDragging = false;
  engine::Ref<engine::Camera> thisCamera;
  int currentCnt = 0;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;
  void update() override;
  void onPointerDown() override;
  void onPointerUp() override;

  // The guide at `degrees` (local z, 0..360): the first window holding it marks its line
  // reached, unless that line is cut already; no window clears every open line.
  void testAngle(float degrees);
  void CutterReached(int index);
  void ShowIndication();
  void HideIndication();

 private:
  struct Line {
    float min1, max1, min2, max2;
    bool* reached;
    bool* done;
  };
  std::vector<Line> lines();
  void colourGuide(const engine::Color& c) const;
  void rest() const;
};

// A cutter that plays its three cuts after one tap; presses while it runs are ignored.
class Lvl12CutterAnim : public engine::Component {
  SPRUCE_COMPONENT(Lvl12CutterAnim, engine::Component)

  engine::Ref<Level12> thisLevel;
  engine::Ref<engine::GameObject> CutterMain;
  std::vector<engine::Ref<engine::GameObject>> Anims;
  std::vector<engine::Ref<engine::SpriteRenderer>> Lines;
  bool isRunning = false;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void onPointerDown() override;

 private:
  engine::Routine Anim();
};

// The sliced pizza put into its box by itself, half a second after it is switched on.
class Lvl12PizzaPlace : public engine::Component {
  SPRUCE_COMPONENT(Lvl12PizzaPlace, engine::Component)

  engine::Ref<Level12> thisLevel;
  engine::Ref<engine::Transform> NewPizzaParent;
  engine::Ref<engine::SpriteRenderer> ParentTool;
  engine::Ref<engine::GameObject> PreLevelAsset;
  std::vector<engine::Ref<engine::GameObject>> TargetObj;
  engine::Ref<engine::ParticleSystem> smokeParticles;
  int placeOrder = 0;
  std::shared_ptr<engine::AudioClip> ToolPlaceClip;
  bool isPlaced = false;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;
  void PlaceItem2();

 private:
  engine::Routine waitAndPlace();
  engine::Routine pauseAndBox();
};

}  // namespace spruce
