// GameManager: the scene's start, loading the level for the played slot, and the level timer.
#include "game/core/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/Prefs.h"
#include "engine/data/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "game/core/GameManagerParts.h"
#include "game/core/GameRules.h"
#include "game/core/Keys.h"
#include "game/core/LevelData.h"
#include "game/core/SaveSystem.h"
#include "game/core/Statics.h"
#include "game/core/VibrationManager.h"
#include "game/services/RemoteManager.h"

using namespace engine;

namespace spruce {

using gm::isActive;
using gm::playSfx;
using gm::setActive;

namespace {
std::string levelPath(int levelNo) {
  return "Levels/Level" + std::to_string(levelNo);
}
}  // namespace

Routine GameManager::startSequence() {
  Time::setTargetFrameRate(60);
  Statics::RecordFirstStartEvents();
  showMrec(false);
  LoadLevel();
  if (SaveSystem* s = SaveSystem::Instance.get()) s->DataFields.isInGameplay = true;
  // Makes this function a coroutine; it has no wait, so the level load and the gameplay flag
  // happen in one go.
  co_return;
}

int GameManager::playedSlot() const {
  SaveSystem* s = SaveSystem::Instance.get();
  if (!s) return 0;
  int count = int(s->DataFields.totalLevels.size());
  return (playedSlot_ >= 0 && playedSlot_ < count) ? playedSlot_ : 0;
}

int GameManager::GiveLevelAccordingToFirebase() {
  // Reads the saved slot, not playedSlot_. The fallback in LoadLevel therefore calls
  // levelNumberOfSlot(0) itself, as the saved slot still names the level that failed.
  return levelNumberOfSlot(SaveSystem::Instance ? SaveSystem::Instance->DataFields.levelToPlay : 0);
}

// Slots count from 0 and levels from 1. With a remote order of 3, 1, 2, slot 0 plays level 3; slot
// 3 is past the end of the order and plays level 4, as it would with no order at all.
int GameManager::levelNumberOfSlot(int slot) const {
  RemoteManager* remote = RemoteManager::Instance.get();
  const LevelList* order = remote ? remote->levelListIfAny() : nullptr;
  const std::vector<int>* levels = order ? &order->Levels : nullptr;
  if (!levels || slot < 0 || slot >= int(levels->size())) return slot + 1;
  int n = (*levels)[size_t(slot)];
  if (n < 1 || n > rules::kLevelCount) {
    Log::warning("Remote level order names level " + std::to_string(n) + " for slot " +
                 std::to_string(slot) + "; playing level " + std::to_string(slot + 1));
    return slot + 1;
  }
  return n;
}

// On each failure the caller gets null and a text for its log message.
LevelData* GameManager::instantiateLevel(const std::string& path, std::string& why) {
  auto tpl = Template::load(path, &why);
  if (!tpl) return nullptr;
  GameObject* root = Templates::instantiateOne(world(), *tpl);
  if (!root) {
    why = "it makes no objects";
    return nullptr;
  }
  if (LevelData* level = root->getComponent<LevelData>()) return level;
  why = "its root has no LevelData";
  // The objects are already in the scene by now; left there, they would stand beside the level
  // that LoadLevel tries next.
  world().destroy(root);
  return nullptr;
}

// Settles the slot first, then level number, template, time and timer, since each step uses the
// one before. A failed template is retried once with slot 0, unless slot 0 was the one that
// failed.
void GameManager::LoadLevel() {
  SaveSystem* save = SaveSystem::Instance.get();
  if (save) {
    auto& d = save->DataFields;
    if (d.levelToPlay >= int(d.totalLevels.size()) || d.levelToPlay < 0) {
      Log::warning("The saved slot " + std::to_string(d.levelToPlay) + " is past the " +
                   std::to_string(d.totalLevels.size()) + " slots; playing slot 0");
      // An out-of-range slot is corrected in the save data itself, unlike the template fallback
      // further down, which changes only playedSlot_.
      d.levelToPlay = 0;
    }
  }
  playedSlot_ = save ? save->DataFields.levelToPlay : 0;
  levelStartTime = float(Time::time());
  currentLevelNo = GiveLevelAccordingToFirebase();

  std::string path = levelPath(currentLevelNo);
  std::string why;
  LevelData* level = instantiateLevel(path, why);
  if (!level && playedSlot_ != 0) {
    // Slot 0 is played instead; the saved slot stays, so the player's place comes back once
    // the template is mended.
    Log::error("Level template " + path + " cannot be played (" + why + "); playing slot 0");
    playedSlot_ = 0;
    // The number has to follow the slot, because the remote time, the start event and the rating
    // prompt below are all chosen by it.
    currentLevelNo = levelNumberOfSlot(0);
    path = levelPath(currentLevelNo);
    why.clear();
    level = instantiateLevel(path, why);
  }
  if (!level)
    Log::error("Level template " + path + " cannot be played (" + why +
               "); there is no level to play");
  Temp = level;
  currentLevel = level;

  RemoteManager* remote = RemoteManager::Instance.get();
  const TimerData* times = remote ? remote->timerListIfAny() : nullptr;
  // Level 5 takes its time from Times[4]. An entry of 0 or less is refused, as the countdown would
  // run out on its first counted second.
  const int index = currentLevelNo - 1;
  bool timeSet = false;
  if (times && index >= 0 && index < int(times->Times.size())) {
    const int t = times->Times[size_t(index)];
    if (t > 0) {
      timeLeft = t;
      timeSet = true;
    } else {
      Log::warning("Remote time " + std::to_string(t) + " s for level " +
                   std::to_string(currentLevelNo) + " is not a time; using the level's own");
    }
  }
  if (!timeSet) {
    if (LevelData* l = currentLevel.get()) {
      timeLeft = l->levelTime;
    } else {
      Log::error("Level Data Not Found For Timer");
      timeLeft = 180;
    }
  }
  if (level)
    timerRoutine_ = startRoutine(StartTimer());
  else
    setTimerText(timeLeft);  // no clock runs over an empty scene
  RecordLevelStartEvent();
  if (save && playedSlot() < int(save->DataFields.totalLevels.size()) &&
      save->DataFields.totalLevels[size_t(playedSlot())].hintGiven)
    setActive(HintBtnAd, false);
  if (currentLevelNo == rules::kRatingPromptLevel && Prefs::getInt(keys::kRateUsStatus, 0) == 0) {
    // Stored before the prompt opens, so a later load of this level finds 1 and does not ask
    // again.
    Prefs::setInt(keys::kRateUsStatus, 1);
    RateUsState(true);
  }
  StepNumber = 1;
}

void GameManager::setTimerText(int seconds) {
  if (Text* t = TimerTxt.get()) t->text = timerText(seconds);
}

// One pass per second. While paused or before the first touch it only refreshes the text. The
// decrement comes before the display, so a level of 60 s shows 00:59 on its first counted pass.
Routine GameManager::StartTimer() {
  while (true) {
    if (isComplete || ended()) co_return;
    if (isPaused || !isTimerStarted) {
      setTimerText(timeLeft);
      co_await wait1sec;
      continue;
    }
    timeLeft -= 1;
    int t = timeLeft;
    // The flag limits the warning to one per approach to 10 s. It is cleared below 4 s, so a play
    // that gains time after that point is warned again.
    if (t == 10 && !vibrationGiven) {
      vibrationGiven = true;
      safely("haptics", [] {
        if (VibrationManager* v = VibrationManager::instance.get()) {
          v->HeavyImpact();
          v->VibrationCore();
        }
      });
      if (GameObject* b = TimerBtn.get()) {
        // Removing the old pulse and resetting the scale makes the new one swing between 1 and
        // 1.15, not from wherever the last one stopped.
        Tweens::kill(&b->transform());
        b->transform().setLocalScale({1, 1, 1});
        Tweens::scale(&b->transform(), 1.15f, 0.4f).setLoops(-1, LoopType::Yoyo);
      }
    }
    if (t < 4) vibrationGiven = false;
    if (t <= 10) playSfx(2, 0);
    if (t <= 0 && !isComplete && !ended()) {
      timeLeft = 0;
      ReviveState(true);
      setSfxSources(false);
      releaseDrags();
      // The routine ends when time runs out, so counting on after a revive takes a newly started
      // StartTimer.
      co_return;
    }
    setTimerText(t);
    co_await wait1sec;
  }
}

void GameManager::stopTimerPulse() {
  if (GameObject* b = TimerBtn.get()) {
    // The pulse repeats without end; if it were not killed first, it would overwrite the scale set
    // below.
    Tweens::kill(&b->transform());
    b->transform().setLocalScale({1, 1, 1});
  }
}

}  // namespace spruce
