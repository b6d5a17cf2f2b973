/*
 * Hands a fruit released over its crate to Level8, which does the moving. PlacementCheck locks the
 * drag, marks the fruit placed and then reports it.
 */
#include "game/levels/level08/Lvl8PlaceBoxFruit.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level08/Level8.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl8PlaceBoxFruit, m("PlacementCheck", &Lvl8PlaceBoxFruit::PlacementCheck);)

void Lvl8PlaceBoxFruit::fields(Fields& f) {
  Super::fields(f);
  f("targetBox", targetBox);
  f("boxIndex", boxIndex);
}

void Lvl8PlaceBoxFruit::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!targetBox) problems.push_back("targetBox (the fruit's crate) is not set");
}

bool Lvl8PlaceBoxFruit::isTarget(Collider2D& other) const {
  return targetBox && &other.gameObject() == targetBox.get();
}

void Lvl8PlaceBoxFruit::PlacementCheck() {
  if (!mayPlace()) return;
  BasicDrag* d = Tool.get();
  if (d) kit::lockDrag(*d);
  isInsideCollider = false;
  isPlaced = true;
  if (Level8* l = Level8::instance.get()) {
    l->RowItemPlaced(rowNo);
    // FruitPlaced also counts the item for the level, so ItemPlaced must not be called here as
    // well. It needs the drag, since it lays the fruit through it.
    l->FruitPlaced(d, boxIndex);
  }
  playPlaceClip();
}

}  // namespace spruce
