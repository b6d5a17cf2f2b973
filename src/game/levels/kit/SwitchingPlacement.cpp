/*
 * Switches one list of objects on and another off through two separate delayed calls.
 */
#include "game/levels/kit/SwitchingPlacement.h"

#include "engine/data/Fields.h"
#include "game/levels/kit/LevelKit.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(SwitchingPlacement, m("EnableObjs", &SwitchingPlacement::EnableObjs);
                m("DisableObjs", &SwitchingPlacement::DisableObjs);)

void SwitchingPlacement::fields(Fields& f) {
  Super::fields(f);
  f("objActiveDelay", objActiveDelay);
  f("objsToEnable", objsToEnable);
  f("objDisableDelay", objDisableDelay);
  f("objsToDisable", objsToDisable);
}

void SwitchingPlacement::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  kit::requireSet(problems, "objsToEnable", objsToEnable);
  kit::requireSet(problems, "objsToDisable", objsToDisable);
}

void SwitchingPlacement::EnableObjs() {
  for (auto& o : objsToEnable) kit::setActive(o, true);
}

void SwitchingPlacement::DisableObjs() {
  for (auto& o : objsToDisable) kit::setActive(o, false);
}

void SwitchingPlacement::switchObjsLater() {
  // Both strings must match the names registered above.
  invoke("EnableObjs", objActiveDelay);
  invoke("DisableObjs", objDisableDelay);
}

}  // namespace spruce
