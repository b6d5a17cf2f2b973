#pragma once
// Level 19, shoe: a muddy sneaker cleaned and mended in seven steps. A brush knocks nine clumps
// of mud off, two foam sprays paint foam onto the front and the back, a water pipe rinses the
// foam off, a glue tube paints glue along the loose sole, a dryer dries it at a tap, and the
// toe cap is dragged onto the toe. The step methods are named 1_A, 1_B, 1_C, 2, 5, 6 and 7;
// their step events count 1 to 7.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/levels/kit/LevelBase.h"
#include "game/levels/kit/ScratchStep.h"

namespace spruce {

class BasicDrag;
class PaintDragNew;
class RubsheetManager;

class Level19 : public LevelBase {
  SPRUCE_COMPONENT(Level19, LevelBase)

  static inline engine::Ref<Level19> instance;

  // AllClips: 0 the dryer's step is done.
  bool isStep1Done_A = false;
  int mudsRemoved = 0;
  int mudsTotal = 9;
  engine::Ref<BasicDrag> ToolStep1_A;
  engine::Ref<PaintDragNew> ToolStep1_B;
  engine::Ref<RubsheetManager> PaintManagerStep1_B;
  engine::Vec2 BrushScale1_B{1, 1};
  engine::Ref<engine::GameObject> FoamToRestore, DustStill;
  engine::Ref<PaintDragNew> ToolStep1_C;
  engine::Ref<RubsheetManager> PaintManagerStep1_C;
  engine::Vec2 BrushScale1_C{1, 1};
  engine::Ref<engine::GameObject> FoamToRestoreStepC;
  engine::Ref<PaintDragNew> ToolStep2;
  engine::Ref<engine::GameObject> WaterHolderStep2;
  engine::Ref<RubsheetManager> PaintManagerStep2_A, PaintManagerStep2_B;
  engine::Vec2 BrushScale2{1, 1};
  engine::Ref<engine::GameObject> FoamToErase, FoamToErase2;
  engine::Ref<PaintDragNew> ToolStep5;
  engine::Ref<RubsheetManager> PaintManagerStep5;
  engine::Vec2 BrushScale5{1, 1};
  engine::Ref<engine::GameObject> GlueToRestore, Front, FrontFixed;
  engine::Ref<engine::Transform> ToolStep6;
  engine::Ref<engine::GameObject> ToolStep6Detector;
  engine::Ref<BasicDrag> ToolStep7;
  engine::Ref<engine::GameObject> ToolStep7Detector, Rope;
  bool isStep1Done_B = false, isStep1Done_C = false, isStep2Done = false, isStep5Done = false;
  engine::RoutineHandle ERS5;

  std::string themeWord() const override { return "Shoe"; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;
  void onDestroy() override;

  void StartStep1_A();
  void StartStep1_B();
  void StartStep1_C();
  void StartStep2();
  void StartStep5();
  void StartStep6();
  void StartStep7();
  // A clump knocked off by the brush.
  void MudRemoved();
  // At the brush's release after the last clump.
  void CallComplete1();
  // Bound in the template to the rub tools' OnScratchComplete; each runs once.
  void Step1Done_B();
  void Step1Done_C();
  void Step2Done();
  void Step5Done();
  void Step6Done();
  void Step7Done();
  void Step1Done_Heart();
  void StepCompletionSFX();
  // Nothing in this level.
  void ShowCompletionHeart() {}
  void ShowFailHeart(int) {}
  void EnableFaiHeartDetectors(int) {}

  // The rub steps (from 0: foam front, foam back, rinse, glue), built when the level starts.
  const kit::scratch::RubSteps& rubSteps() const { return steps_; }
  static ScratchSurface surfaceOf(const engine::Ref<RubsheetManager>& m);

 private:
  engine::Routine startSequence();
  engine::Routine glueInputLater();
  engine::Routine swapTheFront();
  void buildSteps();
  void stopHeldOf(const PaintDragNew* tool);
  void rubDone(bool& latch, size_t step, const engine::Ref<PaintDragNew>& tool, const char* next,
               const char* event);
  kit::scratch::RubSteps steps_;
};

}  // namespace spruce
