#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Fields;
}

namespace spruce {

enum class LevelStatus { Locked = 0, Unlocked = 1, Played = 2 };

// One menu slot's saved state.
struct LevelSaveData {
  int starsAchieved = 0;  // 0..3, never goes down
  bool isVIP = false;     // star-gated slot (initial data only)
  bool hintGiven = false;
  bool unlockedDirectly = false;
  LevelStatus levelStatus = LevelStatus::Locked;

  void fields(engine::Fields& f);
};

// The saved progress: the save file's content, its keys in this order.
struct SaveDataFields {
  int RewardedStars = 0;
  int levelToPlay = 0;
  std::vector<LevelSaveData> totalLevels;
  bool isInGameplay = false;
  bool isOldUser = false;
  std::vector<bool> AllTags;

  void fields(engine::Fields& f);

  // The save file's JSON (keys in declaration order).
  nlohmann::ordered_json toJson() const;
  // A tag list longer than this is damaged (the game keeps one tag a slot).
  static constexpr size_t kMaxTags = 1024;

  // Overwrites the fields whose keys the JSON has; missing keys keep their value, unknown keys
  // are ignored. A list is read entry by entry over the entries already there, so a missing or
  // damaged entry (or key of one) keeps the value it had. A value of the wrong type or out of
  // range keeps its old value, with a line in `problems` naming the field and what is wrong
  // ("levelToPlay: text where a number belongs"). A slot list longer than `maxSlots` or a tag
  // list longer than kMaxTags is damaged: only the entries that fit are read.
  void overwriteFrom(const nlohmann::json& j, size_t maxSlots, std::vector<std::string>& problems);
};

// The progression rules of the game scene.
struct Progression {
  // RewardedStars plus every slot's stars.
  static int totalStars(const SaveDataFields& d);
  // After a win on `slot` (before its stars are added) or a granted direct skip; without a
  // slot, on levelToPlay.
  static void levelUpdate(SaveDataFields& d, int slot, int vipStarThreshold);
  static void levelUpdate(SaveDataFields& d, int vipStarThreshold) {
    levelUpdate(d, d.levelToPlay, vipStarThreshold);
  }
  // The slot to play after the complete panel's Next from `slot` (levelToPlay without one), or
  // nullopt for the menu (levelToPlay is then left unchanged).
  static std::optional<int> nextSlot(const SaveDataFields& d, int slot);
  static std::optional<int> nextSlot(const SaveDataFields& d) { return nextSlot(d, d.levelToPlay); }
};

}  // namespace spruce
