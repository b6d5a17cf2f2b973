#pragma once
// Level 26, clay pots: three shelves each hold a line of pots out of order. The player drags a
// pot along its shelf; passing over a slot it swaps with the pot standing there. A shelf whose
// pots all stand at their right places, or all at their alternate right places, is solved and
// locks, with a heart and its event; the third solved shelf completes the level.
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/levels/kit/LevelBase.h"

namespace spruce {

class BasicDrag;
class Level26PlacePot;

enum class PotPosition { Top = 0, Mid = 1, Bottom = 2 };

class Level26 : public LevelBase {
  SPRUCE_COMPONENT(Level26, LevelBase)

  static inline engine::Ref<Level26> instance;
  static constexpr int kRows = 3;

  float cameraOverridedFOV = 5.7f;
  engine::Ref<engine::GameObject> StarBurst;
  std::vector<engine::Ref<BasicDrag>> TopPots, MidPots, BottomPots;
  std::vector<engine::Ref<Level26PlacePot>> TopPotDetects, MidPotDetects, BottomPotDetects;
  std::vector<engine::Ref<engine::GameObject>> TopTargets, MidTargets, BottomTargets;
  bool isSortDone = false;
  bool topEventDone = false, midEventDone = false, bottomEventDone = false;

  // One shelf's lists, chosen by its position.
  struct Row {
    std::vector<engine::Ref<BasicDrag>>* pots = nullptr;
    std::vector<engine::Ref<Level26PlacePot>>* detects = nullptr;
    std::vector<engine::Ref<engine::GameObject>>* targets = nullptr;
    bool* eventDone = nullptr;
  };
  // Null lists for a position that names no shelf.
  Row row(PotPosition p);

  std::string themeWord() const override { return "Claypot"; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;

  // Every pot shown at its solved place, then sliding to its start slot after 1 s.
  void ShuffleAllPots();
  void EnableDrags();
  // After every release: locks each solved shelf, gives its heart and event once, and starts
  // the finish when all three are solved.
  void CheckForCompletion();
  void SortDone();
  void StepCompletionSFX();

  // Whether every pot of the shelf stands at its right place, or every one at its alternate.
  bool rowSolved(PotPosition p);

 private:
  engine::Routine opening();
};

}  // namespace spruce
