// Level 26, clay pots, played in the whole game by pointer input alone: the pots are dragged
// along their shelves, each pot passing over a slot swapping with the pot standing there; every
// solved shelf locks with a heart and its event, and the third completes the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/core/BasicDrag.h"
#include "game/levels/level26/Level26.h"
#include "game/levels/level26/Level26PlacePot.h"
#include "levels/LevelPlay.h"

using namespace engine;
using namespace spruce;

namespace {

constexpr int kSlot = 25;  // level 26 with no remote level order
const PotPosition kRows[] = {PotPosition::Top, PotPosition::Mid, PotPosition::Bottom};

class Level26Play : public ::testing::Test {
 protected:
  void SetUp() override {
    play = std::make_unique<test::LevelPlay>(kSlot);
    ASSERT_TRUE(play->booted) << play->game->bootError();
    level = play->level<Level26>();
    ASSERT_TRUE(level) << "slot 25 plays Level26";
  }
  void waitForDrags() {
    ASSERT_TRUE(play->stepUntil([&] { return level->TopPots[0]->canDrag; }, 3));
    play->game->stepSeconds(0.2);
  }
  std::vector<Level26PlacePot*> detects(PotPosition p) {
    std::vector<Level26PlacePot*> out;
    for (auto& d : *level->row(p).detects) out.push_back(d.get());
    return out;
  }
  Vec3 slotAt(PotPosition p, int slot) {
    return (*level->row(p).targets)[size_t(slot)]->transform().position();
  }
  // Slot -> the index of the pot standing there, by the detectors.
  std::vector<int> arrangement(PotPosition p) {
    auto ds = detects(p);
    std::vector<int> out(ds.size(), -1);
    for (auto* d : ds)
      if (d->currentPlace >= 0 && d->currentPlace < int(out.size()))
        out[size_t(d->currentPlace)] = d->posInLevelArray;
    return out;
  }
  // Slot -> the index of the pot drawn there (the pot nearest the slot).
  std::vector<int> drawnArrangement(PotPosition p) {
    auto& pots = *level->row(p).pots;
    std::vector<int> out;
    for (size_t s = 0; s < pots.size(); ++s) {
      float x = slotAt(p, int(s)).x;
      size_t best = 0;
      for (size_t i = 1; i < pots.size(); ++i)
        if (std::abs(pots[i]->transform().position().x - x) <
            std::abs(pots[best]->transform().position().x - x))
          best = i;
      out.push_back(int(best));
    }
    return out;
  }
  // Where a finger takes a pot: the middle of the pot drawn (its collider's).
  static Vec3 grip(BasicDrag& pot) {
    Vec3 at = pot.transform().position();
    if (auto* box = pot.getComponent<BoxCollider2D>()) at += Vec3{box->offset.x, box->offset.y, 0};
    return at;
  }
  // Presses the pot standing at slot `from` and drags it along the shelf to slot `to`.
  void drag(PotPosition p, int from, int to) {
    Level26PlacePot* d = nullptr;
    for (auto* x : detects(p))
      if (x->currentPlace == from) d = x;
    ASSERT_TRUE(d) << "no pot at slot " << from;
    Vec3 at = grip(*d->ParentTool);
    Vec3 end = slotAt(p, to);
    play->game->dragPath({at, {end.x, at.y, 0}}, 0.25 * (std::abs(to - from) + 1));
    released = play->now();
    play->game->stepSeconds(0.6);
  }
  // Sorts a shelf small to big by moving, slot by slot from the left, the pot that belongs there.
  void sortRow(PotPosition p) {
    auto ds = detects(p);
    for (int s = 0; s < int(ds.size()); ++s) {
      auto now = arrangement(p);
      int at = int(std::find(now.begin(), now.end(), s) - now.begin());
      if (at != s) drag(p, at, s);
    }
  }
  static std::vector<std::string> events() { return test::LevelPlay::designEvents("Claypot"); }

  std::unique_ptr<test::LevelPlay> play;
  Level26* level = nullptr;
  double released = 0;  // when the last drag let go
};

TEST_F(Level26Play, ThreeShelvesSortedByPointerToTheCompletePanelWithThreeStars) {
  double start = play->now();
  Camera* cam = Camera::main();
  ASSERT_TRUE(cam);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 5.7f);
  // The solved order is shown first, then the pots slide to their start slots.
  play->game->stepSeconds(0.5);
  EXPECT_EQ(drawnArrangement(PotPosition::Top), (std::vector<int>{0, 1, 2, 3, 4}));
  play->shot("level26-start");
  waitForDrags();
  for (PotPosition p : kRows) EXPECT_EQ(drawnArrangement(p), arrangement(p));

  sortRow(PotPosition::Top);
  EXPECT_EQ(events(), (std::vector<std::string>{"ClaypotStart", "Claypot_Row1_Comp"}));
  EXPECT_FALSE(level->TopPots[0]->canDrag) << "a solved shelf locks";
  play->shot("level26-one-row");
  sortRow(PotPosition::Mid);
  sortRow(PotPosition::Bottom);
  GameManager* gm = play->gm();
  EXPECT_TRUE(gm->isComplete && gm->isPaused)
      << "play stops at the release that solves the last shelf";
  double solved = released;
  EXPECT_FALSE(level->levelCompleteRan());
  ASSERT_TRUE(play->stepUntil([&] { return level->levelCompleteRan(); }, 2));
  EXPECT_NEAR(play->now() - solved, 1.0, 0.05) << "LevelComplete 1 s after that release";
  for (PotPosition p : kRows) EXPECT_EQ(drawnArrangement(p), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(events(),
            (std::vector<std::string>{"ClaypotStart", "Claypot_Row1_Comp", "Claypot_Row2_Comp",
                                      "Claypot_Row3_Comp", "ClaypotComplete"}));
  ASSERT_TRUE(play->stepUntil([&] { return play->find("completePanel") != nullptr; }, 3));
  play->game->stepSeconds(0.6);
  EXPECT_EQ(SaveSystem::Instance->DataFields.totalLevels[kSlot].starsAchieved, 3);
  play->shot("level26-complete");
  play->expectTimeToSpare(start);
}

// Drags along one shelf, from the start arrangement, to the slots they leave and whether the
// shelf is solved.
TEST_F(Level26Play, DragsSwapPotsOnePerSlotAndBothOrdersButNoMixSolve) {
  waitForDrags();
  auto top = arrangement(PotPosition::Top);
  ASSERT_EQ(top, (std::vector<int>{2, 4, 0, 3, 1}));
  // A pot dragged over two slots pushes each occupant one slot back; dragged back, it pushes
  // them again: every slot keeps one pot, and what is drawn is what the detectors hold.
  drag(PotPosition::Top, 0, 2);
  EXPECT_EQ(arrangement(PotPosition::Top), (std::vector<int>{4, 0, 2, 3, 1}));
  EXPECT_EQ(drawnArrangement(PotPosition::Top), arrangement(PotPosition::Top));
  drag(PotPosition::Top, 2, 0);
  EXPECT_EQ(arrangement(PotPosition::Top), (std::vector<int>{2, 4, 0, 3, 1}));
  EXPECT_EQ(drawnArrangement(PotPosition::Top), arrangement(PotPosition::Top));

  // Big to small is solved too; a shelf half one way and half the other is not.
  auto sortTo = [&](PotPosition p, const std::vector<int>& want) {
    for (int s = 0; s < int(want.size()); ++s) {
      auto now = arrangement(p);
      int at = int(std::find(now.begin(), now.end(), want[size_t(s)]) - now.begin());
      if (at != s) drag(p, at, s);
    }
  };
  sortTo(PotPosition::Mid, {0, 3, 2, 1, 4});
  EXPECT_EQ(arrangement(PotPosition::Mid), (std::vector<int>{0, 3, 2, 1, 4}));
  EXPECT_FALSE(level->rowSolved(PotPosition::Mid))
      << "each pot at one of its places, but no one order";
  sortTo(PotPosition::Top, {4, 3, 2, 1, 0});
  EXPECT_TRUE(level->rowSolved(PotPosition::Top));
  EXPECT_EQ(events(), (std::vector<std::string>{"ClaypotStart", "Claypot_Row1_Comp"}));
  // The other shelves' releases check the solved one again: no second heart or event.
  drag(PotPosition::Bottom, 0, 1);
  EXPECT_EQ(events(), (std::vector<std::string>{"ClaypotStart", "Claypot_Row1_Comp"}));
  EXPECT_FALSE(play->gm()->isComplete);
}

TEST_F(Level26Play, PressesBeforeTheDragsOpenMoveNothing) {
  play->game->stepSeconds(0.4);  // the solved order on show
  Vec3 at = grip(*level->TopPots[0]);
  float x0 = level->TopPots[0]->transform().position().x;
  play->game->press(at);
  for (int f = 1; f <= 18; ++f) play->game->move({at.x + 1.2f * float(f) / 18, at.y, 0});
  EXPECT_NEAR(level->TopPots[0]->transform().position().x, x0, 0.01);
  play->game->release({at.x + 1.2f, at.y, 0});
  waitForDrags();
  EXPECT_EQ(arrangement(PotPosition::Top), (std::vector<int>{2, 4, 0, 3, 1}));
  EXPECT_EQ(drawnArrangement(PotPosition::Top), arrangement(PotPosition::Top));
}

TEST(Level26Template, TheShippedTemplatePassesTheLevelsChecks) {
  test::LevelPlay play(kSlot);
  ASSERT_TRUE(play.booted);
  Level26* level = play.level<Level26>();
  ASSERT_TRUE(level);
  std::vector<std::string> problems;
  level->validate(problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  // A detector that names a slot twice, or a start place shared by two pots, is refused.
  auto& d = *level->TopPotDetects[1];
  int saved = d.currentPlace;
  d.currentPlace = level->TopPotDetects[0]->currentPlace;
  problems.clear();
  level->validate(problems);
  EXPECT_FALSE(problems.empty());
  d.currentPlace = saved;
}

}  // namespace
