/*
 * Places dragged toppings on their targets and sends the pizza into the oven. start() hooks the
 * placements to the press and release events of the ParentTool drag, and trigger enter and exit
 * record whether the item is over a place. A release over a place then locks the drag, hides the
 * target, tweens the item or its pieces into position and tells the level. isPlaced closes each
 * placement after its first success, and holdOver() keeps the drag's return behaviour in step with
 * isInsideCollider until then. The wrong-tap detector stands apart and only plays its feedback.
 */
#include "game/levels/level12/Lvl12Toppings.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/AudioController.h"
#include "game/core/BasicDrag.h"
#include "game/core/VibrationManager.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level12/Level12.h"

using namespace engine;

namespace spruce {

// The delayed calls in place() look up "PizzaInOven", "EnableObjs" and "DisableObjs" by these
// strings, so a renamed method needs its string changed in both spots.
SPRUCE_REGISTER(Lvl12Placement, m("IndicatorFadeIn", &Lvl12Placement::IndicatorFadeIn);
                m("IndicatorFadeOut", &Lvl12Placement::IndicatorFadeOut);)
SPRUCE_REGISTER(Lvl12ItemPlace, m("PlaceItem", &Lvl12ItemPlace::PlaceItem);
                m("PlaceItemPizza", &Lvl12ItemPlace::PlaceItemPizza);
                m("IncreaseSpriteOrder", &Lvl12ItemPlace::IncreaseSpriteOrder);
                m("ResetSpriteOrder", &Lvl12ItemPlace::ResetSpriteOrder);
                m("EnableObjs", &Lvl12ItemPlace::EnableObjs);
                m("DisableObjs", &Lvl12ItemPlace::DisableObjs);
                m("RotateParent", &Lvl12ItemPlace::RotateParent);
                m("ResetRotatedParent", &Lvl12ItemPlace::ResetRotatedParent);
                m("PizzaInOven", &Lvl12ItemPlace::PizzaInOven);)
SPRUCE_REGISTER(Lvl12ItemPlaceAsWhole, m("PlaceItem", &Lvl12ItemPlaceAsWhole::PlaceItem);)
SPRUCE_REGISTER(Lvl12HeartLose)

namespace {
constexpr int kHeldOrder = 100;
// The fade-in first drops the alpha to 0 within 0.001 s, then waits until 0.05 s before rising for
// 1 s, so the two tweens do not overlap and the indicator is full at 1.05 s.
constexpr float kFadeInFirst = 0.001f, kFadeInDelay = 0.05f, kFadeInTime = 1.0f;
constexpr float kFadeOutTime = 0.5f;
constexpr float kMoveDelay = 0.05f, kMoveTime = 0.5f;
constexpr float kTurnTime = 0.4f;
constexpr float kOvenDelay = 0.5f;
constexpr float kBrokenScale = 0.33f, kBrokenUp = 0.2f, kBrokenHold = 0.15f, kBrokenDown = 0.2f;
constexpr int kWrongTapClip = 6;

// A hook on the drag's press or release that stops once `owner` is gone.
template <class C>
void hook(Action& event, C* owner, void (C::*method)()) {
  Ref<C> self = owner;
  event.add([self, method] {
    if (C* c = self.get()) (c->*method)();
  });
}

// Running tweens on the item are killed first so that none pulls against the move. The target's
// position is read once, and the item keeps its own z, so its depth does not change. The move ends
// 0.55 s after the call (0.05 delay plus 0.5).
void moveOnto(Transform& item, const GameObject& target) {
  Tweens::kill(&item);
  Vec3 at = target.transform().position();
  Tweens::move(&item, {at.x, at.y, item.position().z}, kMoveTime).setDelay(kMoveDelay);
}
}  // namespace

// ---------------------------------------------------------------- shared

void Lvl12Placement::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("vegType", vegType);
  f("ParentTool", ParentTool);
  f("Indicators", Indicators);
  f("startRot", startRot);
  f("ToolPlaceClip", ToolPlaceClip);
}

void Lvl12Placement::validate(std::vector<std::string>& problems) const {
  if (!ParentTool)
    problems.push_back(typeName() + " on '" + gameObject().name + "': ParentTool is not set");
  // The kind comes from data as a number, so a value outside the enum is possible: 4 passes, 5 is
  // reported.
  if (int(vegType) < 0 || int(vegType) > 4)
    problems.push_back(typeName() + " on '" + gameObject().name + "': vegType " +
                       std::to_string(int(vegType)) + " is not a kind");
}

// An explicit thisLevel wins over the running instance. The result can still be null, so callers
// test it.
Level12* Lvl12Placement::level() const {
  return thisLevel ? thisLevel.get() : Level12::instance.get();
}

void Lvl12Placement::IndicatorFadeIn() {
  for (size_t i = 0; i < Indicators.size(); ++i) {
    SpriteRenderer* sr = Indicators[i].get();
    if (!sr) {
      Log::error(typeName() + " on '" + gameObject().name + "': Indicators[" + std::to_string(i) +
                 "] is not set");
      continue;
    }
    // A quick press and release would otherwise leave a fade-in and a fade-out running on the same
    // sprite.
    Tweens::kill(sr);
    Tweens::fade(sr, 0.0f, kFadeInFirst);
    Tweens::fade(sr, 1.0f, kFadeInTime).setDelay(kFadeInDelay);
  }
}

void Lvl12Placement::IndicatorFadeOut() {
  for (const Ref<SpriteRenderer>& r : Indicators) {
    SpriteRenderer* sr = r.get();
    if (!sr) continue;
    Tweens::kill(sr);
    Tweens::fade(sr, 0.0f, kFadeOutTime);
  }
}

// The target's collider goes off so that no other item can enter the same place. The target may be
// null; the drag is locked either way.
void Lvl12Placement::lockItem(GameObject* target) const {
  if (target)
    kit::safely("target collider", [target] {
      if (auto* c = target->getComponent<Collider2D>()) c->setEnabled(false);
    });
  if (BasicDrag* d = ParentTool.get()) kit::lockDrag(*d);
}

// Makes one call per placement, not per piece: a holder with three olives calls OlivesPlaced()
// once.
void Lvl12Placement::tellLevel() const {
  Level12* l = level();
  if (!l) return;
  if (vegType == Lvl12VegType::Olive) l->OlivesPlaced();
  if (vegType == Lvl12VegType::Tomato) l->TomatoPlaced();
}

void Lvl12Placement::playPlaceClip() const {
  if (!ToolPlaceClip) return;
  kit::safely("place sound", [this] {
    if (AudioController* a = AudioController::instance.get()) a->PlayAnySfx(2, ToolPlaceClip, 0);
  });
}

// canReturn and dontResetItIsInCollider are set as opposites. Over a place they are false and
// true, so a release leaves the item there for the placement; off it they are true and false.
void Lvl12Placement::holdOver(bool over) const {
  if (BasicDrag* d = ParentTool.get()) {
    d->canReturn = !over;
    d->dontResetItIsInCollider = over;
  }
}

// ---------------------------------------------------------------- one item

void Lvl12ItemPlace::fields(Fields& f) {
  Super::fields(f);
  f("SpriteMaskPizza", SpriteMaskPizza);
  f("TargetObj", TargetObj);
  f("startOrder", startOrder);
  f("placeOrder", placeOrder);
  f("objActiveDelay", objActiveDelay);
  f("objsToEnable", objsToEnable);
  f("objDisableDelay", objDisableDelay);
  f("objsToDisable", objsToDisable);
}

void Lvl12ItemPlace::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (TargetObj.empty())
    problems.push_back("Lvl12ItemPlace on '" + gameObject().name + "' has no place (TargetObj)");
  kit::requireSet(problems, "Lvl12ItemPlace '" + gameObject().name + "' TargetObj", TargetObj);
}

// Without a ParentTool nothing is hooked and the item cannot be placed by dragging.
void Lvl12ItemPlace::start() {
  BasicDrag* d = ParentTool.get();
  if (!d) return;
  // The pizza places on the press, so it gets this one hook and none of the release, indicator or
  // sprite order hooks.
  if (vegType == Lvl12VegType::PizzaMachine) {
    hook(d->OnMouseDownEvent, this, &Lvl12ItemPlace::PlaceItemPizza);
    return;
  }
  hook(d->OnMouseUpEvent, this, &Lvl12ItemPlace::PlaceItem);
  hook(d->OnMouseDownEvent, this, &Lvl12ItemPlace::IncreaseSpriteOrder);
  hook(d->OnMouseUpEvent, this, &Lvl12ItemPlace::ResetSpriteOrder);
  hook(d->OnMouseDownEvent, static_cast<Lvl12Placement*>(this), &Lvl12Placement::IndicatorFadeIn);
  hook(d->OnMouseUpEvent, static_cast<Lvl12Placement*>(this), &Lvl12Placement::IndicatorFadeOut);
  IndicatorFadeOut();
  transform().setLocalPosition({0, 0, 0});
}

// Prefers the sprite the drag already names and falls back to the one on the drag's object. It may
// return null, which the callers check.
SpriteRenderer* Lvl12ItemPlace::itemSprite() const {
  BasicDrag* d = ParentTool.get();
  if (!d) return nullptr;
  return d->thisSR ? d->thisSR.get() : d->getComponent<SpriteRenderer>();
}

void Lvl12ItemPlace::IncreaseSpriteOrder() {
  if (SpriteRenderer* sr = itemSprite()) sr->sortingOrder = kHeldOrder;
  if (vegType != Lvl12VegType::PizzaMachine) transform().setLocalPosition({0, 0, 0});
}

void Lvl12ItemPlace::ResetSpriteOrder() {
  if (SpriteRenderer* sr = itemSprite()) sr->sortingOrder = startOrder;
}

// Entering a second place while still over the first switches the selection to the newer one. If
// the same object is listed twice, the lowest index is taken.
void Lvl12ItemPlace::onTriggerEnter2D(Collider2D& other) {
  if (isPlaced) return;
  for (size_t i = 0; i < TargetObj.size(); ++i)
    if (TargetObj[i].get() == &other.gameObject()) {
      selectedTargetObjIndex = int(i);
      isInsideCollider = true;
      holdOver(true);
      return;
    }
}

// With places 0 and 1 overlapping, an item that entered 0 and then 1 has index 1: leaving 0 is
// ignored, and leaving 1 resets the index to -1 and lets the drag return the item again.
void Lvl12ItemPlace::onTriggerExit2D(Collider2D& other) {
  if (isPlaced || selectedTargetObjIndex < 0) return;
  auto* selected = kit::at(TargetObj, selectedTargetObjIndex, "Lvl12ItemPlace", "TargetObj");
  // Leaving another place than the one the item is over changes nothing.
  if (selected && selected->get() != &other.gameObject()) return;
  selectedTargetObjIndex = -1;
  isInsideCollider = false;
  holdOver(false);
}

void Lvl12ItemPlace::PlaceItem() {
  // The refusal check keeps a drag that ends while input is refused from placing anything.
  if (selectedTargetObjIndex == -1 || isPlaced || !isInsideCollider || kit::inputRefused()) return;
  place(vegType != Lvl12VegType::PizzaMachine);
}

// A press needs no collider contact, so the first place is chosen directly. TargetObj must have an
// entry, or place() returns without doing anything.
void Lvl12ItemPlace::PlaceItemPizza() {
  selectedTargetObjIndex = 0;
  if (isPlaced || kit::inputRefused()) return;
  place(false);
}

void Lvl12ItemPlace::place(bool reparent) {
  auto* entry = kit::at(TargetObj, selectedTargetObjIndex,
                        "Lvl12ItemPlace '" + gameObject().name + "'", "TargetObj");
  GameObject* target = entry ? entry->get() : nullptr;
  BasicDrag* d = ParentTool.get();
  // Returning before isPlaced is set leaves the item open for another try.
  if (!target || !d) return;
  // Set before the target is disabled and hidden: a trigger exit that follows from that is then
  // ignored and cannot switch the drag's return back on.
  isPlaced = true;
  isInsideCollider = false;
  lockItem(target);
  if (SpriteRenderer* sr = itemSprite()) sr->sortingOrder = placeOrder;
  kit::setActive(SpriteMaskPizza, true);
  target->setActive(false);
  Transform& item = d->transform();
  // The item moves under the level's ItemParent before the tween starts, so moveOnto() reads its
  // position and depth under the new parent.
  if (reparent)
    if (Level12* l = level(); l && l->ItemParent) item.setParent(l->ItemParent.get(), true);
  moveOnto(item, *target);
  playPlaceClip();
  // The pizza reports to the level later, through PizzaInOven() after 0.5 s, while its move runs
  // until 0.55 s. The other kinds report at once.
  if (vegType == Lvl12VegType::PizzaMachine)
    invoke("PizzaInOven", kOvenDelay);
  else
    tellLevel();
  invoke("EnableObjs", objActiveDelay);
  invoke("DisableObjs", objDisableDelay);
}

void Lvl12ItemPlace::PizzaInOven() {
  if (Level12* l = level()) l->PlacePizzaInMachine();
  kit::setActive(SpriteMaskPizza, false);
}

void Lvl12ItemPlace::EnableObjs() {
  Level12::setAll(objsToEnable, true);
}

void Lvl12ItemPlace::DisableObjs() {
  Level12::setAll(objsToDisable, false);
}

void Lvl12ItemPlace::RotateParent() {
  if (BasicDrag* d = ParentTool.get()) Tweens::rotate(&d->transform(), 0.0f, kTurnTime);
}

// Over a place the item keeps the turn RotateParent() gave it; elsewhere it goes back to the z
// angle of startRot.
void Lvl12ItemPlace::ResetRotatedParent() {
  if (isInsideCollider) return;
  if (BasicDrag* d = ParentTool.get()) Tweens::rotate(&d->transform(), startRot.z, kTurnTime);
}

// ---------------------------------------------------------------- a holder of pieces

void Lvl12ItemPlaceAsWhole::fields(Fields& f) {
  Super::fields(f);
  f("TargetObj", TargetObj);
  f("InnerItems", InnerItems);
  f("InnerItemTargets", InnerItemTargets);
}

void Lvl12ItemPlaceAsWhole::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  std::string who = "Lvl12ItemPlaceAsWhole on '" + gameObject().name + "'";
  if (!TargetObj) problems.push_back(who + " has no place (TargetObj)");
  // Pieces and spots are paired by index, so both lists need the same length.
  if (InnerItems.size() != InnerItemTargets.size())
    problems.push_back(who + " has " + std::to_string(InnerItems.size()) + " pieces but " +
                       std::to_string(InnerItemTargets.size()) + " spots for them");
}

void Lvl12ItemPlaceAsWhole::start() {
  BasicDrag* d = ParentTool.get();
  if (!d) return;
  hook(d->OnMouseUpEvent, this, &Lvl12ItemPlaceAsWhole::PlaceItem);
  hook(d->OnMouseDownEvent, static_cast<Lvl12Placement*>(this), &Lvl12Placement::IndicatorFadeIn);
  hook(d->OnMouseUpEvent, static_cast<Lvl12Placement*>(this), &Lvl12Placement::IndicatorFadeOut);
  IndicatorFadeOut();
  transform().setLocalPosition({0, 0, 0});
}

void Lvl12ItemPlaceAsWhole::onTriggerEnter2D(Collider2D& other) {
  if (isPlaced || &other.gameObject() != TargetObj.get()) return;
  isInsideCollider = true;
  holdOver(true);
}

void Lvl12ItemPlaceAsWhole::onTriggerExit2D(Collider2D& other) {
  if (isPlaced || &other.gameObject() != TargetObj.get()) return;
  isInsideCollider = false;
  holdOver(false);
}

void Lvl12ItemPlaceAsWhole::PlaceItem() {
  if (isPlaced || !isInsideCollider || kit::inputRefused()) return;
  // Closed before the target is touched, so trigger events caused by disabling it no longer reach
  // holdOver().
  isPlaced = true;
  isInsideCollider = false;
  GameObject* target = TargetObj.get();
  lockItem(target);
  if (target) target->setActive(false);
  Level12* l = level();
  std::string who = "Lvl12ItemPlaceAsWhole '" + gameObject().name + "'";
  for (size_t i = 0; i < InnerItems.size(); ++i) {
    GameObject* piece = InnerItems[i].get();
    auto* spot = kit::at(InnerItemTargets, int(i), who, "InnerItemTargets");
    // A bad pair is logged and skipped so the remaining pieces still move; the placement as a
    // whole counts as done.
    if (!piece || !spot || !*spot) {
      Log::error(who + ": piece " + std::to_string(i) + " has no piece or no spot; it stays");
      continue;
    }
    if (l && l->ItemParent) piece->transform().setParent(l->ItemParent.get(), true);
    moveOnto(piece->transform(), **spot);
  }
  playPlaceClip();
  tellLevel();
}

// ---------------------------------------------------------------- wrong taps

void Lvl12HeartLose::fields(Fields& f) {
  Super::fields(f);
  f("Heart", Heart);
}

void Lvl12HeartLose::onPointerDown() {
  // isPlaced has no counterpart here: repeated taps replay the feedback, and only refused input
  // silences it.
  if (kit::inputRefused()) return;
  Level12::pop(Heart.get(), kBrokenScale, kBrokenUp, kBrokenHold, kBrokenDown);
  kit::safely("wrong tap", [] {
    if (VibrationManager* v = VibrationManager::instance.get()) v->Failure();
    if (Level12* l = Level12::instance.get()) l->playClip(1, kWrongTapClip);
  });
}

}  // namespace spruce
