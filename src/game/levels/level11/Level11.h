#pragma once
// Level 11, glass cabinet: 28 glassware items lie on the counter and go into the cabinet. Items
// of one kind share a row of places that fill in the order they arrive; the others each have
// their own place. Places are grouped into parts, each with a count of items still missing; a
// part sends its step event when its last item is in, and the 28th item finishes the level.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/levels/kit/LevelBase.h"

namespace spruce {

class Level11 : public LevelBase {
  SPRUCE_COMPONENT(Level11, LevelBase)

  static inline engine::Ref<Level11> instance;

  float cameraOverridedFOV = 6;
  int itemsPlaced = 0;
  int itemsTotal = 28;
  bool itemsDone = false;
  std::vector<int> PartsCount;    // items still missing per part (counts down)
  std::vector<bool> PartsStatus;  // part finished

  std::string themeWord() const override { return "Glass"; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;

  // An item of part `part` is in its place. Nothing once every item is in.
  void ItemPlaced(int part);
  // The level's own spelling of its finish.
  void LevelComlete();
};

}  // namespace spruce
