/*
 * Carries level 9 from the fruit basket to the blended juice. The basket throws its fruits and
 * makes each draggable shortly after, the fruits report to Level9 as they go into the jug, and the
 * blender moves the jug away and calls BlendingDone. Most behaviour sits in the base classes,
 * which call the hooks overridden here. Step 1 is sent by the basket and step 3 by the blender,
 * with Level9 sending step 2 between them.
 */
#include "game/levels/level09/Lvl9Juice.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level09/Level9.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl9TapBasket)
SPRUCE_REGISTER(Lvl9PlaceFruit)
SPRUCE_REGISTER(Lvl9TurnOnBlender)

namespace {
constexpr int kArriveClip = 0, kLeaveClip = 1, kTapClip = 2;
constexpr float kLiveAfter = 0.5f;
const Vec3 kBasketHeart{0.36f, -1.8f, 0};
const Vec3 kJugHeart{0, -0.55f, 0};
const Vec3 kJugLandsAt{0, -1.8f, 0};

Level9* levelOf(const Ref<Level9>& set) {
  return set ? set.get() : Level9::instance.get();
}
}  // namespace

// The basket ----------------------------------------------------------------------------------

Lvl9TapBasket::Lvl9TapBasket() {
  style.startAt = {7, -2.091f, 0};
  style.inX = 1.55f;
  style.outX = 7;
  // Fruits are not given a new parent at the throw; EnableDrag does that when they become
  // draggable.
  style.reparentOnThrow = false;
}

void Lvl9TapBasket::fields(Fields& f) {
  Super::fields(f);
  f("Fruits", Fruits);
  f("FruitsTargetsHolder", FruitsTargetsHolder);
  f("Caps", Caps);
}

void Lvl9TapBasket::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  // lastThrown uses entry 0 as the closed cap and entry 1 as the open one, so exactly two are
  // needed.
  kit::requireCount(problems, "Caps", Caps, 2);
  kit::requireSet(problems, "Caps", Caps);
}

// Gives null both for an index outside Fruits and for an entry that is not set.
Transform* Lvl9TapBasket::fruit(int k) const {
  auto* f = kit::at(Fruits, k, "Lvl9TapBasket", "Fruits");
  return f && *f ? &(*f)->transform() : nullptr;
}

void Lvl9TapBasket::start() {
  startRoutine(arrive());
}

// The holder is hidden on arrival and shown again by lastThrown, once the basket is empty.
Routine Lvl9TapBasket::arrive() {
  kit::setActive(FruitsTargetsHolder, false);
  isDone = false;
  slideIn();
  co_await clipDelay_;
  if (Level9* l = Level9::instance.get()) l->playClip(1, kArriveClip);
}

void Lvl9TapBasket::thrown(int k) {
  EnableDrag(k);
}

// Makes fruit k draggable 0.5 s after its throw. The basket may be gone by then, so the callback
// tests a Ref, and it looks the fruit up again by index instead of keeping a pointer.
void Lvl9TapBasket::EnableDrag(int k) {
  Ref<Lvl9TapBasket> self = this;
  Tweens::delayedCall(
      kLiveAfter,
      [self, k] {
        if (!self) return;
        auto* fruit = kit::at(self->Fruits, k, "Lvl9TapBasket", "Fruits");
        BasicDrag* d = fruit ? fruit->get() : nullptr;
        if (!d) return;
        kit::safely("fruit collider", [d] {
          if (auto* c = d->getComponent<Collider2D>()) c->setEnabled(true);
        });
        d->setEnabled(true);
        d->canDrag = true;
        if (self->FruitMain) d->transform().setParent(self->FruitMain.get());
      },
      this);
}

// Taps that leave fruits in the basket play the tap clip; the last one goes to lastThrown, which
// plays the leaving clip instead.
void Lvl9TapBasket::moreToThrow() {
  kit::safely("basket tap sound", [] {
    if (Level9* l = Level9::instance.get()) l->playClip(0, kTapClip);
  });
}

void Lvl9TapBasket::lastThrown() {
  if (Level9* l = Level9::instance.get()) l->playClip(1, kLeaveClip);
  kit::setActive(FruitsTargetsHolder, true);
  if (auto* closed = kit::at(Caps, 0, "Lvl9TapBasket", "Caps")) kit::setActive(*closed, false);
  if (auto* open = kit::at(Caps, 1, "Lvl9TapBasket", "Caps")) kit::setActive(*open, true);
  kit::showCompletionHeart(kBasketHeart);
  if (Level9* l = Level9::instance.get()) kit::sendStepEvent(l->themeWord(), "1");
}

// A fruit into the jug ------------------------------------------------------------------------

void Lvl9PlaceFruit::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("ParentAfterPlace", ParentAfterPlace);
}

// Only counts the fruit; its change of parent is left to landed.
void Lvl9PlaceFruit::placedInJug() {
  if (Level9* l = levelOf(thisLevel)) l->FruitPlacedInJug();
}

void Lvl9PlaceFruit::landed() {
  if (ParentAfterPlace) transform().setParent(ParentAfterPlace.get());
}

// The blender ---------------------------------------------------------------------------------

Lvl9TurnOnBlender::Lvl9TurnOnBlender() {
  juiceRisesTo = {-0.3880644f, -0.09109445f, 0};
  requireSingleTouch = false;
}

void Lvl9TurnOnBlender::fields(Fields& f) {
  Super::fields(f);
  f("Shadow", Shadow);
  f("JugHolder", JugHolder);
  f("JugMain", JugMain);
  f("JugMainNewParent", JugMainNewParent);
}

void Lvl9TurnOnBlender::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!JugMain || !JugMainNewParent) problems.push_back("JugMain or JugMainNewParent is not set");
}

void Lvl9TurnOnBlender::blended() {
  kit::setActive(Shadow, false);
  if (Transform* jug = JugMain.get()) {
    // The new parent is set before the jump because kJugLandsAt is a local position and must be
    // measured from JugMainNewParent. Older tweens on the jug are ended before the jump starts, so
    // they cannot pull against it.
    jug->setParent(JugMainNewParent.get());
    Tweens::kill(jug);
    Tweens::localJump(jug, kJugLandsAt, 0.5f, 1, 0.5f).onComplete([] {
      kit::showCompletionHeart(kJugHeart);
    });
  }
  if (Transform* holder = JugHolder.get())
    Tweens::localMoveX(holder, -7, 1).setDelay(0.2f).setEase(Ease::InBack);
  // Does not wait for the jump: the pouring objects are switched on at once, while the jug is
  // still in the air for 0.5 s.
  Level9* level = Level9::instance.get();
  if (level) level->BlendingDone();
  if (level) kit::sendStepEvent(level->themeWord(), "3");
}

}  // namespace spruce
