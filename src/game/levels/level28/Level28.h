#pragma once
// Level 28, air conditioner: five parts of a wall unit's casing tapped off, four views of it
// cleaned in eleven rub steps (wet, foam and rinse, and a dusting of the whole unit), four parts
// dragged back onto it, and a new remote tapped to switch it on.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/levels/kit/LevelBase.h"
#include "game/levels/kit/ScratchStep.h"

namespace engine {
class AudioSource;
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace spruce {

class PaintDragNew;
class RubsheetManager;

class Level28 : public LevelBase {
  SPRUCE_COMPONENT(Level28, LevelBase)

  static inline engine::Ref<Level28> instance;

  // The whole unit (the first view) and the three close-ups: upper part, filter nets, air
  // passage.
  engine::Ref<engine::Transform> AC, AC_UpperToClean, AC_NetsToClean, AC_AirPassToClean;
  // Step 1: the five parts of the casing, each with its tap collider.
  std::vector<engine::Ref<engine::Collider2D>> allPartsCol;
  int currentPartsRemove = 0;
  int totalPartsToRemove = 5;
  // Steps 2 to 12.
  engine::Ref<PaintDragNew> ToolStep2, ToolStep3, ToolStep4, ToolStep5, ToolStep6, ToolStep7,
      ToolStep8, ToolStep9, ToolStep10, ToolStep11, ToolStep12;
  engine::Ref<RubsheetManager> PaintManagerStep2, PaintManagerStep3, PaintManagerStep4_A,
      PaintManagerStep4_B, PaintManagerStep5, PaintManagerStep6, PaintManagerStep7,
      PaintManagerStep8_A, PaintManagerStep8_B, PaintManagerStep9, PaintManagerStep10,
      PaintManagerStep11, PaintManagerStep12;
  engine::Vec2 BrushScale2{1, 1}, BrushScale3{1, 1}, BrushScale4{1, 1}, BrushScale5{1, 1},
      BrushScale6{1, 1}, BrushScale7{1, 1}, BrushScale8{1, 1}, BrushScale9{1, 1},
      BrushScale10{1, 1}, BrushScale11{1, 1}, BrushScale12{1, 1};
  engine::Ref<engine::GameObject> WaterAcMainStep2, FoamAcMainStep3, WaterLayerStep4,
      FoamLayerStep4, DirtLayerStep5, WaterLayerStep6, FoamLayerStep7, WaterLayerStep8,
      FoamLayerStep8, FoamLayerStep9, FoamLayerStep10, FoamLayerStep11, FoamLayerStep12;
  engine::Ref<engine::SpriteRenderer> DirtAcMainStep4, DirtLayerStep8, DirtLayerStep10A,
      DirtLayerStep10B, DirtLayerStep12;
  // Step 13: the parts put back (entry 0, the upper part, comes last) and their drop zones.
  std::vector<engine::Ref<engine::GameObject>> AcPartsToPlace, AcPartsTargets;
  engine::Ref<engine::GameObject> AcUpperStart;
  int currentPartsPlaced = 0;
  int totalPartsToPlaced = 4;
  bool acUpperPartStatus = false;
  // Step 14.
  engine::Ref<engine::GameObject> SwitchOld, SwitchNew, WindAnim;
  engine::Ref<engine::AudioSource> WindAnimSource;
  bool isStep1Done = false, isStep2Done = false, isStep3Done = false, isStep4Done = false,
       isStep5Done = false, isStep6Done = false, isStep7Done = false, isStep8Done = false,
       isStep9Done = false, isStep10Done = false, isStep11Done = false, isStep12Done = false,
       isStep13Done = false, isStep14Done = false;

  std::string themeWord() const override { return "AC"; }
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
  void StartStep6();
  void StartStep7();
  void StartStep8();
  void StartStep9();
  void StartStep10();
  void StartStep11();
  void StartStep12();
  void StartStep13();
  void StartStep14();
  // 2 to 12 are bound to the tools' OnScratchComplete; 1 runs when the last part is off, 13
  // when the last part is back, 14 from the switch.
  void Step1Done();
  void Step2Done();
  void Step3Done();
  void Step4Done();
  void Step5Done();
  void Step6Done();
  void Step7Done();
  void Step8Done();
  void Step9Done();
  void Step10Done();
  void Step11Done();
  void Step12Done();
  void Step13Done();
  void Step14Done();
  void PartsRemoved(int partNo);
  void PartsPlacedStep13();
  void HeartCompletion();

  // The cleaning steps 2 to 12 as a table (rows 0 to 10), built when the level starts.
  const kit::scratch::RubSteps& rubSteps() const { return steps_; }
  // Where a rub step's tool rests once slid in, and its tip there (world).
  static engine::Vec3 restingTip(const kit::scratch::RubStep& step);

 private:
  // What a cleaning step does at its start besides the rub step: the hint, the dirt pictures
  // faded and the view that slides out for the one sliding in.
  struct CleaningExtras {
    int hint = -1;
    std::vector<engine::Ref<engine::SpriteRenderer>> dirtFaded;
    engine::Ref<engine::Transform> viewOut, viewIn;
  };
  std::vector<kit::scratch::RubStep> stepTable() const;
  std::vector<CleaningExtras> extrasTable() const;
  engine::Routine startSequence();
  void startCleaning(int step);
  // Step `step`'s tool reported its surfaces done: true the first time.
  bool finishCleaning(int step, bool& latch);
  void slideView(engine::Transform* view, float toX) const;
  kit::scratch::RubSteps steps_;
  std::vector<CleaningExtras> extras_;
};

}  // namespace spruce
