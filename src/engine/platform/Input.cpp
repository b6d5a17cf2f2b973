/*
 * Drains the pointer queue into one frame's state. Moves and other fingers' events are consumed on
 * the way, but a second primary down or up stops the drain and waits, so a tap queued whole reads
 * as a press in one frame and a release in the next.
 */
#include "engine/platform/Input.h"

namespace engine {

Input& Input::get() {
  return World::get().ensureSystem<Input>();
}

void Input::beginFrame() {
  pressed_ = released_ = false;
  bool primaryEdge = false;
  while (!queue_.empty()) {
    const PointerEvent& e = queue_.front();
    if (e.id != 0) {
      if (e.type == PointerEvent::Type::Down) secondDown_ = true;
      if (e.type == PointerEvent::Type::Up) secondDown_ = false;
      queue_.pop_front();
      continue;
    }
    if (e.type == PointerEvent::Type::Move) {
      position_ = e.position;
      queue_.pop_front();
      continue;
    }
    if (primaryEdge) break;  // one down or up per frame
    position_ = e.position;
    if (e.type == PointerEvent::Type::Down && !held_) {
      held_ = true;
      pressed_ = true;
    } else if (e.type == PointerEvent::Type::Up && held_) {
      held_ = false;
      released_ = true;
    }
    primaryEdge = true;
    queue_.pop_front();
  }
  // A release has already cleared held_, so released_ keeps the lifted finger counted until the
  // next frame.
  touchCount_ = (held_ || released_ ? 1 : 0) + (secondDown_ ? 1 : 0);
}

}  // namespace engine

#include "engine/platform/Modules.h"
namespace engine {
static detail::ModuleRegistrar inputModule(0, "input", [](World& w) { w.ensureSystem<Input>(); });
}
