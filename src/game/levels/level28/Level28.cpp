/*
 * Runs the air conditioner level as a chain of fourteen steps: the casing comes off, eleven
 * painting and rinsing steps follow, the parts go back and the unit is switched on. start() builds
 * two tables, steps_ and extras_, and a routine prepares the surfaces and opens step 1. Up to step
 * 13, the end of a step schedules the next start by name 0.5 s later. Steps 2 to 12 share
 * startCleaning() and finishCleaning(), which find their row at step - 2, so the rows must stay in
 * step order. validate() tests the template against the same tables.
 */
#include "game/levels/level28/Level28.h"

#include <iterator>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/HeldEffects.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/kit/TapTarget.h"
#include "game/levels/level28/Level28ToolSprite.h"
#include "game/levels/level28/Lvl28PartPlace.h"
#include "game/levels/level28/Lvl28TapToRemove.h"
#include "game/levels/level28/Lvl28TapToTurnOnAc.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"

using namespace engine;

namespace spruce {

// invoke() and the tool table in validate() refer to these methods by the same strings, so a
// renamed StartStepN or StepNDone has to change in each of those places.
SPRUCE_REGISTER(Level28, m("StartStep1", &Level28::StartStep1);
                m("StartStep2", &Level28::StartStep2); m("StartStep3", &Level28::StartStep3);
                m("StartStep4", &Level28::StartStep4); m("StartStep5", &Level28::StartStep5);
                m("StartStep6", &Level28::StartStep6); m("StartStep7", &Level28::StartStep7);
                m("StartStep8", &Level28::StartStep8); m("StartStep9", &Level28::StartStep9);
                m("StartStep10", &Level28::StartStep10); m("StartStep11", &Level28::StartStep11);
                m("StartStep12", &Level28::StartStep12); m("StartStep13", &Level28::StartStep13);
                m("StartStep14", &Level28::StartStep14); m("Step1Done", &Level28::Step1Done);
                m("Step2Done", &Level28::Step2Done); m("Step3Done", &Level28::Step3Done);
                m("Step4Done", &Level28::Step4Done); m("Step5Done", &Level28::Step5Done);
                m("Step6Done", &Level28::Step6Done); m("Step7Done", &Level28::Step7Done);
                m("Step8Done", &Level28::Step8Done); m("Step9Done", &Level28::Step9Done);
                m("Step10Done", &Level28::Step10Done); m("Step11Done", &Level28::Step11Done);
                m("Step12Done", &Level28::Step12Done); m("Step13Done", &Level28::Step13Done);
                m("Step14Done", &Level28::Step14Done);
                m("PartsPlacedStep13", &Level28::PartsPlacedStep13);
                m("HeartCompletion", &Level28::HeartCompletion);)

namespace {
using kit::scratch::Away;
using kit::scratch::RubStep;
using kit::scratch::SendAway;
using kit::scratch::SlideIn;
using kit::scratch::StepSurface;

constexpr float kPrepareDelay = 0.05f;
constexpr float kFirstStepDelay = 1.0f;
constexpr float kNextStep = 0.5f;
constexpr float kPartMoveTime = 0.5f;
constexpr float kToolTime = 0.5f;
// Longer than kViewTime, so a tool that waits for a new view begins its slide 0.2 s after the view
// has arrived (0.7 - 0.5).
constexpr float kViewSlideDelay = 0.7f;
constexpr float kViewTime = 0.5f;
constexpr float kViewOutX = 10, kViewInFromX = -10;
constexpr float kDirtFadeTime = 0.5f;
constexpr float kRinseFadeTime = 1.0f;
constexpr float kUpperMoveTime = 0.5f, kUpperMoveDelay = 0.05f;
constexpr int kUpperAfter = 3;
constexpr float kSwitchUpY = 2.19f, kSwitchTime = 0.5f;
constexpr float kFinishDelay = 1.2f;
// Counted from Step14Done: the wind starts at 0.5 s and reaches volume 0.4 at 1.0 s, inside the
// 1.2 s of kFinishDelay.
constexpr float kWindDelay = 0.5f, kWindVolume = 0.4f, kWindFadeTime = 0.5f;
constexpr int kCoffeeBreakToggle = 6;
const Vec3 kHeartAt{0, 2, 0};
constexpr int kFirstCleaningStep = 2, kLastCleaningStep = 12;

// Step 1: how each part comes off (the part is entry partNo - 1 of allPartsCol).
enum class PartMove { LocalY, LocalX, Local };
// The goal of one part's move, in local space. LocalY and LocalX use a single coordinate of it;
// Local uses all three.
struct PartOff {
  PartMove move;
  Vec3 to;
};
// Here partNo 1 moves to local y 0.835, partNo 3 to local x -15 and partNo 5 to (15, -8, 0). The
// size of this array also bounds partNo in PartsRemoved and sets the number of colliders that
// validate() asks for.
const PartOff kPartsOff[] = {
    {PartMove::LocalY, {0, 0.835f, 0}}, {PartMove::LocalX, {15, 0, 0}},
    {PartMove::LocalX, {-15, 0, 0}},    {PartMove::LocalX, {15, 0, 0}},
    {PartMove::Local, {15, -8, 0}},
};

void setCollider(const Ref<Collider2D>& c, bool on) {
  if (Collider2D* col = c.get()) col->setEnabled(on);
}
}  // namespace

void Level28::fields(Fields& f) {
  Super::fields(f);
  f("AC", AC);
  f("AC_UpperToClean", AC_UpperToClean);
  f("AC_NetsToClean", AC_NetsToClean);
  f("AC_AirPassToClean", AC_AirPassToClean);
  f("allPartsCol", allPartsCol);
  f("currentPartsRemove", currentPartsRemove);
  f("totalPartsToRemove", totalPartsToRemove);
  f("ToolStep2", ToolStep2);
  f("ToolStep3", ToolStep3);
  f("ToolStep4", ToolStep4);
  f("ToolStep5", ToolStep5);
  f("ToolStep6", ToolStep6);
  f("ToolStep7", ToolStep7);
  f("ToolStep8", ToolStep8);
  f("ToolStep9", ToolStep9);
  f("ToolStep10", ToolStep10);
  f("ToolStep11", ToolStep11);
  f("ToolStep12", ToolStep12);
  f("PaintManagerStep2", PaintManagerStep2);
  f("PaintManagerStep3", PaintManagerStep3);
  f("PaintManagerStep4_A", PaintManagerStep4_A);
  f("PaintManagerStep4_B", PaintManagerStep4_B);
  f("PaintManagerStep5", PaintManagerStep5);
  f("PaintManagerStep6", PaintManagerStep6);
  f("PaintManagerStep7", PaintManagerStep7);
  f("PaintManagerStep8_A", PaintManagerStep8_A);
  f("PaintManagerStep8_B", PaintManagerStep8_B);
  f("PaintManagerStep9", PaintManagerStep9);
  f("PaintManagerStep10", PaintManagerStep10);
  f("PaintManagerStep11", PaintManagerStep11);
  f("PaintManagerStep12", PaintManagerStep12);
  f("BrushScale2", BrushScale2);
  f("BrushScale3", BrushScale3);
  f("BrushScale4", BrushScale4);
  f("BrushScale5", BrushScale5);
  f("BrushScale6", BrushScale6);
  f("BrushScale7", BrushScale7);
  f("BrushScale8", BrushScale8);
  f("BrushScale9", BrushScale9);
  f("BrushScale10", BrushScale10);
  f("BrushScale11", BrushScale11);
  f("BrushScale12", BrushScale12);
  f("WaterAcMainStep2", WaterAcMainStep2);
  f("FoamAcMainStep3", FoamAcMainStep3);
  f("WaterLayerStep4", WaterLayerStep4);
  f("FoamLayerStep4", FoamLayerStep4);
  f("DirtLayerStep5", DirtLayerStep5);
  f("WaterLayerStep6", WaterLayerStep6);
  f("FoamLayerStep7", FoamLayerStep7);
  f("WaterLayerStep8", WaterLayerStep8);
  f("FoamLayerStep8", FoamLayerStep8);
  f("FoamLayerStep9", FoamLayerStep9);
  f("FoamLayerStep10", FoamLayerStep10);
  f("FoamLayerStep11", FoamLayerStep11);
  f("FoamLayerStep12", FoamLayerStep12);
  f("DirtAcMainStep4", DirtAcMainStep4);
  f("DirtLayerStep8", DirtLayerStep8);
  f("DirtLayerStep10A", DirtLayerStep10A);
  f("DirtLayerStep10B", DirtLayerStep10B);
  f("DirtLayerStep12", DirtLayerStep12);
  f("AcPartsToPlace", AcPartsToPlace);
  f("AcPartsTargets", AcPartsTargets);
  f("AcUpperStart", AcUpperStart);
  f("currentPartsPlaced", currentPartsPlaced);
  f("totalPartsToPlaced", totalPartsToPlaced);
  f("acUpperPartStatus", acUpperPartStatus);
  f("SwitchOld", SwitchOld);
  f("SwitchNew", SwitchNew);
  f("WindAnim", WindAnim);
  f("WindAnimSource", WindAnimSource);
}

void Level28::awake() {
  Super::awake();
  instance = this;
}

void Level28::onDestroy() {
  // Clears the shared reference only while it still names this level: if another Level28 has woken
  // up meanwhile, its registration stays.
  if (instance.get() == this) instance.reset();
  Super::onDestroy();
}

// ---------------------------------------------------------------- the cleaning table

std::vector<RubStep> Level28::stepTable() const {
  // The table is built in a const method because validate() needs it too, while the heart callback
  // needs a non-const level. The callback tests its reference before it uses the level.
  Ref<Level28> self = const_cast<Level28*>(this);
  auto heart = [self] {
    if (self) self->HeartCompletion();
  };
  using Surfaces = std::vector<std::pair<const Ref<RubsheetManager>*, SurfaceKind>>;
  // Fills in what the cleaning rows have in common, so the rows below list only their differences.
  // The surface pointers lead to this level's own fields and are read at once, inside the call.
  // The brush size applies to each surface of the row, and exitX is where the tool leaves to.
  auto row = [&](const Ref<PaintDragNew>& tool, const Surfaces& surfaces, Vec2 brush, float exitX,
                 float slideDelay, std::vector<Ref<GameObject>> shown,
                 std::vector<Ref<GameObject>> hidden) {
    RubStep step;
    step.tool = tool;
    for (auto& [m, kind] : surfaces) {
      StepSurface s = kit::scratch::armedSurface(*m, kind, brush);
      s.whenDone = kit::scratch::kOff;
      step.surfaces.push_back(s);
    }
    step.slide = SlideIn{{0, 0, 0}, kToolTime, slideDelay, false};
    step.slideXOnly = true;
    SendAway away;
    away.delay = 0;
    away.duration = kToolTime;
    away.to = Away::MoveX;
    step.away = away;
    step.awayPoint = {exitX, 0, 0};
    step.showAtStart = std::move(shown);
    step.hideAtStart = std::move(hidden);
    step.heart = heart;
    step.fadeScrubOffWhenDone = kRinseFadeTime;
    return step;
  };
  const SurfaceKind on = SurfaceKind::PaintOn, off = SurfaceKind::ScrubOff;
  // Steps 6, 9 and 11 bring in a new view, so their tools wait for it. The same three steps have a
  // viewIn in extrasTable(); move one and the other has to follow.
  const float now = 0, afterView = kViewSlideDelay;
  // A rinse row swaps layers as it starts: step 4 shows WaterLayerStep4 and FoamLayerStep4, which
  // are scrubbed off, and hides the layers painted in steps 2 and 3. Step 5 shows nothing because
  // startSequence() has already switched DirtLayerStep5 on.
  return {
      // The whole unit: wet, foam, rinse, dust.
      row(ToolStep2, {{&PaintManagerStep2, on}}, BrushScale2, 7, now, {WaterAcMainStep2}, {}),
      row(ToolStep3, {{&PaintManagerStep3, on}}, BrushScale3, 10, now, {FoamAcMainStep3}, {}),
      row(ToolStep4, {{&PaintManagerStep4_A, off}, {&PaintManagerStep4_B, off}}, BrushScale4, 10,
          now, {WaterLayerStep4, FoamLayerStep4}, {WaterAcMainStep2, FoamAcMainStep3}),
      row(ToolStep5, {{&PaintManagerStep5, off}}, BrushScale5, 10, now, {}, {}),
      // The upper part: wet, foam, rinse.
      row(ToolStep6, {{&PaintManagerStep6, on}}, BrushScale6, 7, afterView, {WaterLayerStep6}, {}),
      row(ToolStep7, {{&PaintManagerStep7, on}}, BrushScale7, 10, now, {FoamLayerStep7}, {}),
      row(ToolStep8, {{&PaintManagerStep8_A, off}, {&PaintManagerStep8_B, off}}, BrushScale8, 10,
          now, {WaterLayerStep8, FoamLayerStep8}, {WaterLayerStep6, FoamLayerStep7}),
      // The filter nets: foam, rinse.
      row(ToolStep9, {{&PaintManagerStep9, on}}, BrushScale9, 10, afterView, {FoamLayerStep9}, {}),
      row(ToolStep10, {{&PaintManagerStep10, off}}, BrushScale10, 10, now, {FoamLayerStep10},
          {FoamLayerStep9}),
      // The air passage: foam, rinse.
      row(ToolStep11, {{&PaintManagerStep11, on}}, BrushScale11, 10, afterView, {FoamLayerStep11},
          {}),
      row(ToolStep12, {{&PaintManagerStep12, off}}, BrushScale12, 10, now, {FoamLayerStep12},
          {FoamLayerStep11}),
  };
}

// What a cleaning step does besides its tool work: a hint, dirt that fades as the step starts, and
// a change of view. Row for row it matches stepTable(), since startCleaning() reads both with one
// index.
std::vector<Level28::CleaningExtras> Level28::extrasTable() const {
  // 12 - 2 + 1 = 11 rows, so at(6) below writes row 4. at() does no range check; its argument has
  // to lie between 2 and 12.
  std::vector<CleaningExtras> out(size_t(kLastCleaningStep - kFirstCleaningStep + 1));
  auto at = [&](int step) -> CleaningExtras& { return out[size_t(step - kFirstCleaningStep)]; };
  at(2).hint = 1;
  at(4).dirtFaded = {DirtAcMainStep4};
  at(6).hint = 2;
  // The view that leaves has to be the one the last change brought in: AC serves steps 2 to 5,
  // AC_UpperToClean 6 to 8, AC_NetsToClean 9 and 10, AC_AirPassToClean 11 and 12.
  at(6).viewOut = AC;
  at(6).viewIn = AC_UpperToClean;
  at(8).dirtFaded = {DirtLayerStep8};
  at(9).hint = 3;
  at(9).viewOut = AC_UpperToClean;
  at(9).viewIn = AC_NetsToClean;
  at(10).dirtFaded = {DirtLayerStep10A, DirtLayerStep10B};
  at(11).viewOut = AC_NetsToClean;
  at(11).viewIn = AC_AirPassToClean;
  at(12).dirtFaded = {DirtLayerStep12};
  return out;
}

// Works out where the tool's tip will be in world space once the tool has slid in. Nothing is
// moved, so validate() can call it on an untouched template.
Vec3 Level28::restingTip(const RubStep& step) {
  PaintDragNew* tool = step.tool.get();
  if (!tool) return {};
  Transform& t = tool->transform();
  Vec3 local = t.localPosition();
  // With slideXOnly a tool parked at local (12, -3, 0) rests at (0, -3, 0): x comes from the
  // slide, y and z from the template.
  if (step.slides)
    local = step.slideXOnly ? Vec3{step.slide.to.x, local.y, local.z} : step.slide.to;
  Vec3 rest = t.parent() ? t.parent()->transformPoint(local) : local;
  Vec3 tipOffset;
  // The first painter with a ToolTip decides. The offset is measured where the tool stands now and
  // carried over to the resting place, which holds because the slide shifts the tool without
  // turning it.
  for (const StepSurface& s : step.surfaces)
    if (Rubsheet* p = s.surface.painter.get(); p && p->ToolTip) {
      tipOffset = p->ToolTip->transform().position() - t.position();
      break;
    }
  return rest + tipOffset;
}

// ---------------------------------------------------------------- template checks

// The template the steps count on: the parts of the casing tappable only in their order (their
// colliders off until step 1 switches them on one after another, each with its own number), the
// parts to put back, their zones and the switch's object waiting switched off for their steps,
// exactly as many parts to remove and to put back as there are, each tool's completion reaching
// its step and measuring its step's surface, and every tool resting with its tip off the
// surfaces it arms (an armed surface stamps at the tip on a press anywhere).
void Level28::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  const GameObject& root = gameObject();
  kit::requireEach(problems, {{"AC", bool(AC)},
                              {"AC_UpperToClean", bool(AC_UpperToClean)},
                              {"AC_NetsToClean", bool(AC_NetsToClean)},
                              {"AC_AirPassToClean", bool(AC_AirPassToClean)},
                              {"WaterAcMainStep2", bool(WaterAcMainStep2)},
                              {"FoamAcMainStep3", bool(FoamAcMainStep3)},
                              {"WaterLayerStep4", bool(WaterLayerStep4)},
                              {"FoamLayerStep4", bool(FoamLayerStep4)},
                              {"DirtLayerStep5", bool(DirtLayerStep5)},
                              {"WaterLayerStep6", bool(WaterLayerStep6)},
                              {"FoamLayerStep7", bool(FoamLayerStep7)},
                              {"WaterLayerStep8", bool(WaterLayerStep8)},
                              {"FoamLayerStep8", bool(FoamLayerStep8)},
                              {"FoamLayerStep9", bool(FoamLayerStep9)},
                              {"FoamLayerStep10", bool(FoamLayerStep10)},
                              {"FoamLayerStep11", bool(FoamLayerStep11)},
                              {"FoamLayerStep12", bool(FoamLayerStep12)},
                              {"DirtAcMainStep4", bool(DirtAcMainStep4)},
                              {"DirtLayerStep8", bool(DirtLayerStep8)},
                              {"DirtLayerStep10A", bool(DirtLayerStep10A)},
                              {"DirtLayerStep10B", bool(DirtLayerStep10B)},
                              {"DirtLayerStep12", bool(DirtLayerStep12)},
                              {"AcUpperStart", bool(AcUpperStart)},
                              {"SwitchOld", bool(SwitchOld)},
                              {"SwitchNew", bool(SwitchNew)},
                              {"WindAnim", bool(WindAnim)},
                              {"WindAnimSource", bool(WindAnimSource)}});

  // Step 1.
  kit::requireCount(problems, "allPartsCol", allPartsCol, std::size(kPartsOff));
  kit::requireSet(problems, "allPartsCol", allPartsCol);
  for (size_t i = 0; i < allPartsCol.size(); ++i) {
    const Collider2D* c = allPartsCol[i].get();
    if (!c) continue;
    std::string name = "allPartsCol[" + std::to_string(i) + "]";
    if (c->enabled())
      problems.push_back(name +
                         "'s collider starts on: the parts wait for step 1, which "
                         "switches them on in their order");
    // partNo counts from one and the list from zero: allPartsCol[2] has to carry partNo 3, since
    // PartsRemoved() finds both the collider and its move at partNo - 1.
    const Lvl28TapToRemove* tap = c->getComponent<Lvl28TapToRemove>();
    if (!tap)
      problems.push_back(name + " has no Lvl28TapToRemove");
    else if (tap->partNo != int(i) + 1)
      problems.push_back(name + "'s partNo is " + std::to_string(tap->partNo) + ", not " +
                         std::to_string(i + 1));
  }
  // A total above the parts is never reached; one below ends the step with a part left on.
  if (totalPartsToRemove != int(allPartsCol.size()))
    problems.push_back("totalPartsToRemove is " + std::to_string(totalPartsToRemove) + " but " +
                       std::to_string(allPartsCol.size()) + " parts are to be removed");

  // Step 13.
  kit::requireSet(problems, "AcPartsToPlace", AcPartsToPlace);
  kit::requireSet(problems, "AcPartsTargets", AcPartsTargets);
  if (AcPartsTargets.size() != AcPartsToPlace.size())
    problems.push_back("AcPartsTargets has " + std::to_string(AcPartsTargets.size()) +
                       " zones for " + std::to_string(AcPartsToPlace.size()) + " parts");
  if (AcPartsToPlace.empty()) problems.push_back("AcPartsToPlace has no upper part (entry 0)");
  // Likewise: one below moves on with a loose part still lying below the unit.
  if (totalPartsToPlaced != int(AcPartsToPlace.size()))
    problems.push_back("totalPartsToPlaced is " + std::to_string(totalPartsToPlaced) + " but " +
                       std::to_string(AcPartsToPlace.size()) + " parts are to be put back");
  // Parts and zones are paired by index. Entry 0 matters most: StartStep13 and PartsPlacedStep13
  // take it for the upper part and its zone, which wait for the others.
  for (size_t i = 0; i < AcPartsToPlace.size(); ++i) {
    const GameObject* part = AcPartsToPlace[i].get();
    if (!part) continue;
    std::string name = "AcPartsToPlace[" + std::to_string(i) + "]";
    if (kit::activeUnder(*part, root))
      problems.push_back(name + " must start switched off: it waits for step 13");
    const Lvl28PartPlace* place = part->getComponent<Lvl28PartPlace>();
    if (!place || !part->getComponent<BasicDrag>())
      problems.push_back(name + " has no BasicDrag with a Lvl28PartPlace");
    else if (i < AcPartsTargets.size() && place->TargetObj.get() != AcPartsTargets[i].get())
      problems.push_back(name + "'s zone is not AcPartsTargets[" + std::to_string(i) + "]");
  }
  for (size_t i = 0; i < AcPartsTargets.size(); ++i)
    if (const GameObject* zone = AcPartsTargets[i].get(); zone && kit::activeUnder(*zone, root))
      problems.push_back("AcPartsTargets[" + std::to_string(i) +
                         "] must start switched off: it waits for step 13");

  // Step 14: the new remote waits switched off and its tap switches the air conditioner on.
  if (const GameObject* remote = SwitchNew.get()) {
    if (kit::activeUnder(*remote, root))
      problems.push_back("SwitchNew must start switched off: it waits for step 14");
    // The search has to take in switched-off children (true), as the objects it looks for are
    // required to be off at this point.
    std::vector<Lvl28TapToTurnOnAc*> turnOn =
        root.getComponentsInChildren<Lvl28TapToTurnOnAc>(true);
    const TapTarget* tap = remote->getComponent<TapTarget>();
    bool bound = false;
    for (const Lvl28TapToTurnOnAc* t : turnOn) {
      if (kit::activeUnder(t->gameObject(), root))
        problems.push_back(t->gameObject().name +
                           " (Lvl28TapToTurnOnAc) must start switched off: it ends step 14");
      if (tap && kit::isBound(tap->OnTapEvent, t, "SwitchOn")) bound = true;
    }
    if (!bound)
      problems.push_back(
          "SwitchNew's tap (TapTarget OnTapEvent) does not switch on a "
          "Lvl28TapToTurnOnAc");
  }

  // Steps 2 to 12: the tools.
  struct Tool {
    // The strings are for messages and for matching the completion by name. The fields are held by
    // pointer, so the table copies no reference.
    const char* name;
    const Ref<PaintDragNew>* tool;
    const char* done;
    std::vector<std::pair<const char*, const Ref<RubsheetManager>*>> surfaces;
  };
  const Tool tools[] = {
      {"ToolStep2", &ToolStep2, "Step2Done", {{"PaintManagerStep2", &PaintManagerStep2}}},
      {"ToolStep3", &ToolStep3, "Step3Done", {{"PaintManagerStep3", &PaintManagerStep3}}},
      {"ToolStep4",
       &ToolStep4,
       "Step4Done",
       {{"PaintManagerStep4_A", &PaintManagerStep4_A},
        {"PaintManagerStep4_B", &PaintManagerStep4_B}}},
      {"ToolStep5", &ToolStep5, "Step5Done", {{"PaintManagerStep5", &PaintManagerStep5}}},
      {"ToolStep6", &ToolStep6, "Step6Done", {{"PaintManagerStep6", &PaintManagerStep6}}},
      {"ToolStep7", &ToolStep7, "Step7Done", {{"PaintManagerStep7", &PaintManagerStep7}}},
      {"ToolStep8",
       &ToolStep8,
       "Step8Done",
       {{"PaintManagerStep8_A", &PaintManagerStep8_A},
        {"PaintManagerStep8_B", &PaintManagerStep8_B}}},
      {"ToolStep9", &ToolStep9, "Step9Done", {{"PaintManagerStep9", &PaintManagerStep9}}},
      {"ToolStep10", &ToolStep10, "Step10Done", {{"PaintManagerStep10", &PaintManagerStep10}}},
      {"ToolStep11", &ToolStep11, "Step11Done", {{"PaintManagerStep11", &PaintManagerStep11}}},
      {"ToolStep12", &ToolStep12, "Step12Done", {{"PaintManagerStep12", &PaintManagerStep12}}},
  };
  for (const Tool& t : tools) {
    kit::scratch::ToolCheck check{t.name, t.tool->get(), t.done, {}};
    for (auto& [name, m] : t.surfaces) check.surfaces.push_back({name, m->get()});
    kit::scratch::checkTool(problems, this, check);
    for (auto& [name, m] : t.surfaces)
      if (m->get() && !(*m)->SpriteCard)
        problems.push_back(std::string(name) + " has no SpriteCard picture to show or fade");
  }

  // The resting tips, from the same tables the steps run, with each view where its step shows
  // it (slid in to local x 0).
  const std::vector<RubStep> table = stepTable();
  const std::vector<CleaningExtras> extras = extrasTable();
  // The view in place carries over from row to row: it is AC until the row of step 6 names another
  // viewIn, so steps 7 and 8 are tested under AC_UpperToClean as well.
  Transform* view = AC.get();
  for (size_t i = 0; i < table.size() && i < extras.size(); ++i) {
    if (extras[i].viewIn) view = extras[i].viewIn.get();
    const RubStep& step = table[i];
    if (!step.tool) continue;
    // How far the view has to travel from where the template parks it to local x 0. A view parked
    // at world x -10 that ends at 0 gives a shift of 10 in x.
    Vec3 shift;
    if (view) {
      Vec3 local = view->localPosition();
      Vec3 shown{0, local.y, local.z};
      Vec3 at = view->parent() ? view->parent()->transformPoint(shown) : shown;
      shift = at - view->position();
    }
    // The surfaces are still parked with their view, so the tip is moved back instead: with a
    // shift of 10, a tip resting at x 3 is tested at x -7, the same place relative to the picture.
    Vec3 tip = restingTip(step) - shift;
    for (const StepSurface& s : step.surfaces)
      if (kit::scratch::onSurfacePicture(tip, s.surface.manager))
        problems.push_back("step " + std::to_string(i + size_t(kFirstCleaningStep)) +
                           "'s tool rests with its tip on " + s.surface.manager->SpriteCard->name +
                           ", which its step arms");
  }
}

// ---------------------------------------------------------------- start

void Level28::start() {
  // Both tables have to be filled before the routine starts: it hands steps_ to prepareAll(), and
  // the steps it sets going index both.
  steps_.steps = stepTable();
  extras_ = extrasTable();
  startRoutine(startSequence());
}

Routine Level28::startSequence() {
  kit::safely("level start", [this] { beginLevel(); });
  co_await wait(kPrepareDelay);
  kit::scratch::prepareAll(steps_.steps);
  // Switched off only after prepareAll() has run. Each of these layers is in the shown list of its
  // own row in stepTable(), which brings it back; a layer added here but not there would stay
  // hidden.
  for (auto& o : {WaterAcMainStep2, FoamAcMainStep3, WaterLayerStep4, FoamLayerStep4,
                  WaterLayerStep6, FoamLayerStep7, WaterLayerStep8, FoamLayerStep8, FoamLayerStep9,
                  FoamLayerStep10, FoamLayerStep11, FoamLayerStep12})
    kit::setActive(o, false);
  // No row shows this layer, so it is switched on here, well before step 5 rubs it off.
  kit::setActive(DirtLayerStep5, true);
  co_await wait(kFirstStepDelay);
  StartStep1();
}

// ---------------------------------------------------------------- step 1: the casing comes off

void Level28::StartStep1() {
  // Closes every part first, so that only part 1 can be tapped when the step opens, whatever state
  // the colliders were in.
  for (auto& c : allPartsCol) setCollider(c, false);
  if (!allPartsCol.empty()) setCollider(allPartsCol[0], true);
}

// Takes one part off and opens the next: part 1 opens part 2, and part 2 opens parts 3, 4 and 5
// together, which may then go in any order. Calls are counted, not parts, so the step ends on the
// call that brings the count to totalPartsToRemove.
void Level28::PartsRemoved(int partNo) {
  int entry = partNo - 1;
  // partNo 0 gives entry -1 and partNo 6 gives entry 5, both outside the five moves. Such a call
  // is logged and does not count.
  if (entry < 0 || entry >= int(std::size(kPartsOff))) {
    Log::error("Level28: no part has partNo " + std::to_string(partNo));
    return;
  }
  Ref<Collider2D>* col = kit::at(allPartsCol, entry, "Level28", "allPartsCol");
  if (!col || !*col) return;
  Transform* part = &(*col)->transform();
  Tweens::kill(part);
  // With its collider off the part takes no further taps, which keeps one part from being counted
  // twice.
  setCollider(*col, false);
  const PartOff& off = kPartsOff[entry];
  switch (off.move) {
    case PartMove::LocalY:
      Tweens::localMoveY(part, off.to.y, kPartMoveTime);
      break;
    case PartMove::LocalX:
      Tweens::localMoveX(part, off.to.x, kPartMoveTime);
      break;
    case PartMove::Local:
      Tweens::localMove(part, off.to, kPartMoveTime);
      break;
  }
  if (partNo == 1) {
    if (auto* next = kit::at(allPartsCol, 1, "Level28", "allPartsCol")) setCollider(*next, true);
    // Events run one ahead of the steps: "1" marks the first part coming off, and the end of step
    // N sends N + 1, up to "15" after step 14.
    sendStepEvent("1");
  } else if (partNo == 2) {
    for (int k = 2; k <= 4; ++k)
      if (auto* next = kit::at(allPartsCol, k, "Level28", "allPartsCol")) setCollider(*next, true);
  }
  if (++currentPartsRemove == totalPartsToRemove) Step1Done();
}

// The flag lets the step end once; without it a second call would show another heart and schedule
// StartStep2 again. Steps 1, 13 and 14 show the heart themselves, while the cleaning rows carry it
// as a callback.
void Level28::Step1Done() {
  if (isStep1Done) return;
  isStep1Done = true;
  HeartCompletion();
  invoke("StartStep2", kNextStep);
  sendStepEvent("2");
}

// ---------------------------------------------------------------- steps 2 to 12: cleaning

void Level28::slideView(Transform* view, float toX) const {
  if (!view) return;
  // Ends a slide still under way, which would otherwise go on pulling the view towards its old
  // goal.
  Tweens::kill(view);
  Tweens::localMoveX(view, toX, kViewTime);
}

// Opens one cleaning step: hint, dirt fade, change of view, then the tool. steps_.start() comes
// last so that the row is complete, rub.held included, when it is handed over.
void Level28::startCleaning(int step) {
  size_t row = size_t(step - kFirstCleaningStep);
  // A step below 2 turns into a huge size_t, so this one test refuses numbers on both sides of the
  // range. It also catches a call made while the tables are still empty.
  if (row >= extras_.size() || row >= steps_.steps.size()) {
    Log::error("Level28: there is no cleaning step " + std::to_string(step));
    return;
  }
  const CleaningExtras& extra = extras_[row];
  if (extra.hint >= 0) setHint(extra.hint);
  for (auto& dirt : extra.dirtFaded)
    if (SpriteRenderer* sr = dirt.get()) {
      Tweens::kill(sr);
      Tweens::fade(sr, 0, kDirtFadeTime);
    }
  if (extra.viewIn) {
    slideView(extra.viewOut.get(), kViewOutX);
    // The new view is switched on before its slide. The old one is only moved aside to x 10 and
    // stays active.
    extra.viewIn->gameObject().setActive(true);
    slideView(extra.viewIn.get(), 0);
  }
  RubStep& rub = steps_.steps[row];
  // Looked up when the row has no held effects yet; a tool without a Level28ToolSprite leaves the
  // row as it was.
  if (PaintDragNew* tool = rub.tool.get(); tool && !rub.held)
    if (auto* swap = tool->getComponent<Level28ToolSprite>()) rub.held = swap->effects();
  steps_.start(row);
}

// Passes the step's row and its flag to steps_.done(), the flag by reference so that it can be
// changed there. On false the StepNDone methods return before they schedule the next start or send
// their event.
bool Level28::finishCleaning(int step, bool& latch) {
  return steps_.done(size_t(step - kFirstCleaningStep), latch);
}

void Level28::StartStep2() {
  startCleaning(2);
}
void Level28::StartStep3() {
  startCleaning(3);
}
void Level28::StartStep4() {
  startCleaning(4);
}
void Level28::StartStep5() {
  startCleaning(5);
}
void Level28::StartStep6() {
  startCleaning(6);
}
void Level28::StartStep7() {
  startCleaning(7);
}
void Level28::StartStep8() {
  startCleaning(8);
}
void Level28::StartStep9() {
  startCleaning(9);
}
void Level28::StartStep10() {
  startCleaning(10);
}
void Level28::StartStep11() {
  startCleaning(11);
}
void Level28::StartStep12() {
  startCleaning(12);
}

// The pattern for steps 2 to 12: finish the row, schedule the next start, then send the number of
// the step about to begin. No heart is shown here because the row holds that callback.
void Level28::Step2Done() {
  if (!finishCleaning(2, isStep2Done)) return;
  invoke("StartStep3", kNextStep);
  sendStepEvent("3");
}
void Level28::Step3Done() {
  if (!finishCleaning(3, isStep3Done)) return;
  invoke("StartStep4", kNextStep);
  sendStepEvent("4");
}
void Level28::Step4Done() {
  if (!finishCleaning(4, isStep4Done)) return;
  invoke("StartStep5", kNextStep);
  sendStepEvent("5");
}
void Level28::Step5Done() {
  if (!finishCleaning(5, isStep5Done)) return;
  invoke("StartStep6", kNextStep);
  sendStepEvent("6");
}
void Level28::Step6Done() {
  if (!finishCleaning(6, isStep6Done)) return;
  invoke("StartStep7", kNextStep);
  sendStepEvent("7");
}
void Level28::Step7Done() {
  if (!finishCleaning(7, isStep7Done)) return;
  invoke("StartStep8", kNextStep);
  sendStepEvent("8");
  kit::requestCoffeeBreak(kCoffeeBreakToggle);
}
void Level28::Step8Done() {
  if (!finishCleaning(8, isStep8Done)) return;
  invoke("StartStep9", kNextStep);
  sendStepEvent("9");
}
void Level28::Step9Done() {
  if (!finishCleaning(9, isStep9Done)) return;
  invoke("StartStep10", kNextStep);
  sendStepEvent("10");
}
void Level28::Step10Done() {
  if (!finishCleaning(10, isStep10Done)) return;
  invoke("StartStep11", kNextStep);
  sendStepEvent("11");
}
void Level28::Step11Done() {
  if (!finishCleaning(11, isStep11Done)) return;
  invoke("StartStep12", kNextStep);
  sendStepEvent("12");
}
void Level28::Step12Done() {
  if (!finishCleaning(12, isStep12Done)) return;
  // The next step has no row in the tables; StartStep13 sets up its own scene.
  invoke("StartStep13", kNextStep);
  sendStepEvent("13");
}

// ---------------------------------------------------------------- step 13: the parts go back

void Level28::StartStep13() {
  setHint(4);
  for (auto& p : AcPartsToPlace) kit::setActive(p, true);
  for (auto& z : AcPartsTargets) kit::setActive(z, true);
  // Zone 0 goes off again right after the loop has switched it on: the upper part waits for the
  // loose ones, and PartsPlacedStep13 opens its zone.
  if (auto* upperZone = kit::at(AcPartsTargets, 0, "Level28", "AcPartsTargets"))
    kit::setActive(*upperZone, false);
  slideView(AC_AirPassToClean.get(), kViewOutX);
  if (Transform* unit = AC.get()) {
    // Step 6 left the unit at x 10, so it is first set down at x -10. It then comes in from there
    // while AC_AirPassToClean leaves towards 10, and both move the same way. Its height is kept;
    // local z becomes 0.
    unit->gameObject().setActive(true);
    Tweens::kill(unit);
    Vec3 p = unit->localPosition();
    unit->setLocalPosition({kViewInFromX, p.y, 0});
    Tweens::localMoveX(unit, 0, kViewTime);
  }
}

// Counts one placement per call. With a total of 4, the first two calls only count, the third
// sends the upper part to AcUpperStart and opens its zone, and the fourth ends the step.
void Level28::PartsPlacedStep13() {
  ++currentPartsPlaced;
  if (currentPartsPlaced >= kUpperAfter) {
    // Calls after the third come through here too. Without the flag, the fourth would pull the
    // upper part back out of its zone to AcUpperStart.
    if (!acUpperPartStatus) {
      acUpperPartStatus = true;
      auto* upper = kit::at(AcPartsToPlace, 0, "Level28", "AcPartsToPlace");
      if (upper && *upper && AcUpperStart) {
        Transform* t = &(*upper)->transform();
        Tweens::kill(t);
        Tweens::move(t, AcUpperStart->transform().position(), kUpperMoveTime)
            .setDelay(kUpperMoveDelay);
      }
    }
    if (auto* upperZone = kit::at(AcPartsTargets, 0, "Level28", "AcPartsTargets"))
      kit::setActive(*upperZone, true);
  }
  if (currentPartsPlaced == totalPartsToPlaced) Step13Done();
}

void Level28::Step13Done() {
  if (isStep13Done) return;
  isStep13Done = true;
  HeartCompletion();
  invoke("StartStep14", kNextStep);
  sendStepEvent("14");
}

// ---------------------------------------------------------------- step 14: switched on

void Level28::StartStep14() {
  kit::setActive(SwitchOld, false);
  kit::setActive(SwitchNew, true);
  // Silenced here so that the fade in Step14Done rises from 0 to kWindVolume.
  if (AudioSource* s = WindAnimSource.get()) s->volume = 0;
}

// Ends the chain: no further start is scheduled, and finishLevel() takes over with its delay of
// 1.2 s. The flag keeps a second call from finishing the level again.
void Level28::Step14Done() {
  if (isStep14Done) return;
  isStep14Done = true;
  if (GameObject* remote = SwitchNew.get()) {
    Tweens::kill(&remote->transform());
    Tweens::localMoveY(&remote->transform(), kSwitchUpY, kSwitchTime);
  }
  HeartCompletion();
  finishLevel(kFinishDelay, false);
  sendStepEvent("15");
  // Local copies, so the delayed call captures the two references by value and does not reach
  // through the level when it runs.
  Ref<GameObject> wind = WindAnim;
  Ref<AudioSource> sound = WindAnimSource;
  Tweens::delayedCall(
      kWindDelay,
      [wind, sound] {
        kit::setActive(wind, true);
        if (AudioSource* s = sound.get()) {
          Tweens::kill(s);
          Tweens::fade(s, kWindVolume, kWindFadeTime);
        }
      },
      this);
}

// Used by steps 1 to 14, directly or through the rows' heart callback, so a change here reaches
// the whole level.
void Level28::HeartCompletion() {
  kit::showCompletionHeart(kHeartAt);
}

}  // namespace spruce
