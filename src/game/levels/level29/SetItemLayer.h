#pragma once
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace spruce {

class BasicDrag;
class PaintDragNew;

// A tool drawn 10 orders higher while held (over the board and what lies on it).
class SetItemLayer : public engine::Component {
  SPRUCE_COMPONENT(SetItemLayer, engine::Component)

  engine::Ref<PaintDragNew> painttool;
  engine::Ref<BasicDrag> dragtool;
  engine::Ref<engine::SpriteRenderer> spriterenderer;
  int order = 0;  // its sorting order at start

  void fields(engine::Fields& f) override;
  void start() override;
  void onDestroy() override;
  void OnPicked();
  void OnRelease();

 private:
  engine::Action::Token paintDown_ = 0, paintUp_ = 0, dragDown_ = 0, dragUp_ = 0;
};

}  // namespace spruce
