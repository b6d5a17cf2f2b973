#include "game/core/SaveData.h"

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

bool readInt(const Json& j, const char* key, int lo, int hi, int& out, const std::string& where,
             std::vector<std::string>& problems) {
  if (!j.contains(key)) return false;
  const Json& v = j[key];
  if (v.is_number_integer()) {
    long long n = v.get<long long>();
    if (n >= lo && n <= hi) {
      out = int(n);
      return true;
    }
  }
  problems.push_back(where + key + " has the value " + v.dump() +
                     " (expected a whole number from " + std::to_string(lo) + " to " +
                     std::to_string(hi) + ")");
  return false;
}

bool readBool(const Json& j, const char* key, bool& out, const std::string& where,
              std::vector<std::string>& problems) {
  if (!j.contains(key)) return false;
  if (j[key].is_boolean()) {
    out = j[key].get<bool>();
    return true;
  }
  problems.push_back(where + key + " has the value " + j[key].dump() + " (expected true or false)");
  return false;
}
}  // namespace

void SaveDataFields::overwriteFrom(const Json& j, std::vector<std::string>& problems) {
  if (!j.is_object()) {
    problems.push_back("the save is not a JSON object");
    return;
  }
  constexpr int kBig = 1 << 24;
  readInt(j, "RewardedStars", 0, kBig, RewardedStars, "", problems);
  readInt(j, "levelToPlay", 0, kBig, levelToPlay, "", problems);
  if (j.contains("totalLevels")) {
    const Json& arr = j["totalLevels"];
    if (!arr.is_array()) {
      problems.push_back("totalLevels is not a list");
    } else {
      std::vector<LevelSaveData> levels(arr.size());
      for (size_t i = 0; i < arr.size(); ++i) {
        std::string where = "totalLevels[" + std::to_string(i) + "].";
        if (!arr[i].is_object()) {
          problems.push_back(where.substr(0, where.size() - 1) + " is not an object");
          continue;
        }
        LevelSaveData& l = levels[i];
        readInt(arr[i], "starsAchieved", 0, 3, l.starsAchieved, where, problems);
        readBool(arr[i], "isVIP", l.isVIP, where, problems);
        readBool(arr[i], "hintGiven", l.hintGiven, where, problems);
        readBool(arr[i], "unlockedDirectly", l.unlockedDirectly, where, problems);
        int status = 0;
        if (readInt(arr[i], "levelStatus", 0, 2, status, where, problems))
          l.levelStatus = LevelStatus(status);
      }
      totalLevels = std::move(levels);
    }
  }
  readBool(j, "isInGameplay", isInGameplay, "", problems);
  readBool(j, "isOldUser", isOldUser, "", problems);
  if (j.contains("AllTags")) {
    const Json& arr = j["AllTags"];
    if (!arr.is_array()) {
      problems.push_back("AllTags is not a list");
    } else {
      std::vector<bool> tags;
      for (size_t i = 0; i < arr.size(); ++i) {
        if (arr[i].is_boolean()) {
          tags.push_back(arr[i].get<bool>());
        } else {
          problems.push_back("AllTags[" + std::to_string(i) + "] is not true or false");
          tags.push_back(false);
        }
      }
      AllTags = std::move(tags);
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
