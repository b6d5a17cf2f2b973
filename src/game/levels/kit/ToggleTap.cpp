/*
 * Holds a two-state switch that an accepted tap flips and code can set; both ways run through the
 * same setter.
 */
#include "game/levels/kit/ToggleTap.h"

#include "engine/data/Fields.h"
#include "engine/platform/Input.h"
#include "game/levels/kit/LevelKit.h"

namespace spruce {

SPRUCE_REGISTER(ToggleTap)

void ToggleTap::fields(engine::Fields& f) {
  Super::fields(f);
  f("toggleState", toggleState);
  f("requireSingleTouch", requireSingleTouch);
  f("shownWhenOn", shownWhenOn);
  f("shownWhenOff", shownWhenOff);
  f("OnToggleOn", OnToggleOn);
  f("OnToggleOff", OnToggleOff);
}

void ToggleTap::onPointerDown() {
  if (kit::inputRefused()) return;
  if (requireSingleTouch && engine::Input::get().touchCount() > 1) return;
  setState(!toggleState);
}

void ToggleTap::setState(bool on) {
  if (on == toggleState) return;
  // Stored before the callbacks, so a call from them asking for the same state returns at once.
  toggleState = on;
  // Hiding comes first, so an object in both lists ends up shown.
  for (auto& o : on ? shownWhenOff : shownWhenOn) kit::setActive(o, false);
  for (auto& o : on ? shownWhenOn : shownWhenOff) kit::setActive(o, true);
  toggled(on);
  (on ? OnToggleOn : OnToggleOff).invoke();
}

}  // namespace spruce
