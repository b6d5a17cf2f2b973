/*
 * Runs the five steps of the level in order, from the glue to the shine coat. start() builds a
 * table of four rub rows and a chain of five links, then a routine prepares the painting layers,
 * turns the brushes off and begins step 1. A step ends when its brush reports completion or, for
 * the nails, when the last one is counted; the chain then starts the next step by its registered
 * name. Steps 3 to 5 share one path: the holder slides in, the brush comes out of its bottle, and
 * only then can it be dragged. validate() checks the template for the bindings, nails and
 * positions this sequence relies on.
 */
#include "game/levels/level27/Level27.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level27/Lvl27PlaceNail.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"

using namespace engine;

namespace spruce {

// The chain's links name StartStep2 to StartStep5 as strings, and validate() looks for the
// Step…Done names on the tools' completion events, so renaming one of these means changing those
// strings and the template too.
SPRUCE_REGISTER(Level27, m("StartStep1", &Level27::StartStep1);
                m("StartStep2", &Level27::StartStep2); m("StartStep3", &Level27::StartStep3);
                m("StartStep4", &Level27::StartStep4); m("StartStep5", &Level27::StartStep5);
                m("Step1Done", &Level27::Step1Done); m("Step2Done", &Level27::Step2Done);
                m("Step3Done", &Level27::Step3Done); m("Step4Done", &Level27::Step4Done);
                m("Step5Done", &Level27::Step5Done);
                m("FingerNailPlaced", &Level27::FingerNailPlaced);
                m("HeartCompletion", &Level27::HeartCompletion);
                m("StepCompletionSFX", &Level27::StepCompletionSFX);)

namespace {
using kit::scratch::Away;
using kit::scratch::RubStep;
using kit::scratch::SendAway;
using kit::scratch::StepSurface;

constexpr float kPrepareDelay = 0.05f;
constexpr float kFirstStepDelay = 1.0f;
constexpr float kNextStep = 0.5f;
const Vec3 kHeartAt{0.5f, 5, 0};
// Local to the holder's parent, as are the tweens that use it; validate() converts it to world
// space before comparing it with a layer.
const Vec3 kHolderIn{0, -3.8f, 0};
constexpr float kHolderInTime = 1.0f;
// The bottle and brush heights are local to their own parents. For the brush that is the holder,
// so its values count from the holder's place.
constexpr float kBottleDownY = -1.23f;
constexpr float kBrushUpY = 3.5f;
constexpr float kBrushOutY = 1.15f;
constexpr float kBottleAwayX = 8;
constexpr float kBrushMoveTime = 0.5f;
constexpr float kGlueAwayX = 8, kTrayAwayX = 10;
constexpr float kTrayTime = 0.5f, kTrayDelay = 0.5f;

}  // namespace

void Level27::fields(Fields& f) {
  Super::fields(f);
  f("ToolStep1", ToolStep1);
  f("PaintManagerStep1", PaintManagerStep1);
  f("BrushScale1", BrushScale1);
  f("GlueStep1", GlueStep1);
  f("ToolStep2", ToolStep2);
  f("AllNails", AllNails);
  f("fingerCount", fingerCount);
  f("fingerTotal", fingerTotal);
  f("fingerDone", fingerDone);
  f("NailPolishHolder", NailPolishHolder);
  f("NailEffectHolder", NailEffectHolder);
  f("NailShineHolder", NailShineHolder);
  f("ToolStep3", ToolStep3);
  f("ToolStep4", ToolStep4);
  f("ToolStep5", ToolStep5);
  f("Cap", Cap);
  f("Cap2", Cap2);
  f("Cap3", Cap3);
  f("Bottle", Bottle);
  f("Bottle2", Bottle2);
  f("Bottle3", Bottle3);
  f("PaintManagerStep3", PaintManagerStep3);
  f("PaintManagerStep4", PaintManagerStep4);
  f("PaintManagerStep5", PaintManagerStep5);
  f("BrushScale3", BrushScale3);
  f("BrushScale4", BrushScale4);
  f("BrushScale5", BrushScale5);
  f("NailPolishStep3", NailPolishStep3);
  f("NailOutlineStep4", NailOutlineStep4);
  f("NailEffectStep4", NailEffectStep4);
  f("NailShineStep5", NailShineStep5);
}

// Any step other than 3 or 4 gets the parts of step 5, so callers pass 3 to 5 only. The pointers
// are raw and may be null; code that runs later should ask again or keep Refs, as bringBrushOut
// does.
Level27::BottleParts Level27::bottle(int step) const {
  switch (step) {
    case 3:
      return {NailPolishHolder.get(), Bottle.get(), Cap.get(), ToolStep3.get()};
    case 4:
      return {NailEffectHolder.get(), Bottle2.get(), Cap2.get(), ToolStep4.get()};
    default:
      return {NailShineHolder.get(), Bottle3.get(), Cap3.get(), ToolStep5.get()};
  }
}

// The template the steps count on: each tool's completion reaching its step and measuring its
// step's layer; the nails not draggable before step 2 (a nail placed during the glue step would
// start the bottles and leave step 1 unfinished), each on a spot of its own and no more needed
// than there are; every bottle complete; every tool tip off the layer its step arms, where the
// tool rests and where its brush comes out (an armed layer stamps at the tip on any press).
void Level27::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  struct Tool {
    const char* name;
    const Ref<PaintDragNew>& tool;
    const char* done;
    const Ref<RubsheetManager>& surface;
  };
  const Tool tools[] = {{"ToolStep1", ToolStep1, "Step1Done", PaintManagerStep1},
                        {"ToolStep3", ToolStep3, "Step3Done", PaintManagerStep3},
                        {"ToolStep4", ToolStep4, "Step4Done", PaintManagerStep4},
                        {"ToolStep5", ToolStep5, "Step5Done", PaintManagerStep5}};
  for (const Tool& t : tools) {
    const PaintDragNew* tool = t.tool.get();
    if (!tool) {
      problems.push_back(std::string(t.name) + " is not set");
      continue;
    }
    // Without this binding the finished rubbing would not reach the step's Done method, and the
    // chain would stop there.
    if (!kit::isBound(tool->OnScratchComplete, this, t.done))
      problems.push_back(std::string(t.name) + "'s OnScratchComplete is not bound to " + t.done);
    // Card and its ToolTip are read again below to find where the brush touches, so a layer
    // lacking them is reported here.
    const RubsheetManager* m = t.surface.get();
    if (!m || !m->Card || !m->Card->ToolTip || !m->SpriteCard) {
      problems.push_back(std::string(t.name) +
                         ": its layer (with Card, ToolTip, SpriteCard) is not set");
      continue;
    }
    if (tool->PaintManager.get() != m || !tool->eraseProgress)
      problems.push_back(std::string(t.name) + " does not measure its step's layer");
  }

  kit::requireSet(problems, "AllNails", AllNails);
  // Spots are compared by game object. Five nails of which two share a spot give withSpot 4, and a
  // fingerTotal of 5 is then reported.
  std::set<const GameObject*> spots;
  int withSpot = 0;
  for (size_t i = 0; i < AllNails.size(); ++i) {
    const BasicDrag* nail = AllNails[i].get();
    if (!nail) continue;
    std::string name = "AllNails[" + std::to_string(i) + "]";
    if (nail->canDrag)
      problems.push_back(name + " starts draggable: nails wait for step 2 (canDrag false)");
    const Lvl27PlaceNail* place = nail->getComponent<Lvl27PlaceNail>();
    const SpriteRenderer* spot = place ? place->TargetObj.get() : nullptr;
    if (!spot) {
      problems.push_back(name + " has no Lvl27PlaceNail with a spot (TargetObj)");
      continue;
    }
    if (!spots.insert(&spot->gameObject()).second)
      problems.push_back(name + " shares its spot " + spot->gameObject().name +
                         " with another nail");
    else
      ++withSpot;
  }
  if (fingerTotal < 1 || fingerTotal > withSpot)
    problems.push_back("fingerTotal is " + std::to_string(fingerTotal) + " but " +
                       std::to_string(withSpot) + " nails have a spot of their own");

  for (int step = 3; step <= 5; ++step) {
    BottleParts b = bottle(step);
    if (!b.holder || !b.bottle || !b.cap || !b.brush) {
      problems.push_back("bottle of step " + std::to_string(step) +
                         ": its holder, bottle, cap or brush is not set");
      continue;
    }
    // The brush has to be a child of the holder: it rides in with it, and its way out is given in
    // the holder's local space.
    if (b.brush->transform().parent() != b.holder)
      problems.push_back("the brush of step " + std::to_string(step) + " is not in its holder");
  }
  const std::pair<const char*, bool> set[] = {
      {"GlueStep1", bool(GlueStep1)},
      {"ToolStep2", bool(ToolStep2)},
      {"NailPolishStep3", bool(NailPolishStep3)},
      {"NailOutlineStep4", bool(NailOutlineStep4)},
      {"NailEffectStep4", bool(NailEffectStep4)},
      {"NailShineStep5", bool(NailShineStep5)},
  };
  for (auto& [name, ok] : set)
    if (!ok) problems.push_back(std::string(name) + " is not set");

  // Tips: the glue brush where it lies; each bottle brush on its way out and once out.
  auto tipOffset = [](const PaintDragNew& tool, const Ref<RubsheetManager>& m) {
    const GameObject* tip = m && m->Card ? m->Card->ToolTip.get() : nullptr;
    return tip ? tip->transform().position() - tool.transform().position() : Vec3{};
  };
  if (const PaintDragNew* glue = ToolStep1.get())
    if (kit::scratch::onSurfacePicture(
            glue->transform().position() + tipOffset(*glue, PaintManagerStep1), PaintManagerStep1))
      problems.push_back("the glue brush rests with its tip on the glue layer");
  const Ref<RubsheetManager>* layers[] = {&PaintManagerStep3, &PaintManagerStep4,
                                          &PaintManagerStep5};
  // Works out where the tip will be without moving anything. For a holder with no parent, the
  // raised brush is at y -3.8 + 3.5 = -0.3 and the brush that has come out at -3.8 + 1.15 = -2.65.
  // A tip 1 below the origin is then at -1.3 going up, and at -1.65 once out, because the half
  // turn puts it above. The sums add the brush's local values directly, so they take the holder as
  // unrotated and unscaled.
  for (int step = 3; step <= 5; ++step) {
    BottleParts parts = bottle(step);
    const Ref<RubsheetManager>& layer = *layers[step - 3];
    if (!parts.holder || !parts.brush) continue;
    Transform* above = parts.holder->parent();
    Vec3 holderIn = above ? above->transformPoint(kHolderIn) : kHolderIn;
    Vec3 local = parts.brush->transform().localPosition();
    Vec3 off = tipOffset(*parts.brush, layer);
    Vec3 up = holderIn + Vec3{local.x, kBrushUpY, 0};
    Vec3 out = holderIn + Vec3{local.x, kBrushOutY, 0};
    // On its way up, and once out (turned half a turn).
    if (kit::scratch::onSurfacePicture(up + off, layer) ||
        kit::scratch::onSurfacePicture(out - off, layer))
      problems.push_back("the brush of step " + std::to_string(step) +
                         " has its tip on its layer on the way out of its bottle");
  }
}

void Level27::awake() {
  Super::awake();
  instance = this;
}

void Level27::onDestroy() {
  // Cleared only when it still points here, so that destroying an old level does not wipe out a
  // newer one that has already registered itself.
  if (instance.get() == this) instance.reset();
  Super::onDestroy();
}

// Rows come out in the order of steps 1, 3, 4, 5, and the chain refers to them by index, so a row
// added or moved here shifts the rub() numbers in start().
std::vector<RubStep> Level27::stepTable() const {
  // The callbacks need a non-const level, hence the cast. They hold a Ref and test it, since they
  // run long after this method has returned.
  Ref<Level27> self = const_cast<Level27*>(this);
  auto heart = [self] {
    if (self) self->HeartCompletion();
  };
  auto row = [&](const Ref<PaintDragNew>& tool, const Ref<RubsheetManager>& layer, Vec2 brush,
                 std::vector<Ref<GameObject>> shown) {
    RubStep step;
    step.tool = tool;
    step.surfaces = {kit::scratch::armedSurface(layer, SurfaceKind::PaintOn, brush)};
    step.slides = false;  // the glue brush lies in place; the bottles bring theirs out
    step.showAtStart = std::move(shown);
    step.heart = heart;
    step.releaseWhenDone = true;
    return step;
  };
  RubStep glue = row(ToolStep1, PaintManagerStep1, BrushScale1, {GlueStep1});
  // The glue brush is not sent away by its own row; Step2Done moves it out together with the nail
  // tray.
  glue.away.to = Away::Stay;
  auto bottleRow = [&](const Ref<PaintDragNew>& brush, const Ref<RubsheetManager>& layer,
                       Vec2 scale, std::vector<Ref<GameObject>> shown,
                       const Ref<Transform>& holder) {
    RubStep step = row(brush, layer, scale, std::move(shown));
    step.away.to = Away::MoveX;
    step.away.delay = 0;
    step.away.duration = 0.5f;
    step.awayPoint = {15, 0, 0};
    // The brush leaves as part of the holder's hierarchy, so the whole holder is given as the
    // object to switch off, not just the brush.
    if (Transform* h = holder.get()) step.offOnArrival = &h->gameObject();
    return step;
  };
  RubStep polish =
      bottleRow(ToolStep3, PaintManagerStep3, BrushScale3, {NailPolishStep3}, NailPolishHolder);
  RubStep effect = bottleRow(ToolStep4, PaintManagerStep4, BrushScale4,
                             {NailOutlineStep4, NailEffectStep4}, NailEffectHolder);
  RubStep shine =
      bottleRow(ToolStep5, PaintManagerStep5, BrushScale5, {NailShineStep5}, NailShineHolder);
  return {glue, polish, effect, shine};
}

void Level27::start() {
  // The table is filled before the links and the routine, since both rely on its rows.
  steps_.steps = stepTable();
  // Step 2 is the nails; the rest are rub rows, from step 3 on a bottle's brush each.
  using Link = kit::StepChain::Link;
  // Link numbers are steps, rub() numbers are table rows: step 4 uses row 2, because step 2 has no
  // row. Step 5 names no successor, as Step5Done finishes the level itself.
  chain_.links = {
      Link(1).rub(0).flag(isStep1Done).then("StartStep2", kNextStep),
      Link(2).flag(isStep2Done).then("StartStep3", kNextStep).hint(1),
      Link(3).rub(1).flag(isStep3Done).then("StartStep4", kNextStep).hint(2),
      Link(4).rub(2).flag(isStep4Done).then("StartStep5", kNextStep).hint(3),
      Link(5).rub(3).flag(isStep5Done).hint(4),
  };
  startRoutine(startSequence());
}

Routine Level27::startSequence() {
  kit::safely("level start", [this] { beginLevel(); });
  co_await wait(kPrepareDelay);
  kit::scratch::prepareAll(steps_.steps);
  // All four brushes are off until their step turns them on: the glue brush in StartStep1, the
  // bottle brushes at the end of bringBrushOut.
  for (const Ref<PaintDragNew>* t : {&ToolStep1, &ToolStep3, &ToolStep4, &ToolStep5})
    if (PaintDragNew* tool = t->get()) tool->canDrag = false;
  co_await wait(kFirstStepDelay);
  StartStep1();
}

void Level27::StartStep1() {
  if (PaintDragNew* tool = ToolStep1.get()) kit::scratch::setToolLive(*tool, true);
  chain_.start(1);
}

void Level27::StartStep2() {
  chain_.start(2);
  // The nails start undraggable, which validate() insists on, and are released here, once the glue
  // step is over.
  for (auto& nail : AllNails)
    if (BasicDrag* d = nail.get()) d->canDrag = true;
}

// The holder takes 1.0 s to arrive, the brush 0.5 s to rise and 0.5 s to turn and settle, so the
// player can paint about 2 s after the step starts.
void Level27::startBottleStep(int step) {
  chain_.start(step);
  if (Transform* holder = bottle(step).holder) {
    Tweens::kill(holder);
    Ref<Level27> self = this;
    Tweens::localMove(holder, kHolderIn, kHolderInTime).onComplete([self, step] {
      // The parts are looked up again on arrival instead of being captured, because raw pointers
      // taken a second earlier could have gone stale.
      if (self) self->bringBrushOut(self->bottle(step));
    });
  }
}

// Two stages of 0.5 s. First the bottle sinks while the brush rises; then the cap is hidden, the
// bottle slides off to the side, and the brush turns half a turn and comes down to its working
// height.
void Level27::bringBrushOut(BottleParts parts) {
  if (!parts.bottle || !parts.brush) return;
  // The tweens outlive this call, so the raw pointers are turned into Refs that the callbacks can
  // test.
  Ref<Transform> bottle = parts.bottle;
  Ref<GameObject> cap = parts.cap;
  Ref<PaintDragNew> brush = parts.brush;
  Tweens::kill(bottle.get());
  Tweens::kill(&brush->transform());
  Tweens::localMoveY(bottle.get(), kBottleDownY, kBrushMoveTime);
  Tweens::localMoveY(&brush->transform(), kBrushUpY, kBrushMoveTime)
      .onComplete([bottle, cap, brush] {
        kit::setActive(cap, false);
        if (bottle) Tweens::localMoveX(bottle.get(), kBottleAwayX, kBrushMoveTime);
        // Tested after the cap and bottle are dealt with, so those still clear the view if the
        // brush is gone.
        if (!brush) return;
        Tweens::localRotate(&brush->transform(), 180.0f, kBrushMoveTime);
        Tweens::localMoveY(&brush->transform(), kBrushOutY, kBrushMoveTime).onComplete([brush] {
          // Dragging is allowed only after the last move has ended; earlier, the tween and the
          // player's finger would both be setting the brush's position.
          if (brush) brush->canDrag = true;
        });
      });
}

void Level27::FingerNailPlaced() {
  // The count, its goal and the done flag are passed together; step 2 ends on the call for which
  // countUp returns true.
  if (kit::countUp(fingerCount, fingerTotal, fingerDone)) Step2Done();
}

void Level27::Step2Done() {
  // The nail tray and the glue brush leave.
  chain_.done(2, [this] {
    // The glue brush's transform is taken only if the brush exists; a missing one becomes a null
    // entry, which the loop skips.
    for (Transform* t : {ToolStep1 ? &ToolStep1->transform() : nullptr, ToolStep2.get()}) {
      if (!t) continue;
      Tweens::kill(t);
      float x = t == ToolStep2.get() ? kTrayAwayX : kGlueAwayX;
      // After a wait of 0.5 s the move takes another 0.5 s. InBack pulls each object slightly the
      // other way before it leaves.
      Tweens::localMoveX(t, x, kTrayTime).setEase(Ease::InBack).setDelay(kTrayDelay);
    }
  });
}

void Level27::Step4Done() {
  // Of the two pictures listed for step 4, only the outline is hidden; the painted pattern stays
  // in view under the shine coat.
  chain_.done(4, [this] { kit::setActive(NailOutlineStep4, false); });
}

void Level27::Step5Done() {
  // The last link has no next step, so the end of the level is started from here, with the same
  // 0.5 s delay that separates the steps.
  chain_.done(5, [this] { finishLevel(kNextStep, false); });
}

// The four rub rows reach this through their heart callback, so moving kHeartAt moves the heart
// for all of them.
void Level27::HeartCompletion() {
  kit::showCompletionHeart(kHeartAt);
}

void Level27::StepCompletionSFX() {
  kit::showCompletionHeart({0, 0, 0});
}

}  // namespace spruce
