/*
 * Drives a long cleaning and refilling level as a chain of numbered steps. buildSteps() describes
 * eight rubbing steps as table rows and links these and the other steps in play order, so chain_
 * starts the next step once one is reported done. The remaining steps are run by methods here:
 * pieces, soap spots, machines, pours and pans report in, a counter is compared with its total,
 * and a done method passes the result to chain_. The player's tap on the kit starts it all, and
 * the last piece placed leads into step 2, where the chain begins.
 */
#include "game/levels/level15/Level15.h"

#include <numeric>

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/core/VibrationManager.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level15/Lvl15Pieces.h"
#include "game/levels/level15/Lvl15Refill.h"
#include "game/levels/level15/Lvl15Soap.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"

using namespace engine;

namespace spruce {

// Methods are reached by these strings, both from invoke, as with "EnableToolStep5", and from the
// links in buildSteps, as with "StartStep3". A renamed method needs the same change in each of
// those places.
SPRUCE_REGISTER(Level15, m("EnableKit", &Level15::EnableKit); m("EnablePick", &Level15::EnablePick);
                m("PeicePlacedCompleteCalled", &Level15::PeicePlacedCompleteCalled);
                m("StartStep2", &Level15::StartStep2); m("StartStep3", &Level15::StartStep3);
                m("StartStep4", &Level15::StartStep4); m("Step4Done", &Level15::Step4Done);
                m("StartStep5", &Level15::StartStep5);
                m("EnableToolStep5", &Level15::EnableToolStep5);
                m("Step5Done", &Level15::Step5Done);
                m("Step5DoneCompleteCalled", &Level15::Step5DoneCompleteCalled);
                m("StartStep6", &Level15::StartStep6); m("StartStep7", &Level15::StartStep7);
                m("StartStep8", &Level15::StartStep8); m("Step8Done", &Level15::Step8Done);
                m("Step8DoneCompleteCalled", &Level15::Step8DoneCompleteCalled);
                m("StartStep9", &Level15::StartStep9); m("StartStep10", &Level15::StartStep10);
                m("StartStep14", &Level15::StartStep14); m("Step14Done", &Level15::Step14Done);
                m("StartStep15", &Level15::StartStep15); m("Step15Done", &Level15::Step15Done);
                m("StartStep16", &Level15::StartStep16); m("StartStep17", &Level15::StartStep17);
                m("StartStep18", &Level15::StartStep18); m("Step18Done", &Level15::Step18Done);
                m("Step2Done", &Level15::Step2Done); m("Step3Done", &Level15::Step3Done);
                m("Step6Done", &Level15::Step6Done); m("Step7Done", &Level15::Step7Done);
                m("Step9Done", &Level15::Step9Done); m("Step10Done", &Level15::Step10Done);
                m("Step16Done", &Level15::Step16Done); m("Step17Done", &Level15::Step17Done);
                m("Step2Heart", &Level15::Step2Heart); m("Step3Heart", &Level15::Step3Heart);
                m("Step6Heart", &Level15::Step6Heart); m("Step7Heart", &Level15::Step7Heart);
                m("Step9Heart", &Level15::Step9Heart); m("Step10Heart", &Level15::Step10Heart);
                m("Step16Heart", &Level15::Step16Heart); m("Step17Heart", &Level15::Step17Heart);
                m("StepCompletionSFX", &Level15::StepCompletionSFX);)

namespace {
using kit::scratch::Away;
using kit::scratch::RubStep;
using kit::scratch::SendAway;
using kit::scratch::SlideIn;
using kit::scratch::StepSurface;
using kit::scratch::surfaceOf;

constexpr float kPrepareDelay = 0.05f;
// Also the length of the event table in PeicePlaced, which gives each jar its own event from "2a"
// to "2d".
constexpr int kJarCount = 4;
const Vec3 kTweezersRest{0, -4.4f, 0};
constexpr float kTweezersSlide = 1.0f;
constexpr float kJarShrink = 0.5f;
constexpr float kAwayX = 15.0f;
constexpr float kHolderSlide = 0.5f;
const Vec3 kBottleRest{0.38f, -4.07f, 0};
constexpr float kBottleSlide = 0.5f, kBottleDelay = 0.5f;
constexpr float kBottleBack = 1.0f;
// Longer than kBottleBack: after the last spot the bottle is shown again at 1.0 s and sent away at
// 1.5 s. With the order reversed, the jump would start on a hidden bottle.
constexpr float kSoapStepEnd = 1.5f;
constexpr float kPourClipDelay = 0.3f;
constexpr float kSoapFade = 1.0f;
constexpr float kCardFade = 1.0f;
constexpr float kNextStepDelay = 1.0f;
// The two waits run one after the other, so a pour is counted 1.3 + 1.0 = 2.3 s after it is
// reported.
constexpr float kPourShown = 1.3f, kPourCounted = 1.0f;
constexpr float kJarsAway = 1.0f;
constexpr float kPressAfter = 0.5f;
constexpr float kGlueAfter = 2.0f;
constexpr float kPansAfter = 0.5f;
constexpr float kPanJumpDelay = 0.5f, kPanJumpTime = 0.5f;
constexpr float kKitInDelay = 1.0f, kKitInTime = 1.0f;
constexpr float kKitTopAfter = 1.0f;
constexpr float kFinishDelay = 3.0f;
constexpr int kCoffeeBreak = 5;
// Positions in AllClips. kKitClip is the highest, so validate() asks for at least four entries.
constexpr int kPourClip = 0, kStepClip = 2, kKitClip = 3;
const Vec3 kHeartLow{0, -0.5f, 0};
const Vec3 kHeartMid{0, 0, 0};
const Vec3 kHeartHigh{0.6f, 2, 0};
const Vec3 kHeartPress{0.6f, 1.8f, 0};
const Vec3 kHeartGlue{0, 1, 0};
const Vec3 kHeartPowder{0.6f, 0.25f, 0};
const Vec3 kHeartEnd{0, 1, 0};
// Where each pan of the press step is thrown, from where it lies.
const Vec3 kPanThrow[4] = {{5, 2, 0}, {5, -2, 0}, {-5, -2, 0}, {-5, 2, 0}};
// The rub steps in table order.
constexpr int kRubStepNumbers[] = {2, 3, 6, 7, 9, 10, 16, 17};

void setAll(const std::vector<Ref<GameObject>>& objs, bool on) {
  for (auto& o : objs) kit::setActive(o, on);
}

void fadeOut(const Ref<SpriteRenderer>& r, float duration) {
  kit::safely("picture fade", [&] {
    // Kills a fade still running on the picture, so that two tweens never set its alpha at once.
    // An unset picture is skipped.
    if (SpriteRenderer* sr = r.get()) {
      Tweens::kill(sr);
      Tweens::fade(sr, 0, duration);
    }
  });
}

// A bottle or the grinder done with: locked and jumped out to the right at its own height.
void sendAwayDrag(BasicDrag* d) {
  if (!d) return;
  // The drag is locked before the jump, so the player can't take hold of the tool while it leaves.
  kit::lockDrag(*d);
  Transform* t = &d->transform();
  Tweens::kill(t);
  Vec3 p = t->localPosition();
  Tweens::localJump(t, {kAwayX, p.y, 0}, 1, 1, 0.5f).setDelay(0.2f);
}

// Replaces whatever movement the tool still has with one slide in local space. A null tool is
// ignored, so callers pass their Ref's pointer unchecked.
void slideTo(BasicDrag* d, Vec3 to, float duration, float delay = 0) {
  if (!d) return;
  Transform* t = &d->transform();
  Tweens::kill(t);
  Tweens::localMove(t, to, duration).setDelay(delay);
}
}  // namespace

// Turns a step number into its row in steps_.steps: step 2 gives 0, step 9 gives 4, and step 4,
// which is not a rub step, gives -1. Callers should pass rub steps only, since buildSteps casts
// the result to size_t and -1 would become a huge index.
int Level15::rowOf(int step) {
  for (int i = 0; i < int(std::size(kRubStepNumbers)); ++i)
    if (kRubStepNumbers[i] == step) return i;
  return -1;
}

void Level15::fields(Fields& f) {
  Super::fields(f);
  f("KitClosedMain", KitClosedMain);
  f("KitOpenedMain", KitOpenedMain);
  f("totalPeices", totalPeices);
  f("JarNumbers", JarNumbers);
  f("ToolDetector", ToolDetector);
  f("ToolStep1", ToolStep1);
  f("Jars", Jars);
  f("ToolStep2", ToolStep2);
  f("ToolStep3", ToolStep3);
  f("PaintManagerStep2", PaintManagerStep2);
  f("PaintManagerStep3", PaintManagerStep3);
  f("PlatesHolder", PlatesHolder);
  f("SoapDetectors", SoapDetectors);
  f("Bottles", Bottles);
  f("ToolStep5", ToolStep5);
  f("soapTotal", soapTotal);
  f("ToolStep6", ToolStep6);
  f("Soaps", Soaps);
  f("PaintManagerStep6", PaintManagerStep6);
  f("KitSoap", KitSoap);
  f("ToolStep7", ToolStep7);
  f("ObjsToEnableStep7", ObjsToEnableStep7);
  f("ObjsToDisableStep7", ObjsToDisableStep7);
  f("PaintManagerStep7A", PaintManagerStep7A);
  f("PaintManagerStep7B", PaintManagerStep7B);
  f("ToolStep8", ToolStep8);
  f("Bottle2", Bottle2);
  f("ObjsToEnableStep8", ObjsToEnableStep8);
  f("ObjsToDisableStep8", ObjsToDisableStep8);
  f("ToolStep9", ToolStep9);
  f("SoapStep9", SoapStep9);
  f("PaintManagerStep9", PaintManagerStep9);
  f("KitSoap2", KitSoap2);
  f("ToolStep10", ToolStep10);
  f("ObjsToEnableStep10", ObjsToEnableStep10);
  f("ObjsToDisableStep10", ObjsToDisableStep10);
  f("PaintManagerStep10A", PaintManagerStep10A);
  f("PaintManagerStep10B", PaintManagerStep10B);
  f("ObjsToEnableStep14", ObjsToEnableStep14);
  f("ObjsToDisableStep14", ObjsToDisableStep14);
  f("MachinesInJar", MachinesInJar);
  f("ToolStep14", ToolStep14);
  f("machineTotal", machineTotal);
  f("ObjsToEnableStep15", ObjsToEnableStep15);
  f("ObjsToDisableStep15", ObjsToDisableStep15);
  f("JarsToDrag", JarsToDrag);
  f("pourTotal", pourTotal);
  f("PlateCleanedHolder", PlateCleanedHolder);
  f("AllPours", AllPours);
  f("ToolStep16", ToolStep16);
  f("PaintManagerStep16", PaintManagerStep16);
  f("FinalPowder", FinalPowder);
  f("Final_S", Final_S);
  f("Plates", Plates);
  f("ToolStep17", ToolStep17);
  f("PaintManagerStep17", PaintManagerStep17);
  f("Glue", Glue);
  f("ObjsToEnableStep17", ObjsToEnableStep17);
  f("ObjsToDisableStep17", ObjsToDisableStep17);
  f("ObjsToEnableStep18", ObjsToEnableStep18);
  f("ObjsToDisableStep18", ObjsToDisableStep18);
  f("KitLast", KitLast);
  f("KitLastTop", KitLastTop);
  f("plateFinalTotal", plateFinalTotal);
}

// What the steps count on: every rub tool bound to its step and painting its surfaces; as many
// pieces, spots, jars, pours and pans as the totals; the jars' counts adding up to the
// pieces; the tweezers, bottles and grinder carrying their parts; the clips the level plays.
void Level15::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  // Each row pairs a tool with the done method it has to call and the surfaces it has to paint.
  // Steps 7 and 10 work on two surfaces, so both are listed.
  const kit::scratch::ToolCheck tools[] = {
      {"ToolStep2", ToolStep2.get(), "Step2Done", {{"PaintManagerStep2", PaintManagerStep2.get()}}},
      {"ToolStep3", ToolStep3.get(), "Step3Done", {{"PaintManagerStep3", PaintManagerStep3.get()}}},
      {"ToolStep6", ToolStep6.get(), "Step6Done", {{"PaintManagerStep6", PaintManagerStep6.get()}}},
      {"ToolStep7",
       ToolStep7.get(),
       "Step7Done",
       {{"PaintManagerStep7A", PaintManagerStep7A.get()},
        {"PaintManagerStep7B", PaintManagerStep7B.get()}}},
      {"ToolStep9", ToolStep9.get(), "Step9Done", {{"PaintManagerStep9", PaintManagerStep9.get()}}},
      {"ToolStep10",
       ToolStep10.get(),
       "Step10Done",
       {{"PaintManagerStep10A", PaintManagerStep10A.get()},
        {"PaintManagerStep10B", PaintManagerStep10B.get()}}},
      {"ToolStep16",
       ToolStep16.get(),
       "Step16Done",
       {{"PaintManagerStep16", PaintManagerStep16.get()}}},
      {"ToolStep17",
       ToolStep17.get(),
       "Step17Done",
       {{"PaintManagerStep17", PaintManagerStep17.get()}}},
  };
  for (const auto& t : tools) kit::scratch::checkTool(problems, this, t);

  // A total above the items cannot be reached; one below ends its step with items left over.
  auto exactly = [&](const char* total, int value, size_t held, const std::string& what) {
    // The test for values below 1 comes first, because a negative total cast to size_t would turn
    // into a huge number. It also reports a total of 0 with an empty list, which a plain
    // comparison would let through as equal.
    if (value < 1 || size_t(value) != held)
      problems.push_back(std::string(total) + " " + std::to_string(value) + " is not the " +
                         std::to_string(held) + " " + what);
  };
  // The pieces and their jars.
  const Lvl15DetectPeice* tweezers = ToolDetector.get();
  if (!tweezers) {
    problems.push_back("ToolDetector is not set");
  } else {
    const size_t pieces = tweezers->AllPeices.size();
    exactly("totalPeices", totalPeices, pieces, "pieces in the tweezers' AllPeices");
    kit::requireCount(problems, "JarNumbers", JarNumbers, kJarCount);
    // PeicePlaced keeps two counts, one per jar and one overall, and they have to end together.
    // Jars of 3, 2, 2 and 1 need exactly 8 pieces.
    int sum = std::accumulate(JarNumbers.begin(), JarNumbers.end(), 0);
    if (sum != int(pieces))
      problems.push_back("JarNumbers add up to " + std::to_string(sum) + ", not the " +
                         std::to_string(pieces) + " pieces");
    // Compares the objects and not the components, as the detector and the drag are two components
    // of the same tweezers. An unset ToolStep1 is passed over here and reported by requireEach
    // below.
    if (ToolStep1 && &tweezers->gameObject() != &ToolStep1->gameObject())
      problems.push_back("ToolDetector is not on the tweezers (ToolStep1)");
  }
  kit::requireCount(problems, "Jars", Jars, kJarCount);
  kit::requireSet(problems, "Jars", Jars);

  // The soap.
  exactly("soapTotal", soapTotal, SoapDetectors.size(), "SoapDetectors");
  kit::requireSet(problems, "SoapDetectors", SoapDetectors);
  // Extra bottles do no harm, so only a shortage is reported: SoapAdded keeps an index into this
  // list, and a spot without an entry would have no pouring bottle to hide.
  if (Bottles.size() < SoapDetectors.size())
    problems.push_back("Bottles has " + std::to_string(Bottles.size()) + " pouring bottles for " +
                       std::to_string(SoapDetectors.size()) + " spots");
  if (ToolStep5 && !ToolStep5->getComponent<Lvl15DetectSoap>())
    problems.push_back("ToolStep5 has no Lvl15DetectSoap");
  if (ToolStep8 && !ToolStep8->getComponent<Lvl15DetectSoap2>())
    problems.push_back("ToolStep8 has no Lvl15DetectSoap2");
  kit::requireSet(problems, "Soaps", Soaps);

  // The grinder.
  const Lvl15GrinderMachine* grinder =
      ToolStep14 ? ToolStep14->getComponent<Lvl15GrinderMachine>() : nullptr;
  if (!grinder)
    problems.push_back("ToolStep14 has no Lvl15GrinderMachine");
  else
    exactly("machineTotal", machineTotal, size_t(grinder->machines()), "machines of the grinder");

  // The powder and the pans.
  exactly("pourTotal", pourTotal, AllPours.size(), "pours in AllPours");
  // pourRoutine looks a pour up by its position in this list, so each entry's own index has to
  // match. Swapping two entries would hide the wrong jar and animation.
  for (size_t i = 0; i < AllPours.size(); ++i)
    if (!AllPours[i])
      problems.push_back("AllPours[" + std::to_string(i) + "] is not set");
    else if (AllPours[i]->index != int(i))
      problems.push_back("AllPours[" + std::to_string(i) + "] has index " +
                         std::to_string(AllPours[i]->index));
  kit::requireCount(problems, "Plates", Plates, 4);
  kit::requireSet(problems, "Plates", Plates);
  kit::requireSet(problems, "Final_S", Final_S);
  size_t pans = 0;
  // The pans are not listed on their own; they are found among AllDrags by their Lvl15PlacePlate
  // component. Unset entries are skipped.
  for (auto& d : AllDrags)
    if (d && d->getComponent<Lvl15PlacePlate>()) ++pans;
  exactly("plateFinalTotal", plateFinalTotal, pans, "pans (Lvl15PlacePlate) in AllDrags");

  if (AllClips.size() <= size_t(kKitClip))
    problems.push_back("AllClips has " + std::to_string(AllClips.size()) +
                       " entries; the level plays entries 0 to 3");
  kit::requireEach(problems, {
                                 {"KitClosedMain", bool(KitClosedMain)},
                                 {"KitOpenedMain", bool(KitOpenedMain)},
                                 {"ToolStep1", bool(ToolStep1)},
                                 {"PlatesHolder", bool(PlatesHolder)},
                                 {"ToolStep5", bool(ToolStep5)},
                                 {"KitSoap", bool(KitSoap)},
                                 {"ToolStep8", bool(ToolStep8)},
                                 {"Bottle2", bool(Bottle2)},
                                 {"SoapStep9", bool(SoapStep9)},
                                 {"KitSoap2", bool(KitSoap2)},
                                 {"ToolStep14", bool(ToolStep14)},
                                 {"PlateCleanedHolder", bool(PlateCleanedHolder)},
                                 {"FinalPowder", bool(FinalPowder)},
                                 {"Glue", bool(Glue)},
                                 {"KitLast", bool(KitLast)},
                                 {"KitLastTop", bool(KitLastTop)},
                             });
}

void Level15::awake() {
  Super::awake();
  instance = this;
}

void Level15::onDestroy() {
  // Clears the shared instance only while it still points here. If another Level15 has woken up in
  // the meantime, its entry stays.
  if (instance.get() == this) instance.reset();
  Super::onDestroy();
}

void Level15::buildSteps() {
  // The heart callbacks are stored in the step table and run much later, so they hold a Ref and
  // check it before use.
  Ref<Level15> self = this;
  // Wraps a pointer to one of the heart methods in a callable without arguments, which is the form
  // a row stores. This lets each row below name its heart as a plain method.
  auto heartOf = [self](void (Level15::*heart)()) {
    return [self, heart] {
      if (Level15* l = self.get()) (l->*heart)();
    };
  };
  // Each surface's input goes on when its step starts and off when it is done.
  auto surface = [](const Ref<RubsheetManager>& m, SurfaceKind kind) {
    StepSurface s;
    s.surface = surfaceOf(m);
    s.kind = kind;
    s.atStart = SurfaceInput::On;
    s.whenDone = SurfaceInput::Off;
    return s;
  };
  // Fills in what the rub steps share: the slide in, the jump away to x 15 and the guarded heart.
  // Callers give the tool, surfaces, resting place, delay and heart, then add objects to show or
  // hide on the returned row.
  auto row = [&](const Ref<PaintDragNew>& tool, std::vector<StepSurface> surfaces, Vec3 to,
                 float delay, void (Level15::*heart)()) {
    RubStep step;
    step.tool = tool;
    step.surfaces = std::move(surfaces);
    step.slide = SlideIn{to, 0.5f, delay, false};
    step.away = SendAway{0.2f, 0.5f, Away::JumpToX15};
    step.heart = heartOf(heart);
    return step;
  };
  using K = SurfaceKind;
  const Vec3 low{0, -4.4f, 0}, side{0.4f, -3.97f, 0}, mid{0, -3.97f, 0};

  RubStep pans =
      row(ToolStep2, {surface(PaintManagerStep2, K::ScrubOff)}, low, 0.5f, &Level15::Step2Heart);
  RubStep pans2 =
      row(ToolStep3, {surface(PaintManagerStep3, K::ScrubOff)}, low, 0.5f, &Level15::Step3Heart);
  RubStep spread =
      row(ToolStep6, {surface(PaintManagerStep6, K::PaintOn)}, side, 0.7f, &Level15::Step6Heart);
  // startSequence() hides KitSoap at the beginning; this row brings it back when the soap is
  // spread. KitSoap2, FinalPowder and Glue are handled the same way further down.
  spread.showAtStart = {KitSoap};
  RubStep scrub =
      row(ToolStep7,
          {surface(PaintManagerStep7A, K::ScrubOff), surface(PaintManagerStep7B, K::ScrubOff)},
          side, 0.5f, &Level15::Step7Heart);
  scrub.showAtStart = ObjsToEnableStep7;
  scrub.hideAtStart = ObjsToDisableStep7;
  scrub.fadeScrubOffWhenDone = kCardFade;
  RubStep spread2 =
      row(ToolStep9, {surface(PaintManagerStep9, K::PaintOn)}, side, 0.5f, &Level15::Step9Heart);
  spread2.showAtStart = {KitSoap2};
  RubStep scrub2 =
      row(ToolStep10,
          {surface(PaintManagerStep10A, K::ScrubOff), surface(PaintManagerStep10B, K::ScrubOff)},
          side, 0.5f, &Level15::Step10Heart);
  scrub2.showAtStart = ObjsToEnableStep10;
  scrub2.hideAtStart = ObjsToDisableStep10;
  scrub2.fadeScrubOffWhenDone = kCardFade;
  RubStep press =
      row(ToolStep16, {surface(PaintManagerStep16, K::PaintOn)}, mid, 0.5f, &Level15::Step16Heart);
  press.showAtStart = {FinalPowder};
  RubStep glue =
      row(ToolStep17, {surface(PaintManagerStep17, K::PaintOn)}, mid, 0.5f, &Level15::Step17Heart);
  glue.showAtStart = ObjsToEnableStep17;
  // Added to the row's own copy of the list, so ObjsToEnableStep17 keeps the contents it was
  // loaded with.
  glue.showAtStart.push_back(Glue);
  glue.hideAtStart = ObjsToDisableStep17;

  // The order has to match kRubStepNumbers, because rowOf() finds rows by position. rub(9), for
  // example, resolves to row 4, which is spread2; a row moved here alone would make a step run
  // another step's tool.
  steps_.steps = {pans, pans2, spread, scrub, spread2, scrub2, press, glue};

  // The step events count the steps in play order (the kit's opening is "1", the last piece
  // placed "2"), not by the methods' numbers.
  using Link = kit::StepChain::Link;
  auto rub = [](int step) { return Link(step).rub(size_t(rowOf(step))); };
  // The next step is whatever a link names, not the number plus one: step 10 leads to StartStep14,
  // and its event is "11". Where a delay is given, it sits between the end of one step and the
  // start of the next. Step 18 names no successor, as Step18Done finishes the level itself.
  chain_.links = {
      rub(2).then("StartStep3").event("3"),
      rub(3).then("StartStep4", kNextStepDelay).event("4"),
      Link(4).flag(step4Done_).then("StartStep5").event("5"),
      Link(5).flag(step5Done_).then("StartStep6").event("6"),
      rub(6).then("StartStep7").event("7"),
      rub(7).then("StartStep8", kNextStepDelay).event("8"),
      Link(8).flag(step8Done_).then("StartStep9").event("9"),
      rub(9).then("StartStep10").event("10"),
      rub(10).then("StartStep14", kNextStepDelay).event("11"),
      Link(14).then("StartStep15").event("12"),
      Link(15).then("StartStep16", kPressAfter).event("13"),
      rub(16).then("StartStep17", kGlueAfter).event("14"),
      rub(17).then("StartStep18", kPansAfter).event("15"),
      Link(18).event("16"),
  };
}

void Level15::start() {
  // Needs one entry per jar, since PeicePlaced hands it to countDownPart together with JarNumbers
  // and the same index.
  jarsDone_.assign(JarNumbers.size(), false);
  buildSteps();
  startRoutine(startSequence());
}

Routine Level15::startSequence() {
  beginLevel();
  co_await wait(kPrepareDelay);
  // Works on the rows made by buildSteps(), so start() has to build the table before it launches
  // this routine.
  kit::scratch::prepareAll(steps_.steps);
  // The spots stay off until StartStep5 switches them on, long after the pieces and the first
  // pans.
  for (auto& c : SoapDetectors)
    if (Collider2D* col = c.get()) col->setEnabled(false);
  // These four and the two lists below belong to later steps; the rub rows show them again through
  // showAtStart.
  for (auto& o : {KitSoap, KitSoap2, FinalPowder, Glue}) kit::setActive(o, false);
  setAll(ObjsToEnableStep7, false);
  setAll(ObjsToEnableStep10, false);
  // The first step is the player's tap on the kit.
}

// ---------------------------------------------------------------- the kit and the pieces

void Level15::EnableKit() {
  // Further taps on the kit are ignored, which keeps the tweezers from sliding in again and event
  // "1" from being sent twice.
  if (kitOpened) return;
  kitOpened = true;
  kit::setActive(KitClosedMain, false);
  kit::setActive(KitOpenedMain, true);
  setAll(Jars, true);
  slideTo(ToolStep1.get(), kTweezersRest, kTweezersSlide);
  playClip(3, kKitClip);
  sendStepEvent("1");
}

void Level15::EnablePick() {
  // Once all pieces are placed the tweezers are on their way out, so a late call must not open the
  // jaws.
  if (peicesDone) return;
  if (Lvl15DetectPeice* t = ToolDetector.get()) t->openJaws(true);
}

void Level15::PeicePlaced(int jarIndex) {
  if (peicesDone) return;
  // The jar's own count runs beside the overall one. When a jar has its last piece, its event goes
  // out: jar 0 sends "2a", jar 3 sends "2d".
  if (kit::countDownPart(JarNumbers, jarsDone_, jarIndex, "Level15", "JarNumbers")) {
    static const char* const kJarEvents[kJarCount] = {"2a", "2b", "2c", "2d"};
    // JarNumbers comes from data and may hold more than four entries, while the event table has
    // exactly four. The range test keeps the lookup inside it.
    if (jarIndex >= 0 && jarIndex < kJarCount) sendStepEvent(kJarEvents[jarIndex]);
  }
  if (++currentPeice >= totalPeices) {
    // Raised before the completion call, so a further report returns at the top and step 2 is
    // started once. The haptic below still plays for the last piece.
    peicesDone = true;
    PeicePlacedCompleteCalled();
  }
  kit::safely("piece haptic", [] {
    if (VibrationManager* v = VibrationManager::instance.get()) v->MediumImpact();
  });
}

void Level15::PeicePlacedCompleteCalled() {
  // Picking is turned off first, before StartStep2 locks the tweezers and moves them away.
  if (Lvl15DetectPeice* t = ToolDetector.get()) t->canPick = false;
  StartStep2();
  kit::showCompletionHeart(kHeartLow);
  sendStepEvent("2");
}

void Level15::StartStep2() {
  // The jars shrink one after another, each 0.1 s behind the last: with four jars, the first
  // starts at once and the fourth at 0.3 s, so all are gone after 0.8 s. The kill drops any tween
  // still running on the jar.
  for (size_t i = 0; i < Jars.size(); ++i)
    if (GameObject* jar = Jars[i].get()) {
      Tweens::kill(&jar->transform());
      Tweens::scale(&jar->transform(), 0.0f, kJarShrink)
          .setEase(Ease::InBack)
          .setDelay(0.1f * float(i));
    }
  if (BasicDrag* tweezers = ToolStep1.get()) {
    kit::lockDrag(*tweezers);
    Tweens::kill(&tweezers->transform());
    Tweens::localMoveX(&tweezers->transform(), kAwayX, 0.5f).setDelay(0.05f);
  }
  // The chain is started by hand here, because the pieces before it are not a link. From now on
  // the links start the steps.
  chain_.start(2);
}

// ---------------------------------------------------------------- the rub steps

void Level15::StartStep4() {
  Transform* holder = PlatesHolder.get();
  // Without a holder there is nothing to slide out, and no tween whose end could report the step.
  // It is reported done at once, so the chain goes on.
  if (!holder) {
    Step4Done();
    return;
  }
  Tweens::kill(holder);
  Ref<Level15> self = this;
  Tweens::localMoveX(holder, kAwayX, kHolderSlide).onComplete([self] {
    if (!self) return;
    self->Step4Done();
    // The holder is hidden only after its slide has ended, otherwise it would vanish in view.
    if (Transform* h = self->PlatesHolder.get()) h->gameObject().setActive(false);
  });
}

void Level15::Step4Done() {
  // The heart is handed to the chain instead of being shown beside the call, so it is tied to the
  // chain accepting the step as done. The other done methods follow the same pattern.
  chain_.done(4, [] { kit::showCompletionHeart(kHeartLow); });
}

void Level15::StartStep5() {
  for (auto& c : SoapDetectors)
    if (Collider2D* col = c.get()) col->setEnabled(true);
  // The bottle arrives after a 0.5 s delay and a 0.5 s slide, so it is at rest about a second
  // after the step starts.
  slideTo(ToolStep5.get(), kBottleRest, kBottleSlide, kBottleDelay);
}

void Level15::SoapAdded(int bottleIndex) {
  if (soapDone) return;
  // Remembered for EnableToolStep5, which is invoked by name and so takes no argument.
  bottleTempIndex = bottleIndex;
  ++soapAdded;
  // Scheduled for the last spot too: with a soapTotal of 3, the third call brings the bottle back
  // at 1.0 s, and Step5Done sends it off at 1.5 s.
  invoke("EnableToolStep5", kBottleBack);
  if (soapAdded >= soapTotal) {
    soapDone = true;
    invoke("Step5Done", kSoapStepEnd);
  }
  playClip(1, kPourClip, kPourClipDelay);
}

void Level15::EnableToolStep5() {
  if (BasicDrag* bottle = ToolStep5.get()) bottle->gameObject().setActive(true);
  // kit::at gives a pointer to the entry; when it gives none, no pouring bottle is hidden, but the
  // player's bottle has already come back in the line above.
  if (auto* b = kit::at(Bottles, bottleTempIndex, "Level15", "Bottles")) kit::setActive(*b, false);
}

void Level15::Step5Done() {
  Step5DoneCompleteCalled();
}

void Level15::Step5DoneCompleteCalled() {
  // Both actions belong to the end of the step, so they travel with done(): the bottle leaves and
  // the heart shows together.
  chain_.done(5, [this] {
    sendAwayDrag(ToolStep5.get());
    kit::showCompletionHeart(kHeartLow);
  });
}

void Level15::Step6Done() {
  auto fadeSoaps = [this] {
    for (auto& s : Soaps) fadeOut(s, kSoapFade);
  };
  // The break is asked for only when the chain reports that this call ended the step, so a
  // repeated report from the tool does not ask again.
  if (chain_.done(6, fadeSoaps)) kit::requestCoffeeBreak(kCoffeeBreak);
}

// This refill has no counter, unlike step 5: a single pour from Bottle2 ends it, and Step8Done
// goes straight to the chain.
void Level15::StartStep8() {
  setAll(ObjsToEnableStep8, true);
  setAll(ObjsToDisableStep8, false);
  slideTo(ToolStep8.get(), kBottleRest, kBottleSlide, kBottleDelay);
  playClip(3, kKitClip);
}

void Level15::Step8Done() {
  Step8DoneCompleteCalled();
}

void Level15::Step8DoneCompleteCalled() {
  chain_.done(8, [this] {
    // The player's bottle is made visible and the pouring one hidden before the jump, so the
    // bottle that leaves is the one on screen.
    if (BasicDrag* bottle = ToolStep8.get()) bottle->gameObject().setActive(true);
    kit::setActive(Bottle2, false);
    sendAwayDrag(ToolStep8.get());
    kit::showCompletionHeart(kHeartHigh);
  });
}

void Level15::Step9Done() {
  chain_.done(9, [this] { fadeOut(SoapStep9, kSoapFade); });
}

// ---------------------------------------------------------------- grinder, powder, pans

void Level15::StartStep14() {
  setAll(ObjsToEnableStep14, true);
  setAll(ObjsToDisableStep14, false);
  slideTo(ToolStep14.get(), {0, 0, 0}, 0.5f);
}

void Level15::MachineDoneStep14(int) {
  // Reports after the last machine are dropped. The argument is ignored: the step counts how many
  // machines are done, not which ones.
  if (machineDone) return;
  // countUp raises the counter and is true only when the total is reached. With a machineTotal of
  // 3, the first two reports leave here and the third hides the machines and ends the step.
  if (!kit::countUp(machineCurrent, machineTotal, machineDone)) return;
  setAll(MachinesInJar, false);
  Step14Done();
}

void Level15::Step14Done() {
  // Only the grinder is sent off here; this step shows no heart.
  chain_.done(14, [this] { sendAwayDrag(ToolStep14.get()); });
}

void Level15::StartStep15() {
  setAll(ObjsToEnableStep15, true);
  setAll(ObjsToDisableStep15, false);
}

void Level15::PourDoneStep15(int pourIndex) {
  // Every pour gets a routine of its own, so a second jar can be poured while the first is still
  // playing. pourDone goes up at the end of the last routine, not on this call.
  if (pourDone) return;
  startRoutine(pourRoutine(pourIndex));
}

Routine Level15::pourRoutine(int index) {
  co_await wait(kPourShown);
  // Two tests are needed: whether the index gave an entry, and whether that entry is set. If
  // either fails, hiding is skipped, yet the pour is still counted below, so the step can end.
  if (auto* pour = kit::at(AllPours, index, "Level15", "AllPours"); pour && *pour) {
    Lvl15PourPowder* p = pour->get();
    kit::setActive(p->Anim, false);
    kit::setActive(p->JarPowder, false);
    // The jar is taken away together with its animation and powder, which leaves nothing behind to
    // pour from again.
    if (BasicDrag* jar = p->ParentTool.get()) jar->gameObject().setActive(false);
  }
  co_await wait(kPourCounted);
  if (kit::countUp(pourCurrent, pourTotal, pourDone)) Step15Done();
}

void Level15::Step15Done() {
  // The cleaned pans come up, the jars go.
  chain_.done(15, [this] {
    if (Transform* h = PlateCleanedHolder.get()) {
      Tweens::kill(h);
      Tweens::localMoveY(h, 0, 0.5f);
    }
    // The same staggered shrink as for the jars in StartStep2, but lasting 1 s each. An unset
    // entry is skipped and leaves its 0.1 s gap in the sequence.
    for (size_t i = 0; i < JarsToDrag.size(); ++i)
      if (GameObject* jar = JarsToDrag[i].get()) {
        Tweens::kill(&jar->transform());
        Tweens::scale(&jar->transform(), 0.0f, kJarsAway)
            .setEase(Ease::InBack)
            .setDelay(0.1f * float(i));
      }
    kit::showCompletionHeart(kHeartPowder);
  });
}

void Level15::Step16Done() {
  // The pressed powder shows in its four pans, which are thrown apart.
  chain_.done(16, [this] {
    // The loose powder is swapped for its four portions in the same call, before the pans start to
    // move half a second later.
    kit::setActive(FinalPowder, false);
    setAll(Final_S, true);
    // kPanThrow has four entries, so the loop stops there even if Plates holds more.
    for (size_t i = 0; i < Plates.size() && i < 4; ++i)
      if (Transform* pan = Plates[i].get()) {
        Tweens::kill(pan);
        Vec3 p = pan->localPosition();
        // The throw is added to where the pan lies: the first pan at (1, 1) lands at (6, 3). z is
        // set to 0 whatever it was.
        Vec3 to{p.x + kPanThrow[i].x, p.y + kPanThrow[i].y, 0};
        Tweens::localJump(pan, to, 1, 1, kPanJumpTime).setDelay(kPanJumpDelay);
      }
  });
}

void Level15::StartStep18() {
  // Only the scene is switched here; the rest of the step is the player placing pans, each
  // reported through Step18Done.
  setAll(ObjsToEnableStep18, true);
  setAll(ObjsToDisableStep18, false);
}

void Level15::Step18Done() {
  // Despite its name this is called for each pan, and only the one that reaches plateFinalTotal
  // passes both tests. Later calls stop here.
  if (plateFinalDone) return;
  if (!kit::countUp(plateFinalCurrent, plateFinalTotal, plateFinalDone)) return;
  // The kit comes back over the pans, its top a second later.
  chain_.done(18, [this] {
    if (Transform* k = KitLast.get()) {
      Tweens::kill(k);
      // With its 1 s delay and 1 s slide, the kit is in place after about 2 s. The top is switched
      // on at 1 s, just as the kit starts to move.
      Tweens::localMove(k, {0, 0, 0}, kKitInTime).setDelay(kKitInDelay);
    }
    // The 3 s are longer than the 2 s the kit needs, so the closing movement is over before the
    // level ends. Lengthening the kit's times means raising kFinishDelay as well.
    finishLevel(kFinishDelay);
    kit::showCompletionHeart(kHeartEnd);
    startRoutine(showKitTopLater());
  });
}

Routine Level15::showKitTopLater() {
  co_await wait(kKitTopAfter);
  kit::setActive(KitLastTop, true);
}

// ---------------------------------------------------------------- hearts and sound

void Level15::Step2Heart() {
  // The eight hearts from here on are reached through the method pointers in buildSteps, one per
  // rub row. Steps 4, 5, 8, 15 and 18 show theirs inside their own done actions, and the one for
  // the pieces comes from PeicePlacedCompleteCalled.
  kit::showCompletionHeart(kHeartLow);
}
void Level15::Step3Heart() {
  kit::showCompletionHeart(kHeartLow);
}
void Level15::Step6Heart() {
  kit::showCompletionHeart(kHeartMid);
}
void Level15::Step7Heart() {
  kit::showCompletionHeart(kHeartMid);
}
void Level15::Step9Heart() {
  kit::showCompletionHeart(kHeartHigh);
}
void Level15::Step10Heart() {
  kit::showCompletionHeart(kHeartHigh);
}
void Level15::Step16Heart() {
  kit::showCompletionHeart(kHeartPress);
}
void Level15::Step17Heart() {
  kit::showCompletionHeart(kHeartGlue);
}

void Level15::StepCompletionSFX() {
  // Registered by name, so it can be called from data or by invoke as well as from code.
  kit::safely("step completion sound", [this] { playClip(0, kStepClip); });
}

}  // namespace spruce
