#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace spruce {

class PaintDragNew;
class HeldEffects;

// Tilts a held rub tool to `targetRot` and back to `startRot` when it is let go or retired.
class Lvl19RotateParent : public engine::Component {
  SPRUCE_COMPONENT(Lvl19RotateParent, engine::Component)

  engine::Ref<PaintDragNew> ParentTool;
  engine::Vec3 startRot, targetRot;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  void RotateParent();
  // Also when the tool is retired: a step that ends while the tool is held gets no release.
  void ResetRotatedParent();
  bool tilted() const;

 private:
  std::shared_ptr<HeldEffects> tilt_;
};

}  // namespace spruce
