/*
 * Finishes step 14 through its own activation: SwitchOn turns the object on, start then runs and
 * sets a short timer, and the timer reports to the level.
 */
#include "game/levels/level28/Lvl28TapToTurnOnAc.h"

#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "game/levels/level28/Level28.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl28TapToTurnOnAc, m("SwitchOn", &Lvl28TapToTurnOnAc::SwitchOn);
                m("CallStep14", &Lvl28TapToTurnOnAc::CallStep14);)

namespace {
constexpr float kStep14Delay = 0.1f;
}

void Lvl28TapToTurnOnAc::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
}

void Lvl28TapToTurnOnAc::validate(std::vector<std::string>& problems) const {
  if (!thisLevel) problems.push_back("Lvl28TapToTurnOnAc: thisLevel is not set");
}

// The object has to begin switched off, because an active one would finish the step without any
// tap.
void Lvl28TapToTurnOnAc::start() {
  invoke("CallStep14", kStep14Delay);
}

void Lvl28TapToTurnOnAc::SwitchOn() {
  gameObject().setActive(true);
}

void Lvl28TapToTurnOnAc::CallStep14() {
  if (Level28* level = thisLevel ? thisLevel.get() : Level28::instance.get()) level->Step14Done();
}

}  // namespace spruce
