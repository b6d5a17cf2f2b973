#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace spruce {

class PaintDragNew;
class HeldEffects;

// A disc on a held tool that spins 50 degrees clockwise every 0.05 s for as long as the tool
// is held, and stays at the angle reached when it is let go.
class Lvl17DiscRotate : public engine::Component {
  SPRUCE_COMPONENT(Lvl17DiscRotate, engine::Component)

  engine::Ref<PaintDragNew> ParentTool;
  engine::Ref<engine::Transform> Disc;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  void RotateDisc();
  // Also when the tool is retired: a step that ends while the tool is held gets no release.
  void StopDisc();
  bool spinning() const;

 private:
  std::shared_ptr<HeldEffects> spin_;
};

}  // namespace spruce
