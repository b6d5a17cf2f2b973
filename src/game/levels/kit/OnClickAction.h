#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/levels/kit/TapTarget.h"

namespace spruce {

// A one-shot tap that raises its template-bound OnClick: a press on its own collider counts
// while the game is not paused and before it was clicked, however many fingers are down. A tap
// refused while paused is lost and the target stays tappable; nothing clears `isClicked`.
class OnClickAction : public TapTarget {
  SPRUCE_COMPONENT(OnClickAction, TapTarget)

 public:
  OnClickAction() { requireSingleTouch = false; }

  bool isClicked = false;
  engine::Event OnClick;

  void fields(engine::Fields& f) override;
  void onPointerDown() override;

 protected:
  void tapped() override;
};

namespace kit {
// A level validator's check of one tap: set and its OnClick bound to `handler` of `level`.
void checkClick(std::vector<std::string>& problems, const char* name, const OnClickAction* tap,
                const engine::Object* level, const char* handler);
}  // namespace kit

}  // namespace spruce
