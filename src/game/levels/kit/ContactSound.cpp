/*
 * Limits how often a tool's contact steps count, keeping the game time at which the gate reopens.
 */
#include "game/levels/kit/ContactSound.h"

#include "engine/core/Time.h"
#include "game/core/AudioController.h"
#include "game/core/VibrationManager.h"
#include "game/levels/kit/LevelKit.h"

namespace spruce::kit {

bool ContactSound::step(const std::shared_ptr<engine::AudioClip>& clip, bool toolHeld) {
  const double now = engine::Time::time();
  if (now < next_) return false;
  if (!clip) return true;
  // Closed before the held and pause tests, so a silent step uses up the interval too: at 2.0 with
  // 0.45, until 2.45.
  next_ = now + double(interval);
  if (!toolHeld || inputRefused()) return true;
  safely("contact sound", [&] {
    if (AudioController* a = AudioController::instance.get()) a->PlayAnySfx(2, clip, 0);
    if (VibrationManager* v = VibrationManager::instance.get()) v->MediumImpact();
  });
  return true;
}

}  // namespace spruce::kit
