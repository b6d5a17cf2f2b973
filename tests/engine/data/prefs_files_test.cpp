// Preferences and file writes: damaged files are kept aside, writes are atomic.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "engine/data/Prefs.h"
#include "support/Harness.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string slurp(const std::string& p) {
  return Files::read(p).value_or("<missing>");
}

TEST(PrefsTest, RoundTripKeepsEachKeyAsItsOwnType) {
  spruce::test::TempDir dir;
  Prefs::open(dir.path());
  Prefs::setInt("Vibration", 0);
  Prefs::setFloat("MusicVolume", -6.5f);
  Prefs::setString("who", "player");
  ASSERT_TRUE(Prefs::save());
  Prefs::open(dir.path());
  EXPECT_EQ(Prefs::getInt("Vibration", 1), 0);
  EXPECT_FLOAT_EQ(Prefs::getFloat("MusicVolume"), -6.5f);
  EXPECT_EQ(Prefs::getString("who"), "player");
  EXPECT_EQ(Prefs::getInt("MusicVolume", 42), 42)
      << "a float key read as an integer gives the default";
  Prefs::setString("Vibration", "x");
  EXPECT_EQ(Prefs::getInt("Vibration", 7), 7);
  Prefs::reset();
}

TEST(PrefsTest, ADamagedFileIsKeptAsideAndTheGameStartsWithDefaults) {
  spruce::test::TempDir dir;
  std::string path = dir.file("prefs.json");
  for (const char* damaged :
       {"{\"ints\": {\"SFX\": 1", "[1, 2, 3]", "{\"ints\": {\"SFX\": \"loud\"}}"}) {
    SCOPED_TRACE(damaged);
    { std::ofstream(path) << damaged; }
    Log::clear();
    Prefs::open(dir.path());
    EXPECT_EQ(Prefs::getInt("SFX", 5), 5);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(Log::contains("prefs.json", LogLevel::Error));
    // Saving the defaults never overwrites the damaged copy.
    Prefs::setInt("SFX", 1);
    ASSERT_TRUE(Prefs::save());
    EXPECT_TRUE(fs::exists(path));
  }
  EXPECT_EQ(slurp(path + ".damaged"), "{\"ints\": {\"SFX\": 1");
  EXPECT_EQ(slurp(path + ".damaged.1"), "[1, 2, 3]");
  EXPECT_TRUE(fs::exists(path + ".damaged.2"));
  Prefs::reset();
}

TEST(FilesTest, WritesGoThroughATemporaryFileAndAFailedWriteLeavesTheOldFile) {
  spruce::test::TempDir dir;
  std::string path = dir.file("SaveData.json");
  ASSERT_TRUE(Files::writeAtomic(path, "old"));
  EXPECT_FALSE(fs::exists(path + ".tmp")) << "the temporary file is renamed over the old one";
  ASSERT_TRUE(Files::writeAtomic(path, "new"));
  EXPECT_EQ(slurp(path), "new");
  // The temporary file cannot be made (a folder is in its way): the write fails, the old file
  // stays.
  fs::create_directory(path + ".tmp");
  std::string error;
  EXPECT_FALSE(Files::writeAtomic(path, "newer", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(slurp(path), "new");
  fs::remove(path + ".tmp");
  // A folder that does not exist.
  EXPECT_FALSE(Files::writeAtomic(dir.file("no/such/dir/file.json"), "x"));
}

}  // namespace
