// Level 23, gift box, played in the whole game by pointer input alone: a tap opens the box, the
// trays come out, fourteen items go into their compartments, the lid comes down and the level
// completes with three stars. Also the box's own rules and the validator's counts.
#include <gtest/gtest.h>

#include <iostream>

#include "game/core/BasicDrag.h"
#include "game/levels/level23/Level23.h"
#include "game/levels/level23/Lvl23ItemPlace.h"
#include "game/levels/level23/Lvl23TapToOpen.h"
#include "game/levels/level23/RotateToolBD.h"
#include "levels/LevelPlay.h"
#include "levels/LevelTemplate.h"

using namespace engine;
using namespace spruce;

namespace {

constexpr int kSlot = 22;  // level 23 with no remote level order
// Tray by tray, the items in the order a player would pick them up.
const std::vector<std::vector<std::string>> kParts = {
    {"mandarin", "fortune_cookie", "dumpling", "mooncake", "bun"},
    {"envelope", "lantern", "fan", "coin", "knot"},
    {"teacup", "teapot", "chopsticks", "spoon"}};

class Level23Play : public ::testing::Test {
 protected:
  void SetUp() override {
    play = std::make_unique<test::LevelPlay>(kSlot);
    ASSERT_TRUE(play->booted) << play->game->bootError();
    level = play->level<Level23>();
    ASSERT_TRUE(level) << "slot 22 plays Level23";
  }
  Lvl23ItemPlace* item(const std::string& name) {
    return play->find(name)->getComponent<Lvl23ItemPlace>();
  }
  Lvl23TapToOpen* box() { return play->find("boxArt")->getComponent<Lvl23TapToOpen>(); }
  Vec3 boxPoint() { return play->find("boxArt")->transform().position() + Vec3{0.6f, -0.3f, 0}; }
  bool traysOut() { return level->Trays[2]->activeInHierarchy(); }
  void openBox() {
    play->game->tap(boxPoint());
    ASSERT_TRUE(play->stepUntil([&] { return traysOut(); }, 1.0));
    play->game->stepSeconds(0.3);
  }
  // From where the item lies to the middle of its compartment, by way of the space between.
  void dropItem(const std::string& name) {
    Lvl23ItemPlace* p = item(name);
    Vec3 from = p->transform().position();
    Vec3 to = p->TargetObj->transform().position();
    play->game->dragPath({from, {(from.x + to.x) * 0.5f, -0.7f, 0}, to}, 0.25);
    play->game->stepSeconds(0.1);
  }
  std::vector<std::string> events() { return test::LevelPlay::designEvents("Chinese"); }

  std::unique_ptr<test::LevelPlay> play;
  Level23* level = nullptr;
};

TEST_F(Level23Play, ATapAndFourteenItemsByPointerReachTheCompletePanelWithThreeStars) {
  GameManager* gm = play->gm();
  EXPECT_EQ(gm->HintNumber, 0);
  EXPECT_FALSE(traysOut()) << "the trays wait inside the box";
  play->game->stepSeconds(0.5);
  play->shot("level23-start");

  double tapAt = play->now();
  openBox();
  EXPECT_FALSE(level->Cap->gameObject().activeSelf()) << "the lid is gone";
  EXPECT_TRUE(level->Particles->activeSelf());
  EXPECT_NEAR(play->now() - tapAt, 0.5 + 0.3, 0.1) << "trays come out when the lid has moved";
  EXPECT_EQ(events(), (std::vector<std::string>{"ChineseStart", "Chinese_Step1_Comp"}));

  double lastDrop = 0;
  for (size_t part = 0; part < kParts.size(); ++part) {
    for (size_t k = 0; k < kParts[part].size(); ++k) {
      const std::string& name = kParts[part][k];
      dropItem(name);
      lastDrop = play->now();
      ASSERT_TRUE(item(name)->isPlaced) << name;
      EXPECT_EQ(item(name)->transform().parent(), level->Items.get()) << name;
      if (part == 1 && k == 2) {
        play->game->stepSeconds(0.5);
        play->shot("level23-midway");
      }
    }
    EXPECT_EQ(events().back(), "Chinese_Step" + std::to_string(part + 2) + "_Comp")
        << "part " << part + 1 << " is in";
  }
  EXPECT_EQ(level->itemsPlaced, 14);
  EXPECT_TRUE(level->itemsDone);
  // A first-time player gets at least twice what this scripted play took.
  std::cout << "[ scripted ] level 23 from load to the last item: " << play->now() << " s\n";
  EXPECT_LE(play->now() * 2, level->levelTime);
  EXPECT_TRUE(gm->isComplete && gm->isPaused) << "the last item locks the level at once";

  // The lid drops in for 0.5 s, LevelComplete follows 0.5 s after it lands. The last drop was
  // released 0.1 s before lastDrop.
  double released = lastDrop - 0.1;
  play->stepUntil([&] { return play->now() >= released + 0.95; }, 2);
  EXPECT_FALSE(level->levelCompleteRan());
  EXPECT_NEAR(level->Cap->localPosition().y, 0.29f, 1e-3);
  play->stepUntil([&] { return play->now() >= released + 1.05; }, 2);
  EXPECT_TRUE(level->levelCompleteRan());
  EXPECT_NEAR(level->Trays[1]->transform().localPosition().x, 10, 1e-3);
  ASSERT_TRUE(play->stepUntil([&] { return play->find("completePanel") != nullptr; }, 3));
  play->game->stepSeconds(0.6);
  EXPECT_TRUE(play->find("star0") && play->find("star1") && play->find("star2"));
  EXPECT_EQ(SaveSystem::Instance->DataFields.totalLevels[kSlot].starsAchieved, 3);
  play->shot("level23-complete");
  EXPECT_EQ(events(), (std::vector<std::string>{"ChineseStart", "Chinese_Step1_Comp",
                                                "Chinese_Step2_Comp", "Chinese_Step3_Comp",
                                                "Chinese_Step4_Comp", "ChineseComplete"}));

  // A replay sends the step events again and no theme event.
  Ref<Level23> first = level;
  play->tapRestartOnCompletePanel();
  ASSERT_TRUE(play->stepUntil([&] { return !first && play->level<Level23>(); }, 6));
  level = play->level<Level23>();
  play->game->stepSeconds(0.3);
  openBox();
  for (auto& part : kParts)
    for (auto& name : part) dropItem(name);
  play->game->stepSeconds(1.2);
  EXPECT_TRUE(level->levelCompleteRan());
  auto all = events();
  EXPECT_EQ(std::count(all.begin(), all.end(), "ChineseStart"), 1);
  EXPECT_EQ(std::count(all.begin(), all.end(), "ChineseComplete"), 1);
  EXPECT_EQ(std::count(all.begin(), all.end(), "Chinese_Step4_Comp"), 2);
}

TEST_F(Level23Play, ATapWhilePausedIsLostAndASecondTapDoesNothing) {
  play->game->stepSeconds(0.3);
  play->gm()->isPaused = true;
  play->game->tap(boxPoint());
  play->gm()->isPaused = false;
  play->game->stepSeconds(1.0);
  EXPECT_FALSE(box()->isDone);
  EXPECT_FALSE(traysOut()) << "the paused tap was not remembered";
  EXPECT_TRUE(events() == std::vector<std::string>{"ChineseStart"});

  openBox();
  play->game->tap(boxPoint());
  play->game->stepSeconds(0.8);
  auto all = events();
  EXPECT_EQ(std::count(all.begin(), all.end(), "Chinese_Step1_Comp"), 1);
}

TEST_F(Level23Play, AReleaseAwayFromItsPlaceTiltsTheOtherWayEachTimeAndTheItemGoesBack) {
  openBox();
  Lvl23ItemPlace* p = item("lantern");
  Vec3 home = p->transform().position();
  const float tilts[] = {-10, 10, -10};
  for (float tilt : tilts) {
    play->game->drag(home, {0.3f, -0.6f, 0}, 0.3);
    play->game->stepSeconds(0.7);
    SCOPED_TRACE(tilt);
    EXPECT_NEAR((p->transform().position() - home).length(), 0, 1e-3);
    EXPECT_NEAR(Quat::normalizeAngle(p->transform().localRotationZ()), Quat::normalizeAngle(tilt),
                1e-2);
    EXPECT_FALSE(p->isPlaced);
  }
  // Over another item's compartment it goes back too.
  play->game->drag(home, item("fan")->TargetObj->transform().position(), 0.4);
  play->game->stepSeconds(0.7);
  EXPECT_FALSE(p->isPlaced);
  EXPECT_EQ(level->itemsPlaced, 0);
}

// The countdowns come from the template: at zero every item of the part sends its event, and
// the fourteenth item ends the level whatever the countdowns still say.
TEST_F(Level23Play, CountdownsFromTheTemplateDecideThePartEventsButNotTheFinish) {
  level->Step2 = 0;   // part 1: each of its five items sends
  level->Step3 = 99;  // part 2: never reaches zero
  openBox();
  for (auto& part : kParts)
    for (auto& name : part) dropItem(name);
  auto all = events();
  EXPECT_EQ(std::count(all.begin(), all.end(), "Chinese_Step2_Comp"), 5);
  EXPECT_EQ(std::count(all.begin(), all.end(), "Chinese_Step3_Comp"), 0);
  EXPECT_EQ(std::count(all.begin(), all.end(), "Chinese_Step4_Comp"), 1);
  EXPECT_TRUE(level->itemsDone);
  play->game->stepSeconds(1.2);
  EXPECT_TRUE(level->levelCompleteRan());
}

TEST_F(Level23Play, BadPartsAndMissingTraysAreSkippedWithoutHarm) {
  openBox();
  int before = level->Step2 + level->Step3 + level->Step4;
  level->ItemPlaced(0);
  level->ItemPlaced(7);
  EXPECT_EQ(level->itemsPlaced, 2) << "an unknown part only counts";
  EXPECT_EQ(level->Step2 + level->Step3 + level->Step4, before);
  // With only one tray left the finish still closes the box and moves what is there.
  level->Trays.resize(1);
  level->itemsPlaced = level->itemsTotal - 1;
  level->ItemPlaced(1);
  play->game->stepSeconds(1.2);
  EXPECT_TRUE(level->levelCompleteRan());
  EXPECT_NEAR(level->Trays[0]->transform().localPosition().x, -10, 1e-3);
}

TEST_F(Level23Play, ATiltComponentTurnsItsItemWhileHeld) {
  // A tilt on an item of its own (no placement on it): targetRot while pressed, startRot after.
  openBox();
  GameObject* go = play->find("spoon");
  go->getComponent<Lvl23ItemPlace>()->setEnabled(false);
  BasicDrag* d = go->getComponent<BasicDrag>();
  d->OnMouseDownEvent.clear();
  d->OnMouseUpEvent.clear();
  auto* tilt = go->addComponent<RotateToolBD>();
  tilt->ParentTool = d;
  tilt->startRot = {0, 0, 5};
  tilt->targetRot = {0, 0, 30};
  play->game->step(2);
  Vec3 home = go->transform().position();
  play->game->press(home);
  play->game->stepSeconds(0.5);
  EXPECT_NEAR(go->transform().localRotationZ(), 30, 1e-2);
  play->game->release(home);
  play->game->stepSeconds(0.5);
  EXPECT_NEAR(go->transform().localRotationZ(), 5, 1e-2);
}

// The validator refuses a template whose counts cannot add up.
class Level23Template : public test::LevelTemplateTest {
 protected:
  void SetUp() override {
    LevelTemplateTest::SetUp();
    load(23);
  }
  nlohmann::json& levelData(nlohmann::json& t) { return *component(t, "level", "Level23"); }
};

TEST_F(Level23Template, CountsThatCannotAddUpAreReported) {
  EXPECT_TRUE(problems(shipped).empty());
  struct Case {
    const char* what;
    std::function<void(nlohmann::json&)> damage;
    const char* reported;
  };
  const Case cases[] = {
      {"a part countdown one short", [&](nlohmann::json& t) { levelData(t)["Step3"] = 4; },
       "Step3 is 4 but part 2 has 5"},
      {"a countdown of zero", [&](nlohmann::json& t) { levelData(t)["Step4"] = 0; },
       "Step4 is 0 but part 3 has 4"},
      {"a total above the items", [&](nlohmann::json& t) { levelData(t)["itemsTotal"] = 15; },
       "itemsTotal is 15 but there are 14"},
      {"an item moved to another part",
       [&](nlohmann::json& t) { (*component(t, "coin", "Lvl23ItemPlace"))["partNo"] = 3; },
       "Step4 is 4 but part 3 has 5"},
      {"an item of no part",
       [&](nlohmann::json& t) { (*component(t, "coin", "Lvl23ItemPlace"))["partNo"] = 4; },
       "partNo 4"},
      {"two trays", [&](nlohmann::json& t) { levelData(t)["Trays"].erase(2); },
       "Trays has 2 entries"},
      {"an item missing from AllDrags",
       [&](nlohmann::json& t) { levelData(t)["AllDrags"].erase(0); }, "AllDrags"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    nlohmann::json t = shipped;
    c.damage(t);
    reports(t, c.reported);
  }
}

}  // namespace
