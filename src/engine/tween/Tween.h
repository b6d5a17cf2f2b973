#pragma once
#include <cstddef>
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

// Tweens: values that move over time towards an end value (positions, rotations, scales,
// colours, volumes, slider values...), plus delayed calls and sequences.
//
//   Tweens::localMove(basket, {1.55f, -2.091f, 0}, 1).setEase(Ease::OutQuad);
//   Tweens::scale(heart, 0.4f, 0.2f).setDelay(0.1f).onComplete([heart] {
//     Tweens::scale(heart, 0.0f, 0.2f).setDelay(0.5f);
//   });
//   Tweens::scale(timerButton, 1.15f, 0.4f).setLoops(-1, LoopType::Yoyo);
//   Tweens::kill(&item->transform());
//
// The rules every tween follows:
// - Tweens run in the frame's tween phase (after update, routines and delayed calls), in
//   creation order, so a later tween on the same property writes last and wins.
// - A tween reads its start value when it starts (after its delay), not when it is made: one
//   made in frame k starts in frame k's tween phase with elapsed 0 (writing its start value),
//   and advances from the next frame on.
// - Game-time tweens advance by the frame's game delta (so a time scale of 0 freezes them);
//   tweens marked real-time (setUpdate(true)) advance by the real delta.
// - A tween is bound to a target object (the Transform for transform tweens, the component or
//   object given to Tweens::to). It keeps running while that object is inactive, and when the
//   object is destroyed the tween stops silently: no callback runs and the object is never
//   touched again.
// - Killing without completing leaves the value where it is and runs onKill only; killing with
//   completion jumps to the final value and runs onComplete, then onKill. A tween that ends by
//   itself runs onComplete, then onKill.
// - Unless an ease is set, a tween uses the library's default ease (kDefaultEase, OutQuad).
//
// Handles (Tween, Sequence) are small values that stay safe to use after the tween has ended:
// every call on a finished, killed or never-made tween does nothing.
//
// Adding a shortcut for another module's component (sprite colour, sound volume, UI values):
// the Tweens namespace is open, so the module declares its shortcut in its own header and
// builds it on the generic tween, with the component itself as the target (so that
// Tweens::kill(component) and the destroyed-target rule work for it):
//
//   // src/engine/render/SpriteTweens.h
//   namespace engine::Tweens {
//   Tween fade(SpriteRenderer* sr, float alpha, float duration);
//   }
//   // src/engine/render/SpriteTweens.cpp
//   Tween Tweens::fade(SpriteRenderer* sr, float alpha, float duration) {
//     return Tweens::to(
//         sr, [sr] { return sr->color().a; },
//         [sr](float a) { Color c = sr->color(); c.a = a; sr->setColor(c); }, alpha, duration);
//   }
//
// The getter and setter may capture the target's raw pointer: they are only called after the
// target has been checked alive that frame. They must not touch any other object.

namespace engine {

class Object;
class Transform;

namespace detail {
class TweenCore;
}

enum class LoopType {
  Restart,      // every loop plays from the start value again
  Yoyo,         // every second loop plays backwards
  Incremental,  // every loop continues from where the previous one ended
};

// Options and control shared by tweens and sequences. Each setter returns the handle, so calls
// chain. Set options in the frame the tween is made (before it starts); ease and loops may
// also change while it plays.
template <class Self>
class TweenOptions {
 public:
  Self setEase(Ease e) const;
  Self setDelay(float seconds) const;
  // count: number of plays (-1 forever; 0 counts as 1).
  Self setLoops(int count, LoopType type = LoopType::Restart) const;
  // The end value is an offset from the start value.
  Self setRelative(bool on = true) const;
  // The duration given is a speed (units, or degrees, per second); the duration is worked out
  // from the distance when the tween starts.
  Self setSpeedBased(bool on = true) const;
  // true: advance on real time, ignoring the time scale.
  Self setUpdate(bool realTime) const;
  Self onStart(std::function<void()> f) const;
  Self onUpdate(std::function<void()> f) const;
  Self onComplete(std::function<void()> f) const;
  Self onKill(std::function<void()> f) const;

  // Ends the tween. complete: jump to the final value and run onComplete first.
  void kill(bool complete = false) const;
  // True until the tween has ended (waiting for its delay counts as active).
  bool isActive() const;
  // True once the tween has started (its delay is over).
  bool isPlaying() const;

 protected:
  TweenOptions() = default;
  explicit TweenOptions(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
  Self self() const { return static_cast<const Self&>(*this); }
  std::shared_ptr<detail::TweenCore> live() const;
  std::weak_ptr<detail::TweenCore> core_;
};

class Tween : public TweenOptions<Tween> {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<detail::TweenCore> core) : TweenOptions(std::move(core)) {}

 private:
  friend class Sequence;
};

// A timeline of tweens and callbacks. A tween put into a sequence is played by it (and no
// longer on its own); put it in during the frame it was made, with its options already set
// (its delay shifts its place, its loops lengthen it; forever counts as one play, and speed-based
// is not available inside a sequence). Sequences loop only with LoopType::Restart and always
// run their timeline linearly (their ease is not used). Tweens::kill(target) on the target of
// any tween inside a sequence kills the whole sequence.
class Sequence : public TweenOptions<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(std::weak_ptr<detail::TweenCore> core) : TweenOptions(std::move(core)) {}

  // At the end of the sequence so far.
  Sequence append(const Tween& t) const;
  // At the same place as the last tween, interval or callback put in.
  Sequence join(const Tween& t) const;
  // At a fixed time from the sequence's start.
  Sequence insert(float at, const Tween& t) const;
  Sequence appendInterval(float seconds) const;
  Sequence appendCallback(std::function<void()> f) const;
  Sequence insertCallback(float at, std::function<void()> f) const;
  // The length of one play of the timeline.
  float length() const;

  operator Tween() const { return Tween(core_); }
};

extern template class TweenOptions<Tween>;
extern template class TweenOptions<Sequence>;

namespace Tweens {

// ---- Any value through a getter and a setter, bound to a target object (may be null: then
// the tween is bound to nothing and always runs to its end).
Tween to(Object* target, std::function<float()> get, std::function<void(float)> set, float end,
         float duration);
Tween to(Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
         float duration);
Tween to(Object* target, std::function<Color()> get, std::function<void(Color)> set, Color end,
         float duration);
// An angle in degrees along the shortest way round (relative: by exactly the given amount).
Tween toAngle(Object* target, std::function<float()> get, std::function<void(float)> set,
              float endDegrees, float duration);

// ---- Transforms (the target is the transform).
Tween move(Transform* t, Vec3 end, float duration);  // world position
Tween moveX(Transform* t, float x, float duration);
Tween moveY(Transform* t, float y, float duration);
Tween localMove(Transform* t, Vec3 end, float duration);
Tween localMoveX(Transform* t, float x, float duration);
Tween localMoveY(Transform* t, float y, float duration);
// Arcs `power` high (world units) `jumps` times on y while x and y travel to `end`; lands
// exactly on `end`. The ease drives the whole jump.
Tween jump(Transform* t, Vec3 end, float power, int jumps, float duration);
Tween localJump(Transform* t, Vec3 end, float power, int jumps, float duration);
// Rotation about z in degrees, the shortest way round; with setRelative() by exactly that many
// degrees (so setRelative + LoopType::Incremental keeps turning).
Tween rotate(Transform* t, float degrees, float duration);  // world rotation
Tween rotate(Transform* t, Quat q, float duration);
Tween localRotate(Transform* t, float degrees, float duration);
Tween localRotate(Transform* t, Quat q, float duration);
// Local scale.
Tween scale(Transform* t, float uniform, float duration);
Tween scale(Transform* t, Vec3 s, float duration);
Tween scaleX(Transform* t, float x, float duration);
Tween scaleY(Transform* t, float y, float duration);
// Shakes the local position about where it is when the shake starts, and ends exactly there.
// strength: the largest offset on each axis (z is not shaken); vibrato: shakes per second;
// randomness: 0..180 degrees of variation in each swing's direction (0 swings back and forth
// on one line); snapping: whole-unit offsets; fadeOut: the swings shrink to nothing by the end.
// The directions come from the world's random numbers when the shake starts.
Tween shakePosition(Transform* t, float duration, Vec3 strength, int vibrato = 10,
                    float randomness = 90, bool snapping = false, bool fadeOut = true);
Tween shakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10,
                    float randomness = 90, bool snapping = false, bool fadeOut = true);
// Shakes the local rotation by up to `strength` degrees and ends exactly where it started.
Tween shakeRotation(Transform* t, float duration, float strength = 90, int vibrato = 10,
                    float randomness = 90, bool snapping = false, bool fadeOut = true);

// ---- Calls.
// Runs f after `delay` seconds (a delay of 0: in this frame's tween phase). Bound to `owner`
// when given, so it never runs once the owner is destroyed (and Tweens::kill(owner) cancels it).
Tween delayedCall(float delay, std::function<void()> f, Object* owner = nullptr);
// An empty sequence (bound to `target` when given).
Sequence sequence(Object* target = nullptr);

// ---- Control.
// Kills every tween bound to exactly this object; returns how many.
int kill(const Object* target, bool complete = false);
bool isTweening(const Object* target);
void killAll(bool complete = false);
// Tweens and sequences alive in the current world (a sequence counts once).
size_t activeCount();

}  // namespace Tweens
}  // namespace engine
