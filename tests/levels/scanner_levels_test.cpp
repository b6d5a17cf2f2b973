// Levels 18 (shirt) and 21 (blackboard), played in the whole game by pointer input alone: one
// humming tool rubs one surface clean, and the level completes with three stars.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefs.h"
#include "game/core/VibrationManager.h"
#include "game/levels/level18/Level18.h"
#include "game/levels/level21/Level21.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"
#include "levels/LevelPlay.h"

using namespace engine;
using namespace spruce;

namespace {

// One run of the suite. The slot counts from zero, so 17 plays level 18 and 20 plays level 21; the
// theme is both the start of the design event ids and the name of the test instance.
struct Case {
  const char* name;
  int slot;
  const char* theme;
  const char* startKey;  // the once-per-install key of the start event
  bool slidesIn;         // level 18's scanner slides in; level 21's sponge lies ready
};
const Case kShirt{"shirt", 17, "Shirt", "LevelStatusShirtStart1", true};
const Case kBoard{"blackboard", 20, "Blackboard", "LevelStatusBlackBoardStart1", false};

// Plays one level per test. The play object owns the game, while level, tool and hum are plain
// pointers into the loaded scene: they are good only until that scene is replaced, and must be
// fetched again before use after a restart.
class ScannerLevelPlay : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override { enter(); }
  void enter() {
    play = std::make_unique<test::LevelPlay>(GetParam().slot);
    ASSERT_TRUE(play->booted) << play->game->bootError();
    level = play->level<ScannerLevel>();
    ASSERT_TRUE(level) << "slot " << GetParam().slot << " plays a one-tool level";
    tool = level->Scanner.get();
    hum = level->ScannerSource.get();
    // The scanner has arrived (1.05 s and its slide), or the sponge's surface is live.
    play->game->stepSeconds(GetParam().slidesIn ? 1.7 : 0.3);
  }
  // World-space step from the tool's own position to its tip, which is what touches the surface.
  Vec3 tipOffset() const {
    return level->surface().painter->ToolTip->transform().position() - tool->transform().position();
  }
  // Rubs row by row across the surface with the tool's tip, then lets go. `afterRow` runs
  // after each row while the tool is held.
  void rubClean(const std::function<void(int)>& afterRow = {}) {
    Vec3 finger = tool->transform().position();
    play->game->press(finger);
    ASSERT_TRUE(tool->isDragging);
    // Measured once the tool is held and taken as fixed for the whole rub. Each glide subtracts it
    // from the wanted tip position, so the tip follows the rows, not the finger.
    Vec3 off = tipOffset();
    auto glide = [&](Vec3 tipTo) {
      Vec3 to = tipTo - off;
      // Moves at most 0.09 units a frame, as a real finger would, and lands exactly on the goal
      // with the last step, which is what ends the loop. A row 4.4 units wide takes 49 moves, so
      // 49 frames.
      while (Vec3::distance(finger, to) > 1e-4f) {
        float len = Vec3::distance(finger, to);
        finger = len <= 0.09f ? to : finger + (to - finger) * (0.09f / len);
        play->game->move(finger);
      }
    };
    const Transform& surf = level->PaintManagerStep1->transform();
    float top = surf.position().y + 2.1f, bottom = surf.position().y - 2.1f;
    bool right = false;
    int row = 0;
    // Rows run from 2.1 above the surface's centre to 2.1 below it, 0.32 apart: 14 rows at most,
    // the last at 2.06 below. The done flag is looked at only between rows, so a row once begun is
    // finished.
    for (float y = top; y > bottom && !level->isStep1Done; y -= 0.32f) {
      // Zigzag: the first glide drops to the new row on the side where the last one ended, the
      // second crosses it. Row 0 goes from -2.2 to 2.2, row 1 from 2.2 back to -2.2.
      glide({right ? 2.2f : -2.2f, y, 0});
      glide({right ? -2.2f : 2.2f, y, 0});
      right = !right;
      if (afterRow) afterRow(row++);
    }
    for (int i = 0; i < 15; ++i) play->game->move(finger);  // the last checks while held
    play->game->release(finger);
  }

  std::unique_ptr<test::LevelPlay> play;
  ScannerLevel* level = nullptr;
  PaintDragNew* tool = nullptr;
  AudioSource* hum = nullptr;
};

TEST_P(ScannerLevelPlay, RubbedCleanByPointerToTheCompletePanelWithThreeStars) {
  const Case& c = GetParam();
  GameManager* gm = play->gm();
  if (c.slidesIn) {
    EXPECT_NEAR(tool->transform().localPosition().y, -3.5f, 1e-3) << "slid in";
  }
  EXPECT_FALSE(hum->isPlaying()) << "silent until the tool is held";
  play->shot(std::string("level-") + c.name + "-start");
  rubClean([&](int row) {
    if (row == 5) play->shot(std::string("level-") + c.name + "-midway");
  });
  ASSERT_TRUE(level->isStep1Done) << "progress " << tool->eraseProgress->GiveProgress();
  // Read after the tool was let go. The two waits below bracket the one-second delay: nothing yet
  // at 0.9 s, completed by 1.1 s.
  double done = play->now();
  EXPECT_GE(tool->eraseProgress->GiveProgress(), tool->eraseLimit);
  EXPECT_TRUE(gm->isComplete && gm->isPaused) << "play stops at once";
  EXPECT_FALSE(tool->canDrag);
  play->stepUntil([&] { return play->now() >= done + 0.9; }, 2);
  EXPECT_FALSE(level->levelCompleteRan());
  EXPECT_NEAR(hum->volume, 0, 0.05) << "the hum has faded";
  play->stepUntil([&] { return play->now() >= done + 1.1; }, 2);
  EXPECT_TRUE(level->levelCompleteRan()) << "LevelComplete 1 s after the surface came clean";
  EXPECT_FALSE(hum->isPlaying());
  EXPECT_LT(tool->transform().localPosition().y, -10) << "the tool has gone down out of view";
  if (VibrationManager* v = VibrationManager::instance.get()) {
    EXPECT_FALSE(v->pulsing()) << "no pulse left running";
  }
  ASSERT_TRUE(play->stepUntil([&] { return play->find("completePanel") != nullptr; }, 3));
  play->game->stepSeconds(0.6);
  EXPECT_EQ(SaveSystem::Instance->DataFields.totalLevels[size_t(c.slot)].starsAchieved, 3);
  play->shot(std::string("level-") + c.name + "-complete");

  std::string theme = c.theme;
  // The lookup goes by prefix, so comparing the whole list fails on an extra event of this theme
  // as well as on a missing one.
  EXPECT_EQ(test::LevelPlay::designEvents(theme),
            (std::vector<std::string>{theme + "Start", theme + "Complete"}))
      << "no step events";
  EXPECT_EQ(Prefs::getInt(c.startKey), 1);

  // A replay sends no theme event again.
  Ref<ScannerLevel> first = level;
  play->tapRestartOnCompletePanel();
  // Waits for the old level to be gone as well as for one to be in view; without the first half
  // the finished level could satisfy the wait before the restart has happened.
  ASSERT_TRUE(play->stepUntil([&] { return !first && play->levelInView<ScannerLevel>(); }, 6));
  // The earlier pointers led into the level that has just gone, and rubClean uses both level and
  // tool.
  level = play->level<ScannerLevel>();
  tool = level->Scanner.get();
  play->game->stepSeconds(c.slidesIn ? 1.7 : 0.3);
  rubClean();
  play->game->stepSeconds(1.2);
  EXPECT_TRUE(level->levelCompleteRan());
  // The list still holds the two events of the first play, so an equal list means the replay added
  // none.
  EXPECT_EQ(test::LevelPlay::designEvents(theme),
            (std::vector<std::string>{theme + "Start", theme + "Complete"}));
}

TEST_P(ScannerLevelPlay, TheHumFadesInWhileHeldAndOutFromWhereItWasWhenLetGo) {
  struct Hold {
    double seconds;
    // The first hold lets go in the middle of the fade-in, the second after full volume is
    // reached, so the fade-out is tried from a partial and from a full level.
    float lo, hi;  // the hum's volume when let go
  } holds[] = {{0.25, 0.3f, 0.95f}, {0.7, 0.99f, 1.0f}};
  for (const Hold& h : holds) {
    SCOPED_TRACE(h.seconds);
    // Read afresh for each hold, since the press has to land on the tool where it rests now.
    Vec3 at = tool->transform().position();
    play->game->press(at);
    play->game->stepSeconds(h.seconds);
    EXPECT_TRUE(hum->isPlaying());
    float reached = hum->volume;
    EXPECT_GE(reached, h.lo);
    EXPECT_LE(reached, h.hi);
    play->game->release(at);
    play->game->stepSeconds(0.25);
    EXPECT_LT(hum->volume, reached) << "fading out from where it was";
    EXPECT_GT(hum->volume, 0);
    // Now 0.6 s after the release: the fade must be over and the source stopped, not merely
    // silent.
    play->game->stepSeconds(0.35);
    EXPECT_NEAR(hum->volume, 0, 1e-3);
    EXPECT_FALSE(hum->isPlaying()) << "held once faded";
    play->game->stepSeconds(0.3);  // the tool has gone home
  }
}

TEST_P(ScannerLevelPlay, TheSurfaceTakesInputWhileTheToolIsHeldOrFromTheStart) {
  const Case& c = GetParam();
  Rubsheet* painter = level->surface().painter.get();
  // The blackboard's surface is live before any touch, the shirt's is not. Letting go turns input
  // off for both, so the blackboard does not return to its starting state.
  EXPECT_EQ(painter->InputEnabled, !c.slidesIn) << "before the first press";
  Vec3 at = tool->transform().position();
  play->game->press(at);
  play->game->step();
  EXPECT_TRUE(painter->InputEnabled) << "while held";
  EXPECT_EQ(painter->BrushScale, level->BrushScale1);
  play->game->release(at);
  play->game->step();
  EXPECT_FALSE(painter->InputEnabled) << "let go";
  EXPECT_FALSE(painter->IsScratching);
}

// Names the instances by theme instead of by index. GoogleTest requires these names to be unique
// and made of letters, digits or underscores, so a new case needs such a theme.
INSTANTIATE_TEST_SUITE_P(Levels, ScannerLevelPlay, ::testing::Values(kShirt, kBoard),
                         [](const auto& info) { return std::string(info.param.theme); });

TEST(ShirtScanner, PulsesWhileHeldAndStopsWhenTheShirtComesCleanInTheHand) {
  test::LevelPlay play(kShirt.slot);
  ASSERT_TRUE(play.booted);
  auto* level = play.level<Level18>();
  ASSERT_TRUE(level);
  play.game->stepSeconds(1.7);
  VibrationManager* v = VibrationManager::instance.get();
  ASSERT_TRUE(v);
  Vec3 at = level->Scanner->transform().position();
  play.game->press(at);
  play.game->stepSeconds(0.3);
  EXPECT_TRUE(v->pulsing());
  play.game->release(at);
  play.game->stepSeconds(0.2);  // the pulse under way ends
  EXPECT_FALSE(v->pulsing());
  // Clean while still held: the release is where the step ends, and nothing pulses on.
  play.game->press(at);
  level->surface().painter->FillInstantly();  // the whole stain lifted
  // Half a second more in the hand with nothing left to rub: a clean shirt alone must not end the
  // pulses, only the release does.
  play.game->stepSeconds(0.5);
  EXPECT_TRUE(v->pulsing()) << "held on";
  play.game->release(at);
  play.game->stepSeconds(0.3);
  EXPECT_TRUE(level->isStep1Done);
  EXPECT_FALSE(v->pulsing());
}

}  // namespace
