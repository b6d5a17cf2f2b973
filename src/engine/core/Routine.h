#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a suspended routine is waiting for.
enum class WaitKind { None, GameTime, RealTime, NextFrame, Until };

struct WaitRequest {
  WaitKind kind = WaitKind::None;
  double seconds = 0;
  std::function<bool()> until;
};

// A routine: a C++20 coroutine run by the frame loop on behalf of a component.
//   Routine blink() { while (true) { co_await wait(0.5f); toggle(); } }
// Routines are member functions or free functions taking their arguments by value.
class Routine {
 public:
  struct promise_type {
    WaitRequest request;
    Routine get_return_object() {
      return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
    std::exception_ptr exception;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle release() { return std::exchange(h_, {}); }

 private:
  Handle h_;
};

// Awaitables. A wait object may be made once and reused (`Wait wait1sec{1.0f}`).
struct Wait {
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().request = {WaitKind::GameTime, seconds, {}};
  }
  void await_resume() const noexcept {}
};

struct WaitRealtime {
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().request = {WaitKind::RealTime, seconds, {}};
  }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().request = {WaitKind::NextFrame, 0, {}};
  }
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().request = {WaitKind::Until, 0, predicate};
  }
  void await_resume() const noexcept {}
};

inline Wait wait(double seconds) {
  return {seconds};
}
inline Wait wait(float seconds) {
  return {seconds};
}
inline Wait wait(int seconds) {
  return {double(seconds)};
}  // beats ::wait(int*) for wait(0)
inline WaitRealtime waitRealtime(double seconds) {
  return {seconds};
}
inline WaitRealtime waitRealtime(float seconds) {
  return {seconds};
}
inline WaitRealtime waitRealtime(int seconds) {
  return {double(seconds)};
}
inline NextFrame nextFrame() {
  return {};
}
inline WaitUntil waitUntil(std::function<bool()> p) {
  return {std::move(p)};
}

// Identifies a started routine, for stopRoutine. A default handle names nothing.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
