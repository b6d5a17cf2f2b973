#pragma once
// Level 13, toilet: seven steps clean a toilet. A brush paints foam into the bowl, a water
// shower washes the dirt off, a cleaner bottle squeezes gel under the rim, a second brush
// foams the bowl again, the flush button is pressed, a soap shower rinses the outside, and a
// vacuum is dragged onto the puddle on the floor. The level zooms the camera out a little and
// pops its own heart object rather than the game manager's.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/levels/kit/LevelBase.h"
#include "game/levels/kit/ScratchStep.h"

namespace engine {
class ParticleSystem;
}

namespace spruce {

class BasicDrag;
class PaintDragNew;
class RubsheetManager;
class Level13TurnOnFlush;

class Level13 : public LevelBase {
  SPRUCE_COMPONENT(Level13, LevelBase)

  static inline engine::Ref<Level13> instance;

  // AllClips: 0 the heart, 1 a fail heart, 2 the flush.
  float cameraOverridedFOV = 5.7f;
  engine::Ref<engine::ParticleSystem> starParticles;
  engine::Ref<engine::GameObject> HeartCompletion;
  std::vector<engine::Ref<engine::GameObject>> HeartFail;
  std::vector<engine::Ref<engine::GameObject>> FailHeartDetectors;
  // 0 foam brush, 1 water shower, 2 cleaner bottle, 3 second foam brush, 4 soap shower.
  std::vector<engine::Ref<PaintDragNew>> AllTools;
  engine::Ref<BasicDrag> VaccumTool;
  std::vector<engine::Ref<engine::GameObject>> Step1Objs, Step2Objs, Step3Objs, Step4Objs,
      Step5Objs, Step6Objs;
  engine::Ref<RubsheetManager> PaintManagerStep1;
  engine::Ref<RubsheetManager> PaintManagerStep2_A, PaintManagerStep2_B, PaintManagerStep2_C;
  engine::Ref<RubsheetManager> PaintManagerStep3, PaintManagerStep4;
  engine::Ref<RubsheetManager> PaintManagerStep5, PaintManagerStep6, PaintManagerStep7;
  engine::Ref<PaintDragNew> WaterShowerTool;
  engine::Ref<engine::GameObject> WaterShower;
  engine::Ref<Level13TurnOnFlush> Flush;
  engine::Ref<engine::GameObject> WaterFlush;
  engine::Ref<PaintDragNew> SoapTool;
  engine::Ref<engine::GameObject> SoapShower;
  engine::Ref<engine::GameObject> ToiletDust2, WaterStill, WaterMoving, VaccumDetector,
      VaccumTarget, VaccumMoving;
  // Template references the steps do not read.
  engine::Ref<engine::GameObject> HarpicTool, ToiletDustOld;
  bool Paint1Completed = false, Paint2Completed = false, Paint3Completed = false,
       Paint4Completed = false, Paint5Completed = false, FlushDone = false, Step7Done = false;

  std::string themeWord() const override { return "Toilet"; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;
  void onDestroy() override;

  // Bound in the template to the rub tools' OnScratchComplete; each runs once.
  void Step1BrushFoamDone();
  void Step2DustRemovedDone();
  void Step3HarpicDone();
  void Step4BrushFoamDone();
  void Step6SoapShowerDone();
  // Called by the flush button, the vacuum's placement and a fail-heart detector.
  void Step5FlushDone();
  void Step7VaccumDone();
  void ShowFailHeart(int index);

  void StartWaterShower();
  void StartHarpic();
  void StartBrushForSoap();
  void StartFlush();
  void StartWaterShowerForSoap();
  void StartVaccum();
  void ShowCompletionHeart();
  // Every fail-heart detector off, whatever the step (so none ever reacts).
  void EnableFaiHeartDetectors(int step);

  // The rub steps (from 0: foam, water, cleaner, foam, soap), built when the level starts.
  const kit::scratch::RubSteps& rubSteps() const { return steps_; }
  static ScratchSurface surfaceOf(const engine::Ref<RubsheetManager>& m);
  // AllTools[k], or null after a log line naming the missing entry.
  PaintDragNew* tool(int k) const;

 private:
  engine::Routine startSequence();
  engine::Routine moveHeartLater(engine::Vec3 at);
  void buildSteps();
  // What a retired tool showed while held, stopped: a step may end with the finger still down.
  void stopHeldOf(const PaintDragNew* tool);
  void startUseMeNext(PaintDragNew* tool);
  void setCanStartAudio(int k, bool on) const;
  void fadeOut(const std::vector<const engine::Ref<RubsheetManager>*>& surfaces) const;
  kit::scratch::RubSteps steps_;
};

}  // namespace spruce
