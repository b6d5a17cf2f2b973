#pragma once
// Level 20, sofa: nine steps clean and mend a sofa. Dust rubbed off, six pieces of rubbish
// thrown into a bin, soap and grated soap painted on a stain, the foam rinsed off, a crack
// filled from a bucket and smoothed, the dull cover polished and the back dusted.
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

namespace spruce {

class BasicDrag;
class PaintDragNew;
class RubsheetManager;

class Level20 : public LevelBase {
  SPRUCE_COMPONENT(Level20, LevelBase)

  static inline engine::Ref<Level20> instance;

  // AllClips: 0 step 2 is done, 2 a piece of rubbish drops into the bin.
  engine::Ref<PaintDragNew> ToolStep1;
  engine::Ref<RubsheetManager> PaintManagerStep1;
  engine::Vec2 BrushScale1{1, 1};
  engine::Ref<engine::GameObject> Dustbin;
  std::vector<engine::Ref<BasicDrag>> AllFruits;
  bool trashDone = false;
  int trashThrown = 0;
  int trashTotal = 6;
  engine::Ref<engine::GameObject> Heart;
  engine::Ref<PaintDragNew> ToolStep3;
  engine::Ref<RubsheetManager> PaintManagerStep3;
  engine::Vec2 BrushScale3{1, 1};
  engine::Ref<engine::GameObject> Soap;
  engine::Ref<PaintDragNew> ToolStep4;
  engine::Ref<RubsheetManager> PaintManagerStep4;
  engine::Vec2 BrushScale4{1, 1};
  engine::Ref<engine::GameObject> SoapGrinded4;
  engine::Ref<PaintDragNew> ToolStep5;
  engine::Ref<RubsheetManager> PaintManagerStep5_A, PaintManagerStep5_B;
  engine::Vec2 BrushScale5{1, 1};
  engine::Ref<engine::GameObject> FoamToErase, FoamToErase2, Dust;
  engine::Ref<engine::Transform> Bucket;
  engine::Ref<PaintDragNew> ToolStep6;
  engine::Ref<RubsheetManager> PaintManagerStep6;
  engine::Vec2 BrushScale6{1, 1};
  engine::Ref<engine::GameObject> Crackbg, CrackFill;
  engine::Ref<PaintDragNew> ToolStep7;
  engine::Ref<RubsheetManager> PaintManagerStep7_A, PaintManagerStep7_B;
  engine::Vec2 BrushScale7{1, 1};
  engine::Ref<engine::GameObject> CrackFillToRemove, CrackFillingFix;
  engine::Ref<PaintDragNew> ToolStep8;
  engine::Ref<RubsheetManager> PaintManagerStep8;
  engine::Vec2 BrushScale8{1, 1};
  engine::Ref<engine::GameObject> SofaDull;
  engine::Ref<PaintDragNew> ToolStep9;
  engine::Ref<RubsheetManager> PaintManagerStep9;
  engine::Vec2 BrushScale9{1, 1};
  engine::Ref<engine::GameObject> DustBack;
  bool isStep1Done = false, isStep3Done = false, isStep4Done = false, isStep5Done = false,
       isStep6Done = false, isStep7Done = false, isStep8Done = false, isStep9Done = false;

  std::string themeWord() const override { return "Sofa"; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;
  void onDestroy() override;

  void StartStep1() { startRubStep(1); }
  void StartStep2();
  void StartStep3() { startRubStep(3); }
  void StartStep4() { startRubStep(4); }
  void StartStep5() { startRubStep(5); }
  void StartStep6();
  void StartStep7() { startRubStep(7); }
  void StartStep8() { startRubStep(8); }
  void StartStep9() { startRubStep(9); }
  // Bound in the template to the rub tools' OnScratchComplete; each runs once.
  void Step1Done();
  void Step2Done();
  void Step3Done() { endRubStep(3); }
  void Step4Done() { endRubStep(4); }
  void Step5Done() { endRubStep(5); }
  void Step6Done();
  void Step7Done();
  void Step8Done() { endRubStep(8); }
  void Step9Done();
  // A piece of rubbish went into the bin.
  void TrashThrown();
  void StepDone_Heart();
  void StepDone_Heart2();
  void StepCompletionSFX();

  // The rub steps 1 and 3 to 9 as a table (row 0 is step 1, row k step k + 2), built at start.
  const kit::scratch::RubSteps& rubSteps() const { return steps_; }
  // The table row of rub step `step` (1, 3 … 9).
  static size_t rowOf(int step) { return step == 1 ? 0 : size_t(step - 2); }

 private:
  engine::Routine startSequence();
  void buildSteps();
  void startRubStep(int step);
  // The chain's end of a rub step, with the level's own work; the tool's sound stops with it.
  bool endRubStep(int step, const std::function<void()>& own = {});
  // The tools of steps 3, 4, 6 and 7 sound while they are used.
  static bool soundsWhileUsed(int step) { return step == 3 || step == 4 || step == 6 || step == 7; }
  kit::scratch::RubSteps steps_;
  kit::StepChain chain_{*this, steps_};
};

}  // namespace spruce
