/*
 * Holds the player's progress in DataFields and moves it between memory and one JSON file. At
 * start the template's slots are copied first, then an existing file is read over the record, or a
 * new one is written and read back. A successful read ends in padding and a save, so the file on
 * disk soon matches memory. Later saves come from pause and quit. A file that can be neither read
 * nor moved aside sets saveBlocked_, which nothing here clears, and SaveJSON then writes nothing
 * for the rest of the run.
 */
#include "game/core/SaveSystem.h"

#include <algorithm>
#include <ctime>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/data/Fields.h"
#include "engine/data/Files.h"
#include "engine/data/Prefs.h"
#include "engine/platform/Paths.h"
#include "game/core/Keys.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(SaveSystem, m("LoadJSON", &SaveSystem::LoadJSON);
                m("SaveJSON", &SaveSystem::SaveJSON);)

void SaveSystem::fields(Fields& f) {
  Super::fields(f);
  f("VipStarThreshold", VipStarThreshold);
  f("totalExpectedLevels", totalExpectedLevels);
  f("DataFields", DataFields);
}

namespace {
// A save with every slot filled in is a few kilobytes; one this large is damaged.
constexpr uintmax_t kMaxSaveBytes = 4u << 20;
// Far beyond the game's slots; a larger count in a template is a typo.
constexpr int kMaxExpectedLevels = 1000;
// Lines of a damaged save's faults that are logged one by one (the rest are counted).
constexpr size_t kLoggedProblems = 20;
}  // namespace

// Only reports the value; slotLimit and EnsureAllLevelsExist clamp it again themselves, so a count
// of 1001 is named here and used as 1000.
void SaveSystem::validate(std::vector<std::string>& problems) const {
  if (totalExpectedLevels < 0 || totalExpectedLevels > kMaxExpectedLevels)
    problems.push_back("totalExpectedLevels " + std::to_string(totalExpectedLevels) +
                       " out of 0\u2013" + std::to_string(kMaxExpectedLevels));
}

// With 10 template slots and 34 expected the limit is 34; with -5 expected the clamp gives 0 and
// the limit is 10.
size_t SaveSystem::slotLimit() const {
  return std::max(initialLevels_.size(),
                  size_t(std::clamp(totalExpectedLevels, 0, kMaxExpectedLevels)));
}

void SaveSystem::awake() {
  engine::claimPersistentSingleton(Instance, *this);
}

void SaveSystem::onDestroy() {
  // Another copy going away must not clear the reference to the one that holds the place.
  if (Instance.get() == this) Instance.reset();
}

std::string SaveSystem::nowText() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%m/%d/%Y %H:%M:%S", &tm);
  return buf;
}

void SaveSystem::start() {
  try {
    if (Prefs::getInt(keys::kOneTimeCheck, 0) == 0) Prefs::setString(DaysPassed, nowText());
    path = Paths::dataFile(keys::kSaveFile);
    // Must come before LoadJSON, which overwrites DataFields and uses this copy for its slot limit
    // and for padding.
    initialLevels_ = DataFields.totalLevels;
    if (Files::exists(path)) {
      LoadJSON();
      // A save without the one-time marker means progress from before the marker was stored. It is
      // set after the load, which could otherwise overwrite the flag.
      if (Prefs::getInt(keys::kOneTimeCheck, 0) == 0) DataFields.isOldUser = true;
    } else {
      CreateJSON();
    }
    // Stored last, because both checks above need to see the value from before this run.
    Prefs::setInt(keys::kOneTimeCheck, 1);
  } catch (const std::exception& e) {
    Log::error(std::string("SaveSystem start-up failed: ") + e.what());
  } catch (...) {
    Log::error("SaveSystem start-up failed");
  }
}

void SaveSystem::LoadJSON() {
  try {
    auto bytes = Files::size(path);
    // The size is checked before reading, so an oversized file is never pulled into memory. The
    // limit is 4,194,304 bytes, and a file of exactly that size still passes.
    if (bytes && *bytes > kMaxSaveBytes) {
      if (Files::keepDamaged(path, "cannot read the save: " + std::to_string(*bytes) +
                                       " bytes, far more than a save holds")
              .empty()) {
        // An empty result means the file was not moved aside, so saving would write over it.
        saveBlocked_ = true;
        Log::error("Save file " + path + " stays where it is; this run does not save");
      }
      return;
    }
    auto text = Files::read(path);
    if (!text) {
      // Never write over a save we could not read: this run keeps its progress in memory only.
      saveBlocked_ = true;
      Log::error("Save file " + path +
                 " cannot be read; it is left as it is and this run does not save");
      return;
    }
    nlohmann::json j;
    try {
      j = nlohmann::json::parse(*text);
      // Thrown inside the try so that valid JSON of another kind, such as a list, is treated like
      // a parse error.
      if (!j.is_object()) throw std::runtime_error("the top level is not an object");
    } catch (const std::exception& e) {
      // Keep the damaged file: the initial record must never overwrite someone's progress.
      if (Files::keepDamaged(path, std::string("cannot read the save: ") + e.what()).empty()) {
        saveBlocked_ = true;
        Log::error("Save file " + path + " stays where it is; this run does not save");
      }
      return;
    }
    std::vector<std::string> problems;
    DataFields.overwriteFrom(j, slotLimit(), problems);
    for (size_t i = 0; i < problems.size() && i < kLoggedProblems; ++i)
      Log::warning("Save file " + path + ": " + problems[i] + "; the record's value is kept");
    // With 25 problems, 20 get their own line and this one reports 5 more.
    if (problems.size() > kLoggedProblems)
      Log::warning("Save file " + path + ": " + std::to_string(problems.size() - kLoggedProblems) +
                   " more damaged values");
    if (!problems.empty()) {
      std::string reason = problems.front();
      if (problems.size() > 1)
        reason += " (and " + std::to_string(problems.size() - 1) + " more damaged values)";
      // The damaged file has to be set aside before EnsureAllLevelsExist writes the repaired
      // record to the same path; if that fails, the return skips the write.
      if (Files::keepDamaged(path, reason).empty()) {
        saveBlocked_ = true;
        return;
      }
    }
    EnsureAllLevelsExist();
  } catch (const std::exception& e) {
    Log::error("Save file " + path + ": " + e.what());
  } catch (...) {
    Log::error("Save file " + path + " could not be read");
  }
}

void SaveSystem::CreateJSON() {
  try {
    Files::writeAtomic(path, DataFields.toJson().dump(2));
  } catch (const std::exception& e) {
    Log::error("Save file " + path + " could not be created: " + e.what());
  } catch (...) {
    Log::error("Save file " + path + " could not be created");
  }
  // Reading the new file back runs the same padding and saving as any later start. If the write
  // left no file, the record stays as the template gave it.
  if (Files::exists(path)) LoadJSON();
}

void SaveSystem::EnsureAllLevelsExist() {
  auto& levels = DataFields.totalLevels;
  size_t expected = size_t(std::clamp(totalExpectedLevels, 0, kMaxExpectedLevels));
  // Adds slots and never removes any. With 30 held, 34 expected and 32 in the template, slots 30
  // and 31 are copied from it and 32 and 33 are blank.
  for (size_t i = levels.size(); i < expected; ++i)
    levels.push_back(i < initialLevels_.size() ? initialLevels_[i] : LevelSaveData{});
  SaveJSON();
}

void SaveSystem::SaveJSON() {
  // The path is empty until start has run, so an earlier pause writes nothing.
  if (path.empty() || saveBlocked_) return;
  try {
    Files::writeAtomic(path, DataFields.toJson().dump(2));
  } catch (const std::exception& e) {
    Log::error("Save file " + path + " could not be written: " + e.what());
  } catch (...) {
    Log::error("Save file " + path + " could not be written");
  }
}

void SaveSystem::onApplicationPause(bool) {
  SaveJSON();
}
void SaveSystem::onApplicationQuit() {
  SaveJSON();
}

// Gives the index of the first locked slot: played, unlocked, locked gives 2. With no locked slot
// it gives the slot count, which is one past the last index, and 0 for an empty list.
int SaveSystem::GetCurrentLevel() const {
  auto& l = DataFields.totalLevels;
  for (size_t i = 0; i < l.size(); ++i)
    if (l[i].levelStatus == LevelStatus::Locked) return int(i);
  return int(l.size());
}

bool SaveSystem::firstPlayed(int n) const {
  auto& l = DataFields.totalLevels;
  // Fewer than n slots counts as not played, which also keeps the index below in range.
  if (int(l.size()) < n) return false;
  for (int i = 0; i < n; ++i)
    if (l[size_t(i)].levelStatus != LevelStatus::Played) return false;
  return true;
}

}  // namespace spruce
