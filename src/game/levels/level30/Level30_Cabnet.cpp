/*
 * Applies the open flag in one pass: closed doors, open doors and the level's list of put-away
 * utensils are shown or hidden to match, then the sound for that state and a haptic follow. A
 * press runs the pass unless input is refused, and it can also be called by its registered name.
 */
#include "game/levels/level30/Level30_Cabnet.h"

#include "engine/data/Fields.h"
#include "game/core/AudioController.h"
#include "game/core/VibrationManager.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level30/Level30.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level30_Cabnet, m("UpdateCabinetState", &Level30_Cabnet::UpdateCabinetState);)

void Level30_Cabnet::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("isOpen", isOpen);
  f("cabnetDoorOpen", cabnetDoorOpen);
  f("cabnetDoorClose", cabnetDoorClose);
  f("openSound", openSound);
  f("closeSound", closeSound);
  f("animationDuration", animationDuration);
}

void Level30_Cabnet::onPointerDown() {
  if (!kit::inputRefused()) UpdateCabinetState();
}

void Level30_Cabnet::UpdateCabinetState() {
  for (auto& d : cabnetDoorClose) kit::setActive(d, !isOpen);
  for (auto& d : cabnetDoorOpen) kit::setActive(d, isOpen);
  // The serialized level wins; the static instance serves when that field is empty, and with
  // neither the doors still change.
  Level30* level = thisLevel ? thisLevel.get() : Level30::instance.get();
  if (level)
    for (auto& item : level->cabnetItemList) kit::setActive(item, isOpen);
  if (auto clip = isOpen ? openSound : closeSound)
    kit::safely("cabinet sound", [clip] {
      if (AudioController* a = AudioController::instance.get()) a->PlayAnySfx(2, clip, 0);
    });
  kit::safely("haptics", [] {
    if (VibrationManager* v = VibrationManager::instance.get()) v->MediumImpact();
  });
}

}  // namespace spruce
