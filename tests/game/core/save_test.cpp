// The save file and the progression rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "engine/data/Prefs.h"
#include "engine/platform/Paths.h"
#include "game/core/SaveSystem.h"
#include "support/Harness.h"

using namespace engine;
using namespace spruce;
namespace fs = std::filesystem;

namespace {

// Checks how SaveData.json is read, mended and written, and which slot a win opens. The fixtures
// fill a SaveSystem's record in memory first and then step once; start-up lays the file over that
// record, so a test has to write its file before it boots. Tests that boot several times take a
// new data folder for each case and destroy the old SaveSystem. The progression tests need neither
// world nor file: they call Progression on a plain SaveDataFields, built from slots that this
// helper makes.
LevelSaveData slot(LevelStatus s, int stars = 0, bool vip = false) {
  LevelSaveData l;
  l.levelStatus = s;
  l.starsAchieved = stars;
  l.isVIP = vip;
  return l;
}

class SaveSystemTest : public spruce::test::EngineTest {
 protected:
  // Builds the record a new player starts with: slot 0 unlocked and the rest locked. With the
  // defaults it has 3 slots where 5 are expected, so start-up has something to pad.
  SaveSystem* boot(int slots = 3, int expected = 5) {
    auto* s = make("save")->addComponent<SaveSystem>();
    s->totalExpectedLevels = expected;
    for (int i = 0; i < slots; ++i)
      s->DataFields.totalLevels.push_back(
          slot(i == 0 ? LevelStatus::Unlocked : LevelStatus::Locked));
    // Two different values, so a test can tell a list that was kept from one that was cleared or
    // filled.
    s->DataFields.AllTags = {true, false};
    step();  // start-up
    return s;
  }
  std::string savePath() const { return Paths::dataFile("SaveData.json"); }
  // The stream is a temporary and closes with the statement, so the text is complete on disk when
  // boot reads it.
  void writeSave(const std::string& text) { std::ofstream(savePath()) << text; }
  nlohmann::json readSave() { return nlohmann::json::parse(*Files::read(savePath())); }
};

TEST_F(SaveSystemTest, FirstRunWritesTheInitialRecordPaddedAndStampsTheDay) {
  SaveSystem* s = boot(3, 5);
  auto j = readSave();
  ASSERT_EQ(j["totalLevels"].size(), 5u);
  EXPECT_EQ(j["totalLevels"][0]["levelStatus"], 1);
  EXPECT_EQ(j["totalLevels"][4]["levelStatus"], 0);
  EXPECT_FALSE(s->DataFields.isOldUser);
  EXPECT_EQ(Prefs::getInt("OneTimeCheck"), 1);
  EXPECT_FALSE(Prefs::getString("DailyCheckKey").empty());
  // Keys in the record's order, as the file has always had them.
  std::vector<std::string> keys;
  // A plain nlohmann::json sorts its keys by name; only the ordered kind keeps the order of the
  // file, which is what is checked here.
  auto ordered = nlohmann::ordered_json::parse(*Files::read(savePath()));
  for (auto& [k, v] : ordered.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"RewardedStars", "levelToPlay", "totalLevels",
                                            "isInGameplay", "isOldUser", "AllTags"}));
}

TEST_F(SaveSystemTest, AnExistingFileOverwritesWhatItHasAndKeepsTheRest) {
  // Two records against three in memory and five expected, no AllTags, and a key the record does
  // not know, which must do no harm.
  writeSave(R"({"RewardedStars": 4, "levelToPlay": 1,
    "totalLevels": [{"starsAchieved": 3, "levelStatus": 2}, {"levelStatus": 1}], "extra": 1})");
  SaveSystem* s = boot(3, 5);
  EXPECT_EQ(s->DataFields.RewardedStars, 4);
  EXPECT_EQ(s->DataFields.levelToPlay, 1);
  ASSERT_EQ(s->DataFields.totalLevels.size(), 5u) << "two saved records padded to five";
  EXPECT_EQ(s->DataFields.totalLevels[0].starsAchieved, 3);
  EXPECT_EQ(s->DataFields.totalLevels[1].levelStatus, LevelStatus::Unlocked);
  EXPECT_EQ(s->DataFields.totalLevels[2].levelStatus, LevelStatus::Locked);
  EXPECT_EQ(s->DataFields.AllTags, (std::vector<bool>{true, false}))
      << "a missing key keeps its value";
  EXPECT_TRUE(s->DataFields.isOldUser) << "a save from before the start-up marker";
  EXPECT_EQ(readSave()["totalLevels"].size(), 5u) << "padded and written back at once";
  // 4 rewarded stars plus the 3 achieved in slot 0.
  EXPECT_EQ(s->GiveTotalStars(), 7);
}

TEST_F(SaveSystemTest, ValuesOutOfRangeFallBackWithALogLine) {
  // A bad value is replaced on its own, not with its neighbours: 9 stars become 0 and are not cut
  // to 3, and status 7 becomes Locked while the VIP flag beside it is still read. The 5 in place
  // of a slot and the 3 among the tags leave the record's own values.
  writeSave(R"({"levelToPlay": -3, "RewardedStars": "many",
    "totalLevels": [{"starsAchieved": 9, "levelStatus": 2}, {"levelStatus": 7, "isVIP": true}, 5],
    "AllTags": [true, 3]})");
  SaveSystem* s = boot(3, 3);
  auto& d = s->DataFields;
  EXPECT_EQ(d.levelToPlay, 0);
  EXPECT_EQ(d.RewardedStars, 0);
  EXPECT_EQ(d.totalLevels[0].starsAchieved, 0);
  EXPECT_EQ(d.totalLevels[0].levelStatus, LevelStatus::Played);
  EXPECT_EQ(d.totalLevels[1].levelStatus, LevelStatus::Locked);
  EXPECT_TRUE(d.totalLevels[1].isVIP);
  EXPECT_EQ(d.totalLevels[2].levelStatus, LevelStatus::Locked);
  EXPECT_EQ(d.AllTags, (std::vector<bool>{true, false}));
  EXPECT_TRUE(Log::contains("totalLevels[0].starsAchieved: 9 out of 0\u20133"));
  EXPECT_TRUE(Log::contains("totalLevels[1].levelStatus: 7 out of 0\u20132"));
  // The file as it was is kept aside before the mended record is written.
  EXPECT_NE(Files::read(savePath() + ".damaged")->find("\"starsAchieved\": 9"), std::string::npos);
  EXPECT_EQ(readSave()["totalLevels"][0]["starsAchieved"], 0);
}

TEST_F(SaveSystemTest, ADamagedSaveSaysWhichFieldIsWrongAndHow) {
  struct Case {
    const char* save;
    const char* logged;  // the field and the problem, in the log and in the kept-aside line
  };
  // One fault per save, so that the logged text can be tied to it. The longest number is the
  // largest unsigned 64-bit value, which must be reported as written and not wrapped to a negative
  // one.
  const Case cases[] = {
      {R"({"levelToPlay": "3"})", "levelToPlay: text where a number belongs"},
      {R"({"levelToPlay": 2.5})", "levelToPlay: 2.5 where a whole number belongs"},
      {R"({"levelToPlay": -3})", "levelToPlay: -3 out of 0\u201316777216"},
      {R"({"RewardedStars": null})", "RewardedStars: null where a number belongs"},
      {R"({"RewardedStars": 18446744073709551615})",
       "RewardedStars: 18446744073709551615 out of 0\u201316777216"},
      {R"({"totalLevels": [{}, {"starsAchieved": 7}]})",
       "totalLevels[1].starsAchieved: 7 out of 0\u20133"},
      {R"({"totalLevels": [{"levelStatus": [2]}]})",
       "totalLevels[0].levelStatus: a list where a number belongs"},
      {R"({"totalLevels": [{"isVIP": 1}]})",
       "totalLevels[0].isVIP: a number where true or false belongs"},
      {R"({"totalLevels": [{}, {}, "slot"]})", "totalLevels[2]: text where an object belongs"},
      {R"({"totalLevels": {"0": {}}})", "totalLevels: an object where a list belongs"},
      {R"({"isOldUser": "yes"})", "isOldUser: text where true or false belongs"},
      {R"({"AllTags": [true, {}]})", "AllTags[1]: an object where true or false belongs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.save);
    // A new folder for each case, set before the save is written, so no .damaged file of an
    // earlier case is found.
    data = std::make_unique<spruce::test::TempDir>();
    Paths::setDataDir(data->path());
    writeSave(c.save);
    // Cleared before boot, so the two lines below, one a warning and one an error, come from this
    // case.
    Log::clear();
    boot(3, 3);
    EXPECT_TRUE(Log::contains("SaveData.json: " + std::string(c.logged), LogLevel::Warning));
    EXPECT_TRUE(
        Log::contains(std::string("SaveData.json: ") + c.logged + "; kept as", LogLevel::Error))
        << "the line that keeps the file aside says what is wrong, not a count";
    EXPECT_EQ(*Files::read(savePath() + ".damaged"), c.save);
    // The next boot adds another SaveSystem, so this one is removed and a step lets the removal
    // take effect.
    world->destroy(&SaveSystem::Instance->gameObject());
    step();
  }
}

TEST_F(SaveSystemTest, ADamagedSaveIsKeptAsideAndNeverOverwritten) {
  // Cut off in the middle of a key, so it is not JSON at all and no field can be rescued.
  writeSave(R"({"totalLevels": [{"starsAchieved": 3, "levelStat)");
  SaveSystem* s = boot(3, 5);
  EXPECT_TRUE(fs::exists(savePath() + ".damaged"));
  EXPECT_EQ(*Files::read(savePath() + ".damaged"),
            R"({"totalLevels": [{"starsAchieved": 3, "levelStat)");
  EXPECT_TRUE(Log::contains("SaveData.json", LogLevel::Error));
  EXPECT_EQ(s->DataFields.totalLevels.size(), 3u) << "the initial record, unpadded";
  // A pause writes the record over SaveData.json. The player's text must by then survive in the
  // copy beside it.
  world->raiseApplicationPause(true);
  EXPECT_EQ(readSave()["totalLevels"].size(), 3u);
  EXPECT_EQ(*Files::read(savePath() + ".damaged"),
            R"({"totalLevels": [{"starsAchieved": 3, "levelStat)");
}

// The game's record: 34 slots, every eighth from the eighth gated by stars (VIP).
class SaveRecordTest : public SaveSystemTest {
 protected:
  static constexpr int kSlots = 34;
  // Counting from 0 the gates are 7, 15, 23 and 31, four in 34 slots.
  static bool vip(size_t i) { return i % 8 == 7; }
  // Unlike boot, fills the record to its full expected size, so a short save can be padded with
  // the slots that belong at those places, gates included.
  SaveSystem* bootGame() {
    auto* s = make("save")->addComponent<SaveSystem>();
    s->totalExpectedLevels = kSlots;
    for (int i = 0; i < kSlots; ++i)
      s->DataFields.totalLevels.push_back(
          slot(i == 0 ? LevelStatus::Unlocked : LevelStatus::Locked, 0, vip(size_t(i))));
    s->DataFields.AllTags.assign(kSlots, false);
    step();
    return s;
  }
  // A save of `n` slots, each played with one star, none naming its VIP flag.
  static std::string saveOf(size_t n) {
    // The VIP flag is left out so that a gate found after loading can only have come from the
    // record.
    nlohmann::json j;
    j["totalLevels"] = nlohmann::json::array();
    for (size_t i = 0; i < n; ++i)
      j["totalLevels"].push_back({{"starsAchieved", 1}, {"levelStatus", 2}});
    return j.dump();
  }
};

TEST_F(SaveRecordTest, AShortSaveListIsPaddedFromTheRecordsOwnSlots) {
  // From an empty list to one slot short. 7 and 8 lie on either side of the first gate: with 7
  // saved the gate is padded in, with 8 it is read from the file without its flag.
  for (size_t saved : {size_t(0), size_t(1), size_t(7), size_t(8), size_t(20), size_t(33)}) {
    SCOPED_TRACE(saved);
    data = std::make_unique<spruce::test::TempDir>();
    Paths::setDataDir(data->path());
    writeSave(saveOf(saved));
    SaveSystem* s = bootGame();
    auto& levels = s->DataFields.totalLevels;
    ASSERT_EQ(levels.size(), size_t(kSlots));
    for (size_t i = 0; i < levels.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(levels[i].isVIP, vip(i)) << "every VIP gate is where the record has it";
      // A saved slot is Played. Beyond the saved ones the record's own status holds, so slot 0 is
      // Unlocked only when the saved list is empty.
      EXPECT_EQ(levels[i].levelStatus, i < saved ? LevelStatus::Played
                                       : i == 0  ? LevelStatus::Unlocked
                                                 : LevelStatus::Locked);
    }
    auto written = readSave()["totalLevels"];
    ASSERT_EQ(written.size(), size_t(kSlots));
    for (size_t i : {7, 15, 23, 31}) EXPECT_TRUE(written[i]["isVIP"].get<bool>()) << i;
    EXPECT_FALSE(fs::exists(savePath() + ".damaged")) << "a short list is not damage";
    world->destroy(&s->gameObject());
    step();
  }
}

TEST_F(SaveRecordTest, ListsLongerThanTheirLimitAreDamagedAndTheKnownSlotsKept) {
  struct Case {
    const char* name;
    std::string save;
    const char* logged;
    size_t played;  // slots the mended record has as played
  };
  nlohmann::json tags;
  // One past the limit: 1024 + 1 = 1025 tags.
  tags["AllTags"] = std::vector<bool>(SaveDataFields::kMaxTags + 1, true);
  // Lists of 35 and of 100000 slots are cut and their first 34 kept, so 34 count as played. The
  // file of 150000 slots is refused for its size in bytes, so nothing of it is used and 0 count as
  // played.
  const Case cases[] = {
      {"one slot too many", saveOf(kSlots + 1), "totalLevels: 35 entries, more than the 34",
       kSlots},
      {"a hundred thousand slots", saveOf(100000), "totalLevels: 100000 entries, more than the 34",
       kSlots},
      {"too many tags", tags.dump(), "AllTags: 1025 entries, more than the 1024", 0},
      {"a file far larger than a save", saveOf(150000), "bytes, far more than a save holds", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data = std::make_unique<spruce::test::TempDir>();
    Paths::setDataDir(data->path());
    writeSave(c.save);
    Log::clear();
    SaveSystem* s = bootGame();
    EXPECT_TRUE(Log::contains(c.logged, LogLevel::Error));
    // Compares lengths rather than text, which is enough to show that the copy was not cut short.
    EXPECT_EQ(Files::read(savePath() + ".damaged")->size(), c.save.size()) << "kept aside whole";
    EXPECT_EQ(s->DataFields.totalLevels.size(), size_t(kSlots));
    EXPECT_LE(s->DataFields.AllTags.size(), SaveDataFields::kMaxTags);
    // Writes the mended record again, to show that the limits also hold in what reaches the file.
    world->raiseApplicationPause(true);
    auto written = readSave();
    ASSERT_EQ(written["totalLevels"].size(), size_t(kSlots));
    EXPECT_LE(written["AllTags"].size(), SaveDataFields::kMaxTags);
    size_t played = 0;
    for (auto& l : written["totalLevels"]) played += l["levelStatus"] == 2;
    EXPECT_EQ(played, c.played) << "the known slots are kept";
    for (size_t i : {7, 15, 23, 31}) EXPECT_TRUE(written["totalLevels"][i]["isVIP"].get<bool>());
    world->destroy(&s->gameObject());
    step();
  }
}

TEST_F(SaveSystemTest, PauseResumeAndQuitWriteTheRecordInMemory) {
  SaveSystem* s = boot();
  // Pause, resume and quit each get a value of their own, 2, 1 and 0, so a write that did not
  // happen leaves the previous number and is seen.
  s->DataFields.levelToPlay = 2;
  s->DataFields.totalLevels[1].levelStatus = LevelStatus::Played;
  EXPECT_EQ(readSave()["levelToPlay"], 0) << "nothing is written between saves";
  world->raiseApplicationPause(true);
  EXPECT_EQ(readSave()["levelToPlay"], 2);
  s->DataFields.levelToPlay = 1;
  world->raiseApplicationPause(false);
  EXPECT_EQ(readSave()["levelToPlay"], 1);
  s->DataFields.levelToPlay = 0;
  world->raiseApplicationQuit();
  EXPECT_EQ(readSave()["levelToPlay"], 0);
}

TEST(ProgressionTest, LevelUpdateOpensTheNextSlotAndPassesOverLockedVipSlots) {
  using S = LevelStatus;
  // `play` is the slot just won and `after` the status of all slots once the win is recorded.
  struct Case {
    const char* name;
    std::vector<LevelSaveData> slots;
    int play;
    int rewarded;
    std::vector<S> after;
    std::optional<int> next;  // the slot Next plays; nullopt: the menu
  };
  // The cases with 19 and 20 rewarded stars sit on either side of this: at 19 the VIP slot stays
  // locked and slot 2 opens in its place, at 20 the VIP slot itself opens.
  const int threshold = 20;
  // A slot already played is not turned back to Unlocked. With a gated VIP slot at the end there
  // is nothing to open, and next is 0, the slot just played; after the very last slot there is no
  // next at all.
  std::vector<Case> cases = {
      {"ordinary",
       {slot(S::Unlocked), slot(S::Locked), slot(S::Locked)},
       0,
       0,
       {S::Played, S::Unlocked, S::Locked},
       1},
      {"vip below threshold",
       {slot(S::Unlocked), slot(S::Locked, 0, true), slot(S::Locked)},
       0,
       19,
       {S::Played, S::Locked, S::Unlocked},
       2},
      {"vip at threshold",
       {slot(S::Unlocked), slot(S::Locked, 0, true), slot(S::Locked)},
       0,
       20,
       {S::Played, S::Unlocked, S::Locked},
       1},
      {"vip last slot below threshold",
       {slot(S::Unlocked), slot(S::Locked, 0, true)},
       0,
       0,
       {S::Played, S::Locked},
       0},
      {"last slot",
       {slot(S::Played), slot(S::Unlocked)},
       1,
       0,
       {S::Played, S::Played},
       std::nullopt},
      {"next already played",
       {slot(S::Unlocked), slot(S::Played, 3)},
       0,
       0,
       {S::Played, S::Played},
       1},
      {"target after vip already played",
       {slot(S::Unlocked), slot(S::Locked, 0, true), slot(S::Played, 2)},
       0,
       0,
       {S::Played, S::Locked, S::Played},
       2},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    SaveDataFields d;
    d.totalLevels = c.slots;
    d.levelToPlay = c.play;
    d.RewardedStars = c.rewarded;
    // Must come before nextSlot, which reads the statuses set here: with the following ordinary
    // slot still locked it would answer with the menu.
    Progression::levelUpdate(d, threshold);
    std::vector<S> got;
    for (auto& l : d.totalLevels) got.push_back(l.levelStatus);
    EXPECT_EQ(got, c.after);
    EXPECT_EQ(Progression::nextSlot(d), c.next);
  }
}

TEST(ProgressionTest, NextGoesToTheMenuBeforeALockedOrdinarySlot) {
  SaveDataFields d;
  // The record as it would be if the win had not opened the next slot.
  d.totalLevels = {slot(LevelStatus::Played), slot(LevelStatus::Locked)};
  d.levelToPlay = 0;
  EXPECT_EQ(Progression::nextSlot(d), std::nullopt);
}

TEST(ProgressionTest, UnlockedDirectlyIsPassedOnUnlessTheNextIsAGatedVip) {
  SaveDataFields d;
  d.totalLevels = {slot(LevelStatus::Unlocked), slot(LevelStatus::Locked),
                   slot(LevelStatus::Locked, 0, true)};
  // First half: the next slot is an ordinary one, so the flag passes from slot 0 to slot 1.
  d.totalLevels[0].unlockedDirectly = true;
  Progression::levelUpdate(d, 20);
  EXPECT_TRUE(d.totalLevels[1].unlockedDirectly);
  // Second half: slot 1 has the flag off and the gated slot 2 has it on. Passing the flag on would
  // switch slot 2's off, so finding it still on shows that the slot was not touched; with 0
  // rewarded stars the gate of 20 is closed.
  d.levelToPlay = 1;
  d.totalLevels[1].unlockedDirectly = false;
  d.totalLevels[2].unlockedDirectly = true;
  Progression::levelUpdate(d, 20);
  EXPECT_TRUE(d.totalLevels[2].unlockedDirectly) << "a gated VIP slot is left as it was";
}

}  // namespace
