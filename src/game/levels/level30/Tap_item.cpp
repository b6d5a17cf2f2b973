/*
 * Raises the template's OnClickeve when the collider is pressed, unless kit::inputRefused says
 * that input is blocked at that moment.
 */
#include "game/levels/level30/Tap_item.h"

#include "engine/data/Fields.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level30/Level30.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Tap_item)

void Tap_item::fields(Fields& f) {
  Super::fields(f);
  f("thislevel", thislevel);
  f("OnClickeve", OnClickeve);
}

void Tap_item::onPointerDown() {
  if (!kit::inputRefused()) OnClickeve.invoke();
}

}  // namespace spruce
