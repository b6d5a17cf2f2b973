#pragma once
// Pointer play of rub tools, for the level play-throughs: a tool rubbed with its tip over a
// surface's picture row by row, or a step done the quick way.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/data/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"
#include "levels/LevelPlay.h"

namespace spruce::test {

// Where a surface's picture lies in the world.
inline engine::Rect areaOf(const RubsheetManager* m) {
  auto* sr = m ? m->getComponent<engine::SpriteRenderer>() : nullptr;
  return sr ? sr->bounds() : engine::Rect{};
}

// Presses `tool` where it is drawn and glides its tip (the tip of the surface it measures) back
// and forth over `area`, row by row, until `done()` holds, the tool has finished in the hand,
// or the area has been covered `passes` times; then lets go. `afterRow` runs after each row
// while the tool is held. False when the tool could not be picked up where it is drawn.
inline bool rubOver(LevelPlay& play, PaintDragNew* tool, engine::Rect area,
                    const std::function<bool()>& done,
                    const std::function<void(int)>& afterRow = {}, int passes = 3) {
  using engine::Vec3;
  RubsheetManager* m = tool->PaintManager.get();
  engine::Vec3 finger = tool->transform().position();
  play.game->press(finger);
  if (!tool->isDragging) {
    play.game->release(finger);
    return false;
  }
  Vec3 off = m->Card->ToolTip->transform().position() - tool->transform().position();
  auto glide = [&](Vec3 tipTo) {
    Vec3 to = tipTo - off;
    while (Vec3::distance(finger, to) > 1e-4f) {
      float len = Vec3::distance(finger, to);
      finger = len <= 0.1f ? to : finger + (to - finger) * (0.1f / len);
      play.game->move(finger);
    }
  };
  auto finished = [&] { return tool->canCallComplete || done(); };
  const float x0 = area.x + 0.15f, x1 = area.x + area.w - 0.15f;
  int row = 0;
  for (int pass = 0; pass < passes && !finished(); ++pass) {
    bool right = false;
    for (float y = area.y + area.h - 0.1f; y > area.y && !finished(); y -= 0.3f) {
      glide({right ? x1 : x0, y, 0});
      glide({right ? x0 : x1, y, 0});
      right = !right;
      if (afterRow) afterRow(row++);
    }
  }
  for (int i = 0; i < 15; ++i) play.game->move(finger);  // the last checks while held
  play.game->release(finger);
  play.game->step();
  return true;
}

// A rub step done the quick way: its tool held, the surface it measures made done at once
// (hidden all over when it is rubbed off, shown all over when it is painted on), let go.
inline void finishHeld(LevelPlay& play, PaintDragNew* tool) {
  engine::Vec3 at = tool->transform().position();
  play.game->press(at);
  if (Rubsheet* p = tool->PaintManager ? tool->PaintManager->Card.get() : nullptr) {
    if (p->Mode() == Rubsheet::ScratchMode::Erase)
      p->FillInstantly();
    else
      p->ClearInstantly();
  }
  play.game->stepSeconds(0.5);
  play.game->release(at);
  play.game->step();
}

// The end of a level's play on its complete panel: three stars for slot `slot`, the design
// events in order (the theme start, steps 1 to `steps`, the theme complete), their stored
// guards, and a restart from the panel that sends no theme event again.
template <class L>
void expectThreeStarsAndThemeEventsOnce(LevelPlay& play, L* level, int slot,
                                        const std::string& theme, int steps) {
  ASSERT_TRUE(play.stepUntil([&] { return play.find("completePanel") != nullptr; }, 3));
  play.game->stepSeconds(0.6);
  EXPECT_EQ(SaveSystem::Instance->DataFields.totalLevels[size_t(slot)].starsAchieved, 3);
  play.shot("issue28-level" + std::to_string(slot + 1) + "-complete");
  std::vector<std::string> events = {theme + "Start"};
  for (int n = 1; n <= steps; ++n) events.push_back(theme + "_Step" + std::to_string(n) + "_Comp");
  events.push_back(theme + "Complete");
  EXPECT_EQ(LevelPlay::designEvents(theme), events);
  EXPECT_EQ(engine::Prefs::getInt("LevelStatus" + theme + "Start1"), 1);
  EXPECT_EQ(engine::Prefs::getInt("LevelStatus" + theme + "Complete1"), 1);
  engine::Ref<L> first = level;
  play.tapRestartOnCompletePanel();
  ASSERT_TRUE(play.stepUntil([&] { return !first && play.template levelInView<L>(); }, 6));
  play.game->stepSeconds(1.0);
  EXPECT_EQ(LevelPlay::designEvents(theme), events) << "no theme event on a replay";
}

}  // namespace spruce::test
