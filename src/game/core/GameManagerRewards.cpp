// GameManager: the rewarded actions, requested through the ads service and granted one second
// after the reward arrives.
#include "game/core/GameManager.h"

#include <cmath>
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "game/core/GameManagerParts.h"
#include "game/core/Keys.h"
#include "game/core/LevelData.h"
#include "game/core/SaveSystem.h"
#include "game/core/Statics.h"
#include "game/services/AdsManager.h"

using namespace engine;

namespace spruce {

using gm::isActive;
using gm::playSfx;
using gm::setActive;

namespace {
// The callback can arrive after the manager is gone, so it holds a Ref and drops the reward then.
// An error thrown while requesting is logged and play goes on.
void request(GameManager* gm, void (GameManager::*reward)()) {
  Ref<GameManager> self = gm;
  safely("rewarded ad", [&] {
    if (AdsManager* a = AdsManager::instance.get())
      a->RequestRewardedAd([self, reward] {
        if (GameManager* g = self.get()) (g->*reward)();
      });
  });
}
}  // namespace

void GameManager::Skip() {
  request(this, &GameManager::SkipReward);
}
void GameManager::SkipDirectly() {
  request(this, &GameManager::SkipDirectlyReward);
}
void GameManager::Revive() {
  request(this, &GameManager::ReviveReward);
}
void GameManager::Hint() {
  request(this, &GameManager::HintReward);
}
void GameManager::AddMoreTimer() {
  request(this, &GameManager::AddMoreTimerReward);
}

// This and the four below only start the wait. The grant itself checks ended(), because the play
// can end between the reward and the grant.
void GameManager::SkipReward() {
  startRoutine(after(kGrantDelay, &GameManager::SkipReward1SecDelay));
}
void GameManager::SkipDirectlyReward() {
  startRoutine(after(kGrantDelay, &GameManager::SkipDirectlyReward1SecDelay));
}
void GameManager::ReviveReward() {
  startRoutine(after(kGrantDelay, &GameManager::ReviveReward1SecDelay));
}
void GameManager::HintReward() {
  startRoutine(after(kGrantDelay, &GameManager::HintReward1SecDelay));
}
void GameManager::AddMoreTimerReward() {
  startRoutine(after(kGrantDelay, &GameManager::AddMoreTimerReward1SecDelay));
}

// A skip on level 7 sends "Skip_Lvl7_Rew", "Total_Reward_Lvl7" and "Rewards". All three share one
// safely() step, so a throw also drops those after it.
void GameManager::sendRewardEvents(const std::string& own) {
  safely("analytics", [&] {
    Statics::GA_CustomStringEvent(own);
    Statics::GA_CustomStringEvent(keys::kRewardsOfLevel + std::to_string(currentLevelNo));
    Statics::GA_CustomStringEvent(keys::kRewardsTotal);
  });
}

void GameManager::SkipReward1SecDelay() {
  const std::string own = keys::rewardId(keys::kSkipReward, currentLevelNo);
  // A grant that arrives after the play ended changes nothing but the record of the reward.
  if (ended()) {
    sendRewardEvents(own);
    return;
  }
  markWon();
  isSkipped = true;
  SkipState(false);
  PauseState(false);
  // The win sequence waits for kSkipPanelDelay, while the events below go out at once.
  startRoutine(after(kSkipPanelDelay, &GameManager::CompleteInner));
  RecordLevelCompleteEvent();
  if (OnSkipCalledEvent) OnSkipCalledEvent.invoke();
  if (GraphicRaycaster* r = MainPanelGraphicRaycaster.get()) r->setEnabled(false);
  sendRewardEvents(own);
}

// Unlike SkipReward1SecDelay(), this does not go through CompleteInner: it writes the result
// itself and leaves for the next slot.
void GameManager::SkipDirectlyReward1SecDelay() {
  const std::string own = keys::rewardId(keys::kSkipReward, currentLevelNo);
  if (ended()) {
    sendRewardEvents(own);
    return;
  }
  markWon();
  showMrec(false);
  isSkipped = isComplete = isPaused = true;
  LevelUpdate();
  if (SaveSystem* s = SaveSystem::Instance.get(); s && !s->DataFields.totalLevels.empty()) {
    auto& r = s->DataFields.totalLevels[size_t(playedSlot())];
    // Raises 0 stars to 1 and keeps a better earlier result: 3 stays 3.
    r.starsAchieved = std::max(r.starsAchieved, 1);
  }
  saveProgress();
  if (!Stars.empty()) setActive(Stars[0], true);
  RecordLevelCompleteEvent();
  if (OnSkipCalledEvent) OnSkipCalledEvent.invoke();
  sendRewardEvents(own);
  // Comes after the records are updated and saved, because the next slot is chosen from them; with
  // none to go to, this leads to the menu.
  NextWithoutAd();
  recordPlaytime();
}

void GameManager::ReviveReward1SecDelay() {
  const std::string own = keys::rewardId(keys::kReviveReward, currentLevelNo);
  if (ended()) {
    sendRewardEvents(own);
    return;
  }
  isPaused = false;
  timerGiven = true;
  timeLeft += 60;
  // The old timer routine is stopped before a new one starts, so that two do not run side by side.
  stopRoutine(timerRoutine_);
  timerRoutine_ = startRoutine(StartTimer());
  stopTimerPulse();
  // Not ReviveState(false), whose shrink would end in Fail() and undo the revive. This shrink
  // leaves isPaused alone, which is why it is cleared above.
  shrinkRevive();
  showMrec(false);
  stopRoutine(revCo);
  revCo = {};
  setSfxSources(true);
  sendRewardEvents(own);
}

void GameManager::HintReward1SecDelay() {
  const std::string own = keys::rewardId(keys::kHintReward, currentLevelNo);
  if (ended()) {
    // The hint stays bought for the slot's later plays; this play's end is not touched.
    markHintBought();
    sendRewardEvents(own);
    return;
  }
  showHintPicture();
  markHintBought();
  HintState(false);
  setActive(HintBtnAd, false);
  sendRewardEvents(own);
  // Has to follow HintState(false), which lifts the pause at once; the routine sets it again, so
  // play stays paused between the two pop-ups.
  startRoutine(hintPictureAfterDelay());
}

// Saved straight away, so later plays of the slot open the picture from OpenHint() without another
// offer. Without a save nothing is recorded.
void GameManager::markHintBought() {
  if (SaveSystem* s = SaveSystem::Instance.get(); s && !s->DataFields.totalLevels.empty()) {
    s->DataFields.totalLevels[size_t(playedSlot())].hintGiven = true;
    saveProgress();
  }
}

Routine GameManager::hintPictureAfterDelay() {
  isPaused = true;
  // As long as the offer's shrink, so the picture opens when the offer has gone.
  co_await wait(0.5);
  HintRewardState(true);
}

void GameManager::AddMoreTimerReward1SecDelay() {
  const std::string own = keys::rewardId(keys::kAddTimeReward, currentLevelNo);
  if (ended()) {
    sendRewardEvents(own);
    return;
  }
  timerGiven = true;
  // Only the remaining time grows, 12 seconds to 42 for example; unlike a revive, the timer
  // routine is not restarted.
  timeLeft += 30;
  stopTimerPulse();
  sendRewardEvents(own);
  TimerState(false);
}

// Both parameters are taken by value, so the coroutine keeps its own copies across the wait.
Routine GameManager::after(double seconds, void (GameManager::*step)()) {
  co_await wait(seconds);
  (this->*step)();
}

}  // namespace spruce
