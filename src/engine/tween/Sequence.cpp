/*
 * Plays tweens and callbacks along a timeline that is itself a tween. The Sequence methods resolve
 * their handle and pass items to add or addCall, which keep the list sorted by start time and
 * refuse items once playing has begun. During play, evaluate turns elapsed time into a loop pass
 * and a time within it, and runPass advances the items due by then. User code run on the way may
 * kill the sequence, so false is handed up at once to stop the work.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"

namespace engine::detail {

bool SequenceCore::boundTo(const Object* o) const {
  if (TweenCore::boundTo(o)) return true;
  for (const Item& it : items_)
    if (it.tween && !it.tween->dead && it.tween->boundTo(o)) return true;
  return false;
}

// Endless looping, a negative count, is measured as one pass so that the length stays finite: a
// length of 2 gives 6 with three loops and 2 with endless ones.
double SequenceCore::playLength() const {
  int n = effectiveLoops();
  return length * (n < 0 ? 1 : n);
}

// Searches nested sequences too, which lets add refuse a sequence that already holds this one and
// so prevents a cycle.
bool SequenceCore::contains(const TweenCore* t) const {
  for (const Item& it : items_) {
    if (!it.tween) continue;
    if (it.tween.get() == t) return true;
    if (it.tween->isSequence() && static_cast<const SequenceCore&>(*it.tween).contains(t))
      return true;
  }
  return false;
}

void SequenceCore::insertSorted(Item item) {
  // After every item at the same time, so items at one moment run in the order they went in.
  auto pos = std::upper_bound(items_.begin(), items_.end(), item.at,
                              [](double at, const Item& it) { return at < it.at; });
  items_.insert(pos, std::move(item));
}

bool SequenceCore::add(double at, const std::shared_ptr<TweenCore>& t) {
  if (started || dead) {
    Log::warning("tween: a sequence that has started takes no more tweens");
    return false;
  }
  if (!t || t->dead || t->owner || t->started || t.get() == this ||
      (t->isSequence() && static_cast<const SequenceCore&>(*t).contains(this))) {
    Log::warning("tween: only a new tween that is not in a sequence yet can go into one");
    return false;
  }
  if (t->speedBased) Log::warning("tween: speed-based tweens are not available in a sequence");
  // Marks the tween as taken; the check above then keeps it out of a second sequence.
  t->owner = this;
  t->visited = true;
  // The delay becomes part of the start time: at 2 with delay 0.5 and play length 1, the tween
  // starts at 2.5 and the sequence lasts at least 3.5. lastAt stays 2, so a joined tween is not
  // held back by its neighbour's delay.
  double start = std::max(0.0, at) + t->delay;
  length = std::max(length, start + t->playLength());
  lastAt = std::max(0.0, at);
  insertSorted({start, t, nullptr, false});
  return true;
}

void SequenceCore::addCall(double at, std::function<void()> f) {
  if (started || dead) {
    Log::warning("tween: a sequence that has started takes no more callbacks");
    return;
  }
  at = std::max(0.0, at);
  // A callback has no duration, but the sequence must last long enough to reach it.
  length = std::max(length, at);
  lastAt = at;
  insertSorted({at, nullptr, std::move(f), false});
}

bool SequenceCore::runPass(double T) {
  for (Item& it : items_) {
    if (T < it.at - kTweenEps) break;  // sorted: nothing later is due either
    if (it.done) continue;
    if (!it.tween) {
      // Marked before the call, so a pass entered again from inside the callback would skip it.
      it.done = true;
      if (it.call) {
        auto f = it.call;
        f();
        if (dead) return false;
      }
      continue;
    }
    TweenCore& c = *it.tween;
    if (c.dead) {
      it.done = true;
      continue;
    }
    if (c.targetGone()) {
      c.vanish();
      it.done = true;
      continue;
    }
    if (!c.started) {
      // Starting may kill the sequence or the child, so both are checked before the child is
      // played.
      c.startNow();
      if (dead) return false;
      if (c.dead) {
        it.done = true;
        continue;
      }
    }
    // The child gets time counted from its own start: at 3, an item placed at 2.5 is played to
    // 0.5.
    bool atEnd = c.playTo(T - it.at);
    if (dead) return false;
    if (atEnd && !c.dead) {
      it.done = true;
      c.fireComplete();
      if (dead) return false;
    }
  }
  return true;
}

bool SequenceCore::evaluate(double t) {
  int n = effectiveLoops();
  int64_t pass;
  double local;
  bool atEnd = false;
  // Handled first because the division below needs a real length; such a sequence ends on its
  // first evaluation whatever its loop count.
  if (length <= kTweenEps) {
    pass = 0;
    local = length;
    atEnd = true;
  } else if (n >= 0 && t >= length * n - kTweenEps) {
    // Stays in the last pass at its full length: with length 2 and three loops, t = 6 is pass 2 at
    // 2, not pass 3 at 0. Earlier, t = 5 is pass 2 at 1.
    pass = n - 1;
    local = length;
    atEnd = true;
  } else {
    pass = int64_t(std::floor(t / length));
    local = t - double(pass) * length;
  }
  // A large time step may skip whole passes. They are played to their end one by one so that their
  // callbacks still run, and the done marks are cleared for the next.
  while (pass_ < pass) {
    if (!runPass(length)) return false;
    ++pass_;
    for (Item& it : items_) it.done = false;
  }
  if (!runPass(local)) return false;
  return atEnd;
}

// Endless looping has no last pass, so the current one is played to its end instead.
void SequenceCore::applyFinal() {
  int n = effectiveLoops();
  if (n >= 0)
    evaluate(length * n);
  else
    runPass(length);
}

void SequenceCore::removed() {
  for (Item& it : items_)
    if (it.tween && !it.tween->dead) {
      // Set before the callbacks, so an onKill handler that reaches the child again finds it dead.
      it.tween->dead = true;
      it.tween->removed();
      it.tween->fire(&Callbacks::onKill);
    }
}

}  // namespace engine::detail

namespace engine {

using detail::SequenceCore;
using detail::TweenCore;

namespace {
// Null for a handle whose tween is gone or is no sequence; the builder methods then do nothing and
// still return themselves for chaining.
SequenceCore* asSequence(const std::shared_ptr<TweenCore>& c) {
  return c && c->isSequence() ? static_cast<SequenceCore*>(c.get()) : nullptr;
}
}  // namespace

Sequence Sequence::append(const Tween& t) const {
  if (auto* s = asSequence(live())) s->add(s->length, t.core_.lock());
  return *this;
}

// Starts beside the item added last: after tweens filling 0 to 2 and 2 to 3, a joined one is
// placed at 2.
Sequence Sequence::join(const Tween& t) const {
  if (auto* s = asSequence(live())) s->add(s->lastAt, t.core_.lock());
  return *this;
}

Sequence Sequence::insert(float at, const Tween& t) const {
  if (auto* s = asSequence(live())) s->add(at, t.core_.lock());
  return *this;
}

Sequence Sequence::appendInterval(float seconds) const {
  if (auto* s = asSequence(live())) {
    // The gap counts as the last item: with length 3 and one second added, join places at 3 and
    // append at 4. A negative gap adds nothing.
    s->lastAt = s->length;
    s->length += std::max(0.0f, seconds);
  }
  return *this;
}

Sequence Sequence::appendCallback(std::function<void()> f) const {
  if (auto* s = asSequence(live())) s->addCall(s->length, std::move(f));
  return *this;
}

Sequence Sequence::insertCallback(float at, std::function<void()> f) const {
  if (auto* s = asSequence(live())) s->addCall(at, std::move(f));
  return *this;
}

// The length of a single pass, loops not counted.
float Sequence::length() const {
  auto* s = asSequence(live());
  return s ? float(s->length) : 0.0f;
}

}  // namespace engine
