/*
 * Drives AudioSource through play, stop, pause, one-shots, delays and gain changes, and checks the
 * result in two places: the voices AudioSystem currently holds and the log of entries it writes.
 * Time moves only when a test steps the world, at 60 frames a second, so ends and positions can be
 * checked to the frame. The clips are silent files of known length. Further tests cover the
 * mixer's decibel scale, templates that set up sources, and the destruction of a playing source.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "AudioFiles.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "support/Harness.h"

namespace engine {
namespace {

using Kind = AudioLogEntry::Kind;
using spruce::test::silentWav;
using spruce::test::writeFile;

// Supplies three silent clips whose lengths the tests count on: half.wav 0.5 s, tick.wav 0.2 s and
// loop.wav 1 s. The temporary folder is the first resource root, followed by the test and game
// assets.
class AudioSourceTest : public spruce::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    assets = std::make_unique<spruce::test::TempDir>();
    std::filesystem::create_directories(assets->file("audio"));
    writeFile(assets->file("audio/half.wav"), silentWav(0.5));
    writeFile(assets->file("audio/tick.wav"), silentWav(0.2));
    writeFile(assets->file("audio/loop.wav"), silentWav(1.0));
    Resources::setRoots({assets->path(), spruce::test::testAssets(), spruce::test::gameAssets()});
  }
  void TearDown() override {
    EngineTest::TearDown();
    assets.reset();
  }

  // A failed load is recorded with its reason but does not end the test, so the result may be
  // null.
  std::shared_ptr<AudioClip> clip(const std::string& path) {
    std::string why;
    auto c = Resources::load<AudioClip>(path, &why);
    EXPECT_TRUE(c) << why;
    return c;
  }
  // Turns play-on-enable off, so a source made here stays silent until the test starts it. Tests
  // of play-on-enable add the component themselves.
  AudioSource* source(const std::string& name, const std::string& clipPath, bool loop = false,
                      const std::string& group = "sfx") {
    auto* s = make(name)->addComponent<AudioSource>();
    s->playOnAwake = false;
    s->clip = clip(clipPath);
    s->loop = loop;
    s->output = group;
    return s;
  }
  AudioSystem& audio() { return AudioSystem::get(); }
  // Returns copies in log order, so a result kept in a variable does not change when later steps
  // add entries. Leaving the name out matches entries of every source.
  std::vector<AudioLogEntry> entries(Kind kind, const std::string& name = "") {
    std::vector<AudioLogEntry> out;
    for (auto& e : audio().log())
      if (e.kind == kind && (name.empty() || e.source == name)) out.push_back(e);
    return out;
  }
  // Counts one-shots, delayed plays that have not begun and held voices as well as the source's
  // own clip, so one source can have several.
  int voicesOf(const AudioSource* s) {
    return int(std::count_if(audio().voices().begin(), audio().voices().end(),
                             [s](const AudioVoice& v) { return v.source.get() == s; }));
  }

  std::unique_ptr<spruce::test::TempDir> assets;
};

TEST_F(AudioSourceTest, SwitchingOffStopsAndPlayOnEnableStartsAgain) {
  // Every way a level switches a looping sound off stops it; switching it back on restarts it
  // from the beginning when it plays on enable.
  struct Case {
    const char* how;
    // Plain function pointers suffice because the lambdas in the table capture nothing.
    void (*off)(AudioSource&);
    void (*on)(AudioSource&);
  };
  const Case cases[] = {
      {"component", [](AudioSource& s) { s.setEnabled(false); },
       [](AudioSource& s) { s.setEnabled(true); }},
      {"object", [](AudioSource& s) { s.gameObject().setActive(false); },
       [](AudioSource& s) { s.gameObject().setActive(true); }},
      {"parent", [](AudioSource& s) { s.gameObject().parent()->setActive(false); },
       [](AudioSource& s) { s.gameObject().parent()->setActive(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    audio().clearLog();
    GameObject* parent = make(std::string("Holder ") + c.how);
    // The source sits on a child object, so the last case can switch it off through its parent
    // alone.
    auto* s = make(std::string("Scrub ") + c.how, parent)->addComponent<AudioSource>();
    s->clip = clip("audio/loop.wav");
    s->loop = true;
    // The clip is assigned after the component was added, so it is switched off and on again to
    // let play-on-enable start it with the clip in place. This makes the first of the two Play
    // entries counted at the end.
    s->setEnabled(false);
    s->setEnabled(true);  // playOnAwake is on by default
    ASSERT_TRUE(s->isPlaying());
    stepSeconds(0.5);
    EXPECT_NEAR(s->time(), 0.5, 1e-6);

    c.off(*s);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(voicesOf(s), 0);
    ASSERT_EQ(entries(Kind::Stop, s->gameObject().name).size(), 1u);
    // Time passes while it is off, to show that nothing restarts it by itself.
    stepSeconds(0.5);
    EXPECT_FALSE(s->isPlaying());

    c.on(*s);
    EXPECT_TRUE(s->isPlaying());
    // Exactly 0, not the 0.5 s reached before the switch: switching off drops the position, unlike
    // a pause.
    EXPECT_EQ(s->time(), 0.0);
    EXPECT_EQ(entries(Kind::Play, s->gameObject().name).size(), 2u);
  }

  // Without play-on-enable, enabling leaves it silent.
  AudioSource* quiet = source("Quiet", "audio/loop.wav", true);
  quiet->setEnabled(false);
  quiet->setEnabled(true);
  EXPECT_FALSE(quiet->isPlaying());
  EXPECT_TRUE(entries(Kind::Play, "Quiet").empty());

  // A disabled source refuses to play, with a warning.
  quiet->setEnabled(false);
  quiet->play();
  EXPECT_FALSE(quiet->isPlaying());
  EXPECT_TRUE(Log::contains("'Quiet' cannot play while it is disabled", LogLevel::Warning));
}

TEST_F(AudioSourceTest, PlayRestartsTheClipFromTheBeginning) {
  AudioSource* music = source("Music", "audio/loop.wav", true, "music");
  music->play();
  stepSeconds(0.25);
  EXPECT_NEAR(music->time(), 0.25, 1e-6);
  // Playing again while the clip sounds replaces its voice: one Stop for the old, a second Play
  // for the new, and still a single voice.
  music->play();
  EXPECT_EQ(music->time(), 0.0);
  EXPECT_TRUE(music->isPlaying());
  ASSERT_EQ(entries(Kind::Play, "Music").size(), 2u);
  ASSERT_EQ(entries(Kind::Stop, "Music").size(), 1u);
  EXPECT_EQ(entries(Kind::Play, "Music")[1].clip, "audio/loop.wav");
  EXPECT_EQ(audio().voices().size(), 1u);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndLeaveTheSourceAlone) {
  AudioSource* s = source("Sfx2", "audio/loop.wav", true);
  s->play();
  auto tick = clip("audio/tick.wav");
  // Several in one frame all play.
  s->playOneShot(tick);
  s->playOneShot(tick, 0.5f);
  stepSeconds(0.1);
  s->playOneShot(tick);
  // The looping clip plus three one-shots, each with a voice of its own.
  EXPECT_EQ(voicesOf(s), 4);
  auto plays = entries(Kind::Play, "Sfx2");
  // The entries are in starting order: 0 is the source's own clip, 1 to 3 the one-shots. The size
  // is asserted first because the lines below index into the list.
  ASSERT_EQ(plays.size(), 4u);
  EXPECT_FALSE(plays[0].oneShot);
  EXPECT_TRUE(plays[1].oneShot);
  EXPECT_TRUE(plays[2].oneShot);
  EXPECT_FLOAT_EQ(plays[2].volume, 0.5f);
  EXPECT_NEAR(plays[3].realTime, 0.1, 1e-9);
  EXPECT_TRUE(entries(Kind::Stop).empty());

  // The first two end at their own length; the later one and the source's clip go on.
  stepSeconds(0.1);
  // At 0.2 s the two ticks started at 0 are over. The third began at 0.1 s and runs until 0.3 s,
  // so it and the loop remain.
  EXPECT_EQ(entries(Kind::End, "Sfx2").size(), 2u);
  EXPECT_EQ(voicesOf(s), 2);
  EXPECT_NEAR(s->time(), 0.2, 1e-6);
  stepSeconds(0.1);
  EXPECT_EQ(voicesOf(s), 1);
  EXPECT_TRUE(s->isPlaying());

  // A one-shot alone keeps the source playing until it ends; stop ends one-shots too.
  AudioSource* other = source("Other", "audio/half.wav");
  // The source's own clip is never started here, so isPlaying can be true only because of the
  // one-shot.
  other->playOneShot(tick);
  EXPECT_TRUE(other->isPlaying());
  other->playOneShot(tick);
  other->stop();
  EXPECT_FALSE(other->isPlaying());
  // Stop writes one entry for each voice it ends, and two one-shots were sounding.
  EXPECT_EQ(entries(Kind::Stop, "Other").size(), 2u);

  other->playOneShot(nullptr);
  EXPECT_TRUE(Log::contains("one-shot without a clip", LogLevel::Warning));
}

TEST_F(AudioSourceTest, ANonLoopingClipEndsAfterItsLengthOfRealTime) {
  AudioSource* s = source("Sfx0", "audio/half.wav");
  AudioSource* looping = source("Loop", "audio/half.wav", true);
  // Game time stands still (the offline gate); sound runs on real time as on a device.
  Time::setTimeScale(0);
  s->play();
  looping->play();
  // The clip lasts 0.5 s, which is 30 frames of 1/60 s. After 29 it is still playing; the next
  // frame ends it.
  step(29);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 29.0 / 60.0, 1e-9);
  step(1);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0);
  auto ends = entries(Kind::End, "Sfx0");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_NEAR(ends[0].realTime, 0.5, 1e-9);
  // The real clock reads 0.5 s while the game clock has not moved from 0, as the time scale is 0.
  EXPECT_EQ(ends[0].gameTime, 0.0);

  // The looping one wraps round and goes on.
  step(15);
  EXPECT_TRUE(looping->isPlaying());
  // 45 frames have passed since the start: 0.75 s less one round of 0.5 s leaves 0.25 s.
  EXPECT_NEAR(looping->time(), 0.25, 1e-6);
  EXPECT_TRUE(entries(Kind::End, "Loop").empty());

  // A delayed play starts after its delay (and counts as playing meanwhile).
  s->playDelayed(0.25f);
  EXPECT_TRUE(s->isPlaying());
  // The delayed play is not logged when it is asked for, only when it starts, so the count is
  // still the one from the first play.
  EXPECT_EQ(entries(Kind::Play, "Sfx0").size(), 1u);
  step(15);
  auto plays = entries(Kind::Play, "Sfx0");
  ASSERT_EQ(plays.size(), 2u);
  // Asked for after 45 frames (0.75 s) with a delay of 0.25 s, it starts at 1.0 s.
  EXPECT_NEAR(plays[1].realTime, 45.0 / 60.0 + 0.25, 1e-9);
  step(30);
  EXPECT_FALSE(s->isPlaying());

  // Jumping in the clip moves its end.
  s->play();
  // From 0.4 s only 0.1 s of the clip is left, which is 6 frames instead of 30.
  s->setTime(0.4);
  step(6);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, TheListenersPauseHoldsEverythingAndResumesWhereItWas) {
  AudioSource* music = source("Music", "audio/loop.wav", true, "music");
  AudioSource* sfx = source("Sfx1", "audio/half.wav");
  music->play();
  sfx->playOneShot(clip("audio/half.wav"));
  sfx->playDelayed(0.5f);
  // At the pause the music stands at 0.25 s, the one-shot has 0.25 s left to sound, and the
  // delayed play has 0.25 s left to wait.
  stepSeconds(0.25);

  AudioListener::setPause(true);
  EXPECT_TRUE(AudioListener::pause());
  EXPECT_EQ(entries(Kind::Pause, "Music").size(), 1u);
  EXPECT_EQ(entries(Kind::Pause, "Sfx1").size(), 1u);  // the one-shot; the delayed play waits
  stepSeconds(3);
  // A source held by the listener still counts as playing. One paused by its own pause does not,
  // as checked further down.
  EXPECT_TRUE(music->isPlaying());
  EXPECT_NEAR(music->time(), 0.25, 1e-6);
  // The held one-shot and the delayed play that has yet to start.
  EXPECT_EQ(voicesOf(sfx), 2);
  EXPECT_TRUE(entries(Kind::End).empty());
  // A sound started while paused waits for the resume.
  AudioSource* late = source("Late", "audio/tick.wav");
  late->play();
  // The Play entry is written at once and marked held; a Resume entry follows when the listener
  // goes on.
  ASSERT_EQ(entries(Kind::Play, "Late").size(), 1u);
  EXPECT_TRUE(entries(Kind::Play, "Late")[0].held);

  AudioListener::setPause(false);
  EXPECT_EQ(entries(Kind::Resume, "Music").size(), 1u);
  EXPECT_EQ(entries(Kind::Resume, "Late").size(), 1u);
  stepSeconds(0.25);
  EXPECT_NEAR(music->time(), 0.5, 1e-6);
  EXPECT_EQ(entries(Kind::End, "Sfx1").size(), 1u);   // the one-shot: 0.25 s before, 0.25 after
  ASSERT_EQ(entries(Kind::Play, "Sfx1").size(), 2u);  // the delayed play has started
  // The delay does not run down during the pause: 0.25 s before it, 3 s paused and the remaining
  // 0.25 s make 3.5 s.
  EXPECT_NEAR(entries(Kind::Play, "Sfx1")[1].realTime, 3.5, 1e-9);

  // A source paused on its own stays paused through the listener's resume.
  music->pause();
  EXPECT_FALSE(music->isPlaying());
  AudioListener::setPause(true);
  AudioListener::setPause(false);
  stepSeconds(0.5);
  EXPECT_FALSE(music->isPlaying());
  EXPECT_NEAR(music->time(), 0.5, 1e-6);
  music->unPause();
  stepSeconds(0.25);
  // The half second spent paused does not count: 0.5 s plus the 0.25 s since unPause.
  EXPECT_NEAR(music->time(), 0.75, 1e-6);
}

TEST_F(AudioSourceTest, MixerDecibelsBecomeGain) {
  struct Case {
    float dB, gain;
  };
  // Gain is 10 to the power dB / 20, so -20 gives 0.1 and 20 gives 10. By that formula -80 would
  // give 0.0001, but it must be 0; the tolerance is tight enough to tell them apart.
  const Case table[] = {{0, 1.0f},   {-6, 0.501187f}, {-20, 0.1f},
                        {-80, 0.0f}, {-200, 0.0f},    {20, 10.0f}};
  for (const Case& c : table) EXPECT_NEAR(AudioMixer::dbToGain(c.dB), c.gain, 1e-5) << c.dB;

  auto mixer = Resources::load<AudioMixer>(AudioMixer::kMainPath);
  ASSERT_EQ(mixer, AudioMixer::main());
  for (const Case& c : table) {
    SCOPED_TRACE(c.dB);
    // Both sources reuse their names in each round, so the log is emptied to make at(0) the entry
    // of this round.
    audio().clearLog();
    ASSERT_TRUE(mixer->setFloat("sfx", c.dB));
    AudioSource* sfx = source("Sfx", "audio/tick.wav");
    AudioSource* music = source("Music", "audio/tick.wav", false, "music");
    sfx->volume = 0.5f;
    sfx->play();
    music->play();
    // Silent effects still play; the music group is untouched.
    EXPECT_TRUE(sfx->isPlaying());
    // The logged gain is the source's volume times the group's gain: at -6 dB, 0.5 * 0.501187 is
    // about 0.25.
    EXPECT_NEAR(entries(Kind::Play, "Sfx").at(0).gain, 0.5f * std::min(c.gain, 10.0f), 1e-5);
    EXPECT_NEAR(entries(Kind::Play, "Music").at(0).gain, 1.0f, 1e-6);
    world->destroy(&sfx->gameObject());
    world->destroy(&music->gameObject());
    // Lets the destruction take effect before the next round makes sources of the same names.
    step();
  }
  // Starts at a value no row uses, so reading 20, the last row's level, proves that getFloat wrote
  // it.
  float dB = 1;
  EXPECT_TRUE(mixer->getFloat("sfx", dB));
  EXPECT_EQ(dB, 20.0f);
  // Accepted but clamped: reading it back gives the floor of -80, not -500.
  EXPECT_TRUE(mixer->setFloat("music", -500));
  EXPECT_TRUE(mixer->getFloat("music", dB));
  EXPECT_EQ(dB, -80.0f);
  EXPECT_FALSE(mixer->setFloat("voice", 0));
  EXPECT_TRUE(Log::contains("no exposed parameter 'voice'", LogLevel::Error));
  std::string why;
  EXPECT_FALSE(Resources::load<AudioMixer>("audio/OtherMixer", &why));
  EXPECT_NE(why.find("unknown mixer"), std::string::npos);
}

TEST_F(AudioSourceTest, GainFollowsVolumeMuteMixerAndListenerWhilePlaying) {
  AudioSource* s = source("Juicer", "audio/loop.wav", true);
  s->play();
  // Yields -1 when no gain entry exists, which none of the expected values can match.
  auto lastGain = [&] {
    auto g = entries(Kind::Gain, "Juicer");
    return g.empty() ? -1.0f : g.back().gain;
  };
  s->volume = 0.5f;  // a fade sets it frame by frame
  step();
  EXPECT_NEAR(lastGain(), 0.5f, 1e-6);
  AudioMixer::main()->setFloat("sfx", -20);
  step();
  // The factors multiply: volume 0.5 times 0.1 for -20 dB is 0.05, and a listener volume of 0.5
  // then halves that to 0.025.
  EXPECT_NEAR(lastGain(), 0.05f, 1e-6);
  AudioListener::setVolume(0.5f);
  step();
  EXPECT_NEAR(lastGain(), 0.025f, 1e-6);
  s->mute = true;
  step();
  EXPECT_EQ(lastGain(), 0.0f);
  // Muting brings the gain to 0 but keeps the voice running, so unmuting returns to 0.025 without
  // a new play.
  EXPECT_TRUE(s->isPlaying());
  size_t gains = entries(Kind::Gain, "Juicer").size();
  step(10);  // nothing changed: nothing logged
  EXPECT_EQ(entries(Kind::Gain, "Juicer").size(), gains);
  s->mute = false;
  step();
  EXPECT_NEAR(lastGain(), 0.025f, 1e-6);
}

TEST_F(AudioSourceTest, TemplatesNameClipsAndGroups) {
  const std::string tmpl = R"({"objects": [
    {"id": "music", "name": "Music", "components": [
      {"type": "AudioSource", "clip": "audio/loop.wav", "loop": true, "output": "music", "volume": 0.8}]},
    {"id": "tap", "name": "Tap", "components": [
      {"type": "AudioSource", "clip": "audio/half.wav", "playOnAwake": false, "output": "sfx"}]}
  ]})";
  auto t = Template::parse(tmpl, "sound.json");
  ASSERT_TRUE(t);
  // Instantiating also enables the objects, so the music is already playing when this returns,
  // with no step in between.
  auto r = Templates::instantiate(*world, *t);
  ASSERT_TRUE(r.ok()) << r.errors.front();
  auto* music = world->find("Music")->getComponent<AudioSource>();
  EXPECT_TRUE(music->isPlaying());  // plays on enable by default
  EXPECT_TRUE(music->loop);
  EXPECT_EQ(music->clip->path, "audio/loop.wav");
  EXPECT_NEAR(entries(Kind::Play, "Music").at(0).gain, 0.8f, 1e-6);
  EXPECT_EQ(entries(Kind::Play, "Music").at(0).group, "music");
  EXPECT_FALSE(world->find("Tap")->getComponent<AudioSource>()->isPlaying());

  // Mistakes in sound data stop the template from loading, with the reason.
  struct Bad {
    const char* component;
    const char* says;
  };
  const Bad bad[] = {
      {R"({"type": "AudioSource", "clip": "audio/nope.wav"})", "clip 'audio/nope.wav' not found"},
      {R"({"type": "AudioSource", "clip": "audio/half.wav", "output": "voices"})",
       "unknown output group 'voices'"},
      {R"({"type": "AudioSource", "volume": 2})", "volume 2.0"},
      {R"({"type": "AudioSource", "clip": 3})", "expects a path to a clip"},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.component);
    // Wraps the single component in an otherwise valid template. Parsing therefore succeeds, and
    // the mistake shows up when the template is instantiated.
    auto bt = Template::parse(
        std::string(R"({"objects": [{"id": "a", "components": [)") + b.component + "]}]}",
        "bad.json");
    ASSERT_TRUE(bt);
    auto br = Templates::instantiate(*world, *bt);
    ASSERT_FALSE(br.ok());
    EXPECT_NE(br.errors.front().find(b.says), std::string::npos) << br.errors.front();
  }
}

TEST_F(AudioSourceTest, DestroyedSourcesFallSilent) {
  AudioSource* s = source("Gone", "audio/loop.wav", true);
  s->play();
  s->playOneShot(clip("audio/tick.wav"));
  world->destroy(&s->gameObject());
  step();
  EXPECT_TRUE(audio().voices().empty());
  // One Stop for the loop and one for the one-shot. The entries can still be found because they
  // hold the source's name, not the destroyed source.
  EXPECT_EQ(entries(Kind::Stop, "Gone").size(), 2u);
}

}  // namespace
}  // namespace engine
