/*
 * Keeps three tallies for the level: items left in each row, items placed in all, and items in
 * each box. Item scripts report here as they are placed; an emptied row is passed to the basket, a
 * full box is closed, and the full total finishes the level. awake() publishes `instance`, through
 * which item, box and basket code can reach the level. validate() checks the configured counts
 * against the items the basket really holds.
 */
#include "game/levels/level04/Level4.h"

#include <set>

#include "engine/data/Fields.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level04/Lvl4BasketTap.h"
#include "game/levels/level04/Lvl4Box.h"
#include "game/levels/level04/Lvl4ItemPlace.h"
#include "game/levels/level04/Lvl4PlaceBoxItem.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level4)

namespace {
constexpr float kFinishDelay = 1.0f;
// The order is the box number, and each name is also a prefix for field keys: "glasses" gives
// glassesTotal and glassesBox. Changing an entry changes the keys that fields() asks for.
const char* const kBoxNames[Level4::kBoxes] = {"glasses", "gloves", "socks", "belts"};
}  // namespace

void Level4::fields(Fields& f) {
  Super::fields(f);
  f("Basket", Basket);
  const char* rowsPlaced[kRows] = {"row1ItemsPlaced", "row2ItemsPlaced", "row3ItemsPlaced",
                                   "row4ItemsPlaced", "row5ItemsPlaced"};
  for (int r = 0; r < kRows; ++r) f(rowsPlaced[r], rowItemsPlaced[size_t(r)]);
  f("itemsTotal", itemsTotal);
  for (int b = 0; b < kBoxes; ++b) {
    std::string n = kBoxNames[b];
    BoxCount& box = boxes[size_t(b)];
    f((n + "Total").c_str(), box.total);
    f((n + "Box").c_str(), box.box);
  }
}

// The counts the steps rely on: each row's count is its items (a row's step runs when its count
// reaches 0), each box's total is its items (a closed box takes no more), and the total is
// every item.
void Level4::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  const Lvl4BasketTap* basket = Basket.get();
  if (!basket) {
    // The counts are compared with the basket's items, so none of the later checks can run without
    // it.
    problems.push_back("Basket is not set");
    return;
  }
  std::array<int, kBoxes> inBox{};
  basket->checkRows(
      problems, rowItemsPlaced, [&](const GameObject& o, int row, const std::string& who) {
        auto* shelf = o.getComponent<Lvl4ItemPlace>();
        auto* boxed = o.getComponent<Lvl4PlaceBoxItem>();
        if (!shelf && !boxed) {
          problems.push_back(who + " has neither a Lvl4ItemPlace nor a Lvl4PlaceBoxItem");
          return;
        }
        const BasketItemPlacement* p =
            shelf ? static_cast<const BasketItemPlacement*>(shelf) : boxed;
        if (p->rowNo != row) problems.push_back(who + " has rowNo " + std::to_string(p->rowNo));
        // An item locks and switches off the drag that Tool names, so a drag on another object
        // would disable that object instead.
        if (p->Tool && &p->Tool->gameObject() != &o)
          problems.push_back(who + " drives the drag of '" + p->Tool->gameObject().name + "'");
        if (!boxed) return;
        if (boxed->boxIndex < 0 || boxed->boxIndex >= kBoxes) {
          problems.push_back(who + " has boxIndex " + std::to_string(boxed->boxIndex) +
                             ", which names no box");
          // Leaving here keeps a bad index away from inBox and boxes, which have only kBoxes
          // entries.
          return;
        }
        ++inBox[size_t(boxed->boxIndex)];
        // An item drops into targetBox but is counted by boxIndex. If the two differed, one box
        // would take the item and another would close.
        if (boxed->targetBox != boxes[size_t(boxed->boxIndex)].box)
          problems.push_back(who + " is aimed at another box than " + kBoxNames[boxed->boxIndex]);
      });
  int items = basket->itemCount();
  for (int b = 0; b < kBoxes; ++b) {
    const BoxCount& box = boxes[size_t(b)];
    std::string n = kBoxNames[b];
    if (!box.box) problems.push_back(n + "Box is not set");
    if (box.total != inBox[size_t(b)])
      problems.push_back(n + "Total is " + std::to_string(box.total) + " but " +
                         std::to_string(inBox[size_t(b)]) + " items go into the " + n + " box");
  }
  if (itemsTotal != items)
    problems.push_back("itemsTotal is " + std::to_string(itemsTotal) + " but there are " +
                       std::to_string(items) + " items");
}

void Level4::awake() {
  Super::awake();
  instance = this;
}

void Level4::start() {
  beginLevel(true);
}

void Level4::RowItemPlaced(int row) {
  // Rows are numbered from 1 and the array from 0, so row 5 uses entry 4.
  int* count = kit::at(rowItemsPlaced, row - 1, "Level4", "the row counts");
  if (!count) return;
  // Compares the old value, then lowers it: 2 becomes 1 and the call ends here, 1 becomes 0 and
  // the basket is told. Each item must report only once, because a call at 0 would tell the basket
  // again.
  if ((*count)-- >= 2) return;
  if (Lvl4BasketTap* b = Basket.get()) b->rowPlaced(row);
}

void Level4::ItemPlaced() {
  if (kit::countUp(itemsPlaced, itemsTotal, itemsDone)) finishLevel(kFinishDelay);
}

void Level4::ItemPlacedInBox(int box) {
  BoxCount* b = kit::at(boxes, box, "Level4", "the boxes");
  if (!b || b->done) return;
  // With a total of 3, the first two calls stop here and the third closes the box. After that
  // `done` ends the call before the count moves.
  if (++b->placed < b->total) return;
  b->done = true;
  if (Lvl4Box* lid = b->box.get()) lid->CloseBox();
}

}  // namespace spruce
