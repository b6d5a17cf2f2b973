/*
 * Keeps one pot's place on its shelf while the player drags it. Entering a slot's trigger records
 * that slot as the pot's place and sends the pot that held it to the slot this one left, so the
 * shelf's places stay a permutation. Releasing the drag moves the pot to its recorded place, not
 * to the nearest slot, and then asks the level to check the shelves. The detectors of a shelf
 * reach each other through the lists that Level26::row returns, and they share currentPlace and
 * oldPlace, which are equal except while a swap is being worked out.
 */
#include "game/levels/level26/Level26PlacePot.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/AudioController.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"

using namespace engine;

namespace spruce {

// invoke("SetReady") in start() finds its method by this name, so a rename must change both.
SPRUCE_REGISTER(Level26PlacePot, m("IncreaseSpriteOrder", &Level26PlacePot::IncreaseSpriteOrder);
                m("ResetSpriteOrder", &Level26PlacePot::ResetSpriteOrder);
                m("SortThePots", &Level26PlacePot::SortThePots);
                m("PlacePot", &Level26PlacePot::PlacePot);
                m("SetReady", &Level26PlacePot::SetReady);)

namespace {
constexpr float kReadyDelay = 0.1f;
}

// Earlier tweens on the pot are killed first, because a pot can be swapped again or released while
// it is still sliding, and two moves would pull it to different slots. The height comes from the
// caller and not from the slot, so the pot keeps its own shelf line.
Tween movePotTo(BasicDrag& pot, const GameObject& slot, float y) {
  Transform* t = &pot.transform();
  Tweens::kill(t);
  Vec3 p = slot.transform().position();
  return Tweens::move(t, {p.x, y, p.z}, Level26PlacePot::kMoveTime);
}

void Level26PlacePot::fields(Fields& f) {
  Super::fields(f);
  f("ThisLevel", ThisLevel);
  // The enum goes through an int copy and is cast back without a range check; a number outside 0
  // to 2 is reported by validate().
  int pos = int(PotPos);
  f("PotPos", pos);
  PotPos = PotPosition(pos);
  f("ParentTool", ParentTool);
  f("TargetObjs", TargetObjs);
  f("Y_Val", Y_Val);
  f("posInLevelArray", posInLevelArray);
  f("currentPlace", currentPlace);
  f("RightPlace", RightPlace);
  f("alternateRightPlace", alternateRightPlace);
  f("ToolPlaceClip", ToolPlaceClip);
  f("oldPlace", oldPlace);
  f("isReady", isReady);
}

void Level26PlacePot::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (int(PotPos) < 0 || int(PotPos) >= Level26::kRows)
    problems.push_back("PotPos " + std::to_string(int(PotPos)) + " names no shelf");
  if (!ParentTool) problems.push_back("ParentTool (the pot's drag) is not set");
  if (!getComponent<Collider2D>()) problems.push_back("the detector has no collider");
  kit::requireSet(problems, "TargetObjs", TargetObjs);
}

// The level set in the template wins over the running instance. The result can still be null, so
// callers check it.
Level26* Level26PlacePot::level() const {
  return ThisLevel ? ThisLevel.get() : Level26::instance.get();
}

void Level26PlacePot::start() {
  // The first swap sends the other pot to oldPlace, so it must hold the starting slot before any
  // trigger is handled.
  oldPlace = currentPlace;
  if (BasicDrag* d = ParentTool.get()) {
    Ref<Level26PlacePot> self = this;
    d->OnMouseDownEvent += [self] {
      if (self) self->IncreaseSpriteOrder();
    };
    d->OnMouseUpEvent += [self] {
      if (!self) return;
      self->ResetSpriteOrder();
      self->PlacePot();
    };
    // Equal lower and upper limits leave the drag no vertical freedom: the pot moves along its
    // shelf only.
    d->ClampY_L = d->ClampY_H = Y_Val;
  }
  // A delayed call, not a routine: the level's opening switches every detector off at once,
  // which would end a routine of a detector that started before it.
  invoke("SetReady", kReadyDelay);
}

void Level26PlacePot::setOrder(int order) {
  if (BasicDrag* d = ParentTool.get())
    if (SpriteRenderer* sr = d->thisSR.get()) sr->sortingOrder = order;
}

void Level26PlacePot::IncreaseSpriteOrder() {
  setOrder(kHeldOrder);
}

void Level26PlacePot::ResetSpriteOrder() {
  setOrder(kHeldOrder);
}

void Level26PlacePot::onTriggerEnter2D(Collider2D& other) {
  // Contacts reported before SetReady has run are ignored, so pots overlapping slots while the
  // level sets itself up cause no swaps.
  if (!isReady) return;
  for (size_t i = 0; i < TargetObjs.size(); ++i) {
    if (TargetObjs[i].get() != &other.gameObject()) continue;
    currentPlace = int(i);
    SortThePots();
    return;
  }
}

// With pots A, B, C in slots 0, 1, 2, dragging A into slot 1 gives B place 0 and slides it there,
// and A's oldPlace becomes 1. Going on into slot 2 then sends C to 1, leaving B, C, A. Re-entering
// its own slot changes nothing, since no other pot holds that place.
void Level26PlacePot::SortThePots() {
  Level26* l = level();
  if (!l) return;
  Level26::Row row = l->row(PotPos);
  if (!row.detects) return;
  std::string owner = "Level26PlacePot '" + gameObject().name + "'";
  for (auto& ref : *row.detects) {
    Level26PlacePot* other = ref.get();
    if (!other || other == this || other->currentPlace != currentPlace) continue;
    // Both places of the displaced pot change together, so a later swap started by that pot begins
    // from its new slot.
    other->oldPlace = other->currentPlace = oldPlace;
    auto* slot = kit::at(*row.targets, oldPlace, owner, "Targets");
    if (slot && *slot && other->ParentTool) movePotTo(*other->ParentTool, **slot, other->Y_Val);
  }
  // This must come after the loop, which still needs the slot this pot came from.
  oldPlace = currentPlace;
}

void Level26PlacePot::PlacePot() {
  Level26* l = level();
  std::string owner = "Level26PlacePot '" + gameObject().name + "'";
  Level26::Row row = l ? l->row(PotPos) : Level26::Row{};
  if (row.pots) {
    auto* pot = kit::at(*row.pots, posInLevelArray, owner, "Pots");
    auto* slot = kit::at(*row.targets, currentPlace, owner, "Targets");
    if (pot && *pot && slot && *slot) {
      BasicDrag* p = pot->get();
      // The settling pot is drawn above a held one (50 against 10) and gets its starting order
      // back when the move ends.
      if (SpriteRenderer* sr = p->thisSR.get()) sr->sortingOrder = kSettlingOrder;
      Ref<BasicDrag> settled = p;
      movePotTo(*p, **slot, Y_Val).onComplete([settled] {
        if (settled)
          if (SpriteRenderer* sr = settled->thisSR.get()) sr->sortingOrder = settled->startOrder;
      });
    }
  }
  // A release under the time-out offer only settles the pot: the shelves are checked on the
  // next release in play.
  if (l && !kit::inputRefused()) l->CheckForCompletion();
  kit::safely("pot place sound", [this] {
    if (ToolPlaceClip)
      if (AudioController* a = AudioController::instance.get()) a->PlayAnySfx(0, ToolPlaceClip, 0);
  });
}

}  // namespace spruce
