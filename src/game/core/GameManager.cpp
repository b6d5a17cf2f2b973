#include "game/core/GameManager.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/Fields.h"
#include "engine/data/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "game/core/AudioController.h"
#include "game/core/BasicDrag.h"
#include "game/core/LevelData.h"
#include "game/core/SaveSystem.h"
#include "game/core/Statics.h"
#include "game/core/VibrationManager.h"
#include "game/frontend/LoadingManager.h"
#include "game/levels/level12/Lvl12TapPainter.h"
#include "game/scratch/PaintDragNew.h"
#include "game/services/AdCaller.h"
#include "game/services/AdsManager.h"
#include "game/services/RemoteManager.h"

using namespace engine;

namespace spruce {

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
                m("SkipReward1SecDelay", &GameManager::SkipReward1SecDelay);
                m("SkipDirectlyReward1SecDelay", &GameManager::SkipDirectlyReward1SecDelay);
                m("ReviveReward1SecDelay", &GameManager::ReviveReward1SecDelay);
                m("HintReward1SecDelay", &GameManager::HintReward1SecDelay);
                m("AddMoreTimerReward1SecDelay", &GameManager::AddMoreTimerReward1SecDelay);
                m("CompleteInnerAfterSkip", &GameManager::CompleteInner);
                m("Next", &GameManager::Next); m("NextWithoutAd", &GameManager::NextWithoutAd);
                m("Home", &GameManager::Home); m("HomeFromPause", &GameManager::HomeFromPause);
                m("HomeFromFail", &GameManager::HomeFromFail);
                m("HomeFromComplete", &GameManager::HomeFromComplete);
                m("RestartFromFail", &GameManager::RestartFromFail);
                m("RestartFromComplete", &GameManager::RestartFromComplete);)

namespace {
constexpr int kLevelCount = 34;

std::string levelPath(int levelNo) {
  return "Levels/Level" + std::to_string(levelNo);
}

void setActive(const Ref<GameObject>& g, bool on) {
  if (GameObject* o = g.get()) o->setActive(on);
}
bool isActive(const Ref<GameObject>& g) {
  return g && g->activeSelf();
}

template <class F>
void swallow(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::warning(std::string(what) + " failed: " + e.what());
  } catch (...) {
    Log::warning(std::string(what) + " failed");
  }
}

void playSfx(int source, int clip) {
  swallow("sound", [&] {
    if (AudioController* a = AudioController::instance.get()) a->PlaySfx(source, clip, 0);
  });
}
}  // namespace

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
  if (instance.get() == this) instance.reset();
}

void GameManager::start() {
  startRoutine(startSequence());
}

Routine GameManager::startSequence() {
  Time::setTargetFrameRate(60);
  Statics::RecordFirstStartEvents();
  showMrec(false);
  LoadLevel();
  if (SaveSystem* s = SaveSystem::Instance.get()) s->DataFields.isInGameplay = true;
  co_return;
}

int GameManager::playedSlot() const {
  SaveSystem* s = SaveSystem::Instance.get();
  if (!s) return 0;
  int count = int(s->DataFields.totalLevels.size());
  return (playedSlot_ >= 0 && playedSlot_ < count) ? playedSlot_ : 0;
}

int GameManager::GiveLevelAccordingToFirebase() {
  return levelNumberOfSlot(SaveSystem::Instance ? SaveSystem::Instance->DataFields.levelToPlay : 0);
}

int GameManager::levelNumberOfSlot(int slot) const {
  const std::vector<int>* levels = nullptr;
  try {
    if (RemoteManager* remote = RemoteManager::Instance.get()) levels = &remote->LevelList().Levels;
  } catch (const std::exception&) {
    levels = nullptr;  // no remote order fetched: slot + 1
  }
  if (!levels || slot < 0 || slot >= int(levels->size())) return slot + 1;
  int n = (*levels)[size_t(slot)];
  if (n < 1 || n > kLevelCount) {
    Log::warning("Remote level order names level " + std::to_string(n) + " for slot " +
                 std::to_string(slot) + "; playing level " + std::to_string(slot + 1));
    return slot + 1;
  }
  return n;
}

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
  world().destroy(root);
  return nullptr;
}

void GameManager::LoadLevel() {
  SaveSystem* save = SaveSystem::Instance.get();
  if (save) {
    auto& d = save->DataFields;
    if (d.levelToPlay >= int(d.totalLevels.size()) || d.levelToPlay < 0) {
      Log::warning("The saved slot " + std::to_string(d.levelToPlay) + " is past the " +
                   std::to_string(d.totalLevels.size()) + " slots; playing slot 0");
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

  bool timeSet = false;
  try {
    if (!RemoteManager::Instance) throw std::runtime_error("no remote manager");
    int t = RemoteManager::Instance->TimerList().Times.at(size_t(currentLevelNo - 1));
    if (t > 0) {
      timeLeft = t;
      timeSet = true;
    } else {
      Log::warning("Remote time " + std::to_string(t) + " s for level " +
                   std::to_string(currentLevelNo) + " is not a time; using the level's own");
    }
  } catch (...) {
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
  if (currentLevelNo == 29 && Prefs::getInt("RateUsStatus", 0) == 0) {
    Prefs::setInt("RateUsStatus", 1);
    RateUsState(true);
  }
  StepNumber = 1;
}

std::string GameManager::timerText(int seconds) {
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

void GameManager::setTimerText(int seconds) {
  if (Text* t = TimerTxt.get()) t->text = timerText(seconds);
}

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
    if (t == 10 && !vibrationGiven) {
      vibrationGiven = true;
      swallow("haptics", [] {
        if (VibrationManager* v = VibrationManager::instance.get()) {
          v->HeavyImpact();
          v->VibrationCore();
        }
      });
      if (GameObject* b = TimerBtn.get()) {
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
      co_return;
    }
    setTimerText(t);
    co_await wait1sec;
  }
}

void GameManager::EnableMainBtns() {
  for (auto& b : MainBtns) setActive(b, true);
  isTimerStarted = true;
}

void GameManager::stopTimerPulse() {
  if (GameObject* b = TimerBtn.get()) {
    Tweens::kill(&b->transform());
    b->transform().setLocalScale({1, 1, 1});
  }
}

void GameManager::showMrec(bool show) {
  swallow("medium rectangle", [show] {
    if (AdsManager* a = AdsManager::instance.get())
      show ? a->ShowMRECBanner() : a->HideMRECBanner();
  });
}

void GameManager::requestInterstitial() {
  swallow("interstitial", [] {
    if (AdCaller* a = AdCaller::instance.get()) a->ShowIntersitial();
  });
}

// Every walk over the level's lists stops at its first empty entry.
void GameManager::setSfxSources(bool enabled) {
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
  for (auto& d : currentLevel->AllDrags) {
    if (!d) break;
    d->endHold();
  }
  for (auto& d : currentLevel->AllDrags2) {
    if (!d) break;
    d->endHold();
  }
  for (auto& d : currentLevel->AllDrags3) {
    if (!d) break;
    d->endHold();
  }
}

bool GameManager::checkForDrag() const {
  if (!currentLevel) return false;
  for (auto& d : currentLevel->AllDrags) {
    if (!d) break;
    if (d->isDragging && d->gameObject().activeSelf()) return true;
  }
  for (auto& d : currentLevel->AllDrags2) {
    if (!d) break;
    if (d->isDragging && d->gameObject().activeSelf()) return true;
  }
  for (auto& d : currentLevel->AllDrags3) {
    if (!d) return false;
    if (d->isDragging) return true;
  }
  return false;
}

void GameManager::closeOpenPopUps() {
  if (isActive(SkipPanel)) SkipState(false);
  if (isActive(TimerPanel)) TimerState(false);
  if (isActive(HintPanel)) HintState(false);
  if (isActive(HintRewardPanel)) HintRewardState(false);
  if (isActive(PausePanel)) PauseState(false);
  if (ending_ == Ending::Won && isActive(RevivePanel) && !closing(RevivePanel)) closeRevive();
}

void GameManager::Complete() {
  // A play ends once: a level's last step firing twice, or a win after the play failed, does
  // nothing.
  if (ended()) return;
  markWon();
  isComplete = true;
  isPaused = true;
  if (GraphicRaycaster* r = MainPanelGraphicRaycaster.get()) r->setEnabled(false);
  stopTimerPulse();
  closeOpenPopUps();
  RecordLevelCompleteEvent();
  DisableDragsOnComplete();
  startRoutine(completionRoutine());
}

Routine GameManager::completionRoutine() {
  playSfx(2, 4);
  setActive(CompleteParticles, true);
  co_await wait(1.0);
  if (currentLevelNo > 1) requestInterstitial();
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

void GameManager::CompleteInner() {
  showMrec(true);
  isComplete = true;
  isPaused = true;
  setActive(CompletePanel, true);
  if (Image* img = Complete_Img.get())
    if (currentLevel) img->sprite = currentLevel->CompleteIcon;
  playSfx(3, 2);
  LevelUpdate();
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
  saveProgress();
  for (int i = 0; i < int(Stars.size()); ++i)
    if (i < shown) setActive(Stars[size_t(i)], true);
  for (auto& t : CompleteTitles) setActive(t, false);
  if (shown - 1 < int(CompleteTitles.size())) setActive(CompleteTitles[size_t(shown - 1)], true);
  setSfxSources(false);
  closeOpenPopUps();
  levelEndTime = float(Time::time());
  swallow("analytics", [this] {
    Statics::GA_DesignEventValue("NewPlaytime_lvl" + std::to_string(currentLevelNo),
                                 std::trunc(levelEndTime - levelStartTime));
  });
}

void GameManager::Fail() {
  if (ended()) return;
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

// Pop-ups ------------------------------------------------------------------------------------

void GameManager::clickFeedback() {
  swallow("click", [] {
    if (AudioController* a = AudioController::instance.get()) a->PlayUiClickSfx();
  });
  swallow("haptics", [] {
    if (VibrationManager* v = VibrationManager::instance.get()) v->MediumImpact();
  });
}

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

void GameManager::setClosing(const Ref<GameObject>& panel, bool on) {
  std::erase_if(closing_, [&panel](const Ref<GameObject>& p) { return !p || p == panel; });
  if (on && panel) closing_.push_back(panel);
}

void GameManager::popUpState(const Ref<GameObject>& panel, const Ref<GameObject>& body,
                             const PopUpRule& rule, bool open, const std::function<void()>& onOpen,
                             const std::function<void()>& whenClosed) {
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
    if (resumeWhenClosed && !self->isComplete) self->isPaused = false;
    if (whenClosed) whenClosed();
  });
  if (!rule.resumeWhenClosed && !isComplete) isPaused = false;
  if (rule.mrec) showMrec(false);
}

// How each pop-up opens and closes: refused while an item is held, click sound and haptic,
// medium rectangle, and whether play resumes at once or when the body has shrunk.
namespace {
constexpr GameManager::PopUpRule kSkipRule{true, true, true, true};
constexpr GameManager::PopUpRule kPauseRule{true, true, true, true};
constexpr GameManager::PopUpRule kTimerRule{true, true, true, false};
constexpr GameManager::PopUpRule kHintRule{false, false, true, false};
constexpr GameManager::PopUpRule kReviveRule{false, false, true, true};
constexpr GameManager::PopUpRule kRateUsRule{false, false, false, false};
}  // namespace

void GameManager::SkipState(bool open) {
  popUpState(SkipPanel, SkipPopUp, kSkipRule, open);
}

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

void GameManager::ReviveState(bool open) {
  stopRoutine(revCo);
  revCo = {};
  Ref<GameManager> self = this;
  Ref<GameObject> panel = RevivePanel;
  popUpState(
      RevivePanel, RevivePopUp, kReviveRule, open,
      [this] { revCo = startRoutine(reviveCountdown()); },
      [self, panel] {
        setActive(panel, false);
        if (self) self->Fail();  // nothing once the play has ended
      });
}

void GameManager::closeRevive() {
  stopRoutine(revCo);
  revCo = {};
  shrinkRevive();
  showMrec(false);
}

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
  bool given = s && !s->DataFields.totalLevels.empty() &&
               s->DataFields.totalLevels[size_t(playedSlot())].hintGiven;
  if (!given) {
    HintState(true);
    return;
  }
  if (Image* img = HintPlaceholder.get(); img && currentLevel) {
    auto& hints = currentLevel->HintSprites;
    if (HintNumber >= 0 && HintNumber < int(hints.size()))
      img->sprite = hints[size_t(HintNumber)];
    else
      Log::error("Hint " + std::to_string(HintNumber) + " has no picture in this level");
  }
  HintRewardState(true);
  setActive(HintBtnAd, false);
}

// Rewarded actions ----------------------------------------------------------------------------

namespace {
void request(GameManager* gm, void (GameManager::*reward)()) {
  Ref<GameManager> self = gm;
  swallow("rewarded ad", [&] {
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

void GameManager::SkipReward() {
  invoke("SkipReward1SecDelay", 1.0f);
}
void GameManager::SkipDirectlyReward() {
  invoke("SkipDirectlyReward1SecDelay", 1.0f);
}
void GameManager::ReviveReward() {
  invoke("ReviveReward1SecDelay", 1.0f);
}
void GameManager::HintReward() {
  invoke("HintReward1SecDelay", 1.0f);
}
void GameManager::AddMoreTimerReward() {
  invoke("AddMoreTimerReward1SecDelay", 1.0f);
}

void GameManager::sendRewardEvents(const std::string& own) {
  swallow("analytics", [&] {
    Statics::GA_CustomStringEvent(own);
    Statics::GA_CustomStringEvent("Total_Reward_Lvl" + std::to_string(currentLevelNo));
    Statics::GA_CustomStringEvent("Rewards");
  });
}

void GameManager::SkipReward1SecDelay() {
  const std::string own = "Skip_Lvl" + std::to_string(currentLevelNo) + "_Rew";
  // A grant that arrives after the play ended changes nothing but the record of the reward.
  if (ended()) {
    sendRewardEvents(own);
    return;
  }
  markWon();
  isSkipped = true;
  SkipState(false);
  PauseState(false);
  invoke("CompleteInnerAfterSkip", 0.5f);
  RecordLevelCompleteEvent();
  if (OnSkipCalledEvent) OnSkipCalledEvent.invoke();
  if (GraphicRaycaster* r = MainPanelGraphicRaycaster.get()) r->setEnabled(false);
  sendRewardEvents(own);
}

void GameManager::SkipDirectlyReward1SecDelay() {
  const std::string own = "Skip_Lvl" + std::to_string(currentLevelNo) + "_Rew";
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
    r.starsAchieved = std::max(r.starsAchieved, 1);
  }
  saveProgress();
  if (!Stars.empty()) setActive(Stars[0], true);
  RecordLevelCompleteEvent();
  if (OnSkipCalledEvent) OnSkipCalledEvent.invoke();
  sendRewardEvents(own);
  NextWithoutAd();
  levelEndTime = float(Time::time());
  swallow("analytics", [this] {
    Statics::GA_DesignEventValue("NewPlaytime_lvl" + std::to_string(currentLevelNo),
                                 std::trunc(levelEndTime - levelStartTime));
  });
}

void GameManager::ReviveReward1SecDelay() {
  const std::string own = "Revive_Lvl" + std::to_string(currentLevelNo) + "_Rew";
  if (ended()) {
    sendRewardEvents(own);
    return;
  }
  isPaused = false;
  timerGiven = true;
  timeLeft += 60;
  stopRoutine(timerRoutine_);
  timerRoutine_ = startRoutine(StartTimer());
  stopTimerPulse();
  shrinkRevive();
  showMrec(false);
  stopRoutine(revCo);
  revCo = {};
  setSfxSources(true);
  sendRewardEvents(own);
}

void GameManager::HintReward1SecDelay() {
  const std::string own = "Hint_Lvl" + std::to_string(currentLevelNo) + "_Rew";
  if (ended()) {
    // The hint stays bought for the slot's later plays; this play's end is not touched.
    markHintBought();
    sendRewardEvents(own);
    return;
  }
  if (Image* img = HintPlaceholder.get(); img && currentLevel) {
    auto& hints = currentLevel->HintSprites;
    if (HintNumber >= 0 && HintNumber < int(hints.size())) img->sprite = hints[size_t(HintNumber)];
  }
  markHintBought();
  HintState(false);
  setActive(HintBtnAd, false);
  sendRewardEvents(own);
  startRoutine(hintPictureAfterDelay());
}

void GameManager::markWon() {
  ending_ = Ending::Won;
  // A hint bought after the win limits the slot's later plays, not this one.
  SaveSystem* s = SaveSystem::Instance.get();
  hintAtWin_ = s && !s->DataFields.totalLevels.empty() &&
               s->DataFields.totalLevels[size_t(playedSlot())].hintGiven;
}

void GameManager::markHintBought() {
  if (SaveSystem* s = SaveSystem::Instance.get(); s && !s->DataFields.totalLevels.empty()) {
    s->DataFields.totalLevels[size_t(playedSlot())].hintGiven = true;
    saveProgress();
  }
}

void GameManager::saveProgress() {
  // Progress reaches the disk as soon as it changes, so a crash or a kill cannot lose a win.
  if (SaveSystem* s = SaveSystem::Instance.get()) s->SaveJSON();
}

Routine GameManager::hintPictureAfterDelay() {
  isPaused = true;
  co_await wait(0.5);
  HintRewardState(true);
}

void GameManager::AddMoreTimerReward1SecDelay() {
  const std::string own = "AddTime_Lvl" + std::to_string(currentLevelNo) + "_Rew";
  if (ended()) {
    sendRewardEvents(own);
    return;
  }
  timerGiven = true;
  timeLeft += 30;
  stopTimerPulse();
  sendRewardEvents(own);
  TimerState(false);
}

// Moves ---------------------------------------------------------------------------------------

Routine GameManager::move(bool levelOff, bool interstitial, Dest dest) {
  // One move per scene: a second tap on Next or Home while the overlay runs does nothing.
  if (moving_) co_return;
  moving_ = true;
  float t = 5;
  swallow("loading overlay", [&t] {
    if (LoadingManager* l = LoadingManager::instance.get()) {
      t = l->animTime;
      l->ShowLoading();
    }
  });
  if (levelOff)
    if (LevelData* l = Temp.get()) l->gameObject().setActive(false);
  co_await wait(1.0);
  if (interstitial && currentLevelNo > 1) requestInterstitial();
  co_await wait(std::max(0.0, double(t) - 1.5));
  world().loadScene(dest == Dest::Reload ? world().activeScene() : 1);
}

// The next-slot rule: reload with the chosen slot, or go home when there is none.
void GameManager::moveToNextSlot(bool levelOff) {
  if (moving_) return;
  SaveSystem* s = SaveSystem::Instance.get();
  auto slot = s ? Progression::nextSlot(s->DataFields, playedSlot()) : std::nullopt;
  if (!slot) {
    Home();
    return;
  }
  s->DataFields.levelToPlay = *slot;
  startRoutine(move(levelOff, false, Dest::Reload));
}

void GameManager::Next() {
  moveToNextSlot(true);
}
void GameManager::NextWithoutAd() {
  moveToNextSlot(false);
}

void GameManager::Home() {
  startRoutine(move(false, false, Dest::Menu));
}
void GameManager::HomeFromPause() {
  startRoutine(move(true, true, Dest::Menu));
}
void GameManager::HomeFromFail() {
  startRoutine(move(false, true, Dest::Menu));
}
void GameManager::HomeFromComplete() {
  startRoutine(move(false, true, Dest::Menu));
}
void GameManager::RestartFromFail() {
  startRoutine(move(true, true, Dest::Reload));
}
void GameManager::RestartFromComplete() {
  startRoutine(move(false, true, Dest::Reload));
}

}  // namespace spruce
