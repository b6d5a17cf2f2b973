#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace spruce {

// Ripples: two pictures shown in turn, `delay` seconds each, for as long as the object is on.
class WaveAnim : public engine::Component {
  SPRUCE_COMPONENT(WaveAnim, engine::Component)

  float delay = 0.3f;
  std::vector<engine::Ref<engine::GameObject>> Waves;  // two entries

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void onEnable() override;

 private:
  engine::Routine ripple();
};

}  // namespace spruce
