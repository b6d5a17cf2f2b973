#pragma once
// Level 18, shirt: a scanner slides in, and held over the shirt it lifts the stain away while it
// hums and the phone pulses; a clean shirt shows a heart and the level completes.
#include "game/levels/level18/ScannerLevel.h"

namespace spruce {

class Level18 : public ScannerLevel {
  SPRUCE_COMPONENT(Level18, ScannerLevel)

  static inline engine::Ref<Level18> instance;

  std::string themeWord() const override { return "Shirt"; }
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void onDestroy() override;
  // The heart at the middle of the view.
  void StepCompletionSFX() override;

 protected:
  Opening opening() const override;
  void finishStep() override;
};

}  // namespace spruce
