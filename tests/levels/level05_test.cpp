// Level 5, washing lines, played in the whole game by pointer input alone: after the opening the
// 38 clothes go onto their peg points, each line sends its event at its fourth garment, and the
// level completes with three stars.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BasicDrag.h"
#include "game/levels/level05/Level5.h"
#include "game/levels/level05/Lvl5DetectItem.h"
#include "levels/LevelPlay.h"

using namespace engine;
using namespace spruce;

namespace {

constexpr int kSlot = 4;  // level 5 with no remote level order

class Level5Play : public ::testing::Test {
 protected:
  void SetUp() override {
    play = std::make_unique<test::LevelPlay>(kSlot);
    ASSERT_TRUE(play->booted) << play->game->bootError();
    level = play->level<Level5>();
    ASSERT_TRUE(level) << "slot 4 plays Level5";
  }
  void waitForOpening() {
    ASSERT_TRUE(play->stepUntil([&] { return level->ItemTarget->activeSelf(); }, 3));
    play->game->step();
  }
  std::vector<Lvl5DetectItem*> items() {
    std::vector<Lvl5DetectItem*> out;
    for (auto& d : level->AllItems)
      if (d) out.push_back(d->gameObject().getComponent<Lvl5DetectItem>());
    return out;
  }
  std::vector<Lvl5DetectItem*> onLine(int line) {
    std::vector<Lvl5DetectItem*> out;
    for (auto* it : items())
      if (it->ropeIndex == line) out.push_back(it);
    return out;
  }
  // Carries one garment from where it lies, up past the lines' side, to its peg point.
  void hang(Lvl5DetectItem* item, double secondsPerLeg = 0.2) {
    Vec3 from = item->transform().position();
    Vec3 to = item->TargetObj->transform().position();
    play->game->dragPath({from, {to.x * 0.6f + from.x * 0.4f, (from.y + to.y) / 2, 0}, to},
                         secondsPerLeg);
  }
  float lineY(int line) { return level->Ropes[size_t(line)]->transform().localPosition().y; }
  static std::vector<std::string> events() {
    auto out = test::LevelPlay::designEvents("Rope");
    for (auto& e : test::LevelPlay::designEvents("Hang_")) out.push_back(e);
    return out;
  }

  std::unique_ptr<test::LevelPlay> play;
  Level5* level = nullptr;
};

TEST_F(Level5Play, ThirtyEightClothesByPointerToTheCompletePanelWithThreeStars) {
  GameManager* gm = play->gm();
  EXPECT_EQ(gm->HintNumber, 0);
  auto all = items();
  ASSERT_EQ(all.size(), 38u);
  EXPECT_EQ(level->itemsTotal, 38);
  double start = play->now();
  waitForOpening();
  play->shot("level05-start");

  // Line by line in the order 3, 1, 4, 2: each line's event comes with its fourth garment.
  const int order[] = {2, 0, 3, 1};
  std::vector<std::string> hangEvents;
  int hung = 0;
  for (int line : order) {
    auto garments = onLine(line);
    for (size_t k = 0; k < garments.size(); ++k) {
      if (line == 1 && k + 1 == garments.size()) break;  // the very last item waits
      hang(garments[k]);
      ASSERT_TRUE(garments[k]->isPlaced) << garments[k]->gameObject().name;
      ++hung;
      if (k + 1 == 3) {
        EXPECT_EQ(test::LevelPlay::designEvents("Hang_"), hangEvents) << "three on line " << line;
      }
      if (k + 1 == 4) {
        hangEvents.push_back("Hang_Rope" + std::to_string(line + 1) + "_Comp");
        EXPECT_EQ(test::LevelPlay::designEvents("Hang_"), hangEvents) << "four on line " << line;
      }
      if (hung == 19) {
        play->game->stepSeconds(0.7);
        play->shot("level05-midway");
      }
    }
  }
  EXPECT_FALSE(gm->isComplete);
  EXPECT_EQ(level->ropeCnt, (std::array<int, 4>{10, 9, 9, 9}));

  // The 38th garment locks the level at once and completes it 1 s later, its line still
  // bouncing meanwhile.
  hang(onLine(1).back());
  double last = play->now();
  EXPECT_EQ(level->itemsPlaced, 38);
  EXPECT_TRUE(level->itemsDone);
  EXPECT_TRUE(gm->isComplete);
  EXPECT_TRUE(gm->isPaused);
  play->game->step();
  EXPECT_GT(lineY(1), level->restingY(1) + 1e-3) << "line 2 bounces";
  play->stepUntil([&] { return play->now() >= last + 0.95; }, 2);
  EXPECT_FALSE(level->levelCompleteRan());
  play->stepUntil([&] { return play->now() >= last + 1.05; }, 2);
  EXPECT_TRUE(level->levelCompleteRan());
  ASSERT_TRUE(play->stepUntil([&] { return play->find("completePanel") != nullptr; }, 3));
  play->game->stepSeconds(0.8);
  EXPECT_TRUE(play->find("star0") && play->find("star1") && play->find("star2"));
  EXPECT_EQ(SaveSystem::Instance->DataFields.totalLevels[kSlot].starsAchieved, 3);
  play->shot("level05-complete");
  std::vector<std::string> want{"RopeStart", "RopeComplete"};
  for (auto& e : hangEvents) want.push_back(e);
  EXPECT_EQ(events(), want);
  // The scripted play, opening included, is well inside half the level's time.
  EXPECT_LT(last - start, gm->currentLevel->levelTime / 2);

  // Every garment hangs upright at its peg point, on its own line, at the hung scale, and the
  // lines are back at rest.
  for (auto* it : all) {
    SCOPED_TRACE(it->gameObject().name);
    Transform& t = it->transform();
    EXPECT_EQ(t.parent(), &level->Ropes[size_t(it->ropeIndex)]->transform());
    EXPECT_NEAR((t.position() - it->TargetObj->transform().position()).length(), 0, 1e-3);
    EXPECT_NEAR(t.rotationZ(), 0, 1e-3);
    EXPECT_NEAR(t.localScale().x, 1.0356f, 1e-4);
    EXPECT_FALSE(it->TargetObj->getComponent<Collider2D>()->enabled());
  }
  for (int line = 0; line < 4; ++line) EXPECT_NEAR(lineY(line), level->restingY(line), 1e-4);

  // A replay sends the line events again and no theme event.
  engine::Ref<Level5> first = level;
  play->tapRestartOnCompletePanel();
  ASSERT_TRUE(play->stepUntil([&] { return !first && play->level<Level5>(); }, 6));
  level = play->level<Level5>();
  waitForOpening();
  for (auto* it : items()) hang(it, 0.1);
  play->game->stepSeconds(1.2);
  EXPECT_TRUE(level->levelCompleteRan());
  auto again = events();
  EXPECT_EQ(std::count(again.begin(), again.end(), "RopeStart"), 1);
  EXPECT_EQ(std::count(again.begin(), again.end(), "RopeComplete"), 1);
  EXPECT_EQ(again.size(), want.size() + 4);
}

TEST_F(Level5Play, NothingCanBePickedUpBeforeTheOpeningEnds) {
  play->game->stepSeconds(0.9);
  Lvl5DetectItem* it = items()[5];
  EXPECT_FALSE(level->ItemTarget->activeSelf());
  EXPECT_TRUE(level->ItemAnimator->enabled());
  Vec3 lying = it->transform().position();
  Vec3 peg = it->TargetObj->transform().position();
  play->game->drag(lying, peg, 0.3);
  play->game->stepSeconds(0.2);
  EXPECT_FALSE(it->isPlaced);
  EXPECT_FALSE(it->Tool->isDragging);
  // Once the opening is over the animation is off, the peg points are out, and it goes up.
  waitForOpening();
  EXPECT_FALSE(level->ItemAnimator->enabled());
  EXPECT_NEAR(it->transform().position().y, lying.y, 0.2) << "the clothes lie where they came in";
  hang(it);
  EXPECT_TRUE(it->isPlaced);
}

TEST_F(Level5Play, AGarmentOffItsPegPointOrOverAnotherGoesBackAndLiesTiltedAgain) {
  waitForOpening();
  auto line1 = onLine(0);
  Lvl5DetectItem* it = line1[0];
  Vec3 home = it->transform().position();
  float tilt = it->startRot.eulerZ();
  ASSERT_GT(std::abs(tilt), 1);
  for (Vec3 to : {line1[1]->TargetObj->transform().position(), Vec3{0.2f, -1.7f, 0}}) {
    play->game->drag(home, to, 0.4);
    play->game->stepSeconds(0.6);
    EXPECT_NEAR((it->transform().position() - home).length(), 0, 1e-3);
    EXPECT_NEAR(Quat::normalizeAngle(it->transform().rotationZ() - tilt), 0, 0.05);
    EXPECT_EQ(it->gameObject().getComponent<SpriteRenderer>()->sortingOrder, it->startOrder);
  }
  EXPECT_FALSE(it->isPlaced);
  EXPECT_EQ(level->itemsPlaced, 0);
  // Carried, it stands upright above everything.
  play->game->press(home);
  play->game->stepSeconds(0.5);
  EXPECT_NEAR(it->transform().rotationZ(), 0, 0.05);
  EXPECT_EQ(it->gameObject().getComponent<SpriteRenderer>()->sortingOrder, 100);
  play->game->release(home);
  play->game->stepSeconds(0.5);
  hang(it);
  EXPECT_TRUE(it->isPlaced);
  EXPECT_EQ(level->itemsPlaced, 1);
}

// A bounce that starts while another runs goes on from the line's height at that moment (no
// jump) and, like a single bounce, ends back at rest.
TEST_F(Level5Play, ALineBounceRestartedMidwayGoesOnFromWhereTheLineIs) {
  waitForOpening();
  float rest = level->restingY(2);
  level->ItemPlaced(2);
  play->game->stepSeconds(0.05);
  play->game->step();
  float mid = lineY(2);
  ASSERT_GT(mid, rest + 0.01f);
  ASSERT_LT(mid, rest + 0.05f - 0.001f);
  level->ItemPlaced(2);
  play->game->step();
  EXPECT_NEAR(lineY(2), mid, 0.01) << "no jump back to rest";
  float peak = mid;
  for (int i = 0; i < 6; ++i) {
    play->game->step();
    peak = std::max(peak, lineY(2));
  }
  EXPECT_NEAR(peak, rest + 0.05f, 2e-3);
  play->game->stepSeconds(0.4);
  EXPECT_NEAR(lineY(2), rest, 1e-4);
}

// Line counting straight on the level: the event goes once, at the fourth item; later items on
// the line and items naming no line send nothing more; once done nothing counts.
TEST_F(Level5Play, LineEventsOnceAtTheFourthAndBadLineNumbersOnlyCount) {
  waitForOpening();
  auto hangs = [] { return test::LevelPlay::designEvents("Hang_"); };
  for (int i = 0; i < 3; ++i) level->ItemPlaced(3);
  EXPECT_TRUE(hangs().empty());
  level->ItemPlaced(3);
  EXPECT_EQ(hangs(), (std::vector<std::string>{"Hang_Rope4_Comp"}));
  level->ItemPlaced(3);
  level->ItemPlaced(3);
  EXPECT_EQ(hangs().size(), 1u);
  EXPECT_EQ(level->ropeCnt[3], 6);
  for (int bad : {-1, 4, 9}) level->ItemPlaced(bad);
  EXPECT_EQ(level->itemsPlaced, 9);
  EXPECT_TRUE(Log::contains("Ropes has no entry 9"));
  EXPECT_EQ(hangs().size(), 1u);
  level->itemsDone = true;
  level->ItemPlaced(0);
  EXPECT_EQ(level->itemsPlaced, 9);
  EXPECT_EQ(level->ropeCnt[0], 0);
}

}  // namespace
