#pragma once
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioClip;
class GameObject;
class Image;
class ScrollRect;
class Sprite;
class Text;
}  // namespace engine

namespace spruce {

// One level card of the menu.
struct MenuLevelItem {
  engine::Ref<engine::GameObject> LevelParentBtn;  // the button; its image is the thumbnail
  engine::Ref<engine::GameObject> LockBlackLayer;
  std::vector<engine::Ref<engine::Image>> Stars;
  engine::Ref<engine::GameObject> LvlText;
  engine::Ref<engine::GameObject> Lock;
  engine::Ref<engine::GameObject> Unlock;  // marks the next slot to play

  void fields(engine::Fields& f);
};

// A level's menu pictures, "Icons/Level" + n: the card's thumbnail and the unlock pop-up's.
struct MenuThumbnail_Data {
  std::shared_ptr<engine::Sprite> ThumbnailIcon;
  std::shared_ptr<engine::Sprite> UnlockIcon;

  // Null with the reason in `error` when the data or a picture it names is missing or damaged.
  static std::shared_ptr<MenuThumbnail_Data> load(const std::string& path, std::string& error);
};

// The level-select menu: a scrolling grid of cards, one per slot, with locks, stars, thumbnails
// of the remote level order, "new" tags and the star-gated VIP slots; the star counter; the
// settings, more-stars, VIP and unlock pop-ups; unlocks and stars by rewarded ad; and the start
// of a level behind the loading overlay's shape wipe.
class MenuManager : public engine::Component {
  SPRUCE_COMPONENT(MenuManager, engine::Component)

  std::shared_ptr<engine::AudioClip> BG_Music;
  engine::Ref<engine::ScrollRect> levelScroll;
  engine::Ref<engine::GameObject> scrollResetBtn;
  std::vector<MenuLevelItem> AllItems;
  std::vector<engine::Ref<engine::Image>> AllTags;
  engine::Ref<engine::GameObject> STAR_PARTICLES;
  std::shared_ptr<engine::Sprite> StarOff, StarOn;
  std::vector<engine::Ref<engine::Text>> StarTxts;
  engine::Ref<engine::GameObject> SettingsPanel, SettingsPopUp;
  engine::Ref<engine::GameObject> MoreCoinsPanel, MoreCoinsPopUp;
  engine::Ref<engine::GameObject> VipPanel, VipPopUp;
  engine::Ref<engine::GameObject> UnlockPanel, UnlockPopUp;
  engine::Ref<engine::Text> UnlockByText;
  engine::Ref<engine::Image> LevelIcon_Img;
  std::vector<std::shared_ptr<MenuThumbnail_Data>> menuThumbnail_Datas;  // null: missing
  float waitTemp = 0.5f;
  bool canGotoVip = false;
  int levelToUnlock = 0;
  bool levelLoading = false;
  float m_LastPressTime = 0;
  float m_PressDelay = 1;

  // The wall clock the "new" tags are aged by (tests set their own).
  static inline std::function<std::time_t()> clock;

  void fields(engine::Fields& f) override;
  void awake() override;
  void start() override;

  // Buttons.
  void PlayLevel(int slot);
  void SettingsState(int state);
  void MoreCoinsState(int state);
  void VipState(int state);
  void UnlockState(int state);
  void UnlockLevel();
  void AddMoreStars();
  void EnableScrollResetBtn();
  void ResetScrollView();

  void SetupUi();
  void UnlockVIP();
  void SetupTags();
  void SetTag(int slot);
  void FixSpritesAccordingToFirebase();
  int GiveLevelAccordingToFirebase(int slot) const;
  void TryGoToVipBtn();
  void UpdateStarCoins();

  // Reward hand-over: the ads service runs these when a reward is earned.
  void UnlockLevelReward();
  void UnlockLevelReward1SecDelay();
  void AddMoreStarsReward();
  void AddMoreStarsReward1SecDelay();

  // The content's anchored y that brings the card of `slot` to the top of the view (clamped
  // to the scroll range), or a negative number when the slot has no card.
  float scrollTargetFor(int slot) const;

 private:
  engine::Routine startUp();
  engine::Routine starCounter();
  engine::Routine startLevel(int slot);
  engine::Routine unlockAndPlay();
  void openPopUp(engine::GameObject* panel, engine::GameObject* popUp);
  void closePopUp(engine::GameObject* panel, engine::GameObject* popUp);
  void popUpState(int state, const engine::Ref<engine::GameObject>& panel,
                  const engine::Ref<engine::GameObject>& popUp);
  void hideAllTags();
  // Asks the ads service for a rewarded ad that runs `reward` on this menu when earned.
  void requestReward(void (MenuManager::*reward)());
  bool hasPressed_ = false;
};

}  // namespace spruce
