// Preferences and file writes: damaged files are kept aside, writes are atomic.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "engine/data/Prefs.h"
#include "support/Harness.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Runs the static Prefs and Files functions against real files in a temporary folder and checks
// both what the getters return and what is left on disk. Calling Prefs::open again on the same
// folder plays a new start of the game. Prefs and Log keep their state between calls, so a test
// clears the log just before the step whose messages it checks and ends with Prefs::reset. slurp
// turns an unreadable file into the text "<missing>", so a comparison fails with a readable
// message.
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
  // The default 1 differs from the stored 0, so a lost key cannot pass for a kept one.
  EXPECT_EQ(Prefs::getInt("Vibration", 1), 0);
  EXPECT_FLOAT_EQ(Prefs::getFloat("MusicVolume"), -6.5f);
  EXPECT_EQ(Prefs::getString("who"), "player");
  EXPECT_EQ(Prefs::getInt("MusicVolume", 42), 42)
      << "a float key read as an integer gives the default";
  // Writing "Vibration" as a string takes the place of the integer 0: reading it as an integer now
  // gives the default 7.
  Prefs::setString("Vibration", "x");
  EXPECT_EQ(Prefs::getInt("Vibration", 7), 7);
  Prefs::reset();
}

TEST(PrefsTest, ADamagedFileIsKeptAsideAndTheGameStartsWithDefaults) {
  spruce::test::TempDir dir;
  std::string path = dir.file("prefs.json");
  // The first text is cut off before its closing braces, the second is valid JSON but a list at
  // the top, and the third has text after a complete object.
  for (const char* damaged :
       {"{\"ints\": {\"SFX\": 1", "[1, 2, 3]", "{\"ints\": {\"SFX\": 1}} x"}) {
    SCOPED_TRACE(damaged);
    { std::ofstream(path) << damaged; }
    // Each round logs the same file name, so without this an earlier round's error would satisfy
    // the check below.
    Log::clear();
    Prefs::open(dir.path());
    EXPECT_EQ(Prefs::getInt("SFX", 5), 5);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(Log::contains("prefs.json", LogLevel::Error));
    // Saving the defaults never overwrites the damaged copy.
    Prefs::setInt("SFX", 1);
    // The save puts a new prefs.json in place, which the next round overwrites with its own
    // damaged text.
    ASSERT_TRUE(Prefs::save());
    EXPECT_TRUE(fs::exists(path));
  }
  // The rounds share one folder, so the copies are numbered: ".damaged", then ".damaged.1", then
  // ".damaged.2". An earlier copy keeps its text when a later file is damaged too.
  EXPECT_EQ(slurp(path + ".damaged"), "{\"ints\": {\"SFX\": 1");
  EXPECT_EQ(slurp(path + ".damaged.1"), "[1, 2, 3]");
  EXPECT_TRUE(fs::exists(path + ".damaged.2"));
  Prefs::reset();
}

TEST(PrefsTest, ADamagedValueFallsBackAloneAndNothingElseIsLostOverTwoStarts) {
  // Each case: a damaged value added to a good file, its key and a fragment of the log line.
  struct Case {
    const char* name;
    const char* section;
    const char* value;
    const char* logged;
  };
  // The numbers sit around the limits of the types. The largest float is about 3.4e38, so 1e39
  // still fits a double but not a float; -2147483649 is one below the smallest int;
  // 18446744073709551615 fits only an unsigned 64-bit integer.
  const Case cases[] = {
      {"float beyond float range", "floats", "1e39", "key 'a' in \"floats\" is 1e+39"},
      {"float far beyond float range", "floats", "-1.5e300", "key 'a' in \"floats\""},
      {"int beyond int range", "ints", "10000000000", "key 'a' in \"ints\" is 10000000000"},
      {"int below int range", "ints", "-2147483649", "key 'a' in \"ints\""},
      {"int far beyond int range", "ints", "18446744073709551615", "key 'a' in \"ints\""},
      {"int written as a fraction", "ints", "2.9", "is 2.9"},
      {"int written as true", "ints", "true", "is true"},
      {"int written as a list", "ints", "[1]", "is a list"},
      {"float written as text", "floats", "\"loud\"", "is \"loud\""},
      {"string written as a number", "strings", "5", "key 'a' in \"strings\" is 5"},
      {"string written as null", "strings", "null", "is null"},
      {"string written as an object", "strings", "{\"b\": 1}", "is an object"},
      {"an unknown section", "bools", "true", "unknown section \"bools\""},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    spruce::test::TempDir dir;
    std::string path = dir.file("prefs.json");
    auto j = nlohmann::json::parse(R"({"ints": {"OneTimeCheck": 1, "Vibration": 0},
        "floats": {"MusicVolume": -6.5, "SfxVolume": -3},
        "strings": {"DailyCheckKey": "12/29/2026 10:00:00"}})");
    // The value is parsed as JSON, so "5" becomes a number and not text. Indexing creates a
    // section that is missing, which is how "bools" gets into the file.
    j[c.section]["a"] = nlohmann::json::parse(c.value);
    std::string text = j.dump();
    { std::ofstream(path) << text; }
    Log::clear();
    Prefs::open(dir.path());
    EXPECT_TRUE(Log::contains(c.logged, LogLevel::Error));
    EXPECT_TRUE(Log::contains("prefs.json", LogLevel::Error));
    EXPECT_FALSE(Prefs::hasKey("a")) << "the damaged value reads as its default";
    EXPECT_EQ(slurp(path + ".damaged"), text) << "the file as it was is kept aside";
    // First start: play on, change a setting, pause (save).
    Prefs::setFloat("SfxVolume", -9.0f);
    ASSERT_TRUE(Prefs::save());
    // Second start: everything but the damaged value is there, and nothing new is damaged.
    Log::clear();
    Prefs::open(dir.path());
    EXPECT_FALSE(Log::contains("Preferences", LogLevel::Error)) << slurp(path);
    // A second copy would mean that the save had written something the next start finds damaged.
    EXPECT_FALSE(fs::exists(path + ".damaged.1"));
    EXPECT_EQ(Prefs::getInt("OneTimeCheck"), 1);
    EXPECT_EQ(Prefs::getInt("Vibration", 1), 0);
    EXPECT_FLOAT_EQ(Prefs::getFloat("MusicVolume"), -6.5f);
    // The file began with -3, so -9 shows that a save still works after a start with a damaged
    // value.
    EXPECT_FLOAT_EQ(Prefs::getFloat("SfxVolume"), -9.0f);
    EXPECT_EQ(Prefs::getString("DailyCheckKey"), "12/29/2026 10:00:00");
    EXPECT_FALSE(Prefs::hasKey("a"));
  }
  // A whole section of the wrong kind loses only that section.
  spruce::test::TempDir dir;
  {
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before Prefs::open reads it.
    std::ofstream(dir.file("prefs.json")) << R"({"ints": [1, 2], "floats": {"MusicVolume": -6.5}})";
  }
  Log::clear();
  Prefs::open(dir.path());
  EXPECT_TRUE(Log::contains("\"ints\" is a list, not an object of keys", LogLevel::Error));
  // Walking a JSON list as if it were an object would give its positions as keys, "0" and "1".
  EXPECT_FALSE(Prefs::hasKey("0"));
  EXPECT_FLOAT_EQ(Prefs::getFloat("MusicVolume"), -6.5f);
  Prefs::reset();
}

TEST(PrefsTest, AKeptValueSurvivesACrashBeforeTheNextSave) {
  spruce::test::TempDir dir;
  { std::ofstream(dir.file("prefs.json")) << R"({"ints": {"OneTimeCheck": 1, "a": 1e10}})"; }
  // 1e10 is above the int limit of 2147483647, so this start meets a damaged value beside a good
  // one. Whatever it does to the files must leave the good key on disk.
  Prefs::open(dir.path());
  // No save: the run ends here. The next start still finds the good key.
  Prefs::open(dir.path());
  EXPECT_EQ(Prefs::getInt("OneTimeCheck"), 1);
  Prefs::reset();
}

TEST(PrefsTest, AFloatThatIsNotFiniteIsNeverWritten) {
  spruce::test::TempDir dir;
  Prefs::open(dir.path());
  // One key has a value before the bad writes and "Fresh" has none: the first must keep -6, the
  // second must not come into being.
  Prefs::setFloat("MusicVolume", -6.0f);
  for (float bad : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(bad);
    Log::clear();
    Prefs::setFloat("MusicVolume", bad);
    Prefs::setFloat("Fresh", bad);
    EXPECT_TRUE(Log::contains("'MusicVolume'", LogLevel::Error));
    EXPECT_FLOAT_EQ(Prefs::getFloat("MusicVolume"), -6.0f) << "the key keeps its value";
    EXPECT_FALSE(Prefs::hasKey("Fresh"));
  }
  ASSERT_TRUE(Prefs::save());
  // The JSON library writes infinity and NaN as null, so the word would show that one had reached
  // the file.
  EXPECT_EQ(slurp(dir.file("prefs.json")).find("null"), std::string::npos);
  Log::clear();
  Prefs::open(dir.path());
  EXPECT_FALSE(Log::contains("prefs.json", LogLevel::Error));
  EXPECT_FLOAT_EQ(Prefs::getFloat("MusicVolume"), -6.0f);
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
  // The folder stands where the temporary file would go, so the write fails before it can touch
  // the real file.
  EXPECT_FALSE(Files::writeAtomic(path, "newer", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(slurp(path), "new");
  fs::remove(path + ".tmp");
  // A folder that does not exist.
  EXPECT_FALSE(Files::writeAtomic(dir.file("no/such/dir/file.json"), "x"));
}

TEST(FilesTest, AFileIsReadWholeByteForByte) {
  spruce::test::TempDir dir;
  std::string everyByte;
  // Multiplying by 7, an odd number, runs through all 256 byte values in each block of 256. Adding
  // i / 256 shifts the next block by one: i = 0 gives 0 and i = 256 gives 1, so a block repeated
  // in place of its neighbour would show.
  for (int i = 0; i < 70000; ++i) everyByte.push_back(static_cast<char>((i * 7 + i / 256) & 0xFF));
  struct Case {
    const char* name;
    std::string content;
  };
  // The text with zero bytes is given its length, 4, because a string made from the bare literal
  // would end at the first zero.
  const std::vector<Case> cases = {
      {"empty", ""},
      {"one byte", "x"},
      {"zero bytes inside", std::string("a\0b\0", 4)},
      {"larger than any buffer, every byte value", everyByte},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.file("f.bin");
    ASSERT_TRUE(Files::writeAtomic(path, c.content));
    auto text = Files::read(path);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, c.content);
  }
  // A missing file gives no value, while the empty file above gives an empty string; callers can
  // tell the two apart.
  EXPECT_EQ(Files::read(dir.file("missing.json")), std::nullopt);
  // A file whose size the system does not know beforehand is read to its end all the same.
  if (fs::exists("/proc/self/status")) {
    // Files under /proc report a size of 0, so a read that relied on the size would return
    // nothing.
    auto status = Files::read("/proc/self/status");
    ASSERT_TRUE(status.has_value());
    EXPECT_NE(status->find("Name:"), std::string::npos);
    EXPECT_EQ(status->back(), '\n');
  }
}

}  // namespace
