/*
 * Drives the level as a chain in which StartStep arranges the scene for one step, and the player's
 * drops, taps and finished rub surfaces come back through the handlers. The handler that completes
 * a step passes steps_.finishOnce, sends the step event and calls next, which leads to StartStep
 * again after half a second; the sticker step calls finishLevel instead. Shared state is steps_
 * plus a counter for each step that needs several actions. Tools and props used in one step are
 * mostly sent away by the following step's case, so the order of the cases matters as much as
 * their content. The validate method checks the template data that this chain relies on.
 */
#include "game/levels/level33/Level33.h"

#include <algorithm>
#include <set>

#include "engine/core/World.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/AudioController.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/kit/OnClickAction.h"
#include "game/levels/level33/Level33_Ice.h"
#include "game/levels/level33/Level33_Placeitem.h"
#include "game/levels/level33/Level33_ScratchSurface.h"
#include "game/levels/level33/Level33_Shelf.h"
#include "game/levels/level33/Level33_TraysCleaning.h"
#include "game/scratch/PaintDragNew.h"

using namespace engine;

namespace spruce {

// The strings are the names under which template bindings reach these methods, and validate passes
// the same names to kit::checkClick and kit::checkWrapper. Renaming a method is harmless while its
// string stays; changing a string also means changing the bindings and the checks.
SPRUCE_REGISTER(Level33, m("WebCleanComplete", &Level33::WebCleanComplete);
                m("SoapApplyComplete", &Level33::SoapApplyComplete);
                m("SoapFoamComplete", &Level33::SoapFoamComplete);
                m("SoapFoamCleanComplete", &Level33::SoapFoamCleanComplete);
                m("SprayFoamCleanComplete", &Level33::SprayFoamCleanComplete);
                m("Foam2CleanComplete", &Level33::Foam2CleanComplete);
                m("Towel2CleanComplete", &Level33::Towel2CleanComplete);
                m("DoorClosed_R", &Level33::DoorClosed_R);
                m("DoorClosed_L", &Level33::DoorClosed_L);
                m("TrayCleaningComplete", &Level33::TrayCleaningComplete);
                m("IceCleaned", &Level33::IceCleaned); m("PlaceTrays", &Level33::PlaceTrays);
                m("PlaceFood", &Level33::PlaceFood); m("PlaceStickers", &Level33::PlaceStickers);
                m("ScrapeComplete", &Level33::ScrapeComplete);
                m("LevelComplete", &Level33::LevelComplete);)

namespace {
using Step = Level33::LevelStep;

constexpr float kFirstStepDelay = 0.25f;
// Every step that leads to another one waits this long, so work left over from a finished step has
// 0.5 s before the next case of StartStep may move or destroy its objects.
constexpr float kNextStepDelay = 0.5f;
constexpr float kFinishDelay = 0.5f;
constexpr float kBinSlideTime = 0.25f;
// A tool sliding in waits 0.5 s and then moves for 0.5 s, so it arrives 1.0 s after its step
// starts, while the outgoing tool, which has no delay, is gone after 0.5 s. The two slides
// therefore follow each other without overlapping.
constexpr float kToolMoveTime = 0.5f, kToolMoveDelay = 0.5f, kToolAwayX = 10;
constexpr int kIceOrder = 101;
constexpr float kShelfBounce = 0.02f, kShelfBounceTime = 0.2f;
constexpr int kShelfBounceLoops = 3;
// A tapped shelf sinks for 0.75 s, slides away for 0.5 s and is switched off 1.0 s later, 2.25 s
// after the tap in all.
constexpr float kShelfDrop = 0.2f, kShelfDropTime = 0.75f, kShelfAwayX = -10, kShelfAwayTime = 0.5f,
                kShelfOffDelay = 1.0f;
constexpr float kViewSlideTime = 0.5f, kViewSlideDelay = 0.5f, kViewAwayX = 10;
constexpr float kTraySlideTime = 0.5f;
// Placed trays lie between the foods: the food at index kLowFood gets 8, under the trays' 9, and
// the other foods get 10, above them.
constexpr int kPlacedTrayOrder = 9, kPlacedFoodOrder = 10, kLowFoodOrder = 8;
constexpr float kSwapDelay = 0.5f;
constexpr float kCartSlideTime = 0.5f, kCartAwayX = -10;
constexpr float kStickerMoveTime = 0.5f;
// Must stay shorter than kNextStepDelay: the last piece of rubbish changes its order 0.25 s after
// landing and is destroyed 0.5 s after landing, when IceRemoval starts.
constexpr float kTrashOrderDelay = 0.25f;

// Null for an unset reference as well as for an object without the component, so callers need a
// single test.
Collider2D* colliderOf(const Ref<GameObject>& o) {
  return o ? o->getComponent<Collider2D>() : nullptr;
}
SpriteRenderer* rendererOf(const GameObject* o) {
  return o ? o->getComponent<SpriteRenderer>() : nullptr;
}
void setAll(const std::vector<Ref<GameObject>>& list, bool on) {
  for (auto& o : list) kit::setActive(o, on);
}
// Without a tool the shine falls back to the origin rather than stopping the step from ending.
Vec3 positionOf(const PaintDragNew* tool) {
  return tool ? tool->transform().position() : Vec3{};
}
}  // namespace

// Each string ties a data entry to its member, so a name here has to match the template even where
// its spelling differs from the others.
void Level33::fields(Fields& f) {
  Super::fields(f);
  f("trashItems", trashItems);
  f("dustbin", dustbin);
  f("scraper", scraper);
  f("ice_objects", ice_objects);
  f("shelves", shelves);
  f("cleaner", cleaner);
  f("spiderWeb", spiderWeb);
  f("soapTool", soapTool);
  f("soapStep", soapStep);
  f("soapLayer", soapLayer);
  f("soapLayer_backup", soapLayer_backup);
  f("foamTool", foamTool);
  f("foamStep", foamStep);
  f("foamLayer", foamLayer);
  f("grease", grease);
  f("foamTool2", foamTool2);
  f("foamStep2", foamStep2);
  f("foamLayer2", foamLayer2);
  f("foamTool3", foamTool3);
  f("foamStep3", foamStep3);
  f("foamLayer3", foamLayer3);
  f("foamTool4", foamTool4);
  f("foamStep4", foamStep4);
  f("foamLayer4", foamLayer4);
  f("towelTool2", towelTool2);
  f("towelStep2", towelStep2);
  f("foamLayer5", foamLayer5);
  f("blueLayer", blueLayer);
  f("fridge_parent", fridge_parent);
  f("trayClean_obj", trayClean_obj);
  f("trays_clean", trays_clean);
  f("trays_targets", trays_targets);
  f("trays_final", trays_final);
  f("cart", cart);
  f("cart_items", cart_items);
  f("cart_items_targets", cart_items_targets);
  f("cart_animation", cart_animation);
  f("door_col_r", door_col_r);
  f("door_col_l", door_col_l);
  f("door_open_r", door_open_r);
  f("door_close_r", door_close_r);
  f("door_open_l", door_open_l);
  f("door_close_l", door_close_l);
  f("stickers_items", stickers_items);
  f("stickers_targets", stickers_targets);
  f("tapsfx", tapsfx);
  f("doorClosefx", doorClosefx);
}

void Level33::awake() {
  Super::awake();
  // The most recently awakened level is the one that instance refers to.
  instance = this;
}

void Level33::start() {
  startRoutine(startRoutine_());
}

// The view is set up before the wait, so the fridge shows and the tray view is hidden during the
// first 0.25 s. Only then does the first step begin, which makes the rubbish draggable.
Routine Level33::startRoutine_() {
  beginLevel();
  kit::setActive(fridge_parent, true);
  kit::setActive(trayClean_obj, false);
  co_await wait(kFirstStepDelay);
  steps_.start(Step::ItemCollection);
}

// ---------------------------------------------------------------- lookups and small operations

Level33_Placeitem* Level33::placeitemOf(const Ref<GameObject>& item) {
  return item ? item->getComponentInChildren<Level33_Placeitem>(true) : nullptr;
}

// Compares object identity, not names, and returns the first match or -1. A null item would match
// an unset entry, one reason why validate reports unset entries in the lists.
int Level33::indexIn(const std::vector<Ref<GameObject>>& list, const GameObject* item) {
  for (size_t k = 0; k < list.size(); ++k)
    if (list[k].get() == item) return int(k);
  return -1;
}

// The argument is the step to start, not the one that has just ended. Callers come here only after
// finishOnce has let them through, so a step is scheduled once.
void Level33::next(LevelStep after) {
  steps_.startAfter(after, kNextStepDelay);
}

// An unset layer is skipped. With offAfter the layer's object is switched off when the fade ends,
// that is delay plus duration after the call; without it the object stays active even at alpha 0.
void Level33::fade(const Ref<SpriteRenderer>& layer, float alpha, float duration, float delay,
                   bool offAfter) {
  SpriteRenderer* sr = layer.get();
  if (!sr) return;
  // The callback needs its own Ref because layer is only a reference parameter and the fade
  // outlives this call.
  Ref<SpriteRenderer> keep = layer;
  Tween t = Tweens::fade(sr, alpha, duration).setDelay(delay);
  if (offAfter) t.onComplete([keep] { setObjectOff(keep); });
}

void Level33::setObjectOff(const Ref<SpriteRenderer>& layer) {
  if (SpriteRenderer* sr = layer.get()) sr->gameObject().setActive(false);
}

// Component, drag flag and collider are switched together, so a locked tool neither starts a drag
// nor catches presses meant for something else. Locking also ends a drag in progress; unlocking
// never starts one.
void Level33::setToolLocked(PaintDragNew* tool, bool locked) {
  if (!tool) return;
  tool->setEnabled(!locked);
  tool->canDrag = !locked;
  if (locked) tool->isDragging = false;
  // The tool's own collider reference is preferred, with a lookup on the object for a tool whose
  // reference is not set.
  Collider2D* c = tool->thisCollider.get();
  if (!c) c = tool->getComponent<Collider2D>();
  if (c) c->setEnabled(!locked);
}

// The object is switched on at once, but the slide starts only after the delay. This method does
// not lock the tool: the cleaner waits for the unlock on arrival because earlier steps locked it.
// Tools brought in with false keep whatever lock state they had.
void Level33::moveIn(PaintDragNew* tool, bool unlockOnArrival) {
  if (!tool) return;
  tool->gameObject().setActive(true);
  Tween t = Tweens::moveX(&tool->transform(), 0, kToolMoveTime).setDelay(kToolMoveDelay);
  if (unlockOnArrival) {
    Ref<PaintDragNew> keep = tool;
    // Both the level and the tool are tested again when the slide ends, a full second after the
    // call.
    Ref<Level33> self = this;
    t.onComplete([self, keep] {
      if (self && keep) self->setToolLocked(keep.get(), false);
    });
  }
}

// The object stays active until the slide is over; switching it off straight away would make the
// tool vanish on the spot.
void Level33::moveOut(PaintDragNew* tool) {
  if (!tool) return;
  Ref<GameObject> go = &tool->gameObject();
  Tweens::moveX(&tool->transform(), kToolAwayX, kToolMoveTime).onComplete([go] {
    kit::setActive(go, false);
  });
}

// The shelf component and its collider go on and off together. Only ShelfRemoval turns them on,
// and the steps around it turn them off, so that a press cannot use up a shelf outside its step.
void Level33::setShelvesLive(bool on) {
  for (auto& s : shelves) {
    if (!s) continue;
    if (auto* shelf = s->getComponent<Level33_Shelf>()) shelf->setEnabled(on);
    if (Collider2D* c = colliderOf(s)) c->setEnabled(on);
  }
}

// ---------------------------------------------------------------- steps

void Level33::StartStep(LevelStep step) {
  // Has to come before the switch: the placeTray case calls PlaceTrays, which returns without
  // doing anything unless steps_ is already in that step.
  steps_.enter(step);
  switch (step) {
    case Step::ItemCollection:
      if (GameObject* bin = dustbin.get()) {
        Tweens::localMoveX(&bin->transform(), 0, kBinSlideTime);
        bin->setActive(true);
      }
      // Drop, drag and collider are all enabled here, since a piece of rubbish needs each of them
      // to be picked up and to report its landing.
      for (auto& t : trashItems) {
        if (!t) continue;
        if (Level33_Placeitem* p = placeitemOf(t)) p->setEnabled(true);
        if (auto* d = t->getComponent<BasicDrag>()) {
          d->setEnabled(true);
          d->canDrag = true;
        }
        if (Collider2D* c = colliderOf(t)) c->setEnabled(true);
      }
      setShelvesLive(false);
      kit::setActive(spiderWeb, false);
      kit::setActive(foamStep, false);
      kit::setActive(soapStep, false);
      kit::setActive(foamStep2, false);
      break;
    case Step::IceRemoval:
      // The destroyed objects were also in AllDrags, which is why validate insists that they stand
      // at its end.
      for (auto& t : trashItems)
        if (t) World::get().destroy(t.get());
      // The bin leaves together with its parent when it has one, so that whatever shares the
      // parent goes with it. The destruction waits for the end of the slide.
      if (GameObject* bin = dustbin.get()) {
        GameObject* holder = bin->parent() ? bin->parent() : bin;
        Ref<GameObject> keep = holder;
        Tweens::moveX(&holder->transform(), kToolAwayX, kToolMoveTime).onComplete([keep] {
          if (keep) World::get().destroy(keep.get());
        });
      }
      if (GameObject* s = scraper.get()) {
        s->setActive(true);
        Tweens::moveX(&s->transform(), 0, kToolMoveTime).setDelay(kToolMoveDelay);
      }
      // The lumps become touchable only now, and are drawn at kIceOrder from here on.
      for (auto& ice : ice_objects) {
        if (Collider2D* c = colliderOf(ice)) c->setEnabled(true);
        if (SpriteRenderer* sr = rendererOf(ice.get())) sr->sortingOrder = kIceOrder;
      }
      setShelvesLive(false);
      setToolLocked(cleaner.get(), true);
      kit::setActive(spiderWeb, false);
      break;
    case Step::ShelfRemoval:
      if (GameObject* s = scraper.get()) {
        // The scraper's slide in lasts until 1.0 s into the ice step. Killing what is left of it
        // keeps two tweens from pulling the same transform in opposite directions.
        Tweens::kill(&s->transform());
        Ref<GameObject> keep = scraper;
        Tweens::moveX(&s->transform(), kToolAwayX, kToolMoveTime).onComplete([keep] {
          if (keep) World::get().destroy(keep.get());
        });
      }
      setShelvesLive(true);
      // The small nudge marks the shelves as the next thing to press. It moves the same y as the
      // drop in OnShelfTapped, which therefore kills it first.
      for (auto& s : shelves)
        if (s)
          Tweens::moveY(&s->transform(), kShelfBounce, kShelfBounceTime)
              .setRelative()
              .setLoops(kShelfBounceLoops, LoopType::Yoyo);
      setToolLocked(cleaner.get(), true);
      kit::setActive(spiderWeb, false);
      break;
    case Step::WebCleaning:
      setShelvesLive(false);
      moveIn(cleaner.get(), true);
      kit::setActive(spiderWeb, true);
      break;
    case Step::soapApply:
      // The player may still be holding the cleaner when the web is done, so the drag is ended and
      // the tool locked before it slides out; otherwise the drag could work against the slide.
      if (PaintDragNew* c = cleaner.get()) {
        c->isDragging = false;
        setToolLocked(c, true);
        moveOut(c);
      }
      moveIn(soapTool.get(), true);
      kit::setActive(soapStep, true);
      fade(soapLayer, 1, 0.1f);
      break;
    case Step::foamSoap:
      moveOut(soapTool.get());
      moveIn(foamTool.get(), false);
      kit::setActive(foamStep, true);
      fade(soapLayer_backup, 1, 1.0f);
      fade(foamLayer, 1, 0.1f);
      break;
    case Step::cleanFoam:
      moveOut(foamTool.get());
      moveIn(foamTool2.get(), false);
      kit::setActive(foamStep2, true);
      // The old foam takes 3 s to disappear while the next layer is fully in after 1 s, so the two
      // cross over. The callback in fade switches the old one off by itself, whichever step is
      // running by then.
      fade(foamLayer, 0, 3.0f, 0, true);
      fade(foamLayer2, 1, 1.0f);
      fade(soapLayer_backup, 0, 0.15f);
      break;
    case Step::sprayFoam:
      moveOut(foamTool2.get());
      moveIn(foamTool3.get(), false);
      kit::setActive(foamStep3, true);
      setObjectOff(foamLayer2);
      fade(foamLayer3, 1, 0.001f);
      break;
    case Step::foam2:
      moveOut(foamTool3.get());
      moveIn(foamTool4.get(), false);
      kit::setActive(foamStep4, true);
      fade(foamLayer4, 1, 1.0f);
      break;
    case Step::cleanFoam2:
      moveOut(foamTool4.get());
      moveIn(towelTool2.get(), false);
      kit::setActive(towelStep2, true);
      setObjectOff(foamLayer3);
      // Starts at 0.55 s and lasts 0.45 s, so this layer is gone at 1.0 s, just as the towel
      // arrives; foamLayer5 is already full at 0.85 s and covers the change.
      fade(foamLayer4, 0, 0.45f, 0.55f, true);
      fade(foamLayer5, 1, 0.85f);
      break;
    case Step::cleanTray:
      moveOut(towelTool2.get());
      kit::setActive(towelStep2, false);
      // Both views use the same delay and duration, so the fridge moves out while the tray view
      // moves in.
      if (GameObject* f = fridge_parent.get())
        Tweens::localMoveX(&f->transform(), kViewAwayX, kViewSlideTime).setDelay(kViewSlideDelay);
      if (GameObject* v = trayClean_obj.get()) {
        v->setActive(true);
        Tweens::localMoveX(&v->transform(), 0, kViewSlideTime).setDelay(kViewSlideDelay);
      }
      break;
    case Step::placeTray:
      if (GameObject* f = fridge_parent.get())
        Tweens::localMoveX(&f->transform(), 0, kViewSlideTime).setDelay(kViewSlideDelay);
      // The tray view goes off at once, whereas the fridge starts back only after the slide's
      // delay.
      kit::setActive(trayClean_obj, false);
      setAll(trays_clean, true);
      setAll(trays_targets, true);
      // This first call does not stand for a placed tray; it brings in tray 0. From then on each
      // landing brings in the next one.
      PlaceTrays();
      break;
    case Step::placeFood:
      setAll(cart_items, true);
      setAll(cart_items_targets, true);
      // Only the cart is moved; foods parented to it ride along, and each is detached when it
      // lands.
      if (Transform* c = cart.get()) Tweens::localMoveX(c, 0, kCartSlideTime);
      break;
    case Step::closeDoor:
      // The doors' colliders are off until here, which together with the step test in the handlers
      // keeps early taps from closing a door.
      if (Collider2D* c = door_col_r.get()) c->setEnabled(true);
      if (Collider2D* c = door_col_l.get()) c->setEnabled(true);
      if (Transform* c = cart.get()) Tweens::localMoveX(c, kCartAwayX, kCartSlideTime);
      break;
    case Step::applySticker:
      // Loops over kStickers while PlaceStickers counts to the length of stickers_items; the two
      // agree because validate asks for exactly that many entries.
      for (size_t k = 0; k < kStickers; ++k) {
        if (auto* s = kit::at(stickers_items, int(k), "Level33", "stickers_items"))
          if (GameObject* go = s->get()) {
            go->setActive(true);
            Tweens::moveX(&go->transform(), 0, kStickerMoveTime);
          }
        if (auto* t = kit::at(stickers_targets, int(k), "Level33", "stickers_targets"))
          kit::setActive(*t, true);
      }
      break;
  }
}

// ---------------------------------------------------------------- drops

void Level33::OnItemPlaced(Level33_Placeitem& item, const std::string& type) {
  // All drops the level reacts to carry this type, trays, foods and stickers included. What was
  // dropped is told from the current step and its list, not from the type.
  if (type != "trash") return;
  BasicDrag* drag = item.Tool.get();
  // The drop component may sit on a child, so the listed object is the one carrying the drag tool,
  // or the parent when no tool is set. An object that is not in the current step's list is ignored
  // below.
  GameObject* dragged = drag ? &drag->gameObject() : item.gameObject().parent();
  Vec3 at = item.transform().position();
  switch (steps_.current()) {
    case Step::ItemCollection: {
      if (indexIn(trashItems, dragged) < 0) return;
      ++itemsPlaced;
      Ref<GameObject> keep = dragged;
      Tweens::delayedCall(
          kTrashOrderDelay,
          [keep] {
            if (SpriteRenderer* sr = rendererOf(keep.get())) sr->sortingOrder = 0;
          },
          this);
      // The count is tested first because finishOnce marks the step as finished; calling it
      // earlier would end the step with rubbish still lying about.
      if (itemsPlaced >= int(trashItems.size()) && steps_.finishOnce(Step::ItemCollection)) {
        sendStepEvent("1");
        setHint(1);
        next(Step::IceRemoval);
      }
      break;
    }
    case Step::placeTray: {
      const int k = indexIn(trays_clean, dragged);
      if (k < 0) return;
      ShineCompletion(at);
      if (SpriteRenderer* sr = rendererOf(dragged)) sr->sortingOrder = kPlacedTrayOrder;
      // The tray at index 3 stays visible for 0.5 s after landing, then both switches happen in
      // one callback, so there is no moment without a picture.
      if (k == kLastTray) {
        Ref<GameObject> keep = dragged;
        Ref<GameObject> final = trays_final;
        Tweens::delayedCall(
            kSwapDelay,
            [keep, final] {
              kit::setActive(keep, false);
              kit::setActive(final, true);
            },
            this);
      }
      PlaceTrays();
      break;
    }
    case Step::placeFood: {
      const int k = indexIn(cart_items, dragged);
      if (k < 0) return;
      ShineCompletion(at);
      // The cart slides to x -10 in the closeDoor step. A food still parented to it would leave
      // the fridge with it.
      if (dragged) dragged->setParent(nullptr);
      if (SpriteRenderer* sr = rendererOf(dragged))
        sr->sortingOrder = k == kLowFood ? kLowFoodOrder : kPlacedFoodOrder;
      // A food with a settled picture gives way to it; the others stay where they landed.
      if (size_t(k) < kAnimatedFoods && size_t(k) < cart_animation.size()) {
        // Food and settled picture are paired by index: cart_items[2] gives way to
        // cart_animation[2]. Foods from index 4 on skip this.
        Ref<GameObject> keep = dragged;
        Ref<GameObject> settled = cart_animation[size_t(k)];
        Tweens::delayedCall(
            kSwapDelay,
            [keep, settled] {
              kit::setActive(keep, false);
              kit::setActive(settled, true);
            },
            this);
      }
      PlaceFood();
      break;
    }
    case Step::applySticker:
      if (indexIn(stickers_items, dragged) < 0) return;
      ShineCompletion(at);
      PlaceStickers();
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- counters

void Level33::IceCleaned() {
  // Reports from another step, or after this one has ended, leave the counter untouched.
  if (!steps_.in(Step::IceRemoval) || steps_.finished(Step::IceRemoval)) return;
  ++iceCleaned;
  if (iceCleaned >= int(ice_objects.size())) ScrapeComplete();
}

// Ends the ice step, usually from the last IceCleaned but also callable by name, so finishOnce is
// the guard here and not the counter. The scraper is frozen at once and slides away only when the
// shelves' step starts.
void Level33::ScrapeComplete() {
  if (!steps_.finishOnce(Step::IceRemoval)) return;
  if (GameObject* s = scraper.get()) {
    if (auto* d = s->getComponent<BasicDrag>()) {
      d->canDrag = false;
      d->isDragging = false;
    }
    if (Collider2D* c = colliderOf(scraper)) c->setEnabled(false);
    ShineCompletion(s->transform().position());
  }
  sendStepEvent("2");
  next(Step::ShelfRemoval);
}

// Brings in the next tray on each call and ends the step on the call after the last one. With four
// trays the call from StartStep brings in tray 0, the first three landings bring in trays 1 to 3,
// and the fourth landing finds trayPlaced at 4 and finishes.
void Level33::PlaceTrays() {
  if (!steps_.in(Step::placeTray) || steps_.finished(Step::placeTray)) return;
  // Here trayPlaced counts trays brought in, not trays landed, so it also serves as the index of
  // the next tray.
  if (trayPlaced < int(trays_clean.size())) {
    if (GameObject* tray = trays_clean[size_t(trayPlaced)].get())
      Tweens::localMoveX(&tray->transform(), 0, kTraySlideTime);
    ++trayPlaced;
    return;
  }
  if (!steps_.finishOnce(Step::placeTray)) return;
  sendStepEvent("13");
  setHint(5);
  next(Step::placeFood);
}

// Unlike PlaceTrays, this counts landings only: with six foods the sixth call ends the step.
void Level33::PlaceFood() {
  if (!steps_.in(Step::placeFood) || steps_.finished(Step::placeFood)) return;
  ++foodPlaced;
  if (foodPlaced < int(cart_items.size()) || !steps_.finishOnce(Step::placeFood)) return;
  sendStepEvent("14");
  setHint(6);
  next(Step::closeDoor);
}

// The last counter of the level: its final call goes to finishLevel, so no further step is
// scheduled.
void Level33::PlaceStickers() {
  if (!steps_.in(Step::applySticker) || steps_.finished(Step::applySticker)) return;
  ++stickerApplied;
  if (stickerApplied < int(stickers_items.size()) || !steps_.finishOnce(Step::applySticker)) return;
  sendStepEvent("16");
  finishLevel(kFinishDelay, false);
}

// ---------------------------------------------------------------- taps

void Level33::OnShelfTapped(GameObject& shelf) {
  if (!steps_.in(Step::ShelfRemoval) || steps_.finished(Step::ShelfRemoval)) return;
  if (indexIn(shelves, &shelf) < 0) return;
  if (tapsfx)
    kit::safely("shelf sound", [this] {
      if (AudioController* a = AudioController::instance.get()) a->PlayAnySfx(2, tapsfx, 0);
    });
  // Shelf and collider are switched off before any animation, so a second press on a sinking shelf
  // cannot be counted again.
  if (auto* s = shelf.getComponent<Level33_Shelf>()) s->setEnabled(false);
  if (auto* c = shelf.getComponent<Collider2D>()) c->setEnabled(false);
  Transform* t = &shelf.transform();
  ShineCompletion(t->position());
  // The nudge from ShelfRemoval may still be running. Killing it before y is read gives the drop a
  // fixed start: a shelf at y 1.5 sinks to 1.3.
  Tweens::kill(t);
  Ref<GameObject> keep = &shelf;
  // The stages are chained through callbacks, so the sideways slide starts only once the shelf has
  // dropped, and the object is tested again because it may be gone by then.
  Tweens::moveY(t, t->position().y - kShelfDrop, kShelfDropTime).onComplete([keep] {
    GameObject* s = keep.get();
    if (!s) return;
    Tweens::moveX(&s->transform(), kShelfAwayX, kShelfAwayTime).onComplete([keep] {
      Tweens::delayedCall(
          kShelfOffDelay, [keep] { kit::setActive(keep, false); }, keep.get());
    });
  });
  // Taps are counted, not finished animations. The web step can thus begin 0.5 s after the last
  // tap, while that shelf is still in its 0.75 s drop.
  ++shelvesTapped;
  if (shelvesTapped >= int(shelves.size()) && steps_.finishOnce(Step::ShelfRemoval)) {
    sendStepEvent("3");
    next(Step::WebCleaning);
  }
}

// Swaps the open picture for the closed one, and disables the collider so the door takes no more
// taps. The soundFirst flag only decides whether the sound is asked for before or after the swap.
void Level33::closeDoor(const Ref<GameObject>& open, const Ref<GameObject>& closed,
                        const Ref<Collider2D>& collider, bool soundFirst) {
  auto sound = [this] {
    if (!doorClosefx) return;
    kit::safely("door sound", [this] {
      if (AudioController* a = AudioController::instance.get()) a->PlayAnySfx(2, doorClosefx, 0);
    });
  };
  if (soundFirst) sound();
  kit::setActive(open, false);
  kit::setActive(closed, true);
  if (Collider2D* c = collider.get()) c->setEnabled(false);
  ++doorClosed;
  if (!soundFirst) sound();
  // Two doors make the step complete, in either order; the first one closed only raises the
  // counter to 1.
  if (doorClosed > 1 && steps_.finishOnce(Step::closeDoor)) {
    sendStepEvent("15");
    next(Step::applySticker);
  }
}

// The closed picture doubles as the record that this door is done, so a repeated call cannot count
// the same door twice and end the step with the other one open.
void Level33::DoorClosed_R() {
  if (!steps_.in(Step::closeDoor) || (door_close_r && door_close_r->activeSelf())) return;
  closeDoor(door_open_r, door_close_r, door_col_r, false);
}

void Level33::DoorClosed_L() {
  if (!steps_.in(Step::closeDoor) || (door_close_l && door_close_l->activeSelf())) return;
  closeDoor(door_open_l, door_close_l, door_col_l, true);
}

// ---------------------------------------------------------------- rub steps

bool Level33::rubDone(LevelStep step, const char* part, PaintDragNew* tool) {
  // The common ending of a rub step. Scheduling the following step is left to the caller, because
  // some callers start fades of their own in between; they must do so only when this returns true.
  if (!steps_.finishOnce(step)) return false;
  sendStepEvent(part);
  ShineCompletion(positionOf(tool));
  return true;
}

void Level33::WebCleanComplete() {
  if (rubDone(Step::WebCleaning, "4", cleaner.get())) next(Step::soapApply);
}

// Written out instead of using rubDone because the hint changes between the event and the shine.
void Level33::SoapApplyComplete() {
  if (!steps_.finishOnce(Step::soapApply)) return;
  sendStepEvent("5");
  setHint(2);
  ShineCompletion(positionOf(soapTool.get()));
  next(Step::foamSoap);
}

// The soap layer is not faded: it is switched off when the grease has faded out, 1.0 s from here
// and thus 0.5 s into the cleanFoam step. Both stay on if no grease is set.
void Level33::SoapFoamComplete() {
  if (!rubDone(Step::foamSoap, "6", foamTool.get())) return;
  if (SpriteRenderer* g = grease.get()) {
    Ref<SpriteRenderer> keepGrease = grease, keepSoap = soapLayer;
    Tweens::fade(g, 0, 1.0f).onComplete([keepGrease, keepSoap] {
      setObjectOff(keepGrease);
      setObjectOff(keepSoap);
    });
  }
  next(Step::cleanFoam);
}

void Level33::SoapFoamCleanComplete() {
  if (rubDone(Step::cleanFoam, "7", foamTool2.get())) next(Step::sprayFoam);
}

void Level33::SprayFoamCleanComplete() {
  if (rubDone(Step::sprayFoam, "8", foamTool3.get())) next(Step::foam2);
}

void Level33::Foam2CleanComplete() {
  if (!steps_.finishOnce(Step::foam2)) return;
  sendStepEvent("9");
  // The break is asked for before the hint changes and the next step is scheduled.
  kit::requestCoffeeBreak(kCoffeeBreakToggle);
  setHint(3);
  ShineCompletion(positionOf(foamTool4.get()));
  next(Step::cleanFoam2);
}

void Level33::Towel2CleanComplete() {
  if (!rubDone(Step::cleanFoam2, "10", towelTool2.get())) return;
  // Takes 0.25 s, so the last layer is switched off before cleanTray starts to move the fridge at
  // all.
  fade(foamLayer5, 0, 0.25f, 0, true);
  next(Step::cleanTray);
}

// Called when the tray view is done. The part jumps from 10 to 12 because the tray view sends the
// one between, so from here on the part is the step's enum value plus two: cleanTray is 10 and
// sends 12, applySticker is 14 and sends 16.
void Level33::TrayCleaningComplete() {
  if (!steps_.finishOnce(Step::cleanTray)) return;
  sendStepEvent("12");
  fade(blueLayer, 0, 2.0f);
  setHint(4);
  next(Step::placeTray);
}

// ---------------------------------------------------------------- template checks

// What the steps count on: the rubbish and the scraper, which the level destroys, at the end of
// AllDrags (the game's walks over it stop at the first empty entry), the scraper first; every
// lump, food and drop listed and typed as the level reacts to them; two stickers; the trays the
// tray step needs; shelves and doors that no press can use up before their steps; the tray view
// and each rub step's surface switched off until their steps and bound to their handlers.
void Level33::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  const GameObject& root = gameObject();
  kit::requireEach(problems, {{"dustbin", bool(dustbin)},
                              {"scraper", bool(scraper)},
                              {"fridge_parent", bool(fridge_parent)},
                              {"trayClean_obj", bool(trayClean_obj)},
                              {"trays_final", bool(trays_final)},
                              {"cart", bool(cart)},
                              {"door_col_r", bool(door_col_r)},
                              {"door_col_l", bool(door_col_l)}});
  // The steps skip most unset entries quietly but still count list lengths, so a gap would leave a
  // counter waiting for an object that cannot report.
  for (auto* list : {&trashItems, &ice_objects, &shelves, &trays_clean, &trays_targets, &cart_items,
                     &cart_items_targets, &cart_animation, &stickers_items, &stickers_targets})
    for (size_t k = 0; k < list->size(); ++k)
      if (!(*list)[k]) problems.push_back("a list entry " + std::to_string(k) + " is not set");
  if (HintSprites.size() != size_t(kHints))
    problems.push_back("HintSprites has " + std::to_string(HintSprites.size()) + " pictures, not " +
                       std::to_string(kHints));

  // The destroyed items last in AllDrags: the scraper, then every piece of rubbish.
  std::vector<const GameObject*> doomed{scraper.get()};
  for (auto& t : trashItems) doomed.push_back(t.get());
  if (AllDrags.size() < doomed.size()) {
    problems.push_back("AllDrags is shorter than the scraper and the rubbish it must end with");
  } else {
    // With six pieces of rubbish and 20 entries in AllDrags the tail starts at 20 - 7 = 13: the
    // scraper must be entry 13 and the rubbish must fill 14 to 19.
    const size_t tail = AllDrags.size() - doomed.size();
    auto at = [&](size_t k) -> const GameObject* {
      return AllDrags[k] ? &AllDrags[k]->gameObject() : nullptr;
    };
    if (at(tail) != scraper.get())
      problems.push_back(
          "AllDrags must end with the scraper and then the rubbish (the level "
          "destroys them, and the game stops at the first empty entry)");
    // A set, because the order of the rubbish among itself does not matter.
    std::set<const GameObject*> rest;
    for (size_t k = tail + 1; k < AllDrags.size(); ++k) rest.insert(at(k));
    for (auto& t : trashItems)
      if (t && !rest.count(t.get()))
        problems.push_back("rubbish '" + t->name + "' is not among the last entries of AllDrags");
  }

  // Ice: each lump listed once, and every lump of the level listed.
  std::set<const GameObject*> ice;
  // The length of ice_objects is the target of IceCleaned, so a lump listed twice raises it above
  // the number of lumps, and an unlisted lump makes the step end too early.
  for (auto& o : ice_objects)
    if (o && !ice.insert(o.get()).second)
      problems.push_back("ice lump '" + o->name + "' is listed twice in ice_objects");
  for (const Level33_Ice* l : root.getComponentsInChildren<Level33_Ice>(true)) {
    if (!ice.count(&l->gameObject()))
      problems.push_back("ice lump '" + l->gameObject().name + "' is missing from ice_objects");
    if (l->scraper.get() != scraper.get())
      problems.push_back("ice lump '" + l->gameObject().name + "' waits for another scraper");
  }
  for (auto& o : ice_objects)
    if (o && !o->getComponent<Level33_Ice>())
      problems.push_back("ice_objects entry '" + o->name + "' has no Level33_Ice");

  // Drops: typed "trash" with a place, and every food of the cart listed.
  for (const Level33_Placeitem* p : root.getComponentsInChildren<Level33_Placeitem>(true)) {
    const std::string who = p->gameObject().parent() ? p->gameObject().parent()->name : "?";
    if (p->itemType != "trash")
      problems.push_back("the drop of '" + who + "' is a '" + p->itemType +
                         "'; the level reacts only to \"trash\"");
    if (!p->dustbin) problems.push_back("the drop of '" + who + "' has no place (dustbin)");
  }
  auto drops = [&](const std::vector<Ref<GameObject>>& list, const char* name) {
    for (auto& o : list)
      if (o && !placeitemOf(o))
        problems.push_back(std::string(name) + " entry '" + o->name + "' has no Level33_Placeitem");
  };
  drops(trashItems, "trashItems");
  drops(trays_clean, "trays_clean");
  drops(cart_items, "cart_items");
  drops(stickers_items, "stickers_items");
  if (Transform* c = cart.get())
    for (const Level33_Placeitem* p :
         c->gameObject().getComponentsInChildren<Level33_Placeitem>(true)) {
      // Finds the food the same way as OnItemPlaced does, so that this check and the drop agree on
      // which object has to be in cart_items.
      const GameObject* food = p->Tool ? &p->Tool->gameObject() : p->gameObject().parent();
      if (indexIn(cart_items, food) < 0)
        problems.push_back("food '" + (food ? food->name : std::string("?")) +
                           "' on the cart is missing from cart_items");
    }
  kit::requireCount(problems, "stickers_items", stickers_items, kStickers);
  kit::requireCount(problems, "stickers_targets", stickers_targets, kStickers);
  // Index kLastTray must exist, or the finished picture would never replace a tray.
  if (trays_clean.size() < kTraysAtLeast)
    problems.push_back("trays_clean has " + std::to_string(trays_clean.size()) +
                       " trays, not at least " + std::to_string(kTraysAtLeast));
  kit::requireCount(problems, "trays_targets", trays_targets, trays_clean.size());
  if (cart_items.size() < kAnimatedFoods)
    problems.push_back("cart_items has fewer than " + std::to_string(kAnimatedFoods) + " foods");
  if (cart_animation.size() < std::min(kAnimatedFoods, cart_items.size()))
    problems.push_back("cart_animation has no entry for each of the first four foods");
  kit::requireCount(problems, "cart_items_targets", cart_items_targets, cart_items.size());

  // Taps that must wait for their steps.
  for (auto& s : shelves) {
    if (!s) continue;
    if (!s->getComponent<Level33_Shelf>())
      problems.push_back("shelf '" + s->name + "' has no Level33_Shelf");
    // A missing collider is reported too, since without one the shelf could not be tapped and the
    // step would not end.
    if (Collider2D* c = colliderOf(s); !c || c->enabled())
      problems.push_back("shelf '" + s->name +
                         "' needs a collider switched off until the shelves' step");
  }
  for (auto [c, name] : {std::pair{&door_col_r, "door_col_r"}, {&door_col_l, "door_col_l"}})
    if (*c && (*c)->enabled())
      problems.push_back(std::string(name) + " must be switched off until the doors' step");
  kit::checkClick(problems, "the right door",
                  door_col_r ? door_col_r->getComponent<OnClickAction>() : nullptr, this,
                  "DoorClosed_R");
  kit::checkClick(problems, "the left door",
                  door_col_l ? door_col_l->getComponent<OnClickAction>() : nullptr, this,
                  "DoorClosed_L");

  // The rub steps' surfaces and the tray view.
  auto surface = [](const Ref<GameObject>& o) -> const ScratchWrapper* {
    // Looks on the object itself, not among its children, so the surface has to sit directly on
    // the step's object.
    return o ? o->getComponent<Level33_ScratchSurface>() : nullptr;
  };
  kit::checkWrapper(problems, "spiderWeb", surface(spiderWeb), this, "WebCleanComplete");
  kit::checkWrapper(problems, "soapStep", surface(soapStep), this, "SoapApplyComplete");
  kit::checkWrapper(problems, "foamStep", surface(foamStep), this, "SoapFoamComplete");
  kit::checkWrapper(problems, "foamStep2", surface(foamStep2), this, "SoapFoamCleanComplete");
  kit::checkWrapper(problems, "foamStep3", surface(foamStep3), this, "SprayFoamCleanComplete");
  kit::checkWrapper(problems, "foamStep4", surface(foamStep4), this, "Foam2CleanComplete");
  kit::checkWrapper(problems, "towelStep2", surface(towelStep2), this, "Towel2CleanComplete");
  if (trayClean_obj && trayClean_obj->activeSelf())
    problems.push_back("trayClean_obj (the tray view) must start switched off");
  const Level33_TraysCleaning* view =
      trayClean_obj ? trayClean_obj->getComponent<Level33_TraysCleaning>() : nullptr;
  if (!view) {
    problems.push_back("trayClean_obj has no Level33_TraysCleaning");
  } else {
    kit::checkClick(problems, "tray1",
                    view->tray1 ? view->tray1->getComponent<OnClickAction>() : nullptr, view,
                    "Tray1Clicked");
    // Each tray tool's surface retires it: its OnComplete reaches the handler of its place.
    const char* handlers[] = {"Tray1Foamed",  "Tray1Cleaned", "Step2FoamedTop",
                              "Tray2Clicked", "Tray2Foamed",  "Tray2Cleaned"};
    // Tools and handlers are matched by position, so the names above must keep the order and
    // number of view->tools(). A change on one side needs the same change on the other.
    auto tools = view->tools();
    auto wrappers = trayClean_obj->getComponentsInChildren<Level33_ScratchSurface>(true);
    for (size_t k = 0; k < tools.size(); ++k) {
      const Level33_ScratchSurface* w = nullptr;
      for (auto* c : wrappers)
        if (tools[k] && c->Tool.get() == tools[k]->getComponent<PaintDragNew>()) w = c;
      // Fails when no surface works with this tool as well as when the surface raises a different
      // handler, so a tool that is unset in the view is reported here too.
      if (!w || !kit::isBound(w->OnComplete, view, handlers[k]))
        problems.push_back(std::string("the surface of the tray tool before ") + handlers[k] +
                           " must raise it when done");
    }
  }
}

}  // namespace spruce
