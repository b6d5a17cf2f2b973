// The game scene end to end: a level loaded for the saved slot, the first touch, drags onto a
// target, the timer, completion with stars, failure, and the save written on pause.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "engine/data/Prefs.h"
#include "engine/platform/Device.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Ui.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "game/services/AdsManager.h"
#include "game/services/RemoteManager.h"
#include "support/Harness.h"
#include "support/SpineLevel.h"

using namespace engine;
using namespace spruce;

namespace {

// Plays whole levels in a test::Game by simulated touches and time, then checks the scene, the
// save record, the files on disk and the log. SetUp builds a game without starting it; boot starts
// it and fills gm and level, which the play helpers and most checks then use. Table tests call
// SetUp and boot again for a case, so nothing taken from the game before may be kept. Tests of
// level loading start the game themselves, because the save or the remote lists must be changed
// before the level is loaded.
class GameSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::registerSpineLevel();
    game = std::make_unique<test::Game>(options());
  }
  // Static and returned by value, so a test can take a copy, change one field and build its own
  // game from it, as the scripted run does with inputFile.
  static AppOptions options() {
    AppOptions o;
    o.scene = 2;  // straight into the game scene, as a test of one level does
    o.assets = {test::testAssets() + "/spine", test::testAssets()};
    return o;
  }
  // Must return void: a failing ASSERT leaves the function with a plain return. The 0.2 s step has
  // to come before GameManager::instance is read, as the manager arrives with the game scene and
  // not with the app's own boot.
  void boot() {
    ASSERT_TRUE(game->boot()) << game->bootError();
    game->stepSeconds(0.2);  // start scene -> game scene -> level loaded
    gm = GameManager::instance.get();
    ASSERT_TRUE(gm);
    // The cast gives null for a level of another class, so the check below also proves that the
    // test's own level was the one loaded.
    level = dynamic_cast<test::SpineLevel*>(gm->currentLevel.get());
    ASSERT_TRUE(level);
  }
  // Tests read a null result as "not showing": a panel or button that is switched off counts as
  // absent, which is why the same call checks both that a pop-up is up and that it has gone.
  GameObject* find(const std::string& name) { return game->world().find(name); }
  // The name must belong to something that find returns at this moment, since the result is used
  // without a check.
  Vec3 at(const std::string& name) { return find(name)->transform().position(); }
  void firstTouch() { game->tap({0, 0.5f, 0}); }  // an empty spot
  // Wins the level: isComplete is set as soon as the second cookie is dropped, while Complete
  // itself follows about 1 s later. Positions are looked up at the start of each drag, not once
  // for both.
  void placeBoth() {
    game->drag(at("cookie1"), at("jar"), 0.4);
    game->drag(at("cookie2"), at("jar"), 0.4);
  }
  // The live record in memory, which can be ahead of the file; savedFile reads what has really
  // been written.
  SaveDataFields& save() { return SaveSystem::Instance->DataFields; }
  std::string timerText() { return find("timerText")->getComponent<Text>()->text; }
  // With no ads manager the answer is false rather than a null access.
  bool mrecShown() { return AdsManager::instance && AdsManager::instance->mrecShown(); }
  // Adds each star's active flag as 0 or 1.
  int starsShown() {
    int shown = 0;
    for (auto& star : gm->Stars) shown += star->activeSelf();
    return shown;
  }
  // The fragment is compared with the raw text of the log, so quotes, key order and the lack of
  // spaces must match what is written. A log that cannot be read counts as not having it.
  bool servicesLogHas(const std::string& fragment) {
    auto text = Files::read(Paths::dataFile("services.jsonl"));
    return text && text->find(fragment) != std::string::npos;
  }
  // The save file as it is on disk now.
  nlohmann::json savedFile() {
    // Needs a save on disk: the read result is used unchecked, and text that is not JSON makes the
    // parse throw.
    return nlohmann::json::parse(*Files::read(Paths::dataFile("SaveData.json")));
  }
  // Plays until the time-out pop-up is up.
  void timeOut() {
    // Shortened before the touch that starts the clock, so the time-out comes within 2.5 s instead
    // of after the level's full 120 s.
    gm->timeLeft = 2;
    firstTouch();
    game->stepSeconds(2.5);
    ASSERT_TRUE(find("revivePanel"));
  }

  std::unique_ptr<test::Game> game;
  // Borrowed from the world that game owns. Both point at dead objects once game is replaced,
  // until boot fills them again.
  GameManager* gm = nullptr;
  test::SpineLevel* level = nullptr;
};

TEST_F(GameSceneTest, APlayFromFirstTouchToTheCompletePanelWithThreeStars) {
  boot();
  EXPECT_EQ(gm->currentLevelNo, 1);
  EXPECT_EQ(gm->timeLeft, 120);
  EXPECT_EQ(timerText(), "02:00");
  EXPECT_FALSE(find("pauseBtn")) << "HUD buttons wait for the first touch";
  // Three idle seconds would cost three ticks if the clock ran from loading.
  game->stepSeconds(3);
  EXPECT_EQ(gm->timeLeft, 120) << "the timer does not count before the first touch";
  firstTouch();
  EXPECT_TRUE(gm->isTimerStarted);
  EXPECT_TRUE(find("pauseBtn"));
  placeBoth();
  EXPECT_TRUE(gm->isComplete);
  EXPECT_FALSE(find("completePanel"));
  // Complete runs 1 s after the last drop and the panel follows 2 s later. Stopping at 1.05 s and
  // again at 3.05 s looks just past each moment; tests that need the panel alone step 3.2 s at
  // once.
  game->stepSeconds(1.05);
  EXPECT_EQ(level->completeCalls, 1);
  EXPECT_FALSE(find("completePanel")) << "the panel waits 2 s after Complete";
  game->stepSeconds(2.0);
  ASSERT_TRUE(find("completePanel"));
  EXPECT_TRUE(find("star0") && find("star1") && find("star2"));
  EXPECT_TRUE(find("title2"));
  // Slots count from 0 and levels from 1, so level 1 writes slot 0 and unlocks slot 1.
  EXPECT_EQ(save().totalLevels[0].levelStatus, LevelStatus::Played);
  EXPECT_EQ(save().totalLevels[0].starsAchieved, 3);
  EXPECT_EQ(save().totalLevels[1].levelStatus, LevelStatus::Unlocked);
  EXPECT_FALSE(gm->MainPanelGraphicRaycaster->enabled());
  EXPECT_FALSE(gm->currentLevel->DisableSfxOnCompleteFail[0]->enabled());
  EXPECT_TRUE(game->screenshot(test::shotPath("complete-panel")));
  // The progress reaches the file at the next app pause.
  game->app().pause(true);
  // The file holds the status as a number: 0 is Locked, 1 Unlocked and 2 Played.
  auto j = nlohmann::json::parse(*Files::read(Paths::dataFile("SaveData.json")));
  EXPECT_EQ(j["totalLevels"][0]["levelStatus"], 2);
  EXPECT_EQ(j["totalLevels"][0]["starsAchieved"], 3);
  EXPECT_EQ(j["totalLevels"][1]["levelStatus"], 1);
  EXPECT_EQ(j["isInGameplay"], true);
}

TEST_F(GameSceneTest, CompleteRunsOncePerPlayAndNothingCanBePickedUpDuringTheFinish) {
  boot();
  firstTouch();
  placeBoth();
  // Long enough for the level's own Complete to have run, so that both calls below are repeats.
  game->stepSeconds(1.1);
  gm->Complete();  // a level's last step firing twice
  gm->Complete();
  // Opening and closing the pause pop-up normally ends with isPaused cleared about half a second
  // later; the 2.5 s step gives that time to happen if the finished play did not prevent it.
  gm->PauseState(true);
  gm->PauseState(false);
  game->stepSeconds(2.5);
  EXPECT_TRUE(gm->isPaused) << "a close never clears isPaused while the level is complete";
  EXPECT_EQ(save().totalLevels[0].starsAchieved, 3);
  EXPECT_EQ(std::count_if(Log::lines().begin(), Log::lines().end(),
                          [](const LogLine& l) {
                            return l.text.find("AdCaller: interstitial") != std::string::npos;
                          }),
            0)
      << "level number 1 asks for no interstitial";
}

TEST_F(GameSceneTest, TheTimerWarnsTicksAndTimesOutIntoTheRevivePopUp) {
  boot();
  // Just above the 10 s warning, so the 3 s step below crosses it: 12 falls to 9 or less.
  gm->timeLeft = 12;
  firstTouch();
  // Hold a cookie through the time-out: it is released where it is.
  game->press(at("cookie1"));
  // Carries the cookie to a spot away from the jar, so that a drop there could not count as
  // placed.
  for (int i = 0; i < 6; ++i) game->move({-1.0f, 1.5f, 0});
  game->stepSeconds(3.0);
  EXPECT_TRUE(gm->vibrationGiven);
  EXPECT_GE(Device::vibrations().size(), 2u) << "heavy impact and the plain vibration at 10 s";
  // Together with the 3 s before, 13 s have passed since the touch, more than the 12 s that were
  // left.
  game->stepSeconds(10.0);
  EXPECT_EQ(gm->timeLeft, 0);
  EXPECT_TRUE(find("revivePanel"));
  EXPECT_TRUE(gm->isPaused);
  EXPECT_FALSE(gm->currentLevel->AllDrags[0]->isDragging);
  EXPECT_EQ(timerText(), "00:01") << "the read-out keeps showing one second";
  // Read after the time-out and before the release. If the release still ended a drag, the cookie
  // would move to the jar or back to its start within the next half second.
  Vec3 held = at("cookie1");
  game->release(held);
  game->stepSeconds(0.5);
  EXPECT_NEAR(at("cookie1").x, held.x, 1e-3)
      << "a drag ended by the time-out places nothing and goes nowhere";
  game->stepSeconds(5.0);
  EXPECT_EQ(find("reviveText")->getComponent<Text>()->text, "Revive");
  // Declining the revive fails the play.
  gm->DeclineRevive();
  // Covers the closing of the revive pop-up, after which the fail panel stands alone.
  game->stepSeconds(0.6);
  EXPECT_FALSE(find("revivePanel"));
  EXPECT_TRUE(find("failPanel"));
  EXPECT_EQ(save().totalLevels[0].levelStatus, LevelStatus::Unlocked)
      << "a failure changes no save";
}

TEST_F(GameSceneTest, StarsFollowHowThePlayWasWonAndNeverGoDown) {
  // The inputs are the stars already saved and the three things that lower a result; shown is what
  // the panel displays and after is what the slot keeps.
  struct Case {
    const char* name;
    int saved;
    bool hint, timer, skipped;
    int shown, after;
  };
  // A win without help shows 3 stars, a hint or added time 2, a skip 1. The slot keeps the larger
  // number: 3 saved and a hinted replay shows 2 but leaves 3; 2 saved and a skipped replay shows 1
  // but leaves 2.
  std::vector<Case> cases = {
      {"clean", 0, false, false, false, 3, 3},
      {"hint bought", 0, true, false, false, 2, 2},
      {"extra time or revive", 0, false, true, false, 2, 2},
      {"skipped", 0, false, false, true, 1, 1},
      {"replay with a hint", 3, true, false, false, 2, 3},
      {"replay skipped", 2, false, false, true, 1, 2},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already run SetUp once; running it for each case gives a new game, so a
    // finished play and its flags do not carry over.
    SetUp();
    boot();
    auto& slot = save().totalLevels[0];
    slot.starsAchieved = c.saved;
    // A hint belongs to the save slot, while added time and a skip are flags of the current play
    // on the manager.
    slot.hintGiven = c.hint;
    gm->timerGiven = c.timer;
    gm->isSkipped = c.skipped;
    // Called directly to reach the result without the drags and the 3 s of waiting, so the flags
    // must be set before it.
    gm->CompleteInner();
    int shown = 0;
    for (auto& star : gm->Stars) shown += star->activeSelf();
    EXPECT_EQ(shown, c.shown);
    // Titles are indexed from 0 by stars less one: three stars show CompleteTitles[2], one star
    // CompleteTitles[0].
    EXPECT_TRUE(gm->CompleteTitles[size_t(c.shown - 1)]->activeSelf());
    EXPECT_EQ(slot.starsAchieved, c.after);
  }
}

TEST_F(GameSceneTest, TheCompleteEventsGoOutInOrderAndOncePerInstall) {
  boot();
  firstTouch();
  placeBoth();
  game->stepSeconds(3.2);
  std::vector<std::string> lines;
  std::istringstream in(*Files::read(Paths::dataFile("services.jsonl")));
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  // Gives the number of the first line that holds the fragment, or -1 when none does.
  auto index = [&](const std::string& fragment) {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(fragment) != std::string::npos) return int(i);
    return -1;
  };
  int start = index(R"("status":"Start","progression":"Level1")");
  int step1 = index(R"("id":"Spine_Step1_Comp")");
  int step2 = index(R"("id":"Spine_Step2_Comp")");
  int complete = index(R"("status":"Complete","progression":"Level1")");
  int design = index(R"("id":"Level_Complete1")");
  int playtime = index(R"("id":"NewPlaytime_lvl1")");
  // Without this a missing start event, at -1, would pass the first comparison. With start at 0 or
  // more, the strict chain below also proves that the other five events are present, since none of
  // them can then be -1.
  ASSERT_GE(start, 0);
  EXPECT_LT(start, step1);
  EXPECT_LT(step1, step2);
  EXPECT_LT(step2, complete);
  EXPECT_LT(complete, design);
  EXPECT_LT(design, playtime) << "the play-time event goes out with the complete panel";
  EXPECT_EQ(Prefs::getInt("LevelStatusComplete1"), 1);
}

TEST_F(GameSceneTest, AScriptedHeadlessRunEndsOnTheCompletePanel) {
  // The same play by an --input script in reference pixels, as `spruce --headless` runs it.
  test::TempDir dir;
  // Turns world units into pixels of a 1080 by 1920 screen for a view 5 units high each way and 5
  // * 9 / 16 = 2.8125 wide each way, with y turned over. The jar at (0, -2) becomes (540, 1344)
  // and the cookie at (-1.5, 2) becomes (252, 576).
  auto px = [](Vec3 w) {
    return Vec2{(w.x / (5.0f * 9.0f / 16.0f) + 1.0f) * 0.5f * 1080.0f,
                (1.0f - w.y / 5.0f) * 0.5f * 1920.0f};
  };
  std::ostringstream script;
  // The script's clock in seconds. Its first event waits for 0.5 s, when the level has been
  // loaded, and ev moves it on by one sixtieth of a second for each event.
  double t = 0.5;
  auto ev = [&](const char* type, Vec3 w) {
    Vec2 p = px(w);
    script << "{\"t\":" << t << ",\"type\":\"" << type << "\",\"x\":" << p.x << ",\"y\":" << p.y
           << "}\n";
    t += 1.0 / 60.0;
  };
  ev("down", {0, 0.5f, 0});
  ev("up", {0, 0.5f, 0});
  // The cookies' places are written out because the script is made before its game exists, so at()
  // cannot look them up.
  for (Vec3 from : {Vec3{-1.5f, 2, 0}, Vec3{1.5f, 2, 0}}) {
    ev("down", from);
    // The first 20 moves travel to the jar; from i = 20 the fraction is held at 1, so the last 10
    // rest there before the finger lifts.
    for (int i = 1; i <= 30; ++i)
      ev("move", Vec3::lerp(from, {0, -2, 0}, std::min(1.0f, i / 20.0f)));
    ev("up", {0, -2, 0});
    t += 0.2;
  }
  // The temporary stream is closed at the end of this statement, so the whole script is on disk
  // before the game opens it.
  std::ofstream(dir.file("play.jsonl")) << script.str();
  AppOptions o = options();
  o.inputFile = dir.file("play.jsonl");
  game = std::make_unique<test::Game>(o);
  ASSERT_TRUE(game->boot()) << game->bootError();
  // t now stands just after the last event, so 3.5 s more covers the 3 s from the last drop to the
  // panel.
  game->stepSeconds(t + 3.5);
  ASSERT_TRUE(find("completePanel"));
  EXPECT_TRUE(find("star2"));
  EXPECT_EQ(save().totalLevels[0].starsAchieved, 3);
}

TEST_F(GameSceneTest, PopUpsPauseThePlayAndResumeAtOnceOrWhenClosed) {
  boot();
  firstTouch();
  // Refused while an item is held.
  game->press(at("cookie1"));
  gm->PauseState(true);
  EXPECT_FALSE(find("pausePanel"));
  game->release(at("cookie1"));
  game->stepSeconds(0.5);
  // resumesAtOnce tells the two kinds of pop-up apart: extra time and the hint let the play go on
  // with the close call, while pause and skip hold it until the panel has gone.
  struct Case {
    const char* name;
    std::function<void(GameManager&, bool)> state;
    const char* panel;
    bool resumesAtOnce;
  };
  std::vector<Case> cases = {
      {"pause", [](GameManager& g, bool o) { g.PauseState(o); }, "pausePanel", false},
      {"skip", [](GameManager& g, bool o) { g.SkipState(o); }, "skipPanel", false},
      {"extra time", [](GameManager& g, bool o) { g.TimerState(o); }, "timerPanel", true},
      {"hint", [](GameManager& g, bool o) { g.HintState(o); }, "hintPanel", true}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.state(*gm, true);
    EXPECT_TRUE(find(c.panel));
    EXPECT_TRUE(gm->isPaused);
    int before = gm->timeLeft;
    game->stepSeconds(2.0);
    EXPECT_EQ(gm->timeLeft, before) << "the timer does not count under a pop-up";
    c.state(*gm, false);
    // One step is enough to see an immediate resume and too short for the closing to end, so
    // isPaused here shows which kind the pop-up is.
    game->step();
    EXPECT_EQ(gm->isPaused, !c.resumesAtOnce);
    // Past the end of the closing, when both kinds must have resumed.
    game->stepSeconds(0.55);
    EXPECT_FALSE(gm->isPaused);
    EXPECT_FALSE(find(c.panel)) << "the panel goes off when the body has shrunk";
  }
  // The pause pop-up mutes the level's own sounds while it is open.
  gm->PauseState(true);
  EXPECT_TRUE(gm->currentLevel->DisableSfxOnCompleteFail[0]->mute);
  gm->PauseState(false);
  game->stepSeconds(0.6);
  EXPECT_FALSE(gm->currentLevel->DisableSfxOnCompleteFail[0]->mute);
}

TEST_F(GameSceneTest, AGrantedReviveGivesSixtySecondsAndAtMostTwoStars) {
  boot();
  gm->timeLeft = 2;
  firstTouch();
  game->stepSeconds(2.5);
  ASSERT_TRUE(find("revivePanel"));
  gm->ReviveReward();  // the ads service hands the reward over
  // 0.9 s and then 0.2 s more look at either side of the moment, 1 s after the reward, when the
  // revive takes effect.
  game->stepSeconds(0.9);
  EXPECT_TRUE(gm->isPaused) << "granted 1 s after the reward";
  game->stepSeconds(0.2);
  EXPECT_FALSE(gm->isPaused);
  EXPECT_EQ(gm->timeLeft, 59) << "60 s, and the first tick counts at once";
  // The time-out had switched the level's sounds off; the revive has to bring them back.
  EXPECT_TRUE(gm->currentLevel->DisableSfxOnCompleteFail[0]->enabled());
  game->stepSeconds(0.6);
  EXPECT_FALSE(find("revivePanel"));
  placeBoth();
  game->stepSeconds(3.2);
  ASSERT_TRUE(find("completePanel"));
  // The play is won without a hint, yet the revive counts like added time and takes one star.
  EXPECT_EQ(save().totalLevels[0].starsAchieved, 2);
}

TEST_F(GameSceneTest, ADoubleTapOnNextMovesOnOnce) {
  boot();
  // Slots 1 and 2 are both open, so a second Next would have somewhere to go and leave levelToPlay
  // at 2.
  save().totalLevels[1].levelStatus = LevelStatus::Unlocked;
  save().totalLevels[2].levelStatus = LevelStatus::Unlocked;
  gm->Next();
  gm->Next();
  EXPECT_EQ(save().levelToPlay, 1);
}

// A play ends once. Whatever arrives after the win or the failure (a grant, a second ending)
// records what was bought but changes neither the result nor the play state.
TEST_F(GameSceneTest, APlayEndsOnceAndLateGrantsChangeNothingButTheirRecord) {
  // `end` brings the play to its result or close to it, and `after` is the thing that arrives too
  // late. A null rewardId marks a case in which no reward is granted.
  struct Case {
    const char* name;
    std::function<void()> end, after;
    bool won;
    const char* rewardId;  // the reward's own event, still sent
  };
  // The functions hold `this` and read gm when they are called. That lets the table be built
  // before any boot and still work on the game of the case being run.
  const std::vector<Case> cases = {
      {"a revive granted during the finish",
       [this] {
         firstTouch();
         placeBoth();
       },
       [this] { gm->ReviveReward(); }, true, "Revive_Lvl1_Rew"},
      {"a skip granted during the finish",
       [this] {
         firstTouch();
         placeBoth();
       },
       [this] { gm->SkipReward(); }, true, "Skip_Lvl1_Rew"},
      {"extra time granted during the finish",
       [this] {
         firstTouch();
         placeBoth();
       },
       [this] { gm->AddMoreTimerReward(); }, true, "AddTime_Lvl1_Rew"},
      {"a hint granted during the finish",
       [this] {
         firstTouch();
         placeBoth();
       },
       [this] { gm->HintReward(); }, true, "Hint_Lvl1_Rew"},
      {"Complete while the time-out pop-up is open, then the revive declined",
       [this] {
         timeOut();
         // Wins directly, without the cookies, while the time-out pop-up still waits for an
         // answer.
         gm->Complete();
         game->stepSeconds(0.6);
         EXPECT_FALSE(find("revivePanel")) << "the win takes the time-out pop-up down";
       },
       [this] { gm->DeclineRevive(); }, true, nullptr},
      {"Complete after the play failed",
       [this] {
         timeOut();
         gm->DeclineRevive();
         game->stepSeconds(0.6);
       },
       [this] { gm->Complete(); }, false, nullptr},
      {"a skip granted after the play failed",
       [this] {
         timeOut();
         gm->DeclineRevive();
         game->stepSeconds(0.6);
       },
       [this] { gm->SkipReward(); }, false, "Skip_Lvl1_Rew"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    boot();
    c.end();
    // In the four grant-during-finish cases no time has passed since the last drop, so the grant
    // lands in the second before Complete runs.
    c.after();
    // Covers the 3 s finish and also the 1 s after which a grant would act, so a late effect would
    // show by now.
    game->stepSeconds(3.5);
    EXPECT_TRUE(gm->isPaused);
    EXPECT_FALSE(gm->currentLevel->DisableSfxOnCompleteFail[0]->enabled())
        << "the level's sounds stay off";
    EXPECT_TRUE(mrecShown()) << "the result panel keeps its medium rectangle";
    EXPECT_EQ(bool(find("completePanel")), c.won);
    EXPECT_EQ(bool(find("failPanel")), !c.won);
    EXPECT_FALSE(find("hintRewardPanel"));
    const LevelSaveData& slot = save().totalLevels[0];
    // Three stars even in the hint and extra time cases: granted before the win, either would have
    // left two.
    if (c.won) {
      EXPECT_EQ(starsShown(), 3);
      EXPECT_EQ(slot.starsAchieved, 3);
      EXPECT_TRUE(find("title2"));
    } else {
      EXPECT_FALSE(gm->isComplete);
      EXPECT_EQ(slot.starsAchieved, 0);
      EXPECT_EQ(slot.levelStatus, LevelStatus::Unlocked);
    }
    if (c.rewardId) {
      EXPECT_TRUE(servicesLogHas(c.rewardId));
    }
    // Picks the case by the word in its name, so renaming it would drop this check without a
    // failure.
    if (std::string(c.name).find("hint") != std::string::npos) {
      EXPECT_TRUE(slot.hintGiven) << "a bought hint stays bought for the slot";
    }
  }
}

// The medium rectangle shows with each pop-up and result panel and goes with each close. A
// granted skip closes its pop-up once: the complete panel that follows keeps its rectangle.
TEST_F(GameSceneTest, TheMediumRectangleFollowsPopUpsAndAGrantedSkipClosesItsPopUpOnce) {
  boot();
  EXPECT_FALSE(mrecShown());
  firstTouch();
  struct Case {
    const char* name;
    std::function<void(bool)> state;
  };
  const std::vector<Case> cases = {
      {"pause", [this](bool o) { gm->PauseState(o); }},
      {"extra time", [this](bool o) { gm->TimerState(o); }},
      {"hint offer", [this](bool o) { gm->HintState(o); }},
      {"hint picture", [this](bool o) { gm->HintRewardState(o); }},
      {"skip", [this](bool o) { gm->SkipState(o); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rectangle is checked straight after each call with no step between, so it must come and
    // go with the call itself and not with the panel's movement.
    c.state(true);
    EXPECT_TRUE(mrecShown());
    c.state(false);
    EXPECT_FALSE(mrecShown());
    // Lets one pop-up finish closing and the play resume before the next one opens.
    game->stepSeconds(0.6);
  }
  gm->SkipState(true);
  ASSERT_TRUE(mrecShown());
  gm->SkipReward();
  game->stepSeconds(0.9);
  // Taken 0.9 s after the reward, just before it acts at 1 s. The 0.15 s step then holds the grant
  // alone, and the two added vibrations can only come from it.
  const size_t haptics = Device::vibrations().size();
  game->stepSeconds(0.15);
  EXPECT_FALSE(mrecShown()) << "the grant closes the skip pop-up";
  EXPECT_EQ(Device::vibrations().size(), haptics + 2) << "the skip and pause closes";
  game->stepSeconds(0.5);
  ASSERT_TRUE(find("completePanel"));
  EXPECT_EQ(starsShown(), 1);
  EXPECT_TRUE(mrecShown());
  // Now about 2.5 s after the reward: a second close would have hidden the rectangle of the
  // complete panel and added vibrations.
  game->stepSeconds(1.0);
  EXPECT_TRUE(mrecShown()) << "the skip pop-up is not closed a second time";
  EXPECT_EQ(Device::vibrations().size(), haptics + 2);
  EXPECT_FALSE(find("skipPanel"));
}

// Progress is written as soon as it changes, not only at the next app pause, so a crash or a
// kill after a win loses nothing.
TEST_F(GameSceneTest, ProgressReachesTheFileAsSoonAsItChanges) {
  struct Case {
    const char* name;
    std::function<void()> play;
    std::function<void(const nlohmann::json&)> check;
  };
  // None of these plays raises an app pause, so what savedFile finds was written by the change
  // itself.
  const std::vector<Case> cases = {
      {"a win",
       [this] {
         firstTouch();
         placeBoth();
         game->stepSeconds(3.2);
       },
       [](const nlohmann::json& j) {
         EXPECT_EQ(j["totalLevels"][0]["levelStatus"], 2);
         EXPECT_EQ(j["totalLevels"][0]["starsAchieved"], 3);
         EXPECT_EQ(j["totalLevels"][1]["levelStatus"], 1) << "the next slot unlocked";
       }},
      {"a direct skip",
       [this] {
         // Needs no first touch and acts after 1 s, hence the 1.1 s step.
         gm->SkipDirectlyReward();
         game->stepSeconds(1.1);
       },
       [](const nlohmann::json& j) {
         EXPECT_EQ(j["totalLevels"][0]["levelStatus"], 2);
         EXPECT_EQ(j["totalLevels"][0]["starsAchieved"], 1);
       }},
      {"a hint bought",
       [this] {
         gm->HintState(true);
         gm->HintReward();
         game->stepSeconds(1.1);
       },
       [](const nlohmann::json& j) { EXPECT_EQ(j["totalLevels"][0]["hintGiven"], true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    boot();
    c.play();
    c.check(savedFile());
  }
}

// Hours appear from 3600 s on: 3725 is 1 * 3600 + 2 * 60 + 5 and reads 01:02:05, while 125 stays
// at two parts, 02:05.
TEST(GameManagerRules, TimerReadOut) {
  struct Case {
    int seconds;
    const char* text;
  } cases[] = {{125, "02:05"}, {3725, "01:02:05"}, {0, "00:00"}, {59, "00:59"}, {3600, "01:00:00"}};
  for (auto& c : cases) EXPECT_EQ(GameManager::timerText(c.seconds), c.text) << c.seconds;
}

// These tests call game->boot and not the fixture's boot, whose 0.2 s step would load the level
// before they could change the save or the remote lists.
class LoadLevelTest : public GameSceneTest {};

TEST_F(LoadLevelTest, SlotAndTimerFallBackWithAClearLog) {
  // A save that points past the records plays slot 0; with no remote list, slot 0 is level 1
  // and the level's own time holds.
  ASSERT_TRUE(game->boot()) << game->bootError();
  // Set after the app has booted and before the step that loads the level; later it would have no
  // part in the choice of slot.
  SaveSystem::Instance->DataFields.levelToPlay = 99;
  game->stepSeconds(0.2);
  gm = GameManager::instance.get();
  ASSERT_TRUE(gm);
  EXPECT_EQ(SaveSystem::Instance->DataFields.levelToPlay, 0);
  EXPECT_EQ(gm->currentLevelNo, 1);
  EXPECT_EQ(gm->timeLeft, 120);
}

// A damaged template played from its slot: slot 0 in its place, with slot 0's remote time.
TEST_F(LoadLevelTest, AnUnplayableTemplatePlaysSlotZeroAndRemoteValuesAreChecked) {
  AppOptions o;
  o.scene = 2;
  o.assets = {test::testAssets() + "/unplayable", test::testAssets() + "/spine",
              test::testAssets()};
  game = std::make_unique<test::Game>(o);
  ASSERT_TRUE(game->boot()) << game->bootError();
  SaveSystem::Instance->DataFields.levelToPlay = 4;  // Levels/Level5, the damaged one
  // The first entry is slot 0's time. It replaces the level's own 120 s, and it applies although
  // the save points at slot 4, because slot 0 is what is played.
  RemoteManager::Instance->setTimerList({{45, 60}});
  game->stepSeconds(0.2);
  gm = GameManager::instance.get();
  ASSERT_TRUE(gm);
  EXPECT_TRUE(Log::contains("Levels/Level5 cannot be played"));
  EXPECT_EQ(SaveSystem::Instance->DataFields.levelToPlay, 4) << "the player's place is kept";
  EXPECT_EQ(gm->currentLevelNo, 1);
  EXPECT_EQ(gm->timeLeft, 45) << "the remote time of level 1";
}

TEST_F(LoadLevelTest, ARemoteLevelOutOfRangePlaysSlotPlusOne) {
  ASSERT_TRUE(game->boot()) << game->bootError();
  // Slot 0 asks for level 77, which does not exist, so the number falls back to slot plus one, 0 +
  // 1 = 1.
  RemoteManager::Instance->setLevelList({{77}});
  game->stepSeconds(0.2);
  EXPECT_EQ(GameManager::instance->currentLevelNo, 1);
  EXPECT_TRUE(Log::contains("Remote level order names level 77"));
}

TEST_F(LoadLevelTest, NoLevelAtAllLogsTheTimerFallback) {
  AppOptions o;  // a damaged level 1: nothing to play
  o.scene = 2;
  // The spine folder is left out on purpose: with it, slot 0 would have a playable level.
  o.assets = {test::testAssets() + "/broken"};
  game = std::make_unique<test::Game>(o);
  ASSERT_TRUE(game->boot()) << game->bootError();
  game->stepSeconds(0.2);
  EXPECT_TRUE(Log::contains("Level Data Not Found For Timer", LogLevel::Error));
  EXPECT_TRUE(Log::contains("Levels/Level1", LogLevel::Error));
  EXPECT_EQ(GameManager::instance->timeLeft, 180);
  // In a playable level this tap starts the clock, and 3 s would then take the fallback time below
  // 180.
  game->tap({0, 0.5f, 0});
  game->stepSeconds(3);
  EXPECT_EQ(GameManager::instance->timeLeft, 180) << "no clock runs over an empty scene";
  EXPECT_FALSE(find("revivePanel"));
}

// A saved slot whose level cannot be played, whether its template is missing, damaged, makes
// no objects or has no level on its root, plays slot 0 in its place: the play is real and its
// result goes to slot 0, and the saved slot stays for when the template is mended.
TEST_F(LoadLevelTest, AnUnplayableLevelPlaysSlotZeroAndKeepsTheSavedSlot) {
  // A slot of 1, 2 or 4 stands for Levels/Level2, Level3 or Level5, as the path adds one.
  struct Case {
    int slot;
    const char* why;
  };
  std::vector<Case> cases{
      {1, "it makes no objects"}, {2, "its root has no LevelData"}, {4, "damaged"}};
  // Levels 2, 3 and 5 are the test's own unplayable templates.
  for (const Case& c : cases) {
    const std::string path = "Levels/Level" + std::to_string(c.slot + 1);
    SCOPED_TRACE(path + ": " + c.why);
    // Otherwise an error logged by an earlier case could satisfy the checks of this one.
    Log::clear();
    AppOptions o;
    o.scene = 2;
    o.assets = {test::testAssets() + "/unplayable", test::testAssets() + "/spine",
                test::testAssets()};
    game = std::make_unique<test::Game>(o);
    ASSERT_TRUE(game->boot()) << game->bootError();
    SaveSystem::Instance->DataFields.levelToPlay = c.slot;
    game->stepSeconds(0.2);
    gm = GameManager::instance.get();
    ASSERT_TRUE(gm);
    EXPECT_TRUE(Log::contains(path, LogLevel::Error));
    EXPECT_EQ(gm->currentLevelNo, 1);
    ASSERT_TRUE(gm->currentLevel);
    EXPECT_FALSE(find("scenery")) << "nothing of the unplayable template stays";
    firstTouch();
    placeBoth();
    game->stepSeconds(3.2);
    ASSERT_TRUE(find("completePanel"));
    // The stars go to the slot that was really played; the saved slot gets none and stays the one
    // to play next time.
    EXPECT_EQ(save().totalLevels[0].starsAchieved, 3);
    EXPECT_EQ(save().totalLevels[size_t(c.slot)].starsAchieved, 0);
    EXPECT_EQ(save().levelToPlay, c.slot);
  }
}

}  // namespace
