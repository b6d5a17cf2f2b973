#include "game/levels/level21/Level21.h"

#include "game/levels/kit/LevelKit.h"
#include "game/levels/level18/VibrationOfScanner.h"
#include "game/scratch/PaintDragNew.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level21)

namespace {
constexpr float kFinishDelay = 1.0f;
const Vec3 kHeartAt{0, 3, 0};
}  // namespace

void Level21::awake() {
  Super::awake();
  instance = this;
}

void Level21::onDestroy() {
  if (instance.get() == this) instance.reset();
  Super::onDestroy();
}

void Level21::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  // The sponge's completion can come at its release, which then raises no release event: a
  // pulse started by its press would run on until the scene is left.
  for (const VibrationOfScanner* v : gameObject().getComponentsInChildren<VibrationOfScanner>(true))
    if (Scanner && v->ParentTool.get() == Scanner.get())
      problems.push_back("the sponge must not carry a VibrationOfScanner");
  if (AllClips.empty()) problems.push_back("AllClips[0] (the step's sound) is not set");
}

ScannerLevel::Opening Level21::opening() const {
  Opening o;
  o.inputOnFromStart = true;
  return o;
}

void Level21::StepCompletionSFX() {
  playClip(0, 0);
}

void Level21::finishStep() {
  finishLevel(kFinishDelay);
  kit::showCompletionHeart(kHeartAt);
}

}  // namespace spruce
