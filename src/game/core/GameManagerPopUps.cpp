// GameManager: the pop-ups, each opened and closed by one rule of the table below, the revive
// countdown and the hint button.
#include "game/core/GameManager.h"

#include <algorithm>
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "game/core/GameManagerParts.h"
#include "game/core/LevelData.h"
#include "game/core/SaveSystem.h"
#include "game/core/VibrationManager.h"

using namespace engine;

namespace spruce {

using gm::isActive;
using gm::playSfx;
using gm::setActive;

// Each State(false) call applies its pop-up's own rule, so a held item can keep the skip, timer
// and pause panels open. The revive panel goes through closeRevive(), and only after a win,
// because ReviveState(false) ends in Fail().
void GameManager::closeOpenPopUps() {
  if (isActive(SkipPanel)) SkipState(false);
  if (isActive(TimerPanel)) TimerState(false);
  if (isActive(HintPanel)) HintState(false);
  if (isActive(HintRewardPanel)) HintRewardState(false);
  if (isActive(PausePanel)) PauseState(false);
  if (ending_ == Ending::Won && isActive(RevivePanel) && !closing(RevivePanel)) closeRevive();
}

// Sound and haptic are separate safely() steps, so a failing sound does not cost the haptic.
void GameManager::clickFeedback() {
  safely("click", [] {
    if (AudioController* a = AudioController::instance.get()) a->PlayUiClickSfx();
  });
  safely("haptics", [] {
    if (VibrationManager* v = VibrationManager::instance.get()) v->MediumImpact();
  });
}

// The body grows from nothing to full size in half a second, with the slight overshoot of OutBack.
// Without a body the panel just appears; play is paused either way.
void GameManager::openPopUp(const Ref<GameObject>& panel, const Ref<GameObject>& body) {
  setClosing(panel, false);  // the open kills a close under way
  setActive(panel, true);
  if (GameObject* b = body.get()) {
    Tweens::kill(&b->transform());
    b->transform().setLocalScale({0, 0, 1});
    Tweens::scale(&b->transform(), 1.0f, 0.5f).setEase(Ease::OutBack);
  }
  isPaused = true;
}

// Shrinks the body for half a second, then switches the panel off; without a body it goes off at
// once. The order differs: with a body whenClosed runs while the panel is still on, without one
// the panel is off first.
void GameManager::closePopUp(const Ref<GameObject>& panel, const Ref<GameObject>& body,
                             std::function<void()> whenClosed) {
  GameObject* b = body.get();
  if (!b) {
    setActive(panel, false);
    if (whenClosed) whenClosed();
    return;
  }
  Tweens::kill(&b->transform());
  b->transform().setLocalScale({1, 1, 1});
  // The tween ends after this call has returned, so its callback holds its own references and
  // checks the manager again.
  Ref<GameObject> p = panel;
  Ref<GameManager> self = this;
  setClosing(panel, true);
  Tweens::scale(&b->transform(), 0.0f, 0.5f)
      .setEase(Ease::InBack)
      .onComplete([self, p, whenClosed] {
        if (GameManager* g = self.get()) g->setClosing(p, false);
        if (whenClosed) whenClosed();
        setActive(p, false);
      });
}

bool GameManager::closing(const Ref<GameObject>& panel) const {
  return panel && std::find(closing_.begin(), closing_.end(), panel) != closing_.end();
}

// Drops dead entries and the panel's own entry before adding, so a panel is listed at most once
// and a null one is not stored.
void GameManager::setClosing(const Ref<GameObject>& panel, bool on) {
  std::erase_if(closing_, [&panel](const Ref<GameObject>& p) { return !p || p == panel; });
  if (on && panel) closing_.push_back(panel);
}

void GameManager::popUpState(const Ref<GameObject>& panel, const Ref<GameObject>& body,
                             const PopUpRule& rule, bool open, const std::function<void()>& onOpen,
                             const std::function<void()>& whenClosed) {
  // Comes before the click, so a refused tap makes no sound and changes nothing; it holds for
  // closing as well as opening.
  if (rule.refusedWhileHeld && checkForDrag()) return;
  // A pop-up already on its way out is not closed again: no second sound, haptic or
  // medium-rectangle call, and its shrink is not restarted.
  if (!open && closing(panel)) return;
  if (rule.click) clickFeedback();
  if (open) {
    openPopUp(panel, body);
    if (onOpen) onOpen();
    if (rule.mrec) showMrec(true);
    return;
  }
  Ref<GameManager> self = this;
  bool resumeWhenClosed = rule.resumeWhenClosed;
  closePopUp(panel, body, [self, resumeWhenClosed, whenClosed] {
    if (!self) return;
    // Play resumes before whenClosed, so the revive pop-up reaches Fail() with the pause already
    // lifted. A completed level is not resumed.
    if (resumeWhenClosed && !self->isComplete) self->isPaused = false;
    if (whenClosed) whenClosed();
  });
  // Play goes on while the body still shrinks: under kTimerRule isPaused drops here, under
  // kPauseRule only in the callback above, half a second later.
  if (!rule.resumeWhenClosed && !isComplete) isPaused = false;
  if (rule.mrec) showMrec(false);
}

// How each pop-up opens and closes: refused while an item is held, click sound and haptic,
// medium rectangle, and whether play resumes at once or when the body has shrunk.
namespace {
constexpr GameManager::PopUpRule kSkipRule{true, true, true, true};
constexpr GameManager::PopUpRule kPauseRule{true, true, true, true};
constexpr GameManager::PopUpRule kTimerRule{true, true, true, false};
// No drag check or click for the hint pop-ups: OpenHint() does both before it picks one of the
// two.
constexpr GameManager::PopUpRule kHintRule{false, false, true, false};
constexpr GameManager::PopUpRule kReviveRule{false, false, true, true};
constexpr GameManager::PopUpRule kRateUsRule{false, false, false, false};
}  // namespace

void GameManager::SkipState(bool open) {
  popUpState(SkipPanel, SkipPopUp, kSkipRule, open);
}

// The mute runs before popUpState() returns, so plain `this` is enough; the unmute waits for the
// shrink and needs a checked Ref.
void GameManager::PauseState(bool open) {
  Ref<GameManager> self = this;
  popUpState(
      PausePanel, PausePopUp, kPauseRule, open, [this] { muteSfxSources(true); },
      [self] {
        if (self) self->muteSfxSources(false);
      });
}

void GameManager::TimerState(bool open) {
  popUpState(TimerPanel, TimerPopUp, kTimerRule, open);
}
void GameManager::HintState(bool open) {
  popUpState(HintPanel, HintPopUp, kHintRule, open);
}
void GameManager::HintRewardState(bool open) {
  popUpState(HintRewardPanel, HintRewardPopUp, kHintRule, open);
}
void GameManager::RateUsState(bool open) {
  popUpState(RateUsPanel, RateUsPopUp, kRateUsRule, open);
}

// Either direction stops the running countdown first, so a reopened pop-up counts from 5 again and
// two routines do not write the same label.
void GameManager::ReviveState(bool open) {
  stopRoutine(revCo);
  revCo = {};
  Ref<GameManager> self = this;
  Ref<GameObject> panel = RevivePanel;
  popUpState(
      RevivePanel, RevivePopUp, kReviveRule, open,
      [this] { revCo = startRoutine(reviveCountdown()); },
      [self, panel] {
        // With a body this callback runs before closePopUp() hides the panel, so the panel is
        // hidden here, ahead of Fail().
        setActive(panel, false);
        if (self) self->Fail();  // nothing once the play has ended
      });
}

// Takes the pop-up away without the Fail() that ReviveState(false) leads to, and leaves isPaused
// as it was.
void GameManager::closeRevive() {
  stopRoutine(revCo);
  revCo = {};
  shrinkRevive();
  showMrec(false);
}

// Shared with the revive reward, which lifts the pause itself. Marking the panel as closing makes
// popUpState() ignore a further close and closeOpenPopUps() pass it by.
void GameManager::shrinkRevive() {
  if (GameObject* b = RevivePopUp.get()) {
    Tweens::kill(&b->transform());
    b->transform().setLocalScale({1, 1, 1});
    Ref<GameObject> panel = RevivePanel;
    Ref<GameManager> self = this;
    setClosing(panel, true);
    Tweens::scale(&b->transform(), 0.0f, 0.5f).setEase(Ease::InBack).onComplete([self, panel] {
      if (GameManager* g = self.get()) g->setClosing(panel, false);
      setActive(panel, false);
    });
  } else {
    setActive(RevivePanel, false);
  }
}

// Shows "Revive (5)" down to "Revive (1)" for a second each, then plain "Revive". Only the label
// changes: the end of the count does not close the pop-up.
Routine GameManager::reviveCountdown() {
  for (int k = 5; k >= 1; --k) {
    if (Text* t = ReviveTimerTxt.get()) t->text = "Revive (" + std::to_string(k) + ")";
    co_await wait(1.0);
  }
  if (Text* t = ReviveTimerTxt.get()) t->text = "Revive";
}

void GameManager::OpenHint() {
  if (checkForDrag()) return;
  clickFeedback();
  SaveSystem* s = SaveSystem::Instance.get();
  // No save, or an empty slot list, counts as not given: the offer opens instead of the picture.
  bool given = s && !s->DataFields.totalLevels.empty() &&
               s->DataFields.totalLevels[size_t(playedSlot())].hintGiven;
  if (!given) {
    HintState(true);
    return;
  }
  showHintPicture();
  HintRewardState(true);
  setActive(HintBtnAd, false);
}

void GameManager::showHintPicture() {
  Image* img = HintPlaceholder.get();
  if (!img) return;
  const LevelData* level = currentLevel.get();
  // With two sprites, HintNumber 0 and 1 show a picture; 2 or a negative number falls through to
  // the error.
  if (level && HintNumber >= 0 && HintNumber < int(level->HintSprites.size()) &&
      level->HintSprites[size_t(HintNumber)]) {
    img->sprite = level->HintSprites[size_t(HintNumber)];
    return;
  }
  // Cleared so that a picture set earlier is not shown as this hint.
  img->sprite = nullptr;
  Log::error("Hint " + std::to_string(HintNumber) + " has no picture in level " +
             std::to_string(currentLevelNo) + "; the hint pop-up shows none");
}

}  // namespace spruce
