#pragma once
// Level 9, juice: tap the fruit basket until every fruit is on the table, drag six fruits into
// the blender's jug, switch the blender on, then pour the juice from the jug into three glasses
// and even them out, glass into glass, until each holds the marked amount.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/levels/kit/LevelBase.h"

namespace spruce {

class Level9 : public LevelBase {
  SPRUCE_COMPONENT(Level9, LevelBase)

  static inline engine::Ref<Level9> instance;

  // AllClips: 0 the basket arrives, 1 it leaves, 2 a tap on it, 3 a press on a glass.
  bool fruitInJugDone = false;
  int fruitInJugPlaced = 0;
  int fruitInJugTotal = 6;
  engine::Ref<engine::GameObject> FruitJug, FruitJugCap, ToggleEnable;
  // Switched on and off when the blending is done (the pouring manager among the first).
  std::vector<engine::Ref<engine::GameObject>> ObjsEnable, ObjsDisable;

  std::string themeWord() const override { return "Juice"; }
  void fields(engine::Fields& f) override;
  // The pouring manager starts switched off and comes through ObjsEnable (no glass can be
  // pressed before the pour); the jug needs no more fruit than the basket holds.
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;
  void onDestroy() override;

  void FruitPlacedInJug();
  void StartBlending();
  void BlendingDone();
};

}  // namespace spruce
