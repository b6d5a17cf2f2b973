#pragma once
// Level 7, kitchen: a tray slides away and leaves the kitchen things on the counter; the player
// puts each in its place (the cupboards close their doors when full). Then a fruit basket comes:
// each tap drops a fruit into the sink, the tap's water washes the dust off, six fruits go into
// the jug, the blender makes juice, the jug pours it into the glass, and a tap on the hopping
// glass drinks it.
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/levels/kit/LevelBase.h"

namespace engine {
class ParticleSystem;
}

namespace spruce {

class Level7 : public LevelBase {
  SPRUCE_COMPONENT(Level7, LevelBase)

  static inline engine::Ref<Level7> instance;
  static constexpr int kParts = 9;  // kitchen parts: steps 1 to 9
  static constexpr int kShelves = 2;

  // AllClips: 0 the tray leaves, 3 a fruit dropped from the basket.
  int itemsPlaced = 0;
  int itemsTotal = 38;
  bool itemsDone = false;
  std::vector<int> PartsCount;    // items still missing per part
  std::vector<bool> PartsStatus;  // part finished
  struct Shelf {
    int placed = 0;
    int total = 3;
    bool done = false;
    // 0 the closed doors, 1 the open ones.
    std::vector<engine::Ref<engine::GameObject>> doors;
  };
  std::array<Shelf, kShelves> shelves;
  int fruitInJugPlaced = 0;
  int fruitInJugTotal = 6;
  bool fruitInJugDone = false;
  engine::Ref<engine::GameObject> FruitJug, FruitJugCap, ToggleEnable;
  engine::Ref<engine::Transform> Glass;
  engine::Ref<engine::GameObject> GlassTapEnable;
  engine::Ref<engine::ParticleSystem> starParticles;

  std::string themeWord() const override { return "Kitchen"; }
  void fields(engine::Fields& f) override;
  // Nine parts, whose counts are the kitchen things of each; the shelves' totals are their
  // things; the things alone never reach itemsTotal (only the glass ends the level); enough
  // fruit for the jug; the thing that brings the basket jumps into its place.
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;
  void onDestroy() override;

  // A kitchen thing of part `part` is in its place.
  void ItemPlaced(int part);
  // A thing of shelf `shelf` (0 or 1) is in; it counts for the shelf 1 s later.
  void ShelfItemPlaced(int shelf);
  void FruitPlacedInJug();
  void StartBlending();
  void BlendingDone();
  void StartGlassSipping();
  void AnimateGlass();
  void SippingDone();

 private:
  void countShelfItem(int shelf);
  bool blendingDone_ = false, sippingDone_ = false;
};

}  // namespace spruce
