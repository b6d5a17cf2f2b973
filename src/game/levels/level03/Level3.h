#pragma once
// Level 3, toolbox: the player taps the closed tool case open, then drags every tool into its
// place in the case. The places are grouped in compartments; each full compartment sends its
// own event and the last tool finishes the level. The first pick-up of the cloth and of the glove
// send an event each.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Animator.h"
#include "game/levels/kit/LevelBase.h"

namespace spruce {

class BasicDrag;

class Level3 : public LevelBase {
  SPRUCE_COMPONENT(Level3, LevelBase)

  static inline engine::Ref<Level3> instance;

  // AllClips: 0 the kit wobbling, 1 the kit tapped open, 2 the kit opened.
  engine::Ref<engine::Animator> KitAnimator;  // the kit's idle animation
  int totalTools = 0;
  int toolsDone = 0;
  std::vector<int> AllPortionsTotals;    // tools per compartment
  std::vector<int> AllPortionsCurrents;  // tools placed per compartment
  std::vector<bool> AllPortionsStatus;   // compartment full
  engine::Ref<BasicDrag> Cloth, Glove;
  bool levelComplete = false;
  bool clothRecorded = false;
  bool gloveRecorded = false;

  std::string themeWord() const override { return "Toolbox"; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;

  // The kit is open: hint 1, step 2, and the kit's idle animation off a second later.
  void DisableAnimator();
  // A tool went into its place in compartment `portionIndex`.
  void ToolPlaced(int portionIndex);
  void RecordClothMovement();
  void RecordGloveMovement();

 private:
  void stopKitAnimator();
  engine::Routine watchFirstPickUps();
};

}  // namespace spruce
