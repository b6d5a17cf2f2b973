/*
 * Turns named presets and a repeating pulse into device vibrations, all passing through haptic,
 * which checks the player's setting. The pulse is one routine steered by playVibration: starting
 * sets the flag and launches the routine if none runs, and stopping only clears the flag, which
 * the routine notices at its next test.
 */
#include "game/core/VibrationManager.h"

#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "engine/data/Prefs.h"
#include "engine/platform/Device.h"
#include "game/core/Keys.h"

namespace spruce {

SPRUCE_REGISTER(VibrationManager, m("Selection", &VibrationManager::Selection);
                m("Success", &VibrationManager::Success); m("Warning", &VibrationManager::Warning);
                m("Failure", &VibrationManager::Failure);
                m("LightImpact", &VibrationManager::LightImpact);
                m("MediumImpact", &VibrationManager::MediumImpact);
                m("HeavyImpact", &VibrationManager::HeavyImpact);
                m("RigidImpact", &VibrationManager::RigidImpact);
                m("SoftImpact", &VibrationManager::SoftImpact); m("None", &VibrationManager::None);
                m("VibrationCore", &VibrationManager::VibrationCore);
                m("StartVibration", &VibrationManager::StartVibration);
                m("StopVibration", &VibrationManager::StopVibration);)

void VibrationManager::awake() {
  instance = this;
}

bool VibrationManager::vibrationOn() {
  // With nothing stored haptics are on; any stored value other than 1 turns them off.
  return engine::Prefs::getInt(keys::kVibration, 1) == 1;
}

void VibrationManager::haptic(const char* pattern, int ms) {
  // Checked at each call, so a changed setting takes effect at the next pulse of a running loop.
  if (vibrationOn()) engine::Device::vibrate(pattern, ms);
}

void VibrationManager::Selection() {
  haptic("selection", kSelectionMs);
}
void VibrationManager::Success() {
  haptic("success", kSuccessMs);
}
void VibrationManager::Warning() {
  haptic("warning", kWarningMs);
}
void VibrationManager::Failure() {
  haptic("failure", kFailureMs);
}
void VibrationManager::LightImpact() {
  haptic("light impact", kLightMs);
}
void VibrationManager::MediumImpact() {
  haptic("medium impact", kMediumMs);
}
void VibrationManager::HeavyImpact() {
  haptic("heavy impact", kHeavyMs);
}
void VibrationManager::RigidImpact() {
  haptic("rigid impact", kRigidMs);
}
void VibrationManager::SoftImpact() {
  haptic("soft impact", kSoftMs);
}
void VibrationManager::None() {}

void VibrationManager::VibrationCore() {
  haptic("device", kDeviceMs);
}

bool VibrationManager::pulsing() const {
  return loop_ && world().scheduler().isRunning(loop_);
}

void VibrationManager::startLoop(float startDelay) {
  // A start during a running loop is dropped together with its delay.
  if (pulsing()) return;
  loop_ = startRoutine(VibrateIt(startDelay));
}

void VibrationManager::StartVibration() {
  // Set before the loop starts, because the routine ends as soon as it finds the flag false.
  playVibration = true;
  startLoop(0);
}

void VibrationManager::StopVibration() {
  playVibration = false;
}

void VibrationManager::PlayVibration(float duration, float startDelay) {
  playVibration = true;
  startLoop(startDelay);
  // The duration counts from this call, not from the first pulse: a delay of 1 and a duration of 3
  // leave about 2 seconds of pulsing.
  invoke("StopVibration", duration);
}

engine::Routine VibrationManager::VibrateIt(float startDelay) {
  if (startDelay > 0) co_await engine::wait(startDelay);
  while (playVibration) {
    co_await engine::wait(kPulseInterval);
    HeavyImpact();
  }
}

}  // namespace spruce
