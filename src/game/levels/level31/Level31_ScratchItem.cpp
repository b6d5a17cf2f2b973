/*
 * Shows the heart of a rub surface through the bound level or else the running instance, and
 * through the base class when there is neither.
 */
#include "game/levels/level31/Level31_ScratchItem.h"

#include "engine/data/Fields.h"
#include "game/levels/level31/Level31.h"

namespace spruce {

SPRUCE_REGISTER(Level31_ScratchItem)

void Level31_ScratchItem::fields(engine::Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
}

void Level31_ScratchItem::heartAt(engine::Vec3 at) {
  Level31* l = thisLevel ? thisLevel.get() : Level31::instance.get();
  if (l)
    l->HeartCompletion(at);
  else
    Super::heartAt(at);
}

}  // namespace spruce
