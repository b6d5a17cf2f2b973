#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace spruce {

// Haptic feedback that respects the player's setting: nothing at all unless the stored integer
// "Vibration" (default 1) is 1. Presets play one pattern each; the pulse loop repeats a heavy
// impact every 0.1 s while a tool or machine runs.
class VibrationManager : public engine::Component {
  SPRUCE_COMPONENT(VibrationManager, engine::Component)

  // The current scene's copy (the newest one created).
  static inline engine::Ref<VibrationManager> instance;
  // Keeps the pulse loop going.
  bool playVibration = false;

  // Pattern lengths in milliseconds.
  static constexpr int kSelectionMs = 10, kSuccessMs = 120, kWarningMs = 150, kFailureMs = 200,
                       kLightMs = 15, kMediumMs = 25, kHeavyMs = 40, kRigidMs = 20, kSoftMs = 30,
                       kDeviceMs = 400;
  static constexpr double kPulseInterval = 0.1;

  void awake() override;

  void Selection();
  void Success();
  void Warning();
  void Failure();
  void LightImpact();
  void MediumImpact();
  void HeavyImpact();
  void RigidImpact();
  void SoftImpact();
  void None();  // the empty pattern: no effect
  // One plain device vibration.
  void VibrationCore();

  // Pulses until StopVibration. While the loop runs, another start only keeps it going: one
  // loop at a time, however often a tool asks.
  void StartVibration();
  void StopVibration();
  // Pulses from `startDelay` on, and stops after `duration` seconds.
  void PlayVibration(float duration, float startDelay);
  // The pulse loop: waits `startDelay`, then while playVibration: waits 0.1 s and pulses. A loop
  // waiting when the stop comes still gives its last pulse.
  engine::Routine VibrateIt(float startDelay);

  // The player's setting allows haptics.
  static bool vibrationOn();
  // The pulse loop is running.
  bool pulsing() const;

 private:
  void haptic(const char* pattern, int ms);
  void startLoop(float startDelay);
  engine::RoutineHandle loop_;
};

}  // namespace spruce
