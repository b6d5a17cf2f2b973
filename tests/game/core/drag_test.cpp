// The drag component: its press guards, following inside the clamp box, the return home, the
// sorting orders and the armed completion.
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/core/GameManager.h"
#include "game/services/AdCaller.h"
#include "support/Harness.h"
#include "support/PointerScript.h"

using namespace engine;
using namespace spruce;

namespace {

class DragTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    test::addMainCamera(*world);
    pointer = std::make_unique<test::Pointer>(*world);
    item = make("item");
    item->transform().setPosition({0, 0, 0});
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
  void carry(Vec3 to, int frames = 30) {
    for (int i = 0; i < frames; ++i) pointer->move(to);
  }
  std::unique_ptr<test::Pointer> pointer;
  GameObject* item = nullptr;
  GameObject* child = nullptr;
  SpriteRenderer* sr = nullptr;
  SpriteRenderer* childSr = nullptr;
  BasicDrag* drag = nullptr;
  int downs = 0, ups = 0;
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
    pointer->press({0, 0, 0});
    EXPECT_FALSE(drag->isDragging);
    EXPECT_EQ(downs, 0);
    carry({1, 1, 0}, 10);
    pointer->release({1, 1, 0});
    EXPECT_EQ(ups, 0) << "a release without an accepted press does nothing";
    EXPECT_NEAR(pos().x, 0, 1e-4);
    c.unset();
    step(5);
  }
  // With every guard lifted the press goes through.
  pointer->press({0, 0, 0});
  EXPECT_TRUE(drag->isDragging);
  EXPECT_EQ(downs, 1);
}

TEST_F(DragTest, FollowsInsideTheClampBoxThenReturnsHomeAndRestoresSortingOrders) {
  pointer->press({0, 0, 0});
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
  EXPECT_NEAR(pos().x, 0, 1e-4);
  EXPECT_NEAR(pos().y, 0, 1e-4);
  EXPECT_EQ(sr->sortingOrder, 3);
  EXPECT_EQ(childSr->sortingOrder, 4) << "every child sprite goes to startOrder + 1";
}

TEST_F(DragTest, WithoutReturnItStaysAndOrdersDropAtOnce) {
  drag->canReturn = false;
  pointer->press({0, 0, 0});
  carry({1, -1, 0});
  pointer->release({1, -1, 0});
  EXPECT_EQ(sr->sortingOrder, 3);
  step(20);
  EXPECT_NEAR(pos().x, 1, 0.01);
  EXPECT_NEAR(pos().y, -1, 0.01);
}

TEST_F(DragTest, AnArmedCompletionRunsInsteadOfTheRelease) {
  int completes = 0;
  drag->canCallComplete = true;
  drag->CompleteEvent.add([&] { ++completes; });
  pointer->press({0, 0, 0});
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
  pointer->press({0, 0, 0});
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
  pointer->press({0, 0, 0});
  pointer->release({0, 0, 0});
  step(20);
  drag->startPos = {2, 0, 0};  // a level moves the item's home
  pointer->press({0, 0, 0});
  pointer->release({0, 0, 0});
  step(20);
  EXPECT_NEAR(pos().x, 2, 1e-3);
  item->transform().setPosition({150, 0, 0});
  step();
  EXPECT_NEAR(pos().x, 2, 1e-3);
}

}  // namespace
