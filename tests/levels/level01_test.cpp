// Level 1, garbage, played in the whole game by pointer input: the tutorial of the first play,
// the dustbins, 25 pieces of garbage into the bins of their kinds, the brush readied, and the
// finish once the floor is clean.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "engine/data/Prefs.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "game/core/BasicDrag.h"
#include "game/core/SaveSystem.h"
#include "game/levels/level01/Level1.h"
#include "game/levels/level01/Lvl1DetectBin.h"
#include "game/levels/level01/Lvl1DetectDustbinTarget.h"
#include "game/levels/level01/Lvl1PlaceDustbin.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/RubsheetManager.h"
#include "game/services/AdsManager.h"
#include "game/services/sdk/ServiceQueue.h"
#include "levels/LevelPlay.h"

using namespace engine;
using namespace spruce;

namespace {

class Level1Play : public ::testing::Test {
 protected:
  // A first play on a fresh install, or a later one (the tutorial already seen).
  void start(bool tutorialSeen) {
    play = std::make_unique<test::LevelPlay>(0, [tutorialSeen] {
      if (tutorialSeen) Prefs::setInt("Level1Tut", 1);
    });
    ASSERT_TRUE(play->booted) << play->game->bootError();
    level = play->level<Level1>();
    ASSERT_TRUE(level) << "slot 0 plays Level1";
    play->game->stepSeconds(0.7);  // the start routine's frame and wait
  }
  // A later play with the age gate accepted, so the mediation SDK serves rewarded ads.
  void startWithAds() {
    play = std::make_unique<test::LevelPlay>(0, [] {
      Prefs::setInt("Level1Tut", 1);
      Prefs::setInt("isAgeConsentGiven", 1);
      AdsManager::instance->LoadAds();
    });
    ASSERT_TRUE(play->booted) << play->game->bootError();
    level = play->level<Level1>();
    ASSERT_TRUE(level);
    play->game->stepSeconds(0.7);
  }
  Vec3 at(const Ref<Transform>& t) { return t->position(); }
  bool handShown() { return level->Hand->gameObject().activeInHierarchy(); }
  Lvl1DetectDustbinTarget* dustbin(const Ref<BasicDrag>& d) {
    return d->gameObject().getComponent<Lvl1DetectDustbinTarget>();
  }
  void placeDustbin(const Ref<BasicDrag>& drag, const Ref<Transform>& spot) {
    play->game->dragPath({drag->transform().position(), {0, -1.0f, 0}, at(spot)}, 0.3);
  }
  void placeBothDustbins() {
    placeDustbin(level->DustbinFruitDrag, level->DustbinFruitTarget);
    placeDustbin(level->DustbinBottleDrag, level->DustbinBottleTarget);
    play->game->stepSeconds(0.6);  // set down, mouths open
  }
  // Throws item i into the bin of `kind` (its own kind unless told otherwise).
  void throwItem(size_t i, double secondsPerLeg = 0.3, int kind = -1) {
    Lvl1DetectBin* det = level->AllItemDetectors[i].get();
    Lvl1ItemBinType k = kind < 0 ? det->itemType : Lvl1ItemBinType(kind);
    Vec3 from = det->transform().position();
    Vec3 to = level->headOf(k)->position();
    play->game->dragPath({from, {from.x * 0.6f, 0.9f, 0}, to}, secondsPerLeg);
  }

  // Rubs the floor with the brush, row by row across the dirt, then lets go. The brush's tip
  // rides 0.25 below the finger.
  void scrubFloor(const std::function<void(int)>& afterRow = {}) {
    PaintDragNew* brush = level->brushDrag.get();
    Vec3 finger = brush->transform().position();
    play->game->press(finger);
    ASSERT_TRUE(brush->isDragging);
    auto glide = [&](Vec3 to) {
      while (Vec3::distance(finger, to) > 1e-4f) {
        float len = Vec3::distance(finger, to);
        finger = len <= 0.08f ? to : finger + (to - finger) * (0.08f / len);
        play->game->move(finger);
      }
    };
    bool right = false;
    int row = 0;
    for (float tipY = 0.6f; tipY > -4.8f; tipY -= 0.5f) {
      glide({right ? 2.5f : -2.5f, tipY + 0.25f, 0});
      glide({right ? -2.5f : 2.5f, tipY + 0.25f, 0});
      right = !right;
      if (afterRow) afterRow(row++);
    }
    for (int i = 0; i < 15; ++i) play->game->move(finger);  // the last checks while held
    play->game->release(finger);
  }

  std::unique_ptr<test::LevelPlay> play;
  Level1* level = nullptr;
};

TEST_F(Level1Play, FirstPlayTeachesEachMoveAndEndsOnTheCompletePanel) {
  start(false);
  double begun = play->now();
  GameManager* gm = play->gm();
  EXPECT_TRUE(level->isTutActive);
  EXPECT_EQ(Prefs::getInt("Level1Tut"), 1) << "stored when the tutorial begins";
  EXPECT_EQ(gm->StepNumber, 1);
  EXPECT_EQ(gm->HintNumber, 0);
  ASSERT_TRUE(play->stepUntil([&] { return handShown(); }, 1.0)) << "the hand shows the first move";
  play->game->stepSeconds(0.6);
  play->shot("level01-start");

  // The bottle dustbin cannot be picked up before the fruit dustbin stands.
  Vec3 bottleHome = level->DustbinBottle->position();
  play->game->drag(bottleHome, at(level->DustbinBottleTarget));
  EXPECT_NEAR((level->DustbinBottle->position() - bottleHome).length(), 0, 1e-4);
  EXPECT_FALSE(dustbin(level->DustbinBottleDrag)->isPlaced);

  placeDustbin(level->DustbinFruitDrag, level->DustbinFruitTarget);
  EXPECT_TRUE(level->isDustbinFruitPlaced);
  EXPECT_TRUE(level->DustbinBottleDrag->canDrag) << "now the bottle dustbin may go";
  play->game->stepSeconds(1.0);
  EXPECT_TRUE(handShown()) << "the hand moves on to the bottle dustbin";
  placeDustbin(level->DustbinBottleDrag, level->DustbinBottleTarget);
  EXPECT_TRUE(level->isDustbinBottlePlaced);
  play->game->stepSeconds(0.6);
  EXPECT_EQ(gm->HintNumber, 1);
  EXPECT_EQ(gm->StepNumber, 2);
  EXPECT_TRUE(level->DustbinFruitHead->gameObject().activeInHierarchy()) << "its mouth is open";
  // A pop-up puts the tutorial hands aside while it is open.
  GameObject* hands = level->HandsToDisable[0].get();
  gm->PauseState(true);
  play->game->stepSeconds(0.15);
  EXPECT_FALSE(hands->activeSelf());
  gm->PauseState(false);
  play->game->stepSeconds(0.7);
  EXPECT_TRUE(hands->activeSelf());

  // The garbage is taught one item at a time, in list order.
  size_t n = level->AllItemDrags.size();
  ASSERT_EQ(n, 25u);
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = i + 1; j < n; ++j)
      ASSERT_FALSE(level->AllItemDrags[j]->canDrag) << "item " << j << " waits its turn";
    ASSERT_TRUE(level->AllItemDrags[i]->canDrag) << "item " << i;
    throwItem(i);
    ASSERT_TRUE(level->AllItemDetectors[i]->isPlaced) << "item " << i;
    if (i == 12) {
      play->game->stepSeconds(0.8);
      play->shot("level01-midway");
    }
    if (i + 1 < n) {
      EXPECT_NE(gm->HintNumber, 2) << "the brush waits for the last kind";
    }
  }
  EXPECT_EQ(level->fruitsThrown, 8);
  EXPECT_EQ(level->papersThrown, 7);
  EXPECT_EQ(level->bottlesThrown, 10);
  EXPECT_EQ(gm->HintNumber, 2);
  EXPECT_EQ(gm->StepNumber, 3);
  play->game->stepSeconds(0.8);
  EXPECT_TRUE(level->Hearts1[0]->activeSelf());
  EXPECT_NEAR(level->Hearts1[0]->transform().localScale().x, 0.33f, 1e-3);
  EXPECT_TRUE(level->HandForBrush->gameObject().activeInHierarchy())
      << "the hand points at the brush";
  EXPECT_FALSE(level->AllItemDetectors[0]->gameObject().activeSelf()) << "thrown items are gone";
  play->shot("level01-brush-ready");

  // The floor, brushed row by row; the floor counts as clean when the brush is let go.
  scrubFloor([&](int row) {
    if (row == 5) play->shot("level01-scrubbing");
  });
  EXPECT_GE(level->brushDrag->eraseProgress->GiveProgress(), 0.8f);
  EXPECT_TRUE(level->brushDrag->isDone);
  double clean = play->now();
  play->expectTimeToSpare(begun);
  EXPECT_TRUE(gm->isPaused);
  EXPECT_TRUE(level->StarParticle->activeSelf());
  EXPECT_FALSE(level->HandForBrush->gameObject().activeInHierarchy());
  play->stepUntil([&] { return play->now() >= clean + 3.4; }, 4);
  EXPECT_FALSE(level->levelCompleteRan());
  EXPECT_TRUE(gm->isComplete) << "set when the camera has arrived";
  EXPECT_NEAR(gm->mainCamera->transform().localPosition().y, 0.8f, 1e-4);
  EXPECT_TRUE(level->Hearts[0]->activeSelf());
  play->shot("level01-clean");
  play->stepUntil([&] { return play->now() >= clean + 3.6; }, 1);
  EXPECT_TRUE(level->levelCompleteRan()) << "3.5 s after the floor is clean";
  ASSERT_TRUE(play->stepUntil([&] { return play->find("completePanel") != nullptr; }, 3));
  play->game->stepSeconds(0.6);
  EXPECT_TRUE(play->find("star0") && play->find("star1") && play->find("star2"));
  EXPECT_EQ(SaveSystem::Instance->DataFields.totalLevels[0].starsAchieved, 3);
  play->shot("level01-complete");

  // Step events in the order the steps finished (the kinds finish in the list's order).
  auto events = test::LevelPlay::designEvents("Garbage");
  ASSERT_EQ(events.size(), 8u);
  EXPECT_EQ(events[0], "GarbageStart");
  EXPECT_EQ(events[1], "Garbage_Step1a_Comp");
  EXPECT_EQ(events[2], "Garbage_Step1b_Comp");
  // A kind is done with its last item in the list: fruits 2a, bottles 2b, papers 2c.
  std::vector<std::pair<size_t, std::string>> lastOfKind;
  const char* names[] = {"Garbage_Step2a_Comp", "Garbage_Step2c_Comp", "Garbage_Step2b_Comp"};
  for (int k = 0; k < 3; ++k) {
    size_t last = 0;
    for (size_t i = 0; i < n; ++i)
      if (int(level->AllItemDetectors[i]->itemType) == k) last = i;
    lastOfKind.push_back({last, names[k]});
  }
  std::sort(lastOfKind.begin(), lastOfKind.end());
  for (int k = 0; k < 3; ++k) EXPECT_EQ(events[size_t(3 + k)], lastOfKind[size_t(k)].second);
  EXPECT_EQ(events[6], "Garbage_Step3_Comp");
  EXPECT_EQ(events[7], "GarbageComplete");
}

TEST_F(Level1Play, ASecondPlayHasNoHandAndBothDustbinsFromTheStart) {
  start(false);
  placeDustbin(level->DustbinFruitDrag, level->DustbinFruitTarget);
  // Leave the first play and play again: the tutorial is not shown twice.
  play->gm()->RestartFromFail();
  Ref<Level1> first = level;  // a handle: a new copy may reuse the old address
  ASSERT_TRUE(play->stepUntil([&] { return !first && play->level<Level1>(); }, 6));
  level = play->level<Level1>();
  play->game->stepSeconds(1.5);
  EXPECT_FALSE(level->isTutActive);
  EXPECT_FALSE(handShown());
  EXPECT_TRUE(level->DustbinBottleDrag->canDrag);
  // The bottle dustbin first this time.
  placeDustbin(level->DustbinBottleDrag, level->DustbinBottleTarget);
  EXPECT_TRUE(level->isDustbinBottlePlaced);
  placeDustbin(level->DustbinFruitDrag, level->DustbinFruitTarget);
  play->game->stepSeconds(0.6);
  for (auto& d : level->AllItemDrags) EXPECT_TRUE(d->canDrag) << "every item at once";
  for (auto& c : level->AllItems) EXPECT_TRUE(c->enabled());
  EXPECT_FALSE(handShown());
  auto events = test::LevelPlay::designEvents("Garbage");
  EXPECT_EQ(std::count(events.begin(), events.end(), "GarbageStart"), 1) << "once per install";
  EXPECT_EQ(std::count(events.begin(), events.end(), "Garbage_Step1a_Comp"), 2);
  EXPECT_EQ(events.back(), "Garbage_Step1a_Comp") << "1b then 1a";
}

TEST_F(Level1Play, GarbageGoesOnlyIntoItsOwnKindAndQuickThrowsAllCount) {
  start(true);
  placeBothDustbins();
  // Find two bottles and a fruit.
  std::vector<size_t> bottles, fruits;
  for (size_t i = 0; i < level->AllItemDetectors.size(); ++i)
    (level->AllItemDetectors[i]->itemType == Lvl1ItemBinType::Bottle ? bottles : fruits)
        .push_back(i);
  // A fruit over the bottle bin is refused and goes home.
  Transform* fruit = &level->AllItemDetectors[fruits[0]]->transform();
  Vec3 home = fruit->position();
  throwItem(fruits[0], 0.3, int(Lvl1ItemBinType::Bottle));
  play->game->stepSeconds(0.4);
  EXPECT_FALSE(level->AllItemDetectors[fruits[0]]->isPlaced);
  EXPECT_NEAR((fruit->position() - home).length(), 0, 1e-3);
  EXPECT_EQ(level->fruitsThrown + level->bottlesThrown, 0);
  // Two bottles thrown within half a second both count and both sink in.
  throwItem(bottles[0], 0.08);
  double first = play->now();
  throwItem(bottles[1], 0.08);
  EXPECT_LT(play->now() - first, 0.5);
  EXPECT_EQ(level->bottlesThrown, 2);
  play->game->stepSeconds(1.0);
  for (size_t b : {bottles[0], bottles[1]}) {
    auto* item = level->AllItemDetectors[b].get();
    EXPECT_FALSE(item->gameObject().activeSelf()) << "sunk into the bin";
    auto* sr = item->gameObject().getComponent<SpriteRenderer>();
    EXPECT_EQ(sr->sortingOrder, -1);
    EXPECT_EQ(sr->maskInteraction(), SpriteMaskInteraction::VisibleInsideMask);
  }
  // A kind done counts no further.
  level->BottlesDone = true;
  level->bottleThrown();
  EXPECT_EQ(level->bottlesThrown, 2);
}

TEST_F(Level1Play, TheBrushRefusesToWorkUntilTheGarbageIsGone) {
  start(true);
  PaintDragNew* brush = level->brushDrag.get();
  EXPECT_TRUE(brush->cannotBrush);
  Vec3 home = brush->transform().position();
  auto refusals = [] {
    int n = 0;
    for (auto& e : AudioSystem::get().log())
      n += e.kind == AudioLogEntry::Kind::Play && e.clip == "audio/tick.wav" && e.source == "sfx1";
    return n;
  };
  // Pressed and dragged over the dirt while the garbage still lies there.
  play->game->press(home);
  double pressed = play->now();
  for (int i = 1; i <= 10; ++i)
    play->game->move(home + Vec3{-0.15f * float(i), 0.25f * float(i), 0});
  play->stepUntil([&] { return play->now() >= pressed + 0.3; }, 1.0);
  EXPECT_FALSE(brush->canDrag) << "refused: it cannot be picked up meanwhile";
  EXPECT_EQ(refusals(), 0);
  play->stepUntil([&] { return refusals() > 0; }, 1.0);
  EXPECT_NEAR(play->now() - pressed, 0.4, 0.05)
      << "the refusal sound, 0.2 s and its own 0.2 s later";
  play->game->release(home);
  play->game->stepSeconds(0.4);
  EXPECT_TRUE(brush->canDrag);
  EXPECT_NEAR((brush->transform().position() - home).length(), 0, 1e-3) << "back home";
  EXPECT_EQ(brush->eraseProgress->GiveProgress(), 0.0f) << "nothing rubbed";
  EXPECT_FALSE(brush->isDone);
  // The garbage gone, the brush works.
  placeBothDustbins();
  for (size_t i = 0; i < level->AllItemDrags.size(); ++i) throwItem(i, 0.1);
  EXPECT_FALSE(brush->cannotBrush);
  EXPECT_TRUE(level->PaintManager->InputEnabled);
  EXPECT_TRUE(level->rubsheet->InputEnabled);
}

TEST_F(Level1Play, ARevivePaidByARewardedAdGivesTimeAndTheLevelEndsWithTwoStars) {
  startWithAds();
  GameManager* gm = play->gm();
  placeBothDustbins();  // the first touch starts the timer
  ASSERT_TRUE(play->stepUntil([&] { return play->find("revivePopUp") != nullptr; }, 125))
      << "the time runs out";
  EXPECT_EQ(gm->timeLeft, 0);
  play->game->stepSeconds(0.6);  // the pop-up has grown
  play->shot("level01-revive-offer");
  play->tapUi("reviveWatch");
  ASSERT_TRUE(play->stepUntil([] { return sdk::ServiceQueue::get().fullScreenShowing(); }, 1));
  play->shot("level01-revive-ad");
  ASSERT_TRUE(play->stepUntil([&] { return gm->timeLeft > 0; }, 5)) << "the reward arrives";
  EXPECT_GE(gm->timeLeft, 59) << "60 s more (the new count may already have ticked)";
  play->game->stepSeconds(0.7);
  EXPECT_EQ(play->find("revivePanel"), nullptr) << "the pop-up closed";

  for (size_t i = 0; i < level->AllItemDrags.size(); ++i) {
    throwItem(i);
    ASSERT_TRUE(level->AllItemDetectors[i]->isPlaced) << "item " << i;
  }
  play->game->stepSeconds(0.8);
  scrubFloor();
  ASSERT_TRUE(play->stepUntil([&] { return play->find("completePanel") != nullptr; }, 6));
  play->game->stepSeconds(0.6);
  EXPECT_EQ(SaveSystem::Instance->DataFields.totalLevels[0].starsAchieved, 2);
  EXPECT_TRUE(play->find("star1") && !play->find("star2"));
  play->shot("level01-revived-complete");

  // The ad's calls and callbacks, in the service log.
  auto log = Files::read(Paths::dataFile("services.jsonl"));
  ASSERT_TRUE(log);
  for (const char* line : {R"({"service":"mediation","call":"showRewardedAd","unit":)",
                           R"({"service":"mediation","callback":"onRewardedAdReceivedReward")",
                           R"({"service":"mediation","callback":"onRewardedHidden")"})
    EXPECT_NE(log->find(line), std::string::npos) << line;
  EXPECT_NE(log->find(R"("call":"ad","action":"Show","type":"RewardedVideo","network":"MAX")"),
            std::string::npos);
}

// The pause and hint pop-ups in a play, by pointer input alone.
class Level1PopUps : public Level1Play {
 protected:
  // Taps a button that must be large enough for a finger.
  void tapUi(const std::string& name) {
    GameObject* g = play->find(name);
    ASSERT_TRUE(g) << name << " is not on the screen";
    Rect r = g->getComponent<RectTransform>()->canvasBounds();
    EXPECT_GE(std::min(r.w, r.h), 120.0f) << name << " is large enough for a finger";
    play->tapUi(name);
    play->game->step();
  }
  static float mixer(const char* group) {
    float db = 999;
    AudioMixer::main()->getFloat(group, db);
    return db;
  }
};

TEST_F(Level1PopUps, MusicOffInThePauseAHintBoughtWithAnAdAndTheEndWithTwoStars) {
  startWithAds();
  GameManager* gm = play->gm();
  placeBothDustbins();  // the first touch shows the HUD's buttons

  // Pause, music off, resume.
  tapUi("pauseBtn");
  play->game->stepSeconds(0.6);
  EXPECT_TRUE(gm->isPaused);
  EXPECT_TRUE(play->find("pauseMusicOn") && !play->find("pauseMusicOff"));
  tapUi("pauseMusicSwitch");
  EXPECT_EQ(Prefs::getInt("Music", 1), 0);
  EXPECT_FLOAT_EQ(Prefs::getFloat("MusicVolume", 0), -80);
  EXPECT_TRUE(play->find("pauseMusicOff") && !play->find("pauseMusicOn"));
  play->shot("issue22-pause");
  tapUi("pauseResume");
  play->game->stepSeconds(0.6);
  EXPECT_FALSE(play->find("pausePanel"));
  EXPECT_FALSE(gm->isPaused);
  EXPECT_FLOAT_EQ(mixer("music"), -80) << "the music stays off after the pause";
  EXPECT_FLOAT_EQ(mixer("sfx"), 0);

  // The hint: offered, paid with a rewarded ad, its picture shown.
  int hint = gm->HintNumber;
  ASSERT_GE(hint, 0);
  ASSERT_LT(hint, int(level->HintSprites.size()));
  tapUi("hintBtn");
  play->game->stepSeconds(0.6);
  ASSERT_TRUE(play->find("hintPopUp"));
  tapUi("hintWatch");
  ASSERT_TRUE(play->stepUntil([] { return sdk::ServiceQueue::get().fullScreenShowing(); }, 1));
  ASSERT_TRUE(play->stepUntil([&] { return play->find("hintRewardPanel") != nullptr; }, 8))
      << "the picture opens after the reward";
  play->game->stepSeconds(0.6);
  EXPECT_FALSE(play->find("hintAd")) << "the ad marker is off";
  EXPECT_TRUE(SaveSystem::Instance->DataFields.totalLevels[0].hintGiven);
  EXPECT_EQ(play->find("hintPicture")->getComponent<Image>()->sprite,
            level->HintSprites[size_t(hint)]);
  play->shot("issue22-hint");
  tapUi("CloseHintRewardX");
  play->game->stepSeconds(0.6);
  EXPECT_FALSE(gm->isPaused);

  // The rest of the level, to the complete panel with two stars.
  for (size_t i = 0; i < level->AllItemDrags.size(); ++i) {
    throwItem(i);
    ASSERT_TRUE(level->AllItemDetectors[i]->isPlaced) << "item " << i;
  }
  play->game->stepSeconds(0.8);
  scrubFloor();
  ASSERT_TRUE(play->stepUntil([&] { return level->levelCompleteRan(); }, 5));
  play->game->stepSeconds(0.5);
  play->shot("issue22-confetti");
  ASSERT_TRUE(play->stepUntil([&] { return play->find("completePanel") != nullptr; }, 4));
  play->game->stepSeconds(0.6);
  EXPECT_EQ(SaveSystem::Instance->DataFields.totalLevels[0].starsAchieved, 2);
  EXPECT_TRUE(play->find("star1") && !play->find("star2"));
  EXPECT_TRUE(play->find("title1") && !play->find("title2"));
  play->shot("issue22-complete");
  auto events = test::LevelPlay::designEvents("");
  for (const char* e : {"Hint_Lvl1_Rew", "Garbage_Step3_Comp", "GarbageComplete"})
    EXPECT_NE(std::find(events.begin(), events.end(), e), events.end()) << e;
  EXPECT_FLOAT_EQ(mixer("music"), -80);
}

// The win confetti flies from both bottom corners and falls from the top edge: from its first
// moments it is spread over the view, not one clump rising from the middle.
TEST_F(Level1PopUps, TheWinConfettiSpreadsOverTheView) {
  start(true);
  GameObject* confetti = play->gm()->CompleteParticles.get();
  ASSERT_TRUE(confetti);
  confetti->setActive(true);
  Vec3 eye = play->gm()->mainCamera->transform().position();
  auto cellsTaken = [&] {  // of a 4 x 4 grid over the 5.6 x 10 view
    std::set<int> cells;
    for (ParticleSystem* ps : confetti->getComponentsInChildren<ParticleSystem>())
      for (const Particle& p : ps->particles()) {
        int cx = int(std::floor((p.position.x - eye.x + 2.8f) / 1.4f));
        int cy = int(std::floor((p.position.y - eye.y + 5.0f) / 2.5f));
        if (cx >= 0 && cx < 4 && cy >= 0 && cy < 4) cells.insert(cy * 4 + cx);
      }
    return cells.size();
  };
  play->game->stepSeconds(0.5);
  EXPECT_GE(cellsTaken(), 11u) << "half a second in";
  play->game->stepSeconds(0.5);
  EXPECT_GE(cellsTaken(), 11u) << "a second in";
}

}  // namespace
