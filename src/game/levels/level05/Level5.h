#pragma once
// Level 5, washing lines: after a short opening animation the player hangs 38 clothes, each on
// its own peg point on one of four lines. A line bounces whenever something is hung on it, and
// its fourth item sends the line's event; the last item finishes the level.
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/levels/kit/LevelBase.h"

namespace engine {
class Animator;
}

namespace spruce {

class BasicDrag;

class Level5 : public LevelBase {
  SPRUCE_COMPONENT(Level5, LevelBase)

  static inline engine::Ref<Level5> instance;
  static constexpr int kLines = 4;
  // Items on a line that send its event.
  static constexpr int kItemsForLineEvent = 4;

  float targetActiveDelay = 1.5f;  // seconds from the start until the clothes can be picked up
  engine::Ref<engine::Animator> ItemAnimator;  // the opening animation
  engine::Ref<engine::GameObject> ItemTarget;  // the peg points' parent
  std::vector<engine::Ref<BasicDrag>> AllItems;
  std::vector<engine::Ref<engine::GameObject>> Ropes;
  int itemsPlaced = 0;
  int itemsTotal = 38;
  bool itemsDone = false;
  std::array<int, kLines> ropeCnt{};
  std::array<bool, kLines> ropeCntDone{};

  std::string themeWord() const override { return "Rope"; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;

  // Something was hung on line `ropeIndex` (0-3). A bad index only counts the item.
  void ItemPlaced(int ropeIndex);
  // The local height line `ropeIndex` rests at between bounces.
  float restingY(int ropeIndex) const;

 private:
  engine::Routine opening();
  void bounce(engine::Transform& line, float rest);
  std::array<float, kLines> restY_{};
};

}  // namespace spruce
