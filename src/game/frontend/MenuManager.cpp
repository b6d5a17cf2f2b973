/*
 * Runs the level-select screen from the save data: SetupUi draws the locks, stars and next-slot
 * marker, while thumbnails follow the remote level order. start hands over to the startUp routine,
 * which draws the cards first and settles the scroll position after a short wait. A tap goes
 * through PlayLevel, which starts the level or opens the VIP or unlock pop-up. levelToUnlock
 * carries the tapped slot from there through the pop-up, the rewarded ad and the reward. A changed
 * slot state shows on its card only after the next SetupUi.
 */
#include "game/frontend/MenuManager.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/Fields.h"
#include "engine/data/Files.h"
#include "engine/data/Prefs.h"
#include "engine/data/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "game/core/AudioController.h"
#include "game/core/MusicSource.h"
#include "game/core/Safely.h"
#include "game/core/SaveSystem.h"
#include "game/core/Statics.h"
#include "game/frontend/LoadingManager.h"
#include "game/frontend/MenuTags.h"
#include "game/services/AdsManager.h"
#include "game/services/RemoteManager.h"

using namespace engine;

namespace spruce {

// Methods are registered under text names. The reward methods pass two of these names to invoke,
// so renaming a 1SecDelay method means changing its string in both places.
SPRUCE_REGISTER(MenuManager, m("PlayLevel", &MenuManager::PlayLevel);
                m("SettingsState", &MenuManager::SettingsState);
                m("MoreCoinsState", &MenuManager::MoreCoinsState);
                m("VipState", &MenuManager::VipState); m("UnlockState", &MenuManager::UnlockState);
                m("UnlockLevel", &MenuManager::UnlockLevel);
                m("AddMoreStars", &MenuManager::AddMoreStars);
                m("EnableScrollResetBtn", &MenuManager::EnableScrollResetBtn);
                m("ResetScrollView", &MenuManager::ResetScrollView);
                m("UnlockLevelReward1SecDelay", &MenuManager::UnlockLevelReward1SecDelay);
                m("AddMoreStarsReward1SecDelay", &MenuManager::AddMoreStarsReward1SecDelay);)

namespace {

// Highest level number accepted from the remote list, and the number of slots assumed when there
// is no save system.
constexpr int kLevelCount = 34;

// Throws when there is no save system, so its callers sit inside safely or a try block. Methods
// that must carry on quietly test SaveSystem::Instance themselves and return.
SaveSystem& save() {
  SaveSystem* s = SaveSystem::Instance.get();
  if (!s) throw std::runtime_error("no save system");
  return *s;
}

// An empty reference is skipped, so a card or panel may lack any of its optional parts.
void setActive(const Ref<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->setActive(on);
}

void hideMrec() {
  safely("medium rectangle", [] {
    if (AdsManager* a = AdsManager::instance.get()) a->HideMRECBanner();
  });
}
void showMrec() {
  safely("medium rectangle", [] {
    if (AdsManager* a = AdsManager::instance.get()) a->ShowMRECBanner();
  });
}

}  // namespace

void MenuLevelItem::fields(Fields& f) {
  f("LevelParentBtn", LevelParentBtn);
  f("LockBlackLayer", LockBlackLayer);
  f("Stars", Stars);
  f("LvlText", LvlText);
  f("Lock", Lock);
  f("Unlock", Unlock);
}

// Gives either both pictures or null: a missing file, bad JSON, a key that is not a string or a
// picture that fails to load each ends the load with its reason in error.
std::shared_ptr<MenuThumbnail_Data> MenuThumbnail_Data::load(const std::string& path,
                                                             std::string& error) {
  auto file = Resources::find(path + ".json");
  if (!file) {
    error = "no thumbnail data " + path + ".json";
    return nullptr;
  }
  auto text = Files::read(*file);
  if (!text) {
    error = "cannot read " + *file;
    return nullptr;
  }
  auto data = std::make_shared<MenuThumbnail_Data>();
  try {
    auto j = nlohmann::json::parse(*text);
    // Pairs each JSON key with the member it fills, so both pictures go through the same checks.
    for (auto [key, sprite] : {std::pair{"ThumbnailIcon", &data->ThumbnailIcon},
                               std::pair{"UnlockIcon", &data->UnlockIcon}}) {
      if (!j.contains(key) || !j[key].is_string()) {
        error = *file + ": '" + key + "' must name a picture";
        return nullptr;
      }
      std::string why;
      *sprite = Resources::load<Sprite>(j[key].get<std::string>(), &why);
      if (!*sprite) {
        error = *file + ": " + why;
        return nullptr;
      }
    }
  } catch (const std::exception& e) {
    error = *file + ": " + e.what();
    return nullptr;
  }
  return data;
}

// Runtime state such as levelToUnlock, levelLoading and menuThumbnail_Datas is not listed here and
// starts from its header default.
void MenuManager::fields(Fields& f) {
  Super::fields(f);
  f("BG_Music", BG_Music);
  f("levelScroll", levelScroll);
  f("scrollResetBtn", scrollResetBtn);
  f("AllItems", AllItems);
  f("AllTags", AllTags);
  f("STAR_PARTICLES", STAR_PARTICLES);
  f("StarOff", StarOff);
  f("StarOn", StarOn);
  f("StarTxts", StarTxts);
  f("SettingsPanel", SettingsPanel);
  f("SettingsPopUp", SettingsPopUp);
  f("MoreCoinsPanel", MoreCoinsPanel);
  f("MoreCoinsPopUp", MoreCoinsPopUp);
  f("VipPanel", VipPanel);
  f("VipPopUp", VipPopUp);
  f("UnlockPanel", UnlockPanel);
  f("UnlockPopUp", UnlockPopUp);
  f("UnlockByText", UnlockByText);
  f("LevelIcon_Img", LevelIcon_Img);
  f("waitTemp", waitTemp);
  f("m_PressDelay", m_PressDelay);
}

void MenuManager::awake() {
  Time::setTargetFrameRate(60);
}

void MenuManager::start() {
  startRoutine(startUp());
}

// Cards are drawn before the first wait, so the menu does not appear with stale locks. SetupUi
// also has to precede TryGoToVipBtn, because it may open VIP slots that the latter checks.
Routine MenuManager::startUp() {
  SetupUi();
  startRoutine(starCounter());
  safely("menu music", [this] {
    if (MusicSource* m = MusicSource::instance.get()) m->PlayMusic(BG_Music);
  });
  FixSpritesAccordingToFirebase();
  SetupTags();
  co_await wait(0.1);
  safely("save", [] { save().DataFields.isInGameplay = false; });
  TryGoToVipBtn();
  safely("scroll to the current slot", [this] {
    int s = save().GetCurrentLevel();
    float y = scrollTargetFor(s);
    ScrollRect* scroll = levelScroll.get();
    // The first nine slots (0 to 8) leave the scroll where it is. A negative y means the slot has
    // no card to scroll to.
    if (s > 8 && y >= 0 && scroll && scroll->content) {
      RectTransform* c = scroll->content.get();
      Tweens::to(
          c, [c] { return c->anchoredPosition.y; }, [c](float v) { c->anchoredPosition.y = v; }, y,
          0.25f);
    }
  });
  hideMrec();
}

// Polls instead of being told of changes, so stars gained anywhere reach the labels within about
// waitTemp seconds (0.5 by default).
Routine MenuManager::starCounter() {
  while (true) {
    UpdateStarCoins();
    co_await wait(waitTemp);
  }
}

void MenuManager::UpdateStarCoins() {
  SaveSystem* s = SaveSystem::Instance.get();
  if (!s) return;
  std::string total = std::to_string(s->GiveTotalStars());
  for (auto& t : StarTxts)
    if (Text* label = t.get()) label->text = total;
}

float MenuManager::scrollTargetFor(int slot) const {
  // The sign test comes first, since a negative slot cast to size_t would become a huge index.
  if (slot < 0 || size_t(slot) >= AllItems.size()) return -1;
  GameObject* card = AllItems[size_t(slot)].LevelParentBtn.get();
  RectTransform* rt = card ? card->getComponent<RectTransform>() : nullptr;
  ScrollRect* scroll = levelScroll.get();
  if (!rt || !scroll || !scroll->content) return -1;
  // Cards lower in the content have a more negative y, and the content moves up by the same amount
  // to bring one to the top. With content 2000 high and a view of 800 the range is 1200: a card at
  // -900 gives 900, one at -1500 is held at 1200.
  float y = -rt->anchoredPosition.y;
  // Stays 0 when there is no view to measure or the content is shorter than the view, so the
  // target is then 0, the top.
  float range = 0;
  // Without a viewport of its own, the scroll object's rectangle serves as the view.
  RectTransform* view =
      scroll->viewport ? scroll->viewport.get() : scroll->getComponent<RectTransform>();
  if (view) range = std::max(0.0f, scroll->content->rect().h - view->rect().h);
  // Past the end the content would leave an empty gap below the last row.
  return std::clamp(y, 0.0f, range);
}

// Maps a slot, counted from 0, to a level number, counted from 1. If the list holds 12 for slot 3
// the answer is 12; if it holds 0 or 35, the answer is 4, the slot's own position.
int MenuManager::GiveLevelAccordingToFirebase(int slot) const {
  try {
    if (!RemoteManager::Instance) throw std::runtime_error("no remote manager");
    // at() throws for a slot past the end of the list, which leads to the same fallback as having
    // no remote manager.
    int n = RemoteManager::Instance->LevelList().Levels.at(size_t(slot));
    if (n < 1 || n > kLevelCount) return slot + 1;
    return n;
  } catch (...) {
    return slot + 1;
  }
}

// Cards ----------------------------------------------------------------------------------------

void MenuManager::UnlockVIP() {
  SaveSystem* s = SaveSystem::Instance.get();
  if (!s) return;
  for (auto& slot : s->DataFields.totalLevels) {
    // Only locked VIP slots are touched, so a slot already opened or played keeps its state, and
    // the particles and sound come once per slot rather than at every redraw.
    if (!slot.isVIP || slot.levelStatus != LevelStatus::Locked) continue;
    if (s->GiveTotalStars() < s->VipStarThreshold) continue;
    slot.levelStatus = LevelStatus::Unlocked;
    setActive(STAR_PARTICLES, true);
    safely("VIP unlock sound", [] {
      if (AudioController* a = AudioController::instance.get()) a->PlaySfx(1, 2, 0);
    });
  }
}

void MenuManager::SetupUi() {
  // Must run before the cards are drawn, so that a VIP slot opened just now already shows as open.
  UnlockVIP();
  SaveSystem* s = SaveSystem::Instance.get();
  if (!s) return;
  auto& slots = s->DataFields.totalLevels;
  try {
    for (size_t i = 0; i < slots.size(); ++i) {
      MenuLevelItem& card = AllItems.at(i);
      // The marker is cleared on each card here and set on a single one by the loop further down.
      setActive(card.Unlock, false);
      LevelStatus st = slots[i].levelStatus;
      bool locked = st == LevelStatus::Locked;
      setActive(card.LvlText, !locked);
      setActive(card.Lock, locked);
      setActive(card.LockBlackLayer, locked);
      if (st == LevelStatus::Played) {
        // All stars go dark before the earned ones are lit, so a redraw never keeps old ones.
        for (auto& star : card.Stars)
          if (Image* im = star.get()) im->sprite = StarOff;
        // Keeps a saved count within the card's star images: 5 saved stars on a card with 3 images
        // light 3, and a negative count lights none.
        int n = std::clamp(slots[i].starsAchieved, 0, int(card.Stars.size()));
        for (int k = 0; k < n; ++k)
          if (Image* im = card.Stars[size_t(k)].get()) im->sprite = StarOn;
      }
    }
  } catch (const std::out_of_range&) {
    // Fewer cards than slots: the later slots have nothing to show.
  }
  // Only the first open slot gets the marker. With slots played, played, unlocked, unlocked, it
  // goes to slot 2 and the loop stops.
  for (size_t i = 0; i < slots.size() && i < AllItems.size(); ++i) {
    if (slots[i].levelStatus == LevelStatus::Unlocked) {
      setActive(AllItems[i].Unlock, true);
      break;
    }
  }
}

void MenuManager::FixSpritesAccordingToFirebase() {
  // The list is rebuilt from scratch, so a second call does not append to the first one's entries.
  menuThumbnail_Datas.clear();
  int expected = SaveSystem::Instance ? SaveSystem::Instance->totalExpectedLevels : kLevelCount;
  for (int slot = 0; slot <= expected; ++slot) {
    std::string path = "Icons/Level" + std::to_string(GiveLevelAccordingToFirebase(slot));
    std::string why;
    auto data = MenuThumbnail_Data::load(path, why);
    // The slot after the last has no level by design; anything else missing is worth a line.
    if (!data && slot < expected) Log::warning("Menu thumbnail: " + why);
    // A null is stored for missing data as well, so the index in this list stays the slot number
    // that UnlockState looks up.
    menuThumbnail_Datas.push_back(std::move(data));
  }
  for (size_t i = 0; i < AllItems.size(); ++i) {
    if (i >= menuThumbnail_Datas.size() || !menuThumbnail_Datas[i]) break;
    GameObject* b = AllItems[i].LevelParentBtn.get();
    Image* im = b ? b->getComponent<Image>() : nullptr;
    if (!im) break;
    im->sprite = menuThumbnail_Datas[i]->ThumbnailIcon;
  }
}

// Tags -----------------------------------------------------------------------------------------

void MenuManager::hideAllTags() {
  for (auto& t : AllTags)
    if (Image* im = t.get()) {
      im->setEnabled(false);
      im->gameObject().setActive(false);
    }
}

void MenuManager::SetupTags() {
  try {
    SaveDataFields& d = save().DataFields;
    if (d.isOldUser) {
      Log::info("ENABLE 1");
      // Each tag is switched on first and then off again if the save says its slot was opened, so
      // a redraw does not depend on the tag's earlier state.
      for (size_t i = 0; i < AllTags.size(); ++i) {
        Image* im = AllTags[i].get();
        if (!im) continue;
        im->gameObject().setActive(true);
        im->setEnabled(true);
        Log::info("ENABLE 2");
        if (!d.AllTags.at(i)) {
          im->setEnabled(false);
          Log::info("ENABLE 3");
        }
      }
    } else {
      hideAllTags();
    }
  } catch (const std::exception&) {
    // A saved list shorter than the tags: the rest keep their scene state.
  }
  // The age check comes after the per-slot flags and overrides them: once the stored date is too
  // old or unreadable, no tag stays visible.
  std::string key = Prefs::getString(SaveSystem::DaysPassed, "");
  auto since = parseDailyCheck(key);
  std::time_t now = clock ? clock() : std::time(nullptr);
  if (!since) {
    Log::warning("Menu: the stored \"" + std::string(SaveSystem::DaysPassed) + "\" value '" + key +
                 "' is not a date; no \"new\" tags this time");
    hideAllTags();
  } else if (tagsExpired(*since, now)) {
    hideAllTags();
  }
}

// Marks the slot's tag as seen and redraws them all. It throws without a save system or for a slot
// beyond the saved list, so startLevel calls it inside safely.
void MenuManager::SetTag(int slot) {
  save().DataFields.AllTags.at(size_t(slot)) = false;
  SetupTags();
}

// Scrolling ------------------------------------------------------------------------------------

void MenuManager::TryGoToVipBtn() {
  canGotoVip = true;
  SaveSystem* s = SaveSystem::Instance.get();
  if (!s) return;
  // One counterexample is enough to stop: the scroll happens only when every ordinary slot is open
  // or played and every VIP slot is still locked.
  for (auto& slot : s->DataFields.totalLevels) {
    bool locked = slot.levelStatus == LevelStatus::Locked;
    if ((!slot.isVIP && locked) || (slot.isVIP && !locked)) {
      canGotoVip = false;
      return;
    }
  }
  setActive(scrollResetBtn, true);
  if (ScrollRect* scroll = levelScroll.get()) {
    // A scroll still under way is stopped first, or two tweens would pull the position in
    // different directions.
    Tweens::kill(scroll);
    Tweens::verticalNormalizedPosition(scroll, 0, 1);
  }
}

// Shows the button only in the half of the list nearer to position 0, where TryGoToVipBtn scrolls;
// ResetScrollView goes to 1, the other end.
void MenuManager::EnableScrollResetBtn() {
  if (ScrollRect* scroll = levelScroll.get())
    setActive(scrollResetBtn, scroll->verticalNormalizedPosition() < 0.5f);
}

void MenuManager::ResetScrollView() {
  setActive(scrollResetBtn, true);
  if (ScrollRect* scroll = levelScroll.get()) {
    Tweens::kill(scroll);
    Tweens::verticalNormalizedPosition(scroll, 1, 1);
  }
}

// Playing --------------------------------------------------------------------------------------

void MenuManager::PlayLevel(int slot) {
  SaveSystem* s = SaveSystem::Instance.get();
  // levelLoading blocks further taps once a level is starting, so a second scene load cannot begin
  // during the wipe.
  if (levelLoading || !s || slot < 0 || size_t(slot) >= s->DataFields.totalLevels.size()) return;
  if (size_t(slot) < AllItems.size())
    if (GameObject* b = AllItems[size_t(slot)].LevelParentBtn.get()) {
      Tweens::kill(&b->transform());
      // Two yoyo loops make one press: down to 0.9 in 0.1 s, then back in another 0.1 s.
      Tweens::scale(&b->transform(), 0.9f, 0.1f).setLoops(2, LoopType::Yoyo);
    }
  const LevelSaveData& rec = s->DataFields.totalLevels[size_t(slot)];
  if (rec.levelStatus != LevelStatus::Locked) {
    startRoutine(startLevel(slot));
  } else if (rec.isVIP) {
    VipState(1);
  } else {
    // Must be set before UnlockState, which builds the pop-up's text and picture from it. The
    // reward reads it again later to know which slot to open.
    levelToUnlock = slot;
    UnlockState(1);
  }
}

Routine MenuManager::startLevel(int slot) {
  // Kept apart from the start itself: a tag that cannot be updated must not stop the level from
  // loading.
  safely("new tag", [this, slot] { SetTag(slot); });
  levelLoading = true;
  co_await wait(0.1);
  // Used as the wait when there is no loading manager to give its own time.
  float wipe = 2;
  safely("level start", [slot, &wipe] {
    save().DataFields.levelToPlay = slot;
    if (LoadingManager* l = LoadingManager::instance.get()) {
      wipe = l->animTime2;
      // The wipe is started on the loading manager rather than on the menu; this routine only
      // waits as long as the wipe takes before it changes the scene.
      l->startRoutine(l->ExecuteLoading2());
    }
  });
  co_await wait(wipe);
  world().loadScene(2);
}

// Pop-ups --------------------------------------------------------------------------------------

void MenuManager::openPopUp(GameObject* panel, GameObject* popUp) {
  if (panel) panel->setActive(true);
  if (popUp) {
    // Ends a close tween that may still be running. Left alive, it would shrink the pop-up again
    // and switch the panel off under the reopened pop-up.
    Tweens::kill(&popUp->transform());
    popUp->transform().setLocalScale({0, 0, 0});
    // OutBack grows slightly past full size and settles back to 1.
    Tweens::scale(&popUp->transform(), 1.0f, 0.5f).setEase(Ease::OutBack);
  }
  showMrec();
}

void MenuManager::closePopUp(GameObject* panel, GameObject* popUp) {
  if (popUp) {
    Tweens::kill(&popUp->transform());
    popUp->transform().setLocalScale({1, 1, 1});
    // The tween ends half a second later, so the panel is held as a Ref and tested again before
    // use.
    Ref<GameObject> p = panel;
    // The panel is switched off only when the shrinking is done; doing it at once would hide the
    // animation.
    Tweens::scale(&popUp->transform(), 0.0f, 0.5f).setEase(Ease::InBack).onComplete([p] {
      if (p) p->setActive(false);
    });
  } else if (panel) {
    panel->setActive(false);
  }
  hideMrec();
}

// 0 closes and every other value opens.
void MenuManager::popUpState(int state, const Ref<GameObject>& panel,
                             const Ref<GameObject>& popUp) {
  if (state != 0)
    openPopUp(panel.get(), popUp.get());
  else
    closePopUp(panel.get(), popUp.get());
}

void MenuManager::SettingsState(int state) {
  popUpState(state, SettingsPanel, SettingsPopUp);
}
void MenuManager::MoreCoinsState(int state) {
  popUpState(state, MoreCoinsPanel, MoreCoinsPopUp);
}
void MenuManager::VipState(int state) {
  popUpState(state, VipPanel, VipPopUp);
}
void MenuManager::UnlockState(int state) {
  // Slots count from 0 and levels from 1, so the slot number is also the number of the level
  // before it: slot 4 is the fifth card and reads "passing level 4".
  if (Text* t = UnlockByText.get())
    t->text = "Unlock by passing level " + std::to_string(levelToUnlock);
  // When the slot has no loaded thumbnail data, the image keeps the picture it had.
  if (Image* im = LevelIcon_Img.get())
    if (levelToUnlock >= 0 && size_t(levelToUnlock) < menuThumbnail_Datas.size() &&
        menuThumbnail_Datas[size_t(levelToUnlock)])
      im->sprite = menuThumbnail_Datas[size_t(levelToUnlock)]->UnlockIcon;
  popUpState(state, UnlockPanel, UnlockPopUp);
}

// Rewards --------------------------------------------------------------------------------------

void MenuManager::UnlockLevel() {
  float now = float(Time::unscaledTime());
  // Drops repeated taps. With a delay of 1 s and a press at 10.0, one at 10.6 is ignored and one
  // at 11.0 counts. An ignored tap does not restart the delay. hasPressed_ is needed because the
  // last press time starts at 0, which would otherwise block a tap in the first second.
  if (hasPressed_ && now - m_LastPressTime < m_PressDelay) return;
  hasPressed_ = true;
  m_LastPressTime = now;
  requestReward(&MenuManager::UnlockLevelReward);
}

void MenuManager::requestReward(void (MenuManager::*reward)()) {
  // The ad can outlast the menu, so the callback holds a Ref and does nothing if the menu is gone,
  // where a plain this would dangle.
  Ref<MenuManager> self = this;
  safely("rewarded ad", [self, reward] {
    if (AdsManager* a = AdsManager::instance.get())
      a->RequestRewardedAd([self, reward] {
        if (MenuManager* m = self.get()) (m->*reward)();
      });
  });
}

void MenuManager::UnlockLevelReward() {
  // The delay is the half second given here, whatever the method's name says.
  invoke("UnlockLevelReward1SecDelay", 0.5f);
}

void MenuManager::UnlockLevelReward1SecDelay() {
  startRoutine(unlockAndPlay());
  safely("analytics", [this] {
    Statics::GA_CustomStringEvent("Unlock_Lvl" + std::to_string(levelToUnlock + 1) + "_Rew");
    Statics::GA_CustomStringEvent("Rewards");
  });
}

// Opens the slot in the save, redraws, closes the pop-up and then goes through PlayLevel like an
// ordinary tap. Opening it first matters: PlayLevel would bring the unlock pop-up back for a slot
// still locked.
Routine MenuManager::unlockAndPlay() {
  SaveSystem* s = SaveSystem::Instance.get();
  int slot = levelToUnlock;
  if (s && slot >= 0 && size_t(slot) < s->DataFields.totalLevels.size()) {
    LevelSaveData& rec = s->DataFields.totalLevels[size_t(slot)];
    // A slot played meanwhile keeps its state: a played slot never goes back to open.
    if (rec.levelStatus == LevelStatus::Locked) rec.levelStatus = LevelStatus::Unlocked;
    rec.unlockedDirectly = true;
  }
  SetupUi();
  UnlockState(0);
  // Matches the 0.5 s closing tween, so the level starts once the pop-up has gone.
  co_await wait(0.5);
  PlayLevel(levelToUnlock);
}

void MenuManager::AddMoreStars() {
  requestReward(&MenuManager::AddMoreStarsReward);
}

void MenuManager::AddMoreStarsReward() {
  invoke("AddMoreStarsReward1SecDelay", 1.0f);
}

void MenuManager::AddMoreStarsReward1SecDelay() {
  safely("save", [] { save().DataFields.RewardedStars += 5; });
  MoreCoinsState(0);
  safely("analytics", [] { Statics::GA_CustomStringEvent("Get_Stars_Rew"); });
  // Runs after the stars are added, because it repeats the VIP star check as well as redrawing the
  // cards.
  SetupUi();
}

}  // namespace spruce
