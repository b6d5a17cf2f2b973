/*
 * Runs the bathroom cleaning level as a chain of seven steps. Five of them are rub steps kept in
 * steps_ at indexes 0 to 4; the flush and the vacuum sit outside that list and are handled by
 * their own methods. Each step's Done method sets a guard flag, shows the heart, sends the step
 * event and schedules the next Start method by name, which swaps the step's objects and unlocks
 * its tool. The numbers differ between lists: step 6 is index 4 in steps_ and AllTools, its guard
 * is Paint5Completed, and its surfaces are PaintManagerStep5 to PaintManagerStep7.
 */
#include "game/levels/level13/Level13.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/core/GameManager.h"
#include "game/levels/kit/HeldEffects.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level13/Level13TurnOnFlush.h"
#include "game/levels/level13/Lvl13IncreaseOrder.h"
#include "game/levels/level13/Lvl13PickHarpic.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"

using namespace engine;

namespace spruce {

// invoke() and the tools' OnScratchComplete bindings reach these methods by string, so a renamed
// method must also change here, in its invoke() call and, for the rub steps, in kDoneOf.
SPRUCE_REGISTER(Level13, m("Step1BrushFoamDone", &Level13::Step1BrushFoamDone);
                m("Step2DustRemovedDone", &Level13::Step2DustRemovedDone);
                m("Step3HarpicDone", &Level13::Step3HarpicDone);
                m("Step4BrushFoamDone", &Level13::Step4BrushFoamDone);
                m("Step5FlushDone", &Level13::Step5FlushDone);
                m("Step6SoapShowerDone", &Level13::Step6SoapShowerDone);
                m("Step7VaccumDone", &Level13::Step7VaccumDone);
                m("StartWaterShower", &Level13::StartWaterShower);
                m("StartHarpic", &Level13::StartHarpic);
                m("StartBrushForSoap", &Level13::StartBrushForSoap);
                m("StartFlush", &Level13::StartFlush);
                m("StartWaterShowerForSoap", &Level13::StartWaterShowerForSoap);
                m("StartVaccum", &Level13::StartVaccum);
                m("ShowCompletionHeart", &Level13::ShowCompletionHeart);
                m("LevelComplete", &Level13::LevelComplete);)

namespace {
using kit::scratch::Away;
using kit::scratch::RubStep;
using kit::scratch::SendAway;
using kit::scratch::SlideIn;
using kit::scratch::StepSurface;

constexpr float kPrepareDelay = 0.05f;
constexpr float kShakeDelay = 0.5f;
constexpr int kShakeLoops = 6;
constexpr float kNextStepDelay = 0.5f;
// The heart moves only after its pop is over. The pop takes 0.2 + 0.5 + 0.2 = 0.9 s, while the
// next step starts 0.5 s after completion and waits another 0.5 s, so the move comes at 1.0 s.
// Shortening either delay can make the visible heart jump.
constexpr float kHeartMoveDelay = 0.5f;
constexpr float kHeartScale = 0.4f;
constexpr float kHeartPopTime = 0.2f;
constexpr float kHeartHold = 0.5f;
constexpr float kFadeTime = 1.0f;
// Counted from the flush: the heart pops at 2.0 s and is gone by 2.9 s, just before the soap step
// starts at 3.0 s.
constexpr float kFlushHeartDelay = 2.0f;
constexpr float kAfterFlush = 3.0f;
constexpr float kShowerRestY = 4.85f;
// The ending, counted from the vacuum's completion: the jump runs from 3.5 to 4.0 s, the heart
// pops at 4.0 s and is gone by 4.9 s, and the finish delay ends at 5.0 s.
constexpr float kVacuumJumpDelay = 3.5f;
constexpr float kVacuumJumpTime = 0.5f;
constexpr float kLastHeartDelay = 4.0f;
constexpr float kFinishDelay = 5.0f;
constexpr int kFlushClip = 2;
// Where the heart pops for each step (local to its holder).
const Vec3 kHeartStart{-1.21f, -2.51f, 0};
const Vec3 kHeartMiddle{0, 0, 0};
const Vec3 kHeartHigh{0, 0.45f, 0};
// The five rub tools' step-done methods, by their index in AllTools.
const char* const kDoneOf[] = {"Step1BrushFoamDone", "Step2DustRemovedDone", "Step3HarpicDone",
                               "Step4BrushFoamDone", "Step6SoapShowerDone"};

void setAll(const std::vector<Ref<GameObject>>& objs, bool on) {
  for (auto& o : objs) kit::setActive(o, on);
}
}  // namespace

void Level13::fields(Fields& f) {
  Super::fields(f);
  f("cameraOverridedFOV", cameraOverridedFOV);
  f("starParticles", starParticles);
  f("HeartCompletion", HeartCompletion);
  f("HeartFail", HeartFail);
  f("FailHeartDetectors", FailHeartDetectors);
  f("AllTools", AllTools);
  f("VaccumTool", VaccumTool);
  f("Step1Objs", Step1Objs);
  f("Step2Objs", Step2Objs);
  f("Step3Objs", Step3Objs);
  f("Step4Objs", Step4Objs);
  f("Step5Objs", Step5Objs);
  f("Step6Objs", Step6Objs);
  f("PaintManagerStep1", PaintManagerStep1);
  f("PaintManagerStep2_A", PaintManagerStep2_A);
  f("PaintManagerStep2_B", PaintManagerStep2_B);
  f("PaintManagerStep2_C", PaintManagerStep2_C);
  f("PaintManagerStep3", PaintManagerStep3);
  f("PaintManagerStep4", PaintManagerStep4);
  f("PaintManagerStep5", PaintManagerStep5);
  f("PaintManagerStep6", PaintManagerStep6);
  f("PaintManagerStep7", PaintManagerStep7);
  f("WaterShowerTool", WaterShowerTool);
  f("WaterShower", WaterShower);
  f("Flush", Flush);
  f("WaterFlush", WaterFlush);
  f("SoapTool", SoapTool);
  f("SoapShower", SoapShower);
  f("ToiletDust2", ToiletDust2);
  f("WaterStill", WaterStill);
  f("WaterMoving", WaterMoving);
  f("VaccumDetector", VaccumDetector);
  f("VaccumTarget", VaccumTarget);
  f("VaccumMoving", VaccumMoving);
  f("HarpicTool", HarpicTool);
  f("ToiletDustOld", ToiletDustOld);
}

// What the steps count on: the five rub tools in their order (the water and soap showers at 1
// and 4 are also reached by name), each bound to its step-done method and measuring its own
// surface, the flush button, the vacuum, and the three clips the level plays.
void Level13::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  kit::requireCount(problems, "AllTools", AllTools, 5);
  kit::requireSet(problems, "AllTools", AllTools);
  kit::requireCount(problems, "AllClips", AllClips, 3);
  kit::requireSet(problems, "AllClips", AllClips);
  // The size checks keep a list that is too short from being read past its end; requireCount()
  // above has already been given the wrong count to report.
  if (AllTools.size() > 1 && AllTools[1].get() != WaterShowerTool.get())
    problems.push_back("AllTools[1] is not WaterShowerTool");
  if (AllTools.size() > 4 && AllTools[4].get() != SoapTool.get())
    problems.push_back("AllTools[4] is not SoapTool");
  // The surfaces each tool may measure its step by.
  const std::vector<const Ref<RubsheetManager>*> measured[] = {
      {&PaintManagerStep1},
      {&PaintManagerStep2_A, &PaintManagerStep2_B, &PaintManagerStep2_C},
      {&PaintManagerStep3},
      {&PaintManagerStep4},
      {&PaintManagerStep5, &PaintManagerStep6, &PaintManagerStep7}};
  // The bound of 5 matches kDoneOf and measured, which have five entries each; a longer AllTools
  // must not index past them.
  for (size_t k = 0; k < AllTools.size() && k < 5; ++k) {
    const PaintDragNew* t = AllTools[k].get();
    if (!t) continue;
    std::string name = "AllTools[" + std::to_string(k) + "]";
    if (!kit::scratch::completesInto(*t, this, kDoneOf[k]))
      problems.push_back(name + "'s OnScratchComplete is not bound to " + kDoneOf[k]);
    bool own = false;
    // The m->get() test matters: without it an unset surface and an unset PaintManager would
    // compare equal and pass.
    for (const Ref<RubsheetManager>* m : measured[k])
      own = own || (m->get() && t->PaintManager.get() == m->get());
    if (!own || !t->eraseProgress)
      problems.push_back(name + " does not measure a surface of its step");
  }
  const std::pair<const char*, const Ref<RubsheetManager>*> surfaces[] = {
      {"PaintManagerStep1", &PaintManagerStep1},     {"PaintManagerStep2_A", &PaintManagerStep2_A},
      {"PaintManagerStep2_B", &PaintManagerStep2_B}, {"PaintManagerStep2_C", &PaintManagerStep2_C},
      {"PaintManagerStep3", &PaintManagerStep3},     {"PaintManagerStep4", &PaintManagerStep4},
      {"PaintManagerStep5", &PaintManagerStep5},     {"PaintManagerStep6", &PaintManagerStep6},
      {"PaintManagerStep7", &PaintManagerStep7}};
  // Both the manager and its Card are needed, and the manager is tested first because the Card is
  // read through it.
  for (auto& [name, ref] : surfaces)
    if (!ref->get() || !ref->get()->Card)
      problems.push_back(std::string(name) + " (with its Card) is not set");
  const std::pair<const char*, bool> set[] = {
      {"Flush", bool(Flush)},
      {"VaccumTool", bool(VaccumTool)},
      {"HeartCompletion", bool(HeartCompletion)},
      {"WaterShower", bool(WaterShower)},
      {"WaterFlush", bool(WaterFlush)},
      {"SoapShower", bool(SoapShower)},
      {"VaccumDetector", bool(VaccumDetector)},
      {"VaccumTarget", bool(VaccumTarget)},
      {"VaccumMoving", bool(VaccumMoving)},
  };
  for (auto& [name, ok] : set)
    if (!ok) problems.push_back(std::string(name) + " is not set");
}

void Level13::awake() {
  Super::awake();
  instance = this;
}

void Level13::onDestroy() {
  // Clears the shared pointer only if it still names this level, so another level that has taken
  // it over in the meantime stays reachable.
  if (instance.get() == this) instance.reset();
  Super::onDestroy();
}

ScratchSurface Level13::surfaceOf(const Ref<RubsheetManager>& m) {
  return kit::scratch::surfaceOf(m);
}

// May return null for a bad index or an empty entry, so each caller checks before using the tool.
PaintDragNew* Level13::tool(int k) const {
  auto* t = kit::at(AllTools, k, "Level13", "AllTools");
  return t ? t->get() : nullptr;
}

// Describes the five rub steps as data for steps_. The order of the final list has to match
// AllTools, because the rest of the level passes the same index to steps_.start(), steps_.done()
// and tool().
void Level13::buildSteps() {
  auto surface = [](const Ref<RubsheetManager>& m, SurfaceKind kind) {
    StepSurface out;
    out.surface = surfaceOf(m);
    out.kind = kind;
    // By default a surface gets its input when its step starts; the first foam step overrides this
    // below.
    out.atStart = SurfaceInput::On;
    return out;
  };
  // The brushes and the cleaner lie where they are used and stay there, undraggable, until
  // their step's objects go.
  auto inPlace = [&](int k, const Ref<RubsheetManager>& m) {
    RubStep step;
    if (PaintDragNew* t = tool(k)) step.tool = t;
    step.surfaces = {surface(m, SurfaceKind::PaintOn)};
    step.slides = false;
    step.away.to = Away::OnlyUndraggable;
    return step;
  };
  // The showers come down from above while held water or soap runs from them, and go up again.
  auto shower = [&](const Ref<PaintDragNew>& t, std::vector<StepSurface> surfaces,
                    const Ref<GameObject>& effect, SendAway away, float awayY) {
    RubStep step;
    step.tool = t;
    step.surfaces = std::move(surfaces);
    // The tool's x is read once here, and both the rest point and the exit point use it, so the
    // two points differ only in height: the water shower rests at 4.85 and leaves to 10, the soap
    // to 12. A missing tool gives x = 0.
    float x = t ? t->transform().localPosition().x : 0;
    step.slide = SlideIn{{x, kShowerRestY, 0}, 1.0f, 0, false};
    step.away = away;
    step.awayPoint = {x, awayY, 0};
    if (PaintDragNew* p = t.get()) {
      // The effect object is tied to the tool's press and release events, so the water or soap
      // shows only during a hold. The handle is kept in the step.
      HeldEffects::Spec spec;
      spec.shown = {effect};
      step.held = HeldEffects::attach(p->OnMouseDownEvent, p->OnMouseUpEvent, spec);
    }
    return step;
  };

  RubStep foam = inPlace(0, PaintManagerStep1);
  // No input change is asked for at the start of this step, since startSequence() has already
  // switched the surface on.
  foam.surfaces[0].atStart = std::nullopt;  // on from the start
  foam.surfaces[0].clearWhenDone = false;
  RubStep water = shower(WaterShowerTool,
                         {surface(PaintManagerStep2_A, SurfaceKind::ScrubOff),
                          surface(PaintManagerStep2_B, SurfaceKind::ScrubOff),
                          surface(PaintManagerStep2_C, SurfaceKind::ScrubOff)},
                         WaterShower, SendAway{0.5f, 0.5f, Away::MoveTo}, 10);
  RubStep cleaner = inPlace(2, PaintManagerStep3);
  RubStep foam2 = inPlace(3, PaintManagerStep4);
  RubStep soap = shower(SoapTool,
                        {surface(PaintManagerStep5, SurfaceKind::ScrubOff),
                         surface(PaintManagerStep6, SurfaceKind::ScrubOff),
                         surface(PaintManagerStep7, SurfaceKind::ScrubOff)},
                        SoapShower, SendAway{0, 1.0f, Away::MoveTo}, 12);
  steps_.steps = {foam, water, cleaner, foam2, soap};
}

void Level13::start() {
  // The steps must exist before the routine runs, because it prepares their surfaces and starts
  // step 0.
  buildSteps();
  startRoutine(startSequence());
}

Routine Level13::startSequence() {
  kit::safely("camera size", [this] {
    GameManager* gm = kit::gm();
    if (Camera* cam = gm ? gm->mainCamera.get() : nullptr)
      cam->orthographicSize = cameraOverridedFOV;
  });
  beginLevel();
  // Every tool is locked before the wait, so none can be dragged while the surfaces are being
  // prepared. Each Start method later unlocks its own tool.
  for (auto& t : AllTools)
    if (PaintDragNew* p = t.get()) p->canDrag = false;
  if (BasicDrag* v = VaccumTool.get()) v->canDrag = false;
  co_await wait(kPrepareDelay);
  Paint1Completed = Paint2Completed = Paint3Completed = Paint4Completed = Paint5Completed = false;
  // Paint-on surfaces and the soap's surfaces take input from the start; the dirt the water
  // washes off only from its step.
  kit::scratch::prepareAll(steps_.steps, false);
  for (auto* m : {&PaintManagerStep1, &PaintManagerStep3, &PaintManagerStep4, &PaintManagerStep5,
                  &PaintManagerStep6, &PaintManagerStep7})
    kit::scratch::setInput(surfaceOf(*m), true);
  for (auto* m : {&PaintManagerStep2_A, &PaintManagerStep2_B, &PaintManagerStep2_C})
    kit::scratch::setInput(surfaceOf(*m), false);
  setAll(Step1Objs, true);
  // Switched off after the first step's objects go on, so an object listed in both the first step
  // and a later one ends up off.
  for (auto* objs : {&Step2Objs, &Step3Objs, &Step4Objs, &Step5Objs, &Step6Objs})
    setAll(*objs, false);
  EnableFaiHeartDetectors(0);
  if (GameObject* h = HeartCompletion.get()) h->transform().setLocalPosition(kHeartStart);
  // Started last, when surfaces, objects and the heart are in their opening state.
  steps_.start(0);
  startUseMeNext(tool(0));
}

// Unlocks the tool and shakes it as a cue. Older tweens on its transform are killed first, so they
// do not mix with the shake.
void Level13::startUseMeNext(PaintDragNew* t) {
  if (!t) return;
  t->canDrag = true;
  Tweens::kill(&t->transform());
  kit::shakeUseMeNext(&t->transform(), kShakeLoops, kShakeDelay);
}

// Meant to be started along with the next step; the heart is looked up after the wait, so one
// destroyed in the meantime is skipped.
Routine Level13::moveHeartLater(Vec3 at) {
  co_await wait(kHeartMoveDelay);
  if (GameObject* h = HeartCompletion.get()) h->transform().setLocalPosition(at);
}

void Level13::ShowCompletionHeart() {
  if (GameObject* h = HeartCompletion.get()) {
    h->setActive(true);
    Transform* t = &h->transform();
    Tweens::kill(t);
    // Starting from zero lets the heart pop afresh even if an earlier pop was cut off by the kill
    // above.
    t->setLocalScale({0, 0, 1});
    // The callback holds a Ref and not the raw pointer, because the heart may be gone when the
    // first tween ends.
    Tweens::scale(t, kHeartScale, kHeartPopTime).onComplete([t = Ref<Transform>(t)] {
      if (t) Tweens::scale(t.get(), 0.0f, kHeartPopTime).setDelay(kHeartHold);
    });
  }
  kit::safely("heart sound", [this] { playClip(0, 0); });
}

void Level13::ShowFailHeart(int index) {
  // All fail hearts go off first, so at most the one at index is showing. An index without an
  // entry shows none, but the sound still plays.
  setAll(HeartFail, false);
  if (auto* h = kit::at(HeartFail, index, "Level13", "HeartFail")) {
    if (GameObject* g = h->get()) {
      g->setActive(true);
      Transform* t = &g->transform();
      Tweens::kill(t);
      t->setLocalScale({0, 0, 1});
      Tweens::scale(t, kHeartScale, kHeartPopTime).onComplete([t = Ref<Transform>(t)] {
        if (t) Tweens::scale(t.get(), 0.0f, kHeartPopTime).setDelay(kHeartHold);
      });
    }
  }
  kit::safely("fail heart sound", [this] { playClip(0, 1); });
}

void Level13::EnableFaiHeartDetectors(int) {
  setAll(FailHeartDetectors, false);
}

// Ends the held state of the order and pick-up helpers that belong to this tool, since a step can
// complete while the finger is still down. Helpers of other tools are left alone.
void Level13::stopHeldOf(const PaintDragNew* t) {
  // Without this return a null tool would match every helper whose own thisTool is unset.
  if (!t) return;
  for (auto* o : gameObject().getComponentsInChildren<Lvl13IncreaseOrder>(true))
    if (o->thisTool.get() == t) o->ResetOrder();
  for (auto* p : gameObject().getComponentsInChildren<Lvl13PickHarpic>(true))
    if (p->thisTool.get() == t) p->PutDown();
}

void Level13::setCanStartAudio(int k, bool on) const {
  if (PaintDragNew* t = tool(k)) t->canStartAudio = on;
}

void Level13::fadeOut(const std::vector<const Ref<RubsheetManager>*>& surfaces) const {
  for (const Ref<RubsheetManager>* m : surfaces) kit::scratch::fadeCard(*m, 0, kFadeTime);
}

void Level13::Step1BrushFoamDone() {
  // The completion can be reported more than once; the flag keeps the heart, the step event and
  // the delayed start from running twice. The other Done methods use their flags in the same way.
  if (Paint1Completed) return;
  Paint1Completed = true;
  steps_.done(0);
  stopHeldOf(tool(0));
  ShowCompletionHeart();
  setCanStartAudio(0, false);
  // Sound permission passes to the next tool already here, half a second before its step starts.
  setCanStartAudio(1, true);
  sendStepEvent("1");
  invoke("StartWaterShower", kNextStepDelay);
}

void Level13::StartWaterShower() {
  // Old objects go off before the new ones go on, so an object listed in both steps stays on. The
  // later Start methods that swap two lists keep this order.
  setAll(Step1Objs, false);
  setAll(Step2Objs, true);
  // The dirt surfaces are reset before steps_.start(1) opens them, so the share washed off is
  // measured from an untouched state.
  for (auto* m : {&PaintManagerStep2_A, &PaintManagerStep2_B, &PaintManagerStep2_C})
    kit::scratch::clearInstantly(surfaceOf(*m));
  EnableFaiHeartDetectors(1);
  steps_.start(1);
  if (PaintDragNew* t = tool(1)) t->canDrag = true;
  startRoutine(moveHeartLater(kHeartStart));
}

void Level13::Step2DustRemovedDone() {
  if (Paint2Completed) return;
  Paint2Completed = true;
  steps_.done(1);
  stopHeldOf(WaterShowerTool.get());
  // The finger may still be down when the step completes, so the water is hidden here and does not
  // wait for the release.
  kit::setActive(WaterShower, false);
  // The three dirt cards fade to 0 over 1 s, while StartHarpic() switches the step's objects after
  // 0.5 s.
  fadeOut({&PaintManagerStep2_A, &PaintManagerStep2_B, &PaintManagerStep2_C});
  kit::safely("star particles", [this] {
    if (ParticleSystem* p = starParticles.get()) p->play();
  });
  invoke("StartHarpic", kNextStepDelay);
  ShowCompletionHeart();
  setCanStartAudio(1, false);
  setCanStartAudio(2, true);
  sendStepEvent("2");
}

void Level13::StartHarpic() {
  setAll(Step2Objs, false);
  setAll(Step3Objs, true);
  // The surface is prepared again once its objects are on, and before steps_.start(2) begins
  // measuring it.
  kit::scratch::prepare(surfaceOf(PaintManagerStep3), SurfaceKind::PaintOn);
  EnableFaiHeartDetectors(2);
  startRoutine(moveHeartLater(kHeartMiddle));
  steps_.start(2);
  startUseMeNext(tool(2));
}

void Level13::Step3HarpicDone() {
  if (Paint3Completed) return;
  Paint3Completed = true;
  steps_.done(2);  // its surface cleared: the gel shows whole
  stopHeldOf(tool(2));
  ShowCompletionHeart();
  setCanStartAudio(2, false);
  setCanStartAudio(3, true);
  sendStepEvent("3");
  invoke("StartBrushForSoap", kNextStepDelay);
}

void Level13::StartBrushForSoap() {
  setAll(Step3Objs, false);
  setAll(Step4Objs, true);
  kit::scratch::prepare(surfaceOf(PaintManagerStep4), SurfaceKind::PaintOn);
  EnableFaiHeartDetectors(3);
  steps_.start(3);
  startUseMeNext(tool(3));
  startRoutine(moveHeartLater(kHeartHigh));
}

void Level13::Step4BrushFoamDone() {
  if (Paint4Completed) return;
  Paint4Completed = true;
  steps_.done(3);
  stopHeldOf(tool(3));
  ShowCompletionHeart();
  // No tool gets the sound permission here, because the next step is the flush; the soap tool
  // receives it in StartWaterShowerForSoap().
  setCanStartAudio(3, false);
  setHint(1);
  sendStepEvent("4");
  invoke("StartFlush", kNextStepDelay);
}

void Level13::StartFlush() {
  // The objects of step 4 stay on during the flush and are switched off only by
  // StartWaterShowerForSoap().
  setAll(Step5Objs, true);
  if (Level13TurnOnFlush* f = Flush.get()) {
    // The button is unlocked only now, so the flush belongs to this point of the chain. It is no
    // rub step, hence there is no steps_.start() call.
    f->canTurnOn = true;
    f->StartShaking();
  }
  EnableFaiHeartDetectors(4);
  startRoutine(moveHeartLater(kHeartMiddle));
}

void Level13::Step5FlushDone() {
  if (FlushDone) return;
  FlushDone = true;
  kit::setActive(WaterFlush, true);
  kit::safely("flush sound", [this] { playClip(0, kFlushClip); });
  // The heart is delayed to let the water run first, unlike the rub steps, which show it at once.
  invoke("ShowCompletionHeart", kFlushHeartDelay);
  sendStepEvent("5");
  invoke("StartWaterShowerForSoap", kAfterFlush);
}

void Level13::StartWaterShowerForSoap() {
  setAll(Step4Objs, false);
  setAll(Step6Objs, true);
  // Set after the object lists, so these two lines decide which shower is active whatever
  // Step6Objs contains.
  if (WaterShowerTool) WaterShowerTool->gameObject().setActive(false);
  if (SoapTool) SoapTool->gameObject().setActive(true);
  // These surfaces have had input since the opening, so they are cleared here to start the soap
  // step fresh.
  for (auto* m : {&PaintManagerStep5, &PaintManagerStep6, &PaintManagerStep7})
    kit::scratch::clearInstantly(surfaceOf(*m));
  EnableFaiHeartDetectors(5);
  setCanStartAudio(4, true);
  if (PaintDragNew* t = tool(4)) t->canDrag = true;
  steps_.start(4);
  startRoutine(moveHeartLater(kHeartHigh));
}

void Level13::Step6SoapShowerDone() {
  if (Paint5Completed) return;
  Paint5Completed = true;
  steps_.done(4);
  stopHeldOf(SoapTool.get());
  // Applies to the first of the three surfaces only and comes after steps_.done(4), so the fill
  // follows whatever the step's end does to that surface. The fade below then takes all three out.
  if (Rubsheet* p = surfaceOf(PaintManagerStep5).painter.get()) p->FillInstantly();
  kit::setActive(SoapShower, false);
  fadeOut({&PaintManagerStep5, &PaintManagerStep6, &PaintManagerStep7});
  invoke("StartVaccum", kNextStepDelay);
  ShowCompletionHeart();
  setCanStartAudio(4, false);
  sendStepEvent("6");
}

void Level13::StartVaccum() {
  // Detector and target appear together with the unlocked vacuum, so the tool has a place to go as
  // soon as it can be dragged.
  kit::setActive(VaccumDetector, true);
  kit::setActive(VaccumTarget, true);
  kit::setActive(ToiletDust2, false);
  if (BasicDrag* v = VaccumTool.get()) {
    v->canDrag = true;
    Tweens::kill(&v->transform());
    kit::shakeUseMeNext(&v->transform(), kShakeLoops, kShakeDelay);
  }
  EnableFaiHeartDetectors(6);
  startRoutine(moveHeartLater(kHeartMiddle));
}

void Level13::Step7VaccumDone() {
  if (Step7Done) return;
  Step7Done = true;
  kit::setActive(WaterStill, false);
  kit::setActive(WaterMoving, true);
  if (GameObject* m = VaccumMoving.get()) {
    Transform* t = &m->transform();
    // The jump ends 10 units to the right of the current local position, which is read now and not
    // when the delayed tween begins.
    Tweens::localJump(t, t->localPosition() + Vec3{10, 0, 0}, 1, 1, kVacuumJumpTime)
        .setDelay(kVacuumJumpDelay);
  }
  invoke("ShowCompletionHeart", kLastHeartDelay);
  // No further Start method is scheduled; this call takes the place of the next link in the chain.
  finishLevel(kFinishDelay);
  sendStepEvent("7");
}

}  // namespace spruce
