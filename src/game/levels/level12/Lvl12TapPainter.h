#pragma once
#include "engine/core/Component.h"

namespace spruce {

// Level 12's tap-selected paint tool. The game core reads `isDragging` and ends its hold.
class Lvl12TapPainter : public engine::Component {
  SPRUCE_COMPONENT(Lvl12TapPainter, engine::Component)
  bool isDragging = false;
  void endHold() { isDragging = false; }
};

}  // namespace spruce
