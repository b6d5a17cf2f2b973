/*
 * Turns a shelf's first accepted press into a sprite change and a call to the level, provided the
 * level is in its shelf step.
 */
#include "game/levels/level33/Level33_Shelf.h"

#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level33/Level33.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level33_Shelf)

void Level33_Shelf::fields(Fields& f) {
  Super::fields(f);
  f("isDone", isDone);
  f("tapped_sp", tapped_sp);
}

void Level33_Shelf::onPointerDown() {
  if (isDone || kit::inputRefused()) return;
  isDone = true;
  Level33* level = Level33::instance.get();
  if (!level || level->currentStep() != Level33::LevelStep::ShelfRemoval) return;
  // The sprite is changed before the level is told, so OnShelfTapped receives a shelf that already
  // looks tapped.
  if (tapped_sp)
    if (auto* sr = getComponent<SpriteRenderer>()) sr->setSprite(tapped_sp);
  level->OnShelfTapped(gameObject());
}

}  // namespace spruce
