#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace detail {
class TweenCore;
}

// Plays the world's tweens in the tween phase, in creation order.
class TweenSystem : public System {
 public:
  explicit TweenSystem(World& world) : world_(world) {}
  ~TweenSystem() override;

  static TweenSystem& of(World& world);

  void tweenPhase() override;

  // Takes a new tween; it starts in this frame's tween phase (or the next one's, when made
  // after it).
  std::weak_ptr<detail::TweenCore> add(std::shared_ptr<detail::TweenCore> t);
  int kill(const Object* target, bool complete);
  bool isTweening(const Object* target) const;
  void killAll(bool complete);
  size_t activeCount() const;

 private:
  World& world_;
  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
};

}  // namespace engine
