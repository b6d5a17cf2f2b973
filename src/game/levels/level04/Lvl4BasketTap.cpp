/*
 * Fits the shared basket throw to this level through a few style settings, its own level lookup
 * and a list of boxes.
 */
#include "game/levels/level04/Lvl4BasketTap.h"

#include "engine/data/Fields.h"
#include "game/levels/level04/Level4.h"
#include "game/levels/level04/Lvl4Box.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl4BasketTap)

Lvl4BasketTap::Lvl4BasketTap() {
  style.lastOutClipDelay = 1.1f;
  style.setsStepNumber = true;
  style.itemsLieAtThrowTilt = true;
}

void Lvl4BasketTap::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("AllBoxes", AllBoxes);
}

LevelBase* Lvl4BasketTap::level() const {
  return thisLevel ? thisLevel.get() : Level4::instance.get();
}

void Lvl4BasketTap::ItemsPlaced() {
  // Boxes open before the base class goes on; OpenBox() ignores one that is already done.
  for (auto& b : AllBoxes)
    if (b) b->OpenBox();
  Super::ItemsPlaced();
}

}  // namespace spruce
