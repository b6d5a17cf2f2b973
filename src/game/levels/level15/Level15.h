#pragma once
// Level 15, make-up kit: open the kit, pick the sixteen broken pieces out of its pans with the
// tweezers into the jars of their colours, scrub the emptied pans twice, let the pan holder
// slide away, pour soap on five spots, spread it and scrub it off, pour a second bottle, spread
// and scrub again, grind the pieces in the jars, pour the powders into four pans, press the
// powder, spread glue and put the four pans back into the kit.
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
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace spruce {

class BasicDrag;
class PaintDragNew;
class RubsheetManager;
class Lvl15DetectPeice;
class Lvl15PourPowder;

class Level15 : public LevelBase {
  SPRUCE_COMPONENT(Level15, LevelBase)

  static inline engine::Ref<Level15> instance;

  // AllClips: 0 soap pouring, 1 grinder, 2 step sound, 3 the kit and the second bottle.
  engine::Ref<engine::GameObject> KitClosedMain, KitOpenedMain;
  bool kitOpened = false;

  int currentPeice = 0;
  int totalPeices = 16;
  bool peicesDone = false;
  std::vector<int> JarNumbers;  // pieces each jar still expects, by jar index
  engine::Ref<Lvl15DetectPeice> ToolDetector;
  engine::Ref<BasicDrag> ToolStep1;
  std::vector<engine::Ref<engine::GameObject>> Jars;

  engine::Ref<PaintDragNew> ToolStep2, ToolStep3;
  engine::Ref<RubsheetManager> PaintManagerStep2, PaintManagerStep3;
  engine::Ref<engine::Transform> PlatesHolder;

  std::vector<engine::Ref<engine::Collider2D>> SoapDetectors;
  std::vector<engine::Ref<engine::GameObject>> Bottles;
  engine::Ref<BasicDrag> ToolStep5;
  bool soapDone = false;
  int soapAdded = 0;
  int soapTotal = 5;
  int bottleTempIndex = 0;

  engine::Ref<PaintDragNew> ToolStep6;
  std::vector<engine::Ref<engine::SpriteRenderer>> Soaps;
  engine::Ref<RubsheetManager> PaintManagerStep6;
  engine::Ref<engine::GameObject> KitSoap;
  engine::Ref<PaintDragNew> ToolStep7;
  std::vector<engine::Ref<engine::GameObject>> ObjsToEnableStep7, ObjsToDisableStep7;
  engine::Ref<RubsheetManager> PaintManagerStep7A, PaintManagerStep7B;

  engine::Ref<BasicDrag> ToolStep8;
  engine::Ref<engine::GameObject> Bottle2;
  std::vector<engine::Ref<engine::GameObject>> ObjsToEnableStep8, ObjsToDisableStep8;

  engine::Ref<PaintDragNew> ToolStep9;
  engine::Ref<engine::SpriteRenderer> SoapStep9;
  engine::Ref<RubsheetManager> PaintManagerStep9;
  engine::Ref<engine::GameObject> KitSoap2;
  engine::Ref<PaintDragNew> ToolStep10;
  std::vector<engine::Ref<engine::GameObject>> ObjsToEnableStep10, ObjsToDisableStep10;
  engine::Ref<RubsheetManager> PaintManagerStep10A, PaintManagerStep10B;

  // The grinder.
  std::vector<engine::Ref<engine::GameObject>> ObjsToEnableStep14, ObjsToDisableStep14;
  std::vector<engine::Ref<engine::GameObject>> MachinesInJar;
  engine::Ref<BasicDrag> ToolStep14;
  bool machineDone = false;
  int machineCurrent = 0;
  int machineTotal = 4;

  // The powder.
  std::vector<engine::Ref<engine::GameObject>> ObjsToEnableStep15, ObjsToDisableStep15;
  std::vector<engine::Ref<engine::GameObject>> JarsToDrag;
  bool pourDone = false;
  int pourCurrent = 0;
  int pourTotal = 4;
  engine::Ref<engine::Transform> PlateCleanedHolder;
  std::vector<engine::Ref<Lvl15PourPowder>> AllPours;

  // Pressing and glue.
  engine::Ref<PaintDragNew> ToolStep16;
  engine::Ref<RubsheetManager> PaintManagerStep16;
  engine::Ref<engine::GameObject> FinalPowder;
  std::vector<engine::Ref<engine::GameObject>> Final_S;
  std::vector<engine::Ref<engine::Transform>> Plates;
  engine::Ref<PaintDragNew> ToolStep17;
  engine::Ref<RubsheetManager> PaintManagerStep17;
  engine::Ref<engine::GameObject> Glue;
  std::vector<engine::Ref<engine::GameObject>> ObjsToEnableStep17, ObjsToDisableStep17;

  // The pans back.
  std::vector<engine::Ref<engine::GameObject>> ObjsToEnableStep18, ObjsToDisableStep18;
  engine::Ref<engine::Transform> KitLast;
  engine::Ref<engine::GameObject> KitLastTop;
  bool plateFinalDone = false;
  int plateFinalCurrent = 0;
  int plateFinalTotal = 4;

  std::string themeWord() const override { return "MakeupClean"; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;
  void onDestroy() override;

  void EnableKit();
  void EnablePick();
  void PeicePlaced(int jarIndex);
  void PeicePlacedCompleteCalled();
  void StartStep2();
  void StartStep3() { chain_.start(3); }
  void StartStep4();
  void Step4Done();
  void StartStep5();
  void SoapAdded(int bottleIndex);
  void EnableToolStep5();
  void Step5Done();
  void Step5DoneCompleteCalled();
  void StartStep6() { chain_.start(6); }
  void StartStep7() { chain_.start(7); }
  void StartStep8();
  void Step8Done();
  // Once: a second call starts nothing twice.
  void Step8DoneCompleteCalled();
  void StartStep9() { chain_.start(9); }
  void StartStep10() { chain_.start(10); }
  void StartStep14();
  void MachineDoneStep14(int jar);
  void Step14Done();
  void StartStep15();
  void PourDoneStep15(int pourIndex);
  void Step15Done();
  void StartStep16() { chain_.start(16); }
  void StartStep17() { chain_.start(17); }
  void StartStep18();
  void Step18Done();
  // Bound in the template to the rub tools' OnScratchComplete; each runs once.
  void Step2Done() { chain_.done(2); }
  void Step3Done() { chain_.done(3); }
  void Step6Done();
  void Step7Done() { chain_.done(7); }
  void Step9Done();
  void Step10Done() { chain_.done(10); }
  void Step16Done();
  void Step17Done() { chain_.done(17); }
  void Step2Heart();
  void Step3Heart();
  void Step6Heart();
  void Step7Heart();
  void Step9Heart();
  void Step10Heart();
  void Step16Heart();
  void Step17Heart();
  void StepCompletionSFX();

  // The rub steps 2, 3, 6, 7, 9, 10, 16 and 17 as a table, built at start.
  const kit::scratch::RubSteps& rubSteps() const { return steps_; }
  // The table row of rub step `step`, or -1.
  static int rowOf(int step);
  bool step8Done() const { return step8Done_; }

 private:
  engine::Routine startSequence();
  engine::Routine pourRoutine(int index);
  engine::Routine showKitTopLater();
  void buildSteps();
  kit::scratch::RubSteps steps_;
  kit::StepChain chain_{*this, steps_};
  std::vector<bool> jarsDone_;
  bool step4Done_ = false;
  bool step5Done_ = false;
  bool step8Done_ = false;
};

}  // namespace spruce
