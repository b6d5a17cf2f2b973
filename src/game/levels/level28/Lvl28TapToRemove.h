#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "game/levels/kit/TapTarget.h"

namespace spruce {

class Level28;

// A part of the air conditioner's casing, tapped off once its collider is on (the level switches
// the colliders on in their order). Any number of fingers may be down. With `DisableIt` the part
// switches itself off 1 s after the tap.
class Lvl28TapToRemove : public TapTarget {
  SPRUCE_COMPONENT(Lvl28TapToRemove, TapTarget)

  engine::Ref<Level28> thisLevel;
  int partNo = 1;
  bool DisableIt = true;
  std::shared_ptr<engine::AudioClip> RemoveClip;  // optional

  Lvl28TapToRemove() { requireSingleTouch = false; }
  void fields(engine::Fields& f) override;

  void DisableAfterDelay();

 protected:
  void tapped() override;
};

}  // namespace spruce
