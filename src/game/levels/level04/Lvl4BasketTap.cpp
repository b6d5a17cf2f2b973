#include "game/levels/level04/Lvl4BasketTap.h"

#include "engine/data/Fields.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level04/Level4.h"
#include "game/levels/level04/Lvl4Box.h"
#include "game/levels/level04/Lvl4ItemPlace.h"
#include "game/levels/level04/Lvl4PlaceBoxItem.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl4BasketTap)

Lvl4BasketTap::Lvl4BasketTap() {
  style.lastOutClipDelay = 1.1f;
  style.setsStepNumber = true;
}

void Lvl4BasketTap::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("AllBoxes", AllBoxes);
}

LevelBase* Lvl4BasketTap::level() const {
  return thisLevel ? thisLevel.get() : Level4::instance.get();
}

void Lvl4BasketTap::thrown(int k, BasicDrag& item, float tilt) {
  Quat lying = Quat::fromEulerZ(tilt);
  kit::safely("shelf item tilt", [&] {
    if (auto* p = item.getComponent<Lvl4ItemPlace>()) p->targetRot = lying;
  });
  kit::safely("box item tilt", [&] {
    if (auto* p = item.getComponent<Lvl4PlaceBoxItem>()) p->targetRot = lying;
  });
}

void Lvl4BasketTap::ItemsPlaced() {
  for (auto& b : AllBoxes)
    if (b) b->OpenBox();
  Super::ItemsPlaced();
}

}  // namespace spruce
