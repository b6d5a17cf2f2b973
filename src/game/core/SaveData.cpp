#include "game/core/SaveData.h"

#include <algorithm>

#include "engine/data/Fields.h"

namespace spruce {

void LevelSaveData::fields(engine::Fields& f) {
  f("starsAchieved", starsAchieved);
  f("isVIP", isVIP);
  f("hintGiven", hintGiven);
  f("unlockedDirectly", unlockedDirectly);
  f("levelStatus", levelStatus);
}

void SaveDataFields::fields(engine::Fields& f) {
  f("RewardedStars", RewardedStars);
  f("levelToPlay", levelToPlay);
  f("totalLevels", totalLevels);
  f("isInGameplay", isInGameplay);
  f("isOldUser", isOldUser);
  f("AllTags", AllTags);
}

nlohmann::ordered_json SaveDataFields::toJson() const {
  nlohmann::ordered_json j;
  j["RewardedStars"] = RewardedStars;
  j["levelToPlay"] = levelToPlay;
  j["totalLevels"] = nlohmann::ordered_json::array();
  for (auto& l : totalLevels) {
    nlohmann::ordered_json o;
    o["starsAchieved"] = l.starsAchieved;
    o["isVIP"] = l.isVIP;
    o["hintGiven"] = l.hintGiven;
    o["unlockedDirectly"] = l.unlockedDirectly;
    o["levelStatus"] = int(l.levelStatus);
    j["totalLevels"].push_back(o);
  }
  j["isInGameplay"] = isInGameplay;
  j["isOldUser"] = isOldUser;
  j["AllTags"] = nlohmann::ordered_json::array();
  for (bool t : AllTags) j["AllTags"].push_back(t);
  return j;
}

namespace {
using Json = nlohmann::json;

// What a JSON value is, in the words of a log line.
const char* kindOf(const Json& v) {
  switch (v.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "true or false";
    case Json::value_t::string:
      return "text";
    case Json::value_t::array:
      return "a list";
    case Json::value_t::object:
      return "an object";
    default:
      return "a number";
  }
}

// Reads `v`, the value of `field`, into `out` when it is a whole number from lo to hi. A value
// of another kind or out of range leaves `out` as it was and adds "field: what is wrong".
bool readInt(const Json& v, const std::string& field, int lo, int hi, int& out,
             std::vector<std::string>& problems) {
  if (v.is_number_float()) {
    problems.push_back(field + ": " + v.dump() + " where a whole number belongs");
    return false;
  }
  if (!v.is_number_integer()) {
    problems.push_back(field + ": " + kindOf(v) + " where a number belongs");
    return false;
  }
  bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= uint64_t(hi)
                                     : v.get<int64_t>() >= lo && v.get<int64_t>() <= hi;
  if (!fits) {
    problems.push_back(field + ": " + v.dump() + " out of " + std::to_string(lo) + "\u2013" +
                       std::to_string(hi));
    return false;
  }
  out = int(v.get<int64_t>());
  return true;
}

bool readBool(const Json& v, const std::string& field, bool& out,
              std::vector<std::string>& problems) {
  if (!v.is_boolean()) {
    problems.push_back(field + ": " + kindOf(v) + " where true or false belongs");
    return false;
  }
  out = v.get<bool>();
  return true;
}

// The same for key `key` of the object `j`, when it has one; `where` prefixes the field.
bool readInt(const Json& j, const char* key, int lo, int hi, int& out, const std::string& where,
             std::vector<std::string>& problems) {
  auto it = j.find(key);
  return it != j.end() && readInt(*it, where + key, lo, hi, out, problems);
}
bool readBool(const Json& j, const char* key, bool& out, const std::string& where,
              std::vector<std::string>& problems) {
  auto it = j.find(key);
  return it != j.end() && readBool(*it, where + key, out, problems);
}

// The list under `key`, or null (with a problem when it is there but not a list). A list
// longer than `max` is a problem too; the caller reads its first `max` entries.
const Json* readList(const Json& j, const char* key, size_t max,
                     std::vector<std::string>& problems) {
  auto it = j.find(key);
  if (it == j.end()) return nullptr;
  if (!it->is_array()) {
    problems.push_back(std::string(key) + ": " + kindOf(*it) + " where a list belongs");
    return nullptr;
  }
  if (it->size() > max)
    problems.push_back(std::string(key) + ": " + std::to_string(it->size()) +
                       " entries, more than the " + std::to_string(max) + " it may have");
  return &*it;
}
}  // namespace

void SaveDataFields::overwriteFrom(const Json& j, size_t maxSlots,
                                   std::vector<std::string>& problems) {
  if (!j.is_object()) {
    problems.push_back(std::string("the save is ") + kindOf(j) + " where an object belongs");
    return;
  }
  constexpr int kBig = 1 << 24;
  readInt(j, "RewardedStars", 0, kBig, RewardedStars, "", problems);
  readInt(j, "levelToPlay", 0, kBig, levelToPlay, "", problems);
  if (const Json* arr = readList(j, "totalLevels", maxSlots, problems)) {
    // Read over the entries there, so that slots the file lacks keep the record's own (its
    // VIP gates among them).
    size_t n = std::min(arr->size(), maxSlots);
    if (totalLevels.size() < n) totalLevels.resize(n);
    for (size_t i = 0; i < n; ++i) {
      const Json& e = (*arr)[i];
      std::string where = "totalLevels[" + std::to_string(i) + "]";
      if (!e.is_object()) {
        problems.push_back(where + ": " + kindOf(e) + " where an object belongs");
        continue;
      }
      where += ".";
      LevelSaveData& l = totalLevels[i];
      readInt(e, "starsAchieved", 0, 3, l.starsAchieved, where, problems);
      readBool(e, "isVIP", l.isVIP, where, problems);
      readBool(e, "hintGiven", l.hintGiven, where, problems);
      readBool(e, "unlockedDirectly", l.unlockedDirectly, where, problems);
      int status = int(l.levelStatus);
      if (readInt(e, "levelStatus", 0, 2, status, where, problems))
        l.levelStatus = LevelStatus(status);
    }
  }
  readBool(j, "isInGameplay", isInGameplay, "", problems);
  readBool(j, "isOldUser", isOldUser, "", problems);
  if (const Json* arr = readList(j, "AllTags", kMaxTags, problems)) {
    size_t n = std::min(arr->size(), kMaxTags);
    if (AllTags.size() < n) AllTags.resize(n);
    for (size_t i = 0; i < n; ++i) {
      bool tag = AllTags[i];
      readBool((*arr)[i], "AllTags[" + std::to_string(i) + "]", tag, problems);
      AllTags[i] = tag;
    }
  }
}

int Progression::totalStars(const SaveDataFields& d) {
  int total = d.RewardedStars;
  for (auto& l : d.totalLevels) total += l.starsAchieved;
  return total;
}

void Progression::levelUpdate(SaveDataFields& d, int s, int threshold) {
  int count = int(d.totalLevels.size());
  if (s < 0 || s >= count) return;
  LevelSaveData& r = d.totalLevels[s];
  r.levelStatus = LevelStatus::Played;
  if (s + 1 >= count) return;
  LevelSaveData& n = d.totalLevels[s + 1];
  int stars = totalStars(d);
  if (n.levelStatus != LevelStatus::Played) {
    int target = (n.isVIP && stars < threshold) ? s + 2 : s + 1;
    // A VIP slot at the very end has nothing after it: nothing opens.
    if (target < count && d.totalLevels[target].levelStatus != LevelStatus::Played)
      d.totalLevels[target].levelStatus = LevelStatus::Unlocked;
  }
  if (r.unlockedDirectly)
    n.unlockedDirectly = true;
  else if (n.isVIP && stars < threshold) {
  } else
    n.unlockedDirectly = false;
}

std::optional<int> Progression::nextSlot(const SaveDataFields& d, int s) {
  int count = int(d.totalLevels.size());
  int i = s + 1;
  if (i < count &&
      (d.totalLevels[i].isVIP || d.totalLevels[i].levelStatus != LevelStatus::Locked)) {
    if (d.totalLevels[i].levelStatus == LevelStatus::Locked) i = s + 2;
    return i < count ? i : 0;
  }
  return std::nullopt;
}

}  // namespace spruce
