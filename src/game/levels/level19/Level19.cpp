/*
 * Drives a level as a chain of steps in which each done method schedules the next start method.
 * The brush step counts clumps and ends at the brush's release; the four rub steps are data built
 * by buildSteps() and run through steps_ by index; the last two steps rest on detector objects
 * that are switched on and off around them. Delays between steps go through invoke() by method
 * name or through routines. Latch flags keep the counted and rubbed steps from finishing twice,
 * and ERS5 holds the glue step's pending wait so that a release or the step's end can cancel it.
 */
#include "game/levels/level19/Level19.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/HeldEffects.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level19/Lvl19RemoveMud.h"
#include "game/levels/level19/Lvl19RotateParent.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"

using namespace engine;

namespace spruce {

// These strings are the names that invoke() and the tools' bindings use, such as \"StartStep1_B\"
// or \"Step2Done\". A renamed method needs its entry here and each string that refers to it
// changed together.
SPRUCE_REGISTER(Level19, m("StartStep1_A", &Level19::StartStep1_A);
                m("StartStep1_B", &Level19::StartStep1_B);
                m("StartStep1_C", &Level19::StartStep1_C); m("StartStep2", &Level19::StartStep2);
                m("StartStep5", &Level19::StartStep5); m("StartStep6", &Level19::StartStep6);
                m("StartStep7", &Level19::StartStep7); m("MudRemoved", &Level19::MudRemoved);
                m("CallComplete1", &Level19::CallComplete1);
                m("Step1Done_B", &Level19::Step1Done_B); m("Step1Done_C", &Level19::Step1Done_C);
                m("Step2Done", &Level19::Step2Done); m("Step5Done", &Level19::Step5Done);
                m("Step6Done", &Level19::Step6Done); m("Step7Done", &Level19::Step7Done);
                m("Step1Done_Heart", &Level19::Step1Done_Heart);
                m("StepCompletionSFX", &Level19::StepCompletionSFX);
                m("LevelComplete", &Level19::LevelComplete);)

namespace {
using kit::scratch::Away;
using kit::scratch::RubStep;
using kit::scratch::SendAway;
using kit::scratch::SlideIn;
using kit::scratch::StepSurface;

constexpr float kPrepareDelay = 0.05f;
constexpr float kSettleDelay = 0.5f;
constexpr float kSlideTime = 0.5f;
const Vec3 kToolRest{0, -3.5f, 0};
const Vec3 kPipeRest{0, -10.5f, 0};
constexpr float kPipeAwayY = -17;
const Vec3 kHeartAt{0.5f, 0.5f, 0.5f};
const Vec3 kLastHeartAt{1.3f, 3.65f, 0};
constexpr float kBrushAwayDelay = 1.5f;
constexpr float kAfterBrush = 2.0f;
constexpr float kNextStepDelay = 1.0f;
constexpr float kGlueInputDelay = 0.4f;
constexpr float kFadeTime = 1.0f;
constexpr float kFrontSwapDelay = 1.0f;
constexpr float kFinishDelay = 1.5f;
constexpr float kRopeRise = 0.05f;
constexpr float kRopeTime = 0.1f;
// A wait of 0.5 s, then 0.5 s of travel, shared by the foam and glue tools.
const SendAway kAside{0.5f, 0.5f, Away::JumpToX10};

// A tool that has done its part: not pressable, not draggable, jumping off to x 10.
void sendAway(Transform* t, float delay) {
  if (!t) return;
  // A slide-in that is still running would pull the same position towards another target, so it is
  // ended first.
  Tweens::kill(t);
  // The target keeps the tool's y and z as they are at this call, not as they are when the delay
  // has run out.
  Vec3 p = t->localPosition();
  Tweens::localJump(t, {10, p.y, p.z}, 1, 1, 0.5f).setDelay(delay);
}

void slideIn(Transform* t, Vec3 to) {
  if (!t) return;
  Tweens::kill(t);
  Tweens::localMove(t, to, kSlideTime);
}
}  // namespace

void Level19::fields(Fields& f) {
  Super::fields(f);
  f("mudsTotal", mudsTotal);
  f("ToolStep1_A", ToolStep1_A);
  f("ToolStep1_B", ToolStep1_B);
  f("PaintManagerStep1_B", PaintManagerStep1_B);
  f("BrushScale1_B", BrushScale1_B);
  f("FoamToRestore", FoamToRestore);
  f("DustStill", DustStill);
  f("ToolStep1_C", ToolStep1_C);
  f("PaintManagerStep1_C", PaintManagerStep1_C);
  f("BrushScale1_C", BrushScale1_C);
  f("FoamToRestoreStepC", FoamToRestoreStepC);
  f("ToolStep2", ToolStep2);
  f("WaterHolderStep2", WaterHolderStep2);
  f("PaintManagerStep2_A", PaintManagerStep2_A);
  f("PaintManagerStep2_B", PaintManagerStep2_B);
  f("BrushScale2", BrushScale2);
  f("FoamToErase", FoamToErase);
  f("FoamToErase2", FoamToErase2);
  f("ToolStep5", ToolStep5);
  f("PaintManagerStep5", PaintManagerStep5);
  f("BrushScale5", BrushScale5);
  f("GlueToRestore", GlueToRestore);
  f("Front", Front);
  f("FrontFixed", FrontFixed);
  f("ToolStep6", ToolStep6);
  f("ToolStep6Detector", ToolStep6Detector);
  f("ToolStep7", ToolStep7);
  f("ToolStep7Detector", ToolStep7Detector);
  f("Rope", Rope);
}

// What the steps count on: no more clumps to count than the brush can knock off, each rub tool
// bound to its step-done method and measuring its step's surface, and the pieces every step
// moves.
void Level19::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (mudsTotal < 1) problems.push_back("mudsTotal is " + std::to_string(mudsTotal));
  // The clumps are listed on the brush's own object, so their number can be compared with
  // mudsTotal: a total of 9 with 8 clumps could never be reached, and the level would stop at its
  // first step.
  const Lvl19RemoveMud* mud =
      ToolStep1_A ? ToolStep1_A->gameObject().getComponent<Lvl19RemoveMud>() : nullptr;
  if (!mud) {
    problems.push_back("ToolStep1_A (the brush) carries no Lvl19RemoveMud");
  } else if (int(mud->TargetObj.size()) < mudsTotal) {
    problems.push_back("mudsTotal is " + std::to_string(mudsTotal) + " but the brush has only " +
                       std::to_string(mud->TargetObj.size()) + " clumps to knock off");
  }
  struct Row {
    const char* name;
    const Ref<PaintDragNew>& tool;
    const char* done;
    const Ref<RubsheetManager>& surface;
  };
  // The rinse works on two surfaces, but its tool measures only the first, so PaintManagerStep2_A
  // alone decides when that step is done. The second surface is just checked for being set, below
  // the loop.
  const Row rows[] = {
      {"ToolStep1_B", ToolStep1_B, "Step1Done_B", PaintManagerStep1_B},
      {"ToolStep1_C", ToolStep1_C, "Step1Done_C", PaintManagerStep1_C},
      {"ToolStep2", ToolStep2, "Step2Done", PaintManagerStep2_A},
      {"ToolStep5", ToolStep5, "Step5Done", PaintManagerStep5},
  };
  for (const Row& r : rows) {
    const PaintDragNew* t = r.tool.get();
    if (!t) {
      problems.push_back(std::string(r.name) + " is not set");
      continue;
    }
    // The done method is what schedules the next step, so a tool bound to nothing, or to another
    // step's method, would break the chain.
    if (!kit::scratch::completesInto(*t, this, r.done))
      problems.push_back(std::string(r.name) + "'s OnScratchComplete is not bound to " + r.done);
    if (!r.surface || t->PaintManager.get() != r.surface.get() || !t->eraseProgress)
      problems.push_back(std::string(r.name) + " does not measure its step's surface");
  }
  if (!PaintManagerStep2_B) problems.push_back("PaintManagerStep2_B is not set");
  const std::pair<const char*, bool> set[] = {
      {"ToolStep6", bool(ToolStep6)},
      {"ToolStep6Detector", bool(ToolStep6Detector)},
      {"ToolStep7", bool(ToolStep7)},
      {"ToolStep7Detector", bool(ToolStep7Detector)},
      {"Front", bool(Front)},
      {"FrontFixed", bool(FrontFixed)},
      {"WaterHolderStep2", bool(WaterHolderStep2)},
      {"Rope", bool(Rope)},
  };
  for (auto& [name, ok] : set)
    if (!ok) problems.push_back(std::string(name) + " is not set");
}

void Level19::awake() {
  Super::awake();
  instance = this;
}

void Level19::onDestroy() {
  // Cleared only while it still points here: if another Level19 has woken in the meantime, the
  // reference is that level's and must stay.
  if (instance.get() == this) instance.reset();
  Super::onDestroy();
}

ScratchSurface Level19::surfaceOf(const Ref<RubsheetManager>& m) {
  return kit::scratch::surfaceOf(m);
}

void Level19::buildSteps() {
  Ref<Level19> self = this;
  auto heart = [self] {
    if (self) self->Step1Done_Heart();
  };
  // The common base of all the surfaces: input and scratching are off at the start and after each
  // release, so each step adds only what a press turns on and what differs at its end.
  auto surface = [](const Ref<RubsheetManager>& m, SurfaceKind kind) {
    StepSurface out;
    out.surface = surfaceOf(m);
    out.kind = kind;
    out.atStart = SurfaceInput::OffAndScratchingOff;
    out.onRelease = SurfaceInput::OffAndScratchingOff;
    return out;
  };
  // Builds a step that paints on: one surface, a slide to the rest position and a jump aside at
  // the end. The glue step starts from the same form and then drops its press settings.
  auto foam = [&](const Ref<PaintDragNew>& tool, const Ref<RubsheetManager>& m, Vec2 brush) {
    RubStep step;
    step.tool = tool;
    StepSurface s = surface(m, SurfaceKind::PaintOn);
    s.onPress = SurfaceInput::On;
    s.brushAtStart = s.brushOnPress = brush;
    step.surfaces = {s};
    step.slide = SlideIn{kToolRest, kSlideTime, 0, false};
    step.away = kAside;
    step.heart = heart;
    return step;
  };
  RubStep front = foam(ToolStep1_B, PaintManagerStep1_B, BrushScale1_B);
  RubStep back = foam(ToolStep1_C, PaintManagerStep1_C, BrushScale1_C);

  RubStep rinse;
  rinse.tool = ToolStep2;
  for (auto* m : {&PaintManagerStep2_A, &PaintManagerStep2_B}) {
    StepSurface s = surface(*m, SurfaceKind::ScrubOff);
    s.onPress = SurfaceInput::OnAndScratching;
    s.whenDone = SurfaceInput::OffAndScratchingOff;
    s.brushAtStart = s.brushOnPress = BrushScale2;
    rinse.surfaces.push_back(s);
  }
  rinse.slide = SlideIn{kPipeRest, kSlideTime, 0, false};
  // The pipe leaves at once, without a wait, and moves from its rest at y -10.5 down to -17 in 0.5
  // s.
  rinse.away = SendAway{0, 0.5f, Away::MoveTo};
  rinse.awayPoint = {0, kPipeAwayY, 0};
  // The foam painted in the two earlier steps and the still dust give way to the foam objects that
  // this step scrubs off, both at the step's start, so the change belongs to one moment.
  rinse.hideAtStart = {DustStill, FoamToRestore, FoamToRestoreStepC};
  rinse.showAtStart = {FoamToErase, FoamToErase2};
  if (PaintDragNew* p = ToolStep2.get()) {
    HeldEffects::Spec jet;
    jet.shown = {WaterHolderStep2};
    rinse.held = HeldEffects::attach(p->OnMouseDownEvent, p->OnMouseUpEvent, jet);
  }
  rinse.heart = heart;

  // The glue goes on only 0.4 s into each press (the level's own press handler).
  RubStep glue = foam(ToolStep5, PaintManagerStep5, BrushScale5);
  glue.surfaces[0].onPress.reset();
  glue.surfaces[0].brushOnPress.reset();
  // The position in this list is the index used by steps_.start() and steps_.done(): 0 front, 1
  // back, 2 rinse, 3 glue. A step put in the middle shifts the indexes of those after it.
  steps_.steps = {front, back, rinse, glue};
}

void Level19::start() {
  // The steps must exist before the start routine prepares them, and the glue handlers are added
  // on top of what the steps do by themselves.
  buildSteps();
  if (PaintDragNew* glue = ToolStep5.get()) {
    Ref<Level19> self = this;
    glue->OnMouseDownEvent.add([self] {
      if (!self || kit::inputRefused() || self->isStep5Done) return;
      // Only one wait may be pending. A new press drops the old one and counts its 0.4 s from the
      // beginning.
      if (self->ERS5) self->stopRoutine(self->ERS5);
      self->ERS5 = self->startRoutine(self->glueInputLater());
    });
    glue->OnMouseUpEvent.add([self] {
      // A release within 0.4 s cancels the wait, so a press of 0.3 s puts on no glue. After a
      // longer press ERS5 is already empty and there is nothing to stop.
      if (!self || !self->ERS5) return;
      self->stopRoutine(self->ERS5);
      self->ERS5 = {};
    });
  }
  startRoutine(startSequence());
}

Routine Level19::startSequence() {
  beginLevel();
  // The front part waits for its step: a drop on its zone before then would end the level.
  if (BasicDrag* part = ToolStep7.get()) part->canDrag = false;
  co_await wait(kPrepareDelay);
  kit::scratch::prepareAll(steps_.steps);
  for (auto& o : {FoamToRestore, FoamToRestoreStepC, GlueToRestore}) kit::setActive(o, true);
  if (ToolStep2) ToolStep2->gameObject().setActive(true);
  // The foam to scrub off stays hidden until the rinse step shows it, and the dryer's detector
  // until StartStep6.
  for (auto& o : {FoamToErase, FoamToErase2, ToolStep6Detector}) kit::setActive(o, false);
  co_await wait(kSettleDelay);
  if (BasicDrag* part = ToolStep7.get()) part->canDrag = false;
  // The three waits add up to 0.05 + 0.5 + 0.5 = 1.05 s between beginLevel and the brush sliding
  // in.
  co_await wait(kSettleDelay);
  StartStep1_A();
}

void Level19::StartStep1_A() {
  if (BasicDrag* brush = ToolStep1_A.get()) slideIn(&brush->transform(), kToolRest);
}

void Level19::MudRemoved() {
  if (isStep1Done_A) return;
  // With mudsTotal at 9, the first eight clumps leave here and the ninth goes on, with
  // isStep1Done_A set so that later calls return above.
  if (!kit::countUp(mudsRemoved, mudsTotal, isStep1Done_A)) return;
  if (BasicDrag* brush = ToolStep1_A.get()) {
    // The brush is still in the player's hand when the last clump falls. The heart shows at once,
    // but the brush is locked and sent off by CallComplete1 at its release.
    brush->canCallComplete = true;
    Ref<Level19> self = this;
    brush->CompleteEvent.assign([self] {
      if (self) self->CallComplete1();
    });
  }
  Step1Done_Heart();
}

void Level19::CallComplete1() {
  if (BasicDrag* brush = ToolStep1_A.get()) {
    kit::lockDrag(*brush);
    sendAway(&brush->transform(), kBrushAwayDelay);
  }
  sendStepEvent("1");
  // The brush waits 1.5 s and jumps for 0.5 s, so the first foam tool starts at 2.0 s, just as the
  // brush has left.
  invoke("StartStep1_B", kAfterBrush);
}

void Level19::StartStep1_B() {
  kit::scratch::prepare(surfaceOf(PaintManagerStep1_B), SurfaceKind::PaintOn);
  if (PaintDragNew* t = ToolStep1_B.get()) t->canStartAudio = true;
  steps_.start(0);
}

void Level19::StartStep1_C() {
  kit::scratch::prepare(surfaceOf(PaintManagerStep1_C), SurfaceKind::PaintOn);
  if (PaintDragNew* t = ToolStep1_C.get()) t->canStartAudio = true;
  steps_.start(1);
}

// Resets the rotators that belong to one tool. The done methods call it because a tool still held
// when its surface is finished gets no release to undo its turn.
void Level19::stopHeldOf(const PaintDragNew* tool) {
  if (!tool) return;
  for (auto* r : gameObject().getComponentsInChildren<Lvl19RotateParent>(true))
    if (r->ParentTool.get() == tool) r->ResetRotatedParent();
}

// The common end of the first three rub steps. The latch is taken by reference, so the caller's
// own flag is set here before anything else happens; the next start method then follows by name
// after 1 s.
void Level19::rubDone(bool& latch, size_t step, const Ref<PaintDragNew>& tool, const char* next,
                      const char* event) {
  if (latch) return;
  latch = true;
  steps_.done(step);
  stopHeldOf(tool.get());
  invoke(next, kNextStepDelay);
  sendStepEvent(event);
}

void Level19::Step1Done_B() {
  rubDone(isStep1Done_B, 0, ToolStep1_B, "StartStep1_C", "2");
}

void Level19::Step1Done_C() {
  rubDone(isStep1Done_C, 1, ToolStep1_C, "StartStep2", "3");
}

void Level19::StartStep2() {
  if (PaintDragNew* t = ToolStep2.get()) t->canStartAudio = true;
  steps_.start(2);
}

void Level19::Step2Done() {
  // Tested here as well as in rubDone, because the fades and the hint lie outside it and would run
  // again on a second event. The flag must not be set here, or rubDone would return at once and
  // the chain would end.
  if (isStep2Done) return;
  for (auto* m : {&PaintManagerStep2_A, &PaintManagerStep2_B})
    kit::scratch::fadeCard(*m, 0, kFadeTime);
  rubDone(isStep2Done, 2, ToolStep2, "StartStep5", "4");
  setHint(1);
}

void Level19::StartStep5() {
  kit::scratch::prepare(surfaceOf(PaintManagerStep5), SurfaceKind::PaintOn);
  if (PaintDragNew* t = ToolStep5.get()) t->canStartAudio = true;
  steps_.start(3);
}

Routine Level19::glueInputLater() {
  co_await wait(kGlueInputDelay);
  ScratchSurface s = surfaceOf(PaintManagerStep5);
  kit::scratch::setInput(s, SurfaceInput::On);  // a fresh stroke from where the finger is now
  kit::scratch::setBrushScale(s, BrushScale5);
  // Cleared once the wait is over, so that the release does not try to stop a routine that has
  // already finished.
  ERS5 = {};
}

void Level19::Step5Done() {
  if (isStep5Done) return;
  // Set first, because the press handler tests this flag: a press from now on starts no new wait.
  isStep5Done = true;
  // A wait left running would switch the glue surface's input on again after the step has ended.
  if (ERS5) stopRoutine(ERS5);
  ERS5 = {};
  steps_.done(3);
  stopHeldOf(ToolStep5.get());
  if (PaintDragNew* t = ToolStep5.get()) t->canStartAudio = false;
  sendStepEvent("5");
  // Unlike the other rub steps, the next start is scheduled by this routine: 1 s to the swap and 1
  // s more, so StartStep6 runs about 2 s after the glue is done.
  startRoutine(swapTheFront());
}

Routine Level19::swapTheFront() {
  co_await wait(kFrontSwapDelay);
  kit::setActive(Front, false);
  kit::setActive(FrontFixed, true);
  invoke("StartStep6", kNextStepDelay);
}

void Level19::StartStep6() {
  slideIn(ToolStep6.get(), kToolRest);
  kit::setActive(ToolStep6Detector, true);
}

void Level19::Step6Done() {
  sendAway(ToolStep6.get(), 0.5f);
  kit::setActive(ToolStep6Detector, false);
  StepCompletionSFX();
  invoke("StartStep7", kNextStepDelay);
  sendStepEvent("6");
}

void Level19::StartStep7() {
  // Lifts the lock that startSequence put on the part.
  if (BasicDrag* part = ToolStep7.get()) part->canDrag = true;
  kit::setActive(ToolStep7Detector, true);
}

void Level19::Step7Done() {
  kit::setActive(ToolStep7Detector, false);
  if (GameObject* r = Rope.get()) {
    Transform* t = &r->transform();
    Tweens::kill(t);
    // Four yoyo loops are up, down, up, down: the rope rises 0.05 twice and ends at its starting
    // height after 4 x 0.1 = 0.4 s, well before the 1.5 s finish delay runs out.
    Tweens::localMoveY(t, t->localPosition().y + kRopeRise, kRopeTime).setLoops(4, LoopType::Yoyo);
  }
  finishLevel(kFinishDelay);
  kit::showCompletionHeart(kLastHeartAt);
  sendStepEvent("7");
}

void Level19::Step1Done_Heart() {
  kit::showCompletionHeart(kHeartAt);
}

void Level19::StepCompletionSFX() {
  kit::safely("step completion sound", [this] { playClip(0, 0); });
}

}  // namespace spruce
