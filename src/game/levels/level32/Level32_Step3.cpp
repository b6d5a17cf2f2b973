/*
 * Runs the pouring and heating stage through four handlers registered by name, each switching on
 * what the next one needs. PlayLiqidAnim starts the fill routine, which ends by making the closed
 * heater's collider live; OpenHeater then frees the stand, StandPlaced shuts the heater after a
 * pause and arms the switch, and OnHeater moves on to nextStep. Progress lives in which objects
 * are active and which colliders and drags are enabled, not in a state variable, so the order of
 * calls rests on those switches.
 */
#include "game/levels/level32/Level32_Step3.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level32/Level32_Placeitem.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level32_Step3, m("PlayLiqidAnim", &Level32_Step3::PlayLiqidAnim);
                m("OpenHeater", &Level32_Step3::OpenHeater);
                m("StandPlaced", &Level32_Step3::StandPlaced);
                m("OnHeater", &Level32_Step3::OnHeater);)

namespace {
// Equal to kFillStart, so the pouring sound and the tube's first picture come at the same moment.
constexpr float kPourSoundDelay = 1.0f;
constexpr float kFillStart = 1.0f, kFillEvery = 0.2f;
constexpr float kTopDelay = 0.6f, kTopFade = 0.5f;
constexpr float kBackDelay = 1.0f, kBackTime = 0.5f;
constexpr float kCloseDelay = 1.0f;
constexpr float kRodFade = 1.0f;
constexpr float kStageChangeDelay = 2.0f;
constexpr int kCoffeeBreakToggle = 0;

void setCollider(const Ref<GameObject>& go, bool on) {
  if (GameObject* g = go.get())
    if (auto* c = g->getComponent<Collider2D>()) c->setEnabled(on);
}
// The draggable piece is the placement's Tool, a separate reference from the placement itself; the
// result is null if either is unset, so callers test it.
BasicDrag* dragOf(const Ref<Level32_Placeitem>& p) {
  return p ? p->Tool.get() : nullptr;
}
}  // namespace

void Level32_Step3::fields(Fields& f) {
  Super::fields(f);
  f("beaker", beaker);
  f("stand", stand);
  f("liquid_mask", liquid_mask);
  f("liquid_nomask", liquid_nomask);
  f("liquidAnim", liquidAnim);
  f("heaterClose", heaterClose);
  f("heaterOpen", heaterOpen);
  f("butnOn", butnOn);
  f("butnOff", butnOff);
  f("nextStep", nextStep);
  f("tubeInner", tubeInner);
  f("tubetop", tubetop);
  f("beakerFront", beakerFront);
  f("beakerBack", beakerBack);
  f("rod", rod);
  f("filler", filler);
  f("liquid_sfx", liquid_sfx);
  f("tapLid_sfx", tapLid_sfx);
  f("tapClose_sfx", tapClose_sfx);
  f("btn_sfx", btn_sfx);
  f("standPlace_sfx", standPlace_sfx);
}

// Checks the wiring and the starting state. Optional pieces such as beakerFront and beakerBack are
// left out of the list, as fill() skips them when they are unset.
void Level32_Step3::validate(std::vector<std::string>& problems) const {
  kit::requireEach(problems, {{"beaker", bool(beaker)},
                              {"stand", bool(stand)},
                              {"heaterClose", bool(heaterClose)},
                              {"heaterOpen", bool(heaterOpen)},
                              {"butnOn", bool(butnOn)},
                              {"butnOff", bool(butnOff)},
                              {"tubeInner", bool(tubeInner)},
                              {"tubetop", bool(tubetop)},
                              {"rod", bool(rod)},
                              {"nextStep", bool(nextStep)}});
  if (filler.empty()) problems.push_back("filler has no pictures");
  kit::requireSet(problems, "filler", filler);
  // The heater's handlers carry no guards: each is live only from its moment on.
  for (const auto& [name, o] : {std::pair{"heaterClose", &heaterClose}, {"butnOn", &butnOn}})
    if (*o)
      if (auto* c = (*o)->getComponent<Collider2D>(); !c || c->enabled())
        problems.push_back(std::string(name) + " needs a collider that starts switched off");
  // OpenHeater is what sets canDrag; a stand that could be dragged from the start could be moved
  // while the heater is still shut.
  if (BasicDrag* s = dragOf(stand); s && s->canDrag)
    problems.push_back("the stand must not be draggable before the heater opens");
}

// Takes the beaker out of the player's hands for the whole pour: fill() later moves the same
// object back, and a drag still running would compete with that tween.
void Level32_Step3::PlayLiqidAnim() {
  kit::setActive(liquidAnim, true);
  kit::setActive(liquid_nomask, false);
  kit::setActive(liquid_mask, true);
  startRoutine(fill());
  if (BasicDrag* b = dragOf(beaker)) {
    b->canDrag = false;
    b->setEnabled(false);
    if (auto* c = b->getComponent<Collider2D>()) c->setEnabled(false);
  }
  sfx(liquid_sfx, kPourSoundDelay);
}

// Timeline of the pour. With five pictures they appear at 1.0, 1.2, 1.4, 1.6 and 1.8 s, the top
// starts to fade in at 2.4 s and the beaker starts back at 3.4 s.
Routine Level32_Step3::fill() {
  co_await wait(kFillStart);
  for (size_t k = 0; k < filler.size(); ++k) {
    // No wait before the first picture, since kFillStart has already been spent; the gaps lie only
    // between pictures.
    if (k > 0) co_await wait(kFillEvery);
    if (SpriteRenderer* t = tubeInner.get()) t->setSprite(filler[k]);
  }
  co_await wait(kTopDelay);
  if (SpriteRenderer* t = tubetop.get()) Tweens::fade(t, 1.0f, kTopFade);
  co_await wait(kBackDelay);
  if (BasicDrag* b = dragOf(beaker)) {
    Ref<Level32_Step3> self = this;
    // The drawing orders drop only once the beaker is home, so it keeps its pouring layers during
    // the half second of travel. Front 0 and back -1 leave the front picture above the back one.
    Tweens::localMove(&b->transform(), b->startPos, kBackTime).onComplete([self] {
      Level32_Step3* s = self.get();
      if (!s) return;
      if (SpriteRenderer* f = s->beakerFront.get()) f->sortingOrder = 0;
      if (SpriteRenderer* k = s->beakerBack.get()) k->sortingOrder = -1;
    });
    Tweens::localRotate(&b->transform(), 0.0f, kBackTime);
  }
  // Runs as soon as the return tweens have started, not after them, so the heater can be used
  // while the beaker is still on its way.
  setCollider(heaterClose, true);
  sendStep(6);
  setHint(3);
}

// Swaps the closed picture for the open one and frees the stand. Both the drag component and its
// canDrag flag are set, as either may have been off until now.
void Level32_Step3::OpenHeater() {
  kit::setActive(heaterOpen, true);
  kit::setActive(heaterClose, false);
  if (BasicDrag* s = dragOf(stand)) {
    s->setEnabled(true);
    s->canDrag = true;
  }
  // This collider belongs to the placement itself, not to the Tool handled just above; both sides
  // are needed for the next move.
  if (Level32_Placeitem* p = stand.get())
    if (auto* c = p->getComponent<Collider2D>()) c->setEnabled(true);
  sfx(tapLid_sfx);
}

void Level32_Step3::StandPlaced() {
  setCollider(heaterOpen, true);
  // Orders are restored only when the stand has a sprite renderer, either already held in thisSR
  // or found on the object.
  if (BasicDrag* s = dragOf(stand); s && (s->thisSR || s->getComponent<SpriteRenderer>()))
    kit::restoreOrders(*s);
  sfx(standPlace_sfx);
  Ref<Level32_Step3> self = this;
  // The open heater stays in view for one second with the stand inside, then closes by itself. The
  // switch gets its collider here, so the heater can't be turned on while it is still open.
  Tweens::delayedCall(
      kCloseDelay,
      [self] {
        Level32_Step3* s = self.get();
        if (!s) return;
        kit::setActive(s->heaterOpen, false);
        kit::setActive(s->heaterClose, true);
        sfx(s->tapClose_sfx);
        setCollider(s->butnOn, true);
      },
      this);
}

// The rod's fade lasts 1 s and the stage changes at 2 s, so the lit rod is seen at full strength
// for about a second.
void Level32_Step3::OnHeater() {
  kit::setActive(butnOff, true);
  kit::setActive(butnOn, false);
  if (SpriteRenderer* r = rod.get()) Tweens::fade(r, 1.0f, kRodFade);
  sfx(btn_sfx);
  sendStep(7);
  kit::requestCoffeeBreak(kCoffeeBreakToggle);
  Ref<Level32_Step3> self = this;
  Tweens::delayedCall(
      kStageChangeDelay,
      [self] {
        Level32_Step3* s = self.get();
        if (!s) return;
        s->changeStage(s->nextStep);
        // Set after changeStage, so the hint changes together with the stage and not while the
        // heater is still on show.
        setHint(4);
      },
      this);
}

}  // namespace spruce
