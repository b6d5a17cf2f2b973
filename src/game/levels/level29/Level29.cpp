/*
 * Runs a kitchen level in which a plugged sink is filled, vegetables are washed and cut, and their
 * pieces are served. Control comes mostly from item and button events bound by name to the
 * handlers registered here. The plug's isInsideCollider gates the tap and decides whether water
 * stays; a filled sink makes the vegetables draggable. Placed pieces and peels bring back the
 * board's and the bin's zones, and the pieces' events raise completeCounter until the level
 * finishes. Because so much rests on bindings in the data, validate checks them at length.
 */
#include "game/levels/level29/Level29.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/core/GameManager.h"
#include "game/core/VibrationManager.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/kit/ScratchStep.h"
#include "game/levels/level29/Knife_Controller.h"
#include "game/levels/level29/Level29CutItem.h"
#include "game/levels/level29/Lvl29PlaceItem.h"
#include "game/levels/level29/Lvl29TapTo.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level29, m("LidPlaced", &Level29::LidPlaced); m("LidRemoved", &Level29::LidRemoved);
                m("TapOn", &Level29::TapOn); m("TapOff", &Level29::TapOff);
                m("TrashPlaced", &Level29::TrashPlaced); m("ItemPlaced", &Level29::ItemPlaced);
                m("TrayPlaced", &Level29::TrayPlaced);
                m("EnableBoardTarget", &Level29::EnableBoardTarget);
                m("AddCompleteCounter", &Level29::AddCompleteCounter);
                m("EnableBinTarget", &Level29::EnableBinTarget);
                m("EnableOnionTarget", &Level29::EnableOnionTarget);
                m("EnableTomatoTarget", &Level29::EnableTomatoTarget);
                m("EnableChilliesTarget", &Level29::EnableChilliesTarget);
                m("EnableCarrotTarget", &Level29::EnableCarrotTarget);
                m("EnableCapsicumTarget", &Level29::EnableCapsicumTarget);
                m("EnableRaddishTarget", &Level29::EnableRaddishTarget);
                m("LevelComplete", &Level29::LevelComplete);)

namespace {
constexpr float kLidLockDelay = 0.5f;
constexpr float kWaterDelay = 0.15f;
constexpr float kWaterFadeIn = 2.0f;
// The water starts to fade 0.25 s after the tap is shut and needs 1 s more, so its object goes off
// about 1.25 s after TapOff.
constexpr float kDrainDelay = 0.25f;
constexpr float kDrainTime = 1.0f;
constexpr float kBinShrinkDelay = 0.15f;
constexpr float kBinShrinkTime = 0.15f;
constexpr float kSpareDelay = 0.05f;
// The spare surface lies this far from the board at least, where no tool tip can reach it.
constexpr float kSpareAway = 4.0f;
// These are the data's field names, and their order is the index used for finalTargets: 0 is
// onionTarget, 5 is RaddishTarget. Moving a name would give that slot another vegetable's zone.
const char* const kFinalTargetNames[Level29::kVegetables] = {"onionTarget",    "TomatoTarget",
                                                             "ChilliesTarget", "CarrotTarget",
                                                             "CapsicumTarget", "RaddishTarget"};
const char* const kVegetableNames[Level29::kVegetables] = {
    "vegetable_1", "vegetable_2", "vegetable_3", "vegetable_4", "vegetable_5", "vegetable_6"};
// Must list the registered handlers that call count(). One left out would add to the counter
// without validate noticing.
const char* const kCountingHandlers[] = {"EnableBoardTarget", "AddCompleteCounter"};

// A null object or one without a collider is passed over, so callers need not test first.
void setCollider(GameObject* go, bool on) {
  if (!go) return;
  if (auto* c = go->getComponent<Collider2D>()) c->setEnabled(on);
}

// The bindings of `e` to the level's counting handlers.
int countingBindings(const Event& e) {
  // A binding to another kind of object is not counted. An event bound to both EnableBoardTarget
  // and AddCompleteCounter gives 2, which is reported for a vegetable's pieces.
  int n = 0;
  for (const EventBinding& b : e.bindings)
    if (dynamic_cast<Level29*>(b.target.get()))
      for (const char* h : kCountingHandlers)
        if (b.method == h) ++n;
  return n;
}
// Compares the method name alone, whatever the binding's target; countingBindings looks at the
// target too.
bool binds(const Event& e, const std::string& method) {
  return std::any_of(e.bindings.begin(), e.bindings.end(),
                     [&](const EventBinding& b) { return b.method == method; });
}
}  // namespace

void Level29::fields(Fields& f) {
  Super::fields(f);
  f("waterClip", waterClip);
  f("Water", Water);
  f("WaterInSink", WaterInSink);
  f("WaterWaves", WaterWaves);
  f("tapUnPress", tapUnPress);
  f("tapPress", tapPress);
  f("lid_drag", lid_drag);
  f("lidDetect", lidDetect);
  // Slot k is read from the name with k + 1, so vegetables[2] comes from "vegetable_3".
  for (int k = 0; k < kVegetables; ++k) f(kVegetableNames[k], vegetables[size_t(k)]);
  f("CuttingBoardTarget", CuttingBoardTarget);
  f("BinTarget", BinTarget);
  for (int k = 0; k < kVegetables; ++k) f(kFinalTargetNames[k], finalTargets[size_t(k)]);
  f("rubsheetManager2", rubsheetManager2);
  f("EraseProgress2", EraseProgress2);
}

// What the flow counts on: one completion count per vegetable and none elsewhere (the level
// completes at the sixth), each vegetable its own sink zone, the board and the bin shown again
// after every use, each letter once on the pieces and on the cuts, the spare surface safe.
void Level29::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!lid_drag || !lidDetect) problems.push_back("the plug (lid_drag, lidDetect) is not set");
  if (!WaterInSink || !Water || !WaterWaves || !tapPress || !tapUnPress)
    problems.push_back(
        "the sink (Water, WaterInSink, WaterWaves, tapPress, tapUnPress) is not set");
  if (!CuttingBoardTarget || !BinTarget) problems.push_back("the board or the bin zone is not set");
  for (int k = 0; k < kVegetables; ++k)
    if (!finalTargets[size_t(k)])
      problems.push_back(std::string(kFinalTargetNames[k]) + " is not set");
  // count() does not stop the sound of a tap left open at the last placement, so the clip has to
  // be in this list.
  if (!waterClip) {
    problems.push_back("waterClip is not set");
  } else if (std::find(DisableSfxOnCompleteFail.begin(), DisableSfxOnCompleteFail.end(),
                       waterClip) == DisableSfxOnCompleteFail.end()) {
    problems.push_back("waterClip is not in DisableSfxOnCompleteFail");
  }

  std::set<const GameObject*> sinkZones;
  for (int k = 0; k < kVegetables; ++k) {
    const std::string name = "vegetable_" + std::to_string(k + 1);
    BasicDrag* v = vegetables[size_t(k)].get();
    if (!v) {
      problems.push_back(name + " is not set");
      continue;
    }
    // Either an enabled collider or canDrag is reported, since EnableDragItem turns both on
    // together once the water has risen.
    auto* c = v->getComponent<Collider2D>();
    if (v->canDrag || (c && c->enabled()))
      problems.push_back(name + " must not be draggable before the sink fills");
    if (v->childSprite.empty() || !v->childSprite[0])
      problems.push_back(name + " has no dirt (childSprite[0])");
    auto* p = v->getComponent<Lvl29PlaceItem>();
    if (!p) {
      problems.push_back(name + " has no Lvl29PlaceItem");
      continue;
    }
    if (p->stepToMove != 2 || !p->changeS_pos)
      problems.push_back(name + " must go sink then board (stepToMove 2, changeS_pos)");
    // insert gives false in second when an earlier vegetable already has this zone.
    if (!sinkZones.insert(p->TargetObj.get()).second)
      problems.push_back(name + " shares its sink zone");
    if (p->TargetObj == CuttingBoardTarget) problems.push_back(name + " starts aimed at the board");
  }

  // Tallies by eventIndex. An index outside the range is not counted, so it shows up below as a
  // letter with 0 pieces or 0 cuts.
  std::vector<int> pieces(kVegetables, 0), cuts(kVegetables, 0);
  for (Lvl29PlaceItem* p : gameObject().getComponentsInChildren<Lvl29PlaceItem>(true)) {
    const std::string me = "'" + p->gameObject().name + "'";
    const int counts = countingBindings(p->OnCompleteEvent);
    if (p->isFinalItem) {
      if (p->eventIndex >= 0 && p->eventIndex < kVegetables) ++pieces[size_t(p->eventIndex)];
      if (counts != 1) problems.push_back(me + " (pieces) must give exactly one completion count");
      // The pieces leave the board: its zone is shown again for the next vegetable.
      if (!binds(p->OnCompleteEvent, "EnableBoardTarget"))
        problems.push_back(me + " (pieces) must show the board's zone again");
    } else if (counts != 0) {
      problems.push_back(me + " gives a completion count but is not a vegetable's pieces");
    }
    // The first test keeps an item without a target from matching a bin zone that is not set
    // either.
    if (p->TargetObj && p->TargetObj == BinTarget) {
      bool again =
          std::any_of(p->OnCompleteEvent.bindings.begin(), p->OnCompleteEvent.bindings.end(),
                      [&](const EventBinding& b) {
                        // get_if gives null when the argument is not a string. The argument must
                        // be the peel's own object name, because EnableBinTarget finds the object
                        // to shrink by that name.
                        const std::string* arg = std::get_if<std::string>(&b.arg);
                        return b.method == "EnableBinTarget" && arg && *arg == p->gameObject().name;
                      });
      if (!again) problems.push_back(me + " (peel) must show the bin's zone again");
    }
    // An item with fewer than two moves has no sink stage, so nothing would wash it on the way.
    if (p->stepToMove < 2 && !p->objectCleaned)
      problems.push_back(me + " is not washed and must start objectCleaned");
  }
  for (Lvl29TapTo* t : gameObject().getComponentsInChildren<Lvl29TapTo>(true))
    if (countingBindings(t->OnCompleteEvent) != 0)
      problems.push_back("the button '" + t->gameObject().name + "' gives a completion count");
  for (Level29CutItem* c : gameObject().getComponentsInChildren<Level29CutItem>(true))
    if (c->eventIndex >= 0 && c->eventIndex < kVegetables) ++cuts[size_t(c->eventIndex)];
  for (int k = 0; k < kVegetables; ++k) {
    // Index 0 is "a" and index 5 is "f", the same letters that sendVegetableEvent puts in the step
    // events.
    const std::string letter(1, char('a' + k));
    if (pieces[size_t(k)] != 1)
      problems.push_back("vegetable " + letter + " has " + std::to_string(pieces[size_t(k)]) +
                         " final pieces, not 1");
    if (cuts[size_t(k)] != 1)
      problems.push_back("vegetable " + letter + " has " + std::to_string(cuts[size_t(k)]) +
                         " cut items, not 1");
  }

  for (Knife_Controller* k : gameObject().getComponentsInChildren<Knife_Controller>(true))
    if (BasicDrag* d = k->BasicDrag_.get(); d && d->canDrag)
      problems.push_back("the knife must not be draggable before it is sharpened");

  // Between vegetables the re-armed peeler's old polls measure the spare: it must never reach
  // the peeler's limit.
  RubsheetManager* spare = rubsheetManager2.get();
  if (!spare || !EraseProgress2) {
    problems.push_back("rubsheetManager2 and EraseProgress2 (the spare surface) are not set");
  } else {
    Rubsheet* painter = spare->Card.get();
    if (!painter) problems.push_back("the spare surface has no painter");
    if (spare->InputEnabled || (painter && painter->InputEnabled))
      problems.push_back("the spare surface must start with its input off");
    // Must agree with prepareSpareSurface, which prepares it as a scrub-off surface.
    if (spare->Mode != Rubsheet::ScratchMode::Erase)
      problems.push_back("the spare surface must be a scrub-off (Erase) surface");
    GameObject* card = spare->SpriteCard.get();
    if (!card) {
      problems.push_back("the spare surface has no SpriteCard");
    } else if (CuttingBoardTarget) {
      Vec3 a = card->transform().position(), b = CuttingBoardTarget->transform().position();
      // Measured in x and y only. A spare 3 to the side of the board and 2 above it is about 3.6
      // away and is reported.
      if (std::hypot(a.x - b.x, a.y - b.y) < kSpareAway)
        problems.push_back("the spare surface lies too near the board");
    }
  }
}

void Level29::awake() {
  Super::awake();
  instance = this;
}

void Level29::start() {
  beginLevel();
  // For these first 0.05 s the spare surface is as the data left it, which is why validate insists
  // that its input starts off.
  Tweens::delayedCall(
      kSpareDelay,
      [self = Ref<Level29>(this)] {
        if (Level29* l = self.get()) l->prepareSpareSurface();
      },
      this);
}

// Cleared, input off, away from the board: nothing can rub it, so no poll finds it done.
void Level29::prepareSpareSurface() {
  RubsheetManager* m = rubsheetManager2.get();
  if (!m) return;
  ScratchSurface s{rubsheetManager2, m->Card};
  kit::scratch::prepare(s, SurfaceKind::ScrubOff);
  // Comes last, so the surface ends with its input off whatever the preparation did.
  kit::scratch::setInput(s, false);
}

// Locks the plug in place half a second after it is dropped. The drag is disabled and its collider
// switched off, then the plug's placement is marked as inside its zone, which is the state TapOn
// and TapOff read.
void Level29::LidPlaced() {
  Tweens::delayedCall(
      kLidLockDelay,
      [self = Ref<Level29>(this)] {
        Level29* l = self.get();
        if (!l) return;
        if (BasicDrag* d = l->lid_drag.get()) {
          d->setEnabled(false);
          setCollider(&d->gameObject(), false);
          d->canDrag = false;
          d->canReturn = true;
          d->isPlacedCannotMove = true;
          Transform* t = &d->transform();
          Tweens::to(
              t, [t] { return t->localPosition().z; },
              [t](float z) {
                // Reads the position afresh and changes z alone, so x and y keep whatever another
                // movement gives them. The tween lasts 0.001 s and is in effect a jump to z 5.
                Vec3 p = t->localPosition();
                p.z = z;
                t->setLocalPosition(p);
              },
              5.0f, 0.001f);
        }
        if (Lvl29PlaceItem* p = l->lidDetect.get()) {
          if (GameObject* zone = p->TargetObj.get()) {
            zone->setActive(true);
            setCollider(zone, true);
          }
          p->isPlaced = true;
          // From here on the tap can be opened, and shutting it leaves the water standing.
          p->isInsideCollider = true;
        }
      },
      this);
}

// Opens the tap, but only over a plugged sink; without the plug the press does nothing. The
// pictures, sound and vibration come at once, and the water follows after a delay.
void Level29::TapOn() {
  Lvl29PlaceItem* plug = lidDetect.get();
  if (!plug || !plug->isInsideCollider) return;
  kit::setActive(tapPress, true);
  kit::setActive(Water, true);
  kit::setActive(tapUnPress, false);
  isWaterActive = true;
  if (AudioSource* s = waterClip.get()) s->play();
  if (VibrationManager* v = VibrationManager::instance.get()) v->MediumImpact();
  // The tap may be opened many times, but step event "1" is sent only for the first.
  if (!oneTimeWaterEvent) {
    oneTimeWaterEvent = true;
    sendStepEvent("1");
  }
  Tweens::delayedCall(
      kWaterDelay,
      [self = Ref<Level29>(this)] {
        Level29* l = self.get();
        SpriteRenderer* w = l ? l->WaterInSink.get() : nullptr;
        if (!w) return;
        w->gameObject().setActive(true);
        setCollider(&w->gameObject(), true);
        // Stops a fade still running on the water, so that two tweens do not set its alpha at
        // once.
        Tweens::kill(w);
        kit::setActive(l->WaterWaves, true);
        // The vegetables become draggable when the fade ends, 0.15 + 2.0 = 2.15 s after the tap is
        // opened.
        Tweens::fade(w, 1.0f, kWaterFadeIn).onComplete([self] {
          Level29* lv = self.get();
          if (!lv) return;
          for (auto& v : lv->vegetables) lv->EnableDragItem(v.get(), true);
        });
      },
      this);
}

// Shuts the tap: sound, stream and waves stop in any case, and the sink drains only if the plug is
// out.
void Level29::TapOff() {
  if (AudioSource* s = waterClip.get()) s->stop();
  kit::setActive(tapPress, false);
  kit::setActive(Water, false);
  kit::setActive(WaterWaves, false);
  kit::setActive(tapUnPress, true);
  Lvl29PlaceItem* plug = lidDetect.get();
  // Returning here also leaves isWaterActive true, so the flag can be true with the tap shut as
  // long as the sink is plugged.
  if (plug && plug->isInsideCollider) return;  // the plug keeps the water in
  SpriteRenderer* w = WaterInSink.get();
  // The water's collider goes off at once, before the fade, so the draining water is no longer
  // there for collider checks.
  if (w) setCollider(&w->gameObject(), false);
  isWaterActive = false;
  Tweens::delayedCall(
      kDrainDelay,
      [self = Ref<Level29>(this)] {
        Level29* l = self.get();
        SpriteRenderer* water = l ? l->WaterInSink.get() : nullptr;
        if (!water) return;
        Tweens::kill(water);
        Ref<SpriteRenderer> ref = water;
        // The object is switched off only when the fade is complete; doing it sooner would cut the
        // drain short.
        Tweens::fade(water, 0.0f, kDrainTime).onComplete([ref] {
          if (SpriteRenderer* r = ref.get()) r->gameObject().setActive(false);
        });
      },
      this);
}

// Collider and canDrag are switched together, so an item is never left half enabled by this call.
// Null is ignored.
void Level29::EnableDragItem(BasicDrag* item, bool toggle) {
  if (!item) return;
  setCollider(&item->gameObject(), toggle);
  item->canDrag = toggle;
}

void Level29::ItemPlaced() {
  ++itemsPlace_Count;
  if (itemsPlace_Count >= kVegetables) allItemsPlaced = true;
}

void Level29::TrayPlaced() {
  ++trayPlaced;
  // More than 5 means the sixth tray.
  if (trayPlaced > 5) allTrayPlaced = true;
}

// Shows the board's zone and also adds a completion count. It therefore belongs on an event that
// happens once per vegetable; calling it just to show the board would finish the level early.
void Level29::EnableBoardTarget() {
  if (GameObject* b = CuttingBoardTarget.get()) {
    b->setActive(true);
    setCollider(b, true);
  }
  count();
}

// Adds a count without touching the board's zone.
void Level29::AddCompleteCounter() {
  count();
}

void Level29::count() {
  ++completeCounter;
  // Every count from the sixth on asks for the finish, which runs once per play.
  if (completeCounter >= kCountsToComplete) LevelComplete();
}

// Shrinks away the named object that was dropped in the bin, then shows the bin's zone again for
// the next one. With a delay of 0.15 s and a shrink of 0.15 s the zone is back after about 0.3 s.
// An unknown name is logged and leaves the bin as it is.
void Level29::EnableBinTarget(const std::string& obj) {
  GameObject* placed = nullptr;
  // The first object with the name is taken, so names used as this argument must be unique within
  // the level.
  for (Transform* t : gameObject().getComponentsInChildren<Transform>(true))
    if (t->gameObject().name == obj) {
      placed = &t->gameObject();
      break;
    }
  if (!placed) {
    Log::error("Level29.EnableBinTarget: no object '" + obj + "' in the level");
    return;
  }
  Ref<GameObject> ref = placed;
  Ref<Level29> self = this;
  Tweens::scale(&placed->transform(), 0.0f, kBinShrinkTime)
      .setDelay(kBinShrinkDelay)
      .onComplete([ref, self] {
        // The object is switched off before the level is looked up, so this happens even if the
        // level has gone.
        kit::setActive(ref, false);
        Level29* l = self.get();
        if (!l) return;
        if (GameObject* bin = l->BinTarget.get()) {
          bin->setActive(true);
          setCollider(bin, true);
        }
      });
}

// Here k follows the order of kFinalTargetNames, so 3 shows CarrotTarget. No zone changes if the
// lookup gives null.
void Level29::showFinalTarget(int k) {
  if (auto* t = kit::at(finalTargets, k, "Level29", "the final drop zones"))
    kit::setActive(*t, true);
}

// The hint only moves forward: at hint 4, a call with 3 changes nothing and a call with 6 sets 6.
// Vegetables handled in a different order thus cannot bring back an earlier hint.
void Level29::raiseHint(int n) const {
  GameManager* g = kit::gm();
  if (g && g->HintNumber < n) setHint(n);
}

// Sends the step number followed by the vegetable's letter: step 5 with index 2 gives "5c". An
// index outside the range is logged and nothing is sent.
void Level29::sendVegetableEvent(int step, int index) const {
  if (index < 0 || index >= kVegetables) {
    Log::error("Level29: eventIndex " + std::to_string(index) + " is not 0-5; no step event");
    return;
  }
  // The sum 'a' + index is an int, and the conversion to char makes it append as a letter.
  sendStepEvent(std::to_string(step) + char('a' + index));
}

}  // namespace spruce
