#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace spruce {

class BasicDrag;

// Tilts a held item: to `targetRot` while it is pressed, back to `startRot` on release.
class RotateToolBD : public engine::Component {
  SPRUCE_COMPONENT(RotateToolBD, engine::Component)

  engine::Ref<BasicDrag> ParentTool;
  engine::Vec3 startRot;
  engine::Vec3 targetRot;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  void RotateParent();
  void ResetRotatedParent();
};

}  // namespace spruce
