#pragma once
// Level 8, VIP shop: played like the wardrobe. A basket brings the shop's goods in five rows;
// each tap throws the next one onto the floor, where it can be picked up a second after the
// tap; the goods go onto the shelves and the fruits into four crates, where they are laid on
// fixed points. The last one placed finishes the level.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/levels/kit/LevelBase.h"

namespace spruce {

class BasicDrag;
class Lvl8TapBasket;

class Level8 : public LevelBase {
  SPRUCE_COMPONENT(Level8, LevelBase)

  static inline engine::Ref<Level8> instance;
  static constexpr int kRows = 5;
  static constexpr int kBoxes = 4;

  // AllClips: 0 basket in, 1 item thrown, 2 basket out.
  engine::Ref<Lvl8TapBasket> Basket;
  std::array<int, kRows> rowItemsPlaced{1, 1, 1, 1, 1};  // items still to place, per row
  int itemsPlaced = 0;
  int itemsTotal = 20;
  bool itemsDone = false;
  std::array<int, kBoxes> FruitsPlaced{};
  // The resting points in each crate, filled in order.
  std::array<std::vector<engine::Ref<engine::Transform>>, kBoxes> FruitBoxTargets;

  std::string themeWord() const override { return "VIP"; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;

  // An item of row `row` (1-5) is in its place; the row's last one ends the row's step.
  void RowItemPlaced(int row);
  void ItemPlaced();
  // A fruit went into crate `boxIndex` (0-3): it is laid on the crate's next resting point. Any
  // other index only counts it.
  void FruitPlaced(BasicDrag* Tool, int boxIndex);

 private:
  void layFruit(BasicDrag& fruit, int box);
};

}  // namespace spruce
