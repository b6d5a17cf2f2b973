/*
 * Writes small WAV files into a temporary asset folder, loads them through Resources and checks
 * the decoded AudioClip. The fixture points the resource roots at that folder, so a path such as
 * audio/mono16.wav resolves to the file just written. One test covers good data, the other sounds
 * that load damaged or do not load.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "AudioFiles.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "support/Harness.h"

namespace engine {
namespace {

using spruce::test::wavBytes;
using spruce::test::writeFile;

class AudioClipTest : public spruce::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    assets = std::make_unique<spruce::test::TempDir>();
    // writeFile opens a plain ofstream, which creates no folders and reports no failure here, so
    // the folder must exist first.
    std::filesystem::create_directories(assets->file("audio"));
    Resources::setRoots({assets->path()});
  }
  void TearDown() override {
    // The base tears down first, so the folder object outlives the world that used its clips.
    EngineTest::TearDown();
    assets.reset();
  }
  std::unique_ptr<spruce::test::TempDir> assets;
};

TEST_F(AudioClipTest, WavFilesDecodeToFloatSamples) {
  struct Case {
    const char* name;
    int channels, rate, bits;
    std::vector<int> samples;  // as stored
    std::vector<float> expected;
  };
  // 16-bit values divide by 32768: 0xC000 is -16384 as a signed sample, giving -0.5. 8-bit values
  // are centred on 128: (192 - 128) / 128 = 0.5.
  const Case cases[] = {
      {"mono16.wav", 1, 22050, 16, {0, 16384, 0xC000, 0x7fff}, {0, 0.5f, -0.5f, 0.99997f}},
      {"stereo16.wav", 2, 44100, 16, {16384, 0xC000, 0, 8192}, {0.5f, -0.5f, 0, 0.25f}},
      {"mono8.wav", 1, 22050, 8, {128, 192, 64, 128}, {0, 0.5f, -0.5f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = std::string("audio/") + c.name;
    writeFile(assets->file(path), wavBytes(c.channels, c.rate, c.bits, c.samples));
    std::string why;
    auto clip = Resources::load<AudioClip>(path, &why);
    ASSERT_TRUE(clip) << why;
    EXPECT_FALSE(clip->damaged());
    EXPECT_FALSE(clip->isMusic());
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->sampleRate(), c.rate);
    // A frame holds one sample per channel: the stereo case has 4 samples and so 2 frames.
    EXPECT_EQ(clip->frames(), c.samples.size() / size_t(c.channels));
    EXPECT_DOUBLE_EQ(clip->length(), double(clip->frames()) / c.rate);
    ASSERT_EQ(clip->samples().size(), c.expected.size());
    for (size_t i = 0; i < c.expected.size(); ++i)
      EXPECT_NEAR(clip->samples()[i], c.expected[i], 1e-4) << i;
  }
}

TEST_F(AudioClipTest, DamagedSoundsLoadSilentAndSayWhy) {
  std::string good = wavBytes(1, 22050, 16, std::vector<int>(100, 0));
  struct Case {
    const char* name;
    std::string bytes;
    const char* says;
  };
  // The header takes 44 bytes, so the cut at 30 falls inside the format fields, before any data
  // chunk.
  const Case cases[] = {
      {"empty.wav", "", "not a WAV file"},
      {"text.wav", "this is not a sound", "not a WAV file"},
      {"cut.wav", good.substr(0, 30), "not a WAV file"},
      {"nodata.wav", wavBytes(1, 22050, 16, {}), ""},
      {"six.wav", wavBytes(6, 22050, 16, std::vector<int>(12, 0)), "6 channels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, or a message from an earlier one could satisfy the checks below.
    Log::clear();
    std::string path = std::string("audio/") + c.name;
    writeFile(assets->file(path), c.bytes);
    std::string why;
    auto clip = Resources::load<AudioClip>(path, &why);
    ASSERT_TRUE(clip) << why;
    EXPECT_TRUE(clip->damaged());
    EXPECT_EQ(clip->length(), 0.0);
    EXPECT_TRUE(clip->samples().empty());
    EXPECT_TRUE(Log::contains(assets->file(path) + ": damaged sound", LogLevel::Error));
    EXPECT_TRUE(Log::contains(c.says, LogLevel::Error));
    EXPECT_TRUE(std::filesystem::exists(assets->file(path)));  // shipped files stay where they are
  }

  // Unlike damaged files, a missing file or an unknown extension gives no clip, and the reason
  // comes back in why.
  std::string why;
  EXPECT_FALSE(Resources::load<AudioClip>("audio/none.wav", &why));
  EXPECT_NE(why.find("clip 'audio/none.wav' not found"), std::string::npos);
  writeFile(assets->file("audio/song.mp3"), "ID3");
  EXPECT_FALSE(Resources::load<AudioClip>("audio/song.mp3", &why));
  EXPECT_NE(why.find("unknown sound kind '.mp3'"), std::string::npos);
}

}  // namespace
}  // namespace engine
