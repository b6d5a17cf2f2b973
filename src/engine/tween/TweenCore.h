#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class World;
}

// The tween machinery behind the handles; only the tween module uses it.
namespace engine::detail {

class SequenceCore;

// Summed frame deltas never hit a duration exactly (1/60 s steps); within this they count as
// having reached it.
inline constexpr double kTweenEps = 1e-6;

class TweenCore {
 public:
  struct Callbacks {
    std::function<void()> onStart, onUpdate, onComplete, onKill;
  };

  virtual ~TweenCore() = default;

  // Options.
  Ref<Object> target;
  bool bound = false;
  float duration = 0;  // one loop; a speed until start when speedBased
  float delay = 0;
  int loops = 1;  // -1 forever
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  bool relative = false;
  bool speedBased = false;
  bool realTime = false;
  std::unique_ptr<Callbacks> callbacks;  // made on first use: most tweens have none

  // State.
  World* world = nullptr;
  SequenceCore* owner = nullptr;  // set when a sequence plays this tween
  bool dead = false;
  bool started = false;
  bool visited = false;  // seen by a tween phase
  double delayClock = 0;
  double clock = 0;  // time played since the start

  Callbacks& cb() {
    if (!callbacks) callbacks = std::make_unique<Callbacks>();
    return *callbacks;
  }
  bool targetGone() const { return bound && !target.get(); }
  virtual bool boundTo(const Object* o) const { return bound && o && target.get() == o; }
  virtual bool isSequence() const { return false; }
  // -1 forever; inside a sequence forever plays once.
  int effectiveLoops() const;
  // The play after the delay (all loops; one loop when forever).
  virtual double playLength() const;

  // One frame of a tween playing on its own.
  void tick(double dt);
  void kill(bool complete);
  // Stops without any callback (the target is gone).
  void vanish() { dead = true; }

  // First start: start values, the speed-based duration, onStart.
  void startNow();
  // Plays position t (from the start, after the delay) and runs onUpdate; true when the end has
  // been reached and written (the caller then runs the completion).
  bool playTo(double t);
  // The end was reached: the tween's own completion work, then onComplete.
  void fireComplete();
  void fire(std::function<void()> Callbacks::*which);

 protected:
  // Writes the value at position t; true at the end.
  virtual bool evaluate(double t);
  // Writes the final value of loop `loop` (the last loop, or the one playing when forever).
  virtual void applyFinal();
  virtual void begin() {}  // reads start values
  // The value at eased progress e within loop `loop` (for Incremental; else 0). e == 0 and
  // e == 1 in loop 0 must write the start and end values exactly.
  virtual void apply(float e, int64_t loop) {}
  // The distance covered by one loop, for speed-based tweens; < 0 when it has none.
  virtual double changeLength() const { return -1; }
  // Runs before onComplete (a delayed call's function).
  virtual void completed() {}
  // Runs when a tween or sequence is removed with callbacks (killed or completed).
  virtual void removed() {}

  void applyLoopEnd(int64_t loop);
  int64_t loopAt(double t) const;

  friend class SequenceCore;
};

// Arithmetic on the value kinds a tween can carry.
inline float vAdd(float a, float b) {
  return a + b;
}
inline float vSub(float a, float b) {
  return a - b;
}
inline float vMul(float a, float k) {
  return a * k;
}
inline double vLength(float a) {
  return a < 0 ? -a : a;
}
inline Vec3 vAdd(Vec3 a, Vec3 b) {
  return a + b;
}
inline Vec3 vSub(Vec3 a, Vec3 b) {
  return a - b;
}
inline Vec3 vMul(Vec3 a, float k) {
  return a * k;
}
inline double vLength(Vec3 a) {
  return a.length();
}
inline Color vAdd(Color a, Color b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline Color vSub(Color a, Color b) {
  return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
inline Color vMul(Color a, float k) {
  return {a.r * k, a.g * k, a.b * k, a.a * k};
}
inline double vLength(Color a) {
  return std::sqrt(double(a.r) * a.r + double(a.g) * a.g + double(a.b) * a.b + double(a.a) * a.a);
}

// A value of kind T through a getter and a setter.
template <class T>
class ValueTween : public TweenCore {
 public:
  std::function<T()> get;
  std::function<void(T)> set;
  T endParam{};  // the end value, or the offset when relative

 protected:
  T start_{}, end_{}, change_{};

  void begin() override {
    start_ = get();
    end_ = relative ? vAdd(start_, endParam) : endParam;
    change_ = vSub(end_, start_);
  }
  void apply(float e, int64_t loop) override {
    if (loop == 0 && e == 1.0f)
      set(end_);
    else if (loop == 0 && e == 0.0f)
      set(start_);
    else
      set(vAdd(start_, vMul(change_, float(loop) + e)));
  }
  double changeLength() const override { return vLength(change_); }
};

// An angle in degrees: the shortest way round unless relative.
class AngleTween : public ValueTween<float> {
 protected:
  void begin() override;
};

// A jump: x and y travel to the end while y arcs `power` high `jumps` times.
class JumpTween : public ValueTween<Vec3> {
 public:
  float power = 0;
  int jumps = 1;

 protected:
  void apply(float e, int64_t loop) override;
};

// A shake about the start value: a path of random points that ends where it began.
class ShakeTween : public TweenCore {
 public:
  std::function<Vec3()> get;
  std::function<void(Vec3)> set;
  Vec3 strength;
  int vibrato = 10;
  float randomness = 90;
  bool snapping = false;
  bool fadeOut = true;
  bool rotation = false;  // shakes z (degrees) instead of x and y

 protected:
  void begin() override;
  void apply(float e, int64_t loop) override;

 private:
  Vec3 start_;
  std::vector<Vec3> points_;  // offsets; the first and the last are zero
};

// A function called at the end (a delayed call).
class CallTween : public TweenCore {
 public:
  std::function<void()> call;

 protected:
  void completed() override;
};

class SequenceCore : public TweenCore {
 public:
  struct Item {
    double at = 0;
    std::shared_ptr<TweenCore> tween;  // or a callback
    std::function<void()> call;
    bool done = false;  // in the pass playing now
  };

  bool isSequence() const override { return true; }
  bool boundTo(const Object* o) const override;
  double playLength() const override;
  // False (with a warning) when the tween cannot go in.
  bool add(double at, const std::shared_ptr<TweenCore>& t);
  void addCall(double at, std::function<void()> f);
  bool contains(const TweenCore* t) const;

  double length = 0;  // one pass of the timeline
  double lastAt = 0;  // where the last item went in (for join)

 protected:
  bool evaluate(double t) override;
  void applyFinal() override;
  void removed() override;

 private:
  void insertSorted(Item item);
  // Plays the pass running now up to time T; false when the sequence died meanwhile.
  bool runPass(double T);
  std::vector<Item> items_;
  int64_t pass_ = 0;
};

}  // namespace engine::detail
