/*
 * Drives a pizza from raw dough to a closed box: rolling, sauce, cheese, tomatoes, olives, oven,
 * slicing and packing. A step usually ends when a tool, topping or cutter calls one of the
 * registered methods, which puts away the finished step's objects, opens the next step and sends a
 * numbered event, "1" to "9". The oven and box scenes run on their own as tweens, coroutines and
 * delayed calls by name. Flags and counters such as sauceDone_ and currentTomato keep repeated
 * reports from passing the same step twice.
 */
#include "game/levels/level12/Level12.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/kit/ScratchStep.h"
#include "game/levels/level12/Lvl12Cutters.h"
#include "game/levels/level12/Lvl12Paint.h"
#include "game/levels/level12/Lvl12Toppings.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"

using namespace engine;

namespace spruce {

// These strings are used at run time. invoke() names StartBaking, StartSlicing and
// StartPlacingInBox, and validate() looks for event bindings to SauceSpread and PaneerSpread, so a
// renamed method needs its string changed in both places.
SPRUCE_REGISTER(Level12, m("DisableHeartDetector", &Level12::DisableHeartDetector);
                m("ShowCompletionHeart", &Level12::ShowCompletionHeart);
                m("DoughPlaced", &Level12::DoughPlaced); m("DoughSpread", &Level12::DoughSpread);
                m("DoughSpreadCompleteCall", &Level12::DoughSpreadCompleteCall);
                m("SauceSpread", &Level12::SauceSpread); m("PaneerSpread", &Level12::PaneerSpread);
                m("StartTomatoes", &Level12::StartTomatoes);
                m("StartOlives", &Level12::StartOlives); m("TomatoPlaced", &Level12::TomatoPlaced);
                m("OlivesPlaced", &Level12::OlivesPlaced); m("StartBaking", &Level12::StartBaking);
                m("PlacePizzaInMachine", &Level12::PlacePizzaInMachine);
                m("StartSlicing", &Level12::StartSlicing); m("CutterDone", &Level12::CutterDone);
                m("StartPlacingInBox", &Level12::StartPlacingInBox);
                m("PlaceInBox", &Level12::PlaceInBox);)

namespace {
constexpr float kStartWait = 0.05f;
constexpr float kHeartUp = 0.2f, kHeartHold = 0.5f, kHeartDown = 0.2f;
constexpr int kHeartClip = 7, kOvenStartClip = 1, kLastLampClip = 2, kLidClip = 4, kOutClip = 5;
constexpr float kStepDelay = 1.0f;
// The oven.
constexpr float kToOvenTime = 1.0f;
constexpr float kMachineX = 2.685f, kMachineDelay = 1.0f, kMachineTime = 1.0f;
constexpr float kLampWait = 0.3f;
constexpr float kGrillX = -1.4f, kGrillTime = 1.0f;
constexpr float kHumFade = 0.5f;
// The conveyor.
constexpr float kWoodX = -4.5f, kWoodDelay = 0.2f, kWoodTime = 1.0f;
// The area and the belt both set off after 1 s. The belt arrives at 1 + 5 = 6 s, while the area's
// first slide would last until 1 + 6 = 7 s, so it is still running when the second one has to
// begin.
constexpr float kAreaX1 = -6.0f, kAreaTime1 = 6.0f, kAreaDelay = 1.0f;
constexpr float kBeltX = 4.85f, kBeltTime = 5.0f;
constexpr float kAreaX2 = -11.7f, kAreaTime2 = 1.0f;
constexpr float kBakedScale = 1.5022f, kBakedX = 19.75f, kBakedTime = 1.0f;
constexpr float kOutClipDelay = 0.2f;
// The box.
constexpr float kIntoBoxWait = 1.5f, kLidWait = 0.5f, kLidClipDelay = 1.0f;
constexpr float kBoxUpY = 2.0f, kBoxUpTime = 1.0f;
constexpr float kFinishDelay = 1.0f;

// Counts the placements below `root` that tell the level about `kind`.
int notificationsOf(const GameObject& root, Lvl12VegType kind) {
  int n = 0;
  for (const Lvl12Placement* p : root.getComponentsInChildren<Lvl12Placement>(true))
    if (p->vegType == kind) ++n;
  return n;
}
}  // namespace

void Level12::fields(Fields& f) {
  Super::fields(f);
  f("AllHeartDetectors", AllHeartDetectors);
  f("HeartCompletion", HeartCompletion);
  f("HeartCompletion2", HeartCompletion2);
  f("Belna", Belna);
  f("BelnaItemsToEnable", BelnaItemsToEnable);
  f("BelnaItemsToDisable", BelnaItemsToDisable);
  f("SauceBowl", SauceBowl);
  f("sauceItemsToDisable", sauceItemsToDisable);
  f("_SaucePaintManager", _SaucePaintManager);
  f("_SauceEraseProgress", _SauceEraseProgress);
  f("SauceTapPainter", SauceTapPainter);
  f("PaneerBowl", PaneerBowl);
  f("paneerItemsToDisable", paneerItemsToDisable);
  f("_PaneerPaintManager", _PaneerPaintManager);
  f("_PaneerEraseProgress", _PaneerEraseProgress);
  f("PaneerTapPainter", PaneerTapPainter);
  f("ItemParent", ItemParent);
  f("totalTomatoes", totalTomatoes);
  f("AllTomatoes", AllTomatoes);
  f("TomatoHolder", TomatoHolder);
  f("TomatoIndicators", TomatoIndicators);
  f("totalOlives", totalOlives);
  f("AllOlives", AllOlives);
  f("OlivesHolder", OlivesHolder);
  f("OlivesIndicators", OlivesIndicators);
  f("PreLevelAsset", PreLevelAsset);
  f("PizzaHolder", PizzaHolder);
  f("PizzaHolderTarget", PizzaHolderTarget);
  f("Machine", Machine);
  f("MachineSource", MachineSource);
  f("GrillHolder", GrillHolder);
  f("GrillOff", GrillOff);
  f("GrillOn", GrillOn);
  f("LightsOff", LightsOff);
  f("LightsOn", LightsOn);
  f("PizzaInMachine", PizzaInMachine);
  f("PizzaTargetInMachine", PizzaTargetInMachine);
  f("Wood", Wood);
  f("DoughMachine", DoughMachine);
  f("DoughBaked", DoughBaked);
  f("DoughSlice", DoughSlice);
  f("totalCutter", totalCutter);
  f("CutterMain", CutterMain);
  f("AllCutters", AllCutters);
  f("PizzaSliced", PizzaSliced);
  f("PizzaPlaceDetector", PizzaPlaceDetector);
  f("Cap", Cap);
  f("CapAnimated", CapAnimated);
  f("PizzaInnerBox", PizzaInnerBox);
  f("PizzaHolderBox", PizzaHolderBox);
}

void Level12::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  kit::requireEach(problems, {{"Belna (the rolling pin)", bool(Belna)},
                              {"SauceBowl", bool(SauceBowl)},
                              {"PaneerBowl", bool(PaneerBowl)},
                              {"_SaucePaintManager", bool(_SaucePaintManager)},
                              {"_PaneerPaintManager", bool(_PaneerPaintManager)},
                              {"_SauceEraseProgress", bool(_SauceEraseProgress)},
                              {"_PaneerEraseProgress", bool(_PaneerEraseProgress)},
                              {"SauceTapPainter", bool(SauceTapPainter)},
                              {"PaneerTapPainter", bool(PaneerTapPainter)},
                              {"ItemParent", bool(ItemParent)},
                              {"OlivesHolder", bool(OlivesHolder)}});
  kit::requireSet(problems, "AllHeartDetectors", AllHeartDetectors);
  // The core ends a paint stroke only for the tools it knows of.
  for (const Ref<Lvl12TapPainter>& p : {SauceTapPainter, PaneerTapPainter}) {
    // An unset painter has already been reported by requireEach() above, and the lines below would
    // dereference it.
    if (!p) continue;
    bool listed = false;
    for (const Ref<GameObject>& o : AllDrags3) listed = listed || o.get() == &p->gameObject();
    if (!listed)
      problems.push_back("paint tool '" + p->gameObject().name + "' is missing from AllDrags3");
  }
  // Nothing in this class calls SauceSpread() or PaneerSpread() directly; the paint tools reach
  // them through this event. Without the binding the level would stay at that step.
  if (SauceTapPainter && !kit::isBound(SauceTapPainter->OnScratchComplete, this, "SauceSpread"))
    problems.push_back("SauceTapPainter's OnScratchComplete is not bound to SauceSpread");
  if (PaneerTapPainter && !kit::isBound(PaneerTapPainter->OnScratchComplete, this, "PaneerSpread"))
    problems.push_back("PaneerTapPainter's OnScratchComplete is not bound to PaneerSpread");
  // The level prepares and clears the surface it holds itself. A tool painting on a different one
  // would work on a surface that these steps never touch.
  if (SauceTapPainter && SauceTapPainter->PaintManager != _SaucePaintManager)
    problems.push_back("SauceTapPainter paints another surface than _SaucePaintManager");
  if (PaneerTapPainter && PaneerTapPainter->PaintManager != _PaneerPaintManager)
    problems.push_back("PaneerTapPainter paints another surface than _PaneerPaintManager");
  validateToppings(problems);
  validateOvenAndCutters(problems);
}

// Each placed topping tells the level once; a count the template cannot reach, or one it
// passes, would leave the step stuck or end it early.
void Level12::validateToppings(std::vector<std::string>& problems) const {
  const GameObject& root = gameObject();
  int tomatoes = notificationsOf(root, Lvl12VegType::Tomato);
  int olives = notificationsOf(root, Lvl12VegType::Olive);
  if (tomatoes != totalTomatoes)
    problems.push_back("totalTomatoes is " + std::to_string(totalTomatoes) + " but " +
                       std::to_string(tomatoes) + " tomato placements tell the level");
  if (olives != totalOlives)
    problems.push_back("totalOlives is " + std::to_string(totalOlives) + " but " +
                       std::to_string(olives) + " olive placements tell the level");
  kit::requireSet(problems, "AllTomatoes", AllTomatoes);
  kit::requireSet(problems, "AllOlives", AllOlives);
}

void Level12::validateOvenAndCutters(std::vector<std::string>& problems) const {
  kit::requireEach(problems, {{"PreLevelAsset", bool(PreLevelAsset)},
                              {"PizzaHolder", bool(PizzaHolder)},
                              {"PizzaHolderTarget", bool(PizzaHolderTarget)},
                              {"Machine", bool(Machine)},
                              {"GrillHolder", bool(GrillHolder)},
                              {"DoughMachine", bool(DoughMachine)},
                              {"DoughBaked", bool(DoughBaked)},
                              {"PizzaPlaceDetector", bool(PizzaPlaceDetector)},
                              {"PizzaHolderBox", bool(PizzaHolderBox)}});
  // lamps() switches exactly three pairs, one off and one on at the same index.
  kit::requireCount(problems, "LightsOff", LightsOff, 3);
  kit::requireCount(problems, "LightsOn", LightsOn, 3);
  // CutterDone() uses one counter both as the index into AllCutters and against totalCutter. With
  // totalCutter 5 and four cutters, the fourth call would look for a cutter at index 4, which does
  // not exist.
  if (totalCutter != int(AllCutters.size()))
    problems.push_back("totalCutter is " + std::to_string(totalCutter) + " but AllCutters has " +
                       std::to_string(AllCutters.size()));
  kit::requireSet(problems, "AllCutters", AllCutters);
  for (size_t i = 0; i < AllCutters.size(); ++i)
    if (GameObject* c = AllCutters[i].get())
      if (!c->getComponent<Lvl12Cutter>() && !c->getComponent<Lvl12CutterAnim>())
        problems.push_back("AllCutters[" + std::to_string(i) + "] '" + c->name +
                           "' is neither a turned nor a tapped cutter");
  // The pizza in front of the oven is pressed only once the grill is hot.
  if (BasicDrag* p = PizzaHolderTarget.get()) {
    if (p->canDrag) problems.push_back("PizzaHolderTarget starts with canDrag set");
    if (auto* c = p->getComponent<Collider2D>(); c && c->enabled())
      problems.push_back("PizzaHolderTarget starts with its collider on");
  }
}

void Level12::awake() {
  Super::awake();
  instance = this;
}

void Level12::start() {
  startRoutine(begin());
}

// The holder must be active before the wait and hidden after it: the wait is what gives the olives
// time to start. StartOlives() shows the holder again when their turn comes.
Routine Level12::begin() {
  // The olives' placements start (and hook their drags) in this moment.
  kit::setActive(OlivesHolder, true);
  beginLevel();
  co_await wait(kStartWait);
  kit::setActive(OlivesHolder, false);
  DisableHeartDetector(0);
  // Both paint surfaces hide their paint from the start (the rolling step prepares them again).
  prepareSurface(_SaucePaintManager, _SauceEraseProgress);
  prepareSurface(_PaneerPaintManager, _PaneerEraseProgress);
}

void Level12::setAll(const std::vector<Ref<GameObject>>& list, bool on) {
  for (auto& g : list) kit::setActive(g, on);
}

// Switches every detector on and then the chosen one off, so a valid index leaves exactly that one
// off. An index outside the list, such as the -1 passed by DoughPlaced() and StartBaking(), leaves
// them all on. The calls run 0 at the start, then -1, 1 for the sauce, 2 for the cheese, 3 for the
// tomatoes and -1 for the oven.
void Level12::DisableHeartDetector(int index) {
  setAll(AllHeartDetectors, true);
  if (index >= 0 && index < int(AllHeartDetectors.size()))
    kit::setActive(AllHeartDetectors[size_t(index)], false);
}

// Grows the object from nothing, holds it and shrinks it back to nothing; with the heart's times
// that is 0.2 + 0.5 + 0.2 = 0.9 s. The object stays active at scale 0 afterwards.
void Level12::pop(GameObject* what, float scale, float upTime, float holdTime, float downTime) {
  if (!what) return;
  what->setActive(true);
  Transform* t = &what->transform();
  // Stops a pop that is still running, so that a second call starts over from zero and does not
  // compete with the first one's tweens.
  Tweens::kill(t);
  t->setLocalScale({0, 0, 0});
  Tweens::scale(t, scale, upTime).onComplete([t, holdTime, downTime] {
    Tweens::scale(t, 0.0f, downTime).setDelay(holdTime);
  });
}

void Level12::ShowCompletionHeart() {
  pop(HeartCompletion.get(), 1, kHeartUp, kHeartHold, kHeartDown);
  playClip(0, kHeartClip);
}

void Level12::playCutClip() const {
  playClip(1, World::get().random().range(0, 2));
}

// ---------------------------------------------------------------- dough

void Level12::DoughPlaced() {
  if (isDoughPlaced) return;
  isDoughPlaced = true;
  if (Belna) Belna->gameObject().setActive(true);
  sendStepEvent("1");
  DisableHeartDetector(-1);
}

// Only the first half of the step's end: it shows the heart and arms the rolling pin. The step
// itself closes in DoughSpreadCompleteCall(), when the pin fires its CompleteEvent; with no pin,
// this method stops after the heart.
void Level12::DoughSpread() {
  if (doughSpread_) return;
  doughSpread_ = true;
  ShowCompletionHeart();
  BasicDrag* pin = Belna.get();
  if (!pin) return;
  pin->canCallComplete = true;
  // The callback may run after the level is gone, so it holds a Ref and tests it before use. The
  // tween callbacks further down follow the same pattern.
  Ref<Level12> self = this;
  pin->CompleteEvent.add([self] {
    if (self) self->DoughSpreadCompleteCall();
  });
}

// Called for both surfaces at the start and again after rolling. Input is left off here.
void Level12::prepareSurface(const Ref<RubsheetManager>& m, const Ref<EraseProgress>& p) const {
  kit::safely("paint surface", [&] {
    ScratchSurface s = kit::scratch::surfaceOf(m);
    kit::scratch::prepare(s, SurfaceKind::PaintOn);
    kit::scratch::setInput(s, false);
    // Paint is put on by running the eraser backwards. The manager and the progress must therefore
    // both be in Restore mode, and the progress starts at 1, which stands for a fully hidden
    // picture.
    if (RubsheetManager* manager = m.get()) manager->Mode = Rubsheet::ScratchMode::Restore;
    if (EraseProgress* progress = p.get()) {
      progress->scratchMode = Rubsheet::ScratchMode::Restore;
      progress->currentProgress = 1;
    }
  });
}

// Can be reached from the pin's event and by its registered name, so it has a flag of its own
// besides the one in DoughSpread().
void Level12::DoughSpreadCompleteCall() {
  if (step2Done_) return;
  step2Done_ = true;
  // The bowls keep the order of the steps: the sauce can be picked from here on, the cheese only
  // once SauceSpread() has run.
  if (SauceBowl) SauceBowl->canSelectPaint = true;
  setAll(BelnaItemsToEnable, true);
  setAll(BelnaItemsToDisable, false);
  prepareSurface(_SaucePaintManager, _SauceEraseProgress);
  prepareSurface(_PaneerPaintManager, _PaneerEraseProgress);
  DisableHeartDetector(1);
  Ref<Level12> self = this;
  if (SauceTapPainter)
    SauceTapPainter->SubCompleteEvent.assign([self] {
      if (self) self->ShowCompletionHeart();
    });
  sendStepEvent("2");
}

// ---------------------------------------------------------------- sauce and cheese

void Level12::SauceSpread() {
  // Hands over from sauce to cheese. The sauce bowl is closed and its selection dropped, so the
  // sauce tool is not still chosen while the cheese is being spread.
  if (sauceDone_) return;
  sauceDone_ = true;
  if (PaneerBowl) PaneerBowl->canSelectPaint = true;
  if (SauceBowl) {
    SauceBowl->canSelectPaint = false;
    SauceBowl->ResetSelection();
  }
  setAll(sauceItemsToDisable, false);
  kit::scratch::clearInstantly(kit::scratch::surfaceOf(_SaucePaintManager));
  DisableHeartDetector(2);
  Ref<Level12> self = this;
  if (PaneerTapPainter)
    PaneerTapPainter->SubCompleteEvent.assign([self] {
      if (self) self->ShowCompletionHeart();
    });
  sendStepEvent("3");
}

// Closes the cheese like the sauce, but no bowl follows: the tomatoes are made draggable directly.
void Level12::PaneerSpread() {
  if (paneerDone_) return;
  paneerDone_ = true;
  if (PaneerBowl) {
    PaneerBowl->canSelectPaint = false;
    PaneerBowl->ResetSelection();
  }
  setAll(paneerItemsToDisable, false);
  kit::scratch::clearInstantly(kit::scratch::surfaceOf(_PaneerPaintManager));
  StartTomatoes();
  DisableHeartDetector(3);
  sendStepEvent("4");
}

// ---------------------------------------------------------------- toppings

namespace {
// Opens a row of toppings by setting both the drag flag and the collider. The collider the drag
// names itself comes first, and the one found on its object is the fallback. Empty entries are
// skipped.
void makeDraggable(const std::vector<Ref<BasicDrag>>& items) {
  for (const Ref<BasicDrag>& d : items) {
    if (!d) continue;
    d->canDrag = true;
    if (Collider2D* c = d->thisCollider ? d->thisCollider.get() : d->getComponent<Collider2D>())
      c->setEnabled(true);
  }
}
}  // namespace

void Level12::StartTomatoes() {
  makeDraggable(AllTomatoes);
  kit::setActive(TomatoIndicators, true);
}

void Level12::StartOlives() {
  // begin() hid this holder after the olives had started, so it has to come back before they can
  // be dragged.
  kit::setActive(OlivesHolder, true);
  kit::setActive(OlivesIndicators, true);
  makeDraggable(AllOlives);
}

void Level12::TomatoPlaced() {
  // Goes on only for the placement that completes the count: with a total of 6, the first five
  // calls return here and the sixth opens the olives. Calls after that return here as well.
  if (!kit::countUp(currentTomato, totalTomatoes, tomatoesDone)) return;
  kit::setActive(TomatoHolder, false);
  kit::setActive(TomatoIndicators, false);
  sendStepEvent("5");
  StartOlives();
  ShowCompletionHeart();
}

void Level12::OlivesPlaced() {
  if (!kit::countUp(currentOlives, totalOlives, olivesDone)) return;
  kit::setActive(OlivesIndicators, false);
  sendStepEvent("6");
  // The delay leaves 1 s for the heart, which takes 0.9 s, before the oven scene begins.
  invoke("StartBaking", kStepDelay);
  ShowCompletionHeart();
}

// ---------------------------------------------------------------- oven

void Level12::StartBaking() {
  // Two motions are set off together. The pizza takes 1 s to reach its spot in front of the oven,
  // and the oven waits out that second before sliding in, so the lamps start about 2 s after this
  // call.
  setHint(1);
  if (PizzaHolder && PizzaHolderTarget) {
    Transform* t = &PizzaHolder->transform();
    Transform& to = PizzaHolderTarget->transform();
    Tweens::kill(t);
    Tweens::localMove(t, to.position(), kToOvenTime);
    Tweens::localRotate(t, to.localRotation(), kToOvenTime);
    Ref<Level12> self = this;
    // The move, turn and scale all last kToOvenTime, so the end of this one stands for all three.
    // Then the draggable PizzaHolderTarget takes the place of the moving PizzaHolder.
    Tweens::scale(t, to.localScale(), kToOvenTime).onComplete([self] {
      if (!self) return;
      if (self->PizzaHolderTarget) self->PizzaHolderTarget->gameObject().setActive(true);
      kit::setActive(self->PizzaHolder, false);
    });
  }
  if (Machine) {
    Ref<Level12> self = this;
    Tweens::localMoveX(&Machine->transform(), kMachineX, kMachineTime)
        .setDelay(kMachineDelay)
        .onComplete([self] {
          if (self) self->startRoutine(self->lamps());
        });
  }
  playClip(2, kOvenStartClip);
  DisableHeartDetector(-1);
}

// The lamps change at 0.3, 0.6 and 0.9 s, and the grill then slides for 1 s. Only at its end,
// about 1.9 s in, can the pizza be dragged, and the oven's spot is shown with it.
Routine Level12::lamps() {
  for (size_t i = 0; i < 3; ++i) {
    co_await wait(kLampWait);
    if (i < LightsOff.size()) kit::setActive(LightsOff[i], false);
    if (i < LightsOn.size()) kit::setActive(LightsOn[i], true);
  }
  playClip(2, kLastLampClip);
  if (!GrillHolder) co_return;
  Ref<Level12> self = this;
  Tweens::localMoveX(&GrillHolder->transform(), kGrillX, kGrillTime).onComplete([self] {
    if (!self) return;
    kit::setActive(self->GrillOff, false);
    kit::setActive(self->GrillOn, true);
    if (BasicDrag* p = self->PizzaHolderTarget.get()) {
      if (auto* c = p->getComponent<Collider2D>()) c->setEnabled(true);
      p->canDrag = true;
    }
    kit::setActive(self->PizzaTargetInMachine, true);
    if (AudioSource* hum = self->MachineSource.get()) {
      kit::safely("oven sound", [hum] {
        hum->setEnabled(true);
        // The volume goes to 0 before play() so that the hum fades in from silence.
        hum->volume = 0;
        hum->play();
        Tweens::fade(hum, 1.0f, kHumFade);
      });
    }
  });
}

void Level12::PlacePizzaInMachine() {
  if (PizzaHolderTarget) PizzaHolderTarget->gameObject().setActive(false);
  kit::setActive(PizzaInMachine, true);
  if (Wood) Tweens::localMoveX(&Wood->transform(), kWoodX, kWoodTime).setDelay(kWoodDelay);
  Transform* area = PreLevelAsset ? &PreLevelAsset->transform() : nullptr;
  // Kept so that the belt's callback can stop this slide. Without an area it stays an empty Tween,
  // which the callback does not touch.
  Tween firstSlide;
  if (area) firstSlide = Tweens::localMoveX(area, kAreaX1, kAreaTime1).setDelay(kAreaDelay);
  // Everything that follows hangs on the belt's arrival, including step "7" and the call to
  // StartSlicing(). Without DoughMachine the level goes no further, which is why validate()
  // requires it.
  if (!DoughMachine) return;
  Ref<Level12> self = this;
  Tweens::localMoveX(&DoughMachine->transform(), kBeltX, kBeltTime)
      .setDelay(kAreaDelay)
      .onComplete([self, area, firstSlide] {
        if (!self) return;
        kit::setActive(self->DoughMachine, false);
        kit::setActive(self->DoughBaked, true);
        // The second slide takes over from the first, which would otherwise end a moment
        // later at its own end and pull the area back.
        if (area && self->PreLevelAsset) {
          firstSlide.kill();
          Tweens::localMoveX(area, kAreaX2, kAreaTime2);
        }
        if (GameObject* baked = self->DoughBaked.get()) {
          Tweens::scale(&baked->transform(), kBakedScale, kBakedTime);
          Tweens::localMoveX(&baked->transform(), kBakedX, kBakedTime);
        }
        // The delay equals kBakedTime, 1 s, so the slices replace the baked pizza just as it
        // finishes moving.
        self->invoke("StartSlicing", kStepDelay);
        if (AudioSource* hum = self->MachineSource.get()) {
          Ref<AudioSource> h = hum;
          // The source is switched off only when the fade has ended, so the hum is not cut short.
          // It has its own Ref because this callback does not go through the level.
          Tweens::fade(hum, 0.0f, kHumFade).onComplete([h] {
            if (h) h->setEnabled(false);
          });
        }
        self->playClip(1, kOutClip, kOutClipDelay);
        self->sendStepEvent("7");
      });
}

// ---------------------------------------------------------------- cutters and box

void Level12::StartSlicing() {
  kit::setActive(DoughBaked, false);
  kit::setActive(DoughSlice, true);
  // Only the first cutter appears here; CutterDone() brings on the others one at a time.
  if (auto* first = kit::at(AllCutters, 0, "Level12", "AllCutters")) kit::setActive(*first, true);
}

// Puts the current cutter away and shows the next. With four cutters, calls one to three swap
// them; the fourth raises currentCutter to 4, equal to totalCutter, and falls through to the end
// of the step. From then on cutterDone turns further calls away.
void Level12::CutterDone() {
  if (cutterDone) return;
  if (auto* c = kit::at(AllCutters, currentCutter, "Level12", "AllCutters"))
    kit::setActive(*c, false);
  ++currentCutter;
  if (currentCutter < totalCutter) {
    if (auto* next = kit::at(AllCutters, currentCutter, "Level12", "AllCutters"))
      kit::setActive(*next, true);
    return;
  }
  cutterDone = true;
  invoke("StartPlacingInBox", kStepDelay);
  sendStepEvent("8");
  pop(HeartCompletion2.get(), 1, kHeartUp, kHeartHold, kHeartDown);
  playClip(0, kHeartClip);
}

void Level12::StartPlacingInBox() {
  kit::setActive(CutterMain, false);
  kit::setActive(PizzaPlaceDetector, true);
}

void Level12::PlaceInBox() {
  // A second call would run boxUp() again and ask for the level's finish twice.
  if (boxing_) return;
  boxing_ = true;
  startRoutine(boxUp());
}

// Counted from the start, the lid is swapped at 1.5 s and the box rises from 2 to 3 s. The lid's
// clip is requested at 1.5 s with a 1 s delay, so it sounds at 2.5 s, during the rise.
Routine Level12::boxUp() {
  kit::setActive(PizzaSliced, false);
  kit::setActive(PizzaPlaceDetector, false);
  kit::setActive(PizzaInnerBox, true);
  co_await wait(kIntoBoxWait);
  kit::setActive(Cap, false);
  kit::setActive(CapAnimated, true);
  playClip(1, kLidClip, kLidClipDelay);
  co_await wait(kLidWait);
  if (PizzaHolderBox) Tweens::localMoveY(&PizzaHolderBox->transform(), kBoxUpY, kBoxUpTime);
  playClip(3, kOutClip);
  sendStepEvent("9");
  // The delay equals kBoxUpTime, 1 s, so the finish comes as the box reaches the top. Shortening
  // it would end the level while the box is still moving.
  finishLevel(kFinishDelay);
}

}  // namespace spruce
