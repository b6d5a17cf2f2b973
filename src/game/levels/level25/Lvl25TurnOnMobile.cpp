/*
 * Turns a tap on the phone into the end of the level's step 8, by way of a short delayed call.
 */
#include "game/levels/level25/Lvl25TurnOnMobile.h"

#include "engine/data/Fields.h"
#include "game/levels/level25/Level25.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl25TurnOnMobile, m("CallComplete", &Lvl25TurnOnMobile::CallComplete);)

namespace {
constexpr float kSwitchOnDelay = 0.2f;
}

void Lvl25TurnOnMobile::fields(Fields& f) {
  Super::fields(f);
  f("ThisLevel", ThisLevel);
  f("isDone", isDone);
}

void Lvl25TurnOnMobile::validate(std::vector<std::string>& problems) const {
  if (!ThisLevel) problems.push_back("Lvl25TurnOnMobile: ThisLevel is not set");
}

void Lvl25TurnOnMobile::tapped() {
  // Called by name, so the string must match the registered one.
  invoke("CallComplete", kSwitchOnDelay);
}

void Lvl25TurnOnMobile::CallComplete() {
  // The level may be gone by the time the delay ends.
  if (Level25* level = ThisLevel.get()) level->Step8Done();
}

}  // namespace spruce
