/*
 * Carries one movable object through the level: the current step picks its zone, a release inside
 * that zone locks the drag, starts the tweens onto it and tells the level, and the reset methods
 * free the item for its next step. The start hooks up press and release and records the home pose
 * that the return step uses. The isPlaced flag is the gate these paths share: placing sets it and
 * freeItem clears it. The sponge and the tap go round the release path: the sponge soaps utensils
 * on contact, and the tap reports its press.
 */
#include "game/levels/level30/Level30_Placeitem.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/core/VibrationManager.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level30/Level30.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level30_Placeitem, m("UpdateTarget", &Level30_Placeitem::UpdateTarget);
                m("ResetForRinseStep", &Level30_Placeitem::ResetForRinseStep);
                m("ResetForReturnToStart", &Level30_Placeitem::ResetForReturnToStart);
                m("ResetForSoapStep", &Level30_Placeitem::ResetForSoapStep);
                m("ResetForFinalPlacement", &Level30_Placeitem::ResetForFinalPlacement);
                m("SetUpSkipStep", &Level30_Placeitem::SetUpSkipStep);
                m("FadeDirtWater", &Level30_Placeitem::FadeDirtWater);)

namespace {
using Step = Level30::LevelStep;

constexpr float kTurnTime = 0.5f;
constexpr float kTurnDelay = 0.4f;
constexpr float kScaleTime = 0.25f, kScaleDelay = 0.2f;
constexpr float kMoveTime = 0.25f, kMoveDelay = 0.05f;
constexpr float kHopHeight = 0.5f, kHopUpTime = 0.15f, kHopDownTime = 0.2f, kHopDownDelay = 0.05f;
constexpr float kDepthTime = 0.01f;
constexpr float kSoapFadeTime = 2.0f;
constexpr float kRinseFoamFadeTime = 2.0f;
constexpr float kDirtWaterAlpha = 0.5f, kDirtWaterTime = 0.5f;
constexpr float kSoapLockDelay = 1.0f;
constexpr float kSkipFadeDelay = 0.001f, kSkipFadeTime = 0.001f;
constexpr float kSkipFoamShowDelay = 0.01f;
constexpr float kCabinetJoinDelay = 0.2f;
constexpr int kCabinetOrderDrop = 78;
constexpr int kRaisedInCabinet = 11;
constexpr int kRaisedEntries[] = {14, 15, 16};
constexpr float kLayerFadeDelay = 1.0f, kLayerFadeTime = 0.5f;

SpriteRenderer* rendererOf(const Ref<GameObject>& o) {
  return o ? o->getComponent<SpriteRenderer>() : nullptr;
}
}  // namespace

void Level30_Placeitem::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("ParentTool", Tool);
  f("dustbinTarget", dustbinTarget);
  f("sinkTarget", sinkTarget);
  f("startPositionTarget", startPositionTarget);
  f("finalPositionTarget", finalPositionTarget);
  f("sinkLidTarget", sinkLidTarget);
  f("itemType", itemType);
  f("foamSprite", foamSprite);
  f("dirtSprite", dirtSprite);
  f("ToolPlaceItem", ToolPlaceClip);
  f("SoapApplyClip", SoapApplyClip);
  f("isInSink", isInSink);
  f("changeLayerOnPlace", changeLayerOnPlace);
  f("changeS_pos", changeS_pos);
  f("tar_disable", tar_disable);
  f("OnCompleteEvent", OnCompleteEvent);
  f("vibrateOnPlace", vibrateOnPlace);
  f("rotateOnPick", rotateOnPick);
  f("finalRotation", finalRotation);
  f("jumpPlacement", jumpPlacement);
  f("partNo", partNo);
  f("layerNo", layerNo);
}

void Level30_Placeitem::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  static const char* kTypes[] = {"trash", "lid", "tap", "soap", "utensil"};
  bool known = false;
  for (const char* t : kTypes) known = known || itemType == t;
  if (!known) problems.push_back("itemType '" + itemType + "' is not one of the five types");
  if (partNo < 0 || partNo > 3)
    problems.push_back("partNo is " + std::to_string(partNo) + ", not 0 to 3");
  auto need = [&](const Ref<GameObject>& zone, const char* name) {
    if (!zone) problems.push_back(std::string(name) + " is not set for a " + itemType);
  };
  // The sponge and the tap need no zone, because UpdateTarget never gives them one.
  if (itemType == "trash") need(dustbinTarget, "dustbinTarget");
  if (itemType == "lid") need(sinkLidTarget, "sinkLidTarget");
  if (isUtensil()) {
    need(sinkTarget, "sinkTarget");
    need(startPositionTarget, "startPositionTarget");
    need(finalPositionTarget, "finalPositionTarget");
  }
}

Level30* Level30_Placeitem::level() const {
  return thisLevel ? thisLevel.get() : Level30::instance.get();
}

Transform* Level30_Placeitem::item() const {
  BasicDrag* d = Tool.get();
  // Without a drag the component's own transform is the item. The cast is there because this
  // method is const while the tweens need a transform they can change.
  return d ? &d->transform() : const_cast<Transform*>(&transform());
}

std::vector<GameObject*> Level30_Placeitem::zones() const {
  std::vector<GameObject*> out;
  for (const Ref<GameObject>* z :
       {&dustbinTarget, &sinkTarget, &startPositionTarget, &finalPositionTarget, &sinkLidTarget})
    if (*z) out.push_back(z->get());
  return out;
}

void Level30_Placeitem::start() {
  addReleaseAction([this] { PlaceItem(); });
  addPressAction([this] { RotateParent(); });
  Transform* t = item();
  // The home pose is recorded once, here; PlaceItem sends a utensil back to it in the
  // ReturnToStart step.
  startRot = t->rotation();
  startPos = t->position();
  UpdateTarget();
  EnableStartPositionTarget(false);
  BasicDrag* d = Tool.get();
  if (itemType == "tap") {
    if (d) {
      // The tap's drag is off but its collider stays on, so it can be pressed without being moved.
      d->setEnabled(false);
      d->canDrag = false;
      if (auto* c = d->getComponent<Collider2D>()) c->setEnabled(true);
    }
  } else if (itemType == "lid") {
    if (d) {
      // The lid can be dragged from the start, but it has a zone only in the PlaceSinkLid step;
      // until then PlaceItem ignores its release.
      d->setEnabled(true);
      d->canDrag = true;
      if (auto* c = d->getComponent<Collider2D>()) c->setEnabled(true);
    }
  } else if (isUtensil()) {
    // Both layers stay active and alpha alone sets the look, foam at 0 and dirt at 1, so the later
    // fades need not switch anything on.
    setAlpha(foamSprite, 0);
    kit::setActive(foamSprite, true);
    setAlpha(dirtSprite, 1);
    kit::setActive(dirtSprite, true);
  }
}

void Level30_Placeitem::UpdateTarget() {
  Level30* l = level();
  // Cleared first, so an item with no part in this step ends without a zone and its release does
  // nothing.
  currentTarget = nullptr;
  if (!l) return;
  switch (l->currentStep()) {
    case Step::TrashCollection:
      if (itemType == "trash") currentTarget = dustbinTarget;
      break;
    case Step::PlaceSinkLid:
      if (itemType == "lid") currentTarget = sinkLidTarget;
      break;
    // The first soak and the rinse share one zone, so PlaceItem tells them apart by the step.
    case Step::SinkWaterAndPlacement:
    case Step::Rinse:
      if (isUtensil()) currentTarget = sinkTarget;
      break;
    case Step::ReturnToStart:
      if (isUtensil()) currentTarget = startPositionTarget;
      break;
    // Soaping happens through the sponge's contact, not by a drop, so no item has a zone in this
    // step.
    case Step::SoapApplication:
      break;
    case Step::FinalPlacement:
      if (isUtensil()) currentTarget = finalPositionTarget;
      break;
  }
}

void Level30_Placeitem::EnableStartPositionTarget(bool show) {
  kit::setActive(startPositionTarget, show);
}

// ---------------------------------------------------------------- press, contact, release

void Level30_Placeitem::onPointerDown() {
  // The tap: its press turns the water on (the level gates repeats on unscaled time). Under a
  // pop-up or the time-out offer it does nothing.
  if (itemType != "tap" || isPlaced || kit::inputRefused()) return;
  Level30* l = level();
  if (!l || l->currentStep() != Step::SinkWaterAndPlacement) return;
  l->OnTapActivated();
  placeFeedback();
}

void Level30_Placeitem::RotateParent() {
  if (itemType == "tap" || !rotateOnPick) return;
  // Only the z angle of finalRotation is used. PlaceItem starts the turn out of this pose again,
  // on a hit and on a miss.
  Tweens::rotate(item(), finalRotation.z, kTurnTime);
}

void Level30_Placeitem::onTriggerEnter2D(Collider2D& other) {
  // The sponge has no zone, so it must branch off before the check on currentTarget, which would
  // end its contact at once.
  if (itemType != "soap") {
    if (isPlaced || !currentTarget) return;
    Super::onTriggerEnter2D(other);
    return;
  }
  Level30* l = level();
  if (!l || l->currentStep() != Step::SoapApplication || kit::inputRefused()) return;
  // The search includes children because the component normally sits on a child of the dragged
  // object, while the collider may belong to that object itself.
  Level30_Placeitem* touched = other.gameObject().getComponentInChildren<Level30_Placeitem>();
  if (touched && touched->isUtensil() && !touched->isSoaped) touched->ApplySoap();
}

bool Level30_Placeitem::isTarget(Collider2D& other) const {
  // Compares the object itself, so the zone of another item or another step does not count even
  // when the item lies over it.
  return currentTarget && &other.gameObject() == currentTarget.get();
}

void Level30_Placeitem::enteredTarget(Collider2D&) {
  if (BasicDrag* d = Tool.get()) d->dontResetItIsInCollider = true;
}

void Level30_Placeitem::leftTarget(Collider2D&) {
  if (BasicDrag* d = Tool.get()) d->dontResetItIsInCollider = false;
}

void Level30_Placeitem::ApplySoap() {
  if (!isUtensil() || isSoaped) return;
  // Set before the report, so a second touch during the 2 s fade cannot count the same utensil
  // twice.
  isSoaped = true;
  fadeLayer(foamSprite, 1, kSoapFadeTime);
  fadeLayer(dirtSprite, 0, kSoapFadeTime);
  // Goes straight to the level and not through ItemPlaced, so OnCompleteEvent does not fire for
  // soaping.
  if (Level30* l = level()) l->OnItemPlaced(*this, "utensil");
}

void Level30_Placeitem::PlaceItem() {
  if (isPlaced || !currentTarget || itemType == "soap" || itemType == "tap") return;
  BasicDrag* d = Tool.get();
  // Runs before the hit test, so a missed drop gets it as well.
  if (d) kit::restoreOrders(*d);
  Transform* t = item();
  if (!mayPlace()) {
    // A miss only starts the turn back; nothing is locked or reported, so the item can be tried
    // again.
    Tweens::localRotate(t, startRot, kTurnTime);
    return;
  }
  Level30* l = level();
  // Read once, before the report: OnItemPlaced may move the level on, and the branches below must
  // still act for the step in which the drop happened.
  Step step = l ? l->currentStep() : Step::TrashCollection;
  isPlaced = true;
  isInsideCollider = false;
  GameObject* zone = currentTarget.get();
  // The zone is switched off but not destroyed, so its transform can still be read for the move
  // below.
  if (tar_disable) {
    kit::safely("zone off", [zone] {
      if (auto* c = zone->getComponent<Collider2D>()) c->setEnabled(false);
      zone->setActive(false);
    });
  }
  // Must come before the tweens below are started, because lockItem kills the tweens on the drag's
  // transform and would stop them too.
  lockItem();

  // The return step aims at the recorded home pose, wherever the zone lies; only the scale still
  // comes from the zone.
  Vec3 to = step == Step::ReturnToStart ? startPos : zone->transform().position();
  Quat turn = step == Step::ReturnToStart ? startRot : zone->transform().localRotation();
  // The turn is the last to finish, at 0.4 + 0.5 = 0.9 s, after the scale at 0.45 s and the plain
  // move at 0.3 s.
  if (rotateOnPick) Tweens::rotate(t, turn, kTurnTime).setDelay(kTurnDelay);
  Tweens::scale(t, zone->transform().localScale(), kScaleTime).setDelay(kScaleDelay);
  // The item travels to the target's z and is then set to this depth, the drag's start depth, or
  // without a drag the depth it had at the release.
  float depth = d ? d->startPos.z : t->position().z;
  // The callbacks run after this method has returned, so they hold a Ref and test it in case the
  // item is gone by then.
  Ref<Transform> self = t;
  auto settleDepth = [self, depth] {
    if (Transform* it = self.get()) {
      Vec3 p = it->position();
      Tweens::move(it, {p.x, p.y, depth}, kDepthTime);
    }
  };
  if (step == Step::FinalPlacement && jumpPlacement) {
    // The hop first changes only y, up to 0.5 above the spot in 0.15 s, then after 0.05 s goes to
    // the spot in 0.2 s. For a spot at y = 2 the item rises to 2.5, and it lands 0.4 s after the
    // release.
    Tweens::moveY(t, to.y + kHopHeight, kHopUpTime).onComplete([self, to, settleDepth] {
      if (Transform* it = self.get())
        Tweens::move(it, to, kHopDownTime).setDelay(kHopDownDelay).onComplete(settleDepth);
    });
  } else {
    Tweens::move(t, to, kMoveTime).setDelay(kMoveDelay).onComplete(settleDepth);
  }

  // The sink steps below overwrite x and y of the drag's start, so the return step has to put the
  // recorded position back.
  if (d && isUtensil() && (step == Step::ReturnToStart || step == Step::SoapApplication))
    d->startPos = startPos;
  if (d && dirtSprite && (step == Step::SinkWaterAndPlacement || step == Step::Rinse)) {
    FadeDirtWater();
    if (sinkTarget) {
      Vec3 sink = sinkTarget->transform().position();
      // Only x and y are taken from the sink; z is kept because each drop reads its final depth
      // from it.
      d->startPos.x = sink.x;
      d->startPos.y = sink.y;
    }
  }
  // The foam object is also switched off when this fade ends, not left active at alpha 0.
  if (step == Step::Rinse) fadeLayer(foamSprite, 0, kRinseFoamFadeTime, true);
  placeFeedback();
  // Reported after the lock and the tweens, since the level may answer by freeing the item for its
  // next step, and a lock after that would hold it fast.
  ItemPlaced();
  if (step == Step::FinalPlacement) finalPutAway();
}

void Level30_Placeitem::ItemPlaced() {
  // The level has counted the item before the listeners of OnCompleteEvent run.
  if (Level30* l = level()) l->OnItemPlaced(*this, itemType);
  OnCompleteEvent.invoke();
}

void Level30_Placeitem::placeFeedback() const {
  playPlaceClip();
  if (vibrateOnPlace)
    kit::safely("haptics", [] {
      if (VibrationManager* v = VibrationManager::instance.get()) v->MediumImpact();
    });
}

// The last put-away of a utensil: its group counts down (the group's event when it empties),
// its sorting order moves under the cabinet's doors, and 0.2 s later it joins the cabinet's
// list, hidden and shown with the doors from then on. Hook utensils stay outside.
void Level30_Placeitem::finalPutAway() {
  Level30* l = level();
  BasicDrag* d = Tool.get();
  if (!l || !d) return;
  // An unlisted object gives -1, which matches none of the special entries, so it is handled by
  // its partNo alone.
  int index = l->utensilIndex(&d->gameObject());
  SpriteRenderer* sr = d->thisSR.get();
  auto countDown = [l](int& left, const char* part) {
    // The event goes out only on the change from 1 to 0. A group of 3 counts 3, 2, 1 and the third
    // call sends it; a counter that starts at 0 goes negative and sends nothing.
    if (left-- == 1) kit::sendStepEvent(l->themeWord(), part);
  };
  bool outside = false;
  for (int k : Level30::kOutsideSpots) outside = outside || index == k;
  if (outside) {
    // These get fixed orders, 0 for entry 26 and -2 for entries 0 and 1, whatever order they had
    // before.
    if (sr) sr->sortingOrder = index == Level30::kOutsideSpots[2] ? 0 : -2;
    countDown(l->sevenA, "7a");
    return;
  }
  switch (partNo) {
    case 1:
      countDown(l->sevenB, "7b");
      break;
    case 2:
      countDown(l->sevenC, "7c");
      break;
    case 3:
      countDown(l->sevenD, "7d");
      break;
    // A partNo of 0 belongs to no group, so nothing counts down, but the utensil still joins the
    // cabinet.
    default:
      break;
  }
  if (sr) {
    // The shift is relative, so utensils keep their order among themselves, apart from the three
    // raised entries. An order of 90 becomes 12, and for entries 14 to 16 it becomes 23.
    sr->sortingOrder -= kCabinetOrderDrop;
    for (int k : kRaisedEntries)
      if (index == k) sr->sortingOrder += kRaisedInCabinet;
  }
  Ref<Level30_Placeitem> self = this;
  Tweens::delayedCall(
      kCabinetJoinDelay,
      [self] {
        Level30_Placeitem* p = self.get();
        // Tested again after the delay, so a utensil freed in the meantime is not listed.
        if (!p || !p->isPlaced) return;
        Level30* lv = p->level();
        // The parent is listed, not this object, so the whole utensil is hidden with the doors.
        if (lv && p->gameObject().parent()) lv->cabnetItemList.push_back(p->gameObject().parent());
      },
      this);
}

// ---------------------------------------------------------------- resets between steps

void Level30_Placeitem::freeItem() {
  // While this flag is set, both PlaceItem and the zone contact ignore the item, so the next step
  // could not accept it.
  isPlaced = false;
  if (BasicDrag* d = Tool.get()) {
    if (auto* c = d->getComponent<Collider2D>()) c->setEnabled(true);
    d->setEnabled(true);
    d->canDrag = true;
  }
}

void Level30_Placeitem::lockItem() {
  BasicDrag* d = Tool.get();
  if (!d) return;
  if (auto* c = d->getComponent<Collider2D>()) c->setEnabled(false);
  d->setEnabled(false);
  d->canDrag = false;
  d->isDragging = false;
  // Stops a pick-up turn that may still be running, up to 0.5 s after the press, from working
  // against the placement tweens. The isPlaced flag is left to the caller.
  Tweens::kill(&d->transform());
}

void Level30_Placeitem::ResetForRinseStep() {
  if (!isUtensil()) return;
  freeItem();
  Level30* l = level();
  // With this flag set the utensil takes the look that ApplySoap leaves, foam at 1 and dirt at 0,
  // in about 0.002 s instead of 2 s.
  if (l && l->skipWaterStep) {
    Ref<Level30_Placeitem> self = this;
    Tweens::delayedCall(
        kSkipFadeDelay,
        [self] {
          if (Level30_Placeitem* p = self.get()) {
            fadeLayer(p->foamSprite, 1, kSkipFadeTime);
            fadeLayer(p->dirtSprite, 0, kSkipFadeTime);
          }
        },
        this);
  }
  UpdateTarget();
}

void Level30_Placeitem::ResetForReturnToStart() {
  if (!isUtensil()) return;
  freeItem();
  UpdateTarget();
}

void Level30_Placeitem::ResetForSoapStep() {
  if (!isUtensil()) return;
  Ref<Level30_Placeitem> self = this;
  // The longest tween of a return drop ends at 0.9 s, so one begun just before this call is over
  // when the lock comes at 1 s.
  Tweens::delayedCall(
      kSoapLockDelay,
      [self] {
        Level30_Placeitem* p = self.get();
        if (!p) return;
        // Marked as placed so that releases and zone contacts are ignored while soaping; ApplySoap
        // looks only at isSoaped, so the sponge still works.
        p->isPlaced = true;
        if (BasicDrag* d = p->Tool.get()) {
          if (auto* c = d->getComponent<Collider2D>()) c->setEnabled(false);
          d->setEnabled(false);
          d->canDrag = false;
        }
        p->isSoaped = false;
        p->UpdateTarget();
      },
      this);
}

void Level30_Placeitem::SetUpSkipStep() {
  if (!isUtensil()) return;
  setAlpha(foamSprite, 0);
  setAlpha(dirtSprite, 1);
  Ref<GameObject> foam = foamSprite;
  // The foam's alpha is already 0, so switching the object on shows nothing yet but lets a later
  // fade be seen.
  Tweens::delayedCall(
      kSkipFoamShowDelay, [foam] { kit::setActive(foam, true); }, this);
}

void Level30_Placeitem::ResetForFinalPlacement() {
  if (!isUtensil()) return;
  freeItem();
  // Let go away from its spot, a utensil stays where it was let go.
  if (BasicDrag* d = Tool.get()) d->canReturn = false;
  // The rinse's 2 s foam fade may still be running when this step begins; switching both layers
  // off ends their show at once.
  kit::setActive(foamSprite, false);
  kit::setActive(dirtSprite, false);
  UpdateTarget();
}

void Level30_Placeitem::FadeDirtWater() {
  Level30* l = level();
  // Dirt pales only once the water has run; tapActivated stays set after that, also with the tap
  // closed. Half the alpha remains for the soap to remove.
  if (!dirtSprite || !l || !l->tapActivated) return;
  fadeLayer(dirtSprite, kDirtWaterAlpha, kDirtWaterTime);
}

// ---------------------------------------------------------------- layers

void Level30_Placeitem::ChangeItemLayer(SpriteRenderer* renderer) {
  if (!renderer) return;
  BasicDrag* d = Tool.get();
  static const std::vector<Ref<SpriteRenderer>> kNone;
  kit::changeItemLayer(renderer, d ? d->childSprite : kNone, layerNo);
  if (!d || d->childSprite.empty() || !d->childSprite[0]) return;
  Ref<SpriteRenderer> first = d->childSprite[0];
  // The first child picture starts to fade after 1 s, and its object is switched off at 1.5 s.
  Tweens::delayedCall(
      kLayerFadeDelay,
      [first] {
        if (SpriteRenderer* s = first.get())
          Tweens::fade(s, 0, kLayerFadeTime).onComplete([first] {
            if (SpriteRenderer* f = first.get()) f->gameObject().setActive(false);
          });
      },
      this);
}

void Level30_Placeitem::ChangeSpriteLayer(SpriteRenderer* renderer, int order) {
  kit::changeSpriteLayer(renderer, order);
}

void Level30_Placeitem::setAlpha(const Ref<GameObject>& layer, float alpha) {
  if (SpriteRenderer* sr = rendererOf(layer)) {
    // A fade still running would write over the alpha set here, so it is stopped first.
    Tweens::kill(sr);
    Color c = sr->color();
    c.a = alpha;
    sr->setColor(c);
  }
}

void Level30_Placeitem::fadeLayer(const Ref<GameObject>& layer, float alpha, float time,
                                  bool hideAfter) {
  SpriteRenderer* sr = rendererOf(layer);
  if (!sr) return;
  // Keeps one fade to a renderer: a soap fade to 0 started during the water fade to 0.5 replaces
  // it, and the two do not pull against each other.
  Tweens::kill(sr);
  Tween t = Tweens::fade(sr, alpha, time);
  if (hideAfter) {
    Ref<GameObject> o = layer;
    t.onComplete([o] { kit::setActive(o, false); });
  }
}

}  // namespace spruce
