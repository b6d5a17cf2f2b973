// The level menu: card states, "new" tags by the stored date, the unlock and star rewards, the
// scroll to the current slot and to the VIP section, the pop-ups and the start of a level.
#include <gtest/gtest.h>

#include <ctime>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefs.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "game/core/GameManager.h"
#include "game/frontend/FrontGame.h"
#include "game/frontend/LoadingManager.h"
#include "game/frontend/MenuTags.h"
#include "game/services/AdsManager.h"
#include "game/services/RemoteManager.h"

using namespace engine;
using namespace spruce;

namespace {

// Drives the level menu in a booted game: a test writes slot states into the save, lets the menu
// start, then taps or calls the menu and reads back cards, pop-ups, save fields and logged events.
// SetUp boots without stepping a frame, so the save can still be changed before the menu reads it,
// and started() must come after those changes. Rewarded ads are finished by hand, by calling the
// callback that the ads manager holds. Slots count from 0 while level names count from 1, so slot
// 4 is level 5.
class MenuTest : public test::FrontGame {
 protected:
  void SetUp() override { boot(1); }
  // The menu's start has run (its routine waits 0.1 s before the scroll).
  void started() { game->stepSeconds(0.2); }
  std::string card(int i, const char* part = "") { return "card" + std::to_string(i) + part; }
  // Counts the stars that carry the menu's lit sprite, so an unlit star on the card is not
  // counted.
  int starsOn(int i) {
    int n = 0;
    for (auto& s : menu()->AllItems[size_t(i)].Stars)
      if (s->sprite == menu()->StarOn) ++n;
    return n;
  }
  void setStatus(int slot, LevelStatus st, int stars = 0) {
    save().totalLevels[size_t(slot)].levelStatus = st;
    save().totalLevels[size_t(slot)].starsAchieved = stars;
  }
  // Every ordinary slot before `n` played with `stars` each.
  void playFirst(int n, int stars) {
    // VIP slots are passed over and keep their state, so n counts slots and not played levels:
    // playFirst(9, 3) would play eight, as slot 7 is VIP.
    for (int i = 0; i < n; ++i)
      if (!save().totalLevels[size_t(i)].isVIP) setStatus(i, LevelStatus::Played, stars);
  }
  // This is 0 with the list at its top and grows as the view moves down towards later slots.
  float contentY() { return menu()->levelScroll->content->anchoredPosition.y; }
  // Gives a copy of the callback the ads manager holds, or an empty function if no ad was asked
  // for. Calling the copy stands for the ad being watched to its end; it does not clear the held
  // one.
  std::function<void()> pendingReward() {
    return AdsManager::instance ? AdsManager::instance->_rewarded : nullptr;
  }
};

TEST_F(MenuTest, CardsShowLockStarsAndTheNextSlot) {
  struct Case {
    const char* name;
    int slot;
    LevelStatus status;
    int stars;
    bool unlockedDirectly;
    bool locked;  // lock and dark layer on, label off
    int starsShown;
  } cases[] = {
      {"locked", 5, LevelStatus::Locked, 0, false, true, 0},
      {"unlocked", 1, LevelStatus::Unlocked, 0, false, false, 0},
      {"played, no star", 2, LevelStatus::Played, 0, false, false, 0},
      {"played, one star", 3, LevelStatus::Played, 1, false, false, 1},
      {"played, two stars", 4, LevelStatus::Played, 2, false, false, 2},
      {"played, three stars", 0, LevelStatus::Played, 3, false, false, 3},
      {"unlocked directly", 9, LevelStatus::Unlocked, 0, true, false, 0},
      {"VIP under the threshold", 7, LevelStatus::Locked, 0, false, true, 0},
  };
  for (auto& c : cases) {
    // The cases share one menu, so all the states are written before it starts. Together they hold
    // 1 + 2 + 3 = 6 stars, the total checked at the end.
    setStatus(c.slot, c.status, c.stars);
    save().totalLevels[size_t(c.slot)].unlockedDirectly = c.unlockedDirectly;
  }
  started();
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(shown(card(c.slot, "Lock")), c.locked);
    EXPECT_EQ(shown(card(c.slot, "Shade")), c.locked);
    EXPECT_EQ(shown(card(c.slot, "Label")), !c.locked);
    EXPECT_EQ(starsOn(c.slot), c.starsShown);
  }
  EXPECT_EQ(save().totalLevels[7].levelStatus, LevelStatus::Locked) << "6 stars < 20";
  EXPECT_TRUE(shown(card(1, "Next"))) << "the first open slot is the one to play";
  EXPECT_FALSE(shown(card(9, "Next"))) << "only that one";
  EXPECT_EQ(textOf("starCounterText"), "6");
}

TEST_F(MenuTest, VipSlotsOpenAtTheThresholdWithParticlesAndSound) {
  playFirst(7, 3);                       // 7 slots x 3 = 21 stars, slot 7 is VIP
  // Taking one star back lands on the threshold itself, which shows that 20 is enough and that
  // more than 20 is not needed.
  setStatus(6, LevelStatus::Played, 2);  // 20 stars exactly
  save().totalLevels[8].levelStatus = LevelStatus::Unlocked;
  started();
  for (int vip : {7, 15, 23, 31}) {
    SCOPED_TRACE(vip);
    EXPECT_EQ(save().totalLevels[size_t(vip)].levelStatus, LevelStatus::Unlocked);
    EXPECT_FALSE(shown(card(vip, "Lock")));
  }
  EXPECT_TRUE(shown("starParticles"));
}

TEST_F(MenuTest, TappingALockedVipCardOpensTheVipPopUpNeverTheUnlockOne) {
  started();
  // The save is untouched, so there are no stars and slot 7 is still locked when it is tapped.
  menu()->PlayLevel(7);
  game->stepSeconds(0.6);
  EXPECT_TRUE(shown("vipPanel"));
  EXPECT_FALSE(shown("unlockPanel"));
  EXPECT_TRUE(AdsManager::instance->mrecShown()) << "pop-ups show the medium rectangle";
  menu()->VipState(0);
  game->stepSeconds(0.6);
  EXPECT_FALSE(shown("vipPanel"));
  EXPECT_FALSE(AdsManager::instance->mrecShown());
}

TEST_F(MenuTest, UnlockByRewardedAdDebouncedThenPlaysTheSlot) {
  started();
  game->tapScreen(screenOf(card(4)));  // a locked ordinary slot
  game->stepSeconds(0.6);
  ASSERT_TRUE(shown("unlockPanel"));
  EXPECT_EQ(textOf("unlockText"), "Unlock by passing level 4");
  EXPECT_EQ(find("unlockPicture")->getComponent<Image>()->sprite,
            menu()->menuThumbnail_Datas[4]->UnlockIcon);
  menu()->UnlockLevel();
  ASSERT_TRUE(pendingReward()) << "one ad asked for";
  // Drops the first request, so that a callback found later can only come from a new one.
  AdsManager::instance->_rewarded = nullptr;
  game->stepSeconds(0.5);
  menu()->UnlockLevel();
  EXPECT_FALSE(pendingReward()) << "a second tap within 1 s of real time asks for nothing";
  // It is now 1.1 s since the accepted tap but only 0.6 s since the ignored one, so an ignored tap
  // must not start the wait over.
  game->stepSeconds(0.6);
  menu()->UnlockLevel();
  ASSERT_TRUE(pendingReward()) << "after 1 s it asks again";
  pendingReward()();
  // 0.45 s falls short of the 0.5 s grant delay, and the next 0.1 s passes it. The pair pins the
  // delay from both sides.
  game->stepSeconds(0.45);
  EXPECT_EQ(save().totalLevels[4].levelStatus, LevelStatus::Locked) << "granted 0.5 s later";
  game->stepSeconds(0.1);
  EXPECT_EQ(save().totalLevels[4].levelStatus, LevelStatus::Unlocked);
  EXPECT_TRUE(save().totalLevels[4].unlockedDirectly);
  // The event uses the level number, slot 4 + 1 = 5, while the pop-up text above names the level
  // before it, 4.
  EXPECT_EQ(test::designEvents("Unlock_Lvl"), std::vector<std::string>{"Unlock_Lvl5_Rew"});
  EXPECT_EQ(test::designEvents("Rewards").size(), 1u);
  EXPECT_FALSE(shown(card(4, "Lock")));
  game->stepSeconds(0.7);
  EXPECT_FALSE(shown("unlockPanel"));
  EXPECT_TRUE(menu()->levelLoading) << "the slot starts 0.5 s after the unlock";
  game->stepSeconds(0.2);
  EXPECT_EQ(save().levelToPlay, 4);
}

TEST_F(MenuTest, FiveStarsByRewardedAdCanOpenTheVipSlots) {
  playFirst(5, 3);
  // Five slots with 3 stars give 15, so the 5 rewarded stars reach the threshold of 20 exactly.
  // Without them the VIP slots stay locked, as checked first.
  save().totalLevels[5].levelStatus = LevelStatus::Unlocked;  // 15 stars
  started();
  EXPECT_EQ(save().totalLevels[7].levelStatus, LevelStatus::Locked);
  menu()->MoreCoinsState(1);
  game->stepSeconds(0.6);
  menu()->AddMoreStars();
  ASSERT_TRUE(pendingReward());
  pendingReward()();
  game->stepSeconds(0.9);
  EXPECT_EQ(save().RewardedStars, 0) << "granted 1 s later";
  game->stepSeconds(0.2);
  EXPECT_EQ(save().RewardedStars, 5);
  EXPECT_EQ(test::designEvents("Get_Stars_Rew").size(), 1u);
  for (int vip : {7, 15, 23, 31})
    EXPECT_EQ(save().totalLevels[size_t(vip)].levelStatus, LevelStatus::Unlocked);
  EXPECT_TRUE(shown("starParticles"));
  game->stepSeconds(0.6);
  EXPECT_FALSE(shown("moreCoinsPanel")) << "the pop-up closed";
  EXPECT_EQ(textOf("starCounterText"), "20");
}

TEST_F(MenuTest, RewardsThatNeverComeChangeNothing) {
  started();
  menu()->PlayLevel(4);
  menu()->UnlockLevel();
  menu()->MoreCoinsState(1);
  menu()->AddMoreStars();
  // Both ads are asked for but neither callback is called. 3 s is well beyond the 0.5 s and 1 s
  // grant delays, so a grant that ran on time alone would show up here.
  game->stepSeconds(3);
  EXPECT_EQ(save().totalLevels[4].levelStatus, LevelStatus::Locked);
  EXPECT_EQ(save().RewardedStars, 0);
  EXPECT_TRUE(shown("unlockPanel"));
  EXPECT_TRUE(test::designEvents("Unlock_Lvl").empty());
}

TEST_F(MenuTest, TheFirstLockedSlotFromIndexNineIsScrolledToTheTop) {
  struct Case {
    int firstLocked;  // -1: none
    bool scrolls;
  } cases[] = {{8, false}, {9, true}, {20, true}, {33, true}, {-1, false}};
  for (auto c : cases) {
    SCOPED_TRACE(c.firstLocked);
    // Boots a new game for each case, because the scroll under test belongs to the menu's start.
    boot(1);
    int open = c.firstLocked < 0 ? 34 : c.firstLocked;
    // Writes all 34 slots, VIP ones too, so the first locked slot is exactly the one named. Zero
    // stars keep the menu from opening VIP slots by itself and moving that point.
    for (int i = 0; i < 34; ++i)
      setStatus(i, i < open ? LevelStatus::Played : LevelStatus::Locked, 0);
    started();
    game->stepSeconds(0.3);
    if (c.scrolls) {
      float target = menu()->scrollTargetFor(c.firstLocked);
      EXPECT_GT(target, 0);
      EXPECT_NEAR(contentY(), target, 1);
      // The card's top is at the view's top, or the view is at its end.
      RectTransform* view = menu()->levelScroll->getComponent<RectTransform>();
      Rect cardBox = find(card(c.firstLocked))->getComponent<RectTransform>()->canvasBounds();
      Rect viewBox = view->canvasBounds();
      // Near the end of the list the content runs out before the card can reach the top of the
      // view. The check then accepts the end position, and the card only has to be in view.
      bool atEnd = menu()->levelScroll->verticalNormalizedPosition() < 0.001f;
      EXPECT_TRUE(std::abs(cardBox.y + cardBox.h - (viewBox.y + viewBox.h)) < 2 || atEnd);
      EXPECT_GE(cardBox.y, viewBox.y - 1) << "the card is in view";
    } else {
      EXPECT_NEAR(contentY(), 0, 0.01);
    }
  }
}

TEST_F(MenuTest, OnlyVipSlotsLockedScrollsToTheBottomWithTheResetButton) {
  // The VIP slots keep their locked state and there are no stars to open them, so they are all
  // that is left to unlock.
  for (int i = 0; i < 34; ++i)
    if (!save().totalLevels[size_t(i)].isVIP) setStatus(i, LevelStatus::Played, 0);
  started();
  EXPECT_TRUE(menu()->canGotoVip);
  game->stepSeconds(1.1);
  // The normalized position is 1 at the top of the list and 0 at the bottom.
  EXPECT_NEAR(menu()->levelScroll->verticalNormalizedPosition(), 0, 0.01);
  EXPECT_TRUE(shown("scrollResetBtn")) << "below the middle the button stays";
  game->tapScreen(screenOf("scrollResetBtn"));
  game->stepSeconds(1.1);
  EXPECT_NEAR(menu()->levelScroll->verticalNormalizedPosition(), 1, 0.01);
  EXPECT_FALSE(shown("scrollResetBtn")) << "hidden once the view passed the middle";
}

TEST_F(MenuTest, AFlingScrollsOnAfterTheFingerLifts) {
  started();
  Vec2 from{540, 1500};
  game->pressScreen(from);
  // The finger goes up 600 pixels in six moves, from 1500 to 900. The content has to follow more
  // than 500 of them before the release.
  for (int i = 1; i <= 6; ++i) game->moveScreen({540, 1500 - 100.0f * i});
  game->releaseScreen({540, 900});
  float atRelease = contentY();
  EXPECT_GT(atRelease, 500);
  game->stepSeconds(0.5);
  EXPECT_GT(contentY(), atRelease + 100) << "the content coasts";
  EXPECT_TRUE(shown(card(0))) << "no card was started by the drag";
  EXPECT_FALSE(menu()->levelLoading);
}

TEST_F(MenuTest, TappingAnOpenCardStartsItsLevelBehindTheWipe) {
  started();
  EXPECT_FALSE(save().isInGameplay);
  game->tapScreen(screenOf(card(0)));
  EXPECT_TRUE(menu()->levelLoading);
  game->tapScreen(screenOf(card(0)));  // ignored while the start is under way
  game->stepSeconds(0.15);
  EXPECT_TRUE(shown("wipeCanvas"));
  EXPECT_EQ(save().levelToPlay, 0);
  float wipe = LoadingManager::instance->animTime2;
  // Together with the 0.15 s above this is animTime2 + 0.05 s after the tap, and the menu is still
  // the active scene. The load has to come within the next 0.2 s, once the wipe has closed.
  game->stepSeconds(wipe - 0.1);
  EXPECT_EQ(world().activeScene(), 1);
  game->stepSeconds(0.2);
  EXPECT_EQ(world().activeScene(), 2);
  EXPECT_TRUE(shown("wipeCanvas")) << "the wipe opens in the game scene";
  game->stepSeconds(0.2);
  ASSERT_TRUE(GameManager::instance);
  EXPECT_EQ(GameManager::instance->currentLevelNo, 1);
  EXPECT_TRUE(save().isInGameplay);
}

TEST_F(MenuTest, HomeFromALevelReturnsToTheMenuWithItsStars) {
  started();
  game->tapScreen(screenOf(card(0)));
  game->stepSeconds(2);
  ASSERT_EQ(world().activeScene(), 2);
  // The result is written straight into the save while the game scene is up, so the stars seen
  // later prove that the returning menu reads the save again.
  save().totalLevels[0].levelStatus = LevelStatus::Played;
  save().totalLevels[0].starsAchieved = 2;
  GameManager::instance->Home();
  game->stepSeconds(LoadingManager::instance->animTime);
  ASSERT_EQ(world().activeScene(), 1);
  game->stepSeconds(0.6);
  EXPECT_EQ(starsOn(0), 2);
  EXPECT_EQ(textOf("starCounterText"), "2");
  EXPECT_FALSE(save().isInGameplay) << "cleared 0.1 s into the menu";
}

TEST_F(MenuTest, ThumbnailsFollowTheRemoteOrderOrTheSlotNumber) {
  game->step();
  RemoteManager::Instance->setLevelList(LevelList{{3, 1, 2}});
  // The order is set after the menu's first frame, so the pictures have to be assigned again to
  // pick it up.
  menu()->FixSpritesAccordingToFirebase();
  auto thumb = [&](int i) { return find(card(i))->getComponent<Image>()->sprite; };
  std::string why;
  EXPECT_EQ(thumb(0), MenuThumbnail_Data::load("Icons/Level3", why)->ThumbnailIcon);
  EXPECT_EQ(thumb(1), MenuThumbnail_Data::load("Icons/Level1", why)->ThumbnailIcon);
  // The remote list has three entries, for slots 0 to 2. Slot 5 lies past them and falls back to 5
  // + 1 = 6.
  EXPECT_EQ(thumb(5), MenuThumbnail_Data::load("Icons/Level6", why)->ThumbnailIcon)
      << "past the remote list: slot + 1";
  EXPECT_EQ(menu()->menuThumbnail_Datas.size(), 35u);
  EXPECT_FALSE(menu()->menuThumbnail_Datas[34]) << "slot 34 has no level";
  EXPECT_FALSE(Log::contains("Icons/Level35", LogLevel::Warning)) << "that one is expected";
  for (int i = 0; i < 34; ++i) EXPECT_TRUE(menu()->menuThumbnail_Datas[size_t(i)]) << i;
}

// Tags ------------------------------------------------------------------------------------------

TEST(DailyCheck, ReadsExactlyTheWrittenForm) {
  std::tm tm{};
  // The tm fields count years from 1900 and months from 0, so 11 is December. With tm_isdst at -1,
  // mktime works out daylight saving itself, and the expected value is in local time.
  tm.tm_year = 2026 - 1900;
  tm.tm_mon = 11;
  tm.tm_mday = 29;
  tm.tm_hour = 16;
  tm.tm_min = 5;
  tm.tm_sec = 9;
  tm.tm_isdst = -1;
  std::time_t expected = std::mktime(&tm);
  EXPECT_EQ(parseDailyCheck("12/29/2026 16:05:09"), expected);
  EXPECT_EQ(parseDailyCheck(SaveSystem::nowText()).has_value(), true) << "what the save writes";
  // Some of these have the right shape but name no real moment. mktime would roll 02/30/2026 over
  // to 2 March and 24:00:00 to the next day, so the parser has to refuse them rather than pass
  // them on.
  for (const char* bad :
       {"", "12/29/2026", "29/12/2026 16:05:09", "12/29/26 16:05:09", "12-29-2026 16:05:09",
        "12/29/2026 4:05:09 PM", "12/29/2026 16:05:09 ", "02/30/2026 10:00:00",
        "13/01/2026 10:00:00", "12/29/2026 24:00:00", "29.12.2026 16:05:09", "ab/cd/efgh ij:kl:mn"})
    EXPECT_FALSE(parseDailyCheck(bad)) << "'" << bad << "'";
  EXPECT_TRUE(parseDailyCheck("02/29/2028 00:00:00")) << "a leap day";
}

// Adds a stored date and a fixed clock to the menu tests, so the age of the tags is exact whatever
// the real time is.
class MenuTags : public MenuTest {
 protected:
  // Call it after boot and before started(), since it writes the save, the prefs and the clock
  // that the menu's start reads. Slots 2 and 5 get tags, and slot 2 is unlocked so that it can be
  // played. The date is written in local time, in the form parseDailyCheck reads.
  void prepare(bool oldUser, std::time_t since, std::time_t now) {
    save().isOldUser = oldUser;
    save().AllTags.assign(34, false);
    save().AllTags[2] = save().AllTags[5] = true;
    save().totalLevels[2].levelStatus = LevelStatus::Unlocked;
    char buf[32];
    std::tm tm{};
    localtime_r(&since, &tm);
    std::strftime(buf, sizeof buf, "%m/%d/%Y %H:%M:%S", &tm);
    Prefs::setInt("OneTimeCheck", 1);
    Prefs::setString("DailyCheckKey", buf);
    // The clock is static and outlives the menu. The lambda holds its own copy of now, and
    // TearDown takes the clock away again.
    MenuManager::clock = [now] { return now; };
  }
  // A tag counts as shown only if its object is found and its image is enabled; a missing object
  // gives false instead of a crash.
  bool tagShown(int i) {
    GameObject* g = find(card(i, "Tag"));
    return g && g->getComponent<Image>()->enabled();
  }
};

TEST_F(MenuTags, AnOldUserSeesTheSavedTagsForFortyEightHours) {
  std::time_t t0 = 1'800'000'000;
  struct Case {
    const char* name;
    bool oldUser;
    double hours;
    bool tags;
  } cases[] = {{"old user, 47 h", true, 47.9, true},
               {"old user, 48 h", true, 48, false},
               {"new user, 1 h", false, 1, false}};
  for (auto c : cases) {
    SCOPED_TRACE(c.name);
    boot(1);
    prepare(c.oldUser, t0, t0 + std::time_t(c.hours * 3600));
    started();
    EXPECT_EQ(tagShown(2), c.tags);
    EXPECT_EQ(tagShown(5), c.tags);
    EXPECT_FALSE(tagShown(3)) << "a slot whose flag is false";
  }
}

TEST_F(MenuTags, PlayingASlotClearsItsTag) {
  std::time_t t0 = 1'800'000'000;
  prepare(true, t0, t0 + 3600);
  started();
  ASSERT_TRUE(tagShown(2));
  menu()->PlayLevel(2);
  // No frame is stepped after PlayLevel, so both the saved flag and the visible tag must change
  // within the call.
  EXPECT_FALSE(save().AllTags[2]);
  EXPECT_FALSE(tagShown(2));
  EXPECT_TRUE(tagShown(5));
}

TEST_F(MenuTags, ADateThatDoesNotParseHidesTheTagsAndTheMenuStillStarts) {
  std::time_t t0 = 1'800'000'000;
  prepare(true, t0, t0 + 3600);
  // Has to follow prepare, which stores a valid date under the same key.
  Prefs::setString("DailyCheckKey", "29.12.2026 16:05:09");
  started();
  EXPECT_FALSE(tagShown(2));
  EXPECT_TRUE(Log::contains("is not a date", LogLevel::Warning));
  EXPECT_FALSE(save().isInGameplay);
  // The counter text shows that the rest of the menu's start ran in spite of the bad date.
  EXPECT_EQ(textOf("starCounterText"), "0");
}

TEST_F(MenuTags, ASavedListShorterThanTheCardsShowsWhatItHas) {
  std::time_t t0 = 1'800'000'000;
  prepare(true, t0, t0 + 3600);
  // Three flags for 34 cards: the menu must stop at the list's end, as reading a flag for slot 3
  // would go out of bounds.
  save().AllTags.assign(3, true);
  started();
  EXPECT_TRUE(tagShown(0));
  EXPECT_TRUE(tagShown(2));
  EXPECT_TRUE(shown("menu")) << "the menu goes on";
}

}  // namespace
