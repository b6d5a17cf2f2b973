#include "game/core/VibrationManager.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "engine/platform/Device.h"
#include "support/Harness.h"

namespace spruce {
namespace {

using engine::Device;

class VibrationManagerTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Device::useTestDevice();
    vib = make("Vibration")->addComponent<VibrationManager>();
    step();
  }
  // Steps `seconds` of frames and gives the game time of each heavy pulse in them.
  std::vector<double> pulseTimesOver(double seconds, double from) {
    std::vector<double> times;
    const int frames = int(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) {
      size_t before = Device::vibrations().size();
      step();
      for (size_t k = before; k < Device::vibrations().size(); ++k) {
        EXPECT_EQ(Device::vibrations()[k].pattern, "heavy impact");
        times.push_back(engine::Time::time() - from);
      }
    }
    return times;
  }
  VibrationManager* vib = nullptr;
};

struct Preset {
  void (*play)(VibrationManager&);
  const char* pattern;  // "" = nothing to feel
};
const Preset kPresets[] = {
    {[](VibrationManager& v) { v.Selection(); }, "selection"},
    {[](VibrationManager& v) { v.Success(); }, "success"},
    {[](VibrationManager& v) { v.Warning(); }, "warning"},
    {[](VibrationManager& v) { v.Failure(); }, "failure"},
    {[](VibrationManager& v) { v.LightImpact(); }, "light impact"},
    {[](VibrationManager& v) { v.MediumImpact(); }, "medium impact"},
    {[](VibrationManager& v) { v.HeavyImpact(); }, "heavy impact"},
    {[](VibrationManager& v) { v.RigidImpact(); }, "rigid impact"},
    {[](VibrationManager& v) { v.SoftImpact(); }, "soft impact"},
    {[](VibrationManager& v) { v.None(); }, ""},
    {[](VibrationManager& v) { v.VibrationCore(); }, "device"},
};

TEST_F(VibrationManagerTest, EachPresetPlaysItsOnePattern) {
  EXPECT_EQ(VibrationManager::instance.get(), vib);
  for (const Preset& p : kPresets) {
    SCOPED_TRACE(p.pattern);
    size_t before = Device::vibrations().size();
    p.play(*vib);
    if (!*p.pattern) {
      EXPECT_EQ(Device::vibrations().size(), before);
      continue;
    }
    ASSERT_EQ(Device::vibrations().size(), before + 1);
    EXPECT_EQ(Device::vibrations().back().pattern, p.pattern);
    EXPECT_GT(Device::vibrations().back().durationMs, 0);
  }
}

TEST_F(VibrationManagerTest, TheSettingOffSilencesEveryPresetTheWarningAndThePulses) {
  // "Vibration" is on only at 1: 0 (the settings switch) and any other value are off.
  for (int setting : {0, 2}) {
    SCOPED_TRACE(setting);
    engine::Prefs::setInt("Vibration", setting);
    for (const Preset& p : kPresets) p.play(*vib);
    // The timer's ten-second warning: a heavy impact and a plain vibration.
    vib->HeavyImpact();
    vib->VibrationCore();
    vib->StartVibration();
    stepSeconds(0.5);
    vib->StopVibration();
    vib->PlayVibration(0.3f, 0.1f);
    stepSeconds(0.6);
    EXPECT_TRUE(Device::vibrations().empty());
  }
  engine::Prefs::setInt("Vibration", 1);
  vib->MediumImpact();
  EXPECT_EQ(Device::vibrations().size(), 1u);
}

TEST_F(VibrationManagerTest, StartThenStopAQuarterSecondLaterGivesThreePulses) {
  const double t0 = engine::Time::time();
  vib->StartVibration();
  EXPECT_TRUE(vib->playVibration);
  auto first = pulseTimesOver(0.25, t0);
  vib->StopVibration();
  auto rest = pulseTimesOver(1.0, t0);
  first.insert(first.end(), rest.begin(), rest.end());
  ASSERT_EQ(first.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(first[i], 0.1 * double(i + 1), 1.0 / 60 + 1e-6);
  EXPECT_FALSE(vib->pulsing());
}

TEST_F(VibrationManagerTest, StartingAgainWhileItPulsesKeepsOneLoop) {
  // A rolling pin asks every 0.1 s while it moves: the pulses stay one every 0.1 s.
  const double t0 = engine::Time::time();
  std::vector<double> times;
  for (int i = 0; i < 10; ++i) {
    vib->StartVibration();
    auto t = pulseTimesOver(0.1, t0);
    times.insert(times.end(), t.begin(), t.end());
  }
  vib->StopVibration();
  auto t = pulseTimesOver(0.5, t0);
  times.insert(times.end(), t.begin(), t.end());
  // Pulses at 0.1 ... 1.0 s, and the last wait's pulse after the stop.
  EXPECT_EQ(times.size(), 11u);
  for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.1, 1.0 / 60);

  // Started again during the last pulse's wait after a stop: the same loop goes on.
  Device::restart();
  vib->StartVibration();
  stepSeconds(0.15);
  vib->StopVibration();
  vib->StartVibration();
  auto again = pulseTimesOver(0.5, engine::Time::time());
  EXPECT_EQ(again.size(), 5u);
  for (size_t i = 1; i < again.size(); ++i) EXPECT_NEAR(again[i] - again[i - 1], 0.1, 1.0 / 60);
}

TEST_F(VibrationManagerTest, PlayVibrationPulsesAfterItsDelayAndStopsByItself) {
  const double t0 = engine::Time::time();
  vib->PlayVibration(0.55f, 0.2f);
  auto times = pulseTimesOver(1.5, t0);
  // Loop from 0.2 s: pulses at 0.3, 0.4, 0.5; the stop at 0.55 catches the wait that ends with
  // the 0.6 s pulse.
  ASSERT_EQ(times.size(), 4u);
  for (size_t i = 0; i < times.size(); ++i)
    EXPECT_NEAR(times[i], 0.3 + 0.1 * double(i), 1.0 / 60 + 1e-6);
  EXPECT_FALSE(vib->playVibration);
}

TEST_F(VibrationManagerTest, ANewSceneCopyStartsStill) {
  vib->StartVibration();
  stepSeconds(0.3);
  world->destroy(&vib->gameObject());
  auto* next = make("Vibration 2")->addComponent<VibrationManager>();
  EXPECT_EQ(VibrationManager::instance.get(), next);
  EXPECT_FALSE(next->playVibration);
  step();
  size_t n = Device::vibrations().size();
  stepSeconds(0.5);
  EXPECT_EQ(Device::vibrations().size(), n);
}

}  // namespace
}  // namespace spruce
