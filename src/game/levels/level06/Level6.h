#pragma once
// Level 6, make-up box: 38 make-up items lie on the dressing table and each goes into its own
// slot of the box. The slots are grouped into trays; a tray sends its step event when its last
// item is in, and the last item of all finishes the level.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/levels/kit/LevelBase.h"

namespace spruce {

class Level6 : public LevelBase {
  SPRUCE_COMPONENT(Level6, LevelBase)

  static inline engine::Ref<Level6> instance;

  // AllClips: element 0 an item placed, element 1 a glass item placed.
  int itemsPlaced = 0;
  int itemsTotal = 38;
  bool itemsDone = false;
  std::vector<int> allPartsCounts;   // items still missing per tray
  std::vector<bool> allPartsStatus;  // tray finished

  std::string themeWord() const override { return "MackupBox"; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;

  // An item of tray `part` went into its slot. A part with no entry only counts the item.
  void ItemPlaced(int part);
};

}  // namespace spruce
