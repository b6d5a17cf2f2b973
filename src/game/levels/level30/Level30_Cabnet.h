#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace spruce {

class Level30;

// The cabinet: its doors shown open or closed by `isOpen`, and with them the utensils put away
// inside it (the level's cabnetItemList). The level closes it at the finish; a tap on it
// re-applies the state it has, with its sound and haptic.
class Level30_Cabnet : public engine::Component {
  SPRUCE_COMPONENT(Level30_Cabnet, engine::Component)

  engine::Ref<Level30> thisLevel;
  bool isOpen = true;
  std::vector<engine::Ref<engine::GameObject>> cabnetDoorOpen, cabnetDoorClose;
  std::shared_ptr<engine::AudioClip> openSound, closeSound;
  float animationDuration = 0.5f;

  void fields(engine::Fields& f) override;
  void onPointerDown() override;
  void UpdateCabinetState();
};

}  // namespace spruce
