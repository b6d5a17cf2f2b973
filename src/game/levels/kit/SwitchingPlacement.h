#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/levels/kit/DragPlacement.h"

namespace spruce {

// A placed item that, a moment after it goes in, switches objects on (a tray's lid or shadow)
// and others off (its ghost in the slot). The delays run by the names "EnableObjs" and
// "DisableObjs", which templates and delayed calls use.
class SwitchingPlacement : public DragPlacement {
  SPRUCE_COMPONENT(SwitchingPlacement, DragPlacement)

  float objActiveDelay = 0;  // seconds after placing
  std::vector<engine::Ref<engine::GameObject>> objsToEnable;
  float objDisableDelay = 0;  // seconds after placing
  std::vector<engine::Ref<engine::GameObject>> objsToDisable;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;

  void EnableObjs();
  void DisableObjs();

 protected:
  // Both switches, each after its own delay.
  void switchObjsLater();
};

}  // namespace spruce
