#pragma once
// Level 1, garbage: the player stands two dustbins on their spots, throws 8 fruits, 7 papers and
// 10 bottles into the bin of their kind, then brushes the floor clean; the camera rises and the
// level completes. On the first play on an install a hand shows each move.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/levels/kit/LevelBase.h"
#include "game/levels/kit/ScratchStep.h"
#include "game/levels/level01/Lvl1ItemBinType.h"

namespace engine {
class Collider2D;
}

namespace spruce {

class BasicDrag;
class PaintDragNew;
class RubsheetManager;
class Rubsheet;
class Lvl1DetectBin;

class Level1 : public LevelBase {
  SPRUCE_COMPONENT(Level1, LevelBase)

  static inline engine::Ref<Level1> instance;

  // AllClips: 1 dustbin set down, 2 item sinks into a bin, 3 floor clean, 4 brush pressed while
  // not yet usable (played by the rub tool).
  std::vector<engine::Ref<engine::Collider2D>> AllItems;     // switched on when the items go live
  std::vector<engine::Ref<BasicDrag>> AllItemDrags;          // in teaching order
  std::vector<engine::Ref<Lvl1DetectBin>> AllItemDetectors;  // the same order
  engine::Ref<BasicDrag> DustbinFruitDrag, DustbinBottleDrag;
  engine::Ref<engine::Transform> DustbinFruit, DustbinBottle;
  engine::Ref<engine::Transform> DustbinFruitTarget, DustbinBottleTarget;
  engine::Ref<engine::Transform> DustbinFruitHead, DustbinPaperHead, DustbinBottleHead;
  bool isDustbinFruitPlaced = false, isDustbinBottlePlaced = false;
  int fruitsTotal = 8, papersTotal = 7, bottlesTotal = 10;
  int fruitsThrown = 0, papersThrown = 0, bottlesThrown = 0;
  bool FruitsDone = false, PapersDone = false, BottlesDone = false;
  // The floor brush; its template sets cannotBrush until the garbage is gone.
  engine::Ref<PaintDragNew> brushDrag;
  // The dirty floor (a scrub-off surface) and its painter.
  engine::Ref<RubsheetManager> PaintManager;
  engine::Ref<Rubsheet> rubsheet;
  std::vector<engine::Ref<engine::GameObject>> Hearts1;  // all garbage thrown
  std::vector<engine::Ref<engine::GameObject>> Hearts;   // the floor clean
  engine::Ref<engine::GameObject> StarParticle;
  // Tutorial.
  bool isTutActive = false;
  engine::Ref<engine::GameObject> HandHolder;
  engine::Ref<engine::Transform> Hand, HandFinger, HandForBrush;
  std::vector<engine::Ref<engine::GameObject>> HandsToDisable;
  engine::RoutineHandle playHandCo;
  int currentItem = 0;
  engine::Wait waitShort{0.5}, waitMove{0.8}, waitTap{0.2};

  std::string themeWord() const override { return "Garbage"; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;
  void onDestroy() override;

  // One item of a kind is in its bin.
  void fruitThrown();
  void paperThrown();
  void bottleThrown();
  void thrown(Lvl1ItemBinType kind);
  // A dustbin was dropped on its spot (the step event and the tutorial's next move).
  void DustbinPlaced(Lvl1ItemBinType kind);
  // Both dustbins stand: the garbage goes live.
  void BothDustbinsPlaced();
  void EnableAllItems();
  void TryEnableBrush();
  // Bound in the template to the brush's OnScratchComplete.
  void BrushComplete();

  // Tutorial.
  void ShowHandOn2ndDustbin();
  void ShowHandOnItem();
  void HideHand();
  void ShowHandHolder();
  void HideHandHolder();
  void EnableHandForBrush();
  void DisableHandForBrush();
  engine::Routine PlayHandAnim(engine::Ref<engine::Transform> from,
                               engine::Ref<engine::Transform> to);
  engine::Routine HandDisableOnPanels();

  // The bin mouth of a kind (a hand end point), or null for a kind with none.
  engine::Transform* headOf(Lvl1ItemBinType kind) const;
  ScratchSurface floor() const { return {PaintManager, rubsheet}; }

 private:
  engine::Routine startSequence();
  void playHand(const engine::Ref<engine::Transform>& from,
                const engine::Ref<engine::Transform>& to);
  static void setDragLive(BasicDrag* drag, bool live);
  void hideHandHolderWhileCarrying(BasicDrag* drag);
  void cameraArrived();
  bool brushReady_ = false;
  bool floorClean_ = false;
};

}  // namespace spruce
