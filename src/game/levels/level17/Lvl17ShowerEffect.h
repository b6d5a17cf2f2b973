#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace spruce {

class PaintDragNew;

// A water picture drawn only while its tool is held.
class Lvl17ShowerEffect : public engine::Component {
  SPRUCE_COMPONENT(Lvl17ShowerEffect, engine::Component)

  engine::Ref<PaintDragNew> ParentTool;
  engine::Ref<engine::SpriteRenderer> showerSR;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  void EnableSprite();
  // Also when the tool is retired: a step that ends while the tool is held gets no release.
  void DisableSprite();
};

}  // namespace spruce
