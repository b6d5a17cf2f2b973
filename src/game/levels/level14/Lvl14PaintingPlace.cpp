/*
 * Carries one loose painting from its drop-in to its place on the wall. start() runs a routine
 * that sets the carrying rule, registers the press and release actions and lets the painting fall
 * in. On a release two handlers matter: AnimateChild sinks the painting back to its resting
 * height, and PlaceItem takes over if the release counts as a placement. PlaceItem closes the
 * slot, glides the painting onto it and, by a delayed call, swaps it for the wall object and
 * reports to Level14.
 */
#include "game/levels/level14/Lvl14PaintingPlace.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/AudioController.h"
#include "game/core/BasicDrag.h"
#include "game/core/GameManager.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level14/Level14.h"

using namespace engine;

namespace spruce {

// PlaceItem reaches EnablePaintingPlaced through invoke with this very string, so renaming the
// method means changing both places.
SPRUCE_REGISTER(Lvl14PaintingPlace, m("ResetChild", &Lvl14PaintingPlace::ResetChild);
                m("AnimateChild", &Lvl14PaintingPlace::AnimateChild);
                m("PlaceItem", &Lvl14PaintingPlace::PlaceItem);
                m("EnablePaintingPlaced", &Lvl14PaintingPlace::EnablePaintingPlaced);)

namespace {
constexpr float kLiftMin = 2, kLiftMax = 3;
constexpr float kLiftTime = 0.01f;
constexpr float kDropWait = 0.5f;
constexpr float kDropTime = 1.0f;
constexpr float kDropDelayMax = 0.3f;
constexpr float kTurnTime = 0.5f;
constexpr float kSinkSpeed = 2.0f;  // units per second
constexpr float kHangTime = 1.0f;
// Equal to kHangTime, so the swap falls at the end of the glide onto the slot. A shorter delay
// would replace the painting while it is still moving.
constexpr float kSwapDelay = 1.0f;
constexpr int kHungOrder = -25;
const Vec3 kHeartBeside{0.2f, 0, 0};
}  // namespace

void Lvl14PaintingPlace::fields(Fields& f) {
  Super::fields(f);
  f("ParentTool", Tool);
  f("ToolTarget", ToolTarget);
  f("Indication", Indication);
  f("startRot", startRot);
  f("targetRot", targetRot);
  f("ToolDropClip", ToolDropClip);
  f("PaintingAtWall", PaintingAtWall);
}

void Lvl14PaintingPlace::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!ToolTarget) problems.push_back("ToolTarget (the painting's slot) is not set");
  if (!PaintingAtWall) problems.push_back("PaintingAtWall is not set");
}

void Lvl14PaintingPlace::start() {
  startRoutine(dropIn());
}

Routine Lvl14PaintingPlace::dropIn() {
  // Held straight, and laid back to its own lean on every release (the hanging turns it on).
  CarryRule rule;
  rule.uprightZ = startRot.z;
  rule.lyingZ = targetRot.z;
  rule.turnTime = kTurnTime;
  rule.local = true;
  rule.lieBackOverTarget = true;
  carry(rule);
  // AnimateChild is registered ahead of PlaceItem: the first starts the sink, the second kills it
  // when the painting hangs.
  addPressAction([this] { ResetChild(); });
  addReleaseAction([this] { AnimateChild(); });
  addReleaseAction([this] { PlaceItem(); });
  Transform* t = &transform();
  // Read before the lift below, because this height is both the end of the fall and the level
  // AnimateChild sinks to.
  startY = t->localPosition().y;
  Tweens::localMoveY(t, startY + world().random().range(kLiftMin, kLiftMax), kLiftTime);
  co_await wait(kDropWait);
  // The tween can end after the painting is gone, so the callback holds a Ref and tests it instead
  // of using a bare this.
  Ref<Lvl14PaintingPlace> self = this;
  int source = world().random().range(0, 3);
  Tweens::localMoveY(t, startY, kDropTime)
      .setDelay(world().random().range(0.0f, kDropDelayMax))
      .onComplete([self, source] {
        if (self) self->playDrop(source);
      });
}

void Lvl14PaintingPlace::playDrop(int source) const {
  if (!ToolDropClip) return;
  kit::safely("drop sound", [&] {
    if (AudioController* a = AudioController::instance.get())
      a->PlayAnySfx(source, ToolDropClip, 0);
  });
}

void Lvl14PaintingPlace::ResetChild() {
  kit::setActive(Indication, true);
}

void Lvl14PaintingPlace::AnimateChild() {
  kit::setActive(Indication, false);
  Transform* t = &transform();
  // The time follows from the distance, which keeps the speed constant: let go 3 units from rest,
  // the painting sinks for 3 / 2 = 1.5 s.
  float fall = std::abs(t->localPosition().y - startY);
  Ref<Lvl14PaintingPlace> self = this;
  Tweens::localMoveY(t, startY, fall / kSinkSpeed).onComplete([self] {
    if (self) self->playDrop(1);
  });
}

bool Lvl14PaintingPlace::isTarget(Collider2D& other) const {
  return &other == ToolTarget.get();
}

void Lvl14PaintingPlace::enteredTarget(Collider2D&) {
  if (BasicDrag* d = Tool.get()) d->dontResetItIsInCollider = true;
}

void Lvl14PaintingPlace::leftTarget(Collider2D&) {
  if (BasicDrag* d = Tool.get()) d->dontResetItIsInCollider = false;
}

void Lvl14PaintingPlace::PlaceItem() {
  // mayPlace also refuses a release while a pop-up holds the game (the timer ran out).
  if (!mayPlace()) return;
  kit::setActive(Indication, false);
  Collider2D* slot = ToolTarget.get();
  // isTarget accepts this one collider and no other, so switching it off ends placement for this
  // painting.
  slot->setEnabled(false);
  BasicDrag* d = Tool.get();
  if (d) {
    kit::lockDrag(*d);
    d->OnMouseDownEvent.clear();
    d->OnMouseUpEvent.clear();
  }
  if (auto* sr = getComponent<SpriteRenderer>()) sr->sortingOrder = kHungOrder;
  Transform* t = &transform();
  Transform& at = slot->transform();
  // Stops the sink that AnimateChild began on this release; otherwise it would pull on y against
  // the move to the slot.
  Tweens::kill(t);
  if (d) Tweens::scale(t, d->startScale, kHangTime);
  Tweens::localRotate(t, at.localRotationZ(), kHangTime);
  Tweens::move(t, {at.position().x, at.position().y, 0}, kHangTime);
  isPlaced = true;
  isInsideCollider = false;
  playPlaceClip();
  invoke("EnablePaintingPlaced", kSwapDelay);
  kit::showCompletionHeart(at.position() + kHeartBeside);
}

void Lvl14PaintingPlace::EnablePaintingPlaced() {
  kit::setActive(PaintingAtWall, true);
  // The wall object is already showing at this point, so no gap is seen between the two. The count
  // in Level14 comes last.
  gameObject().setActive(false);
  if (Level14* l = Level14::instance.get()) l->PaintingPlacedOnWall();
}

}  // namespace spruce
