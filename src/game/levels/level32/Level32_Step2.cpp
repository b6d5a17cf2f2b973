/*
 * Links a chain of handlers that each open the way for the next: lid, spoon, beaker onto the
 * stove, heat on, heat off, beaker away. The handlers are registered by name and mostly do not
 * check their turn; order is kept by what is enabled, namely the knobs' colliders, the beaker's
 * drag and its Level32_Placeitem. BeakerPlaced() serves both beaker trips and tells them apart by
 * isSecondTime. Step events 3, 4 and 5 are sent from OilPlaced(), OnStove() and the second
 * BeakerPlaced().
 */
#include "game/levels/level32/Level32_Step2.h"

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

SPRUCE_REGISTER(Level32_Step2, m("OpenLid", &Level32_Step2::OpenLid);
                m("OilPlaced", &Level32_Step2::OilPlaced);
                m("BeakerPlaced", &Level32_Step2::BeakerPlaced);
                m("OnStove", &Level32_Step2::OnStove); m("OffStove", &Level32_Step2::OffStove);)

namespace {
constexpr float kLidUp = 2.0f, kLidAside = -5.0f, kLidTime = 0.5f;
constexpr float kSpoonInX = 2.89f, kSpoonInTime = 0.5f;
constexpr float kBottleAwayX = -10.0f, kBeakerToX = 0.0f, kMoveTime = 0.5f;
constexpr float kStageChangeDelay = 2.0f;
constexpr float kHeatDelay = 0.5f, kHeatIn = 3.0f, kMeltIn = 2.0f, kHeatOut = 1.0f;
constexpr float kHeatSoundDelay = 1.0f;
// Leaves time for the heat to fade in, which ends at 0.5 + 3.0 = 3.5 s, so that OffStove() does
// not start its fade-out against it.
constexpr float kOnKnobLiveDelay = 5.0f;
// Picture k shows at 0.25 + 0.75 * k seconds: 0.25, 1.0, 1.75 and so on. Up to seven pictures fit
// before the knob goes live at 5 s, the seventh at 4.75 s.
constexpr float kMeltStart = 0.25f, kMeltEvery = 0.75f;

// Switches the collider alone, so a knob can be visible and not yet respond; setObjectOn() below
// shows or hides the whole knob.
void setOn(const Ref<Collider2D>& c, bool on) {
  if (Collider2D* cc = c.get()) cc->setEnabled(on);
}
void setObjectOn(const Ref<Collider2D>& c, bool on) {
  if (Collider2D* cc = c.get()) cc->gameObject().setActive(on);
}
}  // namespace

void Level32_Step2::fields(Fields& f) {
  Super::fields(f);
  f("lid", lid);
  f("spoon", spoon);
  f("beaker", beaker);
  f("beaketTarget2", beaketTarget2);
  f("oil_Bottle", oil_Bottle);
  f("beaketItems", beaketItems);
  f("StoveBtn_off", StoveBtn_off);
  f("StoveBtn_on", StoveBtn_on);
  f("heatImg", heatImg);
  f("meltImg", meltImg);
  f("melt_Sp", melt_Sp);
  f("tapLid_sfx", tapLid_sfx);
  f("heat_sfx", heat_sfx);
  f("btn_sfx", btn_sfx);
  f("jarPlaced_sfx", jarPlaced_sfx);
  f("nextStep", nextStep);
  f("isSecondTime", isSecondTime);
}

void Level32_Step2::validate(std::vector<std::string>& problems) const {
  kit::requireEach(problems, {{"lid", bool(lid)},
                              {"spoon", bool(spoon)},
                              {"beaker", bool(beaker)},
                              {"beaketTarget2", bool(beaketTarget2)},
                              {"oil_Bottle", bool(oil_Bottle)},
                              {"beaketItems", bool(beaketItems)},
                              {"StoveBtn_off", bool(StoveBtn_off)},
                              {"StoveBtn_on", bool(StoveBtn_on)},
                              {"heatImg", bool(heatImg)},
                              {"meltImg", bool(meltImg)},
                              {"nextStep", bool(nextStep)}});
  // melt() hides the beaker's items on reaching this index, so a shorter list would leave them
  // showing.
  if (melt_Sp.size() <= size_t(kMeltedPicture))
    problems.push_back("melt_Sp has " + std::to_string(melt_Sp.size()) +
                       " pictures, not at least " + std::to_string(kMeltedPicture + 1));
  kit::requireSet(problems, "melt_Sp", melt_Sp);
  // The stove's handlers carry no guards: each knob is live only from its moment on.
  for (const auto& [name, c] :
       {std::pair{"StoveBtn_off", &StoveBtn_off}, {"StoveBtn_on", &StoveBtn_on}})
    if (*c && (*c)->enabled())
      problems.push_back(std::string(name) + "'s collider must start switched off");
  if (beaker) {
    if (!beakerPlacement()) problems.push_back("the beaker has no Level32_Placeitem");
    // Its second home is its local position, kept as a world one: it sits right under the
    // stage, whose frame is the world's once it has slid in.
    if (beaker->transform().parent() != &transform())
      problems.push_back("the beaker must sit right under its stage");
  }
  if (beaketTarget2 && beaketTarget2->activeSelf())
    problems.push_back("beaketTarget2 must start switched off");
}

Level32_Placeitem* Level32_Step2::beakerPlacement() const {
  BasicDrag* b = beaker.get();
  return b ? b->gameObject().getComponentInChildren<Level32_Placeitem>(true) : nullptr;
}

void Level32_Step2::start() {
  setOn(StoveBtn_off, false);
  setOn(StoveBtn_on, false);
}

void Level32_Step2::OpenLid() {
  sfx(tapLid_sfx);
  Transform* l = lid.get();
  if (!l) return;
  Ref<Level32_Step2> self = this;
  // Both moves are relative to where the lid is when each begins. A lid at (0, 1) rises to (0, 3),
  // then goes to (-5, 3), and only then does the spoon slide in, arriving 1.5 s after the call.
  Tweens::localMoveY(l, l->localPosition().y + kLidUp, kLidTime).onComplete([self] {
    Level32_Step2* s = self.get();
    Transform* lt = s ? s->lid.get() : nullptr;
    if (!lt) return;
    Tweens::localMoveX(lt, lt->localPosition().x + kLidAside, kLidTime).onComplete([self] {
      Level32_Step2* s2 = self.get();
      if (Transform* sp = s2 ? s2->spoon.get() : nullptr)
        Tweens::localMoveX(sp, kSpoonInX, kSpoonInTime);
    });
  });
}

void Level32_Step2::OilPlaced() {
  if (BasicDrag* b = beaker.get()) {
    b->setEnabled(true);
    b->canDrag = true;
    Tweens::moveX(&b->transform(), kBeakerToX, kMoveTime);
  }
  // The placement is switched on along with the drag, since a beaker that can be carried also
  // needs something to land it.
  if (Level32_Placeitem* p = beakerPlacement()) p->setEnabled(true);
  if (GameObject* bottle = oil_Bottle.get())
    Tweens::moveX(&bottle->transform(), kBottleAwayX, kMoveTime);
  if (Transform* sp = spoon.get()) sp->gameObject().setActive(false);
  sfx(tapLid_sfx);
  sendStep(3);
}

void Level32_Step2::BeakerPlaced() {
  // Expects to start false, although it is a loaded field: starting true, the first landing would
  // change the stage and skip the stove.
  if (!isSecondTime) {
    isSecondTime = true;
    setOn(StoveBtn_off, true);
    if (BasicDrag* b = beaker.get()) {
      b->setEnabled(false);
      // Clearing canDrag matters beside disabling the drag, because Level32_Placeitem::freeAgain()
      // enables the drag again but leaves canDrag alone. The beaker thus stays on the stove until
      // SetBeakerTarget().
      b->canDrag = false;
      b->isDragging = false;
    }
    if (Level32_Placeitem* p = beakerPlacement()) p->setEnabled(false);
  } else {
    Ref<Level32_Step2> self = this;
    // The event comes at the start of the landing, which takes about 1 s, so the 2 s wait lets the
    // beaker come to rest before the stage slides away. Step 5 and the hint wait with it.
    Tweens::delayedCall(
        kStageChangeDelay,
        [self] {
          Level32_Step2* s = self.get();
          if (!s) return;
          s->changeStage(s->nextStep);
          sendStep(5);
          setHint(2);
        },
        this);
  }
  sfx(jarPlaced_sfx);
}

void Level32_Step2::OnStove() {
  if (SpriteRenderer* h = heatImg.get()) Tweens::fade(h, 1.0f, kHeatIn).setDelay(kHeatDelay);
  setObjectOn(StoveBtn_off, false);
  // The knob appears now, but its collider is still off from start() and goes live only with the
  // timer below.
  setObjectOn(StoveBtn_on, true);
  // The melting runs beside the rest of this handler, which carries on at once; its first picture
  // comes during the fade-in of meltImg.
  startRoutine(melt());
  if (SpriteRenderer* m = meltImg.get()) Tweens::fade(m, 1.0f, kMeltIn);
  sfx(heat_sfx, kHeatSoundDelay);
  Ref<Collider2D> on = StoveBtn_on;
  Tweens::delayedCall(
      kOnKnobLiveDelay, [on] { setOn(on, true); }, this);
  sfx(btn_sfx);
  sendStep(4);
}

Routine Level32_Step2::melt() {
  co_await wait(kMeltStart);
  for (size_t k = 0; k < melt_Sp.size(); ++k) {
    if (k > 0) co_await wait(kMeltEvery);
    if (SpriteRenderer* m = meltImg.get()) m->setSprite(melt_Sp[k]);
    // The solid items go at the moment the melted picture is shown, so the beaker does not look
    // empty in between.
    if (k == size_t(kMeltedPicture)) kit::setActive(beaketItems, false);
  }
}

void Level32_Step2::OffStove() {
  Ref<Level32_Step2> self = this;
  // The beaker's second trip opens only when this 1 s fade is over, so heatImg is needed for the
  // stage to go on, not just for looks.
  if (SpriteRenderer* h = heatImg.get())
    Tweens::fade(h, 0.0f, kHeatOut).onComplete([self] {
      Level32_Step2* s = self.get();
      if (!s) return;
      kit::setActive(s->beaketTarget2, true);
      s->SetBeakerTarget();
    });
  setObjectOn(StoveBtn_off, true);
  setObjectOn(StoveBtn_on, false);
  sfx(btn_sfx);
}

void Level32_Step2::SetBeakerTarget() {
  BasicDrag* b = beaker.get();
  if (!b) return;
  // Makes the present spot the place the beaker returns to after a miss. The local position can
  // serve as a world one because the stage rests at the world's origin by now; while it was still
  // sliding in, the two would differ.
  b->startPos = b->transform().localPosition();
  b->setEnabled(true);
  b->canDrag = true;
  if (Level32_Placeitem* p = beakerPlacement()) {
    // The target changes before the placement is enabled, so a release cannot be judged against
    // the old one.
    p->retarget(beaketTarget2);
    p->setEnabled(true);
  }
}

}  // namespace spruce
