// The drag component: its press guards, following inside the clamp box, the return home, the
// sorting orders, the armed completion, and every way a hold ends (by a release or by the game).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/core/GameManager.h"
#include "game/core/LevelData.h"
#include "game/core/VibrationManager.h"
#include "game/services/AdCaller.h"
#include "support/Harness.h"
#include "support/HeldPose.h"
#include "support/PointerScript.h"

using namespace engine;
using namespace spruce;

namespace {

// The item's home is away from the origin, so a return home and a stay in place differ.
constexpr Vec3 kHome{1.2f, -1.5f, 0};

class DragTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    downs = ups = completes = 0;
    test::addMainCamera(*world);
    pointer = std::make_unique<test::Pointer>(*world);
    item = make("item");
    item->transform().setPosition(kHome);
    sr = item->addComponent<SpriteRenderer>();
    sr->sortingOrder = 3;
    item->addComponent<CircleCollider2D>()->radius = 0.5f;
    child = make("cap", item);
    childSr = child->addComponent<SpriteRenderer>();
    drag = item->addComponent<BasicDrag>();
    drag->childSprite = {childSr};
    drag->OnMouseDownEvent.add([this] { ++downs; });
    drag->OnMouseUpEvent.add([this] { ++ups; });
    step();
  }
  Vec3 pos() const { return item->transform().position(); }
  // A game manager whose flags and lists are all that is wanted.
  GameManager* idleGameManager() {
    auto* g = make("gm")->addComponent<GameManager>();
    g->setEnabled(false);
    return g;
  }
  void enlargeWhenHeld() { test::enlargeWhenHeld(*world, *drag, *child, 1.4f); }
  // The hold is over: nothing raised, the item at its start size and orders, the child posed
  // back, and nothing follows the finger any more.
  void expectLetGo(Vec3 at) {
    EXPECT_FALSE(drag->isDragging);
    EXPECT_EQ(sr->sortingOrder, 3);
    EXPECT_EQ(childSr->sortingOrder, 4);
    test::expectStartLook(*drag, *child);
    EXPECT_NEAR(pos().x, at.x, 1e-3);
    EXPECT_NEAR(pos().y, at.y, 1e-3);
    for (int i = 0; i < 10; ++i) pointer->move({-2, 3, 0});
    EXPECT_NEAR(pos().x, at.x, 1e-3) << "nothing follows the finger";
  }
  void carry(Vec3 to, int frames = 30) {
    for (int i = 0; i < frames; ++i) pointer->move(to);
  }
  std::unique_ptr<test::Pointer> pointer;
  GameObject* item = nullptr;
  GameObject* child = nullptr;
  SpriteRenderer* sr = nullptr;
  SpriteRenderer* childSr = nullptr;
  BasicDrag* drag = nullptr;
  int downs = 0, ups = 0, completes = 0;
};

TEST_F(DragTest, APressIsRefusedByEachGuard) {
  GameObject* gmObject = make("gm");
  auto* gm = gmObject->addComponent<GameManager>();
  GameObject* overlay = make("coffee");
  overlay->setActive(false);
  auto* ads = make("ads")->addComponent<AdCaller>();
  ads->coffeeBreak = overlay;
  struct Case {
    const char* name;
    std::function<void()> set, unset;
    bool twoFingers = false;
  };
  std::vector<Case> cases = {
      {"paused", [&] { gm->isPaused = true; }, [&] { gm->isPaused = false; }},
      {"placed", [&] { drag->isPlacedCannotMove = true; },
       [&] { drag->isPlacedCannotMove = false; }},
      {"coffee break", [&] { overlay->setActive(true); }, [&] { overlay->setActive(false); }},
      {"cannot drag", [&] { drag->canDrag = false; }, [&] { drag->canDrag = true; }},
      {"two fingers",
       [&] {
         pointer->press({3, 3, 0}, 1);
       },
       [&] {
         pointer->release({3, 3, 0}, 1);
       },
       true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.set();
    pointer->press(kHome);
    EXPECT_FALSE(drag->isDragging);
    EXPECT_EQ(downs, 0);
    carry({1, 1, 0}, 10);
    pointer->release({1, 1, 0});
    EXPECT_EQ(ups, 0) << "a release without an accepted press does nothing";
    EXPECT_NEAR(pos().x, kHome.x, 1e-4);
    c.unset();
    step(5);
  }
  // With every guard lifted the press goes through.
  pointer->press(kHome);
  EXPECT_TRUE(drag->isDragging);
  EXPECT_EQ(downs, 1);
}

TEST_F(DragTest, FollowsInsideTheClampBoxThenReturnsHomeAndRestoresSortingOrders) {
  pointer->press(kHome);
  EXPECT_EQ(sr->sortingOrder, 100);
  EXPECT_EQ(childSr->sortingOrder, 101);
  carry({9, 9, 0});
  EXPECT_NEAR(pos().x, drag->ClampX_H, 1e-3);
  EXPECT_NEAR(pos().y, drag->ClampY_H, 1e-3);
  pointer->release({9, 9, 0});
  EXPECT_EQ(ups, 1);
  EXPECT_FALSE(drag->isDragging);
  EXPECT_EQ(sr->sortingOrder, 100) << "orders come back when the item is home";
  step(20);
  EXPECT_NEAR(pos().x, kHome.x, 1e-4);
  EXPECT_NEAR(pos().y, kHome.y, 1e-4);
  EXPECT_EQ(sr->sortingOrder, 3);
  EXPECT_EQ(childSr->sortingOrder, 4) << "every child sprite goes to startOrder + 1";
}

TEST_F(DragTest, WithoutReturnItStaysAndOrdersDropAtOnce) {
  drag->canReturn = false;
  pointer->press(kHome);
  carry({1, -1, 0});
  pointer->release({1, -1, 0});
  EXPECT_EQ(sr->sortingOrder, 3);
  step(20);
  EXPECT_NEAR(pos().x, 1, 0.01);
  EXPECT_NEAR(pos().y, -1, 0.01);
}

TEST_F(DragTest, AnArmedCompletionRunsInsteadOfTheRelease) {
  drag->canCallComplete = true;
  drag->CompleteEvent.add([&] { ++completes; });
  pointer->press(kHome);
  carry({1, 1, 0});
  pointer->release({1, 1, 0});
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(ups, 0);
  EXPECT_FALSE(drag->canCallComplete);
  step(20);
  EXPECT_NEAR(pos().x, 1, 0.01) << "not returned";
}

TEST_F(DragTest, AReleaseDuringPauseEndsTheDragWhereItIs) {
  auto* gm = make("gm")->addComponent<GameManager>();
  pointer->press(kHome);
  carry({1, 1, 0});
  gm->isPaused = true;
  pointer->release({1, 1, 0});
  EXPECT_EQ(ups, 1);
  EXPECT_FALSE(drag->isDragging);
  EXPECT_EQ(sr->sortingOrder, 3);
  gm->isPaused = false;
  step(20);
  EXPECT_NEAR(pos().x, 1, 0.01);
  // Nothing follows the finger any more.
  pointer->move({-2, -2, 0});
  step(10);
  EXPECT_NEAR(pos().x, 1, 0.01);
}

TEST_F(DragTest, HomeIsSavedOnceAndAFlungItemJumpsBack) {
  pointer->press(kHome);
  pointer->release(kHome);
  step(20);
  drag->startPos = {2, 0, 0};  // a level moves the item's home
  pointer->press(kHome);
  pointer->release(kHome);
  step(20);
  EXPECT_NEAR(pos().x, 2, 1e-3);
  item->transform().setPosition({150, 0, 0});
  step();
  EXPECT_NEAR(pos().x, 2, 1e-3);
}

// Whatever the level or the game changed while the item was held, the release of an accepted
// press ends the hold; only the branch that names it raises the release event.
TEST_F(DragTest, EveryReleaseOfAHeldItemEndsTheHold) {
  enum class Where { Home, Released, Slot };
  constexpr Vec3 kAway{-1, 1, 0}, kSlot{0.5f, 2.5f, 0};
  struct Case {
    const char* name;
    std::function<void(GameManager&)> duringHold;
    int ups, completes;
    Where where;
  };
  const std::vector<Case> cases = {
      {"a plain release returns home", [](GameManager&) {}, 1, 0, Where::Home},
      {"paused", [](GameManager& g) { g.isPaused = true; }, 1, 0, Where::Released},
      {"paused, with no release event while paused",
       [this](GameManager& g) {
         g.isPaused = true;
         drag->canCallMouseUpWhenGamePaused = false;
       },
       0, 0, Where::Released},
      {"paused after the level cleared canDrag",
       [this](GameManager& g) {
         g.isPaused = true;
         drag->canDrag = false;
       },
       0, 0, Where::Released},
      {"canDrag cleared during the hold", [this](GameManager&) { drag->canDrag = false; }, 0, 0,
       Where::Released},
      {"placed: the level tweens it into its slot",
       [this, kSlot](GameManager&) {
         drag->isPlacedCannotMove = true;
         Tweens::move(&item->transform(), kSlot, 0.3f);
       },
       0, 0, Where::Slot},
      {"armed completion",
       [this](GameManager&) {
         drag->canCallComplete = true;
         drag->CompleteEvent.assign([this] { ++completes; });
       },
       0, 1, Where::Released},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    GameManager* gm = idleGameManager();
    enlargeWhenHeld();
    pointer->press(kHome);
    carry(kAway);
    ASSERT_TRUE(drag->isDragging);
    ASSERT_EQ(sr->sortingOrder, 100);
    ASSERT_NEAR(item->transform().localScale().x, 1.4f, 1e-4);
    c.duringHold(*gm);
    pointer->release(kAway);
    stepSeconds(0.5);
    gm->isPaused = false;
    EXPECT_EQ(ups, c.ups);
    EXPECT_EQ(completes, c.completes);
    expectLetGo(c.where == Where::Home ? kHome : c.where == Where::Slot ? kSlot : kAway);
  }
}

// The time-out and Complete end every hold through the level's lists: the item is let go where
// it is, with no release event, no completion and no return, and the finger's later release
// does nothing.
TEST_F(DragTest, TheGameEndingAHoldLetsTheItemGoWhereItIs) {
  constexpr Vec3 kAway{-1, 1, 0};
  struct Case {
    const char* name;
    bool armed;
  };
  for (const Case c : {Case{"held", false}, Case{"held with the completion armed", true}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    GameManager* gm = idleGameManager();
    auto* level = make("level")->addComponent<LevelData>();
    level->AllDrags = {drag};
    gm->currentLevel = level;
    auto* haptics = make("haptics")->addComponent<VibrationManager>();
    enlargeWhenHeld();
    drag->OnMouseDownEvent.add([haptics] { haptics->StartVibration(); });
    drag->canCallComplete = c.armed;
    drag->CompleteEvent.assign([this] { ++completes; });
    pointer->press(kHome);
    carry(kAway);
    ASSERT_TRUE(haptics->playVibration);
    gm->Complete();
    EXPECT_FALSE(drag->isDragging);
    EXPECT_FALSE(haptics->playVibration) << "the held tool's pulse stops";
    stepSeconds(0.5);
    pointer->release(kAway);
    step(20);
    EXPECT_EQ(ups, 0);
    EXPECT_EQ(completes, 0);
    expectLetGo(kAway);
  }
}

}  // namespace
