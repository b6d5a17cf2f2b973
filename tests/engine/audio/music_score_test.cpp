/*
 * Checks how a JSON score becomes one seamless loop of samples, first on MusicScore alone and then
 * through AudioClip and Resources. Synthesis is compared with a slow, plain version of the same
 * formula written out here, and the loop with the middle of a longer play. Other tests feed in
 * scores, instruments and sample rates that must be refused with a reason. The clip tests cover
 * late synthesis, instruments read from beside a score, and the game's own tunes.
 */
#include "engine/audio/MusicScore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include <nlohmann/json.hpp>

#include "AudioFiles.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "support/Harness.h"

namespace engine {
namespace {

using spruce::test::writeFile;

// Two bars at 120 bpm (2 s): a plucked A4, then a pad chord held across the end of the loop,
// so its sound must carry on at the start.
const char* kScore = R"({
  "format": 1, "bpm": 120, "loop_beats": 4, "gain": 0.5,
  "tracks": [
    {"instrument": "pluck", "notes": [[0, 1, 69, 100], [1.5, 0.5, 76, 90]]},
    {"instrument": "pad", "gain": 0.6, "notes": [[2.5, 2, 60, 80], [2.5, 2, 64, 80]]}
  ]})";

// Nothing sounds across the end of this one.
const char* kInsideScore = R"({
  "bpm": 100, "loop_beats": 8,
  "tracks": [{"instrument": "bell", "notes": [[0, 1, 72, 100], [2, 1, 79, 100]]}]})";

// Parses with the built-in instruments. A refusal is recorded with its reason and gives null, so
// the caller may still have to check the result.
std::shared_ptr<MusicScore> parse(const std::string& text) {
  std::string why;
  auto s = MusicScore::parse(text, "test.json", MusicScore::builtInInstruments(), why);
  EXPECT_TRUE(s) << why;
  return s;
}

// The synthesis written out plainly (sin and exp per sample), to check the fast one against.
std::vector<double> reference(const std::string& text, int SR) {
  auto j = nlohmann::json::parse(text);
  // Seconds per beat: 0.5 at 120 bpm. Four beats then last 2 s, or 44100 frames at 22050 Hz.
  const double spb = 60.0 / j["bpm"].get<double>();
  const auto N = size_t(std::llround(j["loop_beats"].get<double>() * spb * SR));
  std::vector<double> out(N, 0.0);
  const double scoreGain = j.value("gain", 1.0);
  for (auto& t : j["tracks"]) {
    const Instrument& I = MusicScore::builtInInstruments().at(t["instrument"].get<std::string>());
    const double trackGain = t.value("gain", 1.0);
    for (auto& n : t["notes"]) {
      // Rounds to the nearest frame. Beat 1.5 is 0.75 s, or 16537.5 frames, and becomes 16538.
      const size_t first = size_t(std::floor(n[0].get<double>() * spb * SR + 0.5));
      const double held = n[1].get<double>() * spb;
      // Equal temperament around note 69 at 440 Hz, twelve steps to the octave: note 76 gives
      // about 659.3 Hz.
      const double f = 440.0 * std::pow(2.0, (n[2].get<double>() - 69) / 12.0);
      // Velocity scales linearly with 127 as full, then the gains of instrument, track and score
      // multiply in.
      const double g = n[3].get<double>() / 127.0 * I.gain * trackGain * scoreGain;
      // The level while the note is held: a straight rise to 1, then a fall to the sustain level
      // along a squared curve. An attack or decay of 0 skips its branch, so neither division meets
      // a zero.
      auto on = [&](double u) {
        if (u < I.attack) return u / I.attack;
        if (u < I.attack + I.decay) {
          double k = 1 - (u - I.attack) / I.decay;
          return I.sustain + (1 - I.sustain) * k * k;
        }
        return I.sustain;
      };
      // The release starts from the level reached when the note ends. A note let go during its
      // attack or decay therefore fades from there instead of jumping to the sustain level.
      auto env = [&](double t) {
        if (t < held) return on(t);
        if (t < held + I.release) {
          double k = 1 - (t - held) / I.release;
          return on(held) * k * k;
        }
        return 0.0;
      };
      // Rounded up so that the last partly covered frame of the release is included.
      const auto count = size_t(std::ceil((held + I.release) * SR));
      for (size_t k = 0; k < count; ++k) {
        double tt = double(k) / SR, v = 0;
        // Partials at or above 0.45 of the sample rate are left out, which keeps the rest below
        // half the rate, where they would fold back as false tones. At 22050 Hz the limit is
        // 9922.5 Hz.
        for (auto& p : I.partials)
          if (p.ratio * f < 0.45 * SR)
            v += p.amp * std::exp(-p.damp * tt) * std::sin(2 * M_PI * p.ratio * f * tt);
        // The remainder carries whatever runs past the end back to the start. The pad chord begins
        // at frame 27563 and is held for 22050 frames, so it crosses 44100 and goes on from frame
        // 0.
        out[(first + k) % N] += v * env(tt) * g;
      }
    }
  }
  return out;
}

// The largest jump between neighbouring samples. The pair formed by the last and first sample is
// not included, so the callers can measure the loop's join against it.
double largestStep(const std::vector<float>& x) {
  double m = 0;
  for (size_t i = 1; i < x.size(); ++i) m = std::max(m, double(std::fabs(x[i] - x[i - 1])));
  return m;
}

TEST(MusicScore, SynthesisesTheScoreDeterministicallyToOneLoop) {
  auto score = parse(kScore);
  ASSERT_TRUE(score);
  EXPECT_EQ(score->loopFrames(), 44100u);
  EXPECT_DOUBLE_EQ(score->lengthSeconds(), 2.0);
  EXPECT_EQ(score->loopFrames(44100), 88200u);

  auto a = score->synthesise();
  // Parsed afresh, so equal output also shows that nothing carries over from the first score
  // object.
  auto b = parse(kScore)->synthesise();
  ASSERT_EQ(a.size(), 44100u);
  EXPECT_EQ(a, b);  // bit for bit

  // Matches the written-out formula sample for sample.
  auto ref = reference(kScore, MusicScore::kSampleRate);
  ASSERT_EQ(ref.size(), a.size());
  double worst = 0, peak = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    worst = std::max(worst, std::fabs(a[i] - ref[i]));
    peak = std::max(peak, std::fabs(ref[i]));
  }
  EXPECT_LT(worst, 1e-6);
  // Without this, two silent results would agree and the comparison would prove nothing.
  EXPECT_GT(peak, 0.1);  // it is not silence
}

TEST(MusicScore, LoopsWithoutAClick) {
  // The pad held over the end: its sound wraps to the start, so the join is as smooth as any
  // other pair of neighbouring samples.
  auto wrap = parse(kScore)->synthesise();
  double join = std::fabs(wrap.front() - wrap.back());
  // Confirms that the case is a real one: were the end silent, a small join would say little about
  // wrapping.
  EXPECT_GT(std::fabs(wrap.back()), 0.01);  // the pad is sounding at the end
  EXPECT_LE(join, largestStep(wrap));
  EXPECT_LT(join, 0.05);

  // Played round and round, the loop is what the tune sounds like in the middle of a long play:
  // the same notes three times over, middle third.
  auto j = nlohmann::json::parse(kScore);
  nlohmann::json triple = j;
  // Three rounds of four beats. The first round's tails fall into the second, just as the wrapped
  // tails fall into the start of the loop.
  triple["loop_beats"] = 12;
  for (size_t t = 0; t < j["tracks"].size(); ++t) {
    auto& notes = triple["tracks"][t]["notes"];
    // The notes are emptied in the copy and refilled from the untouched original, so the list
    // being read is not the one that grows.
    notes = nlohmann::json::array();
    for (int r = 0; r < 3; ++r)
      for (auto n : j["tracks"][t]["notes"]) {
        // n is a copy of the note, so moving its start leaves the original alone. A start at beat
        // 2.5 becomes 2.5, 6.5 and 10.5.
        n[0] = n[0].get<double>() + 4 * r;
        notes.push_back(n);
      }
  }
  auto longPlay = parse(triple.dump())->synthesise();
  ASSERT_EQ(longPlay.size(), 3 * wrap.size());
  // Compares every 97th sample, about 455 of them spread over the loop.
  for (size_t i = 0; i < wrap.size(); i += 97)
    ASSERT_NEAR(wrap[i], longPlay[wrap.size() + i], 1e-5) << i;

  // With nothing sounding over the end, the loop starts and ends at silence.
  auto inside = parse(kInsideScore)->synthesise();
  // Exactly 0, since nothing wraps round and the first note starts from nothing. The last note
  // ends at beat 3 of 8, leaving 3 s at 100 bpm for the sound to die away.
  EXPECT_EQ(inside.front(), 0.0f);
  EXPECT_LT(std::fabs(inside.back()), 1e-4);
}

TEST(MusicScore, DamagedScoresSayWhatIsWrong) {
  struct Case {
    const char* text;
    const char* says;
  };
  // Each row breaks one rule, so the message can be tied to it. At 10 bpm, 4000 beats would last
  // 24000 s, far over the ten minutes allowed. A note at beat 4 of a 4-beat loop is already
  // outside, as starts must lie below the loop's length.
  const Case cases[] = {
      {"{", "not JSON"},
      {"[]", "a score is an object"},
      {R"({"format": 2, "bpm": 120, "loop_beats": 4, "tracks": []})", "unknown score format"},
      {R"({"bpm": 0, "loop_beats": 4, "tracks": []})", "'bpm' must be a number from 10 to 1000"},
      {R"({"bpm": 1e300, "loop_beats": 4, "tracks": []})", "'bpm' must be a number from"},
      {R"({"bpm": 120, "loop_beats": -1, "tracks": []})", "'loop_beats' must be a number above 0"},
      {R"({"bpm": 120, "loop_beats": 1e300, "tracks": []})", "'loop_beats' must be a number"},
      {R"({"bpm": 10, "loop_beats": 4000, "tracks": []})", "over 10 minutes"},
      {R"({"bpm": 120, "loop_beats": 4, "gain": 1e300, "tracks": []})",
       "'gain' must be a number from 0 to 16"},
      {R"({"bpm": 120, "loop_beats": 4})", "'tracks' must be a list"},
      {R"({"bpm": 120, "loop_beats": 4, "tracks": [{"instrument": "kazoo", "notes": []}]})",
       "track 0: unknown instrument 'kazoo'"},
      {R"({"bpm": 120, "loop_beats": 4, "tracks": [{"instrument": "pad", "notes": [[0, 1, 60]]}]})",
       "track 0 note 0: a note is [start_beat"},
      {R"({"bpm": 120, "loop_beats": 4, "tracks": [{"instrument": "pad", "notes": [[4, 1, 60, 9]]}]})",
       "starts outside the loop"},
      {R"({"bpm": 120, "loop_beats": 4, "tracks": [{"instrument": "pad", "notes": [[0, 0, 60, 9]]}]})",
       "its length must be above 0"},
      {R"({"bpm": 120, "loop_beats": 4, "tracks": [{"instrument": "pad", "notes": [[0, 1, 128, 9]]}]})",
       "the note must be a whole number from 0 to 127"},
      {R"({"bpm": 120, "loop_beats": 4, "tracks": [{"instrument": "bass", "notes": [[1, 1, 40, 200]]}]})",
       "the velocity must be"},
      {R"({"bpm": 120, "loop_beats": 4, "tracks": [{"instrument": "bass", "gain": "loud", "notes": []}]})",
       "'gain' must be a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string why;
    EXPECT_FALSE(MusicScore::parse(c.text, "tune.json", MusicScore::builtInInstruments(), why));
    // Searching at position 0 only makes this a check that the message begins with the file name.
    EXPECT_EQ(why.rfind("tune.json: ", 0), 0u) << why;
    EXPECT_NE(why.find(c.says), std::string::npos) << why;
  }
}

// Scores and instruments whose numbers would make a small file ask for a great deal of memory
// or work, or reach a cast that does not fit: each is refused before any of it is used.
TEST(MusicScore, OutOfRangeSizesAreRefusedBeforeAnyWork) {
  // n copies of an item, comma-separated.
  auto list = [](const std::string& item, size_t n) {
    std::string out;
    for (size_t i = 0; i < n; ++i) out += (i ? ", " : "") + item;
    return out;
  };
  // A pluck's release is short: 8192 of its shortest notes stay within the work a score may ask.
  auto track = [&](size_t notes, const std::string& length) {
    // The notes all start at beat 0 with the same pitch and velocity, so just their number and
    // length vary.
    return R"({"instrument": "pluck", "notes": [)" + list("[0, " + length + ", 60, 100]", notes) +
           "]}";
  };
  auto score = [](double bpm, double beats, const std::string& tracks) {
    return R"({"bpm": )" + std::to_string(bpm) + R"(, "loop_beats": )" + std::to_string(beats) +
           R"(, "tracks": [)" + tracks + "]}";
  };
  struct Case {
    const char* name;
    std::string score;
    const char* says;  // null: the score is accepted
  };
  // The counts come in pairs, one at the limit and one just over it, which pins the limits as
  // inclusive. In the last row 99 beats at 10 bpm last 594 s, under the ten-minute limit, so the
  // refusal comes from the work: 40 notes of 594 s each.
  const Case cases[] = {
      {"too many tracks", score(120, 4, list(track(1, "1"), 65)), "more than 64 tracks"},
      {"as many tracks as allowed", score(120, 4, list(track(1, "1"), 64)), nullptr},
      {"too many notes", score(120, 4, track(8193, "0.01")), "more than 8192 notes"},
      {"as many notes as allowed", score(120, 4, track(8192, "0.01")), nullptr},
      {"notes that sound for hours", score(10, 99, track(40, "99")), "partial-seconds"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why;
    auto parsed = MusicScore::parse(c.score, "tune.json", MusicScore::builtInInstruments(), why);
    if (!c.says) {
      EXPECT_TRUE(parsed) << why;
      continue;
    }
    EXPECT_FALSE(parsed);
    EXPECT_NE(why.find(c.says), std::string::npos) << why;
  }

  // An instrument's durations, levels and partials.
  auto instrument = [&](const std::string& partials, const std::string& release,
                        const std::string& attack = "0.01", const std::string& gain = "1") {
    // Defines "pad", a name the built-in table already has, so a refused file can be shown to
    // leave that entry as it was. Attack and gain default to acceptable values, letting a row
    // change one thing at a time.
    return R"({"pad": {"partials": [)" + partials + R"(], "attack": )" + attack +
           R"(, "decay": 0.1, "sustain": 0.5, "release": )" + release + R"(, "gain": )" + gain +
           "}}";
  };
  // A partial is ratio, amplitude and damping; this one is the plain note, undamped.
  const std::string one = "[1, 1, 0]";
  // The accepted row sits on two limits at once, 16 partials and a release of 10 s. The others go
  // past one limit each.
  const Case instruments[] = {
      {"a release of 50 minutes", instrument(one, "3000"),
       "'release' must be a number from 0 to 10 seconds"},
      {"a release beyond any cast", instrument(one, "1e300"), "'release' must be a number"},
      {"a negative release", instrument(one, "-1"), "'release' must be a number"},
      {"an endless attack", instrument(one, "0.1", "1e300"),
       "'attack' must be a number from 0 to 10 seconds"},
      {"a huge gain", instrument(one, "0.1", "0.01", "1e300"),
       "'gain' must be a number from 0 to 16"},
      {"a huge ratio", instrument("[1e300, 1, 0]", "0.1"), "a partial is [ratio above 0"},
      {"a huge amplitude", instrument("[1, 1e300, 0]", "0.1"), "a partial is"},
      {"a huge damping", instrument("[1, 1, 1e300]", "0.1"), "a partial is"},
      {"too many partials", instrument(list(one, 17), "0.1"),
       "'partials' must be a list of 1 to 16"},
      {"as many partials as allowed", instrument(list(one, 16), "10"), nullptr},
  };
  for (const Case& c : instruments) {
    SCOPED_TRACE(c.name);
    // A copy for each case, so a file that is accepted cannot change the instruments the next case
    // starts from.
    auto table = MusicScore::builtInInstruments();
    std::string error;
    bool read = MusicScore::parseInstruments(c.score, "instruments.json", table, error);
    if (!c.says) {
      EXPECT_TRUE(read) << error;
      continue;
    }
    EXPECT_FALSE(read);
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_EQ(table.at("pad").release, MusicScore::builtInInstruments().at("pad").release)
        << "a refused file changes no instrument";
  }
}

TEST(MusicScore, ARateOutsideTheSynthesisRangeGivesNoFrames) {
  auto score = parse(kScore);
  ASSERT_TRUE(score);
  // Includes the nearest rate outside each end of the range. The smallest allowed rate itself must
  // work: the last check expects 2 s worth of frames.
  for (int rate : {0, -22050, MusicScore::kMinSampleRate - 1, MusicScore::kMaxSampleRate + 1,
                   std::numeric_limits<int>::max()}) {
    SCOPED_TRACE(rate);
    EXPECT_EQ(score->loopFrames(rate), 0u);
    EXPECT_TRUE(score->synthesise(rate).empty());
  }
  EXPECT_EQ(score->loopFrames(MusicScore::kMinSampleRate), size_t(2 * MusicScore::kMinSampleRate));
}

// Makes two score folders, one for tests that put an instruments file beside the score and one for
// a score without such a file, so the latter plays with the built-in instruments.
class MusicClipTest : public spruce::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    assets = std::make_unique<spruce::test::TempDir>();
    std::filesystem::create_directories(assets->file("audio/music"));
    std::filesystem::create_directories(assets->file("audio/other"));
    Resources::setRoots({assets->path(), spruce::test::testAssets(), spruce::test::gameAssets()});
  }
  void TearDown() override {
    EngineTest::TearDown();
    assets.reset();
  }
  std::unique_ptr<spruce::test::TempDir> assets;
};

TEST_F(MusicClipTest, AScoreClipIsSynthesisedOnlyWhenADeviceNeedsItsSamples) {
  writeFile(assets->file("audio/other/tune.json"), kScore);
  std::string why;
  auto clip = Resources::load<AudioClip>("audio/other/tune.json", &why);
  ASSERT_TRUE(clip) << why;
  EXPECT_TRUE(clip->isMusic());
  EXPECT_FALSE(clip->damaged());
  EXPECT_DOUBLE_EQ(clip->length(), 2.0);
  EXPECT_EQ(clip->frames(), 44100u);

  // Headless play needs the length only.
  auto* music = make("Music")->addComponent<AudioSource>();
  music->clip = clip;
  music->loop = true;
  music->play();
  world->stepSeconds(2.5);
  EXPECT_TRUE(music->isPlaying());
  // 2.5 s of play on a 2 s loop leaves it 0.5 s into the second round, worked out from the length
  // alone.
  EXPECT_NEAR(music->time(), 0.5, 1e-6);
  // Must come before the call to samples() below, which is what triggers the synthesis.
  EXPECT_FALSE(clip->hasSamples());

  EXPECT_EQ(clip->samples(), parse(kScore)->synthesise());
  EXPECT_TRUE(clip->hasSamples());
}

TEST_F(MusicClipTest, InstrumentsBesideTheScoreReplaceTheBuiltInOnes) {
  writeFile(assets->file("audio/music/tune.json"), kScore);
  // A pluck with no gain leaves only the pad.
  writeFile(assets->file("audio/music/instruments.json"),
            R"({"pluck": {"partials": [[1, 1, 0]], "attack": 0.01, "decay": 0.1, "sustain": 0,
                          "release": 0.1, "gain": 0}})");
  auto clip = Resources::load<AudioClip>("audio/music/tune.json");
  ASSERT_TRUE(clip);
  auto padOnly = nlohmann::json::parse(kScore);
  // Track 0 is the pluck. Taking it out must give the same samples as playing it at gain 0.
  padOnly["tracks"].erase(0);
  EXPECT_EQ(clip->samples(), parse(padOnly.dump())->synthesise());

  // A damaged instruments file is reported, and the built-in ones play.
  Resources::clearCache();
  Log::clear();
  writeFile(assets->file("audio/music/instruments.json"),
            R"({"pluck": {"partials": [], "attack": 0.01}})");
  clip = Resources::load<AudioClip>("audio/music/tune.json");
  ASSERT_TRUE(clip);
  EXPECT_TRUE(Log::contains("instruments.json: instrument 'pluck'", LogLevel::Warning));
  // The whole score with the pluck heard again, not the pad alone: a damaged instruments file does
  // not damage the clip.
  EXPECT_EQ(clip->samples(), parse(kScore)->synthesise());
}

TEST_F(MusicClipTest, ADamagedScoreLoadsAsSilence) {
  // The closing brace is missing, so this fails as JSON before any score rule is looked at.
  writeFile(assets->file("audio/music/broken.json"), R"({"bpm": 120, "loop_beats": 4)");
  std::string why;
  auto clip = Resources::load<AudioClip>("audio/music/broken.json", &why);
  ASSERT_TRUE(clip) << why;
  EXPECT_TRUE(clip->damaged());
  EXPECT_EQ(clip->length(), 0.0);
  EXPECT_TRUE(Log::contains(
      "damaged music score: " + assets->file("audio/music/broken.json") + ": not JSON",
      LogLevel::Error));
  // Playing it on a loop is harmless silence.
  auto* music = make("Music")->addComponent<AudioSource>();
  music->clip = clip;
  music->loop = true;
  music->play();
  world->step(10);
  // With a length of 0 there is no end to wrap at, yet the looping source must neither fail nor
  // stop.
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(MusicClipTest, TheGamesTunesLoadAndLoopSeamlessly) {
  struct Tune {
    const char* path;
    double beats, bpm;
  };
  const Tune tunes[] = {{"audio/music/calm1.json", 32, 76},
                        {"audio/music/calm2.json", 32, 70},
                        {"audio/music/calm3.json", 36, 84}};
  // Looks for the first tune only; if it is there, the other two are expected as well.
  if (!Resources::find(tunes[0].path)) GTEST_SKIP() << "the game's tunes are not in this checkout";
  for (const Tune& t : tunes) {
    SCOPED_TRACE(t.path);
    Log::clear();
    auto clip = Resources::load<AudioClip>(t.path);
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->damaged());
    EXPECT_FALSE(Log::contains("instruments", LogLevel::Warning));
    // Beats times 60 over bpm gives the seconds, rounded to whole frames at 22050 Hz: 36 beats at
    // 84 bpm make 567000, and 32 at 76 round up to 557053.
    EXPECT_EQ(clip->frames(), size_t(std::llround(t.beats * 60 / t.bpm * 22050)));
  }
  auto calm1 = Resources::load<AudioClip>(tunes[0].path);
  const auto& x = calm1->samples();
  float peak = 0;
  for (float v : x) peak = std::max(peak, std::fabs(v));
  EXPECT_GT(peak, 0.2f);
  EXPECT_LT(peak, 0.9f);  // well clear of the safety clamp
  // The step from the last sample back to the first may be no larger than the largest one inside
  // the tune, or the loop would click.
  EXPECT_LE(std::fabs(x.front() - x.back()), largestStep(x));
}

}  // namespace
}  // namespace engine
