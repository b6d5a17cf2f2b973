#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace spruce {

class HeldEffects;
class PaintDragNew;

// A cleaning tool's picture while it is held (a spray with its mist, a brush with its foam) and
// once it is let go.
class Level28ToolSprite : public engine::Component {
  SPRUCE_COMPONENT(Level28ToolSprite, engine::Component)

  engine::Ref<PaintDragNew> parentTool;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  std::shared_ptr<engine::Sprite> default_Sp, selected_Sp;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  void OnPickItem();
  void OnReleaseItem();
  // The swap, for the level to stop when it retires the tool (null before the start).
  const std::shared_ptr<HeldEffects>& effects() const { return effects_; }

 private:
  std::shared_ptr<HeldEffects> effects_;
};

}  // namespace spruce
