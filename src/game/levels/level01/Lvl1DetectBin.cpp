/*
 * Lets a dragged garbage item go into the bin mouth of its own kind. Touching a matching mouth
 * records it, and releasing the item runs PlacementCheck, which locks the drag, passes the item to
 * the mouth for its fall, and then has Level1 count it and move the tutorial on.
 */
#include "game/levels/level01/Lvl1DetectBin.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "game/core/BasicDrag.h"
#include "game/core/VibrationManager.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level01/Level1.h"
#include "game/levels/level01/Lvl1PlaceItem.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl1DetectBin, m("PlacementCheck", &Lvl1DetectBin::PlacementCheck);)

void Lvl1DetectBin::fields(Fields& f) {
  Super::fields(f);
  f("itemType", itemType);
}

void Lvl1DetectBin::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!isBinType(itemType))
    problems.push_back("itemType " + std::to_string(int(itemType)) + " is no kind");
}

void Lvl1DetectBin::start() {
  addReleaseAction([this] { PlacementCheck(); });
  // Every pick-up is felt.
  addPressAction([] {
    kit::safely("haptics", [] {
      if (VibrationManager* v = VibrationManager::instance.get()) v->HeavyImpact();
    });
  });
}

bool Lvl1DetectBin::isTarget(Collider2D& other) const {
  auto* mouth = other.gameObject().getComponent<Lvl1PlaceItem>();
  return mouth && mouth->binType == itemType;
}

// The flag set on the drag here is cleared again by leftTarget, so it holds just while the item is
// over a mouth of its kind.
void Lvl1DetectBin::enteredTarget(Collider2D& other) {
  targetBinScript = other.gameObject().getComponent<Lvl1PlaceItem>();
  if (BasicDrag* d = Tool.get()) d->dontResetItIsInCollider = true;
}

void Lvl1DetectBin::leftTarget(Collider2D&) {
  if (BasicDrag* d = Tool.get()) d->dontResetItIsInCollider = false;
}

void Lvl1DetectBin::PlacementCheck() {
  if (!mayPlace() || !Tool) return;
  kit::lockDrag(*Tool);
  if (Lvl1PlaceItem* mouth = targetBinScript.get()) mouth->PlaceItem(&transform());
  isInsideCollider = false;
  // Set before ShowHandOnItem, which skips placed items; otherwise the hand would teach this same
  // item again.
  isPlaced = true;
  if (Level1* level = Level1::instance.get()) {
    level->thrown(itemType);
    level->ShowHandOnItem();
  }
}

}  // namespace spruce
