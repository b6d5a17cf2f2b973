/*
 * Takes a glass item from the counter to its place. start() sets the carry rule and hooks the
 * release check; a release over the item's area leads to place(), which closes the area, reports
 * to the level, locks the drag and starts the motion. The items share one static counter that
 * hands out the places of the common row.
 */
#include "game/levels/level11/Lvl11ItemPlace.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level11/Level11.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl11ItemPlace, m("PlacementCheck", &Lvl11ItemPlace::PlacementCheck);)

namespace {
constexpr float kCarryTurnTime = 0.4f;
constexpr float kPlaceTime = 0.5f;
constexpr float kJumpPower = 0.7f;
constexpr float kJumpOrderDelay = 0.25f;
constexpr int kCarriedOrder = 100;
}  // namespace

void Lvl11ItemPlace::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  // Tool is inherited, but the template stores it under the key "ParentTool".
  f("ParentTool", Tool);
  f("TargetObj", TargetObj);
  f("isMultiItemed", isMultiItemed);
  f("TargetObjs", TargetObjs);
  f("startOrder", startOrder);
  f("placeOrder", placeOrder);
  f("CapIfAny", CapIfAny);
  f("startRot", startRot);
  f("jumpPlace", jumpPlace);
  f("eventIndex", eventIndex);
}

void Lvl11ItemPlace::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!TargetObj) problems.push_back("TargetObj (the item's area) is not set");
  if (isMultiItemed && TargetObjs.empty())
    problems.push_back("a multi-placed item has no TargetObjs");
  for (size_t i = 0; i < TargetObjs.size(); ++i)
    if (!TargetObjs[i]) problems.push_back("TargetObjs[" + std::to_string(i) + "] is not set");
}

// The lid is kept one above its item: order 100 while carried puts the lid at 101.
void Lvl11ItemPlace::setOrder(int order) const {
  if (BasicDrag* d = Tool.get())
    if (SpriteRenderer* sr = d->getComponent<SpriteRenderer>()) sr->sortingOrder = order;
  if (SpriteRenderer* cap = CapIfAny.get()) cap->sortingOrder = order + 1;
}

void Lvl11ItemPlace::start() {
  // The counter is static and outlives a level, so it has to be reset for a new run. Every item
  // resets it, so all must have started before the first is placed.
  currentMultiObj = 0;
  CarryRule rule;
  rule.lyingZ = startRot.z;
  rule.turnTime = kCarryTurnTime;
  rule.raise = [this](bool carried) { setOrder(carried ? kCarriedOrder : startOrder); };
  carry(rule);
  addReleaseAction([this] { PlacementCheck(); });
}

bool Lvl11ItemPlace::isTarget(Collider2D& other) const {
  return TargetObj && &other.gameObject() == TargetObj.get();
}

void Lvl11ItemPlace::PlacementCheck() {
  if (!mayPlace()) return;
  place();
}

void Lvl11ItemPlace::place() {
  isPlaced = true;
  isInsideCollider = false;
  GameObject* area = TargetObj.get();
  kit::safely("place area", [area] {
    if (area)
      if (auto* c = area->getComponent<Collider2D>()) c->setEnabled(false);
  });
  Level11* level = thisLevel ? thisLevel.get() : Level11::instance.get();
  if (level) level->ItemPlaced(eventIndex);
  if (BasicDrag* d = Tool.get()) kit::lockDrag(*d);
  if (SpriteRenderer* cap = CapIfAny.get()) cap->sortingOrder = placeOrder + 1;

  Transform* t = &transform();
  Tweens::kill(t);
  Tweens::rotate(t, 0.0f, kPlaceTime);
  Ref<Lvl11ItemPlace> self = this;
  // A jump takes the item to the area itself and leaves the shared counter alone, even if
  // isMultiItemed is set.
  if (jumpPlace && area) {
    Tweens::scale(t, area->transform().localScale(), kPlaceTime);
    Tweens::jump(t, area->transform().position(), kJumpPower, 1, kPlaceTime).onComplete([self] {
      if (self) self->setOrder(self->placeOrder);
    });
    // The jump lasts 0.5 s and this fires after 0.25 s, so the item takes its placed order halfway
    // through, on its way down.
    Tweens::delayedCall(
        kJumpOrderDelay,
        [self] {
          if (self) self->setOrder(self->placeOrder);
        },
        this);
  } else {
    setOrder(placeOrder);
    GameObject* spot = area;
    // The first arrival takes entry 0, the next entry 1, whichever items they are. The index is
    // shared but the list belongs to the item, so the lists must name the same places in the same
    // order.
    if (isMultiItemed) {
      auto* p = kit::at(TargetObjs, currentMultiObj, "Lvl11ItemPlace '" + gameObject().name + "'",
                        "TargetObjs");
      spot = p ? p->get() : nullptr;
      ++currentMultiObj;
    }
    if (spot) {
      Tweens::scale(t, spot->transform().localScale(), kPlaceTime);
      Tweens::move(t, spot->transform().position(), kPlaceTime);
    }
  }
  playPlaceClip();
  switchObjsLater();
}

}  // namespace spruce
