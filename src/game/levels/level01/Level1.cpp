/*
 * Runs a level in three steps: two dustbins are dragged into place, the garbage is thrown away by
 * kind, and the floor is brushed clean. Each thrown item goes to the counter of its kind, and once
 * the three kinds are done the brush is released. Its completion event pauses the game, raises the
 * camera and, on the camera's arrival, finishes the level. A tutorial flag, set on the first play
 * only, decides whether the garbage can be dragged at once and which hand hints appear.
 */
#include "game/levels/level01/Level1.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/data/Prefs.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/core/GameManager.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level01/Lvl1DetectBin.h"
#include "game/levels/level01/Lvl1DetectDustbinTarget.h"
#include "game/levels/level01/Lvl1PlaceItem.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"

using namespace engine;

namespace spruce {

// The names are used as strings: TryEnableBrush invokes EnableHandForBrush by name, and validate
// looks for a binding to BrushComplete. A renamed method needs its string changed in those places
// too.
SPRUCE_REGISTER(Level1, m("fruitThrown", &Level1::fruitThrown);
                m("paperThrown", &Level1::paperThrown); m("bottleThrown", &Level1::bottleThrown);
                m("EnableAllItems", &Level1::EnableAllItems);
                m("TryEnableBrush", &Level1::TryEnableBrush);
                m("BrushComplete", &Level1::BrushComplete);
                m("ShowHandOn2ndDustbin", &Level1::ShowHandOn2ndDustbin);
                m("ShowHandOnItem", &Level1::ShowHandOnItem); m("HideHand", &Level1::HideHand);
                m("ShowHandHolder", &Level1::ShowHandHolder);
                m("HideHandHolder", &Level1::HideHandHolder);
                m("EnableHandForBrush", &Level1::EnableHandForBrush);
                m("DisableHandForBrush", &Level1::DisableHandForBrush);)

namespace {
// Stored in the player's preferences; another key would show the tutorial again to players who
// have had it.
constexpr const char* kTutorialKey = "Level1Tut";
constexpr int kBrushShakeLoops = 6;
constexpr float kHeartScale = 0.33f;
constexpr float kHeartTime = 0.5f;
// The local y the camera ends at, not an amount added to its present height.
constexpr float kCameraRiseY = 0.8f;
constexpr float kCameraDelay = 0.5f;
constexpr float kCameraTime = 1.0f;
constexpr float kFinishDelay = 2.0f;
}  // namespace

void Level1::fields(Fields& f) {
  Super::fields(f);
  f("AllItems", AllItems);
  f("AllItemDrags", AllItemDrags);
  f("AllItemDetectors", AllItemDetectors);
  f("DustbinFruitDrag", DustbinFruitDrag);
  f("DustbinBottleDrag", DustbinBottleDrag);
  f("DustbinFruit", DustbinFruit);
  f("DustbinBottle", DustbinBottle);
  f("DustbinFruitTarget", DustbinFruitTarget);
  f("DustbinBottleTarget", DustbinBottleTarget);
  f("DustbinFruitHead", DustbinFruitHead);
  f("DustbinPaperHead", DustbinPaperHead);
  f("DustbinBottleHead", DustbinBottleHead);
  f("fruitsTotal", fruitsTotal);
  f("papersTotal", papersTotal);
  f("bottlesTotal", bottlesTotal);
  f("brushDrag", brushDrag);
  f("PaintManager", PaintManager);
  f("rubsheet", rubsheet);
  f("Hearts1", Hearts1);
  f("Hearts", Hearts);
  f("StarParticle", StarParticle);
  f("HandHolder", HandHolder);
  f("Hand", Hand);
  f("HandFinger", HandFinger);
  f("HandForBrush", HandForBrush);
  f("HandsToDisable", HandsToDisable);
}

// A template that would leave the level unable to finish (an item that never goes live, a kind
// that never completes, a mouth of the wrong kind) is refused.
void Level1::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  // The three lists are parallel: index i stands for one item in each. A mismatch is reported but
  // the loop still runs, which is why the other two lists are checked against their own sizes
  // before indexing.
  size_t n = AllItemDrags.size();
  if (AllItems.size() != n || AllItemDetectors.size() != n)
    problems.push_back("AllItems, AllItemDrags and AllItemDetectors have " +
                       std::to_string(AllItems.size()) + ", " + std::to_string(n) + " and " +
                       std::to_string(AllItemDetectors.size()) + " entries; they must match");
  // Indexed by the value of the item kind. The totals below must stay in that same order, fruit,
  // paper, bottle, because both are read with one index k.
  std::array<int, 3> kinds{};
  for (size_t i = 0; i < n; ++i) {
    std::string at = "[" + std::to_string(i) + "]";
    const BasicDrag* drag = AllItemDrags[i].get();
    // An unset drag ends the checks for this index, so its item is not counted and the total of
    // its kind may be reported as well.
    if (!drag) {
      problems.push_back("AllItemDrags" + at + " is not set");
      continue;
    }
    if (i < AllItemDetectors.size()) {
      // Matching by the drag it drives catches two swapped entries even when the list lengths
      // agree. Only a detector that matches adds to the count of its kind.
      const Lvl1DetectBin* det = AllItemDetectors[i].get();
      if (!det)
        problems.push_back("AllItemDetectors" + at + " is not set");
      else if (det->Tool.get() != drag)
        problems.push_back("AllItemDetectors" + at + " drives another drag than AllItemDrags" + at +
                           " ('" + drag->gameObject().name + "'): the lists are out of order");
      else if (isBinType(det->itemType))
        ++kinds[size_t(det->itemType)];
    }
    if (i < AllItems.size()) {
      // The collider may sit on a child of the drag's object, so the search goes up through the
      // parents.
      const Collider2D* c = AllItems[i].get();
      if (!c)
        problems.push_back("AllItems" + at + " is not set");
      else if (c->gameObject().getComponentInParent<BasicDrag>() != drag)
        problems.push_back("AllItems" + at + " is not a collider of AllItemDrags" + at + " ('" +
                           drag->gameObject().name + "')");
    }
  }
  // A total above the number of items could not be reached: fruitsTotal 4 with three fruit items
  // would leave FruitsDone unset and the brush locked.
  const std::pair<int, const char*> totals[] = {
      {fruitsTotal, "fruitsTotal"}, {papersTotal, "papersTotal"}, {bottlesTotal, "bottlesTotal"}};
  for (int k = 0; k < 3; ++k)
    if (kinds[size_t(k)] != totals[k].first)
      problems.push_back(std::string(totals[k].second) + " is " + std::to_string(totals[k].first) +
                         " but " + std::to_string(kinds[size_t(k)]) + " items are of kind " +
                         binTypeName(Lvl1ItemBinType(k)));
  auto need = [&](bool set, const char* name) {
    if (!set) problems.push_back(std::string(name) + " is not set");
  };
  need(bool(DustbinFruitDrag), "DustbinFruitDrag");
  need(bool(DustbinBottleDrag), "DustbinBottleDrag");
  need(DustbinFruit && DustbinBottle, "DustbinFruit or DustbinBottle");
  need(DustbinFruitTarget && DustbinBottleTarget, "DustbinFruitTarget or DustbinBottleTarget");
  need(bool(brushDrag), "brushDrag");
  need(PaintManager && rubsheet, "PaintManager or rubsheet (the dirty floor)");
  // These checks mirror TryEnableBrush and BrushComplete: the first unlocks a brush that must have
  // been locked until then, the second is reached through the brush's completion event.
  if (const PaintDragNew* brush = brushDrag.get()) {
    if (!brush->cannotBrush)
      problems.push_back("the brush must start with cannotBrush set (it waits for the garbage)");
    if (PaintManager && brush->PaintManager.get() != PaintManager.get())
      problems.push_back("the brush rubs another surface than PaintManager");
    if (!brush->eraseProgress) problems.push_back("the brush has no eraseProgress to finish by");
    bool bound = false;
    // Both the target and the method have to match; a BrushComplete bound on another object does
    // not count.
    for (auto& b : brush->OnScratchComplete.bindings)
      bound = bound || (b.target.get() == this && b.method == "BrushComplete");
    if (!bound)
      problems.push_back(
          "the brush's OnScratchComplete is not bound to this level's BrushComplete");
  }
  need(Hand && HandFinger && HandHolder && HandForBrush, "a tutorial hand part");
  // Only the fruit and bottle dustbins are dragged into place. Paper has no entry here, but its
  // mouth is checked with the others below.
  const std::pair<const Ref<BasicDrag>*, Lvl1ItemBinType> dustbins[] = {
      {&DustbinFruitDrag, Lvl1ItemBinType::Fruit}, {&DustbinBottleDrag, Lvl1ItemBinType::Bottle}};
  for (auto& [drag, kind] : dustbins) {
    // An unset drag has been reported above, so it is not reported twice.
    if (!*drag) continue;
    auto* det = (*drag)->gameObject().getComponent<Lvl1DetectDustbinTarget>();
    if (!det || det->binType != kind)
      problems.push_back("the " + binTypeName(kind) +
                         " dustbin has no Lvl1DetectDustbinTarget of its kind");
  }
  for (int k = 0; k < 3; ++k) {
    Transform* head = headOf(Lvl1ItemBinType(k));
    std::string kind = binTypeName(Lvl1ItemBinType(k));
    auto* mouth = head ? head->gameObject().getComponent<Lvl1PlaceItem>() : nullptr;
    if (!mouth || mouth->binType != Lvl1ItemBinType(k))
      problems.push_back("Dustbin" + kind + "Head is not a bin mouth of kind " + kind);
  }
}

void Level1::awake() {
  Super::awake();
  instance = this;
  // The rub tool's refusal sound is this level's clip 4.
  PaintDragNew::level1AllClips = [] {
    // Looked up at each call instead of captured, so the rub tool gets null once the level is
    // gone.
    Level1* l = instance.get();
    return l ? &l->AllClips : nullptr;
  };
}

void Level1::onDestroy() {
  // If another Level1 has woken in the meantime, instance already refers to that one and must
  // stay.
  if (instance.get() == this) instance.reset();
  Super::onDestroy();
}

void Level1::start() {
  startRoutine(startSequence());
}

Routine Level1::startSequence() {
  beginLevel(true);
  co_await nextFrame();
  if (Prefs::getInt(kTutorialKey, 0) != 0) {
    // On later plays the bottle dustbin can be dragged straight away. The tutorial path does not
    // reach this call.
    setDragLive(DustbinBottleDrag.get(), true);
    co_return;
  }
  // The flag is stored when the tutorial begins: a player who leaves now sees it no more.
  isTutActive = true;
  Prefs::setInt(kTutorialKey, 1);
  playHand(DustbinFruit, DustbinFruitTarget);
  co_await waitShort;
  startRoutine(HandDisableOnPanels());
  hideHandHolderWhileCarrying(DustbinFruitDrag.get());
  hideHandHolderWhileCarrying(DustbinBottleDrag.get());
  for (auto& d : AllItemDrags) hideHandHolderWhileCarrying(d.get());
}

Transform* Level1::headOf(Lvl1ItemBinType kind) const {
  switch (kind) {
    case Lvl1ItemBinType::Fruit:
      return DustbinFruitHead.get();
    case Lvl1ItemBinType::Paper:
      return DustbinPaperHead.get();
    case Lvl1ItemBinType::Bottle:
      return DustbinBottleHead.get();
  }
  // Reached only by a value outside the three kinds; validate treats the null as a missing mouth.
  return nullptr;
}

// Switches the collider and canDrag together, so an item that is not live gets no presses and
// cannot be dragged by other means either.
void Level1::setDragLive(BasicDrag* drag, bool live) {
  if (!drag) return;
  Collider2D* c = drag->thisCollider.get();
  // Falls back on the drag's own object when thisCollider is not set.
  if (!c) c = drag->getComponent<Collider2D>();
  if (c) c->setEnabled(live);
  drag->canDrag = live;
}

// Step 1: the dustbins ------------------------------------------------------------------------

void Level1::DustbinPlaced(Lvl1ItemBinType kind) {
  if (kind == Lvl1ItemBinType::Fruit) {
    isDustbinFruitPlaced = true;
    sendStepEvent("1a");
    HideHand();
    // Follows HideHand, which would otherwise remove the hint just shown for the second dustbin.
    if (isTutActive) ShowHandOn2ndDustbin();
  } else if (kind == Lvl1ItemBinType::Bottle) {
    isDustbinBottlePlaced = true;
    sendStepEvent("1b");
    // If the bottle dustbin goes in first, the hand stays, because the fruit dustbin it points to
    // is still waiting.
    if (isTutActive && isDustbinFruitPlaced) HideHand();
  } else {
    Log::error("Level1: a dustbin of kind " + binTypeName(kind) + " has no step");
  }
}

void Level1::BothDustbinsPlaced() {
  setHint(1);
  EnableAllItems();
}

// Step 2: the garbage -------------------------------------------------------------------------

void Level1::EnableAllItems() {
  for (auto& c : AllItems)
    if (c) c->setEnabled(true);
  if (isTutActive) {
    // Has to follow the loop above: where an entry of AllItems is also the drag's own collider,
    // enabling it later would undo this. In the tutorial the garbage therefore stays locked here,
    // while ShowHandOnItem takes over.
    for (auto& d : AllItemDrags) setDragLive(d.get(), false);
    ShowHandOnItem();
  } else {
    for (auto& d : AllItemDrags) setDragLive(d.get(), true);
  }
  setStepNumber(2);
}

void Level1::thrown(Lvl1ItemBinType kind) {
  switch (kind) {
    case Lvl1ItemBinType::Fruit:
      return fruitThrown();
    case Lvl1ItemBinType::Paper:
      return paperThrown();
    case Lvl1ItemBinType::Bottle:
      return bottleThrown();
  }
  // Only a value outside the three kinds gets here, since each case returns.
  Log::error("Level1: an item of kind " + binTypeName(kind) + " counts for nothing");
}

void Level1::fruitThrown() {
  // The counter, its total and the done flag go in together; the step event and the try at the
  // brush follow only when countUp returns true.
  if (kit::countUp(fruitsThrown, fruitsTotal, FruitsDone)) {
    sendStepEvent("2a");
    TryEnableBrush();
  }
}

void Level1::bottleThrown() {
  if (kit::countUp(bottlesThrown, bottlesTotal, BottlesDone)) {
    sendStepEvent("2b");
    TryEnableBrush();
  }
}

void Level1::paperThrown() {
  if (kit::countUp(papersThrown, papersTotal, PapersDone)) {
    sendStepEvent("2c");
    TryEnableBrush();
  }
}

// Step 3: the floor ---------------------------------------------------------------------------

void Level1::TryEnableBrush() {
  // Each finished kind tries this, in whatever order the kinds finish. With fruits and papers
  // done, the last bottle is the one that gets through; brushReady_ then stops a repeated call
  // from running the release again.
  if (!FruitsDone || !PapersDone || !BottlesDone || brushReady_) return;
  brushReady_ = true;
  PaintDragNew* brush = brushDrag.get();
  if (brush) {
    kit::shakeUseMeNext(&brush->transform(), kBrushShakeLoops);
    kit::scratch::setCannotBrush(*brush, false);
  }
  kit::scratch::setInput(floor(), true);
  kit::popHearts(Hearts1, kHeartScale, kHeartTime);
  if (brush) kit::scratch::stopParticles(*brush);
  setHint(2);
  if (brush) kit::scratch::setToolLive(*brush, true);
  // Clears the hand left from the garbage step before the brush's own hand is scheduled for half a
  // second later.
  HideHand();
  invoke("EnableHandForBrush", 0.5f);
  if (brush) {
    // The callbacks are stored on the brush, so they hold a Ref and do nothing if the level has
    // gone. Pressing the brush hides the hand and letting go brings it back.
    Ref<Level1> self = this;
    kit::scratch::assignPressRelease(
        *brush,
        [self] {
          if (self) self->DisableHandForBrush();
        },
        [self] {
          if (self) self->EnableHandForBrush();
        });
  }
  setStepNumber(3);
}

void Level1::BrushComplete() {
  // A repeated completion would start a second camera move and finish the level twice.
  if (floorClean_) return;
  floorClean_ = true;
  Ref<Level1> self = this;
  GameManager* g = kit::gm();
  Camera* cam = g ? g->mainCamera.get() : nullptr;
  if (cam) {
    Tweens::localMoveY(&cam->transform(), kCameraRiseY, kCameraTime)
        .setDelay(kCameraDelay)
        .onComplete([self] {
          if (self) self->cameraArrived();
        });
  } else {
    // Without a camera the same 0.5 + 1.0 = 1.5 s pass, so the hearts and the finish come at the
    // usual moment.
    Tweens::delayedCall(
        kCameraDelay + kCameraTime,
        [self] {
          if (self) self->cameraArrived();
        },
        this);
  }
  playClip(1, 3, 0.2f);
  kit::setActive(StarParticle, true);
  sendStepEvent("3");
  // Set while the camera move or the timer is still pending; the level's finish depends on that
  // callback running with the flag on.
  if (g) g->isPaused = true;
  DisableHandForBrush();
}

// Reached from the camera tween or from the timer, whichever BrushComplete chose, so it runs at
// most once per level.
void Level1::cameraArrived() {
  kit::popHearts(Hearts, kHeartScale, kHeartTime);
  finishLevel(kFinishDelay);
}

}  // namespace spruce
