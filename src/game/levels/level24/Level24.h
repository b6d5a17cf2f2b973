#pragma once
// Level 24, purse: eight rub steps clean and care for a leather purse. Soap sprayed and brushed
// on, both washed off, dark spots taken off with a cotton bud whose tip darkens as they come
// off, cream dabbed on and spread, more dark spots polished off, and the last two layers wiped.
#include <functional>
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

namespace engine {
class SpriteRenderer;
}

namespace spruce {

class PaintDragNew;
class RubsheetManager;

class Level24 : public LevelBase {
  SPRUCE_COMPONENT(Level24, LevelBase)

  static inline engine::Ref<Level24> instance;

  engine::Ref<PaintDragNew> ToolStep1;
  engine::Ref<RubsheetManager> PaintManagerStep1;
  engine::Vec2 BrushScale1{1, 1};
  engine::Ref<engine::GameObject> SpraySoapStep1;
  engine::Ref<PaintDragNew> ToolStep2;
  engine::Ref<RubsheetManager> PaintManagerStep2;
  engine::Vec2 BrushScale2{1, 1};
  engine::Ref<engine::GameObject> BrushSoapStep2;
  engine::Ref<PaintDragNew> ToolStep3;
  engine::Ref<RubsheetManager> PaintManagerStep3_A, PaintManagerStep3_B;
  engine::Vec2 BrushScale3{1, 1};
  engine::Ref<engine::SpriteRenderer> DirtyLayerStep3;
  engine::Ref<engine::GameObject> SpraySoapStep3, BrushSoapStep3;
  engine::Ref<PaintDragNew> ToolStep4;
  engine::Ref<RubsheetManager> PaintManagerStep4;
  engine::Vec2 BrushScale4{1, 1};
  engine::Ref<engine::SpriteRenderer> CottonBudDark;
  engine::Ref<engine::GameObject> DarkSpotsStep4;
  engine::Ref<engine::Transform> CreamBrushHolder;
  engine::Ref<PaintDragNew> ToolStep5;
  engine::Ref<RubsheetManager> PaintManagerStep5;
  engine::Vec2 BrushScale5{1, 1};
  engine::Ref<engine::GameObject> CreamLayerStep5;
  engine::Ref<PaintDragNew> ToolStep6;
  engine::Ref<RubsheetManager> PaintManagerStep6;
  engine::Vec2 BrushScale6{1, 1};
  engine::Ref<engine::GameObject> CreamSpreadLayerStep6;
  engine::Ref<PaintDragNew> ToolStep7;
  engine::Ref<RubsheetManager> PaintManagerStep7;
  engine::Vec2 BrushScale7{1, 1};
  engine::Ref<engine::GameObject> DarkSpotsStep7;
  engine::Ref<PaintDragNew> ToolStep8;
  engine::Ref<RubsheetManager> PaintManagerStep8_A, PaintManagerStep8_B;
  engine::Vec2 BrushScale8{1, 1};
  engine::Ref<engine::SpriteRenderer> BlueSpotsStep8;
  engine::Ref<engine::GameObject> DarkLayerStep8, CreamSpreadStep8;
  bool isStep1Done = false, isStep2Done = false, isStep3Done = false, isStep4Done = false,
       isStep5Done = false, isStep6Done = false, isStep7Done = false, isStep8Done = false;
  engine::RoutineHandle CottonCo;

  std::string themeWord() const override { return "Purse"; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;
  void onDestroy() override;

  void StartStep1() { chain_.start(1); }
  void StartStep2() { chain_.start(2); }
  void StartStep3();
  void StartStep4();
  void StartStep5();
  void StartStep6() { chain_.start(6); }
  void StartStep7() { chain_.start(7); }
  void StartStep8();
  // Bound in the template to the tools' OnScratchComplete; each runs once.
  void Step1Done() { endStep(1); }
  void Step2Done() { endStep(2); }
  void Step3Done() { endStep(3); }
  void Step4Done();
  void Step5Done();
  void Step6Done();
  void Step7Done() { endStep(7); }
  void Step8Done();
  void HeartCompletion();

  // The eight rub steps as a table (row 0 is step 1), built at start.
  const kit::scratch::RubSteps& rubSteps() const { return steps_; }

 private:
  engine::Routine startSequence();
  // Every 0.1 s the bud's dirty tip shows the step 4 surface's measured share.
  engine::Routine cottonBud();
  void buildSteps();
  // The chain's end of a step, with the level's own work; what the tool showed while held
  // stops with it.
  bool endStep(int step, const std::function<void()>& own = {});
  kit::scratch::RubSteps steps_;
  kit::StepChain chain_{*this, steps_};
  engine::Wait tempWait{0.1};
};

}  // namespace spruce
