#pragma once
#include <functional>

#include "engine/core/Action.h"
#include "engine/core/Math.h"

namespace spruce {

class Rubsheet;

// Turns the pointer state into holes and lines in surface-texture pixels (x right, y up from the
// surface's lower-left corner). Owned by its painter, which binds the events once.
class RubsheetInput {
 public:
  explicit RubsheetInput(Rubsheet& painter) : rubsheet(painter) {}

  // Converts a pointer position to surface-texture pixels (the painter maps its tool tip).
  using ScratchHandler = std::function<engine::Vec2(engine::Vec2)>;
  ScratchHandler OnScratch;
  engine::Action OnScratchStart;
  engine::ActionOf<engine::Vec2, engine::Vec2> OnScratchLine;
  engine::ActionOf<engine::Vec2> OnScratchHole;

  engine::Vec2 eraseStartPositions;
  engine::Vec2 eraseEndPositions;
  engine::Vec2 erasePosition;
  // True after creation and after each press: the next scratch starts afresh at the tip.
  bool isStartPosition = true;

  // The per-frame input step (the painter runs it only while its input is enabled): a press
  // ends any scratch and starts afresh, a held pointer scratches (the press frame too), a
  // release ends the scratch.
  void Update();
  // Moves the stroke on to the tip: the first call after a press starts and ends at the tip,
  // later calls go from the previous end to the tip. The first stamp of a scratch is a hole.
  void TryScratch(engine::Vec2 pointer);
  // One stamp of the current scratch: a hole when the stroke has not moved, else a line.
  void Scratch();
  // A single hole at the tip, without starting a scratch (painters set to paint holes).
  void ScratchHoleAtTip(engine::Vec2 pointer);

  Rubsheet& rubsheet;
};

}  // namespace spruce
