#pragma once
// Stage 1: the tongs carry the wax into the beaker, then the butter; the tweezer carries the
// colour flake. Three placements, counted in `index`: the third ends the stage.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/levels/level32/Level32.h"

namespace spruce {

class ItemPicker;

class Level32_Step1 : public Level32Stage {
  SPRUCE_COMPONENT(Level32_Step1, Level32Stage)

  engine::Ref<ItemPicker> picker, tweezer;
  std::vector<engine::Ref<engine::GameObject>>
      itemsToPick;                            // two: the picker's second, the tweezer's
  engine::Ref<engine::GameObject> newTarget;  // the picker's second place
  int index = 0;                              // placements counted so far
  int totalSubSteps = 0;
  engine::Ref<engine::GameObject> step2;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  // Each set-down of either tool.
  void StepCompletd();
};

}  // namespace spruce
