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
  using kit::scratch::checkTool;
  checkTool(problems, this,
            {"ToolStep1",
             ToolStep1.get(),
             "Step1Done",
             {{"PaintManagerStep1", PaintManagerStep1.get()}}});
  checkTool(problems, this,
            {"ToolStep2",
             ToolStep2.get(),
             "Step2Done",
             {{"PaintManagerStep2", PaintManagerStep2.get()}}});
  checkTool(problems, this,
            {"ToolStep3",
             ToolStep3.get(),
             "Step3Done",
             {{"PaintManagerStep3_A", PaintManagerStep3_A.get()},
              {"PaintManagerStep3_B", PaintManagerStep3_B.get()}}});
  checkTool(problems, this,
            {"ToolStep4",
             ToolStep4.get(),
             "Step4Done",
             {{"PaintManagerStep4", PaintManagerStep4.get()}}});
  checkTool(problems, this,
            {"ToolStep5",
             ToolStep5.get(),
             "Step5Done",
             {{"PaintManagerStep5", PaintManagerStep5.get()}}});
  checkTool(problems, this,
            {"ToolStep6",
             ToolStep6.get(),
             "Step6Done",
             {{"PaintManagerStep6", PaintManagerStep6.get()}}});
  checkTool(problems, this,
            {"ToolStep7",
             ToolStep7.get(),
             "Step7Done",
             {{"PaintManagerStep7", PaintManagerStep7.get()}}});
  checkTool(problems, this,
            {"ToolStep8",
             ToolStep8.get(),
             "Step8Done",
             {{"PaintManagerStep8_A", PaintManagerStep8_A.get()},
              {"PaintManagerStep8_B", PaintManagerStep8_B.get()}}});
  if (!CreamBrushHolder)
    problems.push_back("CreamBrushHolder is not set");
  else if (ToolStep5 &&
           !kit::scratch::within(&ToolStep5->gameObject(), &CreamBrushHolder->gameObject()))
    problems.push_back("ToolStep5 is not carried by the CreamBrushHolder");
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
  if (instance.get() == this) instance.reset();
  Super::onDestroy();
}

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
    s.onRelease = s.whenDone = SurfaceInput::OffAndScratchingOff;
    s.brushAtStart = s.brushOnPress = brush;
    return s;
  };
  auto row = [&](const Ref<PaintDragNew>& tool, std::vector<StepSurface> surfaces, SlideIn slide) {
    RubStep step;
    step.tool = tool;
    step.surfaces = std::move(surfaces);
    step.slide = slide;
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
  wash.hideAtStart = {SpraySoapStep1, BrushSoapStep2};
  wash.showAtStart = {SpraySoapStep3, BrushSoapStep3};
  RubStep bud = row(ToolStep4, {surface(PaintManagerStep4, K::ScrubOff, BrushScale4)}, upLater);
  // The cream tool rides in and out on its holder.
  RubStep cream = row(ToolStep5, {surface(PaintManagerStep5, K::PaintOn, BrushScale5)}, up);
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
  wipe.hideAtStart = {CreamLayerStep5, CreamSpreadLayerStep6};
  wipe.showAtStart = {CreamSpreadStep8};

  steps_.steps = {spray, brush, wash, bud, cream, spread, polish, wipe};
}

void Level24::start() {
  buildSteps();
  startRoutine(startSequence());
}

Routine Level24::startSequence() {
  beginLevel();
  co_await wait(kPrepareDelay);
  kit::scratch::prepareAll(steps_.steps);
  for (auto& o : {SpraySoapStep1, BrushSoapStep2, DarkSpotsStep4, DarkSpotsStep7, DarkLayerStep8})
    kit::setActive(o, true);
  for (auto& o :
       {SpraySoapStep3, BrushSoapStep3, CreamLayerStep5, CreamSpreadLayerStep6, CreamSpreadStep8})
    kit::setActive(o, false);
  co_await wait(kFirstStepDelay);
  StartStep1();
}

namespace {
void fadeOut(const Ref<SpriteRenderer>& r) {
  kit::safely("layer fade", [&] {
    if (SpriteRenderer* sr = r.get()) {
      Tweens::kill(sr);
      Tweens::fade(sr, 0, kLayerFadeTime);
    }
  });
}
}  // namespace

void Level24::startStep(int step) {
  if (step > 1) setHint(step - 1);
  steps_.start(size_t(step - 1));
}

void Level24::StartStep1() {
  startStep(1);
}

void Level24::StartStep2() {
  startStep(2);
}

void Level24::StartStep3() {
  startStep(3);
  fadeOut(DirtyLayerStep3);
}

void Level24::StartStep4() {
  startStep(4);
  CottonCo = startRoutine(cottonBud());
}

Routine Level24::cottonBud() {
  while (true) {
    kit::safely("cotton bud", [this] {
      kit::scratch::fadeToShare(CottonBudDark.get(), ToolStep4.get(), kBudFadeTime);
    });
    co_await tempWait;
  }
}

void Level24::StartStep5() {
  startStep(5);
  if (Transform* h = CreamBrushHolder.get()) {
    Tweens::kill(h);
    Tweens::localMove(h, {0, -4.2f, 0}, kSlideTime).setEase(Ease::OutBack);
  }
}

void Level24::StartStep6() {
  startStep(6);
}

void Level24::StartStep7() {
  startStep(7);
}

void Level24::StartStep8() {
  startStep(8);
  fadeOut(BlueSpotsStep8);
}

bool Level24::retire(bool& latch, int step) {
  if (latch) return false;
  latch = true;
  const RubStep& r = steps_.steps[size_t(step - 1)];
  steps_.done(size_t(step - 1));
  if (PaintDragNew* tool = r.tool.get())
    for (Lvl24HeldTool* h : tool->gameObject().getComponents<Lvl24HeldTool>()) h->StopHeld();
  return true;
}

void Level24::endStep(int step, const char* next, float delay) {
  for (const StepSurface& s : steps_.steps[size_t(step - 1)].surfaces)
    kit::scratch::setInput(s.surface, SurfaceInput::OffAndScratchingOff);
  if (next)
    invoke(next, delay);
  else
    finishLevel(delay, false);  // the game manager's Complete sets the complete and paused flags
  sendStepEvent(std::to_string(step));
}

void Level24::Step1Done() {
  if (!retire(isStep1Done, 1)) return;
  endStep(1, "StartStep2", 0.5f);
}

void Level24::Step2Done() {
  if (!retire(isStep2Done, 2)) return;
  endStep(2, "StartStep3", 0.5f);
}

void Level24::Step3Done() {
  if (!retire(isStep3Done, 3)) return;
  kit::scratch::fadeCard(PaintManagerStep3_A, 0, kCardFadeTime);
  kit::scratch::fadeCard(PaintManagerStep3_B, 0, kCardFadeTime);
  endStep(3, "StartStep4", 0.5f);
}

void Level24::Step4Done() {
  if (!retire(isStep4Done, 4)) return;
  kit::scratch::fadeCard(PaintManagerStep4, 0, kCardFadeTime);
  endStep(4, "StartStep5", 0.5f);
  if (CottonCo) {
    stopRoutine(CottonCo);
    if (SpriteRenderer* tip = CottonBudDark.get()) {
      Tweens::kill(tip);
      Tweens::fade(tip, 1, kBudFadeTime);
    }
  }
}

void Level24::Step5Done() {
  if (!retire(isStep5Done, 5)) return;
  if (Transform* h = CreamBrushHolder.get()) {
    Tweens::kill(h);
    Tweens::localMove(h, {kAsideX, -4.2f, 0}, kSlideTime).setDelay(0.7f).setEase(Ease::InBack);
  }
  endStep(5, "StartStep6", 0.7f);
}

void Level24::Step6Done() {
  if (!retire(isStep6Done, 6)) return;
  if (PaintDragNew* tool = ToolStep6.get())
    Tweens::localMove(&tool->transform(), {kAsideX, -4.2f, 0}, kSlideTime)
        .setDelay(0.5f)
        .setEase(Ease::InBack);
  endStep(6, "StartStep7", 0.5f);
}

void Level24::Step7Done() {
  if (!retire(isStep7Done, 7)) return;
  kit::scratch::fadeCard(PaintManagerStep7, 0, kCardFadeTime);
  endStep(7, "StartStep8", 0.5f);
}

void Level24::Step8Done() {
  if (!retire(isStep8Done, 8)) return;
  kit::scratch::fadeCard(PaintManagerStep8_A, 0, kCardFadeTime);
  kit::scratch::fadeCard(PaintManagerStep8_B, 0, kCardFadeTime);
  endStep(8, nullptr, kFinishDelay);
}

void Level24::HeartCompletion() {
  kit::showCompletionHeart(kHeartAt);
}

}  // namespace spruce
