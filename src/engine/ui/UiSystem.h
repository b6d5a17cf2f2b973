#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Ui.h"

namespace engine {

// Presses on the UI (before the world's colliders), drags and releases of the pressed
// element, and the draw list of every canvas.
class UiSystem : public System {
 public:
  static UiSystem& get();
  void pointerPhase() override;

  // The topmost raycast-target graphic under a point in reference pixels (null: none);
  // graphics under a disabled raycaster or a non-blocking canvas group are passed over.
  Graphic* hitTest(Vec2 referencePixels) const;
  // The element that takes a press on that graphic: itself or its nearest Selectable ancestor.
  static Selectable* handlerFor(Graphic* g);
  // Every graphic to draw, bottom first.
  std::vector<Graphic*> drawList() const;
  Selectable* pressed() const { return pressed_.get(); }

  static constexpr float kDragThreshold = 20;  // reference pixels before a scroll view takes over

 private:
  void collect(std::vector<std::pair<std::pair<int, int>, Graphic*>>& out, bool forHits) const;
  Ref<Selectable> pressed_;
  Vec2 pressStart_;
  bool movedPastThreshold_ = false;
};

}  // namespace engine
