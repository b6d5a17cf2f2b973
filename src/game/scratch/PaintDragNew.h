#pragma once
#include "engine/core/Component.h"

namespace spruce {

// The rub tool that drives a scratch surface. The game core reads and clears `isDragging`.
class PaintDragNew : public engine::Component {
  SPRUCE_COMPONENT(PaintDragNew, engine::Component)
  bool isDragging = false;
};

}  // namespace spruce
