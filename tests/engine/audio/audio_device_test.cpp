// The SDL_mixer back end on SDL's dummy sound driver (no speakers needed), and its fall-back
// when no device opens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "AudioFiles.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/platform/Paths.h"
#include "support/Harness.h"

namespace engine {
namespace {

// Each test gets two audible sounds: a short ping and a looping tune written as a score. Both hold
// real notes rather than silence, so the mixer back end has samples to play.
class AudioDeviceTest : public spruce::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    assets = std::make_unique<spruce::test::TempDir>();
    std::filesystem::create_directories(assets->file("audio"));
    std::vector<int> ping;
    // A square wave with a period of 50 samples, 441 Hz at this rate. 4410 samples last 0.2 s.
    for (int i = 0; i < 4410; ++i) ping.push_back((i % 50) < 25 ? 3000 : -3000);
    spruce::test::writeFile(assets->file("audio/ping.wav"),
                            spruce::test::wavBytes(1, 22050, 16, ping));
    // Two beats at 120 bpm make a loop of 1 s, which the times in the tests below rely on.
    spruce::test::writeFile(assets->file("audio/tune.json"), R"({"bpm": 120, "loop_beats": 2,
      "tracks": [{"instrument": "bell", "notes": [[0, 1, 72, 100], [1, 1, 76, 100]]}]})");
    Resources::setRoots({assets->path()});
  }
  void TearDown() override {
    EngineTest::TearDown();
    assets.reset();
    // Drops the headless setting a test may have made, so it cannot reach the next test.
    AppSettings::clear();
  }
  // Starts the source only when it loops; a non-looping one is left for the test to trigger.
  AudioSource* source(const std::string& name, const std::string& clip, bool loop) {
    auto* s = make(name)->addComponent<AudioSource>();
    s->clip = Resources::load<AudioClip>(clip);
    s->loop = loop;
    if (loop) s->play();
    return s;
  }
  std::unique_ptr<spruce::test::TempDir> assets;
};

TEST_F(AudioDeviceTest, TheWindowAppAsksForTheDeviceAndHeadlessRunsDoNot) {
  const std::pair<const char*, const char*> cases[] = {
      {"0", "sdl_mixer"}, {"1", "null"}, {"", "null"}};
  for (auto [headless, backend] : cases) {
    AppSettings::set("headless", headless);
    // Built after the setting is made, and separate from the shared system the other tests use.
    AudioSystem probe(*world);
    EXPECT_STREQ(probe.backend().name(), backend) << "headless=" << headless;
  }
}

TEST_F(AudioDeviceTest, PlaysOnTheDummyDevice) {
  // SDL reads this variable when its audio starts, so it must be set before the back end opens a
  // device.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioSystem& audio = AudioSystem::get();
  audio.setBackend(makeSdlMixerBackend());
  AudioSource* music = source("Music", "audio/tune.json", true);
  AudioSource* sfx = source("Sfx", "audio/ping.wav", false);
  ASSERT_STREQ(audio.backend().name(), "sdl_mixer");
  EXPECT_TRUE(Log::contains("sound device open"));
  EXPECT_TRUE(music->clip->hasSamples());  // the device needed them
  sfx->playOneShot(sfx->clip);
  sfx->playOneShot(sfx->clip, 0.5f);
  step(3);
  music->setTime(0.5);  // starts part-way, then loops whole
  music->pause();
  AudioListener::setPause(true);
  sfx->play();  // waits for the resume
  AudioListener::setPause(false);
  music->unPause();
  music->volume = 0.3f;
  // Longer than both the 0.2 s ping and the 1 s tune: the effects have ended while the music has
  // wrapped.
  stepSeconds(1.2);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FALSE(sfx->isPlaying());
  sfx->setEnabled(false);
  music->stop();
  EXPECT_TRUE(audio.voices().empty());
  EXPECT_TRUE(audio.log().empty());  // a real device keeps no play log
  EXPECT_FALSE(Log::contains("audio:", LogLevel::Warning));
}

TEST_F(AudioDeviceTest, NoDeviceMeansSilenceAndOneLogLine) {
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  AudioSystem& audio = AudioSystem::get();
  audio.setBackend(makeSdlMixerBackend());
  AudioSource* music = source("Music", "audio/tune.json", true);
  AudioSource* sfx = source("Sfx", "audio/ping.wav", false);
  sfx->playOneShot(sfx->clip);
  // Put back only after the sounds above have made the back end try the bad driver.
  setenv("SDL_AUDIODRIVER", "dummy", 1);

  EXPECT_STREQ(audio.backend().name(), "null");
  // Two sounds were started, yet the failure to open must be reported once.
  int warnings = 0;
  for (auto& l : Log::lines())
    warnings += l.text.find("cannot open the sound device") != std::string::npos;
  EXPECT_EQ(warnings, 1);
  // The game goes on as headless: the log has both sounds, the music still loops.
  ASSERT_EQ(audio.log().size(), 2u);
  EXPECT_EQ(audio.log()[0].source, "Music");
  EXPECT_EQ(audio.log()[1].source, "Sfx");
  stepSeconds(1.5);
  EXPECT_TRUE(music->isPlaying());
  // 1.5 s into a 1 s loop is 0.5 s into its second round.
  EXPECT_NEAR(music->time(), 0.5, 1e-6);
}

}  // namespace
}  // namespace engine
