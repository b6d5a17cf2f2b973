#pragma once
// A level of one rub step with one humming tool (levels 18 and 21): the tool's surface takes
// input while the tool is held, the tool hums while held (fading in and out), and once the
// surface is clean the tool goes, a heart shows and the level completes. A level says how its
// step begins (the tool slid in, or lying ready with the surface live) and how it ends.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/levels/kit/LevelBase.h"
#include "game/levels/kit/ScratchStep.h"

namespace engine {
class AudioSource;
}

namespace spruce {

class PaintDragNew;
class RubsheetManager;
class HeldEffects;

class ScannerLevel : public LevelBase {
  SPRUCE_COMPONENT(ScannerLevel, LevelBase)

  engine::Ref<PaintDragNew> Scanner;
  // The tool's hum, looped by the template; only this level's press and release play it.
  engine::Ref<engine::AudioSource> ScannerSource;
  engine::Ref<RubsheetManager> PaintManagerStep1;  // a scrub-off surface
  engine::Vec2 BrushScale1{1, 1};
  bool isStep1Done = false;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  void StartStep1();
  // The tool pressed: the surface takes input, the brush at its size, the hum fades in.
  void EnableRemoving();
  // The tool let go: the surface's input and scratching off, the hum fades out and pauses.
  void DisableRemoving();
  // Bound in the template to the tool's OnScratchComplete; runs once.
  void Step1Done();
  virtual void StepCompletionSFX() = 0;

  ScratchSurface surface() const;

 protected:
  // How the step begins: the surface's input once prepared, the tool's slide-in (none when it
  // already lies where it is used) and the wait between the preparation and the step.
  struct Opening {
    bool inputOnFromStart = false;
    std::optional<kit::scratch::SlideIn> slide;
    float stepDelay = 0;
  };
  virtual Opening opening() const = 0;
  // After the tool has gone and the hum faded: the level's own finish (heart, haptics, and
  // the call of LevelComplete).
  virtual void finishStep() = 0;

 private:
  engine::Routine startSequence();
  kit::scratch::RubSteps steps_;
  std::shared_ptr<HeldEffects> hum_;
};

}  // namespace spruce
