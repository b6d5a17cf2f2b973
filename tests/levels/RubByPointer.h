#pragma once
// Rub steps played by pointer: a tool picked up where it is drawn and moved with its tip over an
// area row by row, as a finger would, or a step finished the quick way.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/levels/kit/ScratchStep.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/Rubsheet.h"
#include "support/Harness.h"

namespace spruce::test {

// Picks `tool` up and moves it so its measured surface's tip sweeps the area (x0..x1, y1 down
// to y0, rows `rowStep` apart, `speed` units a frame) until `done` holds, the tool is ready to
// finish at its release, or `passes` passes; then lets go. `afterRow` runs after each row while the
// tool is held.
inline void rubRows(Game& game, PaintDragNew& tool, engine::Rect area, float rowStep,
                    const std::function<bool()>& done,
                    const std::function<void(int)>& afterRow = {}, int passes = 3,
                    float speed = 0.15f) {
  engine::Vec3 finger = tool.transform().position();
  game.press(finger);
  ASSERT_TRUE(tool.isDragging) << "the tool is picked up where it is drawn";
  Rubsheet* painter = kit::scratch::surfaceOf(tool.PaintManager).painter.get();
  ASSERT_TRUE(painter && painter->ToolTip);
  engine::Vec3 off = painter->ToolTip->transform().position() - tool.transform().position();
  auto glide = [&](engine::Vec3 tipTo) {
    engine::Vec3 to = tipTo - off;
    while (engine::Vec3::distance(finger, to) > 1e-4f) {
      float len = engine::Vec3::distance(finger, to);
      finger = len <= speed ? to : finger + (to - finger) * (speed / len);
      game.move(finger);
    }
  };
  auto enough = [&] { return done() || tool.canCallComplete; };
  int n = 0;
  for (int pass = 0; pass < passes && !enough(); ++pass) {
    bool right = false;
    for (float y = area.y + area.h; y > area.y && !enough(); y -= rowStep) {
      glide({right ? area.x + area.w : area.x, y, 0});
      right = !right;
      if (afterRow) afterRow(n++);
    }
  }
  for (int i = 0; i < 15 && !done(); ++i) game.move(finger);  // the last checks while held
  game.release(finger);
}

// The quick way: the tool held, its measured surface made done at once, held for the tool's
// check, let go.
inline void finishRubQuickly(Game& game, PaintDragNew& tool) {
  engine::Vec3 at = tool.transform().position();
  game.press(at);
  Rubsheet* p = kit::scratch::surfaceOf(tool.PaintManager).painter.get();
  ASSERT_TRUE(p);
  if (p->Mode() == Rubsheet::ScratchMode::Erase)
    p->FillInstantly();
  else
    p->ClearInstantly();
  game.stepSeconds(0.5);
  game.release(at);
  game.step();
}

}  // namespace spruce::test
