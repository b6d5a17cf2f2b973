#pragma once
// Level 16, keyboard: six rub steps clean a keyboard (dirt, crumbs, sticky marks, soap foam
// painted on, foam and dust rinsed off, the soap's residue), a key puller pulls all 84 keys
// off, the bare board is wiped, and the keys fly back from a tray while the player holds it.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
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
class Lvl16PickKey;

class Level16 : public LevelBase {
  SPRUCE_COMPONENT(Level16, LevelBase)

  static inline engine::Ref<Level16> instance;

  // AllClips: 0 a step is done, 1 a key is pulled, 2 a key is put back.
  engine::Ref<PaintDragNew> ToolStep1, ToolStep2, ToolStep3;
  engine::Ref<RubsheetManager> PaintManagerStep1, PaintManagerStep2, PaintManagerStep3;
  engine::Ref<PaintDragNew> ToolStep4;
  engine::Ref<RubsheetManager> PaintManagerStep4;
  engine::Ref<engine::GameObject> ShowerSoap, WashDust;
  engine::Ref<engine::GameObject> ShowerSoapRemoveable, WashDustRemoveable;
  engine::Ref<engine::SpriteRenderer> ShowerSoapLower;
  engine::Ref<PaintDragNew> ToolStep5;
  engine::Ref<RubsheetManager> PaintManagerStep5_A, PaintManagerStep5_B;
  engine::Ref<PaintDragNew> ToolStep6;
  engine::Ref<RubsheetManager> PaintManagerStep6;
  engine::Ref<BasicDrag> ToolStep7;
  engine::Ref<Lvl16PickKey> ToolStep7Detector;
  bool keyDone = false;
  int keyRemoved = 0;
  int keyTotal = 84;
  engine::Ref<PaintDragNew> ToolStep8;
  engine::Ref<RubsheetManager> PaintManagerStep8;
  engine::Ref<engine::Transform> KeysToPlace;

  std::string themeWord() const override { return "Keyboard"; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;
  void onDestroy() override;

  void StartStep1() { chain_.start(1); }
  void StartStep2() { chain_.start(2); }
  void StartStep3() { chain_.start(3); }
  void StartStep4() { chain_.start(4); }
  void StartStep5() { chain_.start(5); }
  void StartStep6() { chain_.start(6); }
  void StartStep7();
  void StartStep8() { chain_.start(8); }
  void StartStep9();
  // Bound in the template to the rub tools' OnScratchComplete; each runs once.
  void Step1Done() { chain_.done(1); }
  void Step2Done() { chain_.done(2); }
  void Step3Done() { chain_.done(3); }
  void Step4Done();
  void Step5Done() { chain_.done(5); }
  void Step6Done() { chain_.done(6); }
  void Step8Done() { chain_.done(8); }
  // The puller pulled a key off the board.
  void KeyRemovedStep7();
  void Step7Done();
  void Step7DoneCompleteCall();
  // The tray has sent its last key.
  void Step9Done();
  void StepDone_Heart();
  void StepCompletionSFX();

  // The rub steps 1 to 6 and 8 as a table (row 6 is step 8), built at start.
  const kit::scratch::RubSteps& rubSteps() const { return steps_; }
  static size_t rowOf(int step) { return step == 8 ? 6 : size_t(step - 1); }
  bool stepDone(int step) const { return steps_.isDone(rowOf(step)); }
  bool step7Done() const { return step7Done_; }
  bool step9Done() const { return step9Done_; }

 private:
  engine::Routine startSequence();
  void buildSteps();
  kit::scratch::RubSteps steps_;
  kit::StepChain chain_{*this, steps_};
  bool step7Done_ = false, step9Done_ = false;
};

}  // namespace spruce
