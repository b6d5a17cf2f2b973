/*
 * Runs eight rub steps from a table. buildSteps fills steps_ with one row per step and chain_ with
 * the links between them; startSequence then prepares the surfaces, sets the first pictures and
 * starts step 1. From there control alternates: a finished tool calls its StepNDone, endStep hands
 * that to the chain, and the step's link names the StartStepN that follows. A few steps add work
 * of their own to the chain's start or end, such as moving a tool's holder or fading a layer.
 */
#include "game/levels/level24/Level24.h"

#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level24/Lvl24HeldTools.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"

using namespace engine;

namespace spruce {

// The chain links give the next start as one of these strings, and the template binds the tools to
// the StepNDone names, so a renamed method has to be changed there too.
SPRUCE_REGISTER(Level24, m("StartStep1", &Level24::StartStep1);
                m("StartStep2", &Level24::StartStep2); m("StartStep3", &Level24::StartStep3);
                m("StartStep4", &Level24::StartStep4); m("StartStep5", &Level24::StartStep5);
                m("StartStep6", &Level24::StartStep6); m("StartStep7", &Level24::StartStep7);
                m("StartStep8", &Level24::StartStep8); m("Step1Done", &Level24::Step1Done);
                m("Step2Done", &Level24::Step2Done); m("Step3Done", &Level24::Step3Done);
                m("Step4Done", &Level24::Step4Done); m("Step5Done", &Level24::Step5Done);
                m("Step6Done", &Level24::Step6Done); m("Step7Done", &Level24::Step7Done);
                m("Step8Done", &Level24::Step8Done);
                m("HeartCompletion", &Level24::HeartCompletion);)

namespace {
using kit::scratch::Away;
using kit::scratch::RubStep;
using kit::scratch::SendAway;
using kit::scratch::SlideIn;
using kit::scratch::StepSurface;
using kit::scratch::surfaceOf;

constexpr float kPrepareDelay = 0.05f;
constexpr float kFirstStepDelay = 1.0f;
constexpr float kSlideTime = 0.5f;
const Vec3 kHeartAt{0, 1.1f, 0};
constexpr float kLayerFadeTime = 0.5f;
constexpr float kCardFadeTime = 1.0f;
constexpr float kBudFadeTime = 0.1f;
constexpr float kAsideX = 10.0f;
constexpr float kFinishDelay = 1.0f;
}  // namespace

void Level24::fields(Fields& f) {
  Super::fields(f);
  f("ToolStep1", ToolStep1);
  f("PaintManagerStep1", PaintManagerStep1);
  f("BrushScale1", BrushScale1);
  f("SpraySoapStep1", SpraySoapStep1);
  f("ToolStep2", ToolStep2);
  f("PaintManagerStep2", PaintManagerStep2);
  f("BrushScale2", BrushScale2);
  f("BrushSoapStep2", BrushSoapStep2);
  f("ToolStep3", ToolStep3);
  f("PaintManagerStep3_A", PaintManagerStep3_A);
  f("PaintManagerStep3_B", PaintManagerStep3_B);
  f("BrushScale3", BrushScale3);
  f("DirtyLayerStep3", DirtyLayerStep3);
  f("SpraySoapStep3", SpraySoapStep3);
  f("BrushSoapStep3", BrushSoapStep3);
  f("ToolStep4", ToolStep4);
  f("PaintManagerStep4", PaintManagerStep4);
  f("BrushScale4", BrushScale4);
  f("CottonBudDark", CottonBudDark);
  f("DarkSpotsStep4", DarkSpotsStep4);
  f("CreamBrushHolder", CreamBrushHolder);
  f("ToolStep5", ToolStep5);
  f("PaintManagerStep5", PaintManagerStep5);
  f("BrushScale5", BrushScale5);
  f("CreamLayerStep5", CreamLayerStep5);
  f("ToolStep6", ToolStep6);
  f("PaintManagerStep6", PaintManagerStep6);
  f("BrushScale6", BrushScale6);
  f("CreamSpreadLayerStep6", CreamSpreadLayerStep6);
  f("ToolStep7", ToolStep7);
  f("PaintManagerStep7", PaintManagerStep7);
  f("BrushScale7", BrushScale7);
  f("DarkSpotsStep7", DarkSpotsStep7);
  f("ToolStep8", ToolStep8);
  f("PaintManagerStep8_A", PaintManagerStep8_A);
  f("PaintManagerStep8_B", PaintManagerStep8_B);
  f("BrushScale8", BrushScale8);
  f("BlueSpotsStep8", BlueSpotsStep8);
  f("DarkLayerStep8", DarkLayerStep8);
  f("CreamSpreadStep8", CreamSpreadStep8);
}

// What the steps count on: every tool bound to its step and painting its surfaces, the cream
// tool carried by its holder, the bud's dirty tip, and every picture the steps show, hide and
// fade.
void Level24::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  const kit::scratch::ToolCheck tools[] = {
      {"ToolStep1", ToolStep1.get(), "Step1Done", {{"PaintManagerStep1", PaintManagerStep1.get()}}},
      {"ToolStep2", ToolStep2.get(), "Step2Done", {{"PaintManagerStep2", PaintManagerStep2.get()}}},
      {"ToolStep3",
       ToolStep3.get(),
       "Step3Done",
       {{"PaintManagerStep3_A", PaintManagerStep3_A.get()},
        {"PaintManagerStep3_B", PaintManagerStep3_B.get()}}},
      {"ToolStep4", ToolStep4.get(), "Step4Done", {{"PaintManagerStep4", PaintManagerStep4.get()}}},
      {"ToolStep5", ToolStep5.get(), "Step5Done", {{"PaintManagerStep5", PaintManagerStep5.get()}}},
      {"ToolStep6", ToolStep6.get(), "Step6Done", {{"PaintManagerStep6", PaintManagerStep6.get()}}},
      {"ToolStep7", ToolStep7.get(), "Step7Done", {{"PaintManagerStep7", PaintManagerStep7.get()}}},
      {"ToolStep8",
       ToolStep8.get(),
       "Step8Done",
       {{"PaintManagerStep8_A", PaintManagerStep8_A.get()},
        {"PaintManagerStep8_B", PaintManagerStep8_B.get()}}},
  };
  for (const auto& t : tools) kit::scratch::checkTool(problems, this, t);
  if (!CreamBrushHolder)
    problems.push_back("CreamBrushHolder is not set");
  else if (ToolStep5 &&
           !kit::scratch::within(&ToolStep5->gameObject(), &CreamBrushHolder->gameObject()))
    problems.push_back("ToolStep5 is not carried by the CreamBrushHolder");
  // The steps skip a picture that is missing, so without this check a gap would show only as a
  // step that looks wrong.
  kit::requireEach(problems, {
                                 {"SpraySoapStep1", bool(SpraySoapStep1)},
                                 {"BrushSoapStep2", bool(BrushSoapStep2)},
                                 {"DirtyLayerStep3", bool(DirtyLayerStep3)},
                                 {"SpraySoapStep3", bool(SpraySoapStep3)},
                                 {"BrushSoapStep3", bool(BrushSoapStep3)},
                                 {"CottonBudDark", bool(CottonBudDark)},
                                 {"DarkSpotsStep4", bool(DarkSpotsStep4)},
                                 {"CreamLayerStep5", bool(CreamLayerStep5)},
                                 {"CreamSpreadLayerStep6", bool(CreamSpreadLayerStep6)},
                                 {"DarkSpotsStep7", bool(DarkSpotsStep7)},
                                 {"BlueSpotsStep8", bool(BlueSpotsStep8)},
                                 {"DarkLayerStep8", bool(DarkLayerStep8)},
                                 {"CreamSpreadStep8", bool(CreamSpreadStep8)},
                             });
}

void Level24::awake() {
  Super::awake();
  instance = this;
}

void Level24::onDestroy() {
  // Cleared only while it still points here, so a level destroyed after a newer one has woken does
  // not wipe the newer one's reference.
  if (instance.get() == this) instance.reset();
  Super::onDestroy();
}

// Has to run before anything uses steps_ or chain_. The brush scales are copied into the rows, so
// changing a BrushScale field afterwards has no effect on the table.
void Level24::buildSteps() {
  Ref<Level24> self = this;
  auto heart = [self] {
    if (self) self->HeartCompletion();
  };
  // Paint-on surfaces take input only while pressed; scrub-off ones from the start, scratching
  // while pressed.
  auto surface = [](const Ref<RubsheetManager>& m, SurfaceKind kind, Vec2 brush) {
    StepSurface s;
    s.surface = surfaceOf(m);
    s.kind = kind;
    bool paint = kind == SurfaceKind::PaintOn;
    s.atStart = paint ? SurfaceInput::OffAndScratchingOff : SurfaceInput::OnScratchingOff;
    s.onPress = paint ? SurfaceInput::On : SurfaceInput::OnAndScratching;
    // Both kinds are fully off after a release, so a scrub-off surface's open input from the start
    // lasts only until the first release; the next press turns it on again.
    s.onRelease = s.whenDone = SurfaceInput::OffAndScratchingOff;
    s.brushAtStart = s.brushOnPress = brush;
    return s;
  };
  // Gives a row the settings all steps share; the lines below then replace what differs for a
  // single step.
  auto row = [&](const Ref<PaintDragNew>& tool, std::vector<StepSurface> surfaces, SlideIn slide) {
    RubStep step;
    step.tool = tool;
    step.surfaces = std::move(surfaces);
    step.slide = slide;
    // The cream and spread rows change this target to Stop, because Step5Done and Step6Done move
    // those tools out themselves.
    step.away = SendAway{0.5f, 0.5f, Away::DownToY15};
    step.heart = heart;
    return step;
  };
  using K = SurfaceKind;
  const SlideIn up{{0, -3.5f, 0}, kSlideTime, 0, true};
  const SlideIn upLater{{0, -3.5f, 0}, kSlideTime, 1.0f, true};

  RubStep spray = row(ToolStep1, {surface(PaintManagerStep1, K::PaintOn, BrushScale1)},
                      SlideIn{{1.35f, -3.55f, 0}, kSlideTime, 0, true});
  RubStep brush = row(ToolStep2, {surface(PaintManagerStep2, K::PaintOn, BrushScale2)}, up);
  RubStep wash = row(ToolStep3,
                     {surface(PaintManagerStep3_A, K::ScrubOff, BrushScale3),
                      surface(PaintManagerStep3_B, K::ScrubOff, BrushScale3)},
                     upLater);
  // Step 3 swaps the soap pictures of steps 1 and 2 for its own pair, which startSequence had
  // hidden.
  wash.hideAtStart = {SpraySoapStep1, BrushSoapStep2};
  wash.showAtStart = {SpraySoapStep3, BrushSoapStep3};
  RubStep bud = row(ToolStep4, {surface(PaintManagerStep4, K::ScrubOff, BrushScale4)}, upLater);
  // The cream tool rides in and out on its holder.
  RubStep cream = row(ToolStep5, {surface(PaintManagerStep5, K::PaintOn, BrushScale5)}, up);
  // The tool sits below CreamBrushHolder, as validate checks, so a slide of its own would add to
  // the one StartStep5 gives the holder.
  cream.slides = false;
  cream.away.to = Away::Stop;
  cream.showAtStart = {CreamLayerStep5};
  RubStep spread = row(ToolStep6, {surface(PaintManagerStep6, K::PaintOn, BrushScale6)},
                       SlideIn{{0, -4.2f, 0}, kSlideTime, 0, true, Ease::OutBack});
  spread.away.to = Away::Stop;
  spread.showAtStart = {CreamSpreadLayerStep6};
  RubStep polish = row(ToolStep7, {surface(PaintManagerStep7, K::ScrubOff, BrushScale7)}, upLater);
  RubStep wipe = row(ToolStep8,
                     {surface(PaintManagerStep8_A, K::ScrubOff, BrushScale8),
                      surface(PaintManagerStep8_B, K::ScrubOff, BrushScale8)},
                     SlideIn{{0, -4.1f, 0}, kSlideTime, 1.0f, true});
  // Both cream layers have to stay through step 7; step 8 replaces them with a single picture.
  wipe.hideAtStart = {CreamLayerStep5, CreamSpreadLayerStep6};
  wipe.showAtStart = {CreamSpreadStep8};

  // The order matters: endStep and the links find step n at row n - 1. The table takes copies, so
  // the rows must be complete by this point.
  steps_.steps = {spray, brush, wash, bud, cream, spread, polish, wipe};

  // Step n is row n - 1; from step 2 on the hint is n - 1.
  using Link = kit::StepChain::Link;
  const float fade = kCardFadeTime;
  // The steps with a fade are 3, 4, 7 and 8, the same ones whose surfaces are scrubbed off. Link 8
  // has no follower, as Step8Done finishes the level.
  chain_.links = {
      Link(1).rub(0).flag(isStep1Done).then("StartStep2", 0.5f),
      Link(2).rub(1).flag(isStep2Done).then("StartStep3", 0.5f).hint(1),
      Link(3).rub(2).flag(isStep3Done).then("StartStep4", 0.5f).hint(2).fades(fade),
      Link(4).rub(3).flag(isStep4Done).then("StartStep5", 0.5f).hint(3).fades(fade),
      Link(5).rub(4).flag(isStep5Done).then("StartStep6", 0.7f).hint(4),
      Link(6).rub(5).flag(isStep6Done).then("StartStep7", 0.5f).hint(5),
      Link(7).rub(6).flag(isStep7Done).then("StartStep8", 0.5f).hint(6).fades(fade),
      Link(8).rub(7).flag(isStep8Done).hint(7).fades(fade),
  };
}

void Level24::start() {
  // The sequence works on the table, so it is built before the routine is started.
  buildSteps();
  startRoutine(startSequence());
}

Routine Level24::startSequence() {
  beginLevel();
  co_await wait(kPrepareDelay);
  kit::scratch::prepareAll(steps_.steps);
  // Visible from the beginning. Of these only the two soaps are switched off again by a row, at
  // step 3.
  for (auto& o : {SpraySoapStep1, BrushSoapStep2, DarkSpotsStep4, DarkSpotsStep7, DarkLayerStep8})
    kit::setActive(o, true);
  // Each of these comes back through its row's showAtStart: the soaps at step 3, the cream layer
  // at 5, the spread layer at 6 and the last one at 8. A new picture in showAtStart belongs in
  // this list too, or it may be seen too early.
  for (auto& o :
       {SpraySoapStep3, BrushSoapStep3, CreamLayerStep5, CreamSpreadLayerStep6, CreamSpreadStep8})
    kit::setActive(o, false);
  co_await wait(kFirstStepDelay);
  // Step 1 starts 0.05 + 1.0 = 1.05 s after the level begins.
  StartStep1();
}

namespace {
// Any tween still running on the sprite is killed first so that it cannot fight the fade. The
// object stays active at alpha 0, and a missing sprite is skipped.
void fadeOut(const Ref<SpriteRenderer>& r) {
  kit::safely("layer fade", [&] {
    if (SpriteRenderer* sr = r.get()) {
      Tweens::kill(sr);
      Tweens::fade(sr, 0, kLayerFadeTime);
    }
  });
}
}  // namespace

void Level24::StartStep3() {
  chain_.start(3);
  fadeOut(DirtyLayerStep3);
}

void Level24::StartStep4() {
  chain_.start(4);
  // The handle is kept because the routine has no end of its own; Step4Done stops it.
  CottonCo = startRoutine(cottonBud());
}

Routine Level24::cottonBud() {
  while (true) {
    kit::safely("cotton bud", [this] {
      // The fade lasts 0.1 s, as long as the wait below, so one fade ends about when the next
      // begins and the tip darkens smoothly rather than in jumps.
      kit::scratch::fadeToShare(CottonBudDark.get(), ToolStep4.get(), kBudFadeTime);
    });
    co_await tempWait;
  }
}

void Level24::StartStep5() {
  chain_.start(5);
  // The holder is moved instead of the tool, whose row has its slide turned off.
  if (Transform* h = CreamBrushHolder.get()) {
    Tweens::kill(h);
    Tweens::localMove(h, {0, -4.2f, 0}, kSlideTime).setEase(Ease::OutBack);
  }
}

void Level24::StartStep8() {
  chain_.start(8);
  fadeOut(BlueSpotsStep8);
}

// `step` runs from 1 to 8, so step 5 reads row 4. The callback captures `step` and `own` by
// reference, which holds only while this call runs: chain_.done has to use it before returning,
// not store it.
bool Level24::endStep(int step, const std::function<void()>& own) {
  return chain_.done(step, [&] {
    if (PaintDragNew* tool = steps_.steps[size_t(step - 1)].tool.get())
      for (Lvl24HeldTool* h : tool->gameObject().getComponents<Lvl24HeldTool>()) h->StopHeld();
    if (own) own();
  });
}

void Level24::Step4Done() {
  // The bud's tip stops following the spots and shows all its dirt.
  endStep(4, [this] {
    // Without a running routine step 4 was never started, and the tip is left as it is.
    if (!CottonCo) return;
    // The routine goes first: its next pass, at most 0.1 s away, would fade the tip back to the
    // measured share.
    stopRoutine(CottonCo);
    if (SpriteRenderer* tip = CottonBudDark.get()) {
      Tweens::kill(tip);
      Tweens::fade(tip, 1, kBudFadeTime);
    }
  });
}

void Level24::Step5Done() {
  endStep(5, [this] {
    if (Transform* h = CreamBrushHolder.get()) {
      Tweens::kill(h);
      // The y is the one StartStep5 moved the holder to, so it leaves straight sideways. It waits
      // 0.7 s and is out after 1.2 s.
      Tweens::localMove(h, {kAsideX, -4.2f, 0}, kSlideTime).setDelay(0.7f).setEase(Ease::InBack);
    }
  });
}

void Level24::Step6Done() {
  endStep(6, [this] {
    // This tool has no holder, so it is moved itself, and is out after 0.5 + 0.5 = 1.0 s.
    if (PaintDragNew* tool = ToolStep6.get())
      Tweens::localMove(&tool->transform(), {kAsideX, -4.2f, 0}, kSlideTime)
          .setDelay(0.5f)
          .setEase(Ease::InBack);
  });
}

void Level24::Step8Done() {
  // The game manager's Complete sets the complete and paused flags.
  endStep(8, [this] { finishLevel(kFinishDelay, false); });
}

void Level24::HeartCompletion() {
  // Every row's heart callback ends here, so the heart appears at the same spot whichever step is
  // done.
  kit::showCompletionHeart(kHeartAt);
}

}  // namespace spruce
