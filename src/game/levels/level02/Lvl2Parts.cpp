/*
 * Turns touches in the pool level into calls on Level2: triggers and presses arrive here, are
 * counted or guarded, and the level is told when a step's goal is met. The grass catcher, the
 * leaves and the hose detector find their level through levelOf, while the taps ask
 * Level2::instance directly; a null level is passed over in both cases. Where a part keeps a done
 * flag, it is set before the level is called, so a call that comes back into the same part finds
 * the step already closed.
 */
#include "game/levels/level02/Lvl2Parts.h"

#include <algorithm>

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level02/Level2.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl2DetectGrass)
SPRUCE_REGISTER(Lvl2DetectLeafs, m("PlaceLeaf", &Lvl2DetectLeafs::PlaceLeaf);)
SPRUCE_REGISTER(Lvl2HosePlaceDetector, m("PlaceTheHose", &Lvl2HosePlaceDetector::PlaceTheHose);)
SPRUCE_REGISTER(Lvl2WaterFlow)
SPRUCE_REGISTER(Lvl2PlaceTire)
SPRUCE_REGISTER(Lvl2PlaceDuck)

namespace {
constexpr float kSquashY = 0.92f;
constexpr float kSquashTime = 0.1f;
constexpr float kLeafFadeIn = 0.1f;
constexpr float kLeafFlight = 0.5f;
constexpr float kPlaceHoseDelay = 0.3f;
// Also the length of the parts table in PlaceLeaf and the upper bound named in validate's message,
// so the three change together.
constexpr int kLeaves = 3;

// The level set in the fields wins, otherwise the running instance is used. Either may be null, so
// callers test the result.
Level2* levelOf(const Ref<Level2>& set) {
  return set ? set.get() : Level2::instance.get();
}
}  // namespace

// The net -------------------------------------------------------------------------------------

void Lvl2DetectGrass::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("RackteTool", RackteTool);
  f("Grasses", Grasses);
  f("GrassesInNet", GrassesInNet);
}

void Lvl2DetectGrass::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  kit::requireSet(problems, "Grasses", Grasses);
  kit::requireSet(problems, "GrassesInNet", GrassesInNet);
  if (GrassesInNet.empty()) problems.push_back("GrassesInNet is empty: the net would never fill");
  // With 5 entries here and 4 floating grasses the count would stop at 4 and GrassDone would not
  // be reached.
  if (GrassesInNet.size() > Grasses.size())
    problems.push_back("GrassesInNet has " + std::to_string(GrassesInNet.size()) +
                       " entries but only " + std::to_string(Grasses.size()) +
                       " grasses float: the net could never fill");
}

bool Lvl2DetectGrass::isGrass(const GameObject& go) const {
  return std::any_of(Grasses.begin(), Grasses.end(),
                     [&](const Ref<GameObject>& g) { return g.get() == &go; });
}

void Lvl2DetectGrass::onTriggerEnter2D(Collider2D& other) {
  if (done_) return;
  GameObject& grass = other.gameObject();
  // A grass must be listed and still active, and both its collider and its object go off before
  // the count moves, so a second contact cannot count it again.
  if (isGrass(grass) && grass.activeSelf()) {
    other.setEnabled(false);
    grass.setActive(false);
    if (auto* shown = kit::at(GrassesInNet, grassInNet, "Lvl2DetectGrass", "GrassesInNet"))
      kit::setActive(*shown, true);
    ++grassInNet;
    // Ends a squash still running and restores full scale first, so quick catches don't start from
    // a half-squashed net. The two yoyo loops go from 1 down to 0.92 and back.
    if (Transform* net = RackteTool.get()) {
      Tweens::kill(net);
      net->setLocalScale({1, 1, 1});
      Tweens::scaleY(net, kSquashY, kSquashTime).setLoops(2, LoopType::Yoyo);
    }
    Level2* level = levelOf(thisLevel);
    if (level) {
      level->splashAt(grass.transform().position());
      level->playClip(1, 0, 0);
    }
  }
  // Measured against the net's list, not the floating one: with 6 floating and 4 in the net, the
  // fourth catch ends the step and two stay afloat.
  if (grassInNet >= int(GrassesInNet.size())) {
    done_ = true;
    if (Level2* level = levelOf(thisLevel)) level->GrassDone();
    if (auto* c = getComponent<Collider2D>()) c->setEnabled(false);
  }
}

// The leaves ----------------------------------------------------------------------------------

void Lvl2DetectLeafs::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("ParentLeaf", ParentLeaf);
  f("LeafPick", LeafPick);
  f("LeafsTarget", LeafsTarget);
  f("LeafNo", LeafNo);
}

void Lvl2DetectLeafs::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (LeafNo < 1 || LeafNo > kLeaves)
    problems.push_back("LeafNo " + std::to_string(LeafNo) + " is not 1 to 3");
  if (!ParentLeaf) problems.push_back("ParentLeaf is not set");
  if (!LeafsTarget) problems.push_back("LeafsTarget is not set");
}

// The leaves start together when their step switches them on; the shared count is the step's.
void Lvl2DetectLeafs::start() {
  currentLeafDone = false;
  if (SpriteRenderer* sr = ParentLeaf.get()) Tweens::fade(sr, 1, kLeafFadeIn);
}

void Lvl2DetectLeafs::onPointerDown() {
  if (kit::inputRefused() || Input::get().touchCount() > 1) return;
  Level2* level = levelOf(thisLevel);
  // Only the press asks whether the leaves' step has begun; PlaceLeaf doesn't, so any other caller
  // has to make sure of it.
  if (!level || !level->leavesLive()) return;
  if (currentLeafDone || isDone) return;
  PlaceLeaf();
}

void Lvl2DetectLeafs::PlaceLeaf() {
  if (currentLeafDone || isDone) return;
  // The count is static and outlives the leaves, and start leaves it alone; resetShared has to run
  // before the step is played again.
  ++leafsDone;
  Level2* level = levelOf(thisLevel);
  if (SpriteRenderer* sr = ParentLeaf.get()) {
    Transform* leaf = &sr->transform();
    Tweens::kill(leaf);
    Ref<GameObject> target = LeafsTarget;
    // Without a target the leaf flies to where it already is, and still counts.
    Vec3 to = target ? target->transform().position() : leaf->position();
    // The target is tested again on landing, half a second later, because it may be gone by then.
    Tweens::move(leaf, to, kLeafFlight).onComplete([target] {
      if (!target) return;
      kit::showCompletionHeart(target->transform().position());
      target->setActive(false);
    });
    if (LeafPick) sr->setSprite(LeafPick);
  }
  currentLeafDone = true;
  if (level) level->playClip(1, 2, 0.2f);
  kit::safely("leaf collider", [this] {
    if (auto* c = getComponent<Collider2D>()) c->setEnabled(false);
  });
  // The third leaf closes the step at its tap, while it is still in flight, so LeafsDone runs
  // before that leaf's heart appears.
  if (leafsDone >= kLeaves) {
    isDone = true;
    if (level) level->LeafsDone();
  }
  static const char* const parts[] = {"5a", "5b", "5c"};
  // LeafNo 2 sends "5b"; a number outside 1 to 3 sends nothing, though the leaf has counted.
  if (level && LeafNo >= 1 && LeafNo <= kLeaves)
    kit::sendStepEvent(level->themeWord(), parts[LeafNo - 1]);
}

// The hose's place ----------------------------------------------------------------------------

void Lvl2HosePlaceDetector::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
}

void Lvl2HosePlaceDetector::start() {
  Level2* level = levelOf(thisLevel);
  // Drops the hose's press and release actions, so handling it during the delay no longer runs
  // them.
  if (level && level->HoseTool) {
    level->HoseTool->OnMouseDownEvent.clear();
    level->HoseTool->OnMouseUpEvent.clear();
  }
  Ref<Lvl2HosePlaceDetector> self = this;
  Tweens::delayedCall(
      kPlaceHoseDelay,
      [self] {
        if (self) self->PlaceTheHose();
      },
      this);
}

void Lvl2HosePlaceDetector::PlaceTheHose() {
  if (isPlaced) return;
  isPlaced = true;
  if (Level2* level = levelOf(thisLevel)) level->HosePlaced();
  if (auto* c = getComponent<Collider2D>()) c->setEnabled(false);
}

// The taps ------------------------------------------------------------------------------------

void Lvl2WaterFlow::tapped() {
  if (Level2* level = Level2::instance.get()) level->FlowTheWater();
}

void Lvl2PlaceTire::tapped() {
  if (Level2* level = Level2::instance.get()) level->TirePlaced();
}

void Lvl2PlaceDuck::tapped() {
  if (Level2* level = Level2::instance.get()) level->DuckPlaced();
}

}  // namespace spruce
