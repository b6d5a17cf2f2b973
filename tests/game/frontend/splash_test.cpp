// The splash: its bar and percentage, the wait for the age answer, the choice of the next scene
// and the fall-back to the menu when that scene cannot be loaded.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "game/frontend/FrontGame.h"

using namespace engine;
using namespace spruce;

namespace {

class SplashTest : public test::FrontGame {};

TEST(SplashPercent, IsTheWholePartOfTheBar) {
  struct Case {
    float bar;
    int percent;
  } cases[] = {{0, 0}, {0.005f, 0}, {0.29f, 29}, {0.5f, 50}, {0.999f, 99}, {1, 100}};
  for (auto c : cases) EXPECT_EQ(Splash::percentOf(c.bar), c.percent) << c.bar;
}

TEST_F(SplashTest, TheBarFillsOverThreeSecondsThenTheSaveChoosesTheScene) {
  struct Case {
    const char* name;
    bool inGameplay;
    bool played;
    int scene;
  } cases[] = {
      {"fresh install", false, false, 1},
      {"closed inside a level", true, true, 2},
      {"closed after a level", false, true, 1},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.name);
    boot(0);
    save().isInGameplay = c.inGameplay;
    if (c.played) save().totalLevels[0].levelStatus = LevelStatus::Played;
    game->step();
    EXPECT_EQ(textOf("splashPercent"), "0%");
    game->stepSeconds(1.5);
    // Halfway in time, three quarters full: the bar eases out (the tweens' default ease).
    int shownPercent = std::stoi(textOf("splashPercent"));
    EXPECT_GE(shownPercent, 72);
    EXPECT_LE(shownPercent, 76);
    EXPECT_EQ(world().activeScene(), 0);
    game->stepSeconds(1.4);
    EXPECT_EQ(world().activeScene(), 0) << "the bar is not full yet";
    game->stepSeconds(0.2);
    EXPECT_EQ(world().activeScene(), c.scene);
    EXPECT_FALSE(shown("splash"));
  }
}

TEST_F(SplashTest, OnAFirstLaunchTheBarWaitsForTheAgeAnswer) {
  boot(0, {}, true);
  game->stepSeconds(4);
  EXPECT_EQ(world().activeScene(), 0);
  EXPECT_EQ(textOf("splashPercent"), "0%") << "no percentage before the answer";
  find("splash")->getComponent<Splash>()->SplashLoad();
  game->stepSeconds(3.2);
  EXPECT_EQ(world().activeScene(), 1);
}

TEST_F(SplashTest, AGameSceneThatCannotBeLoadedFallsBackToTheMenu) {
  boot(0, {test::testAssets() + "/splash_fallback"});
  save().isInGameplay = true;
  game->stepSeconds(3.3);
  EXPECT_EQ(world().activeScene(), 1);
  EXPECT_TRUE(menu()) << "the menu is up";
  EXPECT_TRUE(Log::contains("could not be loaded; opening the menu", LogLevel::Error));
  game->stepSeconds(0.5);
  EXPECT_FALSE(shown("splash fallback")) << "the watch removes itself";
}

}  // namespace
