/*
 * Passes a tap on the box to the level it references, or to the shared Level23 instance when it
 * has none.
 */
#include "game/levels/level23/Lvl23TapToOpen.h"

#include "engine/data/Fields.h"
#include "game/levels/level23/Level23.h"

namespace spruce {

SPRUCE_REGISTER(Lvl23TapToOpen)

void Lvl23TapToOpen::fields(engine::Fields& f) {
  Super::fields(f);
  f("ThisLevel", ThisLevel);
}

void Lvl23TapToOpen::tapped() {
  Level23* l = ThisLevel ? ThisLevel.get() : Level23::instance.get();
  if (l) l->BoxOpened();
}

}  // namespace spruce
