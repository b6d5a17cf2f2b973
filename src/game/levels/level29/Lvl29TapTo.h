#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/levels/kit/PressGate.h"

namespace spruce {

// A button of level 29 (the tap, the sharpener): a press on its collider raises OnCompleteEvent,
// at most once per m_PressDelay seconds of real time and never while the game is paused.
class Lvl29TapTo : public engine::Component {
  SPRUCE_COMPONENT(Lvl29TapTo, engine::Component)

  bool DisableIt = true;                    // its object goes off 1 s after a press
  std::shared_ptr<engine::AudioClip> clip;  // optional, effect source 1
  bool isDone = false;
  engine::Event OnCompleteEvent;
  float m_PressDelay = 1.0f;

  void fields(engine::Fields& f) override;
  void onPointerDown() override;
  void DisableAfterDelay();
  double m_LastPressTime() const { return gate_.lastPress(); }

 private:
  kit::PressGate gate_;
};

}  // namespace spruce
