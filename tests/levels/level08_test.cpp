// Level 8, VIP shop, played in the whole game by pointer input alone: the basket throws the
// shop's goods out row by row, each can be picked up a second after its throw, the goods go onto
// the shelves and the fruits into their crates, and the level completes with three stars.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BasicDrag.h"
#include "game/levels/level08/Level8.h"
#include "game/levels/level08/Level8ItemPlace.h"
#include "game/levels/level08/Lvl8PlaceBoxFruit.h"
#include "game/levels/level08/Lvl8TapBasket.h"
#include "levels/LevelPlay.h"

using namespace engine;
using namespace spruce;

namespace {

constexpr int kSlot = 7;  // level 8 with no remote level order

class Level8Play : public ::testing::Test {
 protected:
  void SetUp() override {
    play = std::make_unique<test::LevelPlay>(kSlot);
    ASSERT_TRUE(play->booted) << play->game->bootError();
    level = play->level<Level8>();
    ASSERT_TRUE(level) << "slot 7 plays Level8";
    basket = level->Basket.get();
    ASSERT_TRUE(basket);
  }
  bool waitForBasket() {
    return play->stepUntil([&] { return basket->canTap; }, 3);
  }
  void tapBasket() {
    play->game->tap(basket->transform().position());
    play->game->stepSeconds(0.05);
  }
  BasicDrag* item(int k) { return basket->AllItems[size_t(k)].get(); }
  Level8ItemPlace* shelfItem(int k) {
    return item(k)->gameObject().getComponent<Level8ItemPlace>();
  }
  Lvl8PlaceBoxFruit* fruit(int k) {
    return item(k)->gameObject().getComponent<Lvl8PlaceBoxFruit>();
  }
  int firstOfRow(int row) {
    int first = 0;
    for (int r = 0; r < row; ++r) first += int(basket->rows[size_t(r)].size());
    return first;
  }
  void throwRow(int row) {
    ASSERT_TRUE(waitForBasket()) << "row " << row;
    for (size_t n = 0; n < basket->rows[size_t(row)].size(); ++n) tapBasket();
    play->game->stepSeconds(1.1);
  }
  void putAway(int k) {
    Vec3 from = item(k)->transform().position();
    Vec3 to = shelfItem(k) ? shelfItem(k)->ToolTarget->transform().position()
                           : fruit(k)->targetBox->transform().position();
    play->game->dragPath({from, {from.x, -1.0f, 0}, to}, 0.25);
  }
  bool placed(int k) { return shelfItem(k) ? shelfItem(k)->isPlaced : fruit(k)->isPlaced; }
  void putAwayRow(int row) {
    int first = firstOfRow(row), n = int(basket->rows[size_t(row)].size());
    for (int k = first + n - 1; k >= first; --k) {
      putAway(k);
      ASSERT_TRUE(placed(k)) << item(k)->gameObject().name;
    }
  }
  static std::vector<std::string> events() { return test::LevelPlay::designEvents("VIP"); }

  std::unique_ptr<test::LevelPlay> play;
  Level8* level = nullptr;
  Lvl8TapBasket* basket = nullptr;
};

TEST_F(Level8Play, FiveRowsByPointerToTheCompletePanelWithThreeStars) {
  GameManager* gm = play->gm();
  EXPECT_EQ(gm->HintNumber, 0);
  int stepBefore = gm->StepNumber;
  ASSERT_EQ(basket->AllItems.size(), 20u);
  double start = play->now();
  ASSERT_TRUE(waitForBasket());
  play->game->stepSeconds(0.2);
  play->shot("level08-start");

  std::vector<std::string> want{"VIPStart"};
  for (int row = 0; row < 4; ++row) {
    throwRow(row);
    EXPECT_FALSE(basket->canTap) << "the basket leaves after row " << row + 1;
    want.push_back("VIP_Step" + std::to_string(2 * row + 1) + "_Comp");
    EXPECT_EQ(events(), want);
    if (row == 2) play->shot("level08-midway");
    putAwayRow(row);
    want.push_back("VIP_Step" + std::to_string(2 * row + 2) + "_Comp");
    EXPECT_EQ(events(), want);
  }
  throwRow(4);
  EXPECT_TRUE(basket->itemsComplete);
  want.push_back("VIP_Step9_Comp");
  EXPECT_EQ(events(), want);
  putAwayRow(4);
  double last = play->now();
  want.push_back("VIP_Step10_Comp");
  EXPECT_EQ(events(), want);
  EXPECT_EQ(gm->StepNumber, stepBefore) << "the level counts no steps";
  EXPECT_EQ(level->itemsPlaced, 20);
  EXPECT_TRUE(gm->isComplete);
  EXPECT_TRUE(gm->isPaused);
  play->stepUntil([&] { return play->now() >= last + 0.9; }, 2);
  EXPECT_FALSE(level->levelCompleteRan());
  play->stepUntil([&] { return play->now() >= last + 1.1; }, 2);
  EXPECT_TRUE(level->levelCompleteRan());
  ASSERT_TRUE(play->stepUntil([&] { return play->find("completePanel") != nullptr; }, 3));
  play->game->stepSeconds(0.8);
  EXPECT_TRUE(play->find("star0") && play->find("star1") && play->find("star2"));
  EXPECT_EQ(SaveSystem::Instance->DataFields.totalLevels[kSlot].starsAchieved, 3);
  play->shot("level08-complete");
  want.push_back("VIPComplete");
  EXPECT_EQ(events(), want);
  EXPECT_LT(last - start, gm->currentLevel->levelTime / 2);

  // Goods stand upright in their places at the places' scale; fruits lie on their crates'
  // points in order, later ones over earlier ones.
  for (int k = 0; k < 20; ++k) {
    Transform& t = item(k)->transform();
    SCOPED_TRACE(item(k)->gameObject().name);
    if (Level8ItemPlace* p = shelfItem(k)) {
      EXPECT_NEAR((t.position() - p->ToolTarget->transform().position()).length(), 0, 1e-3);
      EXPECT_NEAR(t.localScale().x, p->ToolTarget->transform().localScale().x, 1e-4);
      EXPECT_EQ(item(k)->gameObject().getComponent<SpriteRenderer>()->sortingOrder, p->placeOrder);
    }
  }
  for (int b = 0; b < 4; ++b) EXPECT_EQ(level->FruitsPlaced[size_t(b)], 2);
  int first = firstOfRow(4);
  for (int k = first; k < 20; ++k) {
    int box = fruit(k)->boxIndex;
    int nth = 1 - (k - first) / 4;  // the second fruit of each crate was put away first
    Vec3 point = level->FruitBoxTargets[size_t(box)][size_t(nth)]->position();
    EXPECT_NEAR((item(k)->transform().position() - point).length(), 0, 1e-3)
        << item(k)->gameObject().name;
    EXPECT_EQ(item(k)->gameObject().getComponent<SpriteRenderer>()->sortingOrder, -89 + nth);
  }
}

// A thrown item cannot be picked up in flight; it can exactly a second after its tap. The last
// throw makes the landed items live but keeps the one in the air locked for its second.
TEST_F(Level8Play, AThrownItemIsLiveExactlyOneSecondAfterItsTap) {
  ASSERT_TRUE(waitForBasket());
  BasicDrag* first = item(0);
  EXPECT_FALSE(first->canDrag) << "inert in the basket";
  play->game->tap(basket->transform().position());
  double tapped = play->now();
  EXPECT_EQ(&first->transform().parent()->gameObject(), &basket->ItemParent->gameObject());
  play->stepUntil([&] { return play->now() >= tapped + 0.5; }, 1);
  Vec3 inAir = first->transform().position();
  play->game->press(inAir);
  play->game->stepSeconds(0.1);
  EXPECT_FALSE(first->isDragging) << "still flying";
  play->game->release(inAir);
  ASSERT_TRUE(play->stepUntil([&] { return first->canDrag; }, 1));
  EXPECT_NEAR(play->now() - tapped, 1.0, 1.0 / 60 + 1e-6);

  for (int k = 0; k < 20; ++k) item(k)->gameObject().setActive(true);
  basket->itemsDone = 19;
  basket->canTap = true;
  basket->onPointerDown();
  EXPECT_TRUE(basket->itemsComplete);
  EXPECT_TRUE(first->canDrag);
  EXPECT_FALSE(item(19)->canDrag) << "in the air";
  EXPECT_FALSE(item(10)->canDrag) << "never thrown";
  play->game->stepSeconds(0.9);
  EXPECT_FALSE(item(19)->canDrag);
  play->game->stepSeconds(0.15);
  EXPECT_TRUE(item(19)->canDrag);
}

// A fruit counts for its row and the level once; its crate's count only orders the fruits, and
// a crate index from outside the four only counts it.
TEST_F(Level8Play, AFruitCountsOnceAndItsCrateOnlyOrdersIt) {
  int first = firstOfRow(4);
  BasicDrag* a = item(first);
  BasicDrag* b = item(first + 4);
  level->FruitPlaced(a, 2);
  level->FruitPlaced(b, 2);
  EXPECT_EQ(level->itemsPlaced, 2);
  EXPECT_EQ(level->FruitsPlaced[2], 2);
  EXPECT_FALSE(a->canDrag);
  EXPECT_FALSE(a->enabled());
  EXPECT_EQ(a->gameObject().getComponent<SpriteRenderer>()->sortingOrder, -89);
  EXPECT_EQ(b->gameObject().getComponent<SpriteRenderer>()->sortingOrder, -88);
  level->FruitPlaced(item(first + 1), 7);
  EXPECT_EQ(level->itemsPlaced, 3);
  EXPECT_TRUE(Log::contains("Level8: there is no crate 7"));
  // A fourth fruit for a crate of three points counts, and lies where it is.
  level->FruitPlaced(item(first + 2), 2);
  level->FruitPlaced(item(first + 3), 2);
  EXPECT_EQ(level->itemsPlaced, 5);
  EXPECT_TRUE(Log::contains("FruitBox3Targets has no entry 3"));
  level->FruitPlaced(nullptr, 0);
  level->itemsDone = true;
  level->FruitPlaced(item(first + 5), 0);
  EXPECT_EQ(level->itemsPlaced, 5);
  EXPECT_EQ(level->FruitsPlaced[0], 0);
}

}  // namespace
