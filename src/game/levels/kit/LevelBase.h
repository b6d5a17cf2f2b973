#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "game/core/LevelData.h"

namespace spruce {

// What every level class shares: its music and clips, its theme word, the start (music, hint 0,
// the once-per-install start event, the skip hook), step events, hints and the finish that runs
// LevelComplete at most once per play. A level derives from it, names its theme word and writes
// its own steps.
class LevelBase : public LevelData {
  SPRUCE_COMPONENT(LevelBase, LevelData)

  std::shared_ptr<engine::AudioClip> level_BG_Music;
  std::vector<std::shared_ptr<engine::AudioClip>> AllClips;

  void fields(engine::Fields& f) override;
  // What every level's template needs: each drag of the level listed in `AllDrags`, each rub
  // tool in `AllDrags2` (the game ends holds only on those), and each looping sound source in
  // `DisableSfxOnCompleteFail` (the game silences only those at the time-out and the finish).
  void validate(std::vector<std::string>& problems) const override;

  // The word in every analytics name of the level ("Cookie"), and the one in its stored keys
  // (the same but for level 21).
  virtual std::string themeWord() const = 0;
  virtual std::string keyWord() const { return themeWord(); }

  // Once per install: themeWord + "Start" / "Complete", guarded by a stored key.
  void RecordLevelStartEvent();
  void RecordLevelCompleteEvent();
  // The theme complete event, then the game manager's Complete; runs once per play however
  // often it is called.
  virtual void LevelComplete();
  bool levelCompleteRan() const { return levelCompleteRan_; }
  // AllClips[clip] on effect source `source` after `delay`; a bad index logs and plays nothing.
  void playClip(int source, int clip, float delay = 0) const;
  // A step's heart at a world point with the shine there, or the shine alone.
  void HeartCompletion(engine::Vec3 targetPos) const;
  void ShineCompletion(engine::Vec3 targetPos) const;

 protected:
  // The common start: the level's music, hint 0 (and step 1 for the levels that count steps),
  // the theme start event, and RecordLevelCompleteEvent as the skip hook (replacing an earlier
  // level's).
  void beginLevel(bool countsSteps = false);
  // Design event themeWord + "_Step" + part + "_Comp".
  void sendStepEvent(std::string_view part) const;
  void setHint(int n) const;
  void setStepNumber(int n) const;
  // The last step is done: the game manager's complete and paused flags set at once when
  // `lockPlay` (every drag and tap stops), and the finish after `delay` seconds by its name
  // (a level that spells it its own way passes its name).
  void finishLevel(float delay, bool lockPlay = true,
                   const std::string& finishName = "LevelComplete");

 private:
  bool levelCompleteRan_ = false;
};

}  // namespace spruce
