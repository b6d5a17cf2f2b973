/*
 * Turns presses and swipes into animation progress by switching the animator's speed between 0 and
 * kRunSpeed. Both MouseDownCall() and the watchSwipe() loop go through runOn(), which lets the
 * animation run and detects its end; CompleteCalled() then closes the area and reports to Level22.
 * The first press starts watchSwipe(), which goes on between presses until isDone, while swapCap()
 * lives only as long as a press.
 */
#include "game/levels/level22/OpenCap.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/AudioController.h"
#include "game/core/BasicDrag.h"
#include "game/core/VibrationManager.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level22/Level22.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(OpenCap, m("MouseDownCall", &OpenCap::MouseDownCall);
                m("MouseUpCall", &OpenCap::MouseUpCall);
                m("CompleteCalled", &OpenCap::CompleteCalled);)

void OpenCap::fields(Fields& f) {
  Super::fields(f);
  f("ThisLevel", ThisLevel);
  f("parentDrag", parentDrag);
  f("thisAnimator", thisAnimator);
  f("swipeThreshold", swipeThreshold);
  f("JarSwipeSource", JarSwipeSource);
  f("LastOpenClip", LastOpenClip);
  f("Cap", Cap);
  f("Cap1", Cap1);
  f("Cap2", Cap2);
}

void OpenCap::validate(std::vector<std::string>& problems) const {
  if (!parentDrag) problems.push_back("parentDrag (the swipe area's drag) is not set");
  if (!thisAnimator) problems.push_back("thisAnimator (the unscrew animation) is not set");
  if (swipeThreshold <= 0) problems.push_back("swipeThreshold is not positive");
}

void OpenCap::start() {
  oldPos = transform().position();
  // A speed of 0 holds the animation at its start until the first press.
  if (Animator* a = thisAnimator.get()) a->speed = 0;
  BasicDrag* d = parentDrag.get();
  if (!d) return;
  Ref<OpenCap> self = this;
  downToken_ = d->OnMouseDownEvent.add([self] {
    if (self) self->MouseDownCall();
  });
  upToken_ = d->OnMouseUpEvent.add([self] {
    if (self) self->MouseUpCall();
  });
}

void OpenCap::vibrate(bool on) const {
  kit::safely("vibration", [on] {
    if (VibrationManager* v = VibrationManager::instance.get()) {
      if (on)
        v->StartVibration();
      else
        v->StopVibration();
    }
  });
}

bool OpenCap::runOn() {
  if (AudioSource* s = JarSwipeSource.get()) s->play();
  Animator* a = thisAnimator.get();
  if (a) {
    a->speed = kRunSpeed;
    stateInfo = {a->currentState(), a->normalizedTime()};
  }
  vibrate(true);
  // A normalized time of 1 is one full play; without an animator the value never grows, so the lid
  // stays on.
  if (stateInfo.normalizedTime < 1) return false;
  vibrate(false);
  CompleteCalled();
  return true;
}

void OpenCap::MouseDownCall() {
  if (isDone) return;
  oldPos = transform().position();
  // A leftover loop would swap the pictures at double rate.
  if (capCo) stopRoutine(capCo);
  capCo = startRoutine(swapCap());
  swapSprite();
  if (runOn()) return;
  // One watcher serves all presses; a second would reset oldPos between the first one's checks.
  if (firstTime) {
    firstTime = false;
    startRoutine(watchSwipe());
  }
}

void OpenCap::swapSprite() {
  SpriteRenderer* sr = Cap.get();
  if (!sr) return;
  sr->setSprite(sr->sprite() == Cap1 ? Cap2 : Cap1);
}

Routine OpenCap::swapCap() {
  while (!isDone) {
    co_await wait(kSwapEvery);
    Animator* a = thisAnimator.get();
    if (a && a->speed != 0) swapSprite();
  }
}

Routine OpenCap::watchSwipe() {
  while (!isDone) {
    co_await wait(kCheckEvery);
    if (isDone) co_return;
    Vec3 now = transform().position();
    // oldPos moves on in both branches, so slow drags do not add up: at a threshold of 0.5, a move
    // of 0.6 runs the animation on, while two of 0.3 stop it both times.
    if (now.x - oldPos.x > swipeThreshold) {
      oldPos = now;
      if (runOn()) co_return;
    } else {
      oldPos = now;
      vibrate(false);
      if (Animator* a = thisAnimator.get()) a->speed = 0;
    }
  }
}

void OpenCap::MouseUpCall() {
  if (capCo) stopRoutine(capCo);
  capCo = {};
}

void OpenCap::CompleteCalled() {
  if (isDone) return;
  // Set first, so that both loops end and a repeated call returns.
  isDone = true;
  if (BasicDrag* d = parentDrag.get()) {
    if (auto* c = d->getComponent<Collider2D>()) c->setEnabled(false);
    d->canDrag = false;
    d->isDragging = false;
    d->OnMouseDownEvent.remove(downToken_);
    d->OnMouseUpEvent.remove(upToken_);
  }
  // The release handler is removed above, so the swap loop has to be stopped here.
  if (capCo) stopRoutine(capCo);
  capCo = {};
  kit::safely("last turn sound", [this] {
    if (AudioController* a = AudioController::instance.get()) a->PlayAnySfx(1, LastOpenClip, 0);
  });
  Level22* l = ThisLevel ? ThisLevel.get() : Level22::instance.get();
  if (l) l->Step1Done();
  Log::info("Completed");
}

}  // namespace spruce
