#pragma once
// Level 17, carpet: five rub steps clean a carpet. A water pipe wets it, a soap tool paints
// foam on, a vacuum cleaner paints its tracks on, a second pipe rinses foam and tracks off,
// and a scrubber rubs the last dust away while dirty water spreads under it. Some field names
// of steps 4 and 5 are crossed in the template: step 4 rinses with WaterPipeStep5 over
// PaintManagerStep4_A and _B, step 5 scrubs with ToolStep4 over PaintManagerStep5.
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
class SpriteRenderer;
}  // namespace engine

namespace spruce {

class PaintDragNew;
class RubsheetManager;
class Lvl17BackWater;

class Level17 : public LevelBase {
  SPRUCE_COMPONENT(Level17, LevelBase)

  static inline engine::Ref<Level17> instance;

  // AllClips: 0 a step is done.
  engine::Ref<PaintDragNew> WaterPipeStep1;
  engine::Ref<engine::GameObject> WaterHolder;
  engine::Ref<RubsheetManager> PaintManagerStep1;
  engine::Vec2 BrushScale1{1, 1};
  engine::Ref<PaintDragNew> ToolStep2;
  engine::Ref<RubsheetManager> PaintManagerStep2;
  engine::Vec2 BrushScale2{1, 1};
  engine::Ref<engine::GameObject> SoapStep2;
  engine::Ref<PaintDragNew> ToolStep3;
  engine::Ref<RubsheetManager> PaintManagerStep3;
  engine::Vec2 BrushScale3{1, 1};
  engine::Ref<engine::GameObject> VaccumStep3;
  engine::Ref<PaintDragNew> ToolStep4;  // the scrubber of step 5
  engine::Ref<RubsheetManager> PaintManagerStep4_A, PaintManagerStep4_B;
  engine::Vec2 BrushScale4{1, 1};
  engine::Ref<engine::GameObject> SoapLayerStep4, VaccumLayerStep4;
  engine::Ref<Lvl17BackWater> BackWaterScript;
  engine::Ref<engine::SpriteRenderer> BackWater, BackWaterDirty;
  engine::Ref<PaintDragNew> WaterPipeStep5;  // the pipe of step 4
  engine::Ref<engine::GameObject> WaterHolder5;
  engine::Ref<RubsheetManager> PaintManagerStep5;
  engine::Vec2 BrushScale5{1, 1};
  engine::Ref<engine::GameObject> DustLayer3;
  engine::Ref<engine::GameObject> Carpet2, Carpet3;
  engine::Ref<engine::ParticleSystem> starParticles;
  bool isStep1Done = false, isStep2Done = false, isStep3Done = false, isStep4Done = false,
       isStep5Done = false;

  std::string themeWord() const override { return "Carpet"; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;
  void onDestroy() override;

  void StartStep1();
  void StartStep2();
  void StartStep3();
  void StartStep4();
  void StartStep5();
  // Bound in the template to the tools' OnScratchComplete; each runs once.
  void Step1Done();
  void Step2Done();
  void Step3Done();
  void Step4Done();
  void Step5Done();
  void StepCompletionSFX();
  void Step1Done_Heart();

  // The step table (from 0), built when the level starts.
  const kit::scratch::RubSteps& rubSteps() const { return steps_; }
  static ScratchSurface surfaceOf(const engine::Ref<RubsheetManager>& m);

 private:
  engine::Routine startSequence();
  void buildSteps();
  // What a retired tool showed while held, stopped: its step may end with the finger still
  // down, and that release raises no release event.
  void stopHeldOf(const PaintDragNew* tool);
  // A step's done routine runs once: its latch set, its tool retired and sent away.
  bool retire(bool& latch, size_t step, const engine::Ref<PaintDragNew>& tool);
  kit::scratch::RubSteps steps_;
};

}  // namespace spruce
