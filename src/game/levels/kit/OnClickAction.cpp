/*
 * Puts a once-only latch on a tap target and checks, for a level's validation, that the tap is
 * wired.
 */
#include "game/levels/kit/OnClickAction.h"

#include "engine/data/Fields.h"
#include "game/levels/kit/LevelKit.h"

namespace spruce {

SPRUCE_REGISTER(OnClickAction)

void OnClickAction::fields(engine::Fields& f) {
  Super::fields(f);
  f("isClicked", isClicked);
  f("OnClick", OnClick);
}

void OnClickAction::onPointerDown() {
  if (isClicked) return;
  Super::onPointerDown();
}

void OnClickAction::tapped() {
  // The latch closes before the event goes out, so a handler that leads back to a press finds it
  // already closed.
  isClicked = true;
  OnClick.invoke();
}

namespace kit {
void checkClick(std::vector<std::string>& problems, const char* name, const OnClickAction* tap,
                const engine::Object* level, const char* handler) {
  const std::string me = std::string(name) + ": ";
  if (!tap)
    problems.push_back(me + "its tap (OnClickAction) is not set");
  else if (!isBound(tap->OnClick, level, handler))
    problems.push_back(me + "its OnClick does not reach " + handler);
}
}  // namespace kit

}  // namespace spruce
