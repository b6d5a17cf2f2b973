/*
 * Handles the tap that takes a casing part off: the level is told the part's number at once, the
 * sound plays, and the object goes off a second later. The level's count therefore runs ahead of
 * the part's disappearance.
 */
#include "game/levels/level28/Lvl28TapToRemove.h"

#include "engine/data/Fields.h"
#include "game/core/AudioController.h"
#include "game/levels/level28/Level28.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl28TapToRemove, m("DisableAfterDelay", &Lvl28TapToRemove::DisableAfterDelay);)

namespace {
constexpr float kOffAfter = 1.0f;
constexpr int kRemoveSource = 1;
}  // namespace

void Lvl28TapToRemove::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("partNo", partNo);
  f("DisableIt", DisableIt);
  f("RemoveClip", RemoveClip);
  f("isDone", isDone);
}

void Lvl28TapToRemove::tapped() {
  if (Level28* level = thisLevel ? thisLevel.get() : Level28::instance.get())
    level->PartsRemoved(partNo);
  // The name must match the one registered above.
  if (DisableIt) invoke("DisableAfterDelay", kOffAfter);
  if (RemoveClip)
    if (AudioController* a = AudioController::instance.get())
      a->PlayAnySfx(kRemoveSource, RemoveClip, 0);
}

void Lvl28TapToRemove::DisableAfterDelay() {
  gameObject().setActive(false);
}

}  // namespace spruce
