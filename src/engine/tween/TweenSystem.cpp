/*
 * Keeps a world's tweens in one list, advances them in the tween phase and backs the Tweens calls
 * that create, count and kill them. A factory builds a core, fills in its options and hands it to
 * add(), which stores the owning pointer and gives back a weak one for the handle. Killing leaves
 * entries in the list; the sweep at the end of tweenPhase() drops dead tweens and those a sequence
 * has taken over. Until then both are still listed, so a walk over the list has to test dead and
 * owner.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/platform/Modules.h"
#include "engine/tween/TweenCore.h"

namespace engine {
namespace {
detail::ModuleRegistrar registrar(30, "tween", [](World& w) { TweenSystem::of(w); });
}  // namespace

TweenSystem::~TweenSystem() = default;

TweenSystem& TweenSystem::of(World& world) {
  return world.ensureSystem<TweenSystem>(world);
}

std::weak_ptr<detail::TweenCore> TweenSystem::add(std::shared_ptr<detail::TweenCore> t) {
  t->world = &world_;
  tweens_.push_back(t);
  return t;
}

void TweenSystem::tweenPhase() {
  const TimeState& time = world_.time();
  double gameDelta = time.deltaTime;
  double realDelta = time.unscaledDeltaTime;
  // Tweens made by callbacks during the phase are appended and start in this same phase.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    // The raw pointer stays valid when a callback appends and the vector reallocates: the core
    // lives on the heap and entries are erased only after the loop. For the same reason the size
    // is read again on each step.
    detail::TweenCore* t = tweens_[i].get();
    if (t->dead || t->owner) continue;
    t->tick(t->realTime ? realDelta : gameDelta);
  }
  // A tween owned by a sequence leaves too: the sequence's Item holds its own shared pointer.
  std::erase_if(tweens_,
                [](const std::shared_ptr<detail::TweenCore>& t) { return t->dead || t->owner; });
}

int TweenSystem::kill(const Object* target, bool complete) {
  if (!target) return 0;
  int count = 0;
  // Tweens made by completion callbacks during the kill are not killed by it.
  size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    // The copied shared pointer keeps the core alive through kill(), whose callbacks may append to
    // tweens_ and move its storage.
    std::shared_ptr<detail::TweenCore> t = tweens_[i];
    if (t->dead || t->owner || !t->boundTo(target)) continue;
    t->kill(complete);
    ++count;
  }
  return count;
}

bool TweenSystem::isTweening(const Object* target) const {
  if (!target) return false;
  return std::any_of(tweens_.begin(), tweens_.end(), [target](const auto& t) {
    return !t->dead && !t->owner && t->boundTo(target);
  });
}

void TweenSystem::killAll(bool complete) {
  size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    std::shared_ptr<detail::TweenCore> t = tweens_[i];
    if (!t->dead && !t->owner) t->kill(complete);
  }
}

size_t TweenSystem::activeCount() const {
  return size_t(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
    // A bound tween whose target is gone stops counting at once, even before it has been marked
    // dead.
    return !t->dead && !t->owner && !t->targetGone();
  }));
}

// ---- The Tweens functions that are not about one kind of target.

namespace {
TweenSystem& sys() {
  return TweenSystem::of(World::get());
}

template <class T, class Core = detail::ValueTween<T>>
Tween makeValue(Object* target, std::function<T()> get, std::function<void(T)> set, T end,
                float duration) {
  auto c = std::make_shared<Core>();
  c->target = target;
  // Remembers that a target was given; otherwise targetGone() could not tell a target destroyed
  // later from none at all.
  c->bound = target != nullptr;
  c->get = std::move(get);
  c->set = std::move(set);
  c->endParam = end;
  c->duration = std::max(0.0f, duration);
  return Tween(sys().add(std::move(c)));
}
}  // namespace

Tween Tweens::to(Object* target, std::function<float()> get, std::function<void(float)> set,
                 float end, float duration) {
  return makeValue<float>(target, std::move(get), std::move(set), end, duration);
}

Tween Tweens::to(Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                 float duration) {
  return makeValue<Vec3>(target, std::move(get), std::move(set), end, duration);
}

Tween Tweens::to(Object* target, std::function<Color()> get, std::function<void(Color)> set,
                 Color end, float duration) {
  return makeValue<Color>(target, std::move(get), std::move(set), end, duration);
}

Tween Tweens::toAngle(Object* target, std::function<float()> get, std::function<void(float)> set,
                      float endDegrees, float duration) {
  return makeValue<float, detail::AngleTween>(target, std::move(get), std::move(set), endDegrees,
                                              duration);
}

Tween Tweens::delayedCall(float delay, std::function<void()> f, Object* owner) {
  auto c = std::make_shared<detail::CallTween>();
  c->target = owner;
  c->bound = owner != nullptr;
  // The wait is stored as the duration, not as delay: a 2 s call is a tween of length 2 that
  // writes no value, and its function runs from completed(), before onComplete.
  c->duration = std::max(0.0f, delay);
  c->ease = Ease::Linear;
  c->call = std::move(f);
  return Tween(sys().add(std::move(c)));
}

Sequence Tweens::sequence(Object* target) {
  auto c = std::make_shared<detail::SequenceCore>();
  c->target = target;
  c->bound = target != nullptr;
  c->ease = Ease::Linear;
  return Sequence(sys().add(std::move(c)));
}

int Tweens::kill(const Object* target, bool complete) {
  return sys().kill(target, complete);
}
bool Tweens::isTweening(const Object* target) {
  return sys().isTweening(target);
}
void Tweens::killAll(bool complete) {
  sys().killAll(complete);
}
size_t Tweens::activeCount() {
  return sys().activeCount();
}

}  // namespace engine
