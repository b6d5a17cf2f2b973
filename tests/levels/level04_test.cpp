// Level 4, wardrobe, played in the whole game by pointer input alone: the basket throws the
// wardrobe's things out row by row, they go onto the shelves and into the four boxes (opened by a
// tap), and the level completes with three stars.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/core/BasicDrag.h"
#include "game/levels/level04/Level4.h"
#include "game/levels/level04/Lvl4BasketTap.h"
#include "game/levels/level04/Lvl4Box.h"
#include "game/levels/level04/Lvl4ItemPlace.h"
#include "game/levels/level04/Lvl4PlaceBoxItem.h"
#include "levels/LevelPlay.h"

using namespace engine;
using namespace spruce;

namespace {

constexpr int kSlot = 3;

// Degrees in (-180, 180].
float signedAngle(float deg) {
  float d = std::fmod(deg + 180.0f, 360.0f);
  if (d < 0) d += 360.0f;
  return d - 180.0f;
}  // level 4 with no remote level order

class Level4Play : public ::testing::Test {
 protected:
  void SetUp() override {
    play = std::make_unique<test::LevelPlay>(kSlot);
    ASSERT_TRUE(play->booted) << play->game->bootError();
    level = play->level<Level4>();
    ASSERT_TRUE(level) << "slot 3 plays Level4";
    basket = level->Basket.get();
    ASSERT_TRUE(basket);
  }
  bool waitForBasket() {
    return play->stepUntil([&] { return basket->canTap; }, 3);
  }
  Vec3 basketPoint() { return basket->transform().position(); }
  // Taps the basket once and lets a frame pass.
  void tapBasket() {
    play->game->tap(basketPoint());
    play->game->stepSeconds(0.05);
  }
  BasicDrag* item(int k) { return basket->AllItems[size_t(k)].get(); }
  Lvl4PlaceBoxItem* boxItem(int k) {
    return item(k)->gameObject().getComponent<Lvl4PlaceBoxItem>();
  }
  Lvl4ItemPlace* shelfItem(int k) { return item(k)->gameObject().getComponent<Lvl4ItemPlace>(); }
  // Puts item k away by pointer: onto its shelf place, or into its box (tapping it open first).
  void putAway(int k) {
    Vec3 from = item(k)->transform().position();
    if (Lvl4ItemPlace* p = shelfItem(k)) {
      play->game->dragPath({from, {from.x, -0.9f, 0}, p->ToolTarget->transform().position()}, 0.25);
      return;
    }
    Lvl4Box* box = boxItem(k)->targetBox.get();
    if (!box->isOpen) {
      play->game->tap(box->transform().position());
      play->game->stepSeconds(0.1);
    }
    play->game->dragPath({from, box->transform().position()}, 0.3);
  }
  // Throws one row (the basket must be in) and waits for it to land.
  void throwRow(int row) {
    ASSERT_TRUE(waitForBasket()) << "row " << row;
    for (size_t n = 0; n < basket->rows[size_t(row)].size(); ++n) tapBasket();
    play->game->stepSeconds(1.1);
  }
  // The row's items, latest thrown first (they lie on top).
  void putAwayRow(int row) {
    int first = 0;
    for (int r = 0; r < row; ++r) first += int(basket->rows[size_t(r)].size());
    int n = int(basket->rows[size_t(row)].size());
    for (int k = first + n - 1; k >= first; --k) {
      putAway(k);
      ASSERT_TRUE(shelfItem(k) ? shelfItem(k)->isPlaced : boxItem(k)->isPlaced)
          << item(k)->gameObject().name;
    }
  }
  static std::vector<std::string> events() { return test::LevelPlay::designEvents("Wardrobe"); }

  std::unique_ptr<test::LevelPlay> play;
  Level4* level = nullptr;
  Lvl4BasketTap* basket = nullptr;
};

TEST_F(Level4Play, FiveRowsByPointerToTheCompletePanelWithThreeStars) {
  GameManager* gm = play->gm();
  EXPECT_EQ(gm->HintNumber, 0);
  EXPECT_EQ(gm->StepNumber, 1);
  ASSERT_EQ(basket->AllItems.size(), 35u);
  double start = play->now();
  ASSERT_TRUE(waitForBasket());
  play->shot("level04-start");

  std::vector<std::string> want{"WardrobeStart"};
  for (int row = 0; row < 4; ++row) {
    throwRow(row);
    EXPECT_FALSE(basket->canTap) << "the basket leaves after row " << row + 1;
    want.push_back("Wardrobe_Step" + std::to_string(2 * row + 1) + "_Comp");
    EXPECT_EQ(events(), want);
    EXPECT_EQ(gm->StepNumber, 2 * row + 2);
    if (row == 2) play->shot("level04-midway");
    putAwayRow(row);
    want.push_back("Wardrobe_Step" + std::to_string(2 * row + 2) + "_Comp");
    EXPECT_EQ(events(), want);
    EXPECT_EQ(gm->StepNumber, 2 * row + 3);
  }
  // The last row: the basket leaves for good and every box opens.
  throwRow(4);
  EXPECT_TRUE(basket->itemsComplete);
  want.push_back("Wardrobe_Step9_Comp");
  EXPECT_EQ(events(), want);
  EXPECT_EQ(gm->StepNumber, 10);
  for (auto& b : basket->AllBoxes) EXPECT_TRUE(b->isOpen || b->isDone) << b->gameObject().name;
  putAwayRow(4);
  double last = play->now();
  want.push_back("Wardrobe_Step10_Comp");
  EXPECT_EQ(events(), want);
  EXPECT_EQ(level->itemsPlaced, 35);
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
  play->shot("level04-complete");
  want.push_back("WardrobeComplete");
  EXPECT_EQ(events(), want);
  EXPECT_LT(last - start, gm->currentLevel->levelTime / 2);
  // Every box took its three and closed for good; every shelf item stands upright in its place.
  for (auto& b : level->boxes) {
    EXPECT_EQ(b.placed, 3);
    EXPECT_TRUE(b.box->isDone);
    EXPECT_FALSE(b.box->isOpen);
  }
  for (int k = 0; k < 35; ++k)
    if (Lvl4ItemPlace* p = shelfItem(k)) {
      Vec3 at = item(k)->transform().position();
      Vec3 place = p->ToolTarget->transform().position();
      EXPECT_NEAR(at.x - place.x, 0, 1e-3) << item(k)->gameObject().name;
      EXPECT_NEAR(at.y - place.y, 0, 1e-3) << item(k)->gameObject().name;
      EXPECT_NEAR(item(k)->transform().localRotationZ(), 0, 1e-3) << item(k)->gameObject().name;
    }
}

// Throws land where the player can reach them: inside the view, below the HUD, off the basket.
TEST_F(Level4Play, ThrownThingsLandOnTheFloorInView) {
  ASSERT_TRUE(waitForBasket());
  for (int n = 0; n < 7; ++n) tapBasket();
  play->game->stepSeconds(1.1);
  for (int k = 0; k < 7; ++k) {
    Vec3 p = item(k)->transform().position();
    EXPECT_GT(p.x, -2.4f);
    EXPECT_LT(p.x, 1.0f) << "clear of the basket";
    EXPECT_GT(p.y, -4.4f);
    EXPECT_LT(p.y, -0.95f) << "below the wardrobe";
    float tilt = signedAngle(item(k)->transform().localRotationZ());
    EXPECT_LE(std::abs(tilt), 20.0f);
    Quat lying = shelfItem(k) ? shelfItem(k)->targetRot : boxItem(k)->targetRot;
    EXPECT_NEAR(signedAngle(lying.eulerZ() - tilt), 0, 1e-3) << "lies back at its tilt";
  }
  // Carried it stands upright; let go on the floor it goes back and lies at its tilt again.
  BasicDrag* top = item(6);
  Vec3 home = top->transform().position();
  float tilt = top->transform().localRotationZ();
  play->game->press(home);
  play->game->stepSeconds(0.1);
  play->game->move({-2.0f, -4.0f, 0});
  play->game->stepSeconds(0.6);
  EXPECT_NEAR(signedAngle(top->transform().localRotationZ()), 0, 0.05);
  play->game->release({-2.0f, -4.0f, 0});
  play->game->stepSeconds(0.6);
  EXPECT_NEAR((top->transform().position() - home).length(), 0, 1e-3);
  EXPECT_NEAR(signedAngle(top->transform().localRotationZ() - tilt), 0, 0.05);
}

// Nothing is picked up before its throw lands: not the row waiting in the basket, not the item
// in the air, and not the last one when the last throw makes every landed item live.
TEST_F(Level4Play, AThrownThingCanBePickedUpOnlyOnceItHasLanded) {
  ASSERT_TRUE(waitForBasket());
  BasicDrag* first = item(0);
  EXPECT_FALSE(first->canDrag);
  double tapped = play->now();
  tapBasket();
  play->game->stepSeconds(0.5);
  Vec3 inAir = first->transform().position();
  play->game->press(inAir);
  play->game->stepSeconds(0.1);
  EXPECT_FALSE(first->isDragging) << "still flying";
  play->game->release(inAir);
  ASSERT_TRUE(play->stepUntil([&] { return first->canDrag; }, 1));
  EXPECT_NEAR(play->now() - tapped, 1.0, 0.1) << "live as it lands, a second after the tap";
  EXPECT_TRUE(basket->hasLanded(0));
  EXPECT_NEAR(first->transform().localScale().x, 0.466f, 1e-4) << "it has landed";

  // The last throw of all: every item that has landed becomes live, the one in the air waits.
  for (int k = 0; k < 35; ++k)
    if (BasicDrag* d = item(k)) d->gameObject().setActive(true);
  basket->itemsDone = 34;
  basket->canTap = true;
  tapBasket();
  EXPECT_TRUE(basket->itemsComplete);
  EXPECT_TRUE(first->canDrag);
  EXPECT_FALSE(item(34)->canDrag);
  EXPECT_FALSE(item(20)->canDrag) << "never thrown";
  play->game->stepSeconds(1.0);
  EXPECT_TRUE(item(34)->canDrag);
}

// The "+1" rule: the basket leaves after the throw whose count plus one is an entry; entry i
// sends step event 2i + 1. The last throw ends the throwing instead.
TEST_F(Level4Play, TheBasketLeavesByThePlusOneRule) {
  struct Case {
    const char* name;
    std::vector<int> rule;
    std::vector<int> leavesAfter;  // throw counts after which the basket left
    std::vector<std::string> steps;
  };
  const std::vector<Case> cases = {
      {"the shipped rows",
       {8, 15, 22, 29},
       {7, 14, 21, 28},
       {"Wardrobe_Step1_Comp", "Wardrobe_Step3_Comp", "Wardrobe_Step5_Comp", "Wardrobe_Step7_Comp",
        "Wardrobe_Step9_Comp"}},
      {"an entry of 2 after the first", {2}, {1}, {"Wardrobe_Step1_Comp", "Wardrobe_Step9_Comp"}},
      {"an entry of 1 is never met", {1}, {}, {"Wardrobe_Step9_Comp"}},
      {"an entry past the last throw", {36}, {}, {"Wardrobe_Step9_Comp"}},
      {"two equal entries, two departures",
       {5, 5},
       {4},
       {"Wardrobe_Step1_Comp", "Wardrobe_Step3_Comp", "Wardrobe_Step9_Comp"}},
      {"a fifth entry sends no event",
       {3, 4, 5, 6, 7},
       {2, 3, 4, 5, 6},
       {"Wardrobe_Step1_Comp", "Wardrobe_Step3_Comp", "Wardrobe_Step5_Comp", "Wardrobe_Step7_Comp",
        "Wardrobe_Step9_Comp"}},
  };
  ASSERT_TRUE(waitForBasket());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    size_t eventsBefore = events().size();
    basket->itemsNumberToMoveBasketOut = c.rule;
    basket->itemsDone = 0;
    basket->itemsComplete = false;
    std::vector<int> left;
    for (int n = 1; n <= 35; ++n) {
      basket->canTap = true;
      basket->onPointerDown();
      if (!basket->canTap && n < 35) left.push_back(n);
    }
    EXPECT_EQ(left, c.leavesAfter);
    EXPECT_TRUE(basket->itemsComplete);
    auto all = events();
    std::vector<std::string> steps(all.begin() + long(eventsBefore), all.end());
    EXPECT_EQ(steps, c.steps);
    // Once every item is out a tap throws nothing more.
    basket->canTap = true;
    basket->onPointerDown();
    EXPECT_EQ(basket->itemsDone, 35);
  }
}

// A box takes items only while open: a drop on a shut box is refused and the item goes back; on
// the open box it counts for its row at once and for its box 1.4 s later, and the third closes
// the box for good.
TEST_F(Level4Play, ABoxTakesItemsOnlyWhileOpenAndClosesAtItsThird) {
  throwRow(0);
  int glasses = -1;
  for (int k = 0; k < 7; ++k)
    if (boxItem(k) && boxItem(k)->boxIndex == 0) glasses = k;
  ASSERT_GE(glasses, 0);
  // The rest of the row first, so nothing lies over the glasses.
  for (int k = 6; k >= 0; --k)
    if (k != glasses) putAway(k);
  Lvl4Box* box = boxItem(glasses)->targetBox.get();
  ASSERT_FALSE(box->isOpen);
  BasicDrag* d = item(glasses);
  Vec3 home = d->transform().position();
  int rowBefore = level->rowItemsPlaced[0];
  auto carryToBox = [&] {
    play->game->press(home);
    play->game->stepSeconds(0.1);
    play->game->move(box->transform().position());
    play->game->stepSeconds(0.3);
    EXPECT_TRUE(d->isDragging);
    EXPECT_TRUE(boxItem(glasses)->isInsideCollider);
    play->game->release(box->transform().position());
    play->game->step();
  };
  carryToBox();
  play->game->stepSeconds(0.6);
  EXPECT_FALSE(boxItem(glasses)->isPlaced) << "the box is shut";
  EXPECT_NEAR((d->transform().position() - home).length(), 0, 1e-3);
  EXPECT_EQ(level->rowItemsPlaced[0], rowBefore);

  // A tap opens it.
  play->game->tap(box->transform().position());
  play->game->step();
  EXPECT_TRUE(box->isOpen);
  EXPECT_TRUE(box->boxSR->activeSelf());
  carryToBox();
  EXPECT_TRUE(boxItem(glasses)->isPlaced);
  EXPECT_EQ(level->rowItemsPlaced[0], rowBefore - 1) << "counted for its row at once";
  EXPECT_EQ(level->boxes[0].placed, 0);
  EXPECT_EQ(&d->transform().parent()->gameObject(), &box->gameObject());
  play->game->stepSeconds(1.3);
  EXPECT_EQ(level->boxes[0].placed, 0);
  play->game->stepSeconds(0.2);
  EXPECT_EQ(level->boxes[0].placed, 1) << "and for its box 1.4 s after the drop";
  play->game->stepSeconds(0.3);
  EXPECT_NEAR(d->transform().localScale().x, 0, 1e-4) << "shrunk away inside";
  EXPECT_FALSE(box->cover()->activeSelf());

  // Two more close it; it then takes no taps.
  level->ItemPlacedInBox(0);
  EXPECT_FALSE(box->isDone);
  level->ItemPlacedInBox(0);
  EXPECT_TRUE(box->isDone);
  EXPECT_FALSE(box->isOpen);
  EXPECT_FALSE(box->boxSR->activeSelf());
  EXPECT_FALSE(box->getComponent<Collider2D>()->enabled());
  level->ItemPlacedInBox(0);
  EXPECT_EQ(level->boxes[0].placed, 3);
  level->ItemPlacedInBox(4);
  EXPECT_TRUE(Log::contains("the boxes has no entry 4"));
}

// Row counting straight on the level: a row's step runs when its count reaches 0, and a bad row
// number logs and changes nothing.
TEST_F(Level4Play, RowCountsFromTemplateData) {
  ASSERT_TRUE(waitForBasket());
  level->rowItemsPlaced = {2, 1, 1, 1, 1};
  level->RowItemPlaced(1);
  EXPECT_TRUE(test::LevelPlay::designEvents("Wardrobe_").empty());
  level->RowItemPlaced(1);
  EXPECT_EQ(test::LevelPlay::designEvents("Wardrobe_"),
            (std::vector<std::string>{"Wardrobe_Step2_Comp"}));
  EXPECT_EQ(play->gm()->StepNumber, 3);
  level->RowItemPlaced(5);
  EXPECT_EQ(test::LevelPlay::designEvents("Wardrobe_").back(), "Wardrobe_Step10_Comp");
  for (int bad : {0, 6}) level->RowItemPlaced(bad);
  EXPECT_TRUE(Log::contains("the row counts has no entry 5"));
  EXPECT_EQ(test::LevelPlay::designEvents("Wardrobe_").size(), 2u);
}

}  // namespace
