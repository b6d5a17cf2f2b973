#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "game/levels/kit/DragPlacement.h"

namespace engine {
class SpriteRenderer;
}

namespace spruce {

class Level27;

// One press-on nail: shown as the nail itself while held, as it lies in the tray otherwise; let
// go over its finger's spot it is laid there and the spot's own picture takes its place. While
// it is over its spot it does not return on release.
class Lvl27PlaceNail : public DragPlacement {
  SPRUCE_COMPONENT(Lvl27PlaceNail, DragPlacement)

  engine::Ref<Level27> thisLevel;
  std::shared_ptr<engine::Sprite> ToolPicked, ToolNormal;
  engine::Ref<engine::SpriteRenderer> TargetObj;

  Lvl27PlaceNail() { holdsReturnOverTarget = true; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  void EnableSprite();
  void DisableSprite();
  void PlaceItem();

 protected:
  bool isTarget(engine::Collider2D& other) const override;

 private:
  void show(const std::shared_ptr<engine::Sprite>& picture) const;
};

}  // namespace spruce
