// The game scene's controller: registration, template fields, lifecycle, and the end of a play
// (Complete, the complete panel with its stars, Fail), the level's held things and sounds.
#include "game/core/GameManager.h"

#include <algorithm>
#include <cmath>
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "game/core/GameManagerParts.h"
#include "game/core/GameRules.h"
#include "game/core/HeldThing.h"
#include "game/core/Keys.h"
#include "game/core/LevelData.h"
#include "game/core/SaveSystem.h"
#include "game/core/Statics.h"
#include "game/services/AdCaller.h"
#include "game/services/AdsManager.h"

using namespace engine;

namespace spruce {

using gm::isActive;
using gm::playSfx;
using gm::setActive;

SPRUCE_REGISTER(GameManager, m("EnableMainBtns", &GameManager::EnableMainBtns);
                m("Complete", &GameManager::Complete);
                m("CompleteInner", &GameManager::CompleteInner); m("Fail", &GameManager::Fail);
                m("SkipState", &GameManager::SkipState); m("PauseState", &GameManager::PauseState);
                m("TimerState", &GameManager::TimerState); m("HintState", &GameManager::HintState);
                m("HintRewardState", &GameManager::HintRewardState);
                m("ReviveState", &GameManager::ReviveState);
                m("RateUsState", &GameManager::RateUsState); m("OpenHint", &GameManager::OpenHint);
                m("OpenSkip", &GameManager::OpenSkip); m("CloseSkip", &GameManager::CloseSkip);
                m("OpenPause", &GameManager::OpenPause); m("ClosePause", &GameManager::ClosePause);
                m("OpenTimer", &GameManager::OpenTimer); m("CloseTimer", &GameManager::CloseTimer);
                m("CloseHint", &GameManager::CloseHint);
                m("CloseHintReward", &GameManager::CloseHintReward);
                m("DeclineRevive", &GameManager::DeclineRevive);
                m("CloseRateUs", &GameManager::CloseRateUs); m("Skip", &GameManager::Skip);
                m("SkipDirectly", &GameManager::SkipDirectly); m("Revive", &GameManager::Revive);
                m("Hint", &GameManager::Hint); m("AddMoreTimer", &GameManager::AddMoreTimer);
                m("Next", &GameManager::Next); m("NextWithoutAd", &GameManager::NextWithoutAd);
                m("Home", &GameManager::Home); m("HomeFromPause", &GameManager::HomeFromPause);
                m("HomeFromFail", &GameManager::HomeFromFail);
                m("HomeFromComplete", &GameManager::HomeFromComplete);
                m("RestartFromFail", &GameManager::RestartFromFail);
                m("RestartFromComplete", &GameManager::RestartFromComplete);)

void GameManager::fields(Fields& f) {
  Super::fields(f);
  f("mainCamera", mainCamera);
  f("TimerTxt", TimerTxt);
  f("CompletionHeart", CompletionHeart);
  f("shineParticle", shineParticle);
  f("MainPanelGraphicRaycaster", MainPanelGraphicRaycaster);
  f("MainBtns", MainBtns);
  f("TimerBtn", TimerBtn);
  f("CompletePanel", CompletePanel);
  f("Complete_Img", Complete_Img);
  f("CompleteParticles", CompleteParticles);
  f("CompleteTitles", CompleteTitles);
  f("Stars", Stars);
  f("FailPanel", FailPanel);
  f("Fail_Img", Fail_Img);
  f("SkipPanel", SkipPanel);
  f("SkipPopUp", SkipPopUp);
  f("PausePanel", PausePanel);
  f("PausePopUp", PausePopUp);
  f("RateUsPanel", RateUsPanel);
  f("RateUsPopUp", RateUsPopUp);
  f("HintPanel", HintPanel);
  f("HintPopUp", HintPopUp);
  f("HintRewardPanel", HintRewardPanel);
  f("HintRewardPopUp", HintRewardPopUp);
  f("HintBtnAd", HintBtnAd);
  f("HintPlaceholder", HintPlaceholder);
  f("TimerPanel", TimerPanel);
  f("TimerPopUp", TimerPopUp);
  f("RevivePanel", RevivePanel);
  f("RevivePopUp", RevivePopUp);
  f("ReviveTimerTxt", ReviveTimerTxt);
}

void GameManager::awake() {
  instance = this;
}

void GameManager::onDestroy() {
  // When a newer manager has already put itself in `instance` during awake(), the old one's
  // destruction must not clear it.
  if (instance.get() == this) instance.reset();
}

void GameManager::start() {
  startRoutine(startSequence());
}

std::string GameManager::timerText(int seconds) {
  // Without this, the remainders below would be negative and print minus signs. At the other end
  // whole days drop out: 86465 s is one day and 65 s, and reads "01:05".
  if (seconds < 0) seconds = 0;
  // The hours component of a time span (days are not shown).
  int h = (seconds / 3600) % 24, m = (seconds / 60) % 60, s = seconds % 60;
  char buf[32];
  if (h >= 1)
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, s);
  else
    std::snprintf(buf, sizeof buf, "%02d:%02d", m, s);
  return buf;
}

void GameManager::EnableMainBtns() {
  for (auto& b : MainBtns) setActive(b, true);
  // StartTimer polls this flag once a second, so the countdown begins at its next pass, not at the
  // press itself.
  isTimerStarted = true;
}

void GameManager::showMrec(bool show) {
  safely("medium rectangle", [show] {
    if (AdsManager* a = AdsManager::instance.get())
      show ? a->ShowMRECBanner() : a->HideMRECBanner();
  });
}

void GameManager::requestInterstitial() {
  safely("interstitial", [] {
    if (AdCaller* a = AdCaller::instance.get()) a->ShowIntersitial();
  });
}

// Every walk over the level's lists stops at its first empty entry.
void GameManager::setSfxSources(bool enabled) {
  // LoadLevel leaves currentLevel empty when no level template could be played, so each walk over
  // the level's lists checks it first.
  if (!currentLevel) return;
  for (auto& s : currentLevel->DisableSfxOnCompleteFail) {
    if (!s) break;
    s->setEnabled(enabled);
  }
}

void GameManager::muteSfxSources(bool mute) {
  if (!currentLevel) return;
  for (auto& s : currentLevel->DisableSfxOnCompleteFail) {
    if (!s) break;
    s->mute = mute;
  }
}

void GameManager::releaseDrags() {
  if (!currentLevel) return;
  for (const LevelData::HeldList& list : currentLevel->heldLists())
    for (HeldThing* thing : list.things) {
      if (!thing) break;
      // Called without asking isHeld() first, so an endHold() implementation has to accept a thing
      // that nobody is holding.
      thing->endHold();
    }
}

// Tells whether something in the level is being held, going through the lists in the order
// heldLists() gives them. The first match decides, and no level means nothing is held.
bool GameManager::checkForDrag() const {
  if (!currentLevel) return false;
  for (const LevelData::HeldList& list : currentLevel->heldLists())
    for (HeldThing* thing : list.things) {
      if (!thing) {
        // An empty entry has two meanings, chosen per list: with emptyEntryEndsCheck the whole
        // check answers false and later lists are not looked at; otherwise only the rest of this
        // list is skipped.
        if (list.emptyEntryEndsCheck) return false;
        break;
      }
      // For a list with countsOnlyActiveObjects, a held thing whose object is switched off does
      // not count.
      if (thing->isHeld() && (!list.countsOnlyActiveObjects || thing->heldObject().activeSelf()))
        return true;
    }
  return false;
}

void GameManager::Complete() {
  // A play ends once: a level's last step firing twice, or a win after the play failed, does
  // nothing.
  if (ended()) return;
  // Comes first so that ended() is true for everything after it: a second Complete or a late Fail
  // returns at once, and StartTimer leaves its loop at its next pass.
  markWon();
  isComplete = true;
  isPaused = true;
  // The complete panel appears only about 2 s later; until then the main panel must not take
  // clicks.
  if (GraphicRaycaster* r = MainPanelGraphicRaycaster.get()) r->setEnabled(false);
  stopTimerPulse();
  closeOpenPopUps();
  RecordLevelCompleteEvent();
  DisableDragsOnComplete();
  startRoutine(completionRoutine());
}

// Spreads the win over time: sound and particles at once, the interstitial request after 1 s from
// a certain level number on, and the complete panel after 2 s. It relies on Complete having set
// the ending and paused play beforehand.
Routine GameManager::completionRoutine() {
  playSfx(2, 4);
  setActive(CompleteParticles, true);
  co_await wait(1.0);
  if (currentLevelNo >= rules::kFirstLevelWithInterstitials) requestInterstitial();
  // Complete has closed the pop-ups once already; this catches one that opened during the first
  // wait.
  closeOpenPopUps();
  co_await wait(1.0);
  CompleteInner();
}

void GameManager::DisableDragsOnComplete() {
  setSfxSources(false);
  releaseDrags();
}

void GameManager::LevelUpdate() {
  if (SaveSystem* s = SaveSystem::Instance.get())
    Progression::levelUpdate(s->DataFields, playedSlot(), s->VipStarThreshold);
}

// Shows the result and stores it. It is also registered by name, so it can run without Complete
// before it; that is why it sets isComplete and isPaused again and asks ended() before relying on
// hintAtWin_.
void GameManager::CompleteInner() {
  showMrec(true);
  isComplete = true;
  isPaused = true;
  setActive(CompletePanel, true);
  if (Image* img = Complete_Img.get())
    if (currentLevel) img->sprite = currentLevel->CompleteIcon;
  playSfx(3, 2);
  LevelUpdate();
  // `shown` is the rating of this play, while the record keeps the best one. A play with a hint on
  // a slot that already has 3 stars shows 2, and max(3, 2) leaves 3 stored. A skip is tested
  // first, so it gives 1 even if a hint or extra time was used too.
  int shown = 3;
  if (SaveSystem* s = SaveSystem::Instance.get(); s && !s->DataFields.totalLevels.empty()) {
    LevelSaveData& r = s->DataFields.totalLevels[size_t(playedSlot())];
    if (isSkipped) {
      r.starsAchieved = std::max(r.starsAchieved, 1);
      shown = 1;
    } else if ((ended() ? hintAtWin_ : r.hintGiven) || timerGiven) {
      r.starsAchieved = std::max(r.starsAchieved, 2);
      shown = 2;
    } else {
      r.starsAchieved = 3;
    }
  }
  // Has to follow the star update above, or the file would hold the slot's previous rating.
  saveProgress();
  for (int i = 0; i < int(Stars.size()); ++i)
    if (i < shown) setActive(Stars[size_t(i)], true);
  // Titles are exclusive, so all go off before one comes on: 2 stars pick CompleteTitles[1]. Stars
  // add up instead, and those beyond `shown` are left as they are.
  for (auto& t : CompleteTitles) setActive(t, false);
  if (shown - 1 < int(CompleteTitles.size())) setActive(CompleteTitles[size_t(shown - 1)], true);
  setSfxSources(false);
  closeOpenPopUps();
  recordPlaytime();
}

// The start time is set in LoadLevel. A load at 12.25 s and an end at 95.75 s differ by 83.5,
// which is sent as 83.
void GameManager::recordPlaytime() {
  // Whole seconds since the template's load, pauses included.
  levelEndTime = float(Time::time());
  safely("play-time event", [this] {
    Statics::GA_DesignEventValue(keys::kPlaytimePrefix + std::to_string(currentLevelNo),
                                 std::trunc(levelEndTime - levelStartTime));
  });
}

void GameManager::Fail() {
  if (ended()) return;
  // Set before anything else, so a Complete that arrives while the fail panel is up does nothing.
  // isComplete stays false here; StartTimer stops because it checks ended() as well.
  ending_ = Ending::Failed;
  showMrec(true);
  isPaused = true;
  setActive(FailPanel, true);
  if (Image* img = Fail_Img.get())
    if (currentLevel) img->sprite = currentLevel->FailIcon;
  playSfx(3, 1);
  setSfxSources(false);
  RecordLevelFailEvent();
  stopTimerPulse();
}

void GameManager::RecordLevelStartEvent() {
  Statics::RecordLevelEventOnce(Statics::LevelEvent::Start, currentLevelNo);
}
void GameManager::RecordLevelCompleteEvent() {
  Statics::RecordLevelEventOnce(Statics::LevelEvent::Complete, currentLevelNo);
}
void GameManager::RecordLevelFailEvent() {
  Statics::RecordLevelEventOnce(Statics::LevelEvent::Fail, currentLevelNo);
}

// Fixes the outcome and copies the slot's hint flag at this moment. After Complete, CompleteInner
// runs about 2 s later and rates the play by this copy instead of the record, which may have
// changed by then.
void GameManager::markWon() {
  ending_ = Ending::Won;
  // A hint bought after the win limits the slot's later plays, not this one.
  SaveSystem* s = SaveSystem::Instance.get();
  // The empty test must precede the index, since playedSlot() answers 0 even when there are no
  // records.
  hintAtWin_ = s && !s->DataFields.totalLevels.empty() &&
               s->DataFields.totalLevels[size_t(playedSlot())].hintGiven;
}

void GameManager::saveProgress() {
  // Progress reaches the disk as soon as it changes, so a crash or a kill cannot lose a win.
  if (SaveSystem* s = SaveSystem::Instance.get()) s->SaveJSON();
}

}  // namespace spruce
