#pragma once
#include "engine/core/Object.h"
#include "game/levels/kit/TapTarget.h"

namespace spruce {

class Level25;

// The phone, tapped to switch it on: 0.2 s after the tap it finishes step 8. Any number of
// fingers may be down.
class Lvl25TurnOnMobile : public TapTarget {
  SPRUCE_COMPONENT(Lvl25TurnOnMobile, TapTarget)

  engine::Ref<Level25> ThisLevel;

  Lvl25TurnOnMobile() { requireSingleTouch = false; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;

  void CallComplete();

 protected:
  void tapped() override;
};

}  // namespace spruce
