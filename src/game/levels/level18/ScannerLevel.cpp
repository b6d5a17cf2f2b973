/*
 * Runs a level of one rub step from the values its subclass gives. start() builds the step and the
 * hum, then a routine prepares the surface, waits as the opening asks and calls StartStep1, which
 * hooks the tool's press and release. From then on presses and releases switch the surface's input
 * and the hum together, until the tool's completion event reaches Step1Done and control passes to
 * the subclass's finishStep(). The flag isStep1Done closes the step to later presses and
 * completions.
 */
#include "game/levels/level18/ScannerLevel.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Fields.h"
#include "game/levels/kit/HeldEffects.h"
#include "game/levels/kit/LevelKit.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(ScannerLevel, m("StartStep1", &ScannerLevel::StartStep1);
                m("EnableRemoving", &ScannerLevel::EnableRemoving);
                m("DisableRemoving", &ScannerLevel::DisableRemoving);
                m("Step1Done", &ScannerLevel::Step1Done);
                m("StepCompletionSFX", &ScannerLevel::StepCompletionSFX);)

namespace {
constexpr float kPrepareDelay = 0.05f;
constexpr float kHumFade = 0.5f;
constexpr float kAwayDelay = 0.5f;
constexpr float kAwayTime = 0.5f;
}  // namespace

void ScannerLevel::fields(Fields& f) {
  Super::fields(f);
  f("Scanner", Scanner);
  f("ScannerSource", ScannerSource);
  f("PaintManagerStep1", PaintManagerStep1);
  f("BrushScale1", BrushScale1);
}

void ScannerLevel::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  const PaintDragNew* tool = Scanner.get();
  if (!tool) problems.push_back("Scanner is not set");
  if (!ScannerSource)
    problems.push_back("ScannerSource is not set");
  else if (!ScannerSource->loop)
    problems.push_back("ScannerSource must loop (it is the hum)");
  if (!PaintManagerStep1 || !PaintManagerStep1->Card)
    problems.push_back("PaintManagerStep1 (with its Card) is not set");
  // The checks from here on read through the tool, so an unset Scanner is reported once and ends
  // the validation.
  if (!tool) return;
  if (PaintManagerStep1 && tool->PaintManager.get() != PaintManagerStep1.get())
    problems.push_back("the Scanner rubs another surface than PaintManagerStep1");
  if (!tool->eraseProgress) problems.push_back("the Scanner has no eraseProgress to finish by");
  if (tool->thisSource && tool->thisSource.get() == ScannerSource.get())
    problems.push_back("the Scanner plays ScannerSource itself; only the level plays the hum");
  bool bound = false;
  for (auto& b : tool->OnScratchComplete.bindings)
    bound = bound || (b.target.get() == this && b.method == "Step1Done");
  // Without this binding nothing here would call Step1Done, and the level would stay open after
  // the surface is clean.
  if (!bound) problems.push_back("the Scanner's OnScratchComplete is not bound to Step1Done");
}

ScratchSurface ScannerLevel::surface() const {
  // With no manager set, the surface gets an empty Card instead of a read through null.
  RubsheetManager* m = PaintManagerStep1.get();
  return {PaintManagerStep1, m ? m->Card : Ref<Rubsheet>()};
}

void ScannerLevel::start() {
  kit::scratch::RubStep step;
  step.tool = Scanner;
  Opening o = opening();
  kit::scratch::StepSurface s;
  s.surface = surface();
  s.kind = SurfaceKind::ScrubOff;
  // Level 18's surface waits for the press; level 21's is live from the start.
  s.atStart = o.inputOnFromStart ? std::nullopt : std::optional(SurfaceInput::OffAndScratchingOff);
  s.brushAtStart = BrushScale1;
  step.surfaces.push_back(s);
  step.slides = o.slide.has_value();
  if (o.slide) step.slide = *o.slide;
  step.away = {kAwayDelay, kAwayTime, kit::scratch::Away::DownToY15};
  HeldEffects::Spec hum;
  hum.sound = ScannerSource;
  hum.fadeIn = hum.fadeOut = kHumFade;
  // The level and the step share this one object: EnableRemoving and DisableRemoving drive it
  // directly, and the step holds it so that finishing the step can end the hum as well.
  hum_ = std::make_shared<HeldEffects>(hum);
  step.held = hum_;
  steps_.steps = {step};
  startRoutine(startSequence());
}

Routine ScannerLevel::startSequence() {
  beginLevel();
  Opening o = opening();
  co_await wait(kPrepareDelay);
  kit::scratch::prepareAll(steps_.steps, !o.inputOnFromStart);
  if (o.inputOnFromStart) kit::scratch::setInput(surface(), true);
  // For a step delay of 1 s, StartStep1 runs about 0.05 + 1 = 1.05 s after beginLevel; a delay of
  // 0 goes on without a further wait.
  if (o.stepDelay > 0) co_await wait(o.stepDelay);
  StartStep1();
}

void ScannerLevel::StartStep1() {
  PaintDragNew* tool = Scanner.get();
  if (!tool) {
    Log::error("Level '" + gameObject().name + "': no Scanner, the step cannot start");
    return;
  }
  Ref<ScannerLevel> self = this;
  // The handlers are added when the step starts, not in start(), so a press during the opening
  // does not reach EnableRemoving.
  kit::scratch::addPressRelease(
      *tool,
      [self] {
        if (ScannerLevel* l = self.get()) l->EnableRemoving();
      },
      [self] {
        if (ScannerLevel* l = self.get()) l->DisableRemoving();
      });
  steps_.start(0);
}

void ScannerLevel::EnableRemoving() {
  // A press after completion must not open the surface or start the hum again while the level is
  // finishing. DisableRemoving has no such test, so a release can still switch both off.
  if (kit::inputRefused() || isStep1Done) return;
  kit::scratch::setInput(surface(), SurfaceInput::On);
  kit::scratch::setBrushScale(surface(), BrushScale1);
  if (hum_) hum_->start();
}

void ScannerLevel::DisableRemoving() {
  kit::scratch::setInput(surface(), SurfaceInput::OffAndScratchingOff);
  if (hum_) hum_->stop();
}

void ScannerLevel::Step1Done() {
  if (isStep1Done) return;
  // The latch is set before the tool is sent off and the finish begins, so a repeated completion
  // event cannot run finishStep() twice.
  isStep1Done = true;
  // The tool goes down out of view and the hum fades out: when the surface came clean while
  // the tool was held, its release raised no release event, so this ends the hold's effects.
  steps_.done(0);
  finishStep();
}

}  // namespace spruce
