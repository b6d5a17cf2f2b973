/*
 * Plays the juice half of the kitchen level as a chain in which each object wakes the next. The
 * basket starts the dust of each thrown fruit and, after the last one, turns on the water tap; the
 * dusts fade while TootiEnabled is true and report back to the tap. When all are clean the tap
 * frees the fruits for dragging, and each one put into the jug is counted by Level7. The blender
 * then pours into the glass and calls BlendingDone(), and a tap on the glass ends in
 * SippingDone().
 */
#include "game/levels/level07/Lvl7Juice.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level07/Level7.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl7FruitBasketTap)
SPRUCE_REGISTER(Lvl7FruitDust, m("IsPlaced", &Lvl7FruitDust::IsPlaced);)
SPRUCE_REGISTER(Lvl7TootiTap, m("EnableTooti", &Lvl7TootiTap::EnableTooti);
                m("DisableTooti", &Lvl7TootiTap::DisableTooti);
                m("FruitDustCleaned", &Lvl7TootiTap::FruitDustCleaned);)
SPRUCE_REGISTER(Lvl7PlaceFruitInJug)
SPRUCE_REGISTER(Lvl7TurnOnBlender)
SPRUCE_REGISTER(Lvl7TapToSip, m("SippingComplete", &Lvl7TapToSip::SippingComplete);)

namespace {
const Vec3 kSinkHeart{0.3f, -1.8f, 0};
constexpr int kDropClip = 3, kDropClipSource = 1;
constexpr float kWaterFade = 2.0f;
constexpr float kSipTime = 1.5f;

// The level set in the data comes first, the running instance second; the result is null when
// neither is there.
Level7* levelOf(const Ref<Level7>& set) {
  return set ? set.get() : Level7::instance.get();
}

// A thing slid in from the left to local x `x`, after `delay`.
void slideInFromLeft(Transform* t, Vec3 from, float x, float delay) {
  if (!t) return;
  Tweens::kill(t);
  t->gameObject().setActive(true);
  // The start position must be set before the tween, which moves x only and so keeps the y given
  // here. The glass waits 0.7 s at x -7 and reaches -1.377 after 1.7 s; the juicer, with a delay
  // of 0.4 s, arrives 0.3 s earlier.
  t->setLocalPosition(from);
  Tweens::localMoveX(t, x, 1).setDelay(delay).setEase(Ease::OutQuad);
}
}  // namespace

// The basket ----------------------------------------------------------------------------------

Lvl7FruitBasketTap::Lvl7FruitBasketTap() {
  // The basket uses the right side, x 7, both to come and to go, while the juicer and the glass
  // come in from the left.
  style.startAt = {7, -2.225f, 0};
  style.inX = 2.123f;
  style.outX = 7;
}

void Lvl7FruitBasketTap::fields(Fields& f) {
  Super::fields(f);
  f("TootiTap", TootiTap);
  f("Juicer", Juicer);
  f("Glass", Glass);
  f("Fruits", Fruits);
  f("AllFruitsDusts", AllFruitsDusts);
}

void Lvl7FruitBasketTap::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!TootiTap) problems.push_back("TootiTap (the sink's tap) is not set");
  // Fruits and dusts are paired by index: thrown(k) starts dust k for fruit k. A shorter dust list
  // would leave some fruits with no dust to wash.
  if (AllFruitsDusts.size() != Fruits.size())
    problems.push_back("AllFruitsDusts has " + std::to_string(AllFruitsDusts.size()) +
                       " dusts for " + std::to_string(Fruits.size()) + " fruits");
  kit::requireSet(problems, "AllFruitsDusts", AllFruitsDusts);
}

// Gives null both for an index outside the list and for an entry that is not set.
Transform* Lvl7FruitBasketTap::fruit(int k) const {
  auto* f = kit::at(Fruits, k, "Lvl7FruitBasketTap", "Fruits");
  return f ? f->get() : nullptr;
}

void Lvl7FruitBasketTap::start() {
  isDone = false;
  slideIn();
  slideInFromLeft(Juicer.get(), {-7, -2.094f, 0}, -2.089f, 0.4f);
  slideInFromLeft(Glass.get(), {-7, -1.745f, 0}, -1.377f, 0.7f);
}

// Starts the dust's waiting, not yet its fading: while the tap is off the dust stays as it is.
void Lvl7FruitBasketTap::thrown(int k) {
  if (auto* dust = kit::at(AllFruitsDusts, k, "Lvl7FruitBasketTap", "AllFruitsDusts"))
    if (*dust) (*dust)->IsPlaced();
}

void Lvl7FruitBasketTap::moreToThrow() {
  kit::safely("fruit drop sound", [] {
    if (Level7* l = Level7::instance.get()) l->playClip(kDropClipSource, kDropClip);
  });
}

void Lvl7FruitBasketTap::lastThrown() {
  kit::showCompletionHeart(kSinkHeart);
  // Sets the state instead of toggling it, so water that is already running is not turned off.
  if (TootiTap) TootiTap->EnableTooti();
}

// The dust ------------------------------------------------------------------------------------

void Lvl7FruitDust::fields(Fields& f) {
  Super::fields(f);
  f("TooTi", TooTi);
  f("thisSR", picture);  // the dust picture, by the level's own name for it
}

void Lvl7FruitDust::IsPlaced() {
  // A second start could report the same fruit as clean twice and bring the tap's count to its end
  // too early.
  if (isPlaced) return;
  isPlaced = true;
  Ref<Lvl7FruitDust> self = this;
  // The first function tells whether the dust may fade at the moment: water off, or a missing dust
  // or tap, means no. The second runs when the dust is gone and passes the news on to the tap.
  begin([self] { return self && self->TooTi && self->TooTi->TootiEnabled; },
        [self] {
          if (!self) return;
          self->isCleaned = true;
          if (self->TooTi) self->TooTi->FruitDustCleaned();
        });
}

// The water tap -------------------------------------------------------------------------------

void Lvl7TootiTap::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("TootiHandle", TootiHandle);
  f("WaterInSink", WaterInSink);
  f("WaterFlow", WaterFlow);
  f("AllFruitsDusts", AllFruitsDusts);
  f("AllFruits", AllFruits);
  f("AllFruitsDetectors", AllFruitsDetectors);
  f("JugCaps", JugCaps);
}

void Lvl7TootiTap::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  kit::requireSet(problems, "AllFruitsDusts", AllFruitsDusts);
  kit::requireSet(problems, "AllFruits", AllFruits);
  kit::requireSet(problems, "AllFruitsDetectors", AllFruitsDetectors);
  kit::requireCount(problems, "JugCaps", JugCaps, 2);
  kit::requireSet(problems, "JugCaps", JugCaps);
  if (AllFruitsDusts.empty()) problems.push_back("AllFruitsDusts is empty: nothing to wash");
}

// Sets the stream and the handle as toggled(false) would, so the tap starts closed.
void Lvl7TootiTap::start() {
  toggleState = false;
  TootiEnabled = false;
  kit::setActive(WaterFlow, false);
  if (SpriteRenderer* handle = TootiHandle.get()) handle->setFlipY(true);
}

void Lvl7TootiTap::toggled(bool on) {
  // This is the flag the dusts read, so washing halts and resumes with it.
  TootiEnabled = on;
  if (SpriteRenderer* water = WaterInSink.get()) {
    // Quick taps can come within the 2 s fade; the old one is ended so that two fades do not pull
    // the water's alpha in opposite directions.
    Tweens::kill(water);
    Tweens::fade(water, on ? 1.0f : 0.0f, kWaterFade);
  }
  kit::setActive(WaterFlow, on);
  if (SpriteRenderer* handle = TootiHandle.get()) handle->setFlipY(!on);
}

void Lvl7TootiTap::FruitDustCleaned() {
  if (dustCleaned) return;
  // Compared with the tap's own list of dusts, not the basket's: with six entries the sixth report
  // goes on. A dust listed here that never reports would hold the level at this step.
  if (++fruitDustCleaned < int(AllFruitsDusts.size())) return;
  dustCleaned = true;
  Level7* level = levelOf(thisLevel);
  if (level && level->starParticles) level->starParticles->play();
  for (auto& fruit : AllFruits) {
    BasicDrag* d = fruit.get();
    if (!d) continue;
    kit::safely("fruit collider", [d] {
      if (auto* c = d->getComponent<Collider2D>()) c->setEnabled(true);
    });
    // The collider, the drag component and canDrag are all turned on here, so that the fruit can
    // be picked up whichever of them was off.
    d->setEnabled(true);
    d->canDrag = true;
  }
  for (auto& o : AllFruitsDetectors) kit::setActive(o, true);
  if (auto* closed = kit::at(JugCaps, 0, "Lvl7TootiTap", "JugCaps")) kit::setActive(*closed, false);
  if (auto* open = kit::at(JugCaps, 1, "Lvl7TootiTap", "JugCaps")) kit::setActive(*open, true);
  // The water is no longer needed; this also clears TootiEnabled.
  DisableTooti();
  kit::showCompletionHeart(kSinkHeart);
  if (level) kit::sendStepEvent(level->themeWord(), "10");
}

// A fruit into the jug ------------------------------------------------------------------------

void Lvl7PlaceFruitInJug::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
}

void Lvl7PlaceFruitInJug::placedInJug() {
  // The counting is left to Level7, which knows how many fruits the jug takes.
  if (Level7* l = levelOf(thisLevel)) l->FruitPlacedInJug();
}

// The blender ---------------------------------------------------------------------------------

Lvl7TurnOnBlender::Lvl7TurnOnBlender() {
  juiceRisesTo = {-0.03f, -0.38f, 0};
}

void Lvl7TurnOnBlender::fields(Fields& f) {
  Super::fields(f);
  f("JugMain", JugMain);
  f("JuiceMask", JuiceMask);
  f("JuiceInGlass", JuiceInGlass);
  f("PourWaterSfx", PourWaterSfx);
}

void Lvl7TurnOnBlender::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!JugMain) problems.push_back("JugMain (the jug that pours) is not set");
  if (!JuiceInGlass) problems.push_back("JuiceInGlass is not set");
}

void Lvl7TurnOnBlender::blended() {
  startRoutine(pour());
}

// Runs for about 3.5 s in three waits: 0.5 s for the rise, 2 s for pouring and 1 s for the way
// back. The tilt starts at 0.3 s and ends at 0.8 s, so the juice begins to flow while the jug is
// still tipping.
Routine Lvl7TurnOnBlender::pour() {
  Transform* jug = JugMain.get();
  if (jug) {
    Tweens::localMoveY(jug, 2.25f, 0.5f).setEase(Ease::OutBack);
    Tweens::localRotate(jug, -74.0f, 0.5f).setDelay(0.3f);
  }
  co_await rising_;
  kit::setActive(JuiceMask, true);
  // The mask must be switched on and the juice told to show only outside it; together they hide
  // the part of the juice that the mask covers.
  if (Juice) Juice->setMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
  if (SpriteRenderer* glass = JuiceInGlass.get()) {
    glass->gameObject().setActive(true);
    Tweens::scale(&glass->transform(), 1.0f, 1.5f);
    Tweens::localMove(&glass->transform(), {0, -0.187f, 0}, 1.5f);
  }
  if (PourWaterSfx) PourWaterSfx->gameObject().setActive(true);
  co_await pouring_;
  // Fetched again because the jug may have been destroyed during the waits, which would leave the
  // earlier pointer dangling.
  jug = JugMain.get();
  if (jug) {
    Tweens::localMoveY(jug, 1.9f, 0.5f).setEase(Ease::InBack);
    Tweens::localRotate(jug, 0.0f, 0.5f).setDelay(0.3f);
  }
  if (AudioSource* s = PourWaterSfx.get()) Tweens::fade(s, 0, 1);
  // The turn back ends after 0.3 + 0.5 = 0.8 s and the sound fades for 1 s, so both are over
  // before BlendingDone() lets the level move on.
  co_await back_;
  if (Level7* l = Level7::instance.get()) l->BlendingDone();
}

// The sip -------------------------------------------------------------------------------------

void Lvl7TapToSip::fields(Fields& f) {
  Super::fields(f);
  f("JuiceMask", JuiceMask);
}

void Lvl7TapToSip::tapped() {
  kit::setActive(JuiceMask, true);
  Level7* level = Level7::instance.get();
  if (level && level->Glass) {
    Transform* g = level->Glass.get();
    // A tap can come in the middle of a wobble. Ending the tweens alone would leave the glass
    // tilted by up to 5 degrees, so the angle is set back to 0.
    Tweens::kill(g);
    g->setLocalEulerAngles({0, 0, 0});
  }
  // Without this the next round of AnimateGlass could shake the glass again during the 1.5 s of
  // drinking.
  if (level) level->cancelInvoke("AnimateGlass");
  invoke("SippingComplete", kSipTime);
}

void Lvl7TapToSip::SippingComplete() {
  if (Level7* l = Level7::instance.get()) l->SippingDone();
}

}  // namespace spruce
