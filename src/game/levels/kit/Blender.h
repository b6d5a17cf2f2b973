#pragma once
// The blender switch of the kitchen levels (7 and 9): one tap while the game runs starts it; the
// fruit in the jug turns to juice while it whirs (3.5 s), then it stops and settles (1 s), and
// the level takes over (pouring the juice, lifting the jug out).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace engine {
class Animator;
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace spruce {

class BlenderSwitch : public engine::Component {
  SPRUCE_COMPONENT(BlenderSwitch, engine::Component)

  engine::Ref<engine::SpriteRenderer> toggleSR;  // the switch's lit picture
  std::shared_ptr<engine::Sprite> JuiceStartSprite;
  engine::Ref<engine::Animator> JuiceAnimator;
  engine::Ref<engine::AudioSource> JuicerSfx;
  engine::Ref<engine::GameObject> FruitMain;  // the fruit in the jug
  engine::Ref<engine::SpriteRenderer> Juice;
  engine::Ref<engine::GameObject> Expression;  // the face shown while it blends
  bool isOn = false;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void onPointerDown() override;

 protected:
  // Where the juice rises to in the jug (local) while it blends.
  engine::Vec3 juiceRisesTo;
  // Whether a tap with a second finger down is refused.
  bool requireSingleTouch = true;
  // The blend is over and the blender quiet again.
  virtual void blended() = 0;

 private:
  engine::Routine blend();
  engine::Wait whirring_{3.5}, settling_{1.0};
};

}  // namespace spruce
