/*
 * Drives the effect controller and the run's music player through the engine's frame steps, then
 * judges them mostly by the audio system's log of plays, stops and gains. Both fixtures build
 * their objects without stepping, so a test can still change preferences or fields before its
 * first step lets the components start. The log is shared and keeps growing, so a test that counts
 * entries clears it first or filters by source name. Effects are checked against game time, and
 * volumes by the gain logged.
 */
#include "game/core/AudioController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "engine/data/Resources.h"
#include "game/core/MusicSource.h"
#include "support/Harness.h"

namespace spruce {
namespace {

using engine::AudioClip;
using engine::AudioLogEntry;
using engine::AudioSource;
using engine::AudioSystem;
using Kind = AudioLogEntry::Kind;

// A failed load is reported with the loader's reason, but as an EXPECT it lets the test run on
// with a null clip.
std::shared_ptr<AudioClip> clip(const std::string& path) {
  std::string why;
  auto c = engine::Resources::load<AudioClip>(path, &why);
  EXPECT_TRUE(c) << why;
  return c;
}

// Copies the matching entries in log order, so a later clearLog does not touch the result. An
// empty source name matches every source.
std::vector<AudioLogEntry> entries(Kind kind, const std::string& source = "") {
  std::vector<AudioLogEntry> out;
  for (const auto& e : AudioSystem::get().log())
    if (e.kind == kind && (source.empty() || e.source == source)) out.push_back(e);
  return out;
}

// The game scene's effect set-up: four effect sources and six clips, plus the click.
class AudioControllerTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* go = make("Audio");
    audio = go->addComponent<AudioController>();
    audio->MainMixer = engine::AudioMixer::main();
    // The position in this list is the index PlaySfx takes, and the name Sfx0 to Sfx3 lets a log
    // entry be traced back to it.
    for (int i = 0; i < 4; ++i) audio->SfxSources.push_back(source("Sfx" + std::to_string(i)));
    // The order fixes the clip numbers used below: 0 tick, 1 fail, 2 panel, 3 pop, 4 complete, 5
    // heart.
    for (const char* c : {"tick", "fail", "panel", "pop", "complete", "heart"})
      audio->AllClips.push_back(clip(std::string("audio/") + c + ".wav"));
    audio->UiClick = clip("audio/click.wav");
    audio->UiClickSource = source("Click");
  }
  AudioSource* source(const std::string& name, const std::string& group = "sfx") {
    auto* s = make(name)->addComponent<AudioSource>();
    // Left on, the source could add a play of its own to the log and upset the counts.
    s->playOnAwake = false;
    s->output = group;
    return s;
  }
  AudioController* audio = nullptr;
};

TEST_F(AudioControllerTest, EffectsPlayOnceOnTheirSourceAfterTheirDelay) {
  // The game's own calls (tick, completion, panels, heart) and level calls with every delay the
  // levels use, all asked for in one frame: each plays once, as a one-shot, when its delay is up.
  AudioSource* busy = audio->SfxSources[2].get();
  // Source 2 is already looping a clip when two one-shots land on it, which shows that effects
  // leave the source's own clip alone.
  busy->clip = clip("audio/scrub_loop.wav");
  busy->loop = true;
  busy->play();
  step();
  struct Case {
    int source, clip;
    float delay;
    const char* expectClip;
  };
  const Case cases[] = {
      {2, 0, 0.0f, "audio/tick.wav"},  {2, 4, 0.0f, "audio/complete.wav"},
      {3, 2, 0.2f, "audio/panel.wav"}, {3, 1, 0.3f, "audio/fail.wav"},
      {3, 5, 0.5f, "audio/heart.wav"}, {0, 3, 1.0f, "audio/pop.wav"},
      {1, 3, 1.1f, "audio/pop.wav"},
  };
  const double t0 = engine::Time::time();
  // Drops the loop's own play entry, so that the count below covers the effects alone.
  AudioSystem::get().clearLog();
  for (const Case& c : cases) audio->PlaySfx(c.source, c.clip, c.delay);
  // Longer than the largest delay, 1.1, so every effect has come due.
  stepSeconds(1.5);

  auto plays = entries(Kind::Play);
  ASSERT_EQ(plays.size(), std::size(cases));
  for (const Case& c : cases) {
    const std::string src = "Sfx" + std::to_string(c.source);
    // Source and clip must match, and the play must not be early. The 1e-6 absorbs rounding in the
    // summed frame times.
    auto it = std::find_if(plays.begin(), plays.end(), [&](const AudioLogEntry& e) {
      return e.source == src && e.clip == c.expectClip && e.gameTime >= t0 + c.delay - 1e-6;
    });
    ASSERT_NE(it, plays.end()) << c.expectClip << " on " << src;
    EXPECT_TRUE(it->oneShot);
    // At most one frame late: the panel with delay 0.2 must play between t0 + 0.2 and about t0 +
    // 0.217.
    EXPECT_LE(it->gameTime, t0 + c.delay + 1.0 / 60 + 1e-6) << c.expectClip << " late";
    // Each entry may answer for one case only, so a doubled play cannot hide a missing one.
    plays.erase(it);
  }
  // The source's own looping clip went on untouched.
  EXPECT_TRUE(busy->isPlaying());
  EXPECT_EQ(busy->clip->path, "audio/scrub_loop.wav");
  EXPECT_TRUE(entries(Kind::Stop, "Sfx2").empty());
}

TEST_F(AudioControllerTest, DelayedEffectsWaitOnGameTime) {
  step();
  audio->PlaySfx(3, 5, 0.5f);
  engine::Time::setTimeScale(0);
  // Four times the delay passes in steps, but at time scale 0 game time stands still and the
  // effect stays pending.
  world->stepSeconds(2);
  EXPECT_TRUE(entries(Kind::Play, "Sfx3").empty());
  engine::Time::setTimeScale(1);
  // With time running again, 0.6 covers the whole 0.5 delay, and the effect must come exactly
  // once.
  stepSeconds(0.6);
  EXPECT_EQ(entries(Kind::Play, "Sfx3").size(), 1u);
}

TEST_F(AudioControllerTest, ABadIndexOrAMissingEntryPlaysNothingAndLogsIt) {
  audio->SfxSources.push_back(nullptr);  // source 4: not set in the scene
  audio->AllClips.push_back(nullptr);    // clip 6: not set in the scene
  step();
  struct Case {
    int source, clip;
    const char* logged;
  };
  // With the null entries added there are five sources and seven clips, so 5 and 7 are the first
  // indices past the end, while 4 and 6 are in range but empty.
  const Case cases[] = {
      {-1, 0, "no effect source -1"},
      {5, 0, "no effect source 5"},
      {0, 7, "no clip 7"},
      {0, -1, "no clip -1"},
      {4, 0, "effect source 4 is missing"},
      {0, 6, "no clip to play"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    // Both logs are emptied for each case, so a message or play from the case before cannot
    // satisfy this one.
    engine::Log::clear();
    AudioSystem::get().clearLog();
    audio->PlaySfx(c.source, c.clip, 0.2f);
    audio->PlaySfx(1, 0, 0.2f);  // the next call of the same frame is not affected
    stepSeconds(0.3);
    EXPECT_TRUE(engine::Log::contains(c.logged, engine::LogLevel::Error));
    auto plays = entries(Kind::Play);
    // The one play is the good call on source 1. A second entry would mean the bad call had
    // sounded as well.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].source, "Sfx1");
  }
  engine::Log::clear();
  audio->PlayAnySfx(9, clip("audio/pop.wav"), 0);
  audio->PlayAnySfx(0, nullptr, 0);
  step();
  EXPECT_TRUE(engine::Log::contains("no effect source 9", engine::LogLevel::Error));
  EXPECT_TRUE(engine::Log::contains("no clip to play", engine::LogLevel::Error));
}

TEST_F(AudioControllerTest, AnyClipAndTheClickPlayAsOneShots) {
  step();
  AudioSystem::get().clearLog();
  audio->PlayAnySfx(0, clip("audio/whoosh.wav"), 0);
  audio->PlayAnySfx(0, clip("audio/place.wav"), 0);  // overlaps the first on the same source
  audio->PlayUiClickSfx();                           // at once, this frame
  // Read before any step, so the click must already be logged by the call itself. The two other
  // effects are read after a step.
  auto click = entries(Kind::Play, "Click");
  ASSERT_EQ(click.size(), 1u);
  EXPECT_EQ(click[0].clip, "audio/click.wav");
  step();
  auto plays = entries(Kind::Play, "Sfx0");
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0].clip, "audio/whoosh.wav");
  EXPECT_EQ(plays[1].clip, "audio/place.wav");
  // No stop entry means the second clip did not cut off the first.
  EXPECT_TRUE(entries(Kind::Stop).empty());
}

TEST_F(AudioControllerTest, StoredVolumesReachTheMixerAtStartAndOnEachSetup) {
  // The settings screen writes -80 for off; effects are then still played, silently.
  AudioSource* music = source("Music", "music");
  music->clip = clip("audio/music/calm1.json");
  music->loop = true;
  // Stored before the first step because the controller takes the volumes over when it starts.
  engine::Prefs::setFloat("SfxVolume", -80);
  engine::Prefs::setFloat("MusicVolume", -20);
  step();  // the controller starts
  // Both start at 1, a value neither preference holds, so a volume that was never written shows
  // up.
  float sfx = 1, mus = 1;
  ASSERT_TRUE(engine::AudioMixer::main()->getFloat("sfx", sfx));
  ASSERT_TRUE(engine::AudioMixer::main()->getFloat("music", mus));
  EXPECT_EQ(sfx, -80);
  EXPECT_EQ(mus, -20);

  music->play();
  audio->PlaySfx(2, 4, 0);  // the completion sound, long enough to outlast the change below
  step();
  auto tick = entries(Kind::Play, "Sfx2");
  ASSERT_EQ(tick.size(), 1u);
  EXPECT_EQ(tick[0].group, "sfx");
  // -80 gives a gain of exactly 0, not merely a small one, yet the play is still logged.
  EXPECT_EQ(tick[0].gain, 0.0f);
  auto tune = entries(Kind::Play, "Music");
  ASSERT_EQ(tune.size(), 1u);
  // -20 dB is 10^(-20/20) = 0.1.
  EXPECT_NEAR(tune[0].gain, 0.1f, 1e-5);

  // Both back on: the effect still sounding and the music are heard again.
  engine::Prefs::setFloat("SfxVolume", 0);
  // With the key gone the default must apply, and the gain of 1 expected below makes that 0 dB.
  engine::Prefs::deleteKey("MusicVolume");
  audio->SetupThings();
  step();
  auto gains = entries(Kind::Gain);
  // The log holds gain changes in order, so the last match is the current gain. -1 stands for no
  // entry and fails the comparison.
  auto last = [&](const std::string& src) {
    float g = -1;
    for (auto& e : gains)
      if (e.source == src) g = e.gain;
    return g;
  };
  EXPECT_FLOAT_EQ(last("Sfx2"), 1.0f);
  EXPECT_FLOAT_EQ(last("Music"), 1.0f);
}

// The music player of the run.
class MusicSourceTest : public test::EngineTest {
 protected:
  // Gives the object its looping source in the music group and hands it to the player. The caller
  // must step before relying on MusicSource::instance.
  MusicSource* player(const std::string& name) {
    auto* go = make(name);
    auto* s = go->addComponent<AudioSource>();
    s->playOnAwake = false;
    s->loop = true;
    s->output = "music";
    auto* m = go->addComponent<MusicSource>();
    m->source = s;
    return m;
  }
};

TEST_F(MusicSourceTest, PlayMusicStartsFromTheBeginningEvenWhenAlreadyPlaying) {
  MusicSource* m = player("Music");
  step();
  ASSERT_EQ(MusicSource::instance.get(), m);
  auto calm1 = clip("audio/music/calm1.json");
  m->PlayMusic(calm1);
  stepSeconds(2);
  EXPECT_NEAR(m->source->time(), 2.0, 0.05);
  m->PlayMusic(calm1);
  // Checked without a step: the restart takes effect inside the call, so the time is exactly 0 and
  // not one frame on.
  EXPECT_EQ(m->source->time(), 0.0);
  EXPECT_EQ(entries(Kind::Play, "Music").size(), 2u);
  m->PlayMusic(clip("audio/music/calm2.json"));
  step();
  EXPECT_TRUE(m->source->isPlaying());
  EXPECT_EQ(entries(Kind::Play, "Music").back().clip, "audio/music/calm2.json");
}

TEST_F(MusicSourceTest, ALaterCopyRemovesItselfAndTheMusicPlaysOnAcrossTheLoad) {
  // Stands in for a scene that brings its own music player, which is how a second copy comes up
  // while the first is playing.
  world->setSceneLoader([this](engine::World&, int) {
    player("Level music");
    return true;
  });
  MusicSource* first = player("Music");
  step();
  first->PlayMusic(clip("audio/music/calm1.json"));
  stepSeconds(1);
  world->loadScene(2);
  stepSeconds(1);

  EXPECT_EQ(MusicSource::instance.get(), first);
  auto copies = world->findObjectsOfType<MusicSource>(true);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0], first);
  EXPECT_TRUE(first->source->isPlaying());
  // One second before the load and one after it add up to 2, whereas a restart at the load would
  // show about 1.
  EXPECT_NEAR(first->source->time(), 2.0, 0.05);  // never restarted
  EXPECT_TRUE(entries(Kind::Stop, "Music").empty());
  EXPECT_EQ(entries(Kind::Play, "Music").size(), 1u);
}

TEST_F(MusicSourceTest, WithoutASourceNothingPlaysAndItSaysSo) {
  // The source field is left unset, so PlayMusic has nothing to play on and must log an error.
  auto* m = make("Music")->addComponent<MusicSource>();
  step();
  m->PlayMusic(clip("audio/music/calm1.json"));
  EXPECT_TRUE(engine::Log::contains("no music source", engine::LogLevel::Error));
  EXPECT_TRUE(entries(Kind::Play).empty());
}

}  // namespace
}  // namespace spruce
