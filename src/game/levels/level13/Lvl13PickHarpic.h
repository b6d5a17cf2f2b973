#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace spruce {

class PaintDragNew;
class HeldEffects;

// The cleaner bottle, held, is drawn squeezed and tipped (`BottlePicked`) in place of its
// standing picture; let go or retired, it stands again.
class Lvl13PickHarpic : public engine::Component {
  SPRUCE_COMPONENT(Lvl13PickHarpic, engine::Component)

  engine::Ref<PaintDragNew> thisTool;
  engine::Ref<engine::GameObject> BottlePicked;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  // Also when the tool is retired: a step that ends while the tool is held gets no release.
  void PutDown();
  bool picked() const;

 private:
  std::shared_ptr<HeldEffects> held_;
};

}  // namespace spruce
