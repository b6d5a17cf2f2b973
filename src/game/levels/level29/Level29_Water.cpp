/*
 * Turns a touch on the sink water into a wash: the touching object is looked up in targetObjs and,
 * if its Lvl29PlaceItem is placed, ObjectCleaned is called on it.
 */
#include "game/levels/level29/Level29_Water.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "game/levels/level29/Lvl29PlaceItem.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level29_Water)

void Level29_Water::fields(Fields& f) {
  Super::fields(f);
  f("targetObjs", targetObjs);
}

void Level29_Water::onTriggerEnter2D(Collider2D& other) {
  for (auto& t : targetObjs) {
    if (t.get() != &other.gameObject()) continue;
    Log::info("Found");
    item = t->getComponent<Lvl29PlaceItem>();
    if (!item) {
      Log::error("Level29_Water: " + t->name + " has no Lvl29PlaceItem to wash");
      return;
    }
    // An item merely dragged through the water is not washed.
    if (!item->isPlaced) return;
    item->isTargetSet = true;
    item->ObjectCleaned();
    return;
  }
}

}  // namespace spruce
