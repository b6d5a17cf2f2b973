/*
 * Links the release of a dragged piece to the bin and to the level's count. start() hooks up the
 * press and release actions; contact with the drop zone sets a flag on the drag, and a permitted
 * release locks the drag, hands the piece's transform to Lvl20PlaceItem and reports to Level20.
 */
#include "game/levels/level20/Lvl20DetectBin.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "game/core/BasicDrag.h"
#include "game/core/VibrationManager.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level20/Level20.h"
#include "game/levels/level20/Lvl20PlaceItem.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl20DetectBin, m("PlaceItemInBin", &Lvl20DetectBin::PlaceItemInBin);
                m("PlayVibration", &Lvl20DetectBin::PlayVibration);)

void Lvl20DetectBin::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("targetBinScript", targetBinScript);
  f("DustbinTarget", DustbinTarget);
}

void Lvl20DetectBin::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!targetBinScript) problems.push_back("targetBinScript (the bin) is not set");
  if (!DustbinTarget) problems.push_back("DustbinTarget (the bin's drop zone) is not set");
}

void Lvl20DetectBin::start() {
  addReleaseAction([this] { PlaceItemInBin(); });
  addPressAction([this] { PlayVibration(); });
}

void Lvl20DetectBin::PlayVibration() {
  kit::safely("haptics", [] {
    if (VibrationManager* v = VibrationManager::instance.get()) v->HeavyImpact();
  });
}

bool Lvl20DetectBin::isTarget(Collider2D& other) const {
  // Compares object identity, so one particular object counts as the bin; with DustbinTarget unset
  // nothing matches.
  return DustbinTarget && &other.gameObject() == DustbinTarget.get();
}

void Lvl20DetectBin::enteredTarget(Collider2D&) {
  if (BasicDrag* d = Tool.get()) d->dontResetItIsInCollider = true;
}

void Lvl20DetectBin::leftTarget(Collider2D&) {
  // Once placed, the piece may leave the zone as it sinks; the flag must then stay set.
  if (isPlaced) return;
  if (BasicDrag* d = Tool.get()) d->dontResetItIsInCollider = false;
}

void Lvl20DetectBin::PlaceItemInBin() {
  if (!mayPlace() || !Tool) return;
  kit::lockDrag(*Tool);
  if (Lvl20PlaceItem* bin = targetBinScript.get()) bin->PlaceItem(&transform());
  isInsideCollider = false;
  isPlaced = true;
  // The throw counts at release, without waiting for the sinking to end; Level20::instance stands
  // in when thisLevel is unset.
  Level20* level = thisLevel.get();
  if (!level) level = Level20::instance.get();
  if (level) level->TrashThrown();
}

}  // namespace spruce
