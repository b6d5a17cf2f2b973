/*
 * Adds the lid's reference to its level to the field list that the base fills first.
 */
#include "game/levels/level30/Level30_BinCover.h"

#include "engine/data/Fields.h"
#include "game/levels/level30/Level30.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level30_BinCover)

void Level30_BinCover::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
}

}  // namespace spruce
