/*
 * Runs a tween from delay to end and implements the option handles. tick counts the delay,
 * startNow captures the start value through begin, and evaluate turns the clock into a loop index
 * and an eased fraction for the subclass's apply. The dead flag marks the end: it is set before
 * the completion and kill callbacks run, and tested again after start and update callbacks, which
 * may kill the tween. Handles hold a weak pointer and act only on a core that exists and is not
 * dead.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine::detail {

// -1 means endless. A tween with an owner plays inside a sequence, where endless counts as one
// play so that the timeline has a finite length.
int TweenCore::effectiveLoops() const {
  if (loops < 0) return owner ? 1 : -1;
  return std::max(1, loops);
}

double TweenCore::playLength() const {
  int n = effectiveLoops();
  return double(duration) * (n < 0 ? 1 : n);
}

void TweenCore::fire(std::function<void()> Callbacks::*which) {
  if (!callbacks) return;
  std::function<void()>& slot = (*callbacks).*which;
  if (!slot) return;
  // Moved out while it runs, so the call may set a new callback (or end the tween) safely.
  std::function<void()> f = std::move(slot);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly; the test
  // after the call relies on that.
  slot = nullptr;
  f();
  // Put back so that onUpdate can fire again, unless f installed a replacement, which then wins.
  if (callbacks && !((*callbacks).*which)) (*callbacks).*which = std::move(f);
}

void TweenCore::tick(double dt) {
  if (dead) return;
  if (targetGone()) {
    vanish();
    return;
  }
  if (!visited) {
    visited = true;
    dt = 0;  // the frame that made it: start with elapsed 0
  }
  if (!started) {
    delayClock += dt;
    if (delayClock < double(delay) - kTweenEps) return;
    // Time beyond the delay goes to playing: with a delay of 0.1 and steps of 0.04, the third
    // counted step reaches 0.12 and play begins at 0.02.
    dt = std::max(0.0, delayClock - double(delay));
    startNow();
    if (dead) return;
  }
  clock += dt;
  bool atEnd = playTo(clock);
  if (atEnd && !dead) {
    // Set before the callbacks, so a kill from inside onComplete returns at once and onKill runs
    // only once.
    dead = true;
    fireComplete();
    removed();
    fire(&Callbacks::onKill);
  }
}

void TweenCore::startNow() {
  started = true;
  begin();
  if (speedBased && !owner) {
    double len = changeLength();
    // Until now duration held the speed: a distance of 6 at speed 3 becomes 2 seconds. This must
    // follow begin, which works out the change. A speed of 0 finishes at once, and a negative
    // length leaves duration alone.
    if (len >= 0) duration = duration > 0 ? float(len / double(duration)) : 0.0f;
  }
  fire(&Callbacks::onStart);
}

bool TweenCore::playTo(double t) {
  bool atEnd = evaluate(t);
  if (dead && !atEnd) return false;  // ended by a callback inside a sequence
  fire(&Callbacks::onUpdate);
  return atEnd;
}

void TweenCore::fireComplete() {
  completed();
  fire(&Callbacks::onComplete);
}

void TweenCore::kill(bool complete) {
  if (dead) return;
  if (complete) {
    if (targetGone()) {
      vanish();
      return;
    }
    // A tween still in its delay has no start value yet, so it is started, with onStart, before
    // the final value is applied.
    if (!started) {
      startNow();
      if (dead) return;
    }
    applyFinal();
    if (dead) return;
    dead = true;
    fireComplete();
  }
  dead = true;
  removed();
  fire(&Callbacks::onKill);
}

// With duration 2 and 3 loops, t = 5 gives 2, and t = 6 also gives 2 because the index stops at
// the last play.
int64_t TweenCore::loopAt(double t) const {
  if (duration <= 0) return 0;
  auto i = int64_t(std::floor(t / double(duration)));
  int n = effectiveLoops();
  if (n >= 0) i = std::min<int64_t>(i, n - 1);
  return std::max<int64_t>(i, 0);
}

// Bypasses the ease to land exactly. An odd Yoyo play ends at the start value, so two Yoyo plays
// finish where they began.
void TweenCore::applyLoopEnd(int64_t loop) {
  bool backwards = loopType == LoopType::Yoyo && (loop & 1);
  apply(backwards ? 0.0f : 1.0f, loopType == LoopType::Incremental ? loop : 0);
}

bool TweenCore::evaluate(double t) {
  int n = effectiveLoops();
  double d = duration;
  // Guards the division below. Even an endless tween ends after one write when it has no length.
  if (d <= kTweenEps) {
    applyLoopEnd(n < 0 ? 0 : n - 1);
    return true;
  }
  if (n >= 0 && t >= d * n - kTweenEps) {
    applyLoopEnd(n - 1);
    return true;
  }
  int64_t i = loopAt(t);
  float p = float(std::clamp((t - double(i) * d) / d, 0.0, 1.0));
  // Backward plays ease 1 - p, retracing the forward path in reverse.
  bool backwards = loopType == LoopType::Yoyo && (i & 1);
  apply(engine::ease(ease, backwards ? 1 - p : p), loopType == LoopType::Incremental ? i : 0);
  return false;
}

void TweenCore::applyFinal() {
  int n = effectiveLoops();
  // An endless tween has no last play, so it jumps to the end of the current one.
  applyLoopEnd(n >= 0 ? n - 1 : loopAt(clock));
}

// ---- Angles, jumps, shakes, calls

namespace {
// From a to b the shortest way round, in (-180, 180].
float deltaAngle(float a, float b) {
  // From 350 to 10, fmod gives -340 and adding 360 gives 20. A difference of -180 becomes 180.
  float d = std::fmod(b - a, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}
}  // namespace

void AngleTween::begin() {
  start_ = get();
  if (relative) {
    // Not wrapped, so a relative 720 makes two full turns.
    change_ = endParam;
    end_ = start_ + endParam;
  } else {
    change_ = deltaAngle(start_, endParam);
    end_ = endParam;  // lands on the angle asked for, whatever turn it came from
  }
}

void JumpTween::apply(float e, int64_t loop) {
  Vec3 p;
  // Returns the stored ends directly, avoiding rounding in start plus change.
  if (loop == 0 && e == 1.0f)
    p = end_;
  else if (loop == 0 && e == 0.0f)
    p = start_;
  else
    p = start_ + change_ * (float(loop) + e);
  if (jumps > 0 && e > 0 && e < 1) {
    float a = e * float(jumps);
    // With 2 jumps and e = 0.75, a is 1.5 and u is 0.5: the top of the second hop, where the lift
    // equals power.
    float u = a - std::floor(a);  // progress through the current hop
    p.y += power * 4 * u * (1 - u);
  }
  set(p);
}

void ShakeTween::begin() {
  start_ = get();
  // Vibrato 10 over 0.5 seconds gives n = 5 and six points. The first and last stay zero, so the
  // path begins and ends at the start value.
  int n = std::max(2, int(std::lround(double(vibrato) * double(duration))));
  float spread = std::clamp(randomness, 0.0f, 180.0f);
  Random& rng = world->random();
  points_.assign(size_t(n) + 1, Vec3{});
  float angle = rng.range(0.0f, 360.0f);
  for (int k = 1; k < n; ++k) {
    if (k > 1) angle += 180 + rng.range(-spread, spread);  // swing back across the start
    // For n = 5 the swings scale by 1, 0.75, 0.5 and 0.25. The minimum of 2 for n keeps the
    // divisor above zero.
    float magnitude = fadeOut ? float(n - k) / float(n - 1) : 1.0f;
    float c = std::cos(angle * kDeg2Rad) * magnitude;
    float s = std::sin(angle * kDeg2Rad) * magnitude;
    points_[size_t(k)] =
        rotation ? Vec3{0, 0, c * strength.z} : Vec3{c * strength.x, s * strength.y, 0};
  }
}

void ShakeTween::apply(float e, int64_t) {
  // Also catches eases that overshoot, which keeps k + 1 inside points_ below.
  if (e <= 0 || e >= 1 || points_.size() < 2) {
    set(start_);
    return;
  }
  float x = e * float(points_.size() - 1);
  auto k = size_t(x);
  float f = x - float(k);
  Vec3 o = Vec3::lerp(points_[k], points_[k + 1], f);
  if (snapping) o = {std::round(o.x), std::round(o.y), std::round(o.z)};
  set(start_ + o);
}

void CallTween::completed() {
  if (!call) return;
  auto f = std::move(call);
  // Cleared before the call, so the function runs at most once.
  call = nullptr;
  f();
}

}  // namespace engine::detail

// ---- Handles

namespace engine {

using detail::TweenCore;

// The returned shared pointer keeps the core alive through the caller's work, even if a callback
// causes the system to drop it.
template <class Self>
std::shared_ptr<TweenCore> TweenOptions<Self>::live() const {
  auto c = core_.lock();
  return c && !c->dead ? c : nullptr;
}

template <class Self>
Self TweenOptions<Self>::setEase(Ease e) const {
  if (auto c = live()) c->ease = e;
  return self();
}

template <class Self>
Self TweenOptions<Self>::setDelay(float seconds) const {
  if (auto c = live()) c->delay = std::max(0.0f, seconds);
  return self();
}

template <class Self>
Self TweenOptions<Self>::setLoops(int count, LoopType type) const {
  if (auto c = live()) {
    if (c->isSequence() && type != LoopType::Restart) {
      Log::warning("tween: a sequence loops only by restarting; playing it with Restart loops");
      type = LoopType::Restart;
    }
    c->loops = count < 0 ? -1 : std::max(1, count);
    c->loopType = type;
  }
  return self();
}

template <class Self>
Self TweenOptions<Self>::setRelative(bool on) const {
  if (auto c = live()) c->relative = on;
  return self();
}

template <class Self>
Self TweenOptions<Self>::setSpeedBased(bool on) const {
  if (auto c = live()) c->speedBased = on;
  return self();
}

template <class Self>
Self TweenOptions<Self>::setUpdate(bool realTime) const {
  if (auto c = live()) c->realTime = realTime;
  return self();
}

template <class Self>
Self TweenOptions<Self>::onStart(std::function<void()> f) const {
  if (auto c = live()) c->cb().onStart = std::move(f);
  return self();
}

template <class Self>
Self TweenOptions<Self>::onUpdate(std::function<void()> f) const {
  if (auto c = live()) c->cb().onUpdate = std::move(f);
  return self();
}

template <class Self>
Self TweenOptions<Self>::onComplete(std::function<void()> f) const {
  if (auto c = live()) c->cb().onComplete = std::move(f);
  return self();
}

template <class Self>
Self TweenOptions<Self>::onKill(std::function<void()> f) const {
  if (auto c = live()) c->cb().onKill = std::move(f);
  return self();
}

template <class Self>
void TweenOptions<Self>::kill(bool complete) const {
  if (auto c = live()) c->kill(complete);
}

template <class Self>
bool TweenOptions<Self>::isActive() const {
  auto c = live();
  // A destroyed target sets dead only at the next tick or completing kill, so it is checked here
  // as well.
  return c && !c->targetGone();
}

template <class Self>
bool TweenOptions<Self>::isPlaying() const {
  auto c = live();
  return c && !c->targetGone() && c->started;
}

// The member definitions are in this .cpp, so a new handle type needs its own instantiation here
// to link.
template class TweenOptions<Tween>;
template class TweenOptions<Sequence>;

}  // namespace engine
