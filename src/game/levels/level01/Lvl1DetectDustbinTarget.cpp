/*
 * Handles dropping a dustbin on the floor spot of its kind. The spot is remembered when the
 * dustbin enters it, and a release runs PlacementCheck, which locks the drag, marks the dustbin
 * placed, informs Level1 and leaves the landing to the spot. The mouth collider stays a matter for
 * the spot, which switches it on after the landing.
 */
#include "game/levels/level01/Lvl1DetectDustbinTarget.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level01/Level1.h"
#include "game/levels/level01/Lvl1PlaceDustbin.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl1DetectDustbinTarget,
                m("PlacementCheck", &Lvl1DetectDustbinTarget::PlacementCheck);)

void Lvl1DetectDustbinTarget::fields(Fields& f) {
  Super::fields(f);
  f("binType", binType);
  f("Front", Front);
  f("Back", Back);
  f("Mid", Mid);
  f("Heart", Heart);
  f("itemDetectionCollider", itemDetectionCollider);
}

void Lvl1DetectDustbinTarget::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!isBinType(binType))
    problems.push_back("binType " + std::to_string(int(binType)) + " is no kind");
  if (!Front || !Back || !Mid)
    problems.push_back("Front, Back and Mid (the dustbin's layers) must be set");
  if (!itemDetectionCollider) problems.push_back("itemDetectionCollider (the mouth) is not set");
}

void Lvl1DetectDustbinTarget::start() {
  assignReleaseAction([this] { PlacementCheck(); });
}

bool Lvl1DetectDustbinTarget::isTarget(Collider2D& other) const {
  auto* spot = other.gameObject().getComponent<Lvl1PlaceDustbin>();
  return spot && spot->binTargetType == binType;
}

void Lvl1DetectDustbinTarget::enteredTarget(Collider2D& other) {
  targetBinScript = other.gameObject().getComponent<Lvl1PlaceDustbin>();
}

void Lvl1DetectDustbinTarget::PlacementCheck() {
  if (!mayPlace() || !Tool) return;
  kit::lockDrag(*Tool, true);
  // ShowHandOn2ndDustbin reads this flag on the bottle dustbin and shows no hand once it is set,
  // so it must be true before the level is told.
  isPlaced = true;
  Tool->ChildAnimate();  // it keeps the upright pose it has while carried
  // The level hears of this dustbin first, because PlaceDustbin on the second spot calls
  // BothDustbinsPlaced straight away.
  if (Level1* level = Level1::instance.get()) level->DustbinPlaced(binType);
  if (Lvl1PlaceDustbin* spot = targetBinScript.get()) spot->PlaceDustbin(&transform(), this);
}

}  // namespace spruce
