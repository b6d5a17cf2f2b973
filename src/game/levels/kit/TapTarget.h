#pragma once
#include "engine/core/Component.h"

namespace spruce {

// A thing the player taps once: a press on its own 2D collider counts only while the game is not
// paused, before it is done and (unless a level says otherwise) with at most one touch down.
// A refused tap is lost, not queued. The subclass tells its level.
class TapTarget : public engine::Component {
  SPRUCE_COMPONENT(TapTarget, engine::Component)

  bool isDone = false;
  bool requireSingleTouch = true;

  void fields(engine::Fields& f) override;
  void onPointerDown() override;

  // The guards above.
  bool tapAllowed() const;

 protected:
  virtual void tapped() = 0;
};

}  // namespace spruce
