// Whether two colliders touch now: read from the pairs the last fixed step found, both ways
// round, and false at once for a collider that is switched off.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/Harness.h"
#include "support/PointerScript.h"

using namespace engine;
using spruce::test::fixedStep;
using spruce::test::makeAt;

namespace {

class Touching : public spruce::test::EngineTest {
 protected:
  BoxCollider2D* box(GameObject* go, bool trigger) {
    auto* c = go->addComponent<BoxCollider2D>();
    c->isTrigger = trigger;
    return c;
  }
  void dynamicBody(GameObject* go) {
    auto* rb = go->addComponent<Rigidbody2D>();
    rb->bodyType = RigidbodyType2D::Dynamic;
    rb->gravityScale = 0;
  }
};

struct CrossCase {
  const char* name;
  bool moverTrigger, targetTrigger;
  bool moverDynamic;  // a solid pair touches only where the simulation sees a contact
  bool touchesWhenOverlapping;
};

class TouchingCross : public Touching, public ::testing::WithParamInterface<CrossCase> {};

// A 1×1 box crosses a 1×1 box at the origin, 0.13 a step: after each step the query says
// what the positions say (both ways round), and nothing before the first step.
TEST_P(TouchingCross, FollowsTheOverlapOfTheLastStep) {
  const CrossCase& cc = GetParam();
  GameObject* target = makeAt(*world, "Target", {0, 0, 0});
  Collider2D* t = box(target, cc.targetTrigger);
  GameObject* mover = makeAt(*world, "Mover", {-0.5f, 0, 0});
  Collider2D* m = box(mover, cc.moverTrigger);
  if (cc.moverDynamic) dynamicBody(mover);
  EXPECT_FALSE(m->isTouching(*t)) << "no step has seen them yet";

  int touched = 0;
  for (int step = 1; step <= 14; ++step) {
    mover->transform().setPosition({-0.5f + 0.13f * float(step), 0, 0});
    fixedStep(*world);
    const bool overlapping =
        std::abs(mover->transform().position().x - target->transform().position().x) < 1.0f;
    const bool want = overlapping && cc.touchesWhenOverlapping;
    ASSERT_EQ(m->isTouching(*t), want) << "step " << step;
    ASSERT_EQ(t->isTouching(*m), want) << "step " << step;
    touched += want;
  }
  if (cc.touchesWhenOverlapping) {
    EXPECT_GT(touched, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, TouchingCross,
    ::testing::Values(CrossCase{"TriggerOverCollider", true, false, false, true},
                      CrossCase{"TriggerOverTrigger", true, true, false, true},
                      CrossCase{"DynamicBodyThroughTrigger", false, true, true, true},
                      CrossCase{"SolidOverSolidWithoutBodies", false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Touching, SolidBodiesInContactTouch) {
  GameObject* floor = makeAt(*world, "Floor", {0, 0, 0});
  Collider2D* f = box(floor, false);
  GameObject* crate = makeAt(*world, "Crate", {0, 0.99f, 0});
  Collider2D* c = box(crate, false);
  dynamicBody(crate);
  fixedStep(*world);
  EXPECT_TRUE(c->isTouching(*f));
  EXPECT_TRUE(f->isTouching(*c));
}

// Switched off, deactivated or asked to be destroyed, a collider touches nothing from that
// moment on, although the pair ends only at the next step; switched on again, it touches at
// the next step, not before.
TEST_F(Touching, ASwitchedOffColliderTouchesNothingAtOnce) {
  GameObject* zone = makeAt(*world, "Zone", {0, 0, 0});
  Collider2D* z = box(zone, true);
  GameObject* item = makeAt(*world, "Item", {0.3f, 0, 0});
  Collider2D* i = box(item, false);
  fixedStep(*world);
  ASSERT_TRUE(i->isTouching(*z));

  i->setEnabled(false);
  EXPECT_FALSE(i->isTouching(*z));
  EXPECT_FALSE(z->isTouching(*i));
  i->setEnabled(true);
  fixedStep(*world);
  EXPECT_TRUE(i->isTouching(*z));

  item->setActive(false);
  EXPECT_FALSE(z->isTouching(*i));
  fixedStep(*world);
  item->setActive(true);
  EXPECT_FALSE(z->isTouching(*i)) << "on again: no step has seen it yet";
  fixedStep(*world);
  EXPECT_TRUE(z->isTouching(*i));

  world->destroy(item);
  EXPECT_FALSE(z->isTouching(*i));
}

TEST_F(Touching, NeverWithItselfNorWithinOneObject) {
  GameObject* tool = makeAt(*world, "Tool", {0, 0, 0});
  Collider2D* a = box(tool, true);
  Collider2D* b = box(tool, false);
  fixedStep(*world);
  EXPECT_FALSE(a->isTouching(*a));
  EXPECT_FALSE(a->isTouching(*b));
}

}  // namespace
