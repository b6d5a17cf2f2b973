/*
 * Measures how much of a scratch surface is hidden and reports when it is finished. lateUpdate
 * measures through UpdateProgress in frames where the renderer was scratched; GiveProgress
 * measures on demand and skips the completion check. Both share currentProgress and OnProgress.
 */
#include "game/scratch/EraseProgress.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/render/MaskTexture.h"
#include "game/scratch/RubsheetRenderer.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(EraseProgress, m("ResetProgress", &EraseProgress::ResetProgress);
                m("UpdateProgress", &EraseProgress::UpdateProgress);)

void EraseProgress::fields(Fields& f) {
  Super::fields(f);
  f("Card", Card);
}

void EraseProgress::start() {
  if (Rubsheet* card = Card.get()) scratchMode = card->Mode();
}

bool EraseProgress::canMeasure() const {
  Rubsheet* card = Card.get();
  return card && card->maskTexture();
}

bool EraseProgress::measure(float& value) const {
  Rubsheet* card = Card.get();
  if (!card) return false;
  const MaskTexture* mask = card->maskTexture();
  if (!mask) return false;
  value = mask->progress();
  return true;
}

float EraseProgress::GiveProgress() {
  float value = 0;
  if (!measure(value)) {
    if (!unmeasurableLogged_)
      Log::warning("EraseProgress on " + gameObject().name +
                   (Card ? ": its painter has no mask yet" : ": has no painter (Card)") +
                   "; the last value stands");
    // Set once and never cleared, so a caller polling each moment before the mask exists logs a
    // single line.
    unmeasurableLogged_ = true;
    return currentProgress;
  }
  currentProgress = value;
  OnProgress.invoke(value);
  return value;
}

void EraseProgress::UpdateProgress() {
  if (isCompleted) return;
  float value = 0;
  if (!measure(value)) return;
  currentProgress = value;
  OnProgress.invoke(value);
  // Exact comparison works because the mean is rounded to a whole byte first: a mean of 254.5
  // becomes 255, and 255 / 255 is exactly 1.
  const bool end = scratchMode == Rubsheet::ScratchMode::Erase ? value == 1.0f : value == 0.0f;
  // Without a listener isCompleted stays false, so measuring continues and a listener added later
  // can still be called.
  if (!OnCompleted.empty() && end) {
    isCompleted = true;
    OnCompleted.invoke(value);
  }
}

void EraseProgress::lateUpdate() {
  Rubsheet* card = Card.get();
  if (!card) return;
  if (card->Mode() != scratchMode) {
    scratchMode = card->Mode();
    isCompleted = false;
  }
  RubsheetRenderer* r = card->GetCardrenderer();
  if (r && r->IsScratched && !isCompleted) UpdateProgress();
}

}  // namespace spruce
