/*
 * Turns finger input into cuts on the baked pizza, then moves the sliced pizza into its box. The
 * turned cutter swings its guide towards the finger each frame, marks a line as reached while the
 * guide lies in one of that line's windows, and cuts it on release. The tapped cutter runs its
 * whole sequence from one routine. Both report to the level through CutterDone after their last
 * line, while the box step starts itself, places the pizza once and finishes by calling
 * PlaceInBox.
 */
#include "game/levels/level12/Lvl12Cutters.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/AudioController.h"
#include "game/core/DragSupport.h"
#include "game/core/GameManager.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/kit/TurnByFinger.h"
#include "game/levels/level12/Level12.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl12Cutter, m("CutterReached", &Lvl12Cutter::CutterReached);
                m("ShowIndication", &Lvl12Cutter::ShowIndication);
                m("HideIndication", &Lvl12Cutter::HideIndication);)
SPRUCE_REGISTER(Lvl12CutterAnim)
SPRUCE_REGISTER(Lvl12PizzaPlace, m("PlaceItem2", &Lvl12PizzaPlace::PlaceItem2);)

namespace {
// Raising this count alone is not enough: lines(), the window fields and the flag array in
// ShowIndication are each written out for three lines.
constexpr int kLinesPerCutter = 3;
// One tapped cutter takes 3 x (1.0 + 0.1) = 3.3 s from the tap to CutterDone.
constexpr float kCutTime = 1.0f, kCutGap = 0.1f;
constexpr float kBoxWait = 0.5f;
constexpr float kAreaX = -18.5f, kAreaTime = 1.0f;
constexpr float kIntoBoxDelay = 0.05f, kIntoBoxTime = 1.0f;
// Counted from the start of the pizza's move, which ends after 0.05 + 1.0 = 1.05 s, so PlaceInBox
// comes about 0.15 s after the pizza arrives. Lengthen this too if the move gets longer.
constexpr float kBoxCallWait = 1.2f;

bool within(float deg, float lo, float hi) {
  return deg >= lo && deg <= hi;
}

// A window cannot wrap through zero: 350..10 is refused because its low end is above its high end.
// An unset window, 0..0, passes.
bool windowOk(float lo, float hi) {
  return lo <= hi && lo >= 0 && hi <= 360;
}
}  // namespace

// ---------------------------------------------------------------- turned by the finger

void Lvl12Cutter::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("rotationSpeed", rotationSpeed);
  f("TargetRotationMin", TargetRotationMin);
  f("TargetRotationMax", TargetRotationMax);
  f("TargetRotationMin2", TargetRotationMin2);
  f("TargetRotationMax2", TargetRotationMax2);
  f("Target2RotationMin", Target2RotationMin);
  f("Target2RotationMax", Target2RotationMax);
  f("Target2RotationMin2", Target2RotationMin2);
  f("Target2RotationMax2", Target2RotationMax2);
  f("Target3RotationMin", Target3RotationMin);
  f("Target3RotationMax", Target3RotationMax);
  f("Target3RotationMin2", Target3RotationMin2);
  f("Target3RotationMax2", Target3RotationMax2);
  f("LineHolder", LineHolder);
  f("Rotater", Rotater);
  f("LineSR", LineSR);
  f("Simple", Simple);
  f("Reached", Reached);
  f("CutterStatic", CutterStatic);
  f("LineCut", LineCut);
  f("Indication", Indication);
}

// The entries point at this component's own flags, so writing through reached or done changes the
// cutter itself. The order matters: an entry's position is the index used for LineCut, and it
// matches the order of Indication.
std::vector<Lvl12Cutter::Line> Lvl12Cutter::lines() {
  return {{TargetRotationMin, TargetRotationMax, TargetRotationMin2, TargetRotationMax2,
           &isReached1, &isDone1},
          {Target2RotationMin, Target2RotationMax, Target2RotationMin2, Target2RotationMax2,
           &isReached2, &isDone2},
          {Target3RotationMin, Target3RotationMax, Target3RotationMin2, Target3RotationMax2,
           &isReached3, &isDone3}};
}

void Lvl12Cutter::validate(std::vector<std::string>& problems) const {
  std::string who = "cutter '" + gameObject().name + "'";
  // The joined names are temporaries that live until this call ends, so their c_str pointers must
  // not be kept beyond it.
  kit::requireEach(problems, {{(who + ": Rotater").c_str(), bool(Rotater)},
                              {(who + ": LineHolder").c_str(), bool(LineHolder)},
                              {(who + ": CutterStatic").c_str(), bool(CutterStatic)}});
  kit::requireCount(problems, who + " LineCut", LineCut, kLinesPerCutter);
  kit::requireCount(problems, who + " Indication", Indication, kLinesPerCutter);
  const float w[][2] = {
      {TargetRotationMin, TargetRotationMax},   {TargetRotationMin2, TargetRotationMax2},
      {Target2RotationMin, Target2RotationMax}, {Target2RotationMin2, Target2RotationMax2},
      {Target3RotationMin, Target3RotationMax}, {Target3RotationMin2, Target3RotationMax2}};
  // Windows are numbered in pairs per line, so "window 4" in a message means the second window of
  // the second line.
  for (size_t i = 0; i < 6; ++i)
    if (!windowOk(w[i][0], w[i][1]))
      problems.push_back(who + ": window " + std::to_string(i + 1) +
                         " is not a range within 0..360 degrees");
  if (!getComponent<Collider2D>()) problems.push_back(who + " has no collider to turn it by");
}

void Lvl12Cutter::start() {
  thisCamera = drag::gameCamera();
}

// Only a press accepted here sets isDragging, and both the turning and the cutting depend on it.
// The resting cutter is swapped for the guide until the finger lifts.
void Lvl12Cutter::onPointerDown() {
  if (Input::get().touchCount() > 1 || kit::inputRefused() || isDone) return;
  isDragging = true;
  kit::setActive(CutterStatic, false);
  kit::setActive(LineHolder, true);
}

void Lvl12Cutter::update() {
  if (!isDragging || Input::get().touchCount() > 1 || kit::inputRefused() || isDone) return;
  Transform* r = Rotater ? &Rotater->transform() : nullptr;
  if (!r) return;
  Vec3 pointer = drag::pointerWorldPoint(thisCamera, r->position().z);
  float angle = kit::pointerAngle(pointer, r->position());
  // The step is capped at 1 so the guide cannot overshoot the finger. With the default speed of
  // 300, a 1/60 s frame gives 5, capped to 1, so the guide reaches the finger's angle within that
  // frame.
  float t = std::min(1.0f, rotationSpeed * Time::deltaTime());
  r->setRotation(kit::nlerp(r->rotation(), Quat::fromEulerZ(angle), t));
  // The rotation is set in world space but tested in local space, so the windows are measured
  // relative to the parent of Rotater.
  testAngle(Quat::normalizeAngle(r->localRotationZ()));
  ShowIndication();
}

void Lvl12Cutter::testAngle(float degrees) {
  for (const Line& l : lines()) {
    if (!within(degrees, l.min1, l.max1) && !within(degrees, l.min2, l.max2)) continue;
    if (!*l.done) {
      *l.reached = true;
      colourGuide(Reached);
    }
    return;
  }
  // Leaving the windows withdraws the mark. With windows 10..30 and 190..210, a guide at 20 marks
  // the line, moving on to 50 clears it, and letting go there cuts nothing.
  for (const Line& l : lines())
    if (!*l.done) *l.reached = false;
  colourGuide(Simple);
}

void Lvl12Cutter::colourGuide(const Color& c) const {
  for (const Ref<SpriteRenderer>& sr : LineSR)
    if (sr) sr->setColor(c);
}

void Lvl12Cutter::rest() const {
  kit::setActive(CutterStatic, true);
  kit::setActive(LineHolder, false);
}

// The drag flag is saved before it is cleared, so a release without an accepted press cuts
// nothing. The guide is put away even when the cut is refused.
void Lvl12Cutter::onPointerUp() {
  if (isDone) return;
  bool wasDragging = isDragging;
  isDragging = false;
  // A finger lifted under a pop-up (the time-out's offer) cuts nothing.
  if (wasDragging && !kit::inputRefused()) {
    int index = 0;
    for (const Line& l : lines()) {
      // The line is marked done before the cut is reported, so later drags neither cut it again
      // nor show its hint. The break limits each release to one line.
      if (*l.reached && !*l.done) {
        *l.reached = false;
        *l.done = true;
        CutterReached(index);
        break;
      }
      ++index;
    }
  }
  rest();
}

// Shows the cut and counts it. On the third call the cutter is marked done and switched off before
// the level hears of it, so the level is told once.
void Lvl12Cutter::CutterReached(int index) {
  if (auto* cut = kit::at(LineCut, index, "cutter '" + gameObject().name + "'", "LineCut"))
    kit::setActive(*cut, true);
  ++currentCnt;
  Level12* level = Level12::of(thisLevel);
  if (currentCnt >= kLinesPerCutter && !isDone) {
    isDone = true;
    gameObject().setActive(false);
    if (level) level->CutterDone();
  }
  if (level) level->playCutClip();
  // The hints of the lines still open come back with the next drag, when update calls
  // ShowIndication.
  HideIndication();
}

// Hides everything first, then shows the hints of uncut lines only, so a line's hint stays away
// once it is cut. The limit of 3 keeps the index inside the flag array if Indication holds more
// entries.
void Lvl12Cutter::ShowIndication() {
  HideIndication();
  bool done[] = {isDone1, isDone2, isDone3};
  for (size_t i = 0; i < Indication.size() && i < 3; ++i)
    if (!done[i]) kit::setActive(Indication[i], true);
}

void Lvl12Cutter::HideIndication() {
  for (auto& g : Indication) kit::setActive(g, false);
}

// ---------------------------------------------------------------- tapped

void Lvl12CutterAnim::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("CutterMain", CutterMain);
  f("Anims", Anims);
  f("Lines", Lines);
}

void Lvl12CutterAnim::validate(std::vector<std::string>& problems) const {
  std::string who = "tapped cutter '" + gameObject().name + "'";
  kit::requireCount(problems, who + " Anims", Anims, kLinesPerCutter);
  kit::requireCount(problems, who + " Lines", Lines, kLinesPerCutter);
  if (!getComponent<Collider2D>()) problems.push_back(who + " has no collider to tap");
}

// Nothing here clears isRunning afterwards, so a cutter plays its cuts for one tap only.
void Lvl12CutterAnim::onPointerDown() {
  // A second press while the cuts play would finish this cutter twice and skip the next one.
  if (isRunning || Input::get().touchCount() > 1 || kit::inputRefused()) return;
  isRunning = true;
  startRoutine(Anim());
}

// The lambdas capture the routine's locals by reference. Those locals live in the coroutine's
// frame, so they remain valid across the waits.
Routine Lvl12CutterAnim::Anim() {
  std::string who = "tapped cutter '" + gameObject().name + "'";
  auto anim = [&](int i, bool on) {
    if (auto* a = kit::at(Anims, i, who, "Anims")) kit::setActive(*a, on);
  };
  auto line = [&](int i) { return kit::at(Lines, i, who, "Lines"); };
  Level12* level = Level12::of(thisLevel);
  kit::setActive(CutterMain, false);
  for (int i = 0; i < kLinesPerCutter; ++i) {
    anim(i, true);
    // The first pass hides the later lines, so each one appears only when its own cut begins.
    if (i == 0)
      for (int k = 1; k < kLinesPerCutter; ++k)
        if (auto* l = line(k); l && *l) (*l)->gameObject().setActive(false);
    if (auto* l = line(i); l && *l) (*l)->gameObject().setActive(true);
    if (level) level->playCutClip();
    co_await wait(kCutTime);
    anim(i, false);
    // Once its animation is off, the line stops using a sprite mask, so it no longer needs one in
    // place to be seen.
    if (auto* l = line(i); l && *l) (*l)->setMaskInteraction(SpriteMaskInteraction::None);
    co_await wait(kCutGap);
  }
  if (Level12* l = Level12::of(thisLevel)) l->CutterDone();
}

// ---------------------------------------------------------------- into the box

void Lvl12PizzaPlace::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("NewPizzaParent", NewPizzaParent);
  f("ParentTool", ParentTool);
  f("PreLevelAsset", PreLevelAsset);
  f("TargetObj", TargetObj);
  f("smokeParticles", smokeParticles);
  f("placeOrder", placeOrder);
  f("ToolPlaceClip", ToolPlaceClip);
}

void Lvl12PizzaPlace::validate(std::vector<std::string>& problems) const {
  kit::requireEach(problems, {{"Lvl12PizzaPlace: ParentTool (the sliced pizza)", bool(ParentTool)},
                              {"Lvl12PizzaPlace: NewPizzaParent", bool(NewPizzaParent)}});
  // Only the first entry is used as the place, so further entries are not checked.
  if (TargetObj.empty() || !TargetObj[0])
    problems.push_back("Lvl12PizzaPlace: TargetObj has no place in the box");
}

void Lvl12PizzaPlace::start() {
  startRoutine(waitAndPlace());
}

Routine Lvl12PizzaPlace::waitAndPlace() {
  co_await wait(kBoxWait);
  PlaceItem2();
}

// Can be reached by name as well as from the routine, so isPlaced lets it through once. The flag
// is set only after a place is found, which means a call without one changes nothing.
void Lvl12PizzaPlace::PlaceItem2() {
  if (isPlaced) return;
  auto* entry = kit::at(TargetObj, 0, "Lvl12PizzaPlace", "TargetObj");
  GameObject* place = entry ? entry->get() : nullptr;
  if (!place) return;
  isPlaced = true;
  kit::safely("box place collider", [place] {
    if (auto* c = place->getComponent<Collider2D>()) c->setEnabled(false);
  });
  if (PreLevelAsset) {
    // An earlier tween on this transform would pull against the new move, so it is ended first.
    Tweens::kill(&PreLevelAsset->transform());
    Tweens::localMoveX(&PreLevelAsset->transform(), kAreaX, kAreaTime);
  }
  if (SpriteRenderer* pizza = ParentTool.get()) {
    pizza->sortingOrder = placeOrder;
    Transform& t = pizza->transform();
    if (NewPizzaParent) t.setParent(NewPizzaParent.get(), true);
    Tweens::kill(&t);
    Vec3 at = place->transform().position();
    // Takes x and y from the place but keeps the pizza's own z, so its depth does not change on
    // the way.
    Tweens::move(&t, {at.x, at.y, t.position().z}, kIntoBoxTime).setDelay(kIntoBoxDelay);
  }
  if (ToolPlaceClip)
    kit::safely("box sound", [this] {
      if (AudioController* a = AudioController::instance.get()) a->PlayAnySfx(2, ToolPlaceClip, 0);
    });
  startRoutine(pauseAndBox());
  if (ParticleSystem* p = smokeParticles.get()) p->stop();
}

// The pause is set before the wait so that it covers the pizza's move. It is not lifted here and
// is still on when PlaceInBox is called.
Routine Lvl12PizzaPlace::pauseAndBox() {
  if (GameManager* g = kit::gm()) g->isPaused = true;
  co_await wait(kBoxCallWait);
  if (Level12* l = Level12::of(thisLevel)) l->PlaceInBox();
}

}  // namespace spruce
