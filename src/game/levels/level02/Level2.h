#pragma once
// Level 2, pool: the player scoops the floating grass out with a net, watches the old hose pull
// itself aside, scrubs the tiles with a brush, washes the dirty pipe with a water jet, taps three
// leaves away, lays the new hose, taps the fish spout to fill the pool, and taps the tyre and the
// duck onto the water.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/levels/kit/LevelBase.h"
#include "game/levels/kit/ScratchStep.h"

namespace engine {
class AudioSource;
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace spruce {

class BasicDrag;
class PaintDragNew;
class RubsheetManager;
class Rubsheet;
class Lvl2HosePlaceDetector;

class Level2 : public LevelBase {
  SPRUCE_COMPONENT(Level2, LevelBase)

  static inline engine::Ref<Level2> instance;

  // AllClips: 0 grass scooped, 1 rub step done, 2 leaf, hose or tyre placed, 3 hose pulled
  // aside, 5 duck placed.
  engine::Ref<engine::ParticleSystem> starParticles;
  engine::Ref<BasicDrag> RacketTool;
  // The splash: moved to the point and played again.
  engine::Ref<engine::ParticleSystem> WaterShock;
  engine::Ref<BasicDrag> HoseTool;
  engine::Ref<engine::GameObject> HoseAnim;
  engine::Ref<engine::SpriteRenderer> HoseWaterLayer, HoseBackSR, HoseSR;
  engine::Ref<PaintDragNew> BrushTool, WaterPipeTool;
  // The dirty tiles (the brush's) and the dirty pipe (the water jet's), both scrub-off surfaces
  // left as the template sets them.
  engine::Ref<RubsheetManager> PaintManagerTiles, PaintManagerPipe;
  engine::Ref<Rubsheet> RubsheetTiles, RubsheetPipe;
  engine::Ref<engine::GameObject> Foam, WaterShower;
  std::vector<engine::Ref<engine::GameObject>> AllLeafsIndicators;
  std::vector<engine::Ref<engine::GameObject>> HosePlaceColliders;
  // Switched on when the hose is let go over one of HosePlaceColliders.
  engine::Ref<Lvl2HosePlaceDetector> HosePlaceDetector;
  engine::Ref<engine::GameObject> FishDetection, Fish;
  std::vector<engine::Ref<engine::GameObject>> WaterFlow;
  engine::Ref<engine::AudioSource> WaterSfx;
  engine::Ref<engine::Collider2D> Tire, Duck;
  engine::Ref<engine::GameObject> TireCol, DuckCol;

  std::string themeWord() const override { return "Pool"; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;
  void onDestroy() override;

  // Step methods, in order.
  void GrassDone();
  void GrassDoneCompleteCall();
  void StartHose();
  void MoveHoseAside();
  void StartBrush();
  void EnableFoam();
  void DisableFoam();
  void BrushDone();
  void StartPipe();
  void EnableWaterPipe();
  void DisableWaterPipe();
  void WaterPipeDone();
  void StartPlacingLeafs();
  void LeafsDone();
  void StartHosePlacing();
  void HosePlaced();
  void FlowTheWater();
  void DisableWater();
  void StartTirePlacing();
  void TirePlaced();
  void StartDuckPlacing();
  void DuckPlaced();

  // A splash at a world point.
  void splashAt(engine::Vec3 at);
  // Whether the leaves' step has begun (a leaf counts only from then).
  bool leavesLive() const { return leavesLive_; }

 private:
  engine::Routine startSequence();
  kit::scratch::RubSteps rub_;
  engine::Wait waitStart_{1.0};
  bool netAway_ = false;
  bool grassDone_ = false, hosePlaced_ = false, tirePlaced_ = false, duckPlaced_ = false;
  bool leavesLive_ = false, leavesDone_ = false, waterFlowing_ = false;
};

}  // namespace spruce
