#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/Template.h"

namespace engine {
class Camera;
class Text;
class Image;
class GraphicRaycaster;
class ParticleSystem;
}  // namespace engine

namespace spruce {

class LevelData;

// The controller of the game scene: loads the level for the slot being played, runs the level
// timer from the first touch, offers the revive when time runs out, and ends the play as a win
// (Complete) or a failure (Fail). The pop-ups, rewarded actions and scene moves live here too.
// One class in five files, by concern:
//   GameManager.cpp         fields, lifecycle, the end of a play, the level's held things
//   GameManagerLevel.cpp    the scene's start, the level load, the timer
//   GameManagerPopUps.cpp   the pop-ups and their rule table, the revive countdown, the hint
//   GameManagerRewards.cpp  the rewarded actions and their grants
//   GameManagerMoves.cpp    the moves out of the scene
// The level numbers it treats specially are in GameRules.h, its stored keys and analytics ids
// in Keys.h.
class GameManager : public engine::Component {
  SPRUCE_COMPONENT(GameManager, engine::Component)

  static inline engine::Ref<GameManager> instance;

  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::Text> TimerTxt;
  int timeLeft = 0;
  std::shared_ptr<engine::Template> CompletionHeart;
  engine::Ref<engine::ParticleSystem> shineParticle;
  engine::Ref<engine::GraphicRaycaster> MainPanelGraphicRaycaster;
  std::vector<engine::Ref<engine::GameObject>> MainBtns;
  engine::Ref<engine::GameObject> TimerBtn;
  engine::Ref<engine::GameObject> CompletePanel;
  engine::Ref<engine::Image> Complete_Img;
  engine::Ref<engine::GameObject> CompleteParticles;
  std::vector<engine::Ref<engine::GameObject>> CompleteTitles;
  std::vector<engine::Ref<engine::GameObject>> Stars;
  engine::Ref<engine::GameObject> FailPanel;
  engine::Ref<engine::Image> Fail_Img;
  engine::Ref<engine::GameObject> SkipPanel, SkipPopUp;
  engine::Ref<engine::GameObject> PausePanel, PausePopUp;
  engine::Ref<engine::GameObject> RateUsPanel, RateUsPopUp;
  engine::Ref<engine::GameObject> HintPanel, HintPopUp;
  engine::Ref<engine::GameObject> HintRewardPanel, HintRewardPopUp;
  engine::Ref<engine::GameObject> HintBtnAd;
  engine::Ref<engine::Image> HintPlaceholder;
  engine::Ref<engine::GameObject> TimerPanel, TimerPopUp;
  engine::Ref<engine::GameObject> RevivePanel, RevivePopUp;
  engine::Ref<engine::Text> ReviveTimerTxt;
  int HintNumber = 0;
  int StepNumber = 1;
  bool isComplete = false;
  bool isPaused = false;
  engine::Ref<LevelData> Temp, currentLevel;
  int currentLevelNo = 0;
  bool timerGiven = false;
  bool vibrationGiven = false;
  engine::Action OnSkipCalledEvent;
  float levelStartTime = 0, levelEndTime = 0;
  bool isTimerStarted = false;
  engine::Wait wait1sec{1.0};
  bool isSkipped = false;
  engine::RoutineHandle revCo;

  void fields(engine::Fields& f) override;
  void awake() override;
  void start() override;
  void onDestroy() override;

  void LoadLevel();
  int GiveLevelAccordingToFirebase();
  engine::Routine StartTimer();
  void EnableMainBtns();
  void Complete();
  void CompleteInner();
  void DisableDragsOnComplete();
  void Fail();
  bool checkForDrag() const;
  void RecordLevelStartEvent();
  void RecordLevelCompleteEvent();
  void RecordLevelFailEvent();
  void LevelUpdate();

  // Pop-ups (true opens, false closes).
  void SkipState(bool open);
  void PauseState(bool open);
  void TimerState(bool open);
  void HintState(bool open);
  void HintRewardState(bool open);
  void ReviveState(bool open);
  void RateUsState(bool open);
  void OpenHint();
  // Buttons of the pop-ups (a bound button cannot pass a bool, so each direction has a name).
  void OpenSkip() { SkipState(true); }
  void CloseSkip() { SkipState(false); }
  void OpenPause() { PauseState(true); }
  void ClosePause() { PauseState(false); }
  void OpenTimer() { TimerState(true); }
  void CloseTimer() { TimerState(false); }
  void CloseHint() { HintState(false); }
  void CloseHintReward() { HintRewardState(false); }
  void DeclineRevive() { ReviveState(false); }
  void CloseRateUs() { RateUsState(false); }

  // Rewarded actions.
  void Skip();
  void SkipDirectly();
  void Revive();
  void Hint();
  void AddMoreTimer();
  void SkipReward();
  void SkipDirectlyReward();
  void ReviveReward();
  void HintReward();
  void AddMoreTimerReward();
  void SkipReward1SecDelay();
  void SkipDirectlyReward1SecDelay();
  void ReviveReward1SecDelay();
  void HintReward1SecDelay();
  void AddMoreTimerReward1SecDelay();

  // Moves out of the scene.
  void Next();
  void NextWithoutAd();
  void Home();
  void HomeFromPause();
  void HomeFromFail();
  void HomeFromComplete();
  void RestartFromFail();
  void RestartFromComplete();

  // The read-out of a number of seconds: "02:05", or "01:02:05" from an hour on.
  static std::string timerText(int seconds);
  // The slot this play records its result on, kept inside the save's records: the saved
  // slot, or slot 0 when the saved slot's level cannot be played.
  int playedSlot() const;

  struct PopUpRule {
    bool refusedWhileHeld;
    bool click;
    bool mrec;
    bool resumeWhenClosed;  // else play resumes as soon as the close starts
  };

 private:
  enum class Dest { Reload, Menu };
  engine::Routine startSequence();
  int levelNumberOfSlot(int slot) const;
  // The level template at `path` made in the scene, or null with the reason in `why`.
  LevelData* instantiateLevel(const std::string& path, std::string& why);
  engine::Routine completionRoutine();
  engine::Routine reviveCountdown();
  engine::Routine hintPictureAfterDelay();
  engine::Routine move(bool levelOff, bool interstitial, Dest dest);
  void moveToNextSlot(bool levelOff);
  void closeOpenPopUps();
  void openPopUp(const engine::Ref<engine::GameObject>& panel,
                 const engine::Ref<engine::GameObject>& body);
  void closePopUp(const engine::Ref<engine::GameObject>& panel,
                  const engine::Ref<engine::GameObject>& body, std::function<void()> whenClosed);
  void popUpState(const engine::Ref<engine::GameObject>& panel,
                  const engine::Ref<engine::GameObject>& body, const PopUpRule& rule, bool open,
                  const std::function<void()>& onOpen = {},
                  const std::function<void()>& whenClosed = {});
  void clickFeedback();
  void setSfxSources(bool enabled);
  void muteSfxSources(bool mute);
  void releaseDrags();
  void stopTimerPulse();
  void showMrec(bool show);
  void requestInterstitial();
  void sendRewardEvents(const std::string& own);
  void setTimerText(int seconds);
  // How the play ended: once won (Complete or a granted skip) or failed, nothing ends it again.
  enum class Ending { None, Won, Failed };
  bool ended() const { return ending_ != Ending::None; }
  bool closing(const engine::Ref<engine::GameObject>& panel) const;
  void setClosing(const engine::Ref<engine::GameObject>& panel, bool on);
  // The time-out pop-up goes down without failing the play (a won play takes it down).
  void closeRevive();
  void shrinkRevive();
  void markWon();
  void recordPlaytime();
  // Runs `step` after `seconds` of game time; ends with the scene, as a pending grant does.
  engine::Routine after(double seconds, void (GameManager::*step)());
  static constexpr double kGrantDelay = 1.0;      // a reward is granted 1 s after it arrives
  static constexpr double kSkipPanelDelay = 0.5;  // a granted skip's complete panel, after it
  void markHintBought();
  // Puts the picture of hint `HintNumber` in the hint pop-up; a level without that picture
  // leaves the pop-up empty (not an earlier hint's picture) and logs it.
  void showHintPicture();
  void saveProgress();
  engine::RoutineHandle timerRoutine_;
  Ending ending_ = Ending::None;
  int playedSlot_ = 0;
  bool hintAtWin_ = false;
  std::vector<engine::Ref<engine::GameObject>> closing_;  // pop-up panels shrinking away
  bool moving_ = false;
};

}  // namespace spruce
