#pragma once
// A held tool's haptics: the phone pulses while `ParentTool` is held.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace spruce {

class PaintDragNew;

class VibrationOfScanner : public engine::Component {
  SPRUCE_COMPONENT(VibrationOfScanner, engine::Component)

  engine::Ref<PaintDragNew> ParentTool;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  void StartVibration();
  void StopVibration();
};

}  // namespace spruce
