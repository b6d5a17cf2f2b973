/*
 * Keeps one stroke segment, from the tool tip's last place to its current one, and turns it into a
 * stamp event. Update has to move the segment first; Scratch then only reports it, once the
 * painter has seen IsScratching set.
 */
#include "game/scratch/RubsheetInput.h"

#include "engine/platform/Input.h"
#include "game/scratch/Rubsheet.h"

using namespace engine;

namespace spruce {

void RubsheetInput::Update() {
  Input& in = Input::get();
  if (in.pressedThisFrame()) {
    rubsheet.IsScratching = false;
    isStartPosition = true;
  }
  if (in.held()) TryScratch(in.position());
  if (in.releasedThisFrame()) rubsheet.IsScratching = false;
}

void RubsheetInput::TryScratch(Vec2 pointer) {
  erasePosition = OnScratch ? OnScratch(pointer) : pointer;
  if (isStartPosition) {
    eraseStartPositions = erasePosition;
    eraseEndPositions = erasePosition;
    isStartPosition = false;
  } else {
    eraseStartPositions = eraseEndPositions;
    eraseEndPositions = erasePosition;
  }
  if (!rubsheet.IsScratching) {
    eraseEndPositions = eraseStartPositions;
    rubsheet.IsScratching = true;
  }
}

void RubsheetInput::Scratch() {
  OnScratchStart.invoke();
  Vec2 d = eraseEndPositions - eraseStartPositions;
  // The limit is on the squared length, so moves under 0.00001 pixel count as standing still.
  if (d.x * d.x + d.y * d.y < 1e-10f)
    OnScratchHole.invoke(erasePosition);
  else
    OnScratchLine.invoke(eraseStartPositions, eraseEndPositions);
}

void RubsheetInput::ScratchHoleAtTip(Vec2 pointer) {
  Vec2 p = OnScratch ? OnScratch(pointer) : pointer;
  OnScratchHole.invoke(p);
}

}  // namespace spruce
