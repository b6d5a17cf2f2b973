/*
 * Runs the level's two steps and checks that its layout can be completed. OpenCap calls
 * Step1Done(), which clears the lid, makes the jar draggable and switches on the candy release;
 * DestroyCandy calls Step2Done() when its count is full, which takes the bowl and the jar out of
 * play and finishes the level. Each step has a flag that makes a repeated call do nothing.
 */
#include "game/levels/level22/Level22.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level22/DestroyCandy.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level22, m("Step1Done", &Level22::Step1Done); m("Step2Done", &Level22::Step2Done);
                m("StepCompletionSFX", &Level22::StepCompletionSFX);)

namespace {
constexpr float kStartWait = 0.05f;
const Vec3 kLidAway{7, -3, 0};
constexpr float kLidAwayTime = 1.0f;
const Vec3 kHeart{0, 3, 0};
constexpr float kFinishDelay = 1.0f;
constexpr float kWiggleWait = 0.5f;
constexpr float kWiggle = 3.0f;
constexpr float kWiggleTime = 0.1f;
constexpr int kWiggles = 16;
const char* const kCandyTag = "Candy";

// Counts the object and its descendants; the tag must stay the same as the one DestroyCandy tests,
// or the two totals cannot be compared.
void collectCandies(const GameObject& go, int& count) {
  if (go.tag == kCandyTag) ++count;
  for (const GameObject* c : go.children()) collectCandies(*c, count);
}

// The farthest any collider below `root` reaches from `pivot`, in world units.
float reachOf(const GameObject& root, Vec3 pivot) {
  float reach = 0;
  for (Collider2D* c : root.getComponentsInChildren<Collider2D>(true)) {
    // The corners of the bounds are measured because the jar tips: a circle of this radius around
    // the pivot covers them at any angle. A box from (1, 0) to (3, 4) with the pivot at (0, 0)
    // gives hypot(3, 4) = 5. With no collider the result is 0.
    Rect b = c->bounds();
    for (float x : {b.x, b.x + b.w})
      for (float y : {b.y, b.y + b.h})
        reach = std::max(reach, std::hypot(x - pivot.x, y - pivot.y));
  }
  return reach;
}
}  // namespace

void Level22::fields(Fields& f) {
  Super::fields(f);
  f("CapAnimator", CapAnimator);
  f("Cap", Cap);
  f("DetectRightSwipe", DetectRightSwipe);
  f("DropCandy", DropCandy);
  f("JarDrag", JarDrag);
  f("CandyDestroyCol", CandyDestroyCol);
}

void Level22::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!CapAnimator) problems.push_back("CapAnimator (the unscrew animation) is not set");
  if (!Cap) problems.push_back("Cap (the lid) is not set");
  if (!DetectRightSwipe) problems.push_back("DetectRightSwipe is not set");
  if (!DropCandy) problems.push_back("DropCandy is not set");
  if (!JarDrag) problems.push_back("JarDrag (the jar) is not set");
  if (!CandyDestroyCol) problems.push_back("CandyDestroyCol (the bowl) is not set");
  validateBowl(problems);
}

// Step 2 ends only when the bowl has counted every candy: the count must be the candies there
// are, the bowl must lie under everywhere the jar can pour from, and it must never touch a candy
// still in the jar.
void Level22::validateBowl(std::vector<std::string>& problems) const {
  DestroyCandy* bowl = CandyDestroyCol ? CandyDestroyCol->getComponent<DestroyCandy>() : nullptr;
  if (!bowl) {
    problems.push_back("CandyDestroyCol has no DestroyCandy");
    return;
  }
  int candies = 0;
  collectCandies(gameObject(), candies);
  if (bowl->totalCandies != candies)
    problems.push_back("totalCandies is " + std::to_string(bowl->totalCandies) + " but " +
                       std::to_string(candies) + " objects are tagged \"Candy\"");
  BasicDrag* jar = JarDrag.get();
  Collider2D* catcher = CandyDestroyCol->getComponent<Collider2D>();
  if (!jar || !catcher) {
    if (!catcher) problems.push_back("the bowl has no collider");
    return;
  }
  Vec3 pivot = jar->transform().position();
  float reach = reachOf(jar->gameObject(), pivot);
  // Any offset between Child and ChildTarget is added in full, whatever its direction, which keeps
  // the estimate on the wide side.
  if (jar->Child && jar->ChildTarget)
    reach += (jar->ChildTarget->position() - jar->Child->position()).length();
  Rect b = catcher->bounds();
  // With the pivot clamped to x -2 to 2 and a reach of 1.5, the jar pours from -3.5 to 3.5, so a
  // bowl from -4 to 4 passes.
  float left = jar->ClampX_L - reach, right = jar->ClampX_H + reach;
  if (b.x > left || b.x + b.w < right)
    problems.push_back("the bowl spans x " + std::to_string(b.x) + " to " +
                       std::to_string(b.x + b.w) + " but the jar pours from " +
                       std::to_string(left) + " to " + std::to_string(right));
  // The same reach is taken downwards: with ClampY_L at 1 and a reach of 1.5, the bowl's top may
  // be no higher than y -0.5.
  if (b.y + b.h > jar->ClampY_L - reach)
    problems.push_back("the bowl's top (y " + std::to_string(b.y + b.h) +
                       ") reaches the jar, which comes down to y " +
                       std::to_string(jar->ClampY_L - reach));
}

void Level22::awake() {
  Super::awake();
  // OpenCap and DestroyCandy fall back on this when their own level reference is unset.
  instance = this;
}

void Level22::start() {
  startRoutine(begin());
}

Routine Level22::begin() {
  beginLevel();
  co_await wait(kStartWait);
}

void Level22::Step1Done() {
  if (isStep1Done) return;
  isStep1Done = true;
  kit::setActive(DetectRightSwipe, false);
  // The animator is switched off before the tween takes over the lid, so that the two do not both
  // drive it.
  if (Animator* a = CapAnimator.get()) a->setEnabled(false);
  if (Transform* lid = Cap.get()) {
    Tweens::kill(lid);
    Ref<Transform> lidRef = lid;
    Tweens::move(lid, kLidAway, kLidAwayTime).onComplete([lidRef] {
      if (lidRef) lidRef->gameObject().setActive(false);
    });
  }
  if (BasicDrag* jar = JarDrag.get()) {
    jar->canDrag = true;
    if (auto* c = jar->getComponent<Collider2D>()) c->setEnabled(true);
  }
  kit::setActive(DropCandy, true);
  kit::showCompletionHeart(kHeart);
  sendStepEvent("1");
  startRoutine(wiggleJar());
}

Routine Level22::wiggleJar() {
  co_await wait(kWiggleWait);
  BasicDrag* jar = JarDrag.get();
  if (!jar) co_return;
  Transform* t = &jar->transform();
  Tweens::kill(t);
  Tweens::localRotate(t, kWiggle, kWiggleTime);
  co_await wait(kWiggleTime);
  // t is a raw pointer, so the jar must be known to exist still after the wait.
  if (!JarDrag) co_return;
  Tweens::kill(t);
  Ref<Transform> jarRef = t;
  Tweens::localRotate(t, -kWiggle, kWiggleTime)
      .setEase(Ease::InOutQuad)
      .setLoops(kWiggles, LoopType::Yoyo)
      .onComplete([jarRef] {
        if (!jarRef) return;
        Tweens::kill(jarRef.get());
        // The swing ends at 3 or -3, so the upright angle is set explicitly.
        jarRef->setLocalRotationZ(0);
      });
}

void Level22::Step2Done() {
  if (isStep2Done) return;
  isStep2Done = true;
  kit::setActive(CandyDestroyCol, false);
  if (BasicDrag* jar = JarDrag.get()) {
    jar->canDrag = false;
    if (auto* c = jar->getComponent<Collider2D>()) c->setEnabled(false);
  }
  finishLevel(kFinishDelay);
  kit::showCompletionHeart(kHeart);
  sendStepEvent("2");
}

void Level22::StepCompletionSFX() {
  playClip(0, 0);
}

}  // namespace spruce
