/*
 * Drives coroutines and named delayed calls off the world's clocks. start runs a routine to its
 * first suspension at once, queue turns the wait left in its promise into a due time, and runDue
 * collects the ready items, sorts them and runs them. Stopping and cancelling mark items, and
 * compact drops them once the phase's loop is over. Items sit behind unique_ptr, so the raw
 * pointers runDue holds stay valid while callbacks add more.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Slack in seconds, so a clock sum that rounds just under a due time still fires in that frame.
constexpr double kEpsilon = 1e-9;
}

Scheduler::~Scheduler() {
  // A coroutine handle does not own its frame, so suspended frames must be destroyed by hand.
  for (auto& r : routines_)
    if (r && r->handle && !r->running) r->handle.destroy();
}

RoutineHandle Scheduler::start(Component& owner, Routine routine) {
  Routine::Handle h = routine.release();
  if (!h) return {};
  auto item = std::make_unique<RoutineItem>();
  item->id = nextId_++;
  item->seq = nextSeq_++;
  item->owner = &owner;
  item->ownerPtr = &owner;
  item->handle = h;
  RoutineItem& r = *item;
  routines_.push_back(std::move(item));
  RoutineHandle result{r.id};
  if (!owner.gameObject().activeInHierarchy() || owner.isDestroying()) {
    // A routine cannot start on an inactive object.
    Log::warning("Routine not started: object '" + owner.gameObject().name + "' is inactive");
    // The item is already listed, so it is marked and emptied here and left for compact to remove.
    r.stopped = true;
    r.handle.destroy();
    r.handle = {};
    return {};
  }
  resume(r);  // runs at once to its first wait
  return result;
}

void Scheduler::resume(RoutineItem& r) {
  // While this is set, stop and stopAll only mark the item. Destroying an executing frame is
  // undefined behaviour, so the destroy waits until control is back in this method.
  r.running = true;
  r.handle.promise().request = {};
  r.handle.resume();
  r.running = false;
  // The promise stored whatever the routine threw; logging it here ends that routine alone and
  // lets the caller carry on.
  if (auto ex = r.handle.promise().exception) {
    r.handle.promise().exception = nullptr;
    try {
      std::rethrow_exception(ex);
    } catch (const std::exception& e) {
      Log::error(std::string("Routine failed: ") + e.what());
    } catch (...) {
      Log::error("Routine failed with an unknown error");
    }
    r.stopped = true;
  }
  if (r.handle.done()) r.stopped = true;
  if (r.stopped) {
    r.handle.destroy();
    r.handle = {};
    return;
  }
  queue(r);
}

void Scheduler::queue(RoutineItem& r) {
  r.wait = std::move(r.handle.promise().request);
  r.queuedFrame = world_.time().frameCount;
  switch (r.wait.kind) {
    case WaitKind::GameTime:
      // Counted from the current time, not from the previous due time: wait(0.5) reached at 1.51
      // is due at 2.01, so lateness adds up.
      r.due = world_.time().time + r.wait.seconds;
      break;
    case WaitKind::RealTime:
      r.due = world_.time().unscaledTime + r.wait.seconds;
      break;
    default:
      // These waits have no deadline; the time of queueing only fixes their place in the sort.
      r.due = world_.time().time;
      break;
  }
}

bool Scheduler::isReady(const RoutineItem& r, double now, double realNow, uint64_t frame) const {
  if (r.stopped || !r.handle || r.running) return false;
  if (r.queuedFrame >= frame) return false;
  switch (r.wait.kind) {
    case WaitKind::GameTime:
      return world_.time().timeScale > 0 && now >= r.due - kEpsilon;
    case WaitKind::RealTime:
      return realNow >= r.due - kEpsilon;
    case WaitKind::NextFrame:
      return world_.time().timeScale > 0;
    case WaitKind::Until:
      // Called while runDue collects and not again before the routine resumes. An empty predicate
      // counts as true.
      return world_.time().timeScale > 0 && (!r.wait.until || r.wait.until());
    case WaitKind::None:
      return world_.time().timeScale > 0;
  }
  return false;
}

void Scheduler::stop(RoutineHandle h) {
  for (auto& r : routines_) {
    // Ids start at 1, so a default handle matches nothing.
    if (r && r->id == h.id && !r->stopped) {
      r->stopped = true;
      if (!r->running && r->handle) {
        r->handle.destroy();
        r->handle = {};
      }
    }
  }
}

void Scheduler::stopAll(const Component& owner) {
  for (auto& r : routines_) {
    if (r && r->ownerPtr == &owner && !r->stopped) {
      r->stopped = true;
      if (!r->running && r->handle) {
        r->handle.destroy();
        r->handle = {};
      }
    }
  }
}

bool Scheduler::isRunning(RoutineHandle h) const {
  for (auto& r : routines_)
    if (r && r->id == h.id) return !r->stopped;
  return false;
}

size_t Scheduler::routineCount() const {
  size_t n = 0;
  for (auto& r : routines_) n += (r && !r->stopped);
  return n;
}

void Scheduler::invoke(Component& owner, const std::string& method, double delay, double rate) {
  auto item = std::make_unique<InvokeItem>();
  item->seq = nextSeq_++;
  item->owner = &owner;
  item->ownerPtr = &owner;
  item->method = method;
  item->due = world_.time().time + std::max(0.0, delay);
  item->rate = rate;
  item->queuedFrame = world_.time().frameCount;
  invokes_.push_back(std::move(item));
}

void Scheduler::cancelInvoke(const Component& owner, const std::string& method) {
  // Only marked, not erased: runDue may hold a pointer to the item and checks the flag before
  // calling.
  for (auto& i : invokes_)
    if (i && i->ownerPtr == &owner && i->method == method) i->cancelled = true;
}

void Scheduler::cancelAllInvokes(const Component& owner) {
  for (auto& i : invokes_)
    if (i && i->ownerPtr == &owner) i->cancelled = true;
}

bool Scheduler::isInvoking(const Component& owner, const std::string& method) const {
  for (auto& i : invokes_)
    if (i && !i->cancelled && i->ownerPtr == &owner && i->method == method) return true;
  return false;
}

void Scheduler::forget(const Component& owner) {
  stopAll(owner);
  cancelAllInvokes(owner);
}

void Scheduler::runDue() {
  const double now = world_.time().time;
  const double realNow = world_.time().unscaledTime;
  const uint64_t frame = world_.time().frameCount;
  const bool gameClockRuns = world_.time().timeScale > 0;

  // A phase run from inside this one (it should not be) starts a list of its own.
  std::vector<Ready> ready = std::move(ready_);
  ready.clear();
  // A real-time due lies on another clock, so now stands in for it in the sort; the other kinds
  // keep their own due.
  for (auto& r : routines_)
    if (r && isReady(*r, now, realNow, frame))
      ready.push_back(
          {r->wait.kind == WaitKind::RealTime ? now : r->due, r->seq, r.get(), nullptr});
  if (gameClockRuns)
    for (auto& i : invokes_)
      if (i && !i->cancelled && i->queuedFrame < frame && now >= i->due - kEpsilon)
        ready.push_back({i->due, i->seq, nullptr, i.get()});
  std::sort(ready.begin(), ready.end(), [](const Ready& a, const Ready& b) {
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });

  inPhase_ = true;
  for (auto& item : ready) {
    if (RoutineItem* r = item.routine) {
      if (r->stopped || !r->handle) continue;
      Component* owner = r->owner.get();
      // An inactive object ends its routine for good, not just for this frame. Invokes further
      // down still run on inactive objects.
      if (!owner || owner->isDestroying() || !owner->gameObject().activeInHierarchy()) {
        r->stopped = true;
        r->handle.destroy();
        r->handle = {};
        continue;
      }
      resume(*r);
    } else if (InvokeItem* inv = item.invoke) {
      if (inv->cancelled) continue;
      Component* owner = inv->owner.get();
      if (!owner || owner->isDestroying()) {
        inv->cancelled = true;
        continue;
      }
      if (inv->rate >= 0) {
        // Steps from the old due time, so lateness does not shift the rhythm: rate 0.1, due at 1.0
        // and run at 1.25, is next due at 1.1 and runs in a later frame. The floor keeps a rate of
        // 0 moving forward.
        inv->due += std::max(inv->rate, 1e-4);
        inv->queuedFrame = frame;
      } else {
        // Marked before the call, so isInvoking no longer counts this item inside a one-shot
        // method.
        inv->cancelled = true;
      }
      owner->callMethod(inv->method);
    }
  }
  inPhase_ = false;
  ready.clear();
  ready_ = std::move(ready);
  compact();
}

void Scheduler::compact() {
  // A stopped item that is still running keeps its place, since resume has yet to destroy its
  // frame.
  std::erase_if(routines_,
                [](const auto& r) { return !r || (r->stopped && !r->running && !r->handle); });
  std::erase_if(invokes_, [](const auto& i) { return !i || i->cancelled; });
}

}  // namespace engine
