// Level 7, kitchen, played in the whole game by pointer input alone: thirteen kitchen things to
// their places, the fruit basket tapped empty, the tap's water washing the fruit, six fruits into
// the jug, the blender, and a tap on the glass, to the complete panel with three stars.
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BasicDrag.h"
#include "game/core/Keys.h"
#include "game/levels/level07/Level7.h"
#include "game/levels/level07/Lvl7Juice.h"
#include "game/levels/level07/Lvl7Kitchen.h"
#include "levels/LevelPlay.h"
#include "levels/LevelTemplate.h"

using namespace engine;
using namespace spruce;

namespace {

constexpr int kSlot = 6;  // level 7 with no remote level order

class Level7Play : public ::testing::Test {
 protected:
  void SetUp() override {
    play.reset();
    play = std::make_unique<test::LevelPlay>(kSlot);
    ASSERT_TRUE(play->booted) << play->game->bootError();
    ASSERT_TRUE(play->stepUntil([&] { return play->levelInView<Level7>() != nullptr; }, 5));
    level = play->level<Level7>();
  }
  // An object of the level, switched on or not.
  GameObject* find(const std::string& name) { return level->gameObject().findDeep(name); }
  Transform& at(const std::string& name) { return find(name)->transform(); }
  Lvl7FruitBasketTap* basket() { return find("basket")->getComponent<Lvl7FruitBasketTap>(); }
  Lvl7TootiTap* faucet() { return find("faucet")->getComponent<Lvl7TootiTap>(); }
  // The kitchen thing `id` to its place.
  void place(const std::string& id) {
    play->carry(at(id).position(), at(id + "Place").position());
    play->game->stepSeconds(0.3);
  }
  // Every kitchen thing but those in `skip`, in the template's order.
  void placeKitchen(const std::vector<std::string>& skip = {}) {
    play->game->stepSeconds(3.2);  // the tray leaves its things and goes
    for (auto* item : level->gameObject().getComponentsInChildren<Lvl7ItemPlace>(true)) {
      std::string id = item->gameObject().name;
      if (std::find(skip.begin(), skip.end(), id) == skip.end()) place(id);
    }
  }
  void tapBasketEmpty() {
    ASSERT_TRUE(play->stepUntil(
        [&] { return std::abs(basket()->transform().localPosition().x - 2.123f) < 0.01f; }, 3));
    for (int k = 0; k < 6; ++k) {
      play->game->tap(basket()->transform().position());
      play->game->stepSeconds(0.3);
    }
  }
  void washAndFill() {
    ASSERT_TRUE(play->stepUntil([&] { return faucet()->dustCleaned; }, 10));
    play->game->stepSeconds(0.3);
    for (int k = 0; k < 6; ++k) {
      play->carry(at("fruit" + std::to_string(k)).position(), at("jugOpening").position());
      play->game->stepSeconds(0.6);
    }
  }
  void blend() {
    ASSERT_TRUE(play->stepUntil([&] { return find("blenderSwitch")->activeSelf(); }, 2));
    play->game->stepSeconds(0.2);
    play->game->tap(at("blenderSwitch").position());
  }

  std::unique_ptr<test::LevelPlay> play;
  Level7* level = nullptr;
};

TEST_F(Level7Play, TwelveStepsByPointerToTheCompletePanelWithThreeStars) {
  double begun = play->now();
  GameManager* gm = play->gm();
  EXPECT_EQ(gm->HintNumber, 0);
  play->game->stepSeconds(0.6);
  play->shot("issue24-level07-start");

  // The tray leaves the things on the counter 2 s in; then they can be picked up.
  play->game->stepSeconds(2.6);
  for (auto* item : level->gameObject().getComponentsInChildren<Lvl7ItemPlace>(true))
    EXPECT_EQ(item->transform().parent()->gameObject().name, "counter");

  // The left cupboard's doors close 1 s after its third jar.
  for (const char* jar : {"jarRed", "jarGreen", "jarYellow"}) place(jar);
  double third = play->now() - 0.3;
  play->waitUntil(third + 0.9);
  EXPECT_FALSE(find("shelf1Closed")->activeSelf());
  play->waitUntil(third + 1.1);
  EXPECT_TRUE(find("shelf1Closed")->activeSelf());
  EXPECT_FALSE(find("shelf1Open")->activeSelf());
  EXPECT_TRUE(level->shelves[0].done);

  for (const char* id :
       {"cupBlue", "cupPink", "cupMint", "knife", "ladle", "pan", "spatula", "board", "kettle"})
    place(id);
  play->shot("issue24-level07-kitchen");
  EXPECT_FALSE(find("basket")->activeSelf());
  place("toaster");  // it brings the basket
  EXPECT_EQ(level->itemsPlaced, 13);
  EXPECT_FALSE(level->itemsDone) << "the things alone do not end the level";

  // The basket: each tap drops a fruit into the sink; the last one turns the water on.
  tapBasketEmpty();
  EXPECT_TRUE(basket()->isDone);
  EXPECT_TRUE(faucet()->TootiEnabled);
  play->game->stepSeconds(0.5);
  play->shot("issue24-level07-midway");

  // Turning the tap off freezes the dust; on again, it washes off.
  play->game->tap(at("faucet").position());
  EXPECT_FALSE(faucet()->TootiEnabled);
  play->game->stepSeconds(0.6);
  std::vector<float> frozen;
  for (auto& d : faucet()->AllFruitsDusts) frozen.push_back(d->picture->color().a);
  play->game->stepSeconds(2.0);
  for (size_t k = 0; k < frozen.size(); ++k) {
    EXPECT_GT(frozen[k], 0.1f);
    EXPECT_FLOAT_EQ(faucet()->AllFruitsDusts[k]->picture->color().a, frozen[k]) << k;
  }
  EXPECT_TRUE(test::LevelPlay::designEvents("Kitchen_Step10").empty());
  play->game->tap(at("faucet").position());
  EXPECT_TRUE(faucet()->TootiEnabled);

  // Step 10 when the last dust is gone, then six fruits into the jug.
  washAndFill();
  EXPECT_EQ(test::LevelPlay::designEvents("Kitchen_Step10").size(), 1u);
  EXPECT_FALSE(faucet()->TootiEnabled) << "the water stops once the fruit is clean";
  EXPECT_EQ(level->fruitInJugPlaced, 6);

  // Step 11: the blender, then the pour into the glass.
  blend();
  play->game->stepSeconds(1.5);
  play->shot("issue24-level07-blending");
  ASSERT_TRUE(play->stepUntil(
      [&] { return !test::LevelPlay::designEvents("Kitchen_Step11").empty(); }, 10));
  play->game->step();  // the glass's first hop is called for the next frame
  EXPECT_TRUE(find("glassTap")->activeSelf());

  // The glass hops until it is tapped, and not after.
  play->game->stepSeconds(2.3);
  Transform& glass = at("glass");
  EXPECT_GT(std::abs(glass.localPosition().y - (-1.745f)), 0.001f) << "hopping";
  play->shot("issue24-level07-glass");
  play->game->tap(at("glassTap").position());
  double sip = play->now();
  play->expectTimeToSpare(begun);
  Vec3 still = glass.localPosition();
  EXPECT_FLOAT_EQ(glass.localEulerAngles().z, 0);
  play->waitUntil(sip + 1.4);
  EXPECT_TRUE(test::LevelPlay::designEvents("Kitchen_Step12").empty());
  play->waitUntil(sip + 1.6);
  EXPECT_EQ(test::LevelPlay::designEvents("Kitchen_Step12").size(), 1u);
  EXPECT_TRUE(gm->isComplete && gm->isPaused);
  play->waitUntil(sip + 2.4);
  EXPECT_FALSE(level->levelCompleteRan());
  play->waitUntil(sip + 2.6);
  EXPECT_TRUE(level->levelCompleteRan()) << "2.5 s after the sip";
  EXPECT_EQ(Vec3::distance(glass.localPosition(), still), 0) << "the glass no longer hops";
  ASSERT_TRUE(play->stepUntil([&] { return play->find("completePanel") != nullptr; }, 3));
  play->game->stepSeconds(0.6);
  EXPECT_TRUE(play->find("star0") && play->find("star1") && play->find("star2"));
  EXPECT_EQ(SaveSystem::Instance->DataFields.totalLevels[kSlot].starsAchieved, 3);
  play->shot("issue24-level07-complete");

  std::vector<std::string> want{"KitchenStart"};
  for (int s = 1; s <= 12; ++s) want.push_back("Kitchen_Step" + std::to_string(s) + "_Comp");
  want.push_back("KitchenComplete");
  EXPECT_EQ(test::LevelPlay::designEvents("Kitchen"), want);

  // A replay sends the step events again and no theme event.
  Ref<Level7> firstPlay = level;
  play->tapRestartOnCompletePanel();
  ASSERT_TRUE(play->stepUntil([&] { return !firstPlay && play->levelInView<Level7>(); }, 6));
  level = play->level<Level7>();
  play->game->stepSeconds(3.2);
  for (const char* jar : {"jarRed", "jarGreen", "jarYellow"}) place(jar);
  want.push_back("Kitchen_Step1_Comp");
  EXPECT_EQ(test::LevelPlay::designEvents("Kitchen"), want);
}

// A template whose kitchen things reach itemsTotal finishes twice (the things, then the glass
// tapped in the second before): the game completes once.
TEST_F(Level7Play, BothFinishesInOnePlayCompleteOnce) {
  level->itemsTotal = 13;
  placeKitchen({"kettle"});
  tapBasketEmpty();
  washAndFill();
  blend();
  ASSERT_TRUE(play->stepUntil([&] { return find("glassTap")->activeSelf(); }, 12));
  play->game->stepSeconds(0.2);
  place("kettle");
  EXPECT_TRUE(level->itemsDone);
  EXPECT_FALSE(play->gm()->isPaused) << "the things' finish leaves the game running";
  play->game->tap(at("glassTap").position());
  play->game->stepSeconds(6);
  EXPECT_TRUE(level->levelCompleteRan());
  EXPECT_EQ(test::LevelPlay::designEvents("Kitchen_Step12").size(), 1u);
  EXPECT_EQ(test::LevelPlay::designEvents(std::string(keys::kPlaytimePrefix) + "7").size(), 1u)
      << "one Complete";
}

// The checks the level's steps count on, each broken on the shipped template in turn.
class Level7Template : public test::LevelTemplateTest {
 protected:
  void SetUp() override {
    LevelTemplateTest::SetUp();
    load(7);
  }
  nlohmann::json& level(nlohmann::json& t) { return *component(t, "level", "Level7"); }
};

TEST_F(Level7Template, ATemplateTheStepsCannotFinishIsReported) {
  EXPECT_TRUE(problems(shipped).empty()) << testing::PrintToString(problems(shipped));
  expectEachReported({
      {"eight parts", [&](nlohmann::json& t) { level(t)["PartsCount"].erase(8); },
       "PartsCount has 8 entries"},
      {"the things reach the total", [&](nlohmann::json& t) { level(t)["itemsTotal"] = 13; },
       "kitchen things alone"},
      {"a part counting more than its things",
       [&](nlohmann::json& t) { level(t)["PartsCount"][2] = 2; },
       "PartsCount[2] is 2 but part 2 has 1"},
      {"a shelf total off", [&](nlohmann::json& t) { level(t)["shelf2Total"] = 4; },
       "shelf2Total is 4"},
      {"five fruits",
       [&](nlohmann::json& t) {
         (*component(t, "basket", "Lvl7FruitBasketTap"))["Fruits"].erase(5);
       },
       "fewer than the jug's 6"},
      {"the basket brought by a thing that does not jump",
       [&](nlohmann::json& t) { (*component(t, "toaster", "Lvl7ItemPlace"))["jumpAnim"] = false; },
       "does not jump"},
      {"the basket there from the start",
       [&](nlohmann::json& t) {
         for (auto& o : t["objects"][0]["children"])
           if (o["id"] == "basket") o.erase("active");
       },
       "starts switched on"},
      {"a fruit the basket never throws",
       [&](nlohmann::json& t) {
         (*component(t, "basket", "Lvl7FruitBasketTap"))["FruitsTargets"].erase(0);
       },
       "FruitsTargets has 5 places for 6 fruits"},
  });
}

}  // namespace
