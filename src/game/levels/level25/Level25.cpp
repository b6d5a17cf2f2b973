/*
 * Runs the eight steps that clean a phone screen, from the opening routine to finishLevel.
 * stepTable describes the four rub steps as data, start stores that table in steps_ and joins all
 * eight steps in chain_, and the StepNDone methods report back to the chain, whose links name the
 * next StartStepN and its delay. The steps that are not rubs have start and done bodies of their
 * own, which mostly switch scene objects on and off. validate builds its tool check from the same
 * table, so a changed row changes both the check and the play.
 */
#include "game/levels/level25/Level25.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/PageCurl.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/core/CameraZooming.h"
#include "game/levels/kit/LevelKit.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"

using namespace engine;

namespace spruce {

// The chain's links and invoke refer to these methods by string, and validate looks for some of
// the StepNDone names in the scene's events. Renaming a method means changing its string in all
// those places.
SPRUCE_REGISTER(Level25, m("StartStep1", &Level25::StartStep1);
                m("StartStep2", &Level25::StartStep2); m("StartStep3", &Level25::StartStep3);
                m("StartStep4", &Level25::StartStep4); m("StartStep5", &Level25::StartStep5);
                m("StartStep6", &Level25::StartStep6); m("StartStep7", &Level25::StartStep7);
                m("StartStep8", &Level25::StartStep8); m("Step1Done", &Level25::Step1Done);
                m("Step2Done", &Level25::Step2Done); m("Step3Done", &Level25::Step3Done);
                m("Step4Done", &Level25::Step4Done); m("Step5Done", &Level25::Step5Done);
                m("Step6Done", &Level25::Step6Done); m("Step7Done", &Level25::Step7Done);
                m("Step8Done", &Level25::Step8Done);
                m("HeartCompletion", &Level25::HeartCompletion);)

namespace {
using kit::scratch::Away;
using kit::scratch::RubStep;
using kit::scratch::SendAway;
using kit::scratch::SlideIn;
using kit::scratch::StepSurface;

// Times are in seconds. Step 1 opens after kPrepareDelay and then kFirstStepDelay, 0.05 + 0.5 =
// 0.55 s into the opening routine.
constexpr float kPrepareDelay = 0.05f;
constexpr float kFirstStepDelay = 0.5f;
constexpr float kNextStep = 0.5f;
constexpr float kStep8Delay = 1.0f;
constexpr float kFadeTime = 1.0f;
// The view named zoom-in is the wider one, size 8.75 against 6.5. It is centred 1.35 to the right,
// the side the protector comes in from.
const Vec3 kZoomInAt{1.35f, 0, -10};
constexpr float kZoomInSize = 8.75f;
const Vec3 kZoomOutAt{0, 0, -10};
constexpr float kZoomOutSize = 6.5f;
// Both points are local to the holder's parent, as they are used with localMove.
const Vec3 kProtectorIn{3.77f, 0, 0};
const Vec3 kProtectorAway{15, 0, 0};
constexpr float kProtectorInDelay = 1.5f;
// Serves as the length of both holder slides and also as the pause before the holder leaves.
constexpr float kHolderTime = 0.5f;
constexpr float kLaidFadeTime = 0.5f;

void lockAndHide(BasicDrag& drag) {
  kit::lockDrag(drag);
  drag.gameObject().setActive(false);
}
}  // namespace

// The isStepNDone flags are not listed here; each new level object starts them at false and the
// chain's links take them over in start.
void Level25::fields(Fields& f) {
  Super::fields(f);
  f("FlipCanvas", FlipCanvas);
  f("ScreenFlip1", ScreenFlip1);
  f("ScreenSheet2ToDisable", ScreenSheet2ToDisable);
  f("ScreenFlip2", ScreenFlip2);
  f("ToolStep3", ToolStep3);
  f("PaintManagerStep3_A", PaintManagerStep3_A);
  f("PaintManagerStep3_B", PaintManagerStep3_B);
  f("PaintManagerStep3_C", PaintManagerStep3_C);
  f("BrushScale3", BrushScale3);
  f("ScreenCrackedStep3", ScreenCrackedStep3);
  f("WetScreenStep3", WetScreenStep3);
  f("MobileBgDustStep3", MobileBgDustStep3);
  f("ToolStep4", ToolStep4);
  f("PaintManagerStep4_A", PaintManagerStep4_A);
  f("PaintManagerStep4_B", PaintManagerStep4_B);
  f("BrushScale4", BrushScale4);
  f("WetScreenStep4", WetScreenStep4);
  f("WormScreenStep4", WormScreenStep4);
  f("ToolStep5", ToolStep5);
  f("PaintManagerStep5", PaintManagerStep5);
  f("BrushScale5", BrushScale5);
  f("WormScreenStep5", WormScreenStep5);
  f("ProtectorHolder", ProtectorHolder);
  f("ToolStep6", ToolStep6);
  f("ProtectorTarget", ProtectorTarget);
  f("ProtectorStep6", ProtectorStep6);
  f("BubblesStep6", BubblesStep6);
  f("ToolStep7", ToolStep7);
  f("PaintManagerStep7", PaintManagerStep7);
  f("BrushScale7", BrushScale7);
  f("BubblesStep7", BubblesStep7);
  f("TapToTurnOnScreen", TapToTurnOnScreen);
  f("PerfectCleanScreen", PerfectCleanScreen);
}

// Works out the rest position without moving the tool, so validate can ask before any slide has
// run. The tip is taken to keep its present offset from the tool: a tool now at y -15 with its tip
// at y -13 has an offset of 2, so a rest at y -3.5 puts the tip at y -1.5. A step with no tool
// gives a default point that means nothing, so callers must check the tool first.
Vec3 Level25::restingTip(const RubStep& step) {
  PaintDragNew* tool = step.tool.get();
  if (!tool) return {};
  Transform& t = tool->transform();
  Vec3 rest = t.position();
  if (step.slides) {
    Vec3 local = step.slide.to;
    // Only the target's x counts here; the tool keeps its own local y and z.
    if (step.slideXOnly) local = {step.slide.to.x, t.localPosition().y, t.localPosition().z};
    // The slide target is local to the tool's parent, but the tip is compared with surfaces in
    // world space.
    rest = t.parent() ? t.parent()->transformPoint(local) : local;
  }
  Vec3 tipOffset;
  // The first surface that has a ToolTip decides the offset, and the tips of later surfaces are
  // not looked at.
  for (const StepSurface& s : step.surfaces)
    if (Rubsheet* p = s.surface.painter.get(); p && p->ToolTip) {
      tipOffset = p->ToolTip->transform().position() - t.position();
      break;
    }
  return rest + tipOffset;
}

// The template the steps count on: each sheet's flip event reaching its step, each tool's
// completion reaching its step and measuring one of its own surfaces, the objects that must wait
// for their step switched off at the start, and every tool resting with its tip off the
// surfaces it arms (an armed surface stamps at the tip on a press anywhere).
void Level25::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  const std::pair<const char*, const Ref<GameObject>*> sheets[] = {{"ScreenFlip1", &ScreenFlip1},
                                                                   {"ScreenFlip2", &ScreenFlip2}};
  // Same order as sheets: entry i is the method that sheet i's flip must reach.
  const char* flipDone[] = {"Step1Done", "Step2Done"};
  for (int i = 0; i < 2; ++i) {
    const GameObject* sheet = sheets[i].second->get();
    if (!sheet) {
      problems.push_back(std::string(sheets[i].first) + " is not set");
      continue;
    }
    std::vector<PageBook*> books = sheet->getComponentsInChildren<PageBook>(true);
    if (books.size() != 1)
      problems.push_back(std::string(sheets[i].first) + " holds " + std::to_string(books.size()) +
                         " page books, not one");
    else if (!kit::isBound(books[0]->OnFlip, this, flipDone[i]))
      problems.push_back(std::string(sheets[i].first) + "'s flip event is not bound to " +
                         flipDone[i]);
  }
  struct Tool {
    const char* name;
    const Ref<PaintDragNew>& tool;
    const char* done;
    std::vector<const Ref<RubsheetManager>*> surfaces;
  };
  const Tool tools[] = {
      {"ToolStep3",
       ToolStep3,
       "Step3Done",
       {&PaintManagerStep3_A, &PaintManagerStep3_B, &PaintManagerStep3_C}},
      {"ToolStep4", ToolStep4, "Step4Done", {&PaintManagerStep4_A, &PaintManagerStep4_B}},
      {"ToolStep5", ToolStep5, "Step5Done", {&PaintManagerStep5}},
      {"ToolStep7", ToolStep7, "Step7Done", {&PaintManagerStep7}},
  };
  for (const Tool& t : tools) {
    const PaintDragNew* tool = t.tool.get();
    if (!tool) {
      problems.push_back(std::string(t.name) + " is not set");
      continue;
    }
    if (!kit::isBound(tool->OnScratchComplete, this, t.done))
      problems.push_back(std::string(t.name) + "'s OnScratchComplete is not bound to " + t.done);
    // The tool reports completion from the one manager it measures. If that were another step's
    // manager, rubbing this step's surfaces would not bring the step to its end.
    bool measuresOwn = false;
    for (const Ref<RubsheetManager>* m : t.surfaces) {
      if (!m->get() || !(*m)->Card || !(*m)->SpriteCard)
        problems.push_back(std::string(t.name) +
                           ": a surface (with its Card and SpriteCard) is not set");
      else if (!(*m)->Card->ToolTip)
        problems.push_back(std::string(t.name) + ": a surface has no ToolTip");
      if (m->get() && tool->PaintManager.get() == m->get()) measuresOwn = true;
    }
    if (!measuresOwn || !tool->eraseProgress)
      problems.push_back(std::string(t.name) + " does not measure one of its step's surfaces");
  }
  // Only an object that is set and active is reported here; one that is not set is reported by the
  // other checks in this method.
  const std::pair<const char*, const Ref<GameObject>*> laterOff[] = {
      {"ProtectorTarget", &ProtectorTarget},
      {"TapToTurnOnScreen", &TapToTurnOnScreen},
      {"ScreenFlip2", &ScreenFlip2}};
  for (auto& [name, ref] : laterOff)
    if (ref->get() && ref->get()->activeSelf())
      problems.push_back(std::string(name) + " must start switched off: it waits for its step");
  const std::pair<const char*, bool> set[] = {
      {"ScreenSheet2ToDisable", bool(ScreenSheet2ToDisable)},
      {"ScreenCrackedStep3", bool(ScreenCrackedStep3)},
      {"WetScreenStep3", bool(WetScreenStep3)},
      {"MobileBgDustStep3", bool(MobileBgDustStep3)},
      {"WetScreenStep4", bool(WetScreenStep4)},
      {"WormScreenStep4", bool(WormScreenStep4)},
      {"WormScreenStep5", bool(WormScreenStep5)},
      {"ProtectorHolder", bool(ProtectorHolder)},
      {"ToolStep6", bool(ToolStep6)},
      {"ProtectorTarget", bool(ProtectorTarget)},
      {"ProtectorStep6", bool(ProtectorStep6)},
      {"BubblesStep6", bool(BubblesStep6)},
      {"BubblesStep7", bool(BubblesStep7)},
      {"TapToTurnOnScreen", bool(TapToTurnOnScreen)},
      {"PerfectCleanScreen", bool(PerfectCleanScreen)},
  };
  for (auto& [name, ok] : set)
    if (!ok) problems.push_back(std::string(name) + " is not set");
  if (AllClips.empty()) problems.push_back("AllClips has no sheet-peel sound (entry 0)");
  // The resting tips: from the same table the steps run.
  const std::vector<RubStep> table = stepTable();
  // Goes by table row, not by step number: row 2 is step 5 and row 3 is step 7. A row added to
  // stepTable needs a name here too, or the index runs past the end.
  const char* stepNames[] = {"step 3", "step 4", "step 5", "step 7"};
  for (size_t i = 0; i < table.size(); ++i) {
    const RubStep& step = table[i];
    // A missing tool has been reported above, and restingTip would give a meaningless point for
    // it.
    if (!step.tool) continue;
    Vec3 tip = restingTip(step);
    for (const StepSurface& s : step.surfaces)
      if (kit::scratch::onSurfacePicture(tip, s.surface.manager))
        problems.push_back(std::string(stepNames[i]) + "'s tool rests with its tip on " +
                           s.surface.manager->SpriteCard->name + ", which its step arms");
  }
}

// Lets objects that have no level reference of their own find the running level, as the protector
// does.
void Level25::awake() {
  Super::awake();
  instance = this;
}

void Level25::onDestroy() {
  // Cleared only while it still points here, so an old level destroyed after a new one has woken
  // does not wipe the new one's entry.
  if (instance.get() == this) instance.reset();
  Super::onDestroy();
}

// Builds the rub rows afresh from the fields on each call, without touching the scene. The order
// matters: the chain's rub(n) and validate's step names both count on rows 0 to 3 being steps 3,
// 4, 5 and 7.
std::vector<RubStep> Level25::stepTable() const {
  // The method is const so that validate can call it, but the heart callback needs a level it can
  // change. The callback holds a Ref and tests it, as it may run after the level is gone.
  Ref<Level25> self = const_cast<Level25*>(this);
  auto heart = [self] {
    if (self) self->HeartCompletion();
  };
  // What the four rows share. After its step the tool waits 0.5 s and takes 0.5 s to leave, while
  // the chain's next step is also due after 0.5 s in the first two rows, so one tool can be
  // leaving as the next step opens.
  auto row = [&](const Ref<PaintDragNew>& tool, std::vector<StepSurface> surfaces, Vec3 restAt,
                 Vec3 awayTo) {
    RubStep step;
    step.tool = tool;
    step.surfaces = std::move(surfaces);
    step.slide.to = restAt;  // 0.5 s after 0.5 s, ease OutQuad
    SendAway away;
    away.delay = 0.5f;
    away.duration = 0.5f;
    away.to = Away::MoveTo;
    step.away = away;
    step.awayPoint = awayTo;
    step.heart = heart;
    step.fadeScrubOffWhenDone = kFadeTime;
    step.releaseWhenDone = true;
    return step;
  };
  // The three cleaning tools rest below the middle of the screen and leave straight down.
  const Vec3 rest{0, -3.5f, 0}, down{0, -15, 0};
  // One stroke works on three surfaces at once: A and C are scrubbed off while B is painted on,
  // all with the same brush scale.
  RubStep wipe =
      row(ToolStep3,
          {kit::scratch::armedSurface((PaintManagerStep3_A), SurfaceKind::ScrubOff, BrushScale3),
           kit::scratch::armedSurface((PaintManagerStep3_B), SurfaceKind::PaintOn, BrushScale3),
           kit::scratch::armedSurface((PaintManagerStep3_C), SurfaceKind::ScrubOff, BrushScale3)},
          rest, down);
  wipe.showAtStart = {ScreenCrackedStep3, WetScreenStep3, MobileBgDustStep3};
  // The wet picture that step 3 painted on is swapped for step 4's own, which this tool scrubs off
  // while it paints the next layer. Each later row hands over in the same way, hiding the last
  // picture as it shows its own.
  RubStep squeegee =
      row(ToolStep4,
          {kit::scratch::armedSurface((PaintManagerStep4_A), SurfaceKind::ScrubOff, BrushScale4),
           kit::scratch::armedSurface((PaintManagerStep4_B), SurfaceKind::PaintOn, BrushScale4)},
          rest, down);
  squeegee.hideAtStart = {WetScreenStep3};
  squeegee.showAtStart = {WetScreenStep4, WormScreenStep4};
  RubStep cloth =
      row(ToolStep5,
          {kit::scratch::armedSurface((PaintManagerStep5), SurfaceKind::ScrubOff, BrushScale5)},
          rest, down);
  cloth.hideAtStart = {WormScreenStep4};
  cloth.showAtStart = {WormScreenStep5};
  // This tool rests at the right and leaves to the right. The camera is still at the wider view
  // during this step, since Step7Done is what sends it back.
  RubStep bubbles =
      row(ToolStep7,
          {kit::scratch::armedSurface((PaintManagerStep7), SurfaceKind::ScrubOff, BrushScale7)},
          {3.45f, 0, 0}, {12, 0, 0});
  // BubblesStep6 is a renderer, not an object, so it must be tested before its object is taken.
  // The bubbles that faded in at step 6 give way to the ones that can be rubbed.
  if (BubblesStep6) bubbles.hideAtStart.push_back(&BubblesStep6->gameObject());
  bubbles.showAtStart = {BubblesStep7};
  return {wipe, squeegee, cloth, bubbles};
}

void Level25::start() {
  // Must be filled before the opening routine hands steps_ to prepareAll, and before a rub link
  // uses its row number.
  steps_.steps = stepTable();
  // Steps 1 and 2 peel the sheets, 6 lays the protector, 8 is the tap; the rest are rub rows.
  using Link = kit::StepChain::Link;
  // Each link gives the step's number, its rub row if it has one, its done flag, and the next
  // start method with its delay. For example, step 5 uses row 2 and leads to StartStep6 after 0.5
  // s. Step 8 has no next method because Step8Done finishes the level itself.
  chain_.links = {
      Link(1).flag(isStep1Done).then("StartStep2", kNextStep),
      Link(2).flag(isStep2Done).then("StartStep3", kNextStep),
      Link(3).rub(0).flag(isStep3Done).then("StartStep4", kNextStep),
      Link(4).rub(1).flag(isStep4Done).then("StartStep5", kNextStep),
      Link(5).rub(2).flag(isStep5Done).then("StartStep6", kNextStep),
      Link(6).flag(isStep6Done).then("StartStep7", kNextStep),
      Link(7).rub(3).flag(isStep7Done).then("StartStep8", kStep8Delay).hint(1),
      Link(8).flag(isStep8Done),
  };
  startRoutine(startSequence());
}

Routine Level25::startSequence() {
  // The start block; the sheets' parent is a world object, drawn by the game camera already.
  kit::safely("level start", [this] { beginLevel(); });
  co_await wait(kPrepareDelay);
  kit::scratch::prepareAll(steps_.steps);
  // Set after prepareAll so that these states are the ones that stand when step 1 opens: dust and
  // cracks showing, and the pictures of later stages hidden.
  for (auto& o : {MobileBgDustStep3, ScreenCrackedStep3}) kit::setActive(o, true);
  for (auto& o : {WetScreenStep3, WetScreenStep4, WormScreenStep4, WormScreenStep5, BubblesStep7})
    kit::setActive(o, false);
  invoke("StartStep1", kFirstStepDelay);
}

void Level25::StartStep1() {
  kit::setActive(ScreenFlip1, true);
}

// Swaps the second sheet's stand-by object for the one that can be turned, in the same call, so
// there is no moment between with neither asked for.
void Level25::StartStep2() {
  kit::setActive(ScreenSheet2ToDisable, false);
  kit::setActive(ScreenFlip2, true);
}

void Level25::StartStep6() {
  if (CameraZooming* z = CameraZooming::instance.get()) z->ZoomTo(kZoomInAt, kZoomInSize);
  if (Transform* h = ProtectorHolder.get()) {
    // An older move on the holder would pull against the new one.
    Tweens::kill(h);
    Tweens::localMove(h, kProtectorIn, kHolderTime)
        .setEase(Ease::OutQuad)
        .setDelay(kProtectorInDelay);
  }
  // The drop zone is on at once, before the holder has arrived; validate insists that it was off
  // until now.
  kit::setActive(ProtectorTarget, true);
}

void Level25::StartStep8() {
  kit::setActive(TapToTurnOnScreen, true);
}

void Level25::Step1Done() {
  chain_.done(1, [this] {
    kit::setActive(ScreenFlip1, false);
    playClip(1, 0);
  });
}

void Level25::Step2Done() {
  chain_.done(2, [this] {
    kit::setActive(ScreenFlip2, false);
    playClip(2, 0);
  });
}

void Level25::Step6Done() {
  // The protector is laid: its holder leaves, the laid sheet and its bubbles fade in.
  chain_.done(6, [this] {
    // Ends dragging for good before the holder starts to leave.
    if (BasicDrag* d = ToolStep6.get()) lockAndHide(*d);
    if (Transform* h = ProtectorHolder.get()) {
      Tweens::kill(h);
      // The holder stays for 0.5 s, the time the laid sheet takes to fade in, and then takes 0.5 s
      // to slide out.
      Tweens::localMove(h, kProtectorAway, kHolderTime).setDelay(kHolderTime);
    }
    for (const Ref<SpriteRenderer>* r : {&ProtectorStep6, &BubblesStep6})
      if (SpriteRenderer* sr = r->get()) {
        // The object must be active for its fade to be seen, so it is switched on first.
        sr->gameObject().setActive(true);
        Tweens::kill(sr);
        Tweens::fade(sr, 1, kLaidFadeTime);
      }
    kit::setActive(ProtectorTarget, false);
  });
}

// Returns the camera from the view set in StartStep6, which has lasted through steps 6 and 7.
void Level25::Step7Done() {
  chain_.done(7, [] {
    if (CameraZooming* z = CameraZooming::instance.get()) z->ZoomTo(kZoomOutAt, kZoomOutSize);
  });
}

// The last step: the tap object and the laid protector go, the finished picture takes their place,
// and the level is asked to finish with a 0.5 s delay.
void Level25::Step8Done() {
  chain_.done(8, [this] {
    kit::setActive(TapToTurnOnScreen, false);
    if (ProtectorStep6) ProtectorStep6->gameObject().setActive(false);
    kit::setActive(PerfectCleanScreen, true);
    finishLevel(kNextStep, false);
  });
}

// Given to each rub row as its heart callback; the heart appears at the world's origin.
void Level25::HeartCompletion() {
  kit::showCompletionHeart({0, 0, 0});
}

}  // namespace spruce
