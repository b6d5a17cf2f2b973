#pragma once
// Level 14, paintings: the player hangs ten paintings on their wall slots and turns crooked
// paintings level by circling a finger around them. Hangings and level turns are counted side
// by side; the eleventh level turn completes the level, however many paintings hang by then.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/levels/kit/LevelBase.h"

namespace engine {
class ParticleSystem;
}

namespace spruce {

class Level14 : public LevelBase {
  SPRUCE_COMPONENT(Level14, LevelBase)

  static inline engine::Ref<Level14> instance;

  engine::Ref<engine::ParticleSystem> starParticle;  // under each painting turned level
  int paintingsPlacedWALL = 0;
  int paintingsTotalWALL = 10;
  bool paintingsDoneWALL = false;
  int paintingsThrown = 0;  // paintings turned level
  int paintingsTotal = 11;
  bool paintingsDone = false;

  std::string themeWord() const override { return "Painting"; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;

  // A painting hangs on its slot.
  void PaintingPlacedOnWall();
  // A crooked painting was turned level.
  void PaintingPlaced();
  // The stars under a painting just turned level.
  void playStars(engine::Vec3 at) const;
};

}  // namespace spruce
