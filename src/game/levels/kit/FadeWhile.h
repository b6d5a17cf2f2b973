#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
}

namespace spruce {

// A picture that fades away only while a condition holds (dust on a fruit fading while the water
// runs) and stays where it is otherwise. Every `checkEvery` seconds, from `begin` on: while the
// condition holds the fade toward alpha 0 over `fadeTime` is started again from the present
// alpha; while it does not, the running fade is stopped. Once the alpha is below `doneBelow` the
// renderer is switched off and `onFaded` runs, once.
class FadeWhile : public engine::Component {
  SPRUCE_COMPONENT(FadeWhile, engine::Component)

  engine::Ref<engine::SpriteRenderer> picture;
  float checkEvery = 0.5f, fadeTime = 2.0f, doneBelow = 0.1f;

  void fields(engine::Fields& f) override;
  void update() override;

  // Starts the checks (a second call changes nothing); `condition` unset means always.
  void begin(std::function<bool()> condition, std::function<void()> onFaded);
  bool begun() const { return begun_; }
  bool faded() const { return faded_; }

 private:
  void check();
  std::function<bool()> condition_;
  std::function<void()> onFaded_;
  engine::Tween fade_;
  bool begun_ = false, faded_ = false;
  float untilCheck_ = 0;
};

}  // namespace spruce
