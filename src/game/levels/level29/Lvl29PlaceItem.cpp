/*
 * Takes a draggable item through its drops: into its own zone and, if it has a further step, onto
 * the cutting board, where it gives way to its board form. Entering and leaving the zone decide
 * whether a released drag goes home. PlaceItem freezes the item on its zone, and ItemPlaced then
 * runs the effects and picks the next stage from isTargetSet and newTargetSet. A wash goes through
 * ObjectCleaned to SetNewTarget, which aims the item at the board and frees it again.
 */
#include "game/levels/level29/Lvl29PlaceItem.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/core/VibrationManager.h"
#include "game/levels/level29/Level29.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl29PlaceItem, m("PlaceItem", &Lvl29PlaceItem::PlaceItem);
                m("ItemPlaced", &Lvl29PlaceItem::ItemPlaced);
                m("ObjectCleaned", &Lvl29PlaceItem::ObjectCleaned);
                m("SetNewTarget", &Lvl29PlaceItem::SetNewTarget);)

namespace {
constexpr float kTurnTime = 0.5f;
constexpr float kFreeAgainDelay = 1.0f;
constexpr float kHeartDelay = 0.5f;
constexpr float kDirtDelay = 1.0f;
constexpr float kDirtFade = 0.5f;
// Counted from the wash: the dirt starts fading at 1.0 s, the board becomes the target at 1.1 s,
// the item can be dragged at 1.2 s and the dirt is gone at 1.5 s.
constexpr float kNewTargetDelay = 1.1f;
constexpr float kBoardLiveDelay = 0.1f;
}  // namespace

void Lvl29PlaceItem::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  // The template's key for Tool is ParentTool.
  f("ParentTool", Tool);
  f("TargetObj", TargetObj);
  f("changeLayerOnPlace", changeLayerOnPlace);
  f("OnCompleteEvent", OnCompleteEvent);
  f("cutItem", cutItem);
  f("stepToMove", stepToMove);
  f("itemToShow", itemToShow);
  f("isOut", isOut);
  f("showHeart", showHeart);
  f("showShine", showShine);
  f("changeS_pos", changeS_pos);
  f("vibrateOnPlace", vibrateOnPlace);
  f("ClampX_L", ClampX_L);
  f("ClampX_H", ClampX_H);
  f("ClampY_L", ClampY_L);
  f("ClampY_H", ClampY_H);
  f("eventIndex", eventIndex);
  f("isFinalItem", isFinalItem);
  f("finalOrderOnPlace", finalOrderOnPlace);
  f("finalorder", finalorder);
  f("layerNo", layerNo);
  f("objectCleaned", objectCleaned);
}

void Lvl29PlaceItem::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  const std::string me = "Lvl29PlaceItem on '" + gameObject().name + "': ";
  if (!TargetObj) problems.push_back(me + "TargetObj (its drop zone) is not set");
  if (eventIndex < 0 || eventIndex >= Level29::kVegetables)
    problems.push_back(me + "eventIndex " + std::to_string(eventIndex) + " is not 0-5");
  // SetNewTarget counts down before it tests: a stepToMove of 2 becomes 1 and the item goes on to
  // the board, while 1 becomes 0 and it stays, needing no board form.
  if (stepToMove > 1 && !cutItem)
    problems.push_back(me + "goes on to the board but has no cutItem");
  // The start rotation is read in world space and given back as local: both agree only under
  // an unrotated parent.
  if (const Transform* p = transform().parent(); p && std::abs(p->rotationZ()) > 1e-3f)
    problems.push_back(me + "its parent is rotated");
}

Level29* Lvl29PlaceItem::level() const {
  return thisLevel ? thisLevel.get() : Level29::instance.get();
}

SpriteRenderer* Lvl29PlaceItem::renderer() const {
  BasicDrag* d = Tool.get();
  SpriteRenderer* sr = d ? d->thisSR.get() : nullptr;
  return sr ? sr : (d ? d->getComponent<SpriteRenderer>() : nullptr);
}

void Lvl29PlaceItem::start() {
  BasicDrag* d = Tool.get();
  if (!d) {
    Log::error("Lvl29PlaceItem on " + gameObject().name + ": ParentTool is not set");
    return;
  }
  // These limits replace the drag's own. They are copied once, so later changes to the fields here
  // do not reach it.
  d->ClampX_L = ClampX_L;
  d->ClampX_H = ClampX_H;
  d->ClampY_L = ClampY_L;
  d->ClampY_H = ClampY_H;
  // Remembers whether the drag could return at the start, so that entering and leaving the zone
  // toggle canReturn only for items that had it.
  returnTemp = d->canReturn;
  s_rot = d->transform().rotationZ();
  CarryRule rule;
  rule.uprightZ = 0;
  rule.turnTime = kTurnTime;
  rule.local = true;
  rule.lieBackToStart = true;
  rule.restoreOrders = true;
  carry(rule);
  addReleaseAction([this] { PlaceItem(); });
}

bool Lvl29PlaceItem::isTarget(Collider2D& other) const {
  return TargetObj && &other.gameObject() == TargetObj.get();
}

// Inside the zone a release belongs to PlaceItem, so the trip home is held off until the item
// leaves again.
void Lvl29PlaceItem::enteredTarget(Collider2D&) {
  BasicDrag* d = Tool.get();
  if (!d) return;
  d->dontResetItIsInCollider = true;
  if (returnTemp) d->canReturn = false;
}

void Lvl29PlaceItem::onTriggerExit2D(Collider2D& other) {
  // Placing switches off the colliders, which may itself raise an exit. Passing that on would
  // allow the return again and, for an isOut item, turn off the tap.
  if (isPlaced) return;
  Super::onTriggerExit2D(other);
}

void Lvl29PlaceItem::leftTarget(Collider2D&) {
  if (BasicDrag* d = Tool.get()) {
    d->dontResetItIsInCollider = false;
    if (returnTemp) d->canReturn = true;
  }
  if (isOut)
    if (Level29* l = level()) l->TapOff();
}

void Lvl29PlaceItem::PlaceItem() {
  if (isPlaced || !mayPlace()) return;
  // Set before the colliders go off, because onTriggerExit2D relies on it.
  isPlaced = true;
  isInsideCollider = false;
  GameObject* zone = TargetObj.get();
  kit::safely("drop zone collider", [zone] {
    if (zone)
      if (auto* c = zone->getComponent<Collider2D>()) c->setEnabled(false);
  });
  if (zone) zone->setActive(false);
  if (BasicDrag* d = Tool.get()) {
    if (Collider2D* c = d->thisCollider ? d->thisCollider.get() : d->getComponent<Collider2D>())
      c->setEnabled(false);
    d->setEnabled(false);
    d->canDrag = false;
    d->isDragging = false;
  }
  // A tween still moving or turning the item would fight the drop onto the zone.
  Tweens::kill(&transform());
  if (zone) kit::dropOnto(transform(), zone->transform(), drop);
  // On the board drop this switches the object off; the clip and the vibration below still follow,
  // as the component itself lives on.
  ItemPlaced();
  playPlaceClip();
  if (vibrateOnPlace)
    if (VibrationManager* v = VibrationManager::instance.get()) v->MediumImpact();
}

// Reverses the freeze made by PlaceItem, except for isPlaced, which SetNewTarget clears.
void Lvl29PlaceItem::freeDrag(bool on) const {
  BasicDrag* d = Tool.get();
  if (!d) return;
  if (Collider2D* c = d->thisCollider ? d->thisCollider.get() : d->getComponent<Collider2D>())
    c->setEnabled(on);
  d->setEnabled(on);
  d->canDrag = on;
}

void Lvl29PlaceItem::ItemPlaced() {
  Ref<Lvl29PlaceItem> self = this;
  if (changeS_pos) {
    Tweens::delayedCall(
        kFreeAgainDelay,
        [self] {
          Lvl29PlaceItem* p = self.get();
          if (!p) return;
          p->freeDrag(true);
          BasicDrag* d = p->Tool.get();
          if (!d) return;
          // The zone it stands in becomes its home.
          if (!p->isTargetSet && p->TargetObj) {
            // A wash begun by this same drop changes TargetObj only at 1.1 s, so at 1.0 s it is
            // still the zone the item lies in. Depth stays the item's own: a zone at (2, -1) and a
            // startPos z of 5 give (2, -1, 5).
            Vec3 home = p->TargetObj->transform().position();
            d->startPos = {home.x, home.y, d->startPos.z};
          }
          d->canReturn = true;
          p->changeS_pos = false;
        },
        this);
  }
  Level29* l = level();
  // Taken now, since the item may have moved or been switched off when the heart and shine appear
  // 0.5 s later.
  const Vec3 at = transform().position();
  // ItemPlaced runs again at the board drop; heartShown keeps the heart to one.
  if (showHeart && !heartShown) {
    heartShown = true;
    Tweens::delayedCall(
        kHeartDelay,
        [l = Ref<Level29>(l), at] {
          if (Level29* lv = l.get()) lv->HeartCompletion(at);
        },
        this);
  }
  if (showShine)
    Tweens::delayedCall(
        kHeartDelay,
        [l = Ref<Level29>(l), at] {
          if (Level29* lv = l.get()) lv->ShineCompletion(at);
        },
        this);
  if (isFinalItem && l) l->sendVegetableEvent(4, eventIndex);
  // The template's handlers run before the stage flags below are read.
  OnCompleteEvent.invoke();
  // A first drop normally finds both flags false: it is washed now if the tap runs, or waits for
  // Level29_Water. After the wash newTargetSet is true, so the next drop shows cutItem.
  if (isTargetSet) {
    if (newTargetSet) {
      kit::setActive(cutItem, true);
      gameObject().setActive(false);
    } else {
      if (changeLayerOnPlace) ChangeItemLayer(renderer());
      SetNewTarget();
    }
  } else {
    // The wash sets newTargetSet only 1.1 s later, so this drop does not fall through to the board
    // branch below.
    if (l && l->isWaterActive) ObjectCleaned();
    if (newTargetSet) {
      kit::setActive(cutItem, true);
      if (l) l->raiseHint(2);
      gameObject().setActive(false);
    }
  }
  kit::setActive(itemToShow, true);
  if (finalOrderOnPlace) kit::changeSpriteLayer(renderer(), finalorder);
}

void Lvl29PlaceItem::ObjectCleaned() {
  // An item whose template already sets objectCleaned gets no wash.
  if (objectCleaned) return;
  ChangeItemLayer(renderer());
  Tweens::delayedCall(
      kNewTargetDelay,
      [self = Ref<Lvl29PlaceItem>(this)] {
        if (Lvl29PlaceItem* p = self.get()) p->SetNewTarget();
      },
      this);
}

// Changes the sorting at once, then 1 s later fades out the dirt, the first of the drag's child
// sprites. An item without dirt still raises the hint and sends its event.
void Lvl29PlaceItem::ChangeItemLayer(SpriteRenderer* r) {
  BasicDrag* d = Tool.get();
  // Stands in for the child sprites when there is no drag.
  static const std::vector<Ref<SpriteRenderer>> kNone;
  kit::changeItemLayer(r, d ? d->childSprite : kNone, layerNo);
  Tweens::delayedCall(
      kDirtDelay,
      [self = Ref<Lvl29PlaceItem>(this)] {
        Lvl29PlaceItem* p = self.get();
        if (!p) return;
        BasicDrag* drag = p->Tool.get();
        auto* dirt =
            drag ? kit::at(drag->childSprite, 0, "Lvl29PlaceItem on " + p->gameObject().name,
                           "childSprite (the dirt)")
                 : nullptr;
        if (dirt && *dirt) {
          Ref<SpriteRenderer> dirtRef = *dirt;
          Tweens::fade(dirtRef.get(), 0.0f, kDirtFade).onComplete([dirtRef] {
            if (SpriteRenderer* s = dirtRef.get()) s->gameObject().setActive(false);
          });
        }
        Level29* l = p->level();
        if (!l) return;
        l->raiseHint(1);
        l->sendVegetableEvent(2, p->eventIndex);
      },
      this);
}

void Lvl29PlaceItem::SetNewTarget() {
  newTargetSet = true;
  objectCleaned = true;
  --stepToMove;
  // On the last step the item keeps its old target and stays placed.
  if (stepToMove <= 0) {
    stepToMove = 0;
    return;
  }
  Level29* l = level();
  if (l) TargetObj = l->CuttingBoardTarget;
  Tweens::delayedCall(
      kBoardLiveDelay,
      [self = Ref<Lvl29PlaceItem>(this)] {
        Lvl29PlaceItem* p = self.get();
        if (!p) return;
        if (Level29* lv = p->level()) p->TargetObj = lv->CuttingBoardTarget;
        p->freeDrag(true);
        if (BasicDrag* d = p->Tool.get()) {
          d->canReturn = true;
          d->isPlacedCannotMove = false;
        }
        // PlaceItem refuses a placed item, so without this the drop on the board would be ignored.
        p->isPlaced = false;
      },
      this);
}

void Lvl29PlaceItem::ChangeSpriteLayer(SpriteRenderer* r, int order) {
  kit::changeSpriteLayer(r, order);
}

}  // namespace spruce
