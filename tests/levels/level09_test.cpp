// Level 9, juice, played in the whole game by pointer input alone: the basket tapped empty, six
// fruits into the jug, the blender, then presses held on the glasses: the jug pours into each,
// and glass into glass evens them out until all three are in the band, to the complete panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BasicDrag.h"
#include "game/levels/level09/Level9.h"
#include "game/levels/level09/Lvl9Juice.h"
#include "game/levels/level09/Lvl9Pouring.h"
#include "levels/LevelPlay.h"
#include "levels/LevelTemplate.h"

using namespace engine;
using namespace spruce;

namespace {

constexpr int kSlot = 8;  // level 9 with no remote level order

class Level9Play : public ::testing::Test {
 protected:
  void SetUp() override {
    play = std::make_unique<test::LevelPlay>(kSlot);
    ASSERT_TRUE(play->booted) << play->game->bootError();
    ASSERT_TRUE(play->stepUntil([&] { return play->levelInView<Level9>() != nullptr; }, 5));
    level = play->level<Level9>();
  }
  GameObject* find(const std::string& name) { return level->gameObject().findDeep(name); }
  Transform& at(const std::string& name) { return find(name)->transform(); }
  Lvl9PouringManager* manager() { return find("pourManager")->getComponent<Lvl9PouringManager>(); }
  Lvl9PourGlass* glass(int k) { return manager()->AllGlasses[size_t(k)].get(); }
  float amount(int k) { return glass(k)->glassJuiceProgress; }
  // Steps 1 to 3 by pointer; returns once the glasses can be pressed.
  void makeJuice(bool shots = false) {
    auto* basket = find("basket")->getComponent<Lvl9TapBasket>();
    ASSERT_TRUE(play->stepUntil(
        [&] { return std::abs(basket->transform().localPosition().x - 1.55f) < 0.01f; }, 3));
    for (int k = 0; k < 6; ++k) {
      play->game->tap(basket->transform().position());
      play->game->stepSeconds(0.3);
    }
    play->game->stepSeconds(0.5);
    if (shots) play->shot("issue25-level09-fruit");
    for (int k = 0; k < 6; ++k) {
      play->carry(at("fruit" + std::to_string(k)).position(), at("jugOpening").position());
      play->game->stepSeconds(0.6);
    }
    ASSERT_TRUE(play->stepUntil([&] { return find("blenderSwitch")->activeSelf(); }, 2));
    play->game->stepSeconds(0.2);
    play->game->tap(at("blenderSwitch").position());
    if (shots) {
      play->game->stepSeconds(1.5);
      play->shot("issue25-level09-blending");
    }
    ASSERT_TRUE(play->stepUntil([&] { return find("pourManager")->activeInHierarchy(); }, 6));
    play->game->stepSeconds(1.2);
  }
  // Holds a press on glass k for `seconds`, then lets go.
  void hold(int k, double seconds) {
    Vec3 p = glass(k)->transform().position();
    play->game->press(p);
    play->game->stepSeconds(seconds);
    play->game->release(p);
  }
  // Pours until glass k has about `want` more (1.3 s of moving and tilting first).
  void pourInto(int k, float more) {
    hold(k, 1.3 + more / 0.1 + 0.03);
    play->game->stepSeconds(1.2);
  }
  float total() {
    float sum = manager()->juiceAmount;
    for (int k = 0; k < 3; ++k) sum += amount(k);
    return sum;
  }

  std::unique_ptr<test::LevelPlay> play;
  Level9* level = nullptr;
};

TEST_F(Level9Play, FiveStepsByPointerToTheCompletePanelWithThreeStars) {
  double begun = play->now();
  play->game->stepSeconds(1.2);
  play->shot("issue25-level09-start");
  makeJuice(true);
  EXPECT_EQ(test::LevelPlay::designEvents("Juice_Step").size(), 3u);
  EXPECT_TRUE(find("thumb")->activeSelf());

  // The jug pours 0.35 into glass 0, 0.35 into glass 1 and the rest into glass 2; a picture
  // while it pours, the surface tilted against the jug.
  Vec3 p0 = glass(0)->transform().position();
  play->game->press(p0);
  play->game->stepSeconds(2.2);
  EXPECT_GT(amount(0), 0.0f);
  EXPECT_FALSE(find("thumb")->activeSelf());
  play->shot("issue25-level09-pouring");
  play->game->stepSeconds(2.63);
  play->game->release(p0);
  play->game->stepSeconds(1.2);
  EXPECT_NEAR(amount(0), 0.35f, 0.02f);
  pourInto(1, 0.35f);
  EXPECT_NEAR(amount(1), 0.35f, 0.02f);
  EXPECT_TRUE(test::LevelPlay::designEvents("Juice_Step4").empty());
  hold(2, 1.3 + 2.5);
  EXPECT_EQ(test::LevelPlay::designEvents("Juice_Step4").size(), 1u) << "the jug ran dry";
  EXPECT_EQ(manager()->currentPour, CurrentPour::Glass);
  EXPECT_NEAR(amount(2), 0.2f, 0.02f);
  play->game->stepSeconds(1.2);

  // Glass into glass: glass 2 takes 0.05 from the fullest other glass, then the rest from the
  // other one until all three are in the band.
  int first = manager()->GiveMostFilledGlassIndex(2);
  ASSERT_TRUE(first == 0 || first == 1);
  Vec3 p2first = glass(2)->transform().position();
  play->game->press(p2first);
  play->game->stepSeconds(1.45);
  play->shot("issue25-level09-glass-pour");
  play->game->stepSeconds(0.38);
  play->game->release(p2first);
  play->game->stepSeconds(1.2);
  play->shot("issue25-level09-glasses");
  EXPECT_TRUE(inJuiceBand(amount(first))) << amount(first);
  EXPECT_EQ(manager()->GiveMostFilledGlassIndex(2), 1 - first);
  Vec3 p2 = glass(2)->transform().position();
  play->game->press(p2);
  ASSERT_TRUE(play->stepUntil([&] { return manager()->isDone; }, 5));
  double banded = play->now();
  play->game->release(p2);
  play->expectTimeToSpare(begun);
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(inJuiceBand(amount(k))) << k << ": " << amount(k);
  EXPECT_EQ(test::LevelPlay::designEvents("Juice_Step5").size(), 1u);
  EXPECT_TRUE(play->gm()->isComplete && play->gm()->isPaused);
  EXPECT_NEAR(total(), 1.0f, 0.1f / 60 + 1e-4f) << "the juice is all there, within a frame's pour";
  play->waitUntil(banded + 1.1);
  EXPECT_TRUE(find("glass0Straw")->activeSelf());
  play->waitUntil(banded + 3.9);
  EXPECT_FALSE(level->levelCompleteRan());
  play->waitUntil(banded + 4.1);
  EXPECT_TRUE(level->levelCompleteRan()) << "4 s after the band";
  ASSERT_TRUE(play->stepUntil([&] { return play->find("completePanel") != nullptr; }, 3));
  play->game->stepSeconds(0.6);
  EXPECT_TRUE(play->find("star0") && play->find("star1") && play->find("star2"));
  EXPECT_EQ(SaveSystem::Instance->DataFields.totalLevels[kSlot].starsAchieved, 3);
  play->shot("issue25-level09-complete");

  EXPECT_EQ(test::LevelPlay::designEvents("Juice"),
            (std::vector<std::string>{"JuiceStart", "Juice_Step1_Comp", "Juice_Step2_Comp",
                                      "Juice_Step3_Comp", "Juice_Step4_Comp", "Juice_Step5_Comp",
                                      "JuiceComplete"}));

  // A replay: no theme event again. The jug shared out 0.3 each puts every glass in the band as
  // it runs dry: steps 4 and 5 in the same frame.
  Ref<Level9> firstPlay = level;
  play->tapRestartOnCompletePanel();
  ASSERT_TRUE(play->stepUntil([&] { return !firstPlay && play->levelInView<Level9>(); }, 6));
  level = play->level<Level9>();
  makeJuice();
  for (int k = 0; k < 3; ++k) pourInto(k, k < 2 ? 0.3f : 0.35f);
  EXPECT_TRUE(manager()->isDone);
  auto again = test::LevelPlay::designEvents("Juice");
  EXPECT_EQ(std::count(again.begin(), again.end(), "JuiceStart"), 1);
  EXPECT_EQ(std::count(again.begin(), again.end(), "Juice_Step4_Comp"), 2);
  EXPECT_EQ(std::count(again.begin(), again.end(), "Juice_Step5_Comp"), 2);
  EXPECT_EQ(again.back(), "Juice_Step5_Comp");
  EXPECT_EQ(again[again.size() - 2], "Juice_Step4_Comp");
  play->game->stepSeconds(4.2);
  EXPECT_TRUE(level->levelCompleteRan());
  again = test::LevelPlay::designEvents("Juice");
  EXPECT_EQ(std::count(again.begin(), again.end(), "JuiceComplete"), 1);
}

// A release within the 1.3 s of moving and tilting pours nothing, from the jug or from a glass;
// a press while a pop-up pauses the game pours nothing either.
TEST_F(Level9Play, AnEarlyReleaseOrAPausePoursNothing) {
  makeJuice();
  hold(0, 1.25);
  play->game->stepSeconds(1.5);
  EXPECT_EQ(amount(0), 0.0f);
  EXPECT_FLOAT_EQ(manager()->juiceAmount, 1.0f);
  // Held for a pour, then the game paused under the finger: nothing moves until it runs again.
  Vec3 p = glass(0)->transform().position();
  play->game->press(p);
  play->game->stepSeconds(2.0);
  play->gm()->isPaused = true;
  float held = amount(0);
  play->game->stepSeconds(1.0);
  EXPECT_FLOAT_EQ(amount(0), held);
  play->gm()->isPaused = false;
  play->game->stepSeconds(0.5);
  EXPECT_GT(amount(0), held);
  play->game->release(p);
  play->game->stepSeconds(1.2);

  // From a glass: the jug gone, glass 0 the fullest; a release of glass 1 within 1.3 s.
  Lvl9PouringManager* m = manager();
  m->jugPourDone = true;
  m->currentPour = CurrentPour::Glass;
  std::vector<float> before{0.4f, 0.1f, 0.2f};
  for (int k = 0; k < 3; ++k) glass(k)->glassJuiceProgress = before[size_t(k)];
  hold(1, 1.25);
  play->game->stepSeconds(1.5);
  for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(amount(k), before[size_t(k)]) << k;
  EXPECT_EQ(m->mostFilledIndex, 0);
  EXPECT_FALSE(m->canPour);
}

// The marker's colours and the choice of the glass that pours, as tables.
TEST_F(Level9Play, TheBandAndTheSourceGlass) {
  Lvl9PourGlass* g = glass(0);
  struct Band {
    float amount;
    const char* colour;
  } bands[] = {{0.0f, "white"},    {0.2799f, "white"},    {0.28f, "reached"}, {0.3f, "reached"},
               {0.32f, "reached"}, {0.3201f, "overflow"}, {0.5f, "overflow"}};
  for (auto& b : bands) {
    SCOPED_TRACE(b.amount);
    g->glassJuiceProgress = b.amount;
    Color want = std::string(b.colour) == "reached"    ? g->ColorReached
                 : std::string(b.colour) == "overflow" ? g->ColorOverflow
                                                       : Color{1, 1, 1, 1};
    Color got = g->markerColor();
    EXPECT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b) << b.colour;
  }
  struct Fill {
    std::vector<float> amounts;
    int pressed;
    int source;
  } fills[] = {
      {{0.3f, 0.3f, 0.1f}, 2, 0},  // a tie goes to the lower index
      {{0.1f, 0.4f, 0.4f}, 0, 1},
      {{0.4f, 0.2f, 0.3f}, 0, -1},  // none strictly fuller than the pressed glass
      {{0.2f, 0.2f, 0.2f}, 1, -1},
      {{0.0f, 0.0f, 0.5f}, 1, 2},
  };
  for (auto& c : fills) {
    SCOPED_TRACE(testing::PrintToString(c.amounts));
    for (int k = 0; k < 3; ++k) glass(k)->glassJuiceProgress = c.amounts[size_t(k)];
    EXPECT_EQ(manager()->GiveMostFilledGlassIndex(c.pressed), c.source);
  }
  auto saved = manager()->AllGlasses;
  manager()->AllGlasses.clear();
  EXPECT_EQ(manager()->GiveMostFilledGlassIndex(0), -1) << "no glasses";
  manager()->AllGlasses = saved;
}

class Level9Template : public test::LevelTemplateTest {
 protected:
  void SetUp() override {
    LevelTemplateTest::SetUp();
    load(9);
  }
  nlohmann::json& of(nlohmann::json& t, const char* id, const char* type) {
    return *component(t, id, type);
  }
};

TEST_F(Level9Template, ATemplateThePouringCannotFinishIsReported) {
  EXPECT_TRUE(problems(shipped).empty()) << testing::PrintToString(problems(shipped));
  expectEachReported({
      {"a glass too small for the band",
       [&](nlohmann::json& t) { of(t, "glass1", "Lvl9PourGlass")["maxJuiceAmount"] = 0.3; },
       "below the band's top"},
      {"two glasses",
       [&](nlohmann::json& t) {
         of(t, "pourManager", "Lvl9PouringManager")["AllGlasses"].erase(2);
       },
       "not every glass can end between 0.28 and 0.32"},
      {"a manager on from the start",
       [&](nlohmann::json& t) {
         for (auto& o : t["objects"][0]["children"])
           if (o["id"] == "pourManager") o.erase("active");
       },
       "starts switched on"},
      {"a manager never switched on",
       [&](nlohmann::json& t) { of(t, "level", "Level9")["ObjsEnable"].erase(1); },
       "not in ObjsEnable"},
      {"more fruit for the jug than the basket holds",
       [&](nlohmann::json& t) { of(t, "level", "Level9")["fruitInJugTotal"] = 7; },
       "more than the 6 fruits"},
      {"a glass out of its place",
       [&](nlohmann::json& t) { of(t, "glass2", "Lvl9PourGlass")["glassIndex"] = 1; },
       "has glassIndex 1, not its place 2"},
  });
}

}  // namespace
