/*
 * Sets up BasketThrow for level 8: timing and style in the constructor, the landing parent and the
 * level through overrides.
 */
#include "game/levels/level08/Lvl8TapBasket.h"

#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/levels/level08/Level8.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl8TapBasket)

Lvl8TapBasket::Lvl8TapBasket() {
  style.placeOutAtStart = false;
  style.startDelay = 0.3f;
  style.liveDelay = 1.0f;
  style.lastLeaveEase = kDefaultEase;
  style.throwSoundLast = true;
}

void Lvl8TapBasket::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("ItemParent", ItemParent);
}

void Lvl8TapBasket::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!ItemParent) problems.push_back("ItemParent (where thrown items land) is not set");
}

// Returning a Level8 as a LevelBase needs the full class, which the header only declares; hence
// the Level8.h include here.
LevelBase* Lvl8TapBasket::level() const {
  return thisLevel ? thisLevel.get() : Level8::instance.get();
}

}  // namespace spruce
