#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/Keys.h"
#include "game/core/SaveData.h"

namespace spruce {

// Keeps the player's progress for the whole run: reads SaveData.json once at start-up (making
// it from the initial record on the first run) and writes it after that read and whenever the
// app is paused, resumed or quit.
class SaveSystem : public engine::Component {
  SPRUCE_COMPONENT(SaveSystem, engine::Component)

  static inline engine::Ref<SaveSystem> Instance;
  static constexpr const char* DaysPassed = keys::kDailyCheck;

  std::string path;
  int VipStarThreshold = 20;
  int totalExpectedLevels = 34;
  SaveDataFields DataFields;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;
  void onDestroy() override;

  int GiveTotalStars() const { return Progression::totalStars(DataFields); }
  int GetCurrentLevel() const;
  bool CheckFirstFiveLevelsArePlayed() const { return firstPlayed(5); }
  bool CheckFirstTenLevelsArePlayed() const { return firstPlayed(10); }

  void LoadJSON();
  void CreateJSON();
  void EnsureAllLevelsExist();
  void SaveJSON();

  // The local date and time as the game writes it ("MM/dd/yyyy HH:mm:ss").
  static std::string nowText();

 private:
  bool firstPlayed(int n) const;
  bool saveBlocked_ = false;  // the file on disk could not be read or moved aside
  // The record's slots as the template gives them, before the file is read: a save with fewer
  // slots is padded from these, never from blank entries that would lose the VIP gates.
  std::vector<LevelSaveData> initialLevels_;
  // A save may have as many slots as the record or as the game expects, whichever is more.
  size_t slotLimit() const;
};

}  // namespace spruce
