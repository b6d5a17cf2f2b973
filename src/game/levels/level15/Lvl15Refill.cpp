/*
 * Drives the refilling of the pans: pieces are ground in the jars, powder is poured and the pans
 * are carried back, and a separate tap target moves an item to a set spot. Grinding is a chain
 * begun by one press: ActivateAnim grinds selectedJar, its wiggle ends in wiggleDone, and that
 * reports the jar and schedules the next one. Pours and pans follow the player's drag instead, and
 * set their own flag before they act and report. The components hold no count of finished jars or
 * pans; they tell Level15, which gets an index or a plain call.
 */
#include "game/levels/level15/Lvl15Refill.h"

#include <algorithm>

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/AudioController.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level15/Level15.h"

using namespace engine;

namespace spruce {

// wiggleDone invokes ActivateAnim by name, so the name here and the string there must change
// together.
SPRUCE_REGISTER(Lvl15GrinderMachine, m("StartAnim", &Lvl15GrinderMachine::StartAnim);
                m("ActivateAnim", &Lvl15GrinderMachine::ActivateAnim);)
SPRUCE_REGISTER(Lvl15PourPowder)
SPRUCE_REGISTER(Lvl15PlacePlate, m("IncreaseSpriteOrder", &Lvl15PlacePlate::IncreaseSpriteOrder);
                m("ResetSpriteOrder", &Lvl15PlacePlate::ResetSpriteOrder);
                m("PlaceItem", &Lvl15PlacePlate::PlaceItem);)
SPRUCE_REGISTER(Lvl15RemovePlate, m("PlaceItem", &Lvl15RemovePlate::PlaceItem);)

namespace {
constexpr float kWiggleZ = 2.0f;
constexpr float kWiggleStep = 0.1f;
// Sixteen legs of 0.1 s give a wiggle of about 1.6 s, so the 0.7 s fade from pieces to powder is
// over well before it ends. With the 0.5 s pauses, four jars take about 4 x 1.6 + 3 x 0.5 = 7.9 s.
constexpr int kWiggleLoops = 16;
constexpr float kNextJarDelay = 0.5f;
constexpr float kGrindFade = 0.7f;
constexpr int kGrinderClip = 1;
const Vec3 kHeartAboveJar{0, 0.7f, 0};
constexpr float kPowderFade = 1.3f;
constexpr float kPlaceTime = 0.5f;
constexpr float kPlaceDelay = 0.05f;
constexpr int kCarriedOrder = 100;
constexpr float kTapMoveTime = 1.0f;

Level15* levelOf(const Ref<Level15>& set) {
  return set ? set.get() : Level15::instance.get();
}

void playOn(int source, const std::shared_ptr<AudioClip>& clip) {
  if (!clip) return;
  if (AudioController* a = AudioController::instance.get()) a->PlayAnySfx(source, clip, 0);
}

// A fade still running on the sprite is killed first; otherwise two tweens would write its alpha
// at the same time.
void fadeTo(const Ref<SpriteRenderer>& r, float alpha, float duration) {
  if (SpriteRenderer* sr = r.get()) {
    Tweens::kill(sr);
    Tweens::fade(sr, alpha, duration);
  }
}
}  // namespace

// ---------------------------------------------------------------- the grinder

void Lvl15GrinderMachine::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("ParentTool", ParentTool);
  f("AllJars", AllJars);
  f("AllMachines", AllMachines);
  f("Anims", Anims);
  f("Jar1Powder", jarPowder[0]);
  f("Jar2Powder", jarPowder[1]);
  f("Jar3Powder", jarPowder[2]);
  f("Jar4Powder", jarPowder[3]);
  f("Jar1Items", jarItems[0]);
  f("Jar2Items", jarItems[1]);
  f("Jar3Items", jarItems[2]);
  f("Jar4Items", jarItems[3]);
  f("selectedJar", selectedJar);
  f("isStarted", isStarted);
}

// The shortest list decides how many jars are ground: four jars, four machines and three anims
// give 3, and the chain ends after index 2.
int Lvl15GrinderMachine::machines() const {
  size_t n = std::min({AllJars.size(), AllMachines.size(), Anims.size(), size_t(kJars)});
  return int(n);
}

void Lvl15GrinderMachine::validate(std::vector<std::string>& problems) const {
  if (!ParentTool) problems.push_back("Lvl15GrinderMachine: ParentTool (the grinder) is not set");
  kit::requireCount(problems, "AllJars", AllJars, kJars);
  kit::requireCount(problems, "AllMachines", AllMachines, kJars);
  kit::requireCount(problems, "Anims", Anims, kJars);
  kit::requireSet(problems, "AllJars", AllJars);
  kit::requireSet(problems, "AllMachines", AllMachines);
  kit::requireSet(problems, "Anims", Anims);
  for (int s = 0; s < kJars; ++s) {
    if (!jarPowder[size_t(s)])
      problems.push_back("Jar" + std::to_string(s + 1) + "Powder is not set");
    kit::requireSet(problems, "Jar" + std::to_string(s + 1) + "Items", jarItems[size_t(s)]);
  }
}

void Lvl15GrinderMachine::start() {
  // The grinder's press starts it, replacing anything else the press did.
  Ref<Lvl15GrinderMachine> self = this;
  if (BasicDrag* d = ParentTool.get())
    d->OnMouseDownEvent.assign([self] {
      if (self) self->StartAnim();
    });
}

void Lvl15GrinderMachine::StartAnim() {
  // One press grinds the whole row; further presses, during the run or after it, must not restart
  // it at jar 0.
  if (isStarted) return;
  isStarted = true;
  selectedJar = 0;
  ActivateAnim();
}

void Lvl15GrinderMachine::ActivateAnim() {
  // Copied so that the end of the wiggle reports the jar it belongs to, whatever selectedJar holds
  // by then.
  const int s = selectedJar;
  for (auto& m : AllMachines) kit::setActive(m, false);
  BasicDrag* grinder = ParentTool.get();
  if (grinder) {
    // The grinder is taken out of the player's hand: the drag ends, its tweens stop and it is
    // parked at the origin. It is hidden further down, once the animated machine for this jar is
    // showing.
    grinder->isDragging = false;
    Tweens::kill(&grinder->transform());
    grinder->transform().setPosition({0, 0, 0});
  }
  if (auto* jar = kit::at(AllJars, s, "Lvl15GrinderMachine", "AllJars"); jar && *jar) {
    (*jar)->setEnabled(false);
    (*jar)->gameObject().setActive(false);
  }
  auto* anim = kit::at(Anims, s, "Lvl15GrinderMachine", "Anims");
  if (anim) kit::setActive(*anim, true);
  if (auto* m = kit::at(AllMachines, s, "Lvl15GrinderMachine", "AllMachines"))
    kit::setActive(*m, true);
  // The end of this wiggle is what moves the chain on, so each jar needs its entry in Anims, as
  // validate demands.
  if (anim && *anim) {
    Transform* t = &(*anim)->transform();
    Tweens::kill(t);
    // Starting at -2 makes the swing run evenly between -2 and 2 instead of from rest to one side.
    t->setLocalRotationZ(-kWiggleZ);
    Ref<Lvl15GrinderMachine> self = this;
    Tweens::localRotate(t, kWiggleZ, kWiggleStep)
        .setLoops(kWiggleLoops, LoopType::Yoyo)
        .onComplete([self, s] {
          if (self) self->wiggleDone(s);
        });
  }
  if (grinder) grinder->gameObject().setActive(false);
  if (s >= 0 && s < kJars) {
    for (auto& item : jarItems[size_t(s)]) fadeTo(item, 0, kGrindFade);
    fadeTo(jarPowder[size_t(s)], 1, kGrindFade);
  }
  kit::safely("grinder sound", [this] {
    if (Level15* level = levelOf(thisLevel)) level->playClip(2, kGrinderClip);
  });
}

void Lvl15GrinderMachine::wiggleDone(int s) {
  GameObject* anim = (s >= 0 && size_t(s) < Anims.size()) ? Anims[size_t(s)].get() : nullptr;
  if (anim) {
    // The swing stops at one of its ends, so the machine has to be set upright here.
    anim->transform().setLocalRotationZ(0);
    kit::showCompletionHeart(anim->transform().position() + kHeartAboveJar);
  }
  if (BasicDrag* grinder = ParentTool.get()) grinder->gameObject().setActive(false);
  if (Level15* level = levelOf(thisLevel)) level->MachineDoneStep14(s);
  // With four machines, s = 2 schedules jar 3 and s = 3 schedules nothing. selectedJar is set
  // before the invoke because ActivateAnim takes no argument and reads the jar from there.
  if (s + 1 < machines()) {
    selectedJar = s + 1;
    invoke("ActivateAnim", kNextJarDelay);
  }
}

// ---------------------------------------------------------------- the jars of powder

void Lvl15PourPowder::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("ParentTool", ParentTool);
  f("AnimsHolder", AnimsHolder);
  f("Anim", Anim);
  f("JarPowder", JarPowder);
  f("PlatePowder", PlatePowder);
  f("index", index);
}

void Lvl15PourPowder::validate(std::vector<std::string>& problems) const {
  kit::requireEach(problems, {{"Lvl15PourPowder: ParentTool", bool(ParentTool)},
                              {"Lvl15PourPowder: AnimsHolder", bool(AnimsHolder)},
                              {"Lvl15PourPowder: Anim", bool(Anim)},
                              {"Lvl15PourPowder: JarPowder", bool(JarPowder)},
                              {"Lvl15PourPowder: PlatePowder", bool(PlatePowder)}});
}

void Lvl15PourPowder::start() {
  startPos = transform().localPosition();
}

void Lvl15PourPowder::onTriggerEnter2D(Collider2D& other) {
  Collider2D* area = AnimsHolder.get();
  if (poured || !area || &area->gameObject() != &other.gameObject()) return;
  poured = true;
  // Collider, drag component and canDrag are all switched off, so that neither a drag nor a new
  // contact disturbs the pour.
  if (BasicDrag* d = ParentTool.get()) {
    if (Collider2D* c = d->getComponent<Collider2D>()) c->setEnabled(false);
    d->setEnabled(false);
    d->canDrag = false;
  }
  area->setEnabled(false);
  kit::setActive(Anim, true);
  fadeTo(PlatePowder, 1, kPowderFade);
  // The level hears of the pour as the 1.3 s fade begins, not when it ends, so whatever it starts
  // at once overlaps the fade.
  if (Level15* level = levelOf(thisLevel)) level->PourDoneStep15(index);
  if (BasicDrag* d = ParentTool.get()) d->gameObject().setActive(false);
}

// ---------------------------------------------------------------- the pans

void Lvl15PlacePlate::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("ParentTool", Tool);
  f("Layer2", Layer2);
  f("TargetObj", TargetObj);
  f("isPlaced", isPlaced);
  f("isInsideCollider", isInsideCollider);
}

void Lvl15PlacePlate::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  kit::requireEach(problems,
                   {{"Lvl15PlacePlate: TargetObj (its place in the kit)", bool(TargetObj)},
                    {"Lvl15PlacePlate: Layer2", bool(Layer2)}});
}

void Lvl15PlacePlate::start() {
  addPressAction([this] { IncreaseSpriteOrder(); });
  // The order of the release actions matters: ResetSpriteOrder restores the start orders, then
  // PlaceItem may replace them with the final 1 and 2. The other way round, a placed pan would
  // fall back to its start order.
  addReleaseAction([this] { ResetSpriteOrder(); });
  addReleaseAction([this] { PlaceItem(); });
}

SpriteRenderer* Lvl15PlacePlate::panSprite() const {
  BasicDrag* d = Tool.get();
  if (!d) return nullptr;
  if (SpriteRenderer* sr = d->thisSR.get()) return sr;
  return d->getComponent<SpriteRenderer>();
}

void Lvl15PlacePlate::IncreaseSpriteOrder() {
  kit::changeSpriteLayer(panSprite(), kCarriedOrder);
  kit::changeSpriteLayer(Layer2.get(), kCarriedOrder + 1);
}

void Lvl15PlacePlate::ResetSpriteOrder() {
  // Layer2 is kept one above the pan: 100 and 101 while carried, then, for a start order of 3,
  // back to 3 and 4.
  int start = Tool ? Tool->startOrder : 0;
  kit::changeSpriteLayer(panSprite(), start);
  kit::changeSpriteLayer(Layer2.get(), start + 1);
}

bool Lvl15PlacePlate::isTarget(Collider2D& other) const {
  return TargetObj && &other.gameObject() == TargetObj.get();
}

void Lvl15PlacePlate::enteredTarget(Collider2D&) {
  if (BasicDrag* d = Tool.get()) d->dontResetItIsInCollider = true;
}

void Lvl15PlacePlate::leftTarget(Collider2D&) {
  // PlaceItem sets isPlaced before it turns off the place's collider, so a contact that ends
  // because of this leaves the drag's flag set.
  if (isPlaced) return;
  if (BasicDrag* d = Tool.get()) d->dontResetItIsInCollider = false;
}

void Lvl15PlacePlate::PlaceItem() {
  if (!mayPlace()) return;
  isPlaced = true;
  isInsideCollider = false;
  GameObject* place = TargetObj.get();
  kit::safely("pan place collider", [place] {
    if (place)
      if (auto* c = place->getComponent<Collider2D>()) c->setEnabled(false);
  });
  BasicDrag* d = Tool.get();
  if (d) kit::lockDrag(*d);
  Transform* t = d ? &d->transform() : &transform();
  Tweens::kill(t);
  // Step18Done does not wait for this move, which ends about 0.55 s from now: 0.05 s of delay plus
  // 0.5 s of travel.
  if (place) Tweens::move(t, place->transform().position(), kPlaceTime).setDelay(kPlaceDelay);
  kit::safely("pan place sound and orders", [this, d] {
    playPlaceClip();
    kit::changeSpriteLayer(panSprite(), 1);
    if (d)
      if (auto* first = kit::at(d->childSprite, 0, "Lvl15PlacePlate", "childSprite"))
        kit::changeSpriteLayer(first->get(), 2);
  });
  if (Level15* level = levelOf(thisLevel)) level->Step18Done();
}

// ---------------------------------------------------------------- tap to move

void Lvl15RemovePlate::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("ParentTool", ParentTool);
  f("Layer2", Layer2);
  f("Area", Area);
  f("ToolTarget", ToolTarget);
  f("isOutsideCollider", isOutsideCollider);
  f("isPlaced", isPlaced);
  f("ToolPlaceClip", ToolPlaceClip);
}

void Lvl15RemovePlate::onPointerDown() {
  // These input checks cover taps only; PlaceItem is also registered by name, so it tests isPlaced
  // for itself.
  if (isPlaced || kit::inputRefused() || Input::get().touchCount() > 1) return;
  PlaceItem();
}

void Lvl15RemovePlate::PlaceItem() {
  if (isPlaced) return;
  Transform* t = ParentTool.get();
  Transform* to = ToolTarget.get();
  if (t && to) {
    Tweens::kill(t);
    Tweens::localRotate(t, to->localRotationZ(), kTapMoveTime);
    Vec3 p = to->position();
    // Only x and y come from the target; z is set to 0, whatever the target's own depth.
    Tweens::move(t, {p.x, p.y, 0}, kTapMoveTime);
  }
  isPlaced = true;
  isOutsideCollider = true;
  kit::safely("tap place sound", [this] { playOn(2, ToolPlaceClip); });
}

}  // namespace spruce
