#pragma once
// Level 21, blackboard: a sponge lies ready by a chalk-covered blackboard, whose chalk can be
// wiped from the start; the sponge hums while held, and a clean board completes the level.
#include "game/levels/level18/ScannerLevel.h"

namespace spruce {

class Level21 : public ScannerLevel {
  SPRUCE_COMPONENT(Level21, ScannerLevel)

  static inline engine::Ref<Level21> instance;

  std::string themeWord() const override { return "Blackboard"; }
  std::string keyWord() const override { return "BlackBoard"; }
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void onDestroy() override;
  // AllClips[0] on effect source 0; bound in the template to the sponge's OnScratchComplete.
  void StepCompletionSFX() override;

 protected:
  Opening opening() const override;
  void finishStep() override;
};

}  // namespace spruce
