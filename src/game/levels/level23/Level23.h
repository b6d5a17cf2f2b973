#pragma once
// Level 23, gift box: a tap opens the box, its three trays come out, and the player drags
// fourteen items from the trays into their places in the box. The items belong to three parts,
// each with a countdown that sends its step event when it runs out; the fourteenth item brings
// the lid down again and sends the trays away.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/levels/kit/LevelBase.h"

namespace spruce {

class Level23 : public LevelBase {
  SPRUCE_COMPONENT(Level23, LevelBase)

  static inline engine::Ref<Level23> instance;
  static constexpr int kTraysMoved = 3;

  // AllClips: 0 the box opening (source 1), 1 the trays coming out (source 2).
  engine::Ref<engine::Transform> Cap;                  // the lid
  std::vector<engine::Ref<engine::GameObject>> Trays;  // shown when the box opens
  engine::Ref<engine::Transform> Items;                // placed items move under it
  engine::Ref<engine::GameObject> Particles;           // shown when the box opens
  bool itemsDone = false;
  int itemsPlaced = 0;
  int itemsTotal = 14;
  // Items still missing from parts 1, 2 and 3.
  int Step2 = 0, Step3 = 0, Step4 = 0;

  std::string themeWord() const override { return "Chinese"; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;

  // The box was tapped: the lid shrinks away and the trays come out.
  void BoxOpened();
  // An item of part `partNo` (1-3; any other only counts) is in its place.
  void ItemPlaced(int partNo);

 private:
  void closeBox();
  void traysLeave();
};

}  // namespace spruce
