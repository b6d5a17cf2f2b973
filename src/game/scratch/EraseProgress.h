#pragma once
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/scratch/Rubsheet.h"

namespace spruce {

// How much of a scratch surface is hidden: 0 (all of it shows) to 1 (all hidden). The value is
// the mean mask byte, rounded half up, over 255 in single precision, read in constant time from
// the mask's running sum. Scrub-off (Erase) surfaces start at 0 and rise; paint-on (Restore)
// surfaces start at 1 and fall. On cut-off surfaces only the picture's opaque texels count.
//
// Besides measuring on demand, it re-measures late in every frame in which its painter's mask
// was drawn into, filled or cleared.
class EraseProgress : public engine::Component {
  SPRUCE_COMPONENT(EraseProgress, engine::Component)

 public:
  using ProgressHandler = engine::ActionOf<float>;

  engine::Ref<Rubsheet> Card;
  // Raised with every measured value.
  ProgressHandler OnProgress;
  // Raised once when the per-frame measurement reaches the mode's end value (1 in Erase, 0 in
  // Restore), and only when it has a listener; a mode change or ResetProgress re-arms it.
  ProgressHandler OnCompleted;
  Rubsheet::ScratchMode scratchMode = Rubsheet::ScratchMode::Erase;
  float currentProgress = 0;
  bool isCompleted = false;

  // Whether there is a mask to measure (the painter is set and has started).
  bool canMeasure() const;
  // Measures now, keeps the value in currentProgress and raises OnProgress. Without a mask to
  // measure it logs once and returns currentProgress unchanged.
  float GiveProgress();
  // The last measured value, without measuring.
  float GetProgress() const { return currentProgress; }
  void ResetProgress() { isCompleted = false; }
  // One per-frame measurement, with the completion check.
  void UpdateProgress();

  void fields(engine::Fields& f) override;
  void start() override;
  void lateUpdate() override;

 private:
  bool measure(float& value) const;
  bool unmeasurableLogged_ = false;
};

}  // namespace spruce
