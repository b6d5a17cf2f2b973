// Level 11, glass cabinet, played in the whole game by pointer input alone: 28 glass items go
// from the counter into the cabinet, shelf by shelf, and the level completes with three stars.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BasicDrag.h"
#include "game/levels/level11/Level11.h"
#include "game/levels/level11/Lvl11ItemPlace.h"
#include "levels/LevelPlay.h"

using namespace engine;
using namespace spruce;

namespace {

constexpr int kSlot = 10;  // level 11 with no remote level order

class Level11Play : public ::testing::Test {
 protected:
  void SetUp() override {
    play = std::make_unique<test::LevelPlay>(kSlot);
    ASSERT_TRUE(play->booted) << play->game->bootError();
    level = play->level<Level11>();
    ASSERT_TRUE(level) << "slot 10 plays Level11";
    play->game->stepSeconds(0.5);
  }
  GameObject* item(int shelf, int k) {
    return play->find("glass" + std::to_string(shelf + 1) + "_" + std::to_string(k + 1));
  }
  GameObject* placeOf(int shelf, int k) {
    return play->find("shelf" + std::to_string(shelf + 1) + "Place" + std::to_string(k + 1));
  }
  Lvl11ItemPlace* placer(int shelf, int k) {
    return item(shelf, k)->getComponent<Lvl11ItemPlace>();
  }
  // Drags item k of a shelf from where it lies to `to`, through the middle of the counter.
  void carry(int shelf, int k, Vec3 to, double secondsPerLeg = 0.3) {
    Vec3 from = item(shelf, k)->transform().position();
    play->game->dragPath({from, {from.x * 0.5f, -2.0f, 0}, to}, secondsPerLeg);
  }
  // Up onto its shelf: multi-placed glasses anywhere over the row (here above place `spotHint`),
  // the others onto their own outlined place.
  void putAway(int shelf, int k, int spotHint = -1) {
    Vec3 to = placeOf(shelf, spotHint < 0 ? k : spotHint)->transform().position();
    carry(shelf, k, to);
    play->game->stepSeconds(0.1);
  }

  std::unique_ptr<test::LevelPlay> play;
  Level11* level = nullptr;
};

TEST_F(Level11Play, TwentyEightGlassesByPointerToTheCompletePanelWithThreeStars) {
  double begun = play->now();
  GameManager* gm = play->gm();
  EXPECT_EQ(gm->HintNumber, 0);
  ASSERT_TRUE(Camera::main());
  EXPECT_FLOAT_EQ(Camera::main()->orthographicSize, 6.0f) << "the level zooms out";
  play->shot("level11-start");

  // Shelf 1: the glasses fill the row left to right in the order they arrive, whichever glass
  // it is and wherever over the row it is dropped.
  const int order[] = {4, 0, 6, 2, 1, 5, 3};
  for (int n = 0; n < 7; ++n) {
    putAway(0, order[n], 6 - n);
    ASSERT_TRUE(placer(0, order[n])->isPlaced) << "wine glass " << order[n] + 1;
  }
  play->game->stepSeconds(0.6);
  for (int n = 0; n < 7; ++n) {
    Vec3 at = item(0, order[n])->transform().position();
    EXPECT_NEAR((at - placeOf(0, n)->transform().position()).length(), 0, 1e-3)
        << "the " << n + 1 << "th glass dropped stands on place " << n + 1;
    EXPECT_NEAR(item(0, order[n])->transform().rotationZ(), 0, 0.5) << "upright";
  }
  EXPECT_EQ(test::LevelPlay::designEvents("Glass"),
            (std::vector<std::string>{"GlassStart", "Glass_Step1_Comp"}));

  for (int k = 0; k < 7; ++k) putAway(1, k);
  for (int k = 0; k < 4; ++k) putAway(2, k);
  play->game->stepSeconds(0.6);
  play->shot("level11-midway");
  EXPECT_EQ(level->itemsPlaced, 18);
  EXPECT_EQ(level->PartsCount, (std::vector<int>{0, 0, 3, 7}));
  // A jar's lid rides one above it on the shelf, and its place's outline is gone.
  SpriteRenderer* jarSr = item(2, 0)->getComponent<SpriteRenderer>();
  EXPECT_EQ(placer(2, 0)->CapIfAny->sortingOrder, jarSr->sortingOrder + 1);
  EXPECT_FALSE(placeOf(2, 0)->find("shelf3Place1Outline")->activeSelf());

  for (int k = 4; k < 7; ++k) putAway(2, k);
  for (int k = 0; k < 6; ++k) putAway(3, k);
  EXPECT_FALSE(gm->isComplete);

  // The 28th item locks the level at once; the finish runs 1 s later.
  carry(3, 6, placeOf(3, 6)->transform().position());
  double drop = play->now();
  play->expectTimeToSpare(begun);
  EXPECT_EQ(level->itemsPlaced, 28);
  EXPECT_TRUE(level->itemsDone);
  EXPECT_TRUE(gm->isComplete);
  EXPECT_TRUE(gm->isPaused);
  play->stepUntil([&] { return play->now() >= drop + 0.9; }, 2);
  EXPECT_FALSE(level->levelCompleteRan());
  play->stepUntil([&] { return play->now() >= drop + 1.1; }, 2);
  EXPECT_TRUE(level->levelCompleteRan());
  ASSERT_TRUE(play->stepUntil([&] { return play->find("completePanel") != nullptr; }, 3));
  play->game->stepSeconds(0.6);
  EXPECT_TRUE(play->find("star0") && play->find("star1") && play->find("star2"));
  EXPECT_EQ(SaveSystem::Instance->DataFields.totalLevels[kSlot].starsAchieved, 3);
  play->shot("level11-complete");

  EXPECT_EQ(test::LevelPlay::designEvents("Glass"),
            (std::vector<std::string>{"GlassStart", "Glass_Step1_Comp", "Glass_Step2_Comp",
                                      "Glass_Step3_Comp", "Glass_Step4_Comp", "GlassComplete"}));

  // A replay from the complete panel sends the step events again and no theme event, and the
  // shared row starts again from its first place.
  Ref<Level11> first = level;
  play->tapRestartOnCompletePanel();
  ASSERT_TRUE(play->stepUntil([&] { return !first && play->levelInView<Level11>(); }, 6));
  level = play->level<Level11>();
  play->game->stepSeconds(0.5);
  EXPECT_EQ(Lvl11ItemPlace::currentMultiObj, 0);
  for (int s = 0; s < 4; ++s)
    for (int k = 0; k < 7; ++k) putAway(s, k);
  play->game->stepSeconds(1.1);
  EXPECT_TRUE(level->levelCompleteRan());
  EXPECT_NEAR((item(0, 0)->transform().position() - placeOf(0, 0)->transform().position()).length(),
              0, 1e-3);
  EXPECT_EQ(test::LevelPlay::designEvents("Glass"),
            (std::vector<std::string>{"GlassStart", "Glass_Step1_Comp", "Glass_Step2_Comp",
                                      "Glass_Step3_Comp", "Glass_Step4_Comp", "GlassComplete",
                                      "Glass_Step1_Comp", "Glass_Step2_Comp", "Glass_Step3_Comp",
                                      "Glass_Step4_Comp"}));

  // Home from the complete panel: the zoom goes with the level; the next scene's camera is at
  // its own size.
  ASSERT_TRUE(play->stepUntil([&] { return play->find("completePanel") != nullptr; }, 3));
  play->game->stepSeconds(0.8);
  play->tapUi("homeBtn");
  ASSERT_TRUE(
      play->stepUntil([&] { return play->game->world().activeScene() == 1 && Camera::main(); }, 8));
  EXPECT_FLOAT_EQ(Camera::main()->orthographicSize, 5.0f);
}

TEST_F(Level11Play, AnItemDroppedOffItsAreaGoesBackAndLiesDownAgain) {
  GameObject* jar = item(2, 0);
  Vec3 home = jar->transform().position();
  float lying = jar->transform().rotationZ();
  // Onto a neighbour's place, onto the glasses' row, and onto bare counter.
  for (Vec3 to : {placeOf(2, 1)->transform().position(), placeOf(0, 3)->transform().position(),
                  Vec3{2.2f, -3.0f, 0}}) {
    carry(2, 0, to);
    play->game->stepSeconds(0.6);
    EXPECT_NEAR((jar->transform().position() - home).length(), 0, 1e-3);
    EXPECT_NEAR(jar->transform().rotationZ(), lying, 0.5);
  }
  EXPECT_EQ(level->itemsPlaced, 0);
  EXPECT_FALSE(placer(2, 0)->isPlaced);
  EXPECT_TRUE(placeOf(2, 0)->find("shelf3Place1Outline")->activeSelf());
  // A bottle jumps onto its own place, after which its place takes nothing more.
  putAway(2, 1);
  play->game->stepSeconds(0.6);
  EXPECT_NEAR((item(2, 1)->transform().position() - placeOf(2, 1)->transform().position()).length(),
              0, 1e-3);
  EXPECT_FALSE(placeOf(2, 1)->getComponent<Collider2D>()->enabled());
  EXPECT_FALSE(item(2, 1)->getComponent<BasicDrag>()->canDrag);
}

TEST_F(Level11Play, PartCountsFromOutsideAreGuarded) {
  // A part index that names no part only counts the item; a finished part sends nothing more.
  level->ItemPlaced(9);
  level->ItemPlaced(-1);
  EXPECT_EQ(level->itemsPlaced, 2);
  level->PartsCount[0] = 1;
  level->ItemPlaced(0);
  level->ItemPlaced(0);
  EXPECT_EQ(level->PartsCount[0], 0);
  EXPECT_EQ(test::LevelPlay::designEvents("Glass"),
            (std::vector<std::string>{"GlassStart", "Glass_Step1_Comp"}));
  level->itemsDone = true;
  level->ItemPlaced(1);
  EXPECT_EQ(level->itemsPlaced, 4);
  EXPECT_EQ(level->PartsCount[1], 7);
}

}  // namespace
