/*
 * Runs a two-step level: a pizza is dragged into a machine and baked, then its slices are sorted.
 * start() runs a short routine that ends in StartBaking, which opens the grill and makes the pizza
 * draggable. The pizza's placement then calls PlacePizzaInMachine, and the end of the grill's
 * closing move starts the bake. The bake walks a fixed timeline whose last beat calls
 * StartShuffling; that spreads the slices and makes them draggable, and each placed slice reports
 * through SlicesPlaced until the count finishes the level. Delayed callbacks hold a Ref to the
 * level and test it first, since they may run after the level is gone.
 */
#include "game/levels/level34/Level34.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level34/Lvl34ItemPlace.h"
#include "game/levels/level34/Lvl34SlicePlace.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level34, m("StartBaking", &Level34::StartBaking);
                m("PlacePizzaInMachine", &Level34::PlacePizzaInMachine);
                m("StartShuffling", &Level34::StartShuffling);
                m("SlicesPlaced", &Level34::SlicesPlaced);)

namespace {
constexpr float kStartWait = 0.05f;
constexpr float kGrillOutY = -6.03f;
constexpr float kGrillTime = 1.0f;
constexpr float kGrillOpensAfter = 1.0f;   // from StartBaking
constexpr float kGrillClosesAfter = 0.5f;  // from PlacePizzaInMachine
constexpr float kSoundUpTime = 0.2f, kSoundDownTime = 0.5f;
// Started by the 1.5 s beat, so the slices are fully visible at 3.5 s, when the machine's sound
// begins to fade.
constexpr float kSliceFadeTime = 2.0f;
constexpr float kBakedOutY = -2.1f, kBakedOutTime = 0.5f;
constexpr float kSpreadAfter = 0.5f, kSpreadTime = 0.5f;
// Both count from StartShuffling, as kSpreadAfter does. The spread runs from 0.5 to 1.0 s, so the
// places appear 0.1 s after it ends and the slices go live 0.1 s after that; a longer spread needs
// both raised.
constexpr float kPlacesAfter = 1.1f, kSlicesLiveAfter = 1.2f;
constexpr float kFinishDelay = 1.0f;
constexpr int kLamps = 3;
const char* const kOwner = "Level34";

void setColliderOn(GameObject& go, bool on) {
  kit::safely("collider switch", [&go, on] {
    if (auto* c = go.getComponent<Collider2D>()) c->setEnabled(on);
  });
}
}  // namespace

void Level34::fields(Fields& f) {
  Super::fields(f);
  f("Pizza", Pizza);
  f("MachineSource", MachineSource);
  f("GrillHolder", GrillHolder);
  f("LightsOff", LightsOff);
  f("LightsOn", LightsOn);
  f("PizzaInMachine", PizzaInMachine);
  f("PizzaTargetInMachine", PizzaTargetInMachine);
  f("DoughToBake", DoughToBake);
  f("DoughSliceHolder", DoughSliceHolder);
  f("DoughSlices", DoughSlices);
  f("SmokeParticles", SmokeParticles);
  f("PizzaAfterBakeDone", PizzaAfterBakeDone);
  f("AllSlices", AllSlices);
  f("AllSlicesStartTargets", AllSlicesStartTargets);
  f("AllSlicesDetectors", AllSlicesDetectors);
  f("currentSlices", currentSlices);
  f("totalSlices", totalSlices);
  f("slicesDone", slicesDone);
}

// What the two steps count on: three lamps in each list; a start target for every slice, as
// many slices needed as there are and each slice's place among those the sorting shows; the
// pizza and the slices not draggable before the machine makes them live (a slice sorted early,
// or a pizza dropped before the grill is open, would run the steps out of order); and the
// machine's sound silenced at the time-out and the finish.
void Level34::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  kit::requireEach(problems, {{"Pizza", bool(Pizza)},
                              {"MachineSource", bool(MachineSource)},
                              {"GrillHolder", bool(GrillHolder)},
                              {"PizzaInMachine", bool(PizzaInMachine)},
                              {"PizzaTargetInMachine", bool(PizzaTargetInMachine)},
                              {"DoughToBake", bool(DoughToBake)},
                              {"DoughSliceHolder", bool(DoughSliceHolder)},
                              {"SmokeParticles", bool(SmokeParticles)},
                              {"PizzaAfterBakeDone", bool(PizzaAfterBakeDone)}});
  kit::requireCount(problems, "LightsOff", LightsOff, kLamps);
  kit::requireCount(problems, "LightsOn", LightsOn, kLamps);
  kit::requireSet(problems, "LightsOff", LightsOff);
  kit::requireSet(problems, "LightsOn", LightsOn);
  kit::requireSet(problems, "DoughSlices", DoughSlices);
  kit::requireSet(problems, "AllSlices", AllSlices);
  kit::requireSet(problems, "AllSlicesStartTargets", AllSlicesStartTargets);
  kit::requireSet(problems, "AllSlicesDetectors", AllSlicesDetectors);
  if (AllSlicesStartTargets.size() != AllSlices.size())
    problems.push_back("AllSlicesStartTargets has " + std::to_string(AllSlicesStartTargets.size()) +
                       " entries for " + std::to_string(AllSlices.size()) + " slices");
  // A total above the slices is never reached; one below finishes with a slice left over.
  if (totalSlices != int(AllSlices.size()))
    problems.push_back("totalSlices is " + std::to_string(totalSlices) + " but there are " +
                       std::to_string(AllSlices.size()) + " slices");
  if (const BasicDrag* pizza = Pizza.get()) {
    if (pizza->canDrag)
      problems.push_back("the pizza starts draggable: it waits for the grill (canDrag false)");
    if (!pizza->getComponent<Lvl34ItemPlace>())
      problems.push_back("the pizza has no Lvl34ItemPlace");
  }
  for (size_t i = 0; i < AllSlices.size(); ++i) {
    const BasicDrag* slice = AllSlices[i].get();
    if (!slice) continue;
    std::string name = "AllSlices[" + std::to_string(i) + "]";
    if (slice->canDrag)
      problems.push_back(name + " starts draggable: slices wait for the sorting (canDrag false)");
    const auto* place = slice->getComponent<Lvl34SlicePlace>();
    if (!place || !place->TargetObj)
      problems.push_back(name + " has no Lvl34SlicePlace with its place (TargetObj)");
    else if (std::none_of(AllSlicesDetectors.begin(), AllSlicesDetectors.end(),
                          [&](const Ref<GameObject>& d) { return d == place->TargetObj; }))
      problems.push_back(name +
                         "'s place is not in AllSlicesDetectors: the sorting never shows it");
  }
  const AudioSource* machine = MachineSource.get();
  if (machine && std::none_of(DisableSfxOnCompleteFail.begin(), DisableSfxOnCompleteFail.end(),
                              [machine](const Ref<AudioSource>& s) { return s.get() == machine; }))
    problems.push_back("MachineSource is missing from DisableSfxOnCompleteFail");
}

void Level34::awake() {
  Super::awake();
  instance = this;
}

void Level34::onDestroy() {
  // Cleared only while it still points here: if another Level34 has woken in the meantime,
  // instance is already that one and must survive this one's end.
  if (instance.get() == this) instance.reset();
  Super::onDestroy();
}

void Level34::start() {
  startRoutine(startSequence());
}

Routine Level34::startSequence() {
  kit::safely("level start", [this] { beginLevel(); });
  co_await wait(kStartWait);
  setHint(0);
  StartBaking();
}

// Kills the grill's running tween first, so an opening and a closing move never pull its local y
// in two directions. The delay comes on top of the duration: closing with 0.5 and 1.0 ends 1.5 s
// after the call. With no grill set, the caller gets a default Tween.
Tween Level34::grillTo(float y, float duration, float delay) {
  Transform* grill = GrillHolder.get();
  if (!grill) return {};
  Tweens::kill(grill);
  return Tweens::localMoveY(grill, y, duration).setDelay(delay);
}

// The machine's two sounds: the grill on source 1, the motor on source 2.
void Level34::playMachineClips() {
  playClip(1, 0);
  playClip(2, 1);
}

// The pizza shows at once but cannot be taken yet. At 1.0 s the clips play and the grill starts
// down; at 2.0 s, with the grill fully out, the pizza's collider, its canDrag and the target in
// the machine are switched on together, so there is no drag without a target to drop on.
void Level34::StartBaking() {
  if (BasicDrag* pizza = Pizza.get()) pizza->gameObject().setActive(true);
  Ref<Level34> self = this;
  Tweens::delayedCall(
      kGrillOpensAfter,
      [self] {
        if (!self) return;
        self->playMachineClips();
        self->grillTo(kGrillOutY, kGrillTime).onComplete([self] {
          if (!self) return;
          if (BasicDrag* pizza = self->Pizza.get()) {
            setColliderOn(pizza->gameObject(), true);
            pizza->canDrag = true;
          }
          kit::setActive(self->PizzaTargetInMachine, true);
        });
      },
      this);
}

void Level34::PlacePizzaInMachine() {
  // The flag is never cleared, so a repeated call does nothing and the bake, with its step event,
  // cannot be started twice.
  if (pizzaInMachine_) return;
  pizzaInMachine_ = true;
  // The dragged pizza is swapped for the machine's own objects while the grill is still open.
  // DoughToBake goes off again at the 4.5 s beat and PizzaInMachine in StartShuffling.
  if (BasicDrag* pizza = Pizza.get()) pizza->gameObject().setActive(false);
  kit::setActive(PizzaInMachine, true);
  kit::setActive(DoughToBake, true);
  Ref<Level34> self = this;
  grillTo(0, kGrillTime, kGrillClosesAfter).onComplete([self] {
    // Started from the tween's completion, so time 0 of the bake timeline is the moment the grill
    // has closed.
    if (self) self->startRoutine(self->bake());
  });
}

// The machine's running sound, when it may sound: the game silences it (disables it) at the
// time-out and the finish, and the bake does not wake it.
void Level34::machineSound(const std::function<void(AudioSource&)>& use) {
  AudioSource* s = MachineSource.get();
  if (!s || !s->isActiveAndEnabled()) return;
  kit::safely("machine sound", [&] { use(*s); });
}

// The two pictures of a lamp are kept opposite: turning lamp 1 on hides LightsOff[1] and shows
// LightsOn[1]. Each list is looked up on its own, so a missing entry in one does not stop the
// other from switching.
void Level34::setLamp(int lamp, bool on) {
  if (auto* off = kit::at(LightsOff, lamp, kOwner, "LightsOff")) kit::setActive(*off, !on);
  if (auto* lit = kit::at(LightsOn, lamp, kOwner, "LightsOn")) kit::setActive(*lit, on);
}

// Built once and shared, so the beats take the level as an argument and capture none. Keep the
// times ascending: bake() runs them in list order, and a beat timed before its predecessor would
// simply run right after it. Lamps light 0, 1, 2 at 0.5, 1.0 and 1.5 s and go out in reverse, 2,
// 1, 0, at 3.5, 4.0 and 4.5 s.
const std::vector<Level34::BakeBeat>& Level34::bakeTimeline() {
  static const std::vector<BakeBeat> beats = {
      {0.5, [](Level34& l) { l.setLamp(0, true); }},
      {1.0, [](Level34& l) { l.setLamp(1, true); }},
      {1.5,
       [](Level34& l) {
         l.setLamp(2, true);
         l.machineSound([](AudioSource& s) {
           // Volume is zeroed before play, so the sound rises from silence, reaching full volume
           // at 1.7 s, instead of starting at its previous level.
           s.volume = 0;
           s.play();
           Tweens::fade(&s, 1.0f, kSoundUpTime);
         });
         kit::setActive(l.DoughSliceHolder, true);
         for (auto& slice : l.DoughSlices)
           if (SpriteRenderer* sr = slice.get()) {
             Tweens::kill(sr);
             Tweens::fade(sr, 1.0f, kSliceFadeTime);
           }
       }},
      {3.5,
       [](Level34& l) {
         l.machineSound([](AudioSource& s) {
           // The source is stopped only when the fade has ended, about 4.0 s; the Ref covers a
           // source destroyed during that half second.
           Ref<AudioSource> source = &s;
           Tweens::fade(&s, 0.0f, kSoundDownTime).onComplete([source] {
             if (source) source->stop();
           });
         });
         l.setLamp(2, false);
       }},
      {4.0, [](Level34& l) { l.setLamp(1, false); }},
      {4.5,
       [](Level34& l) {
         l.setLamp(0, false);
         // Hidden before the grill opens at 4.8 s, so the unbaked dough is not seen behind the
         // moving grill.
         kit::setActive(l.DoughToBake, false);
       }},
      {4.8,
       [](Level34& l) {
         // This opening takes 1.0 s and ends at 5.8 s, the time of the next beat, so the baked
         // pizza comes out only once the grill is out of the way.
         l.grillTo(kGrillOutY, kGrillTime);
         l.playMachineClips();
         l.sendStepEvent("1");
       }},
      {5.8,
       [](Level34& l) {
         l.StartShuffling();
         // From here machineSound ignores the source, because it requires an enabled one.
         if (AudioSource* s = l.MachineSource.get()) s->setEnabled(false);
       }},
  };
  return beats;
}

// Each beat at its own time from the bake's start, so no wait adds to the one before.
Routine Level34::bake() {
  const double started = Time::time();
  for (const BakeBeat& beat : bakeTimeline()) {
    // If the 0.5 s beat ran late at 0.53 s, the wait for the 1.0 s beat is 0.47 s. A beat already
    // overdue gives a negative difference, which is clamped to 0.
    co_await wait(std::max(0.0, started + beat.at - Time::time()));
    beat.act(*this);
  }
}

// The baked pizza moves down for 0.5 s, and only then do the grill close and the slices spread.
// The three delayed calls are timed independently from this call, not chained, so changing one
// delay does not shift the others.
void Level34::StartShuffling() {
  setHint(1);
  kit::setActive(PizzaInMachine, false);
  if (GameObject* baked = PizzaAfterBakeDone.get()) {
    baked->setActive(true);
    Tweens::kill(&baked->transform());
    Tweens::localMoveY(&baked->transform(), kBakedOutY, kBakedOutTime);
  }
  Ref<Level34> self = this;
  Tweens::delayedCall(
      kSpreadAfter,
      [self] {
        if (!self) return;
        self->grillTo(0, kSpreadTime);
        for (int i = 0; i < int(self->AllSlices.size()); ++i) {
          BasicDrag* slice = self->AllSlices[size_t(i)].get();
          auto* to = kit::at(self->AllSlicesStartTargets, i, kOwner, "AllSlicesStartTargets");
          // A slice with no target stays where it is while the rest still spread; the second test
          // covers an index beyond the list, the third an empty entry.
          if (!slice || !to || !*to) continue;
          Transform& t = slice->transform();
          // Must come once, before all three tweens: they run together on the same transform, and
          // a kill between them would stop the ones already started.
          Tweens::kill(&t);
          Tweens::rotate(&t, (*to)->rotationZ(), kSpreadTime);
          Tweens::move(&t, (*to)->position(), kSpreadTime);
          Tweens::scale(&t, 1.0f, kSpreadTime);
        }
        kit::setActive(self->SmokeParticles, true);
      },
      this);
  Tweens::delayedCall(
      kPlacesAfter,
      [self] {
        if (!self) return;
        for (auto& place : self->AllSlicesDetectors) kit::setActive(place, true);
      },
      this);
  Tweens::delayedCall(
      kSlicesLiveAfter,
      [self] {
        if (!self) return;
        for (auto& s : self->AllSlices)
          if (BasicDrag* slice = s.get()) {
            slice->canDrag = true;
            setColliderOn(slice->gameObject(), true);
          }
      },
      this);
}

void Level34::SlicesPlaced() {
  // With totalSlices at 6 and currentSlices starting at 0, the first five calls return here and
  // the sixth sends the step event and finishes the level.
  if (!kit::countUp(currentSlices, totalSlices, slicesDone)) return;
  sendStepEvent("2");
  finishLevel(kFinishDelay, false);
}

}  // namespace spruce
