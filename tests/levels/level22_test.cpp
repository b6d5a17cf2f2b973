// Level 22, candy jar, played in the whole game by pointer input alone: swipes to the right
// unscrew the lid, then the jar, dragged and tipped, pours its candies into the bowl; the last
// candy completes the level with three stars. Also the swipe's rules, the haptics, and the
// bowl that must count every candy wherever the jar pours from.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Device.h"
#include "engine/render/Animator.h"
#include "game/core/BasicDrag.h"
#include "game/core/VibrationManager.h"
#include "game/levels/level22/DestroyCandy.h"
#include "game/levels/level22/DropCandy.h"
#include "game/levels/level22/Level22.h"
#include "game/levels/level22/OpenCap.h"
#include "levels/LevelPlay.h"
#include "levels/LevelTemplate.h"

using namespace engine;
using namespace spruce;

namespace {

constexpr int kSlot = 21;  // level 22 with no remote level order

class Level22Play : public ::testing::Test {
 protected:
  void SetUp() override {
    play = std::make_unique<test::LevelPlay>(kSlot);
    ASSERT_TRUE(play->booted) << play->game->bootError();
    bind();
  }
  // The level's parts in the scene now (again after a restart).
  void bind() {
    level = play->level<Level22>();
    ASSERT_TRUE(level) << "slot 21 plays Level22";
    cap = play->find("swipeArea")->getComponent<OpenCap>();
    bowl = level->CandyDestroyCol->getComponent<DestroyCandy>();
    drop = level->DropCandy->getComponent<DropCandy>();
    ASSERT_TRUE(cap && bowl && drop);
    lidY = cap->transform().position().y;
  }
  Animator* unscrew() { return level->CapAnimator.get(); }
  // One swipe over the lid from left to right, `seconds` long, then the finger lifts.
  void swipe(double seconds = 0.6, float from = -0.3f, float to = 2.3f) {
    play->game->drag({from, lidY, 0}, {to, lidY, 0}, seconds);
    play->game->stepSeconds(0.35);
  }
  // Swipes until the lid comes off (false if it never does).
  bool unscrewLid(int most = 10) {
    for (int i = 0; i < most && !level->isStep1Done; ++i) swipe();
    return level->isStep1Done;
  }
  Vec3 jarAt() { return level->JarDrag->transform().position(); }
  // Holds the jar and carries it to each point in turn (it tips over while held), then lets
  // go; `dwell` seconds of shaking at each point.
  void pour(const std::vector<Vec3>& points, double dwell = 0.8) {
    Vec3 at = jarAt();
    play->game->press(at);
    for (Vec3 p : points) {
      for (int f = 1; f <= 20; ++f) play->game->move(Vec3::lerp(at, p, float(f) / 20));
      at = p;
      for (int f = 0; f < int(dwell * 60); ++f)
        play->game->move(p + Vec3{0.15f * std::sin(float(f) * 0.35f), 0, 0});
    }
    play->game->release(at);
    play->game->stepSeconds(0.3);
  }
  // Pours over the middle of the bowl until every candy is counted.
  bool emptyJar(int tries = 6) {
    for (int i = 0; i < tries && !bowl->isDone; ++i)
      pour({{0, 0.6f, 0}, {-0.8f, 0.3f, 0}, {0.8f, 0.8f, 0}}, 1.0);
    play->game->stepSeconds(1.0);
    return bowl->isDone;
  }
  int candiesLeft() {
    int n = 0;
    for (auto& c : drop->Candies) n += c ? 1 : 0;
    return n;
  }
  std::vector<std::string> events() { return test::LevelPlay::designEvents("Candy"); }

  std::unique_ptr<test::LevelPlay> play;
  Level22* level = nullptr;
  OpenCap* cap = nullptr;
  DestroyCandy* bowl = nullptr;
  DropCandy* drop = nullptr;
  float lidY = 0;
};

TEST_F(Level22Play, SwipesOpenTheLidAndTheTippedJarPoursEveryCandyIntoTheBowl) {
  GameManager* gm = play->gm();
  EXPECT_EQ(gm->HintNumber, 0);
  play->game->stepSeconds(0.5);
  play->shot("level22-start");
  EXPECT_EQ(unscrew()->speed, 0) << "the lid stands still until swiped";

  ASSERT_TRUE(unscrewLid());
  EXPECT_GE(unscrew()->normalizedTime(), 1.0f);
  EXPECT_FALSE(level->DetectRightSwipe->activeSelf());
  EXPECT_TRUE(level->JarDrag->canDrag);
  EXPECT_TRUE(level->DropCandy->activeSelf());
  EXPECT_EQ(events(), (std::vector<std::string>{"CandyStart", "Candy_Step1_Comp"}));
  play->game->stepSeconds(1.2);
  EXPECT_FALSE(level->Cap->gameObject().activeSelf()) << "the lid flew off";
  EXPECT_TRUE(drop->InfinityAnim->activeSelf()) << "the tip hint shows";

  // The first carry opens the jar; mid-way, candies are in the air.
  Vec3 at = jarAt();
  play->game->press(at);
  for (int f = 1; f <= 30; ++f) play->game->move(at + Vec3{-0.5f * float(f) / 30, 0.4f, 0});
  play->game->stepSeconds(0.9);
  EXPECT_FALSE(drop->colliderToDisable->activeSelf());
  EXPECT_FALSE(drop->InfinityAnim->activeSelf());
  play->shot("level22-midway");
  play->game->release(jarAt());

  ASSERT_TRUE(emptyJar()) << bowl->candyDestroyed << " of " << bowl->totalCandies;
  EXPECT_EQ(bowl->candyDestroyed, bowl->totalCandies);
  EXPECT_EQ(candiesLeft(), 0);
  EXPECT_TRUE(level->isStep2Done);
  std::cout << "[ scripted ] level 22 from load to the last candy: " << play->now() << " s\n";
  EXPECT_LE(play->now() * 2, level->levelTime);

  ASSERT_TRUE(play->stepUntil([&] { return play->find("completePanel") != nullptr; }, 4));
  EXPECT_TRUE(level->levelCompleteRan());
  play->game->stepSeconds(0.6);
  EXPECT_TRUE(play->find("star0") && play->find("star1") && play->find("star2"));
  EXPECT_EQ(SaveSystem::Instance->DataFields.totalLevels[kSlot].starsAchieved, 3);
  play->shot("level22-complete");
  EXPECT_EQ(events(), (std::vector<std::string>{"CandyStart", "Candy_Step1_Comp",
                                                "Candy_Step2_Comp", "CandyComplete"}));
  EXPECT_FALSE(VibrationManager::instance->pulsing()) << "no pulse loop outlives the level";

  // A replay: the step events again, no theme event.
  Ref<Level22> first = level;
  play->tapRestartOnCompletePanel();
  ASSERT_TRUE(play->stepUntil([&] { return !first && play->levelInView<Level22>(); }, 6));
  bind();
  ASSERT_TRUE(unscrewLid());
  play->game->stepSeconds(0.5);
  ASSERT_TRUE(emptyJar());
  play->game->stepSeconds(1.1);
  EXPECT_TRUE(level->levelCompleteRan());
  EXPECT_EQ(events(),
            (std::vector<std::string>{"CandyStart", "Candy_Step1_Comp", "Candy_Step2_Comp",
                                      "CandyComplete", "Candy_Step1_Comp", "Candy_Step2_Comp"}));
}

TEST_F(Level22Play, TheLidTurnsOnlyWhileTheSwipeKeepsComingAndNeverBack) {
  // A swipe that stops: the animation runs while the finger moves, freezes when it rests.
  play->game->press({-0.3f, lidY, 0});
  for (int f = 1; f <= 24; ++f) play->game->move({-0.3f + 1.6f * float(f) / 24, lidY, 0});
  EXPECT_EQ(unscrew()->speed, OpenCap::kRunSpeed);
  EXPECT_TRUE(VibrationManager::instance->pulsing());
  for (int f = 0; f < 40; ++f) play->game->move({1.3f, lidY, 0});
  EXPECT_EQ(unscrew()->speed, 0) << "a resting finger stops the lid";
  EXPECT_FALSE(VibrationManager::instance->pulsing()) << "and the pulses";
  float frozen = unscrew()->normalizedTime();
  EXPECT_GT(frozen, 0);
  for (int f = 0; f < 36; ++f) play->game->move({1.3f, lidY, 0});
  EXPECT_FLOAT_EQ(unscrew()->normalizedTime(), frozen);
  play->game->release({1.3f, lidY, 0});

  // Short moves and swipes to the left stop it too, and take nothing back.
  struct Move {
    const char* what;
    float from, to;
    double seconds;
  };
  const Move moves[] = {{"to the left", 2.0f, -0.3f, 0.6}, {"short and slow", 0.0f, 0.3f, 0.9}};
  for (const Move& m : moves) {
    SCOPED_TRACE(m.what);
    float before = unscrew()->normalizedTime();
    play->game->drag({m.from, lidY, 0}, {m.to, lidY, 0}, m.seconds);
    play->game->stepSeconds(0.7);
    EXPECT_EQ(unscrew()->speed, 0);
    EXPECT_GE(unscrew()->normalizedTime(), before);
    EXPECT_LT(unscrew()->normalizedTime(), before + 0.25f) << "at most the press's own run";
  }
  EXPECT_FALSE(level->isStep1Done);
}

TEST_F(Level22Play, ALongSwipeKeepsOnePulseLoopAndTheFinishStopsIt) {
  size_t before = Device::vibrations().size();
  // One long swipe, slow enough to take several checks, back and forth over the lid.
  play->game->press({-0.3f, lidY, 0});
  for (int f = 1; f <= 90; ++f) play->game->move({-0.3f + 2.6f * float(f) / 90, lidY, 0});
  EXPECT_FALSE(level->isStep1Done);
  size_t pulses = Device::vibrations().size() - before;
  // 1.5 s of pulses every 0.1 s: one loop gives about 15 (a second loop would double them).
  EXPECT_GE(pulses, 10u);
  EXPECT_LE(pulses, 16u);
  play->game->release({2.3f, lidY, 0});
  ASSERT_TRUE(unscrewLid());
  play->game->stepSeconds(0.5);
  EXPECT_FALSE(VibrationManager::instance->pulsing()) << "the lid coming off stops the pulses";
  size_t after = Device::vibrations().size();
  play->game->stepSeconds(1.0);
  EXPECT_EQ(Device::vibrations().size(), after);
}

TEST_F(Level22Play, APressOnceTheAnimationHasPlayedThroughTakesTheLidOff) {
  unscrew()->play("Unscrew", 1.0f);
  play->game->press({0.2f, lidY, 0});
  EXPECT_TRUE(level->isStep1Done);
  EXPECT_TRUE(cap->isDone);
  play->game->release({0.2f, lidY, 0});
}

TEST_F(Level22Play, TheJarOpensOnlyOnceItReallyMovesWhileHeld) {
  ASSERT_TRUE(unscrewLid());
  play->game->stepSeconds(2.5);  // the wiggle is over
  Vec3 at = jarAt();
  play->game->press(at);
  for (int f = 0; f < 90; ++f) play->game->move(at);
  EXPECT_TRUE(drop->colliderToDisable->activeSelf()) << "a press without a move opens nothing";
  for (auto& c : drop->Candies)
    EXPECT_EQ(c->bodyType, RigidbodyType2D::Kinematic) << "the candies are held still";
  EXPECT_EQ(bowl->candyDestroyed, 0);
  play->game->release(at);
  play->game->stepSeconds(1.0);
  EXPECT_TRUE(drop->colliderToDisable->activeSelf());
}

// Wherever the jar pours from inside its clamp box, the bowl takes every candy, and counts
// each once.
TEST_F(Level22Play, PouringFromEachEdgeOfTheClampBoxCountsEveryCandyOnce) {
  ASSERT_TRUE(unscrewLid());
  BasicDrag* jar = level->JarDrag.get();
  const float l = jar->ClampX_L, r = jar->ClampX_H, b = jar->ClampY_L, t = jar->ClampY_H;
  // Far past each edge: the jar stops at the clamp.
  for (int i = 0; i < 6 && !bowl->isDone; ++i)
    pour({{l - 2, b - 2, 0}, {r + 2, b - 2, 0}, {r + 2, t + 2, 0}, {l - 2, t + 2, 0}}, 1.2);
  play->game->stepSeconds(1.5);
  EXPECT_TRUE(bowl->isDone) << bowl->candyDestroyed << " of " << bowl->totalCandies;
  EXPECT_EQ(bowl->candyDestroyed, bowl->totalCandies);
  EXPECT_EQ(candiesLeft(), 0) << "no candy is left anywhere";
  auto all = events();
  EXPECT_EQ(std::count(all.begin(), all.end(), "Candy_Step2_Comp"), 1);
}

TEST_F(Level22Play, CandiesAfterTheCountAreTakenButNotCounted) {
  bowl->totalCandies = 5;
  ASSERT_TRUE(unscrewLid());
  ASSERT_TRUE(emptyJar());
  int total = int(drop->Candies.size());
  play->game->stepSeconds(1.5);
  EXPECT_EQ(bowl->candyDestroyed, 5);
  EXPECT_GT(total - candiesLeft(), 5) << "candies that fell after the fifth were taken too";
  auto all = events();
  EXPECT_EQ(std::count(all.begin(), all.end(), "Candy_Step2_Comp"), 1);
}

// The revive pop-up of the time-out opens while the last candies are in the air: they still
// count, and the finish they bring completes the level.
TEST_F(Level22Play, CandiesStillFallingWhenTheTimeOutOfferOpensCountAndTheWinStands) {
  ASSERT_TRUE(unscrewLid());
  play->game->stepSeconds(0.3);
  BasicDrag* jar = level->JarDrag.get();
  Vec3 top{0, jar->ClampY_H, 0};
  Vec3 at = jarAt();
  play->game->press(at);
  for (int f = 1; f <= 20; ++f) play->game->move(Vec3::lerp(at, top, float(f) / 20));
  // Shake until every candy has left the jar, while some are still on their way down.
  auto allOut = [&] {
    for (auto& c : drop->Candies)
      if (c && c->transform().position().y > jarAt().y - 1.3f) return false;
    return true;
  };
  bool out = false;
  for (int f = 0; f < 480 && !out; ++f) {
    play->game->move(top + Vec3{0.3f * std::sin(float(f) * 0.3f), 0, 0});
    out = allOut();
  }
  ASSERT_TRUE(out) << candiesLeft() << " candies still in the jar";
  ASSERT_LT(bowl->candyDestroyed, bowl->totalCandies) << "some are still falling";
  play->game->release(jarAt());
  play->gm()->ReviveState(true);
  play->game->step();
  ASSERT_TRUE(play->gm()->isPaused);
  int counted = bowl->candyDestroyed;
  play->game->stepSeconds(2.0);
  EXPECT_GT(bowl->candyDestroyed, counted) << "candies falling under the offer still count";
  EXPECT_TRUE(level->isStep2Done);
  ASSERT_TRUE(play->stepUntil([&] { return play->find("completePanel") != nullptr; }, 4));
  EXPECT_GT(SaveSystem::Instance->DataFields.totalLevels[kSlot].starsAchieved, 0);
}

class Level22Template : public test::LevelTemplateTest {
 protected:
  void SetUp() override {
    LevelTemplateTest::SetUp();
    load(22);
  }
  nlohmann::json& of(nlohmann::json& t, const char* id, const char* type) {
    return *component(t, id, type);
  }
};

TEST_F(Level22Template, ABowlThatCannotCountEveryCandyIsReported) {
  EXPECT_TRUE(problems(shipped).empty()) << testing::PrintToString(problems(shipped));
  struct Case {
    const char* what;
    std::function<void(nlohmann::json&)> damage;
    const char* reported;
  };
  const Case cases[] = {
      {"a count above the candies",
       [&](nlohmann::json& t) { of(t, "bowl", "DestroyCandy")["totalCandies"] = 28; },
       "totalCandies is 28 but 27"},
      {"a bowl narrower than the pour",
       [&](nlohmann::json& t) {
         of(t, "bowl", "BoxCollider2D")["size"] = {3, 3};
       },
       "the bowl spans x"},
      {"a jar that may be carried past the bowl",
       [&](nlohmann::json& t) { of(t, "jar", "BasicDrag")["ClampX_H"] = 5.0; }, "the bowl spans x"},
      {"a bowl up to the jar",
       [&](nlohmann::json& t) {
         of(t, "bowl", "BoxCollider2D")["offset"] = {0, 2.5};
       },
       "the bowl's top"},
      {"a candy that falls before the jar opens",
       [&](nlohmann::json& t) { of(t, "candy03", "Rigidbody2D")["bodyType"] = "Dynamic"; },
       "'candy03' is not held still"},
      {"the jar missing from AllDrags",
       [&](nlohmann::json& t) { of(t, "level", "Level22")["AllDrags"].erase(0); }, "AllDrags"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    nlohmann::json t = shipped;
    c.damage(t);
    reports(t, c.reported);
  }
}

}  // namespace
