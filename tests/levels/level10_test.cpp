// Level 10, cookie jars, played in the whole game by pointer input alone: three jars come one
// after another, 21 cookies go in, the level completes with three stars.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BasicDrag.h"
#include "game/levels/level10/Level10.h"
#include "game/levels/level10/Lvl10ItemPlace.h"
#include "levels/LevelPlay.h"

using namespace engine;
using namespace spruce;

namespace {

constexpr int kSlot = 9;  // level 10 with no remote level order

class Level10Play : public ::testing::Test {
 protected:
  void SetUp() override { start(); }
  void start() {
    play = std::make_unique<test::LevelPlay>(kSlot);
    ASSERT_TRUE(play->booted) << play->game->bootError();
    level = play->level<Level10>();
    ASSERT_TRUE(level) << "slot 9 plays Level10";
  }
  std::vector<Ref<Transform>>& cookiesOf(int jar) { return level->jars[size_t(jar)].cookies; }
  Transform* jarOf(int jar) { return level->jars[size_t(jar)].bottle.get(); }
  bool jarReady(int jar) { return cookiesOf(jar)[0]->gameObject().activeInHierarchy(); }
  // Until the jar has arrived and shown its cookies, and a moment more (a finger is not that
  // quick).
  bool waitForJar(int jar, double seconds = 5.0) {
    if (!play->stepUntil([&] { return jarReady(jar); }, seconds)) return false;
    play->game->stepSeconds(0.1);
    return true;
  }
  // Drags one cookie from where it lies into the mouth of its jar.
  void dropCookie(int jar, int k, double secondsPerLeg = 0.3) {
    Transform* c = cookiesOf(jar)[size_t(k)].get();
    Vec3 from = c->position();
    Vec3 to = jarOf(jar)->position() + Vec3{0, 0.3f, 0};
    play->game->dragPath({from, {from.x * 0.5f, -1.0f, 0}, to}, secondsPerLeg);
  }
  void fillJar(int jar) {
    ASSERT_TRUE(waitForJar(jar)) << "jar " << jar + 1;
    for (int k = 0; k < 7; ++k) {
      dropCookie(jar, k);
      ASSERT_TRUE(cookiesOf(jar)[size_t(k)]->gameObject().getComponent<Lvl10ItemPlace>()->isPlaced)
          << "cookie " << k + 1 << " of jar " << jar + 1;
    }
  }

  std::unique_ptr<test::LevelPlay> play;
  Level10* level = nullptr;
};

TEST_F(Level10Play, TwentyOneCookiesByPointerToTheCompletePanelWithThreeStars) {
  double begun = play->now();
  GameManager* gm = play->gm();
  EXPECT_EQ(gm->HintNumber, 0);
  EXPECT_FALSE(jarReady(0)) << "jar 1's cookies wait for their jar";
  ASSERT_TRUE(play->stepUntil([&] { return jarReady(0); }, 1.2));
  EXPECT_NEAR(jarOf(0)->position().x, -1.58f, 1e-3);
  play->game->stepSeconds(1.0);  // the lid has jumped open
  play->shot("level10-start");

  fillJar(0);
  // The seventh cookie: the lid closes after 1 s, jar 2 slides when it has landed (2 s) and
  // its cookies appear when it has arrived (3 s).
  double drop = play->now();
  Transform* jar2 = jarOf(1);
  float waiting = jar2->position().x;
  play->stepUntil([&] { return play->now() >= drop + 1.9; }, 3);
  EXPECT_FLOAT_EQ(jar2->position().x, waiting) << "jar 2 waits for the lid";
  play->stepUntil([&] { return play->now() >= drop + 2.2; }, 3);
  EXPECT_LT(jar2->position().x, waiting) << "jar 2 is on its way";
  play->stepUntil([&] { return play->now() >= drop + 2.9; }, 3);
  EXPECT_FALSE(jarReady(1));
  play->stepUntil([&] { return play->now() >= drop + 3.1; }, 3);
  EXPECT_TRUE(jarReady(1));
  EXPECT_EQ(level->jars[0].placed, 7);

  fillJar(1);
  ASSERT_TRUE(waitForJar(2));
  for (int k = 0; k < 7; ++k) {
    dropCookie(2, k);
    ASSERT_TRUE(cookiesOf(2)[size_t(k)]->gameObject().getComponent<Lvl10ItemPlace>()->isPlaced)
        << "cookie " << k + 1 << " of jar 3";
    if (k == 2) {
      play->game->stepSeconds(1.0);
      play->shot("level10-midway");
    }
  }

  // The 21st cookie locks the level at once; LevelComplete runs 2.5 s later.
  EXPECT_EQ(level->itemsPlaced, 21);
  play->expectTimeToSpare(begun);
  EXPECT_TRUE(level->itemsDone);
  EXPECT_TRUE(gm->isComplete);
  EXPECT_TRUE(gm->isPaused);
  drop = play->now();
  play->stepUntil([&] { return play->now() >= drop + 2.4; }, 3);
  EXPECT_FALSE(level->levelCompleteRan());
  play->stepUntil([&] { return play->now() >= drop + 2.6; }, 3);
  EXPECT_TRUE(level->levelCompleteRan());
  ASSERT_TRUE(play->stepUntil([&] { return play->find("completePanel") != nullptr; }, 3));
  play->game->stepSeconds(0.6);
  EXPECT_TRUE(play->find("star0") && play->find("star1") && play->find("star2"));
  EXPECT_EQ(SaveSystem::Instance->DataFields.totalLevels[kSlot].starsAchieved, 3);
  play->shot("level10-complete");

  EXPECT_EQ(test::LevelPlay::designEvents("Cookie"),
            (std::vector<std::string>{"CookieStart", "Cookie_Step1_Comp", "Cookie_Step2_Comp",
                                      "Cookie_Step3_Comp", "CookieComplete"}));

  // A replay from the complete panel sends the step events again and no theme event.
  engine::Ref<Level10> first = level;  // a handle, since a new copy may reuse the old address
  play->tapRestartOnCompletePanel();
  ASSERT_TRUE(play->stepUntil([&] { return !first && play->level<Level10>(); }, 6));
  level = play->level<Level10>();
  fillJar(0);
  fillJar(1);
  fillJar(2);
  play->game->stepSeconds(2.6);
  EXPECT_TRUE(level->levelCompleteRan());
  EXPECT_EQ(test::LevelPlay::designEvents("Cookie"),
            (std::vector<std::string>{"CookieStart", "Cookie_Step1_Comp", "Cookie_Step2_Comp",
                                      "Cookie_Step3_Comp", "CookieComplete", "Cookie_Step1_Comp",
                                      "Cookie_Step2_Comp", "Cookie_Step3_Comp"}));
}

TEST_F(Level10Play, ACookieOffItsJarOrOverAnotherGoesBackAndCountsNothing) {
  ASSERT_TRUE(waitForJar(0));
  Transform* c = cookiesOf(0)[0].get();
  Vec3 home = c->position();
  // Over the empty shelf where jar 2 will stand, then over nothing at all.
  play->game->drag(home, {0, 0.4f, 0});
  play->game->stepSeconds(0.4);
  EXPECT_NEAR((c->position() - home).length(), 0, 1e-3);
  play->game->drag(home, {1.5f, -1.2f, 0});
  play->game->stepSeconds(0.4);
  EXPECT_NEAR((c->position() - home).length(), 0, 1e-3);
  EXPECT_EQ(level->itemsPlaced, 0);
  EXPECT_FALSE(c->gameObject().getComponent<Lvl10ItemPlace>()->isPlaced);
  // And it can still go in afterwards.
  dropCookie(0, 0);
  EXPECT_EQ(level->jars[0].placed, 1);
}

TEST_F(Level10Play, TwoDropsWithinHalfASecondBothTakeTheLaterCount) {
  ASSERT_TRUE(waitForJar(0));
  dropCookie(0, 0, 0.08);
  double first = play->now();
  dropCookie(0, 1, 0.08);
  ASSERT_LT(play->now() - first, 0.5) << "the two releases are less than 0.5 s apart";
  auto* a = cookiesOf(0)[0]->gameObject().getComponent<SpriteRenderer>();
  auto* b = cookiesOf(0)[1]->gameObject().getComponent<SpriteRenderer>();
  EXPECT_EQ(a->sortingOrder, 100) << "carried order until the wait ends";
  play->game->stepSeconds(1.1);
  EXPECT_EQ(a->sortingOrder, 2 - 69);
  EXPECT_EQ(b->sortingOrder, 2 - 69);
  EXPECT_EQ(a->maskInteraction(), SpriteMaskInteraction::VisibleInsideMask);
  // A cookie at rest is its jar's: it stays put relative to the jar.
  EXPECT_EQ(cookiesOf(0)[0]->parent(), jarOf(0));
  EXPECT_NEAR(cookiesOf(0)[0]->localScale().x, 0.35f, 1e-4);
  // A third one, alone, reads its own count.
  dropCookie(0, 2);
  play->game->stepSeconds(0.6);
  EXPECT_EQ(cookiesOf(0)[2]->gameObject().getComponent<SpriteRenderer>()->sortingOrder, 3 - 69);
}

TEST_F(Level10Play, BadNumbersFromOutsideAreRefusedWithoutHarm) {
  ASSERT_TRUE(waitForJar(0));
  // Jar numbers other than 1-3 slide nothing.
  Vec3 jar2 = jarOf(1)->position();
  level->MoveInBottle(0, 0);
  level->MoveInBottle(4, 0);
  play->game->stepSeconds(1.2);
  EXPECT_EQ(jarOf(1)->position().x, jar2.x);
  // A drop naming no jar only counts the cookie.
  BasicDrag* d = cookiesOf(0)[0]->gameObject().getComponent<BasicDrag>();
  level->ItemPlaced(d, 7);
  EXPECT_EQ(level->itemsPlaced, 1);
  EXPECT_EQ(level->jars[0].placed + level->jars[1].placed + level->jars[2].placed, 0);
  EXPECT_FALSE(d->canDrag);
  level->ItemPlaced(nullptr, 0);
  EXPECT_EQ(level->itemsPlaced, 1);
  // Once every cookie is in, a further drop changes nothing.
  level->itemsDone = true;
  level->ItemPlaced(cookiesOf(0)[1]->gameObject().getComponent<BasicDrag>(), 0);
  EXPECT_EQ(level->jars[0].placed, 0);
  EXPECT_EQ(level->itemsPlaced, 1);
}

}  // namespace
