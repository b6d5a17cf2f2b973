/*
 * Runs an endless coroutine that swaps two objects on and off. onEnable() checks the count first,
 * because ripple() indexes both entries without a test of its own.
 */
#include "game/levels/level29/WaveAnim.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "game/levels/kit/LevelKit.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(WaveAnim)

void WaveAnim::fields(Fields& f) {
  Super::fields(f);
  f("delay", delay);
  f("Waves", Waves);
}

void WaveAnim::validate(std::vector<std::string>& problems) const {
  kit::requireCount(problems, "WaveAnim.Waves", Waves, 2);
  kit::requireSet(problems, "WaveAnim.Waves", Waves);
}

void WaveAnim::onEnable() {
  if (Waves.size() != 2) {
    Log::error("WaveAnim on " + gameObject().name + ": Waves has " + std::to_string(Waves.size()) +
               " entries, not 2; no ripples");
    return;
  }
  startRoutine(ripple());
}

// One full cycle takes twice the delay, 0.6 s at the default 0.3, and begins with Waves[0] shown.
Routine WaveAnim::ripple() {
  while (true) {
    kit::setActive(Waves[0], true);
    kit::setActive(Waves[1], false);
    co_await wait(delay);
    kit::setActive(Waves[0], false);
    kit::setActive(Waves[1], true);
    co_await wait(delay);
  }
}

}  // namespace spruce
