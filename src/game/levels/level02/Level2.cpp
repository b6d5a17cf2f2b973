/*
 * Runs level 2 as a chain of nine steps: net, old hose, tile brush, pipe jet, leaves, new hose,
 * water, tyre and duck. A step's start method makes its tools live, and its done method locks
 * them, gives the reward and schedules the next start by a named invoke or a delayed call. Flags
 * such as grassDone_ and hosePlaced_ stop a repeated report from running a step's ending twice.
 * The two rubbing steps share the rub_ sequence, which awake fills before either can start. The
 * hose serves twice, moved aside in step 2 and laid in step 6, so its drag state is locked and
 * reopened along the way.
 */
#include "game/levels/level02/Level2.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/core/GameManager.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level02/Lvl2Parts.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"

using namespace engine;

namespace spruce {

// The names are used as strings elsewhere: invoke takes "StartHose" or "DisableWater", and
// validate compares tool bindings with "BrushDone" and "WaterPipeDone". Renaming a method means
// changing those strings too.
SPRUCE_REGISTER(
    Level2, m("GrassDone", &Level2::GrassDone);
    m("GrassDoneCompleteCall", &Level2::GrassDoneCompleteCall); m("StartHose", &Level2::StartHose);
    m("MoveHoseAside", &Level2::MoveHoseAside); m("StartBrush", &Level2::StartBrush);
    m("EnableFoam", &Level2::EnableFoam); m("DisableFoam", &Level2::DisableFoam);
    m("BrushDone", &Level2::BrushDone); m("StartPipe", &Level2::StartPipe);
    m("EnableWaterPipe", &Level2::EnableWaterPipe);
    m("DisableWaterPipe", &Level2::DisableWaterPipe); m("WaterPipeDone", &Level2::WaterPipeDone);
    m("StartPlacingLeafs", &Level2::StartPlacingLeafs); m("LeafsDone", &Level2::LeafsDone);
    m("StartHosePlacing", &Level2::StartHosePlacing); m("HosePlaced", &Level2::HosePlaced);
    m("FlowTheWater", &Level2::FlowTheWater); m("DisableWater", &Level2::DisableWater);
    m("StartTirePlacing", &Level2::StartTirePlacing); m("TirePlaced", &Level2::TirePlaced);
    m("StartDuckPlacing", &Level2::StartDuckPlacing); m("DuckPlaced", &Level2::DuckPlaced);)

namespace {
constexpr int kCoffeeBreak = 4;
constexpr int kLeaves = 3;
const Vec3 kHeartAt{0, 0, 0};
const Vec3 kHoseAside{1.65f, 0, 0};
const Vec3 kHoseLaid{0.1867f, -1.5733f, 0};
const Vec3 kDrain{0.18f, -1.57f, 0};
constexpr float kSendAwayDelay = 1.0f, kSendAwayTime = 1.0f;

// A null component, or one without a collider, is passed over silently.
void setCollider(Component* c, bool on) {
  if (!c) return;
  if (auto* col = c->getComponent<Collider2D>()) col->setEnabled(on);
}

// The hose can no longer be carried (its press and release actions cleared).
void lockHose(BasicDrag& hose) {
  setCollider(&hose, false);
  hose.setEnabled(false);
  hose.canDrag = false;
  hose.isDragging = false;
  // MoveHoseAside and HosePlaced both start their own move right after this lock, so the earlier
  // tween has to be gone by then.
  Tweens::kill(&hose.transform());
  hose.OnMouseDownEvent.clear();
  hose.OnMouseUpEvent.clear();
}

// Lighter than lockHose: the dragging flag and the tweens are left to GrassDoneCompleteCall, which
// ends the drag and kills the tweens itself.
void retireNet(BasicDrag& net) {
  setCollider(&net, false);
  net.setEnabled(false);
  net.canDrag = false;
}
}  // namespace

void Level2::fields(Fields& f) {
  Super::fields(f);
  f("starParticles", starParticles);
  f("RacketTool", RacketTool);
  f("WaterShock", WaterShock);
  f("HoseTool", HoseTool);
  f("HoseAnim", HoseAnim);
  f("HoseWaterLayer", HoseWaterLayer);
  f("HoseBackSR", HoseBackSR);
  f("HoseSR", HoseSR);
  f("BrushTool", BrushTool);
  f("WaterPipeTool", WaterPipeTool);
  f("PaintManagerTiles", PaintManagerTiles);
  f("RubsheetTiles", RubsheetTiles);
  f("PaintManagerPipe", PaintManagerPipe);
  f("RubsheetPipe", RubsheetPipe);
  f("Foam", Foam);
  f("WaterShower", WaterShower);
  f("AllLeafsIndicators", AllLeafsIndicators);
  f("HosePlaceColliders", HosePlaceColliders);
  f("HosePlaceDetector", HosePlaceDetector);
  f("FishDetection", FishDetection);
  f("Fish", Fish);
  f("WaterFlow", WaterFlow);
  f("WaterSfx", WaterSfx);
  f("Tire", Tire);
  f("Duck", Duck);
  f("TireCol", TireCol);
  f("DuckCol", DuckCol);
}

// Gathers the setup mistakes as text instead of stopping at the first, so one run can report
// several.
void Level2::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  auto need = [&](bool set, const char* name) {
    if (!set) problems.push_back(std::string(name) + " is not set");
  };
  need(bool(RacketTool), "RacketTool");
  need(bool(HoseTool), "HoseTool");
  need(HoseAnim && HoseWaterLayer, "HoseAnim or HoseWaterLayer");
  need(BrushTool && WaterPipeTool, "BrushTool or WaterPipeTool");
  need(PaintManagerTiles && RubsheetTiles, "PaintManagerTiles or RubsheetTiles");
  need(PaintManagerPipe && RubsheetPipe, "PaintManagerPipe or RubsheetPipe");
  need(bool(HosePlaceDetector), "HosePlaceDetector");
  need(FishDetection && Fish, "FishDetection or Fish");
  need(Tire && Duck && TireCol && DuckCol, "Tire, Duck, TireCol or DuckCol");
  need(!WaterFlow.empty(), "WaterFlow");
  need(!HosePlaceColliders.empty(), "HosePlaceColliders");
  kit::requireSet(problems, "AllLeafsIndicators", AllLeafsIndicators);
  kit::requireSet(problems, "HosePlaceColliders", HosePlaceColliders);
  kit::requireSet(problems, "WaterFlow", WaterFlow);
  if (RacketTool && !RacketTool->gameObject().getComponent<Lvl2DetectGrass>())
    problems.push_back("the net (RacketTool) has no Lvl2DetectGrass");
  // Switching this object on is how StartHosePlacing's release action lays the hose, hence the
  // demand that it starts off.
  if (HosePlaceDetector && HosePlaceDetector->gameObject().activeSelf())
    problems.push_back("HosePlaceDetector starts switched on: the hose would lay itself");
  for (auto& c : HosePlaceColliders)
    if (c && !c->getComponent<Collider2D>())
      problems.push_back("the hose place '" + c->name + "' has no collider to drop the hose on");
  // The leaves: three, numbered 1 to 3 once each, and all inside AllLeafsIndicators, which
  // start switched off, so no leaf is live before its step.
  std::vector<int> numbers(kLeaves + 1, 0);
  int leaves = 0;
  for (auto& ind : AllLeafsIndicators) {
    if (!ind) continue;
    if (ind->activeSelf())
      problems.push_back("AllLeafsIndicators '" + ind->name +
                         "' starts switched on: its leaves would be live too early");
    // The argument makes the search take in inactive objects, which is needed because the
    // indicators are required to be off at this point.
    for (auto* leaf : ind->getComponentsInChildren<Lvl2DetectLeafs>(true)) {
      ++leaves;
      if (leaf->LeafNo >= 1 && leaf->LeafNo <= kLeaves) ++numbers[size_t(leaf->LeafNo)];
    }
  }
  if (leaves != kLeaves)
    problems.push_back("AllLeafsIndicators hold " + std::to_string(leaves) + " leaves, not 3");
  // The total alone is not enough. Leaves numbered 1, 1 and 3 add up to three, yet number 1 is
  // counted twice and number 2 not at all, so two problems are reported here.
  for (int n = 1; n <= kLeaves; ++n)
    if (numbers[size_t(n)] != 1)
      problems.push_back("LeafNo " + std::to_string(n) + " is used by " +
                         std::to_string(numbers[size_t(n)]) + " leaves, not one");
  // Looks for a binding that names both this level and the given method. Without it, rubbing a
  // surface clean would not reach BrushDone or WaterPipeDone and the chain would stop there.
  auto bound = [&](const Ref<PaintDragNew>& tool, const char* method) {
    if (!tool) return;
    bool ok = false;
    for (auto& b : tool->OnScratchComplete.bindings)
      ok = ok || (b.target.get() == this && b.method == method);
    if (!ok)
      problems.push_back("the " + tool->gameObject().name +
                         "'s OnScratchComplete is not bound to " + method);
  };
  bound(BrushTool, "BrushDone");
  bound(WaterPipeTool, "WaterPipeDone");
  // The tool must rub the same surface that awake puts in its step, or the step would watch one
  // surface while the player cleans another.
  if (BrushTool && PaintManagerTiles && BrushTool->PaintManager.get() != PaintManagerTiles.get())
    problems.push_back("the brush rubs another surface than PaintManagerTiles");
  if (WaterPipeTool && PaintManagerPipe &&
      WaterPipeTool->PaintManager.get() != PaintManagerPipe.get())
    problems.push_back("the water pipe rubs another surface than PaintManagerPipe");
}

void Level2::awake() {
  Super::awake();
  instance = this;
  using kit::scratch::Away;
  using kit::scratch::RubStep;
  using kit::scratch::StepSurface;
  // Builds one rubbing step: a surface to scrub off, a one-second slide that brings the tool to
  // its place, and a departure after the work. The departure takes 1 second of delay and 1 of
  // travel, the sum BrushDone and WaterPipeDone wait for.
  auto rubStep = [](const Ref<PaintDragNew>& tool, ScratchSurface s, Vec3 to) {
    RubStep step;
    step.tool = tool;
    StepSurface surface;
    surface.surface = s;
    surface.kind = SurfaceKind::ScrubOff;
    surface.atStart = SurfaceInput::On;
    step.surfaces = {surface};
    step.slide.to = to;
    step.slide.duration = 1.0f;
    step.slide.delay = 0;
    step.away.delay = kSendAwayDelay;
    step.away.duration = kSendAwayTime;
    step.away.to = Away::JumpToX10;
    return step;
  };
  // The order matters, as the code refers to these steps by index: 0 is the brush on the tiles and
  // 1 is the water jet on the pipe.
  rub_.steps = {
      rubStep(BrushTool, {PaintManagerTiles, RubsheetTiles}, {2.4f, -5.4f, 0}),
      rubStep(WaterPipeTool, {PaintManagerPipe, RubsheetPipe}, {2.5f, -10.0f, 0}),
  };
}

void Level2::onDestroy() {
  // Cleared only if it still points here, so a newer level that has already taken the slot in its
  // awake keeps it.
  if (instance.get() == this) instance.reset();
  Super::onDestroy();
}

void Level2::start() {
  startRoutine(startSequence());
}

Routine Level2::startSequence() {
  beginLevel(true);
  co_await waitStart_;
  Lvl2DetectLeafs::resetShared();
}

void Level2::splashAt(Vec3 at) {
  ParticleSystem* p = WaterShock.get();
  if (!p) return;
  p->transform().setPosition(at);
  p->play();
}

// Step 1: the net -----------------------------------------------------------------------------

void Level2::GrassDone() {
  // The step ends when the net is let go, not when the last grass is caught. While the net is
  // held, the completion is handed to its CompleteEvent; with no net at all the ending runs
  // directly.
  if (grassDone_) return;
  grassDone_ = true;
  BasicDrag* net = RacketTool.get();
  if (!net) return GrassDoneCompleteCall();
  Ref<Level2> self = this;
  net->canCallComplete = true;
  net->CompleteEvent = [self] {
    if (self) self->GrassDoneCompleteCall();
  };
  // The last grass met the net on its way home: nobody holds it, so the step ends now.
  if (!net->isDragging) {
    // Withdrawn because the ending is called by hand on the next line; netAway_ would also stop a
    // second run.
    net->canCallComplete = false;
    GrassDoneCompleteCall();
  }
}

// Counted from this call, StartHose runs at 1.0 second just as the net begins its jump, the hose
// moves aside at 1.3, the net arrives at local x 10 at 2.0, and the brush step starts at 3.3.
void Level2::GrassDoneCompleteCall() {
  if (netAway_) return;
  netAway_ = true;
  if (BasicDrag* net = RacketTool.get()) {
    retireNet(*net);
    net->OnDragEnd();
    Transform* t = &net->transform();
    // The kill follows OnDragEnd so that a tween on the net begun during that call is stopped too
    // and cannot disturb the jump.
    Tweens::kill(t);
    Vec3 p = t->localPosition();
    Tweens::localJump(t, {10, p.y, p.z}, 1, 1, kSendAwayTime).setDelay(kSendAwayDelay);
  }
  invoke("StartHose", 1.0f);
  kit::showCompletionHeart(kHeartAt);
  sendStepEvent("1");
}

// Step 2: the old hose pulls itself aside and the murky water drains --------------------------

void Level2::StartHose() {
  setStepNumber(2);
  if (BasicDrag* hose = HoseTool.get()) {
    setCollider(hose, true);
    hose->setEnabled(true);
    hose->canDrag = true;
  }
  invoke("MoveHoseAside", 0.3f);
}

void Level2::MoveHoseAside() {
  if (BasicDrag* hose = HoseTool.get()) {
    lockHose(*hose);
    Tweens::localMove(&hose->transform(), kHoseAside, 1.0f);
  }
  if (GameObject* swirl = HoseAnim.get()) {
    swirl->setActive(true);
    Tweens::scale(&swirl->transform(), 0, 3.0f);
    // Relative and incremental, each half-second loop adds another -50 degrees, so the swirl keeps
    // turning at 100 degrees a second. It has no end of its own and is killed when the water has
    // faded.
    Tweens::localRotate(&swirl->transform(), -50, 0.5f)
        .setRelative()
        .setLoops(-1, LoopType::Incremental);
  }
  Ref<Level2> self = this;
  if (SpriteRenderer* water = HoseWaterLayer.get()) {
    Transform* t = &water->transform();
    // Shrinking and drifting towards the drain take 20 seconds, but the fade below takes 3, so the
    // water disappears by fading long before it has fully shrunk.
    Tweens::scale(t, 0, 20.0f);
    Tweens::localMove(t, kDrain, 20.0f);
    Tweens::fade(water, 0, 3.0f).onComplete([self] {
      if (!self) return;
      if (GameObject* swirl = self->HoseAnim.get()) {
        Tweens::kill(&swirl->transform());
        swirl->setActive(false);
      }
      self->sendStepEvent("2");
    });
  }
  playClip(2, 3, 0.2f);
  // The brush step does not wait for the fade: it begins 2 seconds in, while the water needs 3 to
  // vanish.
  invoke("StartBrush", 2.0f);
}

// Steps 3 and 4: the brush on the tiles, the water jet on the pipe ----------------------------

void Level2::StartBrush() {
  if (PaintDragNew* brush = BrushTool.get()) {
    Ref<Level2> self = this;
    // The callbacks hold a Ref to the level and test it, since the tool may call them after the
    // level is gone.
    kit::scratch::assignPressRelease(
        *brush,
        [self] {
          if (self) self->EnableFoam();
        },
        [self] {
          if (self) self->DisableFoam();
        });
  }
  rub_.start(0);
  setHint(1);
  setStepNumber(3);
}

void Level2::EnableFoam() {
  // Refused input blocks switching the foam on, but DisableFoam has no such test, so a release
  // during a pause still clears it.
  if (!kit::inputRefused()) kit::setActive(Foam, true);
}
void Level2::DisableFoam() {
  kit::setActive(Foam, false);
}

void Level2::BrushDone() {
  // When rub_ does not accept the completion of step 0, nothing below runs, which keeps the reward
  // and the next start from happening twice.
  if (!rub_.done(0)) return;
  Ref<Level2> self = this;
  // The wait is 1 + 1 = 2 seconds, the time the brush needs to leave. Its object is switched off
  // after that, as doing so earlier would hide it in the middle of its jump.
  Tweens::delayedCall(
      kSendAwayDelay + kSendAwayTime,
      [self] {
        if (!self) return;
        self->StartPipe();
        if (self->BrushTool) self->BrushTool->gameObject().setActive(false);
      },
      this);
  // The tiles can come clean while the brush is still pressed, so the foam is switched off here
  // without waiting for a release.
  DisableFoam();
  playClip(1, 1, 0.2f);
  if (starParticles) starParticles->play();
  kit::showCompletionHeart(kHeartAt);
  sendStepEvent("3");
}

void Level2::StartPipe() {
  if (PaintDragNew* pipe = WaterPipeTool.get()) {
    Ref<Level2> self = this;
    kit::scratch::assignPressRelease(
        *pipe,
        [self] {
          if (self) self->EnableWaterPipe();
        },
        [self] {
          if (self) self->DisableWaterPipe();
        });
  }
  // Index 1 is the pipe step built in awake. The press and release actions are assigned first, so
  // the shower is ready by the time the tool goes live.
  rub_.start(1);
  setStepNumber(4);
}

void Level2::EnableWaterPipe() {
  if (!kit::inputRefused()) kit::setActive(WaterShower, true);
}
void Level2::DisableWaterPipe() {
  kit::setActive(WaterShower, false);
}

void Level2::WaterPipeDone() {
  // Works as in BrushDone, with index 1: after 2 seconds the leaves go live and the pipe tool is
  // switched off.
  if (!rub_.done(1)) return;
  Ref<Level2> self = this;
  Tweens::delayedCall(
      kSendAwayDelay + kSendAwayTime,
      [self] {
        if (!self) return;
        self->StartPlacingLeafs();
        if (self->WaterPipeTool) self->WaterPipeTool->gameObject().setActive(false);
      },
      this);
  DisableWaterPipe();
  playClip(1, 1, 0.2f);
  if (starParticles) starParticles->play();
  kit::showCompletionHeart(kHeartAt);
  sendStepEvent("4");
}

// Step 5: the leaves --------------------------------------------------------------------------

void Level2::StartPlacingLeafs() {
  // A second call would reset the shared leaf count in the middle of the step and lose leaves
  // already placed.
  if (leavesLive_) return;
  // The count first: the leaves switched on below start together from it.
  Lvl2DetectLeafs::resetShared();
  leavesLive_ = true;
  for (auto& o : AllLeafsIndicators) kit::setActive(o, true);
  setHint(2);
  setStepNumber(5);
}

void Level2::LeafsDone() {
  if (leavesDone_) return;
  leavesDone_ = true;
  // The new hose follows after one second; the flag above keeps a repeated report from scheduling
  // it again.
  invoke("StartHosePlacing", 1.0f);
  kit::requestCoffeeBreak(kCoffeeBreak);
}

// Step 6: the new hose ------------------------------------------------------------------------

void Level2::StartHosePlacing() {
  // This is the hose that step 2 locked, so its collider, component and canDrag are turned back
  // on. Its press and release lists are emptied first, leaving the action added below as the one
  // that responds.
  BasicDrag* hose = HoseTool.get();
  if (hose) {
    hose->OnMouseDownEvent.clear();
    hose->OnMouseUpEvent.clear();
    hose->canReturn = false;
    hose->isPlacedCannotMove = false;
    setCollider(hose, true);
    hose->setEnabled(true);
    hose->canDrag = true;
    // Let go over one of its places, the hose is laid there.
    Ref<Level2> self = this;
    hose->OnMouseUpEvent.add([self] {
      if (!self || kit::inputRefused() || !self->HoseTool) return;
      // The test uses the hose's own position, not the pointer's, so a hose held by its edge must
      // still have its origin inside a place. The first enabled collider containing that point
      // ends the search.
      Vec3 at = self->HoseTool->transform().position();
      for (auto& place : self->HosePlaceColliders) {
        Collider2D* c = place ? place->getComponent<Collider2D>() : nullptr;
        if (c && c->enabled() && c->overlapPoint({at.x, at.y})) {
          if (self->HosePlaceDetector) self->HosePlaceDetector->gameObject().setActive(true);
          return;
        }
      }
    });
  }
  for (auto& o : HosePlaceColliders) kit::setActive(o, true);
  setStepNumber(6);
}

void Level2::HosePlaced() {
  if (hosePlaced_) return;
  hosePlaced_ = true;
  // Locking also clears the release action added in StartHosePlacing, so letting go again cannot
  // switch the detector on once more. The hose then glides to its fixed place in one second.
  if (BasicDrag* hose = HoseTool.get()) {
    lockHose(*hose);
    Tweens::localMove(&hose->transform(), kHoseLaid, 1.0f);
  }
  for (auto& o : HosePlaceColliders) kit::setActive(o, false);
  kit::setActive(FishDetection, true);
  // The fish wiggles back and forth without end until FlowTheWater kills the tween.
  if (GameObject* fish = Fish.get())
    Tweens::localRotate(&fish->transform(), 2, 0.1f).setLoops(-1, LoopType::Yoyo);
  playClip(1, 2, 0.2f);
  // HoseBackSR stays one order below HoseSR, so the two keep their layering.
  if (HoseBackSR) HoseBackSR->sortingOrder = -46;
  if (HoseSR) HoseSR->sortingOrder = -45;
  sendStepEvent("6");
  setStepNumber(7);
}

// Step 7: the water ---------------------------------------------------------------------------

void Level2::FlowTheWater() {
  if (waterFlowing_) return;
  waterFlowing_ = true;
  kit::setActive(FishDetection, false);
  if (GameObject* fish = Fish.get()) {
    // The endless wiggle has to stop before the angle is reset, or it would overwrite the upright
    // pose on its next update.
    Tweens::kill(&fish->transform());
    fish->transform().setLocalEulerAngles({0, 0, 0});
  }
  for (auto& o : WaterFlow) kit::setActive(o, true);
  if (AudioSource* sfx = WaterSfx.get()) {
    sfx->gameObject().setActive(true);
    sfx->play();
  }
  sendStepEvent("7");
  // From here the first flow object goes off at 3 seconds, the sound has faded by 3.5, and the
  // tyre step starts at 4.
  invoke("DisableWater", 3.0f);
}

void Level2::DisableWater() {
  // Just the first entry is switched off and the others stay as they are, so the order of
  // WaterFlow in the template matters. The test protects the index when the list is empty.
  if (!WaterFlow.empty()) kit::setActive(WaterFlow[0], false);
  invoke("StartTirePlacing", 1.0f);
  if (AudioSource* sfx = WaterSfx.get()) {
    Ref<AudioSource> s = sfx;
    // The sound object is switched off when the half-second fade ends, because doing it at once
    // would cut the sound short.
    Tweens::fade(sfx, 0, 0.5f).onComplete([s] {
      if (s) s->gameObject().setActive(false);
    });
  }
  kit::showCompletionHeart(kHeartAt);
}

// Steps 8 and 9: the tyre and the duck --------------------------------------------------------

void Level2::StartTirePlacing() {
  kit::setActive(TireCol, true);
  if (Collider2D* t = Tire.get()) {
    t->setEnabled(true);
    kit::shakeUseMeNext(&t->transform(), -1);
  }
  if (BasicDrag* hose = HoseTool.get()) {
    // Any glide still running is ended and the hose is put exactly on its laid position, so it
    // cannot drift during the last steps.
    Tweens::kill(&hose->transform());
    hose->transform().setLocalPosition(kHoseLaid);
    hose->setEnabled(false);
  }
  setStepNumber(8);
}

void Level2::TirePlaced() {
  if (tirePlaced_) return;
  tirePlaced_ = true;
  kit::setActive(TireCol, false);
  if (Collider2D* t = Tire.get()) {
    t->setEnabled(false);
    Transform* tt = &t->transform();
    // Ends the shake started in StartTirePlacing, which would otherwise compete with the move
    // below.
    Tweens::kill(tt);
    Ref<Level2> self = this;
    Ref<Transform> tire = tt;
    // The tyre settles on its parent's origin, and the splash reads its position on arrival, so
    // the water bursts where it landed.
    Tweens::localMove(tt, {0, 0, 0}, 0.5f).onComplete([self, tire] {
      if (self && tire) self->splashAt(tire->position());
    });
  }
  // The duck goes live immediately, while the tyre is still on its half-second way.
  StartDuckPlacing();
  playClip(1, 2, 0.2f);
  kit::showCompletionHeart(kHeartAt);
  sendStepEvent("8");
}

void Level2::StartDuckPlacing() {
  kit::setActive(DuckCol, true);
  if (Collider2D* d = Duck.get()) {
    d->setEnabled(true);
    kit::shakeUseMeNext(&d->transform(), -1);
  }
  setStepNumber(9);
}

void Level2::DuckPlaced() {
  // This is the last step, and the flag keeps a repeated report from calling finishLevel again.
  if (duckPlaced_) return;
  duckPlaced_ = true;
  Vec3 to = DuckCol ? DuckCol->transform().position() : Vec3{};
  kit::setActive(DuckCol, false);
  if (Collider2D* d = Duck.get()) {
    d->setEnabled(false);
    Transform* t = &d->transform();
    Tweens::kill(t);
    Tweens::localMove(t, to, 0.5f);
    splashAt(t->position());
    kit::safely("duck sorting order", [d] {
      if (auto* sr = d->getComponent<SpriteRenderer>()) sr->sortingOrder = 56;
    });
  }
  playClip(1, 5, 0.2f);
  kit::showCompletionHeart(kHeartAt);
  sendStepEvent("9");
  finishLevel(2.0f);
}

}  // namespace spruce
