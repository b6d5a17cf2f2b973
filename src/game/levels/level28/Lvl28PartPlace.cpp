/*
 * Sets up a dragged casing part's placement rules in its constructor and reports a successful drop
 * to the level, which keeps the count.
 */
#include "game/levels/level28/Lvl28PartPlace.h"

#include "engine/data/Fields.h"
#include "game/levels/level28/Level28.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl28PartPlace)

Lvl28PartPlace::Lvl28PartPlace() {
  holdsReturnOverTarget = true;
  hookDelay = 0.1f;
  zoneWord = "the drop zone";
}

void Lvl28PartPlace::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
}

void Lvl28PartPlace::placed() {
  // The level set in the data comes first, the running instance second.
  if (Level28* level = thisLevel ? thisLevel.get() : Level28::instance.get())
    level->PartsPlacedStep13();
}

}  // namespace spruce
