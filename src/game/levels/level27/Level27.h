#pragma once
// Level 27, nails: glue brushed on the fingernails, press-on nails dragged onto the fingers, then
// polish, a pattern and a shine coat painted on with the brushes of three bottles, each brush
// coming out of its bottle before it can be used.
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/levels/kit/LevelBase.h"
#include "game/levels/kit/ScratchStep.h"
#include "game/levels/kit/StepChain.h"

namespace spruce {

class BasicDrag;
class PaintDragNew;
class RubsheetManager;

class Level27 : public LevelBase {
  SPRUCE_COMPONENT(Level27, LevelBase)

  static inline engine::Ref<Level27> instance;

  engine::Ref<PaintDragNew> ToolStep1;
  engine::Ref<RubsheetManager> PaintManagerStep1;
  engine::Vec2 BrushScale1{1, 1};
  engine::Ref<engine::GameObject> GlueStep1;
  engine::Ref<engine::Transform> ToolStep2;
  std::vector<engine::Ref<BasicDrag>> AllNails;
  int fingerCount = 0;
  int fingerTotal = 5;
  bool fingerDone = false;
  engine::Ref<engine::Transform> NailPolishHolder, NailEffectHolder, NailShineHolder;
  engine::Ref<PaintDragNew> ToolStep3, ToolStep4, ToolStep5;
  engine::Ref<engine::GameObject> Cap, Cap2, Cap3;
  engine::Ref<engine::Transform> Bottle, Bottle2, Bottle3;
  engine::Ref<RubsheetManager> PaintManagerStep3, PaintManagerStep4, PaintManagerStep5;
  engine::Vec2 BrushScale3{1, 1}, BrushScale4{1, 1}, BrushScale5{1, 1};
  engine::Ref<engine::GameObject> NailPolishStep3, NailOutlineStep4, NailEffectStep4,
      NailShineStep5;
  bool isStep1Done = false, isStep2Done = false, isStep3Done = false, isStep4Done = false,
       isStep5Done = false;

  std::string themeWord() const override { return "NailPolish"; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;
  void onDestroy() override;

  void StartStep1();
  void StartStep2();
  void StartStep3() { startBottleStep(3); }
  void StartStep4() { startBottleStep(4); }
  void StartStep5() { startBottleStep(5); }
  // Bound to the tools' OnScratchComplete (1, 3, 4, 5); 2 is called by the last nail placed.
  void Step1Done() { chain_.done(1); }
  void Step2Done();
  void Step3Done() { chain_.done(3); }
  void Step4Done();
  void Step5Done();
  void FingerNailPlaced();
  void HeartCompletion();
  // Bindable in the template: a heart at the view's centre.
  void StepCompletionSFX();

  // The rub steps 1, 3, 4 and 5 as a table (rows 0 to 3), built when the level starts.
  const kit::scratch::RubSteps& rubSteps() const { return steps_; }

 private:
  // One bottle of steps 3 to 5: its holder, bottle, cap and brush.
  struct BottleParts {
    engine::Transform* holder;
    engine::Transform* bottle;
    engine::GameObject* cap;
    PaintDragNew* brush;
  };
  BottleParts bottle(int step) const;
  engine::Routine startSequence();
  std::vector<kit::scratch::RubStep> stepTable() const;
  void startBottleStep(int step);
  void bringBrushOut(BottleParts parts);
  kit::scratch::RubSteps steps_;
  kit::StepChain chain_{*this, steps_};
};

}  // namespace spruce
