/*
 * Keeps the counts that drive level 8 and lays the fruits in their crates. Each placed item
 * reports twice: RowItemPlaced counts its row down and tells the basket when the row is finished,
 * and ItemPlaced counts towards the end of the level. Shelf items call both themselves, while
 * fruits reach ItemPlaced through FruitPlaced. These counts come from level data, so validate
 * compares them with the items the basket really holds.
 */
#include "game/levels/level08/Level8.h"

#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/BasketThrow.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level08/Level8ItemPlace.h"
#include "game/levels/level08/Lvl8PlaceBoxFruit.h"
#include "game/levels/level08/Lvl8TapBasket.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level8)

namespace {
constexpr float kFinishDelay = 1.0f;
constexpr float kLayTime = 1.0f;
constexpr float kLayJumpPower = 0.5f;
constexpr int kFirstOrderInBox = -89;  // + the crate's count: later fruits draw over earlier
}  // namespace

void Level8::fields(Fields& f) {
  Super::fields(f);
  f("Basket", Basket);
  const char* rowsPlaced[kRows] = {"row1ItemsPlaced", "row2ItemsPlaced", "row3ItemsPlaced",
                                   "row4ItemsPlaced", "row5ItemsPlaced"};
  // Each row and each crate is stored under its own field name, so a change to kRows or kBoxes
  // needs the matching names added or removed here.
  for (int r = 0; r < kRows; ++r) f(rowsPlaced[r], rowItemsPlaced[size_t(r)]);
  f("itemsTotal", itemsTotal);
  const char* targets[kBoxes] = {"FruitBox1Targets", "FruitBox2Targets", "FruitBox3Targets",
                                 "FruitBox4Targets"};
  for (int b = 0; b < kBoxes; ++b) f(targets[b], FruitBoxTargets[size_t(b)]);
}

// The counts the steps rely on: each row's count is its items, each crate has a resting point
// for each of its fruits, and the total is every item.
void Level8::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  // The checks below read the rows and items from the basket, so without one there is nothing to
  // compare and the method stops.
  const Lvl8TapBasket* basket = Basket.get();
  if (!basket) {
    problems.push_back("Basket is not set");
    return;
  }
  std::array<int, kBoxes> fruits{};
  basket->checkRows(
      problems, rowItemsPlaced, [&](const GameObject& o, int row, const std::string& who) {
        auto* shelf = o.getComponent<Level8ItemPlace>();
        auto* fruit = o.getComponent<Lvl8PlaceBoxFruit>();
        if (!shelf && !fruit) {
          problems.push_back(who + " has neither a Level8ItemPlace nor a Lvl8PlaceBoxFruit");
          return;
        }
        // An item carrying both components is judged by the rowNo of its Level8ItemPlace, but its
        // fruit is still counted for a crate below.
        int rowNo = shelf ? shelf->rowNo : fruit->rowNo;
        if (rowNo != row) problems.push_back(who + " has rowNo " + std::to_string(rowNo));
        if (!fruit) return;
        // The range is tested before the index is used, since fruits has just kBoxes entries.
        if (fruit->boxIndex < 0 || fruit->boxIndex >= kBoxes)
          problems.push_back(who + " has boxIndex " + std::to_string(fruit->boxIndex) +
                             ", which names no crate");
        else
          ++fruits[size_t(fruit->boxIndex)];
      });
  int items = basket->itemCount();
  for (int b = 0; b < kBoxes; ++b) {
    const auto& points = FruitBoxTargets[size_t(b)];
    std::string name = "FruitBox" + std::to_string(b + 1) + "Targets";
    kit::requireSet(problems, name, points);
    // Too few points is the problem: 3 fruits with 2 points is reported, while spare points are
    // accepted.
    if (int(points.size()) < fruits[size_t(b)])
      problems.push_back(name + " has " + std::to_string(points.size()) + " resting points for " +
                         std::to_string(fruits[size_t(b)]) + " fruits");
  }
  if (itemsTotal != items)
    problems.push_back("itemsTotal is " + std::to_string(itemsTotal) + " but there are " +
                       std::to_string(items) + " items");
}

void Level8::awake() {
  Super::awake();
  instance = this;
}

void Level8::start() {
  beginLevel();
}

// Rows are numbered from 1 and the array from 0, so row 5 uses entry 4. The test sees the count
// before it is lowered: starting at 3, the first two calls see 3 and 2 and return, and the third
// sees 1 and ends the row. Each item must therefore report just once.
void Level8::RowItemPlaced(int row) {
  int* count = kit::at(rowItemsPlaced, row - 1, "Level8", "the row counts");
  if (!count) return;
  if ((*count)-- >= 2) return;
  if (Lvl8TapBasket* b = Basket.get()) b->rowPlaced(row);
}

void Level8::ItemPlaced() {
  if (kit::countUp(itemsPlaced, itemsTotal, itemsDone)) finishLevel(kFinishDelay);
}

// Once the level is done, or without a Tool, nothing is laid or counted. A wrong crate index is
// logged but still counted, so one badly set fruit does not keep the level from finishing.
void Level8::FruitPlaced(BasicDrag* Tool, int boxIndex) {
  if (itemsDone || !Tool) return;
  kit::switchOffDrag(*Tool);
  if (boxIndex >= 0 && boxIndex < kBoxes)
    layFruit(*Tool, boxIndex);
  else
    Log::error("Level8: there is no crate " + std::to_string(boxIndex));
  ItemPlaced();
}

// The crate's count only orders its fruits: each lies on the next point, over the earlier ones.
void Level8::layFruit(BasicDrag& fruit, int box) {
  // A reference, so the increment at the end moves the crate on to its next point. The first fruit
  // takes point 0 and order -89, the third takes point 2 and order -87.
  int& count = FruitsPlaced[size_t(box)];
  auto* point = kit::at(FruitBoxTargets[size_t(box)], count, "Level8",
                        "FruitBox" + std::to_string(box + 1) + "Targets");
  Transform* t = &fruit.transform();
  // Guards against both a missing entry and an entry that is not set. In either case the fruit
  // stays where it was let go, but still gets its order and uses up its number.
  if (point && *point) {
    Tweens::kill(t);
    Tweens::rotate(t, (*point)->rotationZ(), kLayTime);
    Tweens::jump(t, (*point)->position(), kLayJumpPower, 1, kLayTime);
    // Scales to the fruit's own startScale; the resting point supplies only position and rotation.
    Tweens::scale(t, fruit.startScale, kLayTime);
  }
  kit::safely("fruit order", [&] {
    if (auto* sr = fruit.getComponent<SpriteRenderer>())
      sr->sortingOrder = kFirstOrderInBox + count;
  });
  ++count;
}

}  // namespace spruce
