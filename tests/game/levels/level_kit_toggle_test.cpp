// The kit's switch-like taps and pictures that fade only while something holds, in the running
// game.
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameManager.h"
#include "game/levels/kit/FadeWhile.h"
#include "game/levels/kit/ToggleTap.h"
#include "support/Harness.h"
#include "support/SpineLevel.h"

using namespace engine;
using namespace spruce;

namespace {

// Runs the toggle and the fade inside a booted game, so taps and time pass through its real input
// and frame loop. SetUp boots a fresh game for each test and takes the GameManager, whose pause
// flag the tap scripts switch; a failed boot ends the test before its body runs. The first test
// plays short scripts against new toggles in one shared world, the second steers one fade through
// a flag that its condition reads.
class KitToggleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::registerSpineLevel();
    AppOptions o;
    o.assets = {test::testAssets() + "/spine", test::testAssets()};
    game = std::make_unique<test::Game>(o);
    ASSERT_TRUE(game->boot()) << game->bootError();
    game->stepSeconds(0.2);
    gm = GameManager::instance.get();
    ASSERT_TRUE(gm);
  }
  std::unique_ptr<test::Game> game;
  GameManager* gm = nullptr;
};

TEST_F(KitToggleTest, EachCountedTapFlipsTheStateAndShowsItsSide) {
  // Each script: 't' a tap, 'p' a tap while paused, '1' / '0' the level sets the state.
  struct Case {
    const char* name;
    bool startOn;
    const char* script;
    bool on;
    int ons, offs;
  } cases[] = {
      {"one tap switches on", false, "t", true, 1, 0},
      {"two taps switch back off", false, "tt", false, 1, 1},
      {"a tap while paused is lost", false, "pt", true, 1, 0},
      {"the level sets the state it has: nothing", true, "1", true, 0, 0},
      {"the level switches off, a tap on again", true, "0t", true, 1, 1},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = game->world().createObject(std::string("toggle ") + c.name);
    go->transform().setPosition({1.5f, -3.5f, 0});
    go->addComponent<BoxCollider2D>()->size = {0.6f, 0.6f};
    GameObject* whenOn = game->world().createObject("on side");
    GameObject* whenOff = game->world().createObject("off side");
    whenOn->setActive(c.startOn);
    whenOff->setActive(!c.startOn);
    auto* t = go->addComponent<ToggleTap>();
    t->toggleState = c.startOn;
    t->shownWhenOn = {whenOn};
    t->shownWhenOff = {whenOff};
    int ons = 0, offs = 0;
    t->OnToggleOn.addListener([&] { ++ons; });
    t->OnToggleOff.addListener([&] { ++offs; });
    // The listeners are already attached here, so an event raised merely by starting up would be
    // counted too; the script "1" on a toggle that starts on expects 0 and 0.
    game->stepSeconds(0.1);
    for (const char* s = c.script; *s; ++s) {
      // The pause covers one script character only: in "pt" the first tap is made paused and lost,
      // the second unpaused, which leaves one switch to on.
      gm->isPaused = *s == 'p';
      if (*s == 't' || *s == 'p') game->tap({1.5f, -3.5f, 0});
      if (*s == '1' || *s == '0') t->setState(*s == '1');
      gm->isPaused = false;
    }
    EXPECT_EQ(t->toggleState, c.on);
    EXPECT_EQ(whenOn->activeSelf(), c.on);
    EXPECT_EQ(whenOff->activeSelf(), !c.on);
    EXPECT_EQ(ons, c.ons);
    EXPECT_EQ(offs, c.offs);
    // The toggle stays in the world at the point where the next case taps, and its listeners refer
    // to counters that end with this pass, so it must be inactive by then.
    go->setActive(false);
  }
}

TEST_F(KitToggleTest, APictureFadesOnlyWhileItsConditionHoldsAndFinishesOnce) {
  GameObject* go = game->world().createObject("dust");
  auto* sr = go->addComponent<SpriteRenderer>();
  auto* fade = go->addComponent<FadeWhile>();
  fade->picture = sr;
  bool running = true;
  int finished = 0;
  game->step();
  fade->begin([&] { return running; }, [&] { ++finished; });
  game->stepSeconds(1.0);
  float afterOne = sr->color().a;
  EXPECT_LT(afterOne, 0.8f) << "fading while it holds";
  EXPECT_GT(afterOne, 0.1f);

  // Stopped: the alpha stays where it is (a check may still be half a step away).
  running = false;
  game->stepSeconds(0.6);
  // The reference alpha is taken after the wait, not when the flag changes, so a last step of
  // fading before the condition is checked again does not count as a failure.
  float frozen = sr->color().a;
  game->stepSeconds(2.0);
  EXPECT_FLOAT_EQ(sr->color().a, frozen);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(sr->enabled());

  // Again: it goes on to the end, which comes once.
  running = true;
  game->stepSeconds(8.0);
  EXPECT_TRUE(fade->faded());
  EXPECT_FALSE(sr->enabled());
  EXPECT_EQ(finished, 1);
  // A second begin on a picture already faded, with a condition that holds, must leave the count
  // at 1.
  fade->begin([] { return true; }, [&] { ++finished; });
  game->stepSeconds(1.0);
  EXPECT_EQ(finished, 1);
}

}  // namespace
