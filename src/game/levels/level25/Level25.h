#pragma once
// Level 25, phone screen: two protective sheets peeled off the screen like pages, the screen
// cleaned with three rub tools (a spray sponge wipes the dust off and leaves it wet, a squeegee
// wipes the wet off and leaves streaks, a cloth polishes the streaks away), a new protector
// laid on it while the camera shows more of the table, its air bubbles pushed out, and the
// phone tapped on.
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

class BasicDrag;
class PaintDragNew;
class RubsheetManager;

class Level25 : public LevelBase {
  SPRUCE_COMPONENT(Level25, LevelBase)

  static inline engine::Ref<Level25> instance;

  // AllClips: 0 the sheet-peel sound.
  // The parent of the two sheets. The sheets are world objects, drawn by the world camera like
  // every sprite, so nothing needs pointing at the game camera.
  engine::Ref<engine::GameObject> FlipCanvas;
  engine::Ref<engine::GameObject> ScreenFlip1, ScreenSheet2ToDisable, ScreenFlip2;
  engine::Ref<PaintDragNew> ToolStep3;
  engine::Ref<RubsheetManager> PaintManagerStep3_A, PaintManagerStep3_B, PaintManagerStep3_C;
  engine::Vec2 BrushScale3{1, 1};
  engine::Ref<engine::GameObject> ScreenCrackedStep3, WetScreenStep3, MobileBgDustStep3;
  engine::Ref<PaintDragNew> ToolStep4;
  engine::Ref<RubsheetManager> PaintManagerStep4_A, PaintManagerStep4_B;
  engine::Vec2 BrushScale4{1, 1};
  engine::Ref<engine::GameObject> WetScreenStep4, WormScreenStep4;
  engine::Ref<PaintDragNew> ToolStep5;
  engine::Ref<RubsheetManager> PaintManagerStep5;
  engine::Vec2 BrushScale5{1, 1};
  engine::Ref<engine::GameObject> WormScreenStep5;
  engine::Ref<engine::Transform> ProtectorHolder;
  engine::Ref<BasicDrag> ToolStep6;
  engine::Ref<engine::GameObject> ProtectorTarget;
  engine::Ref<engine::SpriteRenderer> ProtectorStep6, BubblesStep6;
  engine::Ref<PaintDragNew> ToolStep7;
  engine::Ref<RubsheetManager> PaintManagerStep7;
  engine::Vec2 BrushScale7{1, 1};
  engine::Ref<engine::GameObject> BubblesStep7;
  engine::Ref<engine::GameObject> TapToTurnOnScreen;
  engine::Ref<engine::GameObject> PerfectCleanScreen;
  bool isStep1Done = false, isStep2Done = false, isStep3Done = false, isStep4Done = false,
       isStep5Done = false, isStep6Done = false, isStep7Done = false, isStep8Done = false;

  std::string themeWord() const override { return "Mobile"; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;
  void onDestroy() override;

  void StartStep1();
  void StartStep2();
  void StartStep3() { chain_.start(3); }
  void StartStep4() { chain_.start(4); }
  void StartStep5() { chain_.start(5); }
  void StartStep6();
  void StartStep7() { chain_.start(7); }
  void StartStep8();
  // Steps 1 and 2 are bound to the sheets' flip events, 3, 4, 5 and 7 to the tools'
  // OnScratchComplete; 6 is called by the protector, 8 by the tap on the phone.
  void Step1Done();
  void Step2Done();
  void Step3Done() { chain_.done(3); }
  void Step4Done() { chain_.done(4); }
  void Step5Done() { chain_.done(5); }
  void Step6Done();
  void Step7Done();
  void Step8Done();
  void HeartCompletion();

  // The rub steps 3, 4, 5 and 7 as a table (rows 0 to 3), built when the level starts.
  const kit::scratch::RubSteps& rubSteps() const { return steps_; }
  // Where a rub step's tool rests once slid in, and its tip there (world).
  static engine::Vec3 restingTip(const kit::scratch::RubStep& step);

 private:
  engine::Routine startSequence();
  std::vector<kit::scratch::RubStep> stepTable() const;
  kit::scratch::RubSteps steps_;
  kit::StepChain chain_{*this, steps_};
};

}  // namespace spruce
