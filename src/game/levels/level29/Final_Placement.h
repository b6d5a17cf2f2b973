#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace spruce {

// A dish's finished picture: the pieces laid out in it take the place of the dropped pieces.
class Final_Placement : public engine::Component {
  SPRUCE_COMPONENT(Final_Placement, engine::Component)

  engine::Ref<engine::SpriteRenderer> finalImg;
  engine::Ref<engine::GameObject> cut_item;

  void fields(engine::Fields& f) override;
  // 0.45 s later: the finished picture on, the dropped pieces off. (Spelt as the template
  // binds it.)
  void SetUpFianlImage();
};

}  // namespace spruce
