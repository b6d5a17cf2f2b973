// Level 14, paintings, played in the whole game by pointer input alone: ten paintings carried
// from the floor to their wall slots, each hanging crooked, and eleven crooked paintings turned
// level by circling a finger round them; the eleventh level turn completes the level.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "engine/physics/Collider2D.h"
#include "engine/platform/Input.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/TurnByFinger.h"
#include "game/levels/level14/Level14.h"
#include "game/levels/level14/Lvl14PaintingPlace.h"
#include "game/levels/level14/Lvl14RotatePainting.h"
#include "levels/LevelPlay.h"
#include "levels/LevelTemplate.h"

using namespace engine;
using namespace spruce;

namespace {

constexpr int kSlot = 13;  // level 14 with no remote level order
const char* const kHung[] = {"hills", "boat",  "flower", "night",    "cat",
                             "tree",  "house", "fish",   "mountain", "apple"};
constexpr float kGrip = 0.22f;  // how far from its middle the finger holds a painting

Vec3 around(Vec3 centre, float degrees, float r = kGrip) {
  float a = degrees * kDeg2Rad;
  return centre + Vec3{r * std::cos(a), r * std::sin(a), 0};
}

class Level14Play : public ::testing::Test {
 protected:
  void SetUp() override {
    play = std::make_unique<test::LevelPlay>(kSlot);
    ASSERT_TRUE(play->booted) << play->game->bootError();
    level = play->level<Level14>();
    ASSERT_TRUE(level) << "slot 13 plays Level14";
  }
  // The painting to hang (its object is switched off once it hangs, so keep what this returns).
  Lvl14PaintingPlace* toHang(const std::string& name) {
    GameObject* go = play->find("painting_" + name);
    return go ? go->getComponent<Lvl14PaintingPlace>() : nullptr;
  }
  Lvl14RotatePainting* crooked(const std::string& id) {
    return play->find(id)->getComponent<Lvl14RotatePainting>();
  }
  // Until every painting has dropped in.
  void waitForTheDrop() { play->game->stepSeconds(1.9); }
  // Carries a painting from the floor to its slot and waits for it to hang.
  Lvl14PaintingPlace* hang(const std::string& name) {
    Lvl14PaintingPlace* p = toHang(name);
    Vec3 from = p->transform().position();
    Vec3 to = p->ToolTarget->transform().position();
    play->game->dragPath({from, {from.x * 0.6f, -1.3f, 0}, to}, 0.25);
    play->game->stepSeconds(1.1);
    return p;
  }
  // A finger pressed on the painting beside its middle, circled round it until the painting
  // stands at `aim` degrees (0 is level), then lifted.
  void turn(Lvl14RotatePainting* r, float aim = 0) {
    Vec3 c = r->transform().position();
    float start = Quat::normalizeAngle(r->transform().localRotationZ());
    if (start > 180) start -= 360;
    float grip = 90;
    play->game->press(around(c, grip));
    int steps = std::max(4, int(std::abs(aim - start) / 3));
    for (int i = 1; i <= steps; ++i)
      play->game->move(around(c, grip + (aim - start) * float(i) / float(steps)));
    play->game->move(around(c, grip + aim - start));
    play->game->release(around(c, grip + aim - start));
    play->game->stepSeconds(0.6);
  }
  std::vector<std::string> events() { return test::LevelPlay::designEvents("Painting"); }

  std::unique_ptr<test::LevelPlay> play;
  Level14* level = nullptr;
};

TEST_F(Level14Play, TenHungAndElevenTurnedByPointerReachTheCompletePanelWithThreeStars) {
  GameManager* gm = play->gm();
  EXPECT_EQ(gm->HintNumber, 0);
  // The paintings start above their resting place and drop in.
  Lvl14PaintingPlace* first = toHang("hills");
  EXPECT_GT(first->transform().localPosition().y, first->startY + 1.9f);
  waitForTheDrop();
  EXPECT_NEAR(first->transform().localPosition().y, first->startY, 1e-3);
  play->shot("level14-start");

  turn(crooked("crooked_circles"));
  EXPECT_TRUE(crooked("crooked_circles")->isDone);
  EXPECT_EQ(level->paintingsThrown, 1);

  for (int k = 0; k < 10; ++k) {
    std::string name = kHung[k];
    Lvl14PaintingPlace* p = hang(name);
    ASSERT_TRUE(p->isPlaced) << name;
    ASSERT_TRUE(play->find("hung_" + name)) << name << " hangs on the wall, crooked";
    EXPECT_FALSE(p->gameObject().activeInHierarchy()) << "the carried one gave way to it";
    if (k == 4) play->shot("level14-midway");
    turn(crooked("hung_" + name));
    ASSERT_TRUE(crooked("hung_" + name)->isDone) << name;
  }
  double lastTurn = play->now() - 0.6;
  EXPECT_EQ(level->paintingsPlacedWALL, 10);
  EXPECT_EQ(level->paintingsThrown, 11);
  EXPECT_TRUE(gm->isComplete && gm->isPaused);
  EXPECT_EQ(events(), (std::vector<std::string>{"PaintingStart", "Painting_Step1_Comp",
                                                "Painting_Step2_Comp"}));
  EXPECT_NEAR(Quat::normalizeAngle(crooked("hung_apple")->transform().localRotationZ() + 180), 180,
              1e-2)
      << "a painting turned level stands at 0 degrees";
  EXPECT_NEAR(crooked("hung_apple")->transform().localScale().x, 0.466f, 1e-4);

  // A first-time player gets at least twice what this scripted play took.
  std::cout << "[ scripted ] level 14 from load to the last turn: " << play->now() << " s\n";
  EXPECT_LE(play->now() * 2, level->levelTime);
  // LevelComplete runs 1 s after the last turn (the stepping above already passed 0.6 s).
  EXPECT_FALSE(level->levelCompleteRan());
  play->stepUntil([&] { return play->now() >= lastTurn + 1.05; }, 2);
  EXPECT_TRUE(level->levelCompleteRan());
  ASSERT_TRUE(play->stepUntil([&] { return play->find("completePanel") != nullptr; }, 3));
  play->game->stepSeconds(0.6);
  EXPECT_TRUE(play->find("star0") && play->find("star1") && play->find("star2"));
  EXPECT_EQ(SaveSystem::Instance->DataFields.totalLevels[kSlot].starsAchieved, 3);
  play->shot("level14-complete");
  EXPECT_EQ(events().back(), "PaintingComplete");

  // A replay: step events again, no theme event.
  Ref<Level14> firstCopy = level;
  play->tapRestartOnCompletePanel();
  ASSERT_TRUE(play->stepUntil([&] { return !firstCopy && play->levelInView<Level14>(); }, 6));
  level = play->level<Level14>();
  waitForTheDrop();
  turn(crooked("crooked_circles"));
  for (const char* name : kHung) {
    hang(name);
    turn(crooked(std::string("hung_") + name));
  }
  play->game->stepSeconds(1.0);
  EXPECT_TRUE(level->levelCompleteRan());
  EXPECT_EQ(events(), (std::vector<std::string>{"PaintingStart", "Painting_Step1_Comp",
                                                "Painting_Step2_Comp", "PaintingComplete",
                                                "Painting_Step1_Comp", "Painting_Step2_Comp"}));
}

// Where the finger ends decides: the painting follows it at once, and only a release with the
// painting inside the level window (about 4.6 degrees either way) turns it level for good.
TEST_F(Level14Play, TheLevelWindowIsReadFromTheFingersEndAngle) {
  waitForTheDrop();
  struct Case {
    float aim;  // degrees the painting is left at
    bool level;
  };
  const Case cases[] = {{0, true},   {4, true},    {-4, true},   {6, false},
                        {-6, false}, {180, false}, {-90, false}, {360, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.aim);
    Lvl14RotatePainting* r = crooked("crooked_circles");
    r->transform().setLocalRotationZ(28);
    r->isDone = false;
    turn(r, c.aim);
    EXPECT_EQ(r->isDone, c.level);
    if (!c.level) {
      float now = Quat::normalizeAngle(r->transform().localRotationZ());
      EXPECT_NEAR(std::remainder(now - c.aim, 360.0f), 0, 0.5f) << "left where the finger put it";
      EXPECT_NEAR(r->transform().localScale().x, 0.5f, 1e-3) << "still lifted";
    }
  }
  EXPECT_EQ(level->paintingsThrown, 4);
}

TEST_F(Level14Play, ASecondFingerFreezesTheTurnForThatFrame) {
  waitForTheDrop();
  Lvl14RotatePainting* r = crooked("crooked_circles");
  Vec3 c = r->transform().position();
  play->game->press(around(c, 90));
  float before = r->transform().localRotationZ();
  Input::get().queue({PointerEvent::Type::Down, play->game->toScreen(around(c, 0, 1.5f)), 1});
  play->game->move(around(c, 60));
  EXPECT_FLOAT_EQ(r->transform().localRotationZ(), before);
  Input::get().queue({PointerEvent::Type::Up, play->game->toScreen(around(c, 0, 1.5f)), 1});
  play->game->move(around(c, 60));
  play->game->move(around(c, 60));
  EXPECT_NEAR(Quat::normalizeAngle(r->transform().localRotationZ() - before), 330, 0.5f);
  play->game->release(around(c, 60));
}

// The timer runs out while a finger holds a painting over its slot, or a crooked one level:
// the release under the revive pop-up hangs nothing and turns nothing level.
TEST_F(Level14Play, AfterTheTimerRunsOutAReleaseOverTheSlotHangsNothing) {
  waitForTheDrop();
  play->gm()->timeLeft = 2;
  Lvl14PaintingPlace* p = toHang("cat");
  Vec3 slot = p->ToolTarget->transform().position();
  play->game->press(p->transform().position());
  for (int i = 0; i < 30; ++i) play->game->move(slot);
  ASSERT_TRUE(p->isInsideCollider);
  ASSERT_TRUE(play->stepUntil([&] { return play->find("revivePanel") != nullptr; }, 4));
  EXPECT_TRUE(play->gm()->isPaused);
  play->game->release(slot);
  play->game->stepSeconds(1.5);
  EXPECT_FALSE(p->isPlaced);
  EXPECT_EQ(level->paintingsPlacedWALL, 0);
  EXPECT_TRUE(p->gameObject().activeInHierarchy());
}

TEST_F(Level14Play, AfterTheTimerRunsOutAReleaseOfALevelPaintingTurnsNothing) {
  waitForTheDrop();
  play->gm()->timeLeft = 2;
  Lvl14RotatePainting* r = crooked("crooked_circles");
  Vec3 c = r->transform().position();
  float tilt = Quat::normalizeAngle(r->transform().localRotationZ());
  play->game->press(around(c, 90));
  for (int i = 1; i <= 10; ++i) play->game->move(around(c, 90 - tilt * float(i) / 10));
  ASSERT_TRUE(r->isReached) << "held level when the time runs out";
  ASSERT_TRUE(play->stepUntil([&] { return play->find("revivePanel") != nullptr; }, 4));
  play->game->release(around(c, 90 - tilt));
  play->game->stepSeconds(1.5);
  EXPECT_FALSE(r->isDone);
  EXPECT_EQ(level->paintingsThrown, 0);
  EXPECT_FALSE(level->levelCompleteRan());
  // And a press under the pop-up does not take it.
  play->game->press(around(c, 90));
  EXPECT_FALSE(r->isDragging);
  play->game->release(around(c, 90));
}

TEST_F(Level14Play, TheEleventhTurnCompletesWithFewerThanTenHung) {
  waitForTheDrop();
  turn(crooked("crooked_circles"));
  for (int k = 0; k < 9; ++k) {
    hang(kHung[k]);
    turn(crooked(std::string("hung_") + kHung[k]));
  }
  EXPECT_EQ(level->paintingsPlacedWALL, 9);
  EXPECT_EQ(level->paintingsThrown, 10);
  // One more crooked painting on the wall (a wall that has two from the start).
  level->gameObject().findDeep("hung_apple")->setActive(true);
  play->game->step();
  turn(crooked("hung_apple"));
  EXPECT_TRUE(level->paintingsDone);
  play->game->stepSeconds(0.5);
  EXPECT_TRUE(level->levelCompleteRan());
  EXPECT_EQ(events(),
            (std::vector<std::string>{"PaintingStart", "Painting_Step2_Comp", "PaintingComplete"}));
}

TEST_F(Level14Play, APaintingLetGoAwayFromItsSlotLiesBackWhereItWasDropped) {
  waitForTheDrop();
  Lvl14PaintingPlace* p = toHang("boat");
  Vec3 home = p->transform().position();
  Vec3 away{0.4f, -1.1f, 0};
  play->game->press(home);
  play->game->stepSeconds(0.5);
  EXPECT_TRUE(p->Indication->activeSelf()) << "its slot lights up while it is held";
  EXPECT_NEAR(p->transform().localRotationZ(), 0, 1e-2) << "held straight";
  for (int i = 0; i < 30; ++i) play->game->move(away);
  play->game->release(away);
  play->game->stepSeconds(1.2);
  EXPECT_FALSE(p->Indication->activeSelf());
  EXPECT_FALSE(p->isPlaced);
  EXPECT_NEAR(p->transform().localPosition().y, p->startY, 1e-3) << "lowered to its resting height";
  EXPECT_NEAR(p->transform().position().x, away.x, 0.05) << "where it was let go";
  EXPECT_NEAR(p->transform().localRotationZ(), p->targetRot.z, 1e-2);
}

// The turn's window is read on the rotation with w >= 0: a turn and its negative are one turn.
TEST(FingerTurnWindow, QuaternionAndItsNegativeReadTheSame) {
  struct Case {
    float degrees;
    bool inside;  // of [-0.04, 0.04]
  };
  const Case cases[] = {{0, true},    {3, true},       {-3, true},  {357, true},
                        {4.5f, true}, {5, false},      {-5, false}, {180, false},
                        {360, true},  {720 - 2, true}, {90, false}, {-175, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    Quat q = Quat::fromEulerZ(c.degrees);
    Quat neg{-q.x, -q.y, -q.z, -q.w};
    EXPECT_EQ(kit::zWithin(q, -0.04f, 0.04f), c.inside);
    EXPECT_EQ(kit::zWithin(neg, -0.04f, 0.04f), c.inside);
  }
  // An asymmetric window names one side only, whichever sign the rotation comes in.
  Quat tenLeft = Quat::fromEulerZ(350);  // w < 0 as built from 350 degrees
  EXPECT_TRUE(kit::zWithin(tenLeft, -0.1f, -0.05f));
  EXPECT_FALSE(kit::zWithin(tenLeft, 0.05f, 0.1f));
}

TEST(FingerTurnWindow, NlerpTakesTheShortWayAndFullFactorLandsOnTheTarget) {
  Quat a = Quat::fromEulerZ(10), b = Quat::fromEulerZ(350);
  Quat half = kit::nlerp(a, b, 0.5f);
  EXPECT_NEAR(Quat::normalizeAngle(half.eulerZ() + 180), 180, 1e-3) << "through 0, not 180";
  Quat negB{-b.x, -b.y, -b.z, -b.w};
  EXPECT_NEAR(kit::nlerp(a, negB, 0.5f).eulerZ(), half.eulerZ(), 1e-3);
  EXPECT_NEAR(kit::nlerp(a, b, 5.0f).eulerZ(), 350, 1e-3) << "factor clamped to 1";
  EXPECT_FLOAT_EQ(kit::pointerAngle({1, 1, 0}, {1, 1, 0}), 0) << "finger on the pivot";
  EXPECT_NEAR(kit::pointerAngle({0, 2, 0}, {0, 1, 0}), 90, 1e-4);
}

class Level14Template : public test::LevelTemplateTest {
 protected:
  void SetUp() override {
    LevelTemplateTest::SetUp();
    load(14);
  }
  nlohmann::json& level(nlohmann::json& t) { return *component(t, "level", "Level14"); }
};

TEST_F(Level14Template, TotalsAboveTheWallAndReturningPaintingsAreReported) {
  EXPECT_TRUE(problems(shipped).empty());
  struct Case {
    const char* what;
    std::function<void(nlohmann::json&)> damage;
    const char* reported;
  };
  const Case cases[] = {
      {"more hangings than paintings",
       [&](nlohmann::json& t) { level(t)["paintingsTotalWALL"] = 11; },
       "paintingsTotalWALL is 11 but only 10"},
      {"more turns than crooked paintings",
       [&](nlohmann::json& t) { level(t)["paintingsTotal"] = 12; },
       "paintingsTotal is 12 but only 11"},
      {"a painting that returns home",
       [](nlohmann::json& t) { (*component(t, "painting_fish", "BasicDrag"))["canReturn"] = true; },
       "'painting_fish' has canReturn set"},
      {"a painting missing from AllDrags",
       [&](nlohmann::json& t) { level(t)["AllDrags"].erase(0); }, "missing from AllDrags"},
      {"a window without the level position",
       [](nlohmann::json& t) {
         (*component(t, "crooked_circles", "Lvl14RotatePainting"))["RotationMin"] = 0.01;
       },
       "leaves out the level position"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    nlohmann::json t = shipped;
    c.damage(t);
    reports(t, c.reported);
  }
  // A total below the wall's paintings is allowed (the level may end before every one).
  nlohmann::json fewer = shipped;
  level(fewer)["paintingsTotal"] = 9;
  EXPECT_TRUE(problems(fewer).empty());
}

}  // namespace
