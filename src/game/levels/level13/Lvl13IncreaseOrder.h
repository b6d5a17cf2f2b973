#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace spruce {

class PaintDragNew;
class HeldEffects;

// A held rub tool is drawn over everything of the toilet (order 100), and at its own order
// again once let go or retired.
class Lvl13IncreaseOrder : public engine::Component {
  SPRUCE_COMPONENT(Lvl13IncreaseOrder, engine::Component)

  engine::Ref<PaintDragNew> thisTool;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  // Also when the tool is retired: a step that ends while the tool is held gets no release.
  void ResetOrder();
  bool raised() const;

 private:
  std::shared_ptr<HeldEffects> held_;
};

}  // namespace spruce
