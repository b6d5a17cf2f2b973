/*
 * Supplies what ScannerLevel leaves open: how the step begins and how the level ends. The base
 * calls opening() once in start() for the slide and again in its start routine for the delay, and
 * calls finishStep() once its rub step is done.
 */
#include "game/levels/level18/Level18.h"

#include "game/core/VibrationManager.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level18/VibrationOfScanner.h"
#include "game/scratch/PaintDragNew.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level18)

namespace {
constexpr float kFirstStepDelay = 1.0f;
const Vec3 kScannerAt{0, -3.5f, 0};
constexpr float kSlideTime = 0.5f;
constexpr float kFinishDelay = 1.0f;
}  // namespace

void Level18::awake() {
  Super::awake();
  instance = this;
}

void Level18::onDestroy() {
  if (instance.get() == this) instance.reset();
  Super::onDestroy();
}

void Level18::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  bool pulses = false;
  // Scanner is tested first because an unset Scanner would otherwise equal an unset ParentTool,
  // null against null, and hide the problem.
  for (const VibrationOfScanner* v : gameObject().getComponentsInChildren<VibrationOfScanner>(true))
    pulses = pulses || (Scanner && v->ParentTool.get() == Scanner.get());
  if (!pulses) problems.push_back("no VibrationOfScanner has the Scanner as its ParentTool");
}

ScannerLevel::Opening Level18::opening() const {
  Opening o;
  o.slide = kit::scratch::SlideIn{kScannerAt, kSlideTime, 0, true};
  o.stepDelay = kFirstStepDelay;
  return o;
}

void Level18::StepCompletionSFX() {
  kit::showCompletionHeart({0, 0, 0});
}

void Level18::finishStep() {
  // If the shirt comes clean while the scanner is held, no release event reaches
  // VibrationOfScanner, so the pulse is stopped here.
  kit::safely("scanner vibration", [] {
    if (VibrationManager* v = VibrationManager::instance.get()) v->StopVibration();
  });
  StepCompletionSFX();
  finishLevel(kFinishDelay);
}

}  // namespace spruce
