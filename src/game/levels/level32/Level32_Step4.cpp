/*
 * Drives the cleaning stage as a chain of handlers registered by name: the packet opens, two
 * surfaces are rubbed in turn, drops fall, and the washer scrubs until nextStep takes over. Each
 * handler puts away the tool just used and brings in the next through the shared retire and
 * bringIn helpers. Timing is spread over tweens, delayed calls and the drops routine, which run
 * side by side and meet only through their constants, so changing one duration usually means
 * checking the others. Callbacks hold a Ref to the stage and test it before use.
 */
#include "game/levels/level32/Level32_Step4.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level32/Level32_Scratchable.h"
#include "game/scratch/PaintDragNew.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level32_Step4, m("TaptoOpenpacket", &Level32_Step4::TaptoOpenpacket);
                m("StartStep2", &Level32_Step4::StartStep2);
                m("StartStep3", &Level32_Step4::StartStep3);
                m("DropperPlace", &Level32_Step4::DropperPlace);
                m("CleanerPlaced", &Level32_Step4::CleanerPlaced);)

namespace {
constexpr float kFlapTurn = -92.0f, kFlapTime = 1.0f;
constexpr float kInnerUpY = 2.0f, kInnerUpTime = 0.5f;
constexpr float kPacketAwayX = 10.0f, kPacketAwayTime = 0.5f;
constexpr float kToolAwayX = -10.0f, kToolInX = 1.7f, kSlideDelay = 0.5f, kSlideTime = 0.5f;
constexpr float kDropsDelay = 1.0f, kDropStart = 0.4f, kDropEvery = 0.5f, kDropFade = 0.25f;
// Opacity of the liquid after each drop, rising to full with the last one; the array's length also
// sets how many drops fall.
constexpr float kDropLevels[] = {0.3f, 0.6f, 1.0f};
// Must outlast the drops: they start after 1.0 s and the last fade ends at 1.0 + 0.4 + 2 * 0.5 +
// 0.25 = 2.65 s.
constexpr float kDropperDoneDelay = 3.15f, kDropperTurn = 0.25f;
constexpr float kScrubTopY = 4.2f, kScrubTime = 0.25f, kScrubDelay = 0.5f;
// An even count, so the yoyo ends where it began; an odd one would leave the washer up at
// kScrubTopY.
constexpr int kScrubLoops = 10;
constexpr float kCleanerSounds[] = {0, 0.5f, 1.0f, 1.5f, 2.0f};
constexpr float kFoamIn = 3.0f, kFoamOut = 1.5f, kFoamOutDelay = 1.0f;
constexpr float kFoam2Alpha = 0.8f, kFoam2In = 1.5f, kFoam2InDelay = 0.5f, kFoam2Out = 0.5f;
constexpr float kFoam2ToX = 1.5f, kFoam2Move = 1.5f, kFoam2MoveDelay = 1.5f;
constexpr float kLiquidOut = 3.0f;
// Counted from CleanerPlaced, like the foam's 3 s fade-in; it leaves one second for the heart and
// the washer's exit.
constexpr float kStageChangeDelay = 4.0f;

Collider2D* colliderOn(Transform* t) {
  return t ? t->gameObject().getComponent<Collider2D>() : nullptr;
}
}  // namespace

void Level32_Step4::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("dustRemover", dustRemover);
  f("outbodyRemover", outbodyRemover);
  f("packetObj", packetObj);
  f("dirtInner", dirtInner);
  f("dropsAnim", dropsAnim);
  f("droper", droper);
  f("cleanerMask", cleanerMask);
  f("nextStep", nextStep);
  f("inner", inner);
  f("pivot", pivot);
  f("cottonPad_Tool", cottonPad_Tool);
  f("cottonBud_Tool", cottonBud_Tool);
  f("cottonWasher_Tool", cottonWasher_Tool);
  f("foam", foam);
  f("foam2", foam2);
  f("innerLiquid", innerLiquid);
  f("drop_sfx", drop_sfx);
  f("cleaner_sfx", cleaner_sfx);
}

// Besides missing references, reports starting states that the handlers rely on without checking
// them again.
void Level32_Step4::validate(std::vector<std::string>& problems) const {
  kit::requireEach(problems, {{"dustRemover", bool(dustRemover)},
                              {"outbodyRemover", bool(outbodyRemover)},
                              {"packetObj", bool(packetObj)},
                              {"droper", bool(droper)},
                              {"inner", bool(inner)},
                              {"pivot", bool(pivot)},
                              {"cottonPad_Tool", bool(cottonPad_Tool)},
                              {"cottonBud_Tool", bool(cottonBud_Tool)},
                              {"cottonWasher_Tool", bool(cottonWasher_Tool)},
                              {"innerLiquid", bool(innerLiquid)},
                              {"nextStep", bool(nextStep)}});
  // Both rub surfaces wait switched off until the packet is open.
  for (const auto& [name, o] :
       {std::pair{"dustRemover", &dustRemover}, {"outbodyRemover", &outbodyRemover}})
    if (*o && (*o)->activeSelf())
      problems.push_back(std::string(name) + " must start switched off");
  // The heart goes where the washer's local position says: it sits right under the stage,
  // whose frame is the world's once it has slid in.
  if (const Transform* w = cottonWasher_Tool.get(); w && w->parent() != &transform())
    problems.push_back("the washer must sit right under its stage");
}

// The shine of a finished rub goes where the rubbing was: the washer, whose resting point it
// was once meant for, still waits off screen then.
void Level32_Step4::shineOn(const Ref<GameObject>& surface) {
  if (Level32* l = level(); l && surface) l->ShineCompletion(surface->transform().position());
}

// Hands out a local position that CleanerPlaced passes on as the heart's place; this holds only
// because validate() keeps the washer directly under the stage. Without a washer it gives the
// origin.
Vec3 Level32_Step4::washerPoint() const {
  return cottonWasher_Tool ? cottonWasher_Tool->localPosition() : Vec3{};
}

// Opens in nested steps: the flap turns for 1 s, the inner piece rises for 0.5 s, and only then,
// at 1.5 s, does rubbing become possible. The whole chain hangs on pivot, so without it nothing
// after the sound happens.
void Level32_Step4::TaptoOpenpacket() {
  sfx(drop_sfx);
  Transform* p = pivot.get();
  if (!p) return;
  Ref<Level32_Step4> self = this;
  Tweens::localRotate(p, kFlapTurn, kFlapTime).onComplete([self] {
    Level32_Step4* s = self.get();
    Transform* in = s ? s->inner.get() : nullptr;
    if (!in) return;
    Tweens::localMoveY(in, kInnerUpY, kInnerUpTime).onComplete([self] {
      Level32_Step4* st = self.get();
      if (!st) return;
      kit::setActive(st->dustRemover, true);
      kit::setActive(st->outbodyRemover, false);
      // The pad appears in the same callback that hides the inner piece, so one replaces the other
      // without a gap.
      if (Transform* pad = st->cottonPad_Tool.get()) pad->gameObject().setActive(true);
      if (Transform* i = st->inner.get()) i->gameObject().setActive(false);
      if (GameObject* packet = st->packetObj.get()) {
        // The packet gets a handle of its own, so its switching off at the end of the slide
        // doesn't depend on the stage.
        Ref<GameObject> pk = packet;
        Tweens::moveX(&packet->transform(), kPacketAwayX, kPacketAwayTime).onComplete([pk] {
          kit::setActive(pk, false);
        });
      }
    });
  });
}

// A rub tool done with its surface: not draggable, sent away to the left.
void Level32_Step4::retire(Transform* tool) {
  if (!tool) return;
  // The slide waits 0.5 s and takes 0.5 s, the same as in bringIn, so the old tool leaves while
  // the new one arrives. Input is cut at once, below, not when the slide starts.
  Tweens::localMoveX(tool, kToolAwayX, kSlideTime).setDelay(kSlideDelay);
  if (auto* t = tool->gameObject().getComponent<PaintDragNew>()) {
    t->setEnabled(false);
    // Cleared by hand as well, since a rub can finish while the tool is still held; otherwise the
    // drag would stay marked as running.
    t->isDragging = false;
  }
  if (Collider2D* c = colliderOn(tool)) c->setEnabled(false);
}

// The next tool slides in from the right.
void Level32_Step4::bringIn(Transform* tool, bool dragTool) {
  // A missing tool is simply skipped; StartStep3 passes null when droper is unset.
  if (!tool) return;
  // True for tools that are dragged to a place, the dropper and the washer, whose drag and
  // collider are switched on here. The cotton bud comes in with false, and its components stay as
  // they were set.
  if (dragTool) {
    if (auto* d = tool->gameObject().getComponent<BasicDrag>()) d->setEnabled(true);
    if (Collider2D* c = colliderOn(tool)) c->setEnabled(true);
  }
  Tweens::localMoveX(tool, kToolInX, kSlideTime).setDelay(kSlideDelay);
}

// Ends the first rub: the shine is placed on the surface just finished, then that surface is
// swapped for the second one, so only one of the two takes rubbing at a time.
void Level32_Step4::StartStep2() {
  sendStep(8);
  shineOn(dustRemover);
  kit::setActive(dustRemover, false);
  kit::setActive(outbodyRemover, true);
  retire(cottonPad_Tool.get());
  bringIn(cottonBud_Tool.get(), false);
}

// The second rub ends the same way, but no new surface follows: the dropper comes in as a placing
// tool.
void Level32_Step4::StartStep3() {
  sendStep(9);
  shineOn(outbodyRemover);
  retire(cottonBud_Tool.get());
  kit::setActive(outbodyRemover, false);
  bringIn(droper ? &droper->transform() : nullptr, true);
}

// Two timers start together: at 1.0 s the drops begin, and at 3.15 s the dropper is put away and
// the washer called in.
void Level32_Step4::DropperPlace() {
  Ref<Level32_Step4> self = this;
  Tweens::delayedCall(
      kDropsDelay,
      [self] {
        Level32_Step4* s = self.get();
        if (!s) return;
        kit::setActive(s->dropsAnim, true);
        s->startRoutine(s->drops());
      },
      this);
  Tweens::delayedCall(
      kDropperDoneDelay,
      [self] {
        Level32_Step4* s = self.get();
        if (!s) return;
        kit::setActive(s->dropsAnim, false);
        if (GameObject* d = s->droper.get()) {
          Ref<Transform> dt = &d->transform();
          Tweens::localRotate(dt.get(), 0.0f, kDropperTurn).onComplete([dt] {
            if (Transform* t = dt.get()) {
              // Clears the dropper's remaining tweens before the exit is added; killing afterwards
              // would cancel the exit too.
              Tweens::kill(t);
              Tweens::localMoveX(t, kToolAwayX, kSlideTime).setDelay(kSlideDelay);
            }
          });
        }
        s->bringIn(s->cottonWasher_Tool.get(), true);
      },
      this);
}

Routine Level32_Step4::drops() {
  co_await wait(kDropStart);
  for (size_t k = 0; k < std::size(kDropLevels); ++k) {
    if (k > 0) co_await wait(kDropEvery);
    if (SpriteRenderer* l = innerLiquid.get()) Tweens::fade(l, kDropLevels[k], kDropFade);
    sfx(drop_sfx);
  }
  sendStep(10);
}

void Level32_Step4::CleanerPlaced() {
  kit::setActive(cleanerMask, true);
  Transform* w = cottonWasher_Tool.get();
  if (w)
    Tweens::moveY(w, kScrubTopY, kScrubTime)
        .setLoops(kScrubLoops, LoopType::Yoyo)
        .setDelay(kScrubDelay);
  for (float at : kCleanerSounds) sfx(cleaner_sfx, at);
  Ref<Level32_Step4> self = this;
  // The end of this fade is the cue for the rest: the dirt vanishes behind full foam, the washer
  // leaves and the heart appears.
  if (SpriteRenderer* f = foam.get())
    Tweens::fade(f, 1.0f, kFoamIn).onComplete([self] {
      Level32_Step4* s = self.get();
      if (!s) return;
      kit::setActive(s->dirtInner, false);
      if (SpriteRenderer* fm = s->foam.get())
        Tweens::fade(fm, 0.0f, kFoamOut).setDelay(kFoamOutDelay);
      if (Transform* wt = s->cottonWasher_Tool.get())
        Tweens::localMoveX(wt, kToolAwayX, kSlideTime).setDelay(kSlideDelay);
      // Read while the washer's exit is still in its 0.5 s delay, so the point is where it
      // scrubbed and not off screen.
      if (Level32* l = s->level()) l->HeartCompletion(s->washerPoint());
    });
  if (SpriteRenderer* f2 = foam2.get()) {
    Ref<SpriteRenderer> f2r = f2;
    // Reaches 0.8 at 2.0 s and is gone at 2.5 s, while its sideways move runs from 1.5 to 3.0 s,
    // so the last part of the move is unseen.
    Tweens::fade(f2, kFoam2Alpha, kFoam2In).setDelay(kFoam2InDelay).onComplete([f2r] {
      if (SpriteRenderer* r = f2r.get()) Tweens::fade(r, 0.0f, kFoam2Out);
    });
    Tweens::localMoveX(&f2->transform(), kFoam2ToX, kFoam2Move).setDelay(kFoam2MoveDelay);
  }
  if (SpriteRenderer* l = innerLiquid.get()) Tweens::fade(l, 0.0f, kLiquidOut);
  setHint(5);
  Tweens::delayedCall(
      kStageChangeDelay,
      [self] {
        Level32_Step4* s = self.get();
        if (!s) return;
        s->changeStage(s->nextStep);
        sendStep(11);
      },
      this);
}

}  // namespace spruce
