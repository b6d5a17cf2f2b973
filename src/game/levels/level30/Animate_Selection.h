#pragma once
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class TweenAnimation;
}

namespace spruce {

class BasicDrag;

// The "use me" of the item to take next: its template tween, repeated every `loopDelay` s;
// a press on the item stops the running one (the next repeat plays it again).
class Animate_Selection : public engine::Component {
  SPRUCE_COMPONENT(Animate_Selection, engine::Component)

  engine::Ref<BasicDrag> parentTool;
  bool isLoop = true;
  float loopDelay = 2.0f;
  engine::Ref<engine::TweenAnimation> anim;

  void fields(engine::Fields& f) override;
  void start() override;
  void onDisable() override;

  void AnimateItem();
  void PlayAnim();
  void StopAnim();

 private:
  engine::Action::Token stopToken_ = 0;
};

}  // namespace spruce
