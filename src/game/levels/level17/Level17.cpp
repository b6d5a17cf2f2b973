/*
 * Builds a table of five rub steps when the level starts and plays it in order. Each StartStepN
 * passes its index to steps_; the matching StepNDone, bound by name to a tool's OnScratchComplete,
 * retires that step, then starts the next or, after the fifth, finishes the level. The isStepNDone
 * latches keep a repeated completion from advancing twice. validate checks the same pairings of
 * tool, surface and done method that buildSteps and the done methods rely on, so these must change
 * together.
 */
#include "game/levels/level17/Level17.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/levels/kit/HeldEffects.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level17/Lvl17BackWater.h"
#include "game/levels/level17/Lvl17DiscRotate.h"
#include "game/levels/level17/Lvl17ShowerEffect.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"

using namespace engine;

namespace spruce {

// The StepNDone names must match the strings in validate's rows, which are compared with the
// method names stored in the template's bindings.
SPRUCE_REGISTER(Level17, m("StartStep1", &Level17::StartStep1);
                m("StartStep2", &Level17::StartStep2); m("StartStep3", &Level17::StartStep3);
                m("StartStep4", &Level17::StartStep4); m("StartStep5", &Level17::StartStep5);
                m("Step1Done", &Level17::Step1Done); m("Step2Done", &Level17::Step2Done);
                m("Step3Done", &Level17::Step3Done); m("Step4Done", &Level17::Step4Done);
                m("Step5Done", &Level17::Step5Done);
                m("StepCompletionSFX", &Level17::StepCompletionSFX);
                m("Step1Done_Heart", &Level17::Step1Done_Heart);)

namespace {
using kit::scratch::Away;
using kit::scratch::RubStep;
using kit::scratch::SendAway;
using kit::scratch::SlideIn;
using kit::scratch::StepSurface;

constexpr float kPrepareDelay = 0.05f;
constexpr float kFirstStepDelay = 1.0f;
const Vec3 kHeartAt{0, 3, 0};
constexpr float kWaterStartScale = 0.32f;
// Practically at once, and far shorter than the 0.1 s that Lvl17BackWater waits before its first
// pass kills the water's tweens.
constexpr float kWaterSetUpTime = 0.001f;
constexpr float kRinsedFadeTime = 1.0f;
constexpr float kWaterFadeTime = 1.0f;
// Longer than kWaterFadeTime and shorter than kFinishDelay: the water is gone at 1.0 s, shrinks
// unseen at 1.5 s, and the level's finish delay ends at 2.0 s.
constexpr float kWaterResetDelay = 1.5f;
constexpr float kFinishDelay = 2.0f;
// The two water pipes leave with kDown, the three other tools with kAside.
const SendAway kDown{0.5f, 0.5f, Away::DownToY15};
const SendAway kAside{0.5f, 0.5f, Away::JumpToX10};

// Both the target object and the method name must match, so the same method bound on another
// object does not count.
bool bound(const PaintDragNew& tool, const Object* level, const std::string& method) {
  for (auto& b : tool.OnScratchComplete.bindings)
    if (b.target.get() == level && b.method == method) return true;
  return false;
}

// Climbs the parents starting at inner itself, so an object counts as within itself. A null inner
// gives false, which makes validate report a Card without a ToolTip.
bool within(const GameObject* inner, const GameObject* outer) {
  for (const GameObject* o = inner; o; o = o->parent())
    if (o == outer) return true;
  return false;
}

// Sets only the surface and its kind; every input and brush size keeps StepSurface's default until
// buildSteps overrides it.
StepSurface surface(const ScratchSurface& s, SurfaceKind kind) {
  StepSurface out;
  out.surface = s;
  out.kind = kind;
  return out;
}
}  // namespace

// The five isStepNDone latches are not listed, so they begin at the false given in the class.
void Level17::fields(Fields& f) {
  Super::fields(f);
  f("WaterPipeStep1", WaterPipeStep1);
  f("WaterHolder", WaterHolder);
  f("PaintManagerStep1", PaintManagerStep1);
  f("BrushScale1", BrushScale1);
  f("ToolStep2", ToolStep2);
  f("PaintManagerStep2", PaintManagerStep2);
  f("BrushScale2", BrushScale2);
  f("SoapStep2", SoapStep2);
  f("ToolStep3", ToolStep3);
  f("PaintManagerStep3", PaintManagerStep3);
  f("BrushScale3", BrushScale3);
  f("VaccumStep3", VaccumStep3);
  f("ToolStep4", ToolStep4);
  f("PaintManagerStep4_A", PaintManagerStep4_A);
  f("PaintManagerStep4_B", PaintManagerStep4_B);
  f("BrushScale4", BrushScale4);
  f("SoapLayerStep4", SoapLayerStep4);
  f("VaccumLayerStep4", VaccumLayerStep4);
  f("BackWaterScript", BackWaterScript);
  f("BackWater", BackWater);
  f("BackWaterDirty", BackWaterDirty);
  f("WaterPipeStep5", WaterPipeStep5);
  f("WaterHolder5", WaterHolder5);
  f("PaintManagerStep5", PaintManagerStep5);
  f("BrushScale5", BrushScale5);
  f("DustLayer3", DustLayer3);
  f("Carpet2", Carpet2);
  f("Carpet3", Carpet3);
  f("starParticles", starParticles);
}

// A template the steps could not finish: a tool that rubs another surface than its step's, a
// surface its tool's tip does not paint, a step-done method not bound, or the dirty water of
// step 5 not the picture the level sets up (the names of steps 4 and 5 cross, so this is easy
// to get wrong).
void Level17::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  // One step's wiring: the tool, the method its completion must call, and the surfaces it rubs.
  // The members refer to the level's own fields, so a row is only for use inside this call.
  struct Row {
    const char* tool;
    const Ref<PaintDragNew>& drag;
    const char* done;
    std::vector<std::pair<const char*, const Ref<RubsheetManager>*>> surfaces;
  };
  // Rows follow play order. The fourth pairs WaterPipeStep5 with the Step4 surfaces and the fifth
  // pairs ToolStep4 with PaintManagerStep5, as in buildSteps.
  const Row rows[] = {
      {"WaterPipeStep1", WaterPipeStep1, "Step1Done", {{"PaintManagerStep1", &PaintManagerStep1}}},
      {"ToolStep2", ToolStep2, "Step2Done", {{"PaintManagerStep2", &PaintManagerStep2}}},
      {"ToolStep3", ToolStep3, "Step3Done", {{"PaintManagerStep3", &PaintManagerStep3}}},
      {"WaterPipeStep5",
       WaterPipeStep5,
       "Step4Done",
       {{"PaintManagerStep4_A", &PaintManagerStep4_A},
        {"PaintManagerStep4_B", &PaintManagerStep4_B}}},
      {"ToolStep4", ToolStep4, "Step5Done", {{"PaintManagerStep5", &PaintManagerStep5}}},
  };
  for (const Row& r : rows) {
    const PaintDragNew* tool = r.drag.get();
    if (!tool) problems.push_back(std::string(r.tool) + " is not set");
    for (auto& [name, ref] : r.surfaces) {
      const RubsheetManager* m = ref->get();
      if (!m || !m->Card) {
        problems.push_back(std::string(name) + " (with its Card) is not set");
        // Only this surface is skipped, since its tip is read through the Card; the step's other
        // surfaces are still checked.
        continue;
      }
      const GameObject* tip = m->Card->ToolTip.get();
      if (tool && !within(tip, &tool->gameObject()))
        problems.push_back(std::string(name) + " is not painted at a tip of " + r.tool);
    }
    // The checks below read through the tool. The surfaces come first so that their problems are
    // listed even when the tool is unset.
    if (!tool) continue;
    // Only the first surface must be the tool's own PaintManager. For the rinse that is
    // PaintManagerStep4_A, while PaintManagerStep4_B is checked for its Card and tip alone.
    const RubsheetManager* first = r.surfaces.front().second->get();
    if (first && tool->PaintManager.get() != first)
      problems.push_back(std::string(r.tool) + " measures another surface than " +
                         r.surfaces.front().first);
    if (!tool->eraseProgress)
      problems.push_back(std::string(r.tool) + " has no eraseProgress to finish by");
    if (!bound(*tool, this, r.done))
      problems.push_back(std::string(r.tool) + "'s OnScratchComplete is not bound to " + r.done);
  }
  // The references have different types, so each is reduced to a bool and one loop can report them
  // all.
  const std::pair<const char*, bool> set[] = {
      {"WaterHolder", bool(WaterHolder)},
      {"WaterHolder5", bool(WaterHolder5)},
      {"SoapStep2", bool(SoapStep2)},
      {"VaccumStep3", bool(VaccumStep3)},
      {"SoapLayerStep4", bool(SoapLayerStep4)},
      {"VaccumLayerStep4", bool(VaccumLayerStep4)},
      {"DustLayer3", bool(DustLayer3)},
      {"Carpet2", bool(Carpet2)},
      {"Carpet3", bool(Carpet3)},
      {"BackWater", bool(BackWater)},
      {"BackWaterDirty", bool(BackWaterDirty)},
      {"starParticles", bool(starParticles)},
  };
  for (auto& [name, ok] : set)
    if (!ok) problems.push_back(std::string(name) + " is not set");
  const Lvl17BackWater* water = BackWaterScript.get();
  if (!water) {
    problems.push_back("BackWaterScript is not set");
    // The remaining checks all read through water, so a check that does not need it belongs above
    // this return.
    return;
  }
  // Two unset references compare equal here, but the table above has then already reported
  // BackWaterDirty.
  if (water->BackWater.get() != BackWaterDirty.get())
    problems.push_back(
        "BackWaterScript.BackWater is not BackWaterDirty: the water that spreads must be the "
        "dirty water step 5 sets up");
  if (!ToolStep4 || water->ParentTool.get() != ToolStep4.get())
    problems.push_back("BackWaterScript.ParentTool is not the scrubber ToolStep4");
  if (!water->ToolTarget) problems.push_back("BackWaterScript.ToolTarget is not set");
}

void Level17::awake() {
  Super::awake();
  instance = this;
}

// Clears instance only if it still points here, so a level that awoke before this one was
// destroyed keeps its registration.
void Level17::onDestroy() {
  if (instance.get() == this) instance.reset();
  Super::onDestroy();
}

// Pairs a manager with its Card; an unset manager gives an empty Card instead of a null
// dereference.
ScratchSurface Level17::surfaceOf(const Ref<RubsheetManager>& m) {
  RubsheetManager* r = m.get();
  return {m, r ? r->Card : Ref<Rubsheet>()};
}

// Only fills the table; it starts no step. Brush sizes are copied in, so a later change to a
// BrushScale field does not reach steps already built.
void Level17::buildSteps() {
  // The callback holds a Ref and tests it when it runs, so a heart that comes after the level is
  // gone does nothing.
  Ref<Level17> self = this;
  auto heart = [self] {
    if (self) self->Step1Done_Heart();
  };
  // Shared by the two rinse layers. Unlike the surface of step 1, which starts Off, these start
  // with OnScratchingOff and scratch only from the press on.
  auto pipeSurface = [](const ScratchSurface& s, Vec2 brush) {
    StepSurface out = surface(s, SurfaceKind::ScrubOff);
    out.atStart = SurfaceInput::OnScratchingOff;
    out.onPress = SurfaceInput::OnAndScratching;
    out.onRelease = out.whenDone = SurfaceInput::OffAndScratchingOff;
    out.brushAtStart = out.brushOnPress = brush;
    return out;
  };
  // Ties the jet to the tool's press and release events. Without a tool there is nothing to attach
  // to and the handle stays empty.
  auto held = [](const Ref<PaintDragNew>& tool, const Ref<GameObject>& jet) {
    HeldEffects::Spec spec;
    spec.shown = {jet};
    PaintDragNew* t = tool.get();
    return t ? HeldEffects::attach(t->OnMouseDownEvent, t->OnMouseUpEvent, spec)
             : std::shared_ptr<HeldEffects>();
  };

  // 1: the pipe wets the carpet while held.
  RubStep wet;
  wet.tool = WaterPipeStep1;
  StepSurface s1 = surface(surfaceOf(PaintManagerStep1), SurfaceKind::ScrubOff);
  s1.atStart = SurfaceInput::Off;
  s1.onPress = SurfaceInput::On;
  s1.onRelease = s1.whenDone = SurfaceInput::OffAndScratchingOff;
  s1.brushAtStart = s1.brushOnPress = BrushScale1;
  wet.surfaces = {s1};
  wet.slide = SlideIn{{0, -8.5f, 0}, 0.5f, 0, true};
  wet.away = kDown;
  wet.held = held(WaterPipeStep1, WaterHolder);
  wet.heart = heart;

  // 2 and 3: foam, then the vacuum's tracks, painted on.
  auto paint = [&](const Ref<PaintDragNew>& tool, const Ref<RubsheetManager>& m, Vec2 brush,
                   const Ref<GameObject>& shown, bool offWhenDone) {
    RubStep step;
    step.tool = tool;
    StepSurface s = surface(surfaceOf(m), SurfaceKind::PaintOn);
    s.atStart = SurfaceInput::On;
    s.brushAtStart = s.brushOnPress = brush;
    // Only the vacuum passes true; the soap surface keeps StepSurface's default at its end.
    if (offWhenDone) s.whenDone = SurfaceInput::Off;
    step.surfaces = {s};
    step.slide = SlideIn{{0, -3.5f, 0}, 0.5f, 1.0f, false};
    step.away = kAside;
    step.showAtStart = {shown};
    step.heart = heart;
    return step;
  };
  RubStep soap = paint(ToolStep2, PaintManagerStep2, BrushScale2, SoapStep2, false);
  RubStep vacuum = paint(ToolStep3, PaintManagerStep3, BrushScale3, VaccumStep3, true);

  // 4: the second pipe rinses foam and tracks; the track layer under a brush one unit larger.
  RubStep rinse;
  rinse.tool = WaterPipeStep5;
  StepSurface a = pipeSurface(surfaceOf(PaintManagerStep4_A), BrushScale4);
  StepSurface b = pipeSurface(surfaceOf(PaintManagerStep4_B), BrushScale4);
  // With the default BrushScale4 of {1, 1} this layer starts at {1, 1} and is rubbed with {2, 2}
  // once the pipe is pressed.
  b.brushOnPress = BrushScale4 + Vec2{1, 1};
  // The surface of step 5 is listed here only for its starting brush size: atStart is emptied so
  // the rinse asks for no input state on it. The scrub's own entry sets just brushOnPress, so
  // dropping this one would lose brushAtStart.
  StepSurface dustBrush = surface(surfaceOf(PaintManagerStep5), SurfaceKind::ScrubOff);
  dustBrush.atStart = std::nullopt;
  dustBrush.brushAtStart = BrushScale5;
  rinse.surfaces = {a, b, dustBrush};
  rinse.slide = SlideIn{{0, -8.5f, 0}, 0.5f, 1.0f, true};
  rinse.away = kDown;
  // Guarded because the object is reached through the tool, which may be unset.
  if (WaterPipeStep1) rinse.hideAtStart.push_back(&WaterPipeStep1->gameObject());
  rinse.hideAtStart.insert(rinse.hideAtStart.end(), {SoapStep2, VaccumStep3, Carpet3});
  if (WaterPipeStep5) rinse.showAtStart.push_back(&WaterPipeStep5->gameObject());
  rinse.showAtStart.insert(rinse.showAtStart.end(), {SoapLayerStep4, VaccumLayerStep4});
  rinse.held = held(WaterPipeStep5, WaterHolder5);
  rinse.heart = heart;

  // 5: the scrubber rubs the dust off; the dirty water is set up by StartStep5.
  RubStep scrub;
  scrub.tool = ToolStep4;
  StepSurface s5 = surface(surfaceOf(PaintManagerStep5), SurfaceKind::ScrubOff);
  s5.atStart = SurfaceInput::OnScratchingOff;
  s5.brushOnPress = BrushScale5;
  scrub.surfaces = {s5};
  scrub.slide = SlideIn{{0, -5.45f, 0}, 0.5f, 0.5f, false};
  scrub.away = kAside;
  // All but Carpet2 are on the rinse's hide list too; Carpet2 stays visible until the scrub, when
  // DustLayer3 is shown.
  scrub.hideAtStart = {SoapStep2, VaccumStep3, Carpet2, Carpet3};
  scrub.showAtStart = {DustLayer3, SoapLayerStep4, VaccumLayerStep4};
  scrub.heart = heart;

  // The position is the index used by the StartStepN and StepNDone methods: the rinse is 3 and the
  // scrub 4, whatever their field names say.
  steps_.steps = {wet, soap, vacuum, rinse, scrub};
}

// The table must exist before the sequence runs, because prepareAll and StartStep1 both work on
// it.
void Level17::start() {
  buildSteps();
  startRoutine(startSequence());
}

Routine Level17::startSequence() {
  beginLevel();
  co_await wait(kPrepareDelay);
  kit::scratch::prepareAll(steps_.steps);
  // Each of these returns through a step's showAtStart: SoapStep2 in step 2, VaccumStep3 in step
  // 3, the two Step4 layers in step 4 and DustLayer3 in step 5.
  for (auto& o : {SoapStep2, VaccumStep3, SoapLayerStep4, VaccumLayerStep4, DustLayer3})
    kit::setActive(o, false);
  for (auto& o : {Carpet2, Carpet3}) kit::setActive(o, true);
  co_await wait(kFirstStepDelay);
  StartStep1();
}

// Method numbers count from 1 and table indexes from 0, here and in the four methods below.
void Level17::StartStep1() {
  steps_.start(0);
}

void Level17::StartStep2() {
  steps_.start(1);
}

void Level17::StartStep3() {
  steps_.start(2);
}

void Level17::StartStep4() {
  steps_.start(3);
}

void Level17::StartStep5() {
  steps_.start(4);
  if (BackWater) BackWater->gameObject().setActive(false);
  if (SpriteRenderer* dirty = BackWaterDirty.get()) {
    dirty->gameObject().setActive(true);
    // Ends any tween still running on the picture or its transform, so that it cannot pull against
    // the set-up that follows.
    Tweens::kill(dirty);
    Tweens::kill(&dirty->transform());
    Tweens::fade(dirty, 0, kWaterSetUpTime);
    Tweens::scale(&dirty->transform(), kWaterStartScale, kWaterSetUpTime);
  }
  // Comes after the set-up: enabling this object starts the spreading routine, whose first pass
  // 0.1 s later kills the water's tweens. The 0.001 s set-up is over by then.
  if (BackWaterScript) BackWaterScript->gameObject().setActive(true);
}

// Matches effects by their ParentTool, so those of other tools keep running.
void Level17::stopHeldOf(const PaintDragNew* tool) {
  if (!tool) return;
  for (Lvl17DiscRotate* d : gameObject().getComponentsInChildren<Lvl17DiscRotate>(true))
    if (d->ParentTool.get() == tool) d->StopDisc();
  for (Lvl17ShowerEffect* s : gameObject().getComponentsInChildren<Lvl17ShowerEffect>(true))
    if (s->ParentTool.get() == tool) s->DisableSprite();
}

// Returns false on a repeat so the caller leaves before starting the next step again. The latch is
// set before steps_.done, so a completion raised during that call is refused too.
bool Level17::retire(bool& latch, size_t step, const Ref<PaintDragNew>& tool) {
  if (latch) return false;
  latch = true;
  steps_.done(step);
  stopHeldOf(tool.get());
  return true;
}

void Level17::Step1Done() {
  if (!retire(isStep1Done, 0, WaterPipeStep1)) return;
  StartStep2();
  // Step events count from 1, so "1" belongs to table index 0.
  sendStepEvent("1");
}

void Level17::Step2Done() {
  if (!retire(isStep2Done, 1, ToolStep2)) return;
  StartStep3();
  sendStepEvent("2");
}

void Level17::Step3Done() {
  if (!retire(isStep3Done, 2, ToolStep3)) return;
  StartStep4();
  sendStepEvent("3");
}

// The rinse: its latch is isStep5Done (the names cross).
void Level17::Step4Done() {
  if (!retire(isStep5Done, 3, WaterPipeStep5)) return;
  for (const Ref<RubsheetManager>* m : {&PaintManagerStep4_A, &PaintManagerStep4_B})
    kit::safely("rinsed layer fade", [m] {
      // A missing manager, card or renderer just skips that layer's fade; step 5 starts either
      // way, and does so while the fades are still running.
      RubsheetManager* r = m->get();
      GameObject* card = r ? r->SpriteCard.get() : nullptr;
      if (SpriteRenderer* sr = card ? card->getComponent<SpriteRenderer>() : nullptr)
        Tweens::fade(sr, 0, kRinsedFadeTime);
    });
  StartStep5();
  sendStepEvent("4");
}

// The scrub: its latch is isStep4Done (the names cross).
void Level17::Step5Done() {
  if (!retire(isStep4Done, 4, ToolStep4)) return;
  // Must come before the fade: while active, the spreading routine kills the water's tweens every
  // 0.1 s and would cut the fade-out short.
  if (BackWaterScript) BackWaterScript->gameObject().setActive(false);
  if (SpriteRenderer* dirty = BackWaterDirty.get()) {
    // Stops a growth of up to 7 s that may still be under way from the scrubbing.
    Tweens::kill(dirty);
    Tweens::fade(dirty, 0, kWaterFadeTime);
    Tweens::kill(&dirty->transform());
    Tweens::scale(&dirty->transform(), kWaterStartScale, kWaterSetUpTime)
        .setDelay(kWaterResetDelay);
  }
  finishLevel(kFinishDelay);
  if (ParticleSystem* p = starParticles.get()) p->play();
  sendStepEvent("5");
}

void Level17::StepCompletionSFX() {
  kit::safely("step completion sound", [this] { playClip(0, 0); });
}

// Serves all five steps despite its name: buildSteps gives each of them the same heart callback.
void Level17::Step1Done_Heart() {
  kit::showCompletionHeart(kHeartAt);
}

}  // namespace spruce
