// The loading overlay: the loading screen with its bar, percentage and medium rectangle, the
// shape wipe, both going on across a scene load, and the one overlay of the run.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Ui.h"
#include "game/frontend/FrontGame.h"
#include "game/frontend/LoadingManager.h"
#include "game/services/AdsManager.h"

using namespace engine;
using namespace spruce;

namespace {

// Runs the overlay inside a booted game and checks what a player would see as game time is stepped
// forward. SetUp boots at the menu and keeps the running overlay in lm. The tests then fix its
// public timings, shapes and colours, start a transition and look its objects up by name. Checks
// made straight after a start, before a step, cover what the transition sets up at once; the rest
// depend on summed step times.
class LoadingTest : public test::FrontGame {
 protected:
  void SetUp() override {
    boot(1);
    game->stepSeconds(0.3);  // the menu has started (and hidden the medium rectangle)
    lm = LoadingManager::instance.get();
    ASSERT_TRUE(lm);
  }
  bool screenUp() { return shown("loadingCanvas"); }
  bool mrec() { return AdsManager::instance && AdsManager::instance->mrecShown(); }
  LoadingManager* lm = nullptr;
};

// The inputs 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true ties: they go to the
// even neighbours 12 and 38. Rounding halves up would give 13 for the first.
TEST(LoadingPercent, RoundsToTheNearestWithHalvesToEven) {
  struct Case {
    float bar;
    int percent;
  } cases[] = {{0, 0}, {0.004f, 0}, {0.125f, 12}, {0.375f, 38}, {0.626f, 63}, {1, 100}};
  for (auto c : cases) EXPECT_EQ(LoadingManager::percentOf(c.bar), c.percent) << c.bar;
}

TEST_F(LoadingTest, TheScreenShowsItsPercentageAndTheMediumRectangleForAnimTime) {
  EXPECT_FALSE(screenUp());
  lm->animTime = 2;
  lm->ShowLoading();
  EXPECT_EQ(textOf("loadingPercent"), "0%") << "at once";
  game->step();
  EXPECT_TRUE(screenUp());
  EXPECT_TRUE(mrec());
  // The text changes in 0.1 s steps: it holds between two updates.
  game->stepSeconds(1.0);
  std::string a = textOf("loadingPercent");
  game->step();
  EXPECT_EQ(textOf("loadingPercent"), a);
  int p = std::stoi(a);
  // Half of the 2 s gives 50 percent. One 0.1 s update is worth 0.1 / 2 = 5 points, so the range
  // allows for one update either way.
  EXPECT_GE(p, 45);
  EXPECT_LE(p, 55);
  int last = p;
  for (int i = 0; i < 8; ++i) {
    game->stepSeconds(0.1);
    int now = std::stoi(textOf("loadingPercent"));
    EXPECT_GT(now, last) << "a step every 0.1 s";
    last = now;
  }
  EXPECT_GE(last, 85);
  game->stepSeconds(0.1);
  EXPECT_TRUE(screenUp());
  EXPECT_TRUE(mrec()) << "the bar and the medium rectangle are up together";
  // The waits now add up to 2.0 s, and the two single steps above carry the time just past
  // animTime.
  game->stepSeconds(0.1);
  EXPECT_FALSE(screenUp());
  EXPECT_FALSE(mrec()) << "hidden when the screen goes";
}

TEST_F(LoadingTest, BothTransitionsGoOnAcrossASceneLoad) {
  lm->animTime = 2;
  lm->ShowLoading();
  lm->startRoutine(lm->ExecuteLoading2());
  game->stepSeconds(0.5);
  world().loadScene(1);
  game->stepSeconds(0.6);
  EXPECT_TRUE(menu()) << "a fresh menu";
  EXPECT_EQ(LoadingManager::instance.get(), lm);
  EXPECT_TRUE(screenUp());
  EXPECT_TRUE(shown("wipeCanvas"));
  // This makes 0.5 + 0.6 + 1.0 = 2.1 s since the start, just over animTime. A timer begun afresh
  // by the scene load would be at about 1.6 s, with the screen still up.
  game->stepSeconds(1.0);
  EXPECT_FALSE(screenUp()) << "the loading screen ended on time in the new scene";
  EXPECT_FALSE(mrec());
  game->stepSeconds(0.1);
  EXPECT_FALSE(shown("wipeCanvas")) << "the wipe ended after 2 x animTime2 + 0.05 s";
}

TEST_F(LoadingTest, TheWipeShrinksTheShapeToNothingThenGrowsItBack) {
  GameObject* heart = lm->Shapes.at(1).get();
  ASSERT_TRUE(heart);
  // With one shape and one colour left to draw from, the scale and colour checks below have a
  // known subject.
  lm->Shapes = {heart};
  lm->AllColors = {Color{0.2f, 0.4f, 0.6f, 1}};
  lm->animTime2 = 1;
  lm->startRoutine(lm->ExecuteLoading2());
  EXPECT_TRUE(heart->activeSelf());
  EXPECT_FLOAT_EQ(heart->transform().localScale().x, 4);
  EXPECT_FLOAT_EQ(lm->Bg->color.b, 0.6f);
  game->stepSeconds(0.5);
  float half = heart->transform().localScale().x;
  EXPECT_GT(half, 0);
  EXPECT_LT(half, 4);
  // At 1.02 s the shape has just closed; a much later look would find it growing again.
  game->stepSeconds(0.52);
  EXPECT_NEAR(heart->transform().localScale().x, 0, 1e-4) << "closed at animTime2";
  // The edges cover the whole screen while the shape is nothing.
  float covered = 0;
  for (auto& e : lm->BgEdges)
    covered += e->rectTransform()->sizeDelta.x * e->rectTransform()->sizeDelta.y;
  // The tolerance is a strip ten pixels high across the full width. Adding up areas counts an
  // overlap twice, so edges that overlap by more than that fail as well as edges that leave a gap.
  EXPECT_NEAR(covered, 1080.0f * 1920.0f, 1080.0f * 10);
  game->stepSeconds(1.1);
  EXPECT_NEAR(heart->transform().localScale().x, 4, 1e-3);
  EXPECT_FALSE(shown("wipeCanvas"));
}

TEST_F(LoadingTest, ColourAndShapeAreDrawnIndependently) {
  std::vector<Ref<GameObject>> shapes = {lm->Shapes.at(0), lm->Shapes.at(2)};
  lm->Shapes = shapes;
  lm->AllColors = {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1}, Color{1, 1, 0, 1}};
  std::set<std::pair<int, int>> seen;
  for (int i = 0; i < 60; ++i) {
    lm->startRoutine(lm->ExecuteLoading2());
    Color c = lm->Bg->color;
    // Red and green alone tell the four colours apart: red 0, green 1, blue 2, yellow 3, the same
    // order as in AllColors.
    int colour = c.r > 0.5f ? (c.g > 0.5f ? 3 : 0) : (c.g > 0.5f ? 1 : 2);
    int shape = shapes[0]->activeSelf() ? 0 : 1;
    EXPECT_NE(shapes[0]->activeSelf(), shapes[1]->activeSelf()) << "one shape at a time";
    seen.insert({colour, shape});
    // Ends the wipe just begun, so the next pass draws again with no earlier routine still
    // running.
    lm->stopAllRoutines();
  }
  // 4 colours x 2 shapes = 8 pairs. If one draw decided both, some pairs could never turn up. With
  // equal odds, 60 passes miss a given pair about once in 3000 runs.
  EXPECT_EQ(seen.size(), 8u) << "every colour with every shape";
}

TEST_F(LoadingTest, ASecondOverlayRemovesItself) {
  GameObject* other = world().createObject("second overlay");
  other->addComponent<LoadingManager>();
  game->step();
  EXPECT_EQ(LoadingManager::instance.get(), lm);
  EXPECT_FALSE(shown("second overlay"));
}

}  // namespace
