#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "game/levels/kit/TapTarget.h"

namespace engine {
class SpriteRenderer;
}

namespace spruce {

class Level13;

// The toilet's flush button: pressed once, from its step on, while the game runs. Left alone
// for 5 s after its step starts, it shakes until it is pressed.
class Level13TurnOnFlush : public TapTarget {
  SPRUCE_COMPONENT(Level13TurnOnFlush, TapTarget)

  engine::Ref<Level13> thisLevel;
  engine::Ref<engine::SpriteRenderer> thisSR;
  std::shared_ptr<engine::Sprite> srOff, srOn;
  bool canTurnOn = false;

  Level13TurnOnFlush() { requireSingleTouch = false; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void onPointerDown() override;

  void StartShaking();

 protected:
  void tapped() override;

 private:
  engine::Routine shakeWhenIgnored();
};

}  // namespace spruce
