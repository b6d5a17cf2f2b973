#pragma once
// Level 4, wardrobe: a basket brings the wardrobe's things in five rows. Each tap on it throws
// the next thing onto the floor; after a row the basket leaves, the player puts that row on the
// shelves or into four small boxes (glasses, gloves, socks, belts) that open and close by a tap,
// and the basket comes back with the next row. The last thing placed finishes the level.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/levels/kit/LevelBase.h"

namespace spruce {

class Lvl4BasketTap;
class Lvl4Box;

class Level4 : public LevelBase {
  SPRUCE_COMPONENT(Level4, LevelBase)

  static inline engine::Ref<Level4> instance;
  static constexpr int kRows = 5;
  static constexpr int kBoxes = 4;  // 0 glasses, 1 gloves, 2 socks, 3 belts

  // AllClips: 0 basket in, 1 item thrown, 2 basket out, 3 box opened, 4 box closed.
  engine::Ref<Lvl4BasketTap> Basket;
  std::array<int, kRows> rowItemsPlaced{1, 1, 1, 1, 1};  // items still to place, per row
  int itemsPlaced = 0;
  int itemsTotal = 35;
  bool itemsDone = false;
  struct BoxCount {
    int placed = 0;
    int total = 3;
    bool done = false;
    engine::Ref<Lvl4Box> box;
  };
  std::array<BoxCount, kBoxes> boxes;

  std::string themeWord() const override { return "Wardrobe"; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;

  // An item of row `row` (1-5) is in its place; the row's last one ends the row's step.
  void RowItemPlaced(int row);
  void ItemPlaced();
  // An item has gone into box `box` (0-3); the box closes at its total.
  void ItemPlacedInBox(int box);
};

}  // namespace spruce
