#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace spruce {

class Level28;

// Switches the air conditioner on: it waits switched off until the new remote is tapped (the
// remote's tap event calls SwitchOn), and 0.1 s after it starts it finishes step 14.
class Lvl28TapToTurnOnAc : public engine::Component {
  SPRUCE_COMPONENT(Lvl28TapToTurnOnAc, engine::Component)

  engine::Ref<Level28> thisLevel;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  // Bound to the new remote's tap: this object switched on.
  void SwitchOn();
  void CallStep14();
};

}  // namespace spruce
