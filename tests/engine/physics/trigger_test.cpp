// Trigger enter, stay and exit from the engine's own overlap pass.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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

// Writes down every physics callback it gets as "enter Other", "stay Other", "exit Other".
class Recorder : public Component {
  SPRUCE_COMPONENT(Recorder, Component)
  std::vector<std::string> events;
  void onTriggerEnter2D(Collider2D& o) override {
    events.push_back("enter " + o.gameObject().name);
  }
  void onTriggerStay2D(Collider2D& o) override { events.push_back("stay " + o.gameObject().name); }
  void onTriggerExit2D(Collider2D& o) override { events.push_back("exit " + o.gameObject().name); }
  void onCollisionEnter2D(Collider2D& o) override {
    events.push_back("hit " + o.gameObject().name);
  }
  void onCollisionExit2D(Collider2D& o) override {
    events.push_back("part " + o.gameObject().name);
  }
  // Events since the last call.
  std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(events);
    return out;
  }
};

// Hears what its base hears, with no callbacks of its own.
class HeirRecorder : public Recorder {
  SPRUCE_COMPONENT(HeirRecorder, Recorder)
};

// Destroys every object tagged "Candy" that enters its trigger, as the candy catcher does.
class Catcher : public Component {
  SPRUCE_COMPONENT(Catcher, Component)
  int caught = 0;
  int left = 0;
  void onTriggerEnter2D(Collider2D& o) override {
    if (o.gameObject().tag != "Candy") return;
    ++caught;
    world().destroy(&o.gameObject());
  }
  void onTriggerExit2D(Collider2D& o) override {
    if (o.gameObject().tag == "Candy") ++left;
  }
};

// Runs a level's action once in its next update (the phase where levels destroy things).
class InUpdate : public Component {
  SPRUCE_COMPONENT(InUpdate, Component)
  std::function<void()> action;
  void update() override {
    if (auto a = std::move(action)) a();
    action = nullptr;
  }
};

}  // namespace

SPRUCE_REGISTER(Recorder)
SPRUCE_REGISTER(HeirRecorder)
SPRUCE_REGISTER(Catcher)
SPRUCE_REGISTER(InUpdate)

namespace {

using Events = std::vector<std::string>;

class TriggerTest : public spruce::test::EngineTest {
 protected:
  BoxCollider2D* box(GameObject* go, bool trigger, Vec2 size = {1, 1}) {
    auto* c = go->addComponent<BoxCollider2D>();
    c->size = size;
    c->isTrigger = trigger;
    return c;
  }
  Recorder* rec(GameObject* go) { return go->addComponent<Recorder>(); }
};

enum class Body { None, Static, Kinematic, Dynamic };

Rigidbody2D* addBody(GameObject* go, Body b) {
  if (b == Body::None) return nullptr;
  auto* rb = go->addComponent<Rigidbody2D>();
  rb->gravityScale = 0;
  rb->bodyType = b == Body::Static      ? RigidbodyType2D::Static
                 : b == Body::Kinematic ? RigidbodyType2D::Kinematic
                                        : RigidbodyType2D::Dynamic;
  return rb;
}

struct PassCase {
  const char* name;
  bool moverTrigger;
  Body moverBody;  // None and Static movers are moved by code, the others by their velocity
  bool targetTrigger;
  Body targetBody;
};

class TriggerPass : public TriggerTest, public ::testing::WithParamInterface<PassCase> {};

// A 1×1 box crosses a 1×1 box at the origin, 0.13 a step. Each step, both sides (and a
// switched-off component on the target) must get exactly what the positions say: enter on the
// first overlapping step, stay on the later ones, exit on the first step apart.
TEST_P(TriggerPass, EnterStayExitFollowTheOverlap) {
  const PassCase& pc = GetParam();
  GameObject* target = makeAt(*world, "Target", {0, 0, 0});
  box(target, pc.targetTrigger);
  addBody(target, pc.targetBody);
  Recorder* targetRec = rec(target);
  Recorder* targetOff = rec(target);
  targetOff->setEnabled(false);

  GameObject* mover = makeAt(*world, "Mover", {-2.05f, 0, 0});
  box(mover, pc.moverTrigger);
  Rigidbody2D* moverBody = addBody(mover, pc.moverBody);
  Recorder* moverRec = rec(mover);
  const bool byVelocity = pc.moverBody == Body::Dynamic || pc.moverBody == Body::Kinematic;
  if (byVelocity) moverBody->setVelocity({6.5f, 0});

  bool was = false;
  int enters = 0, stays = 0, exits = 0;
  for (int step = 1; step <= 40; ++step) {
    if (!byVelocity) mover->transform().setPosition({-2.05f + 0.13f * float(step), 0, 0});
    fixedStep(*world);
    float dx = mover->transform().position().x - target->transform().position().x;
    bool now = std::abs(dx) < 1.0f;
    Events expectTarget, expectMover;
    if (now && !was) expectTarget = {"enter Mover"}, expectMover = {"enter Target"}, ++enters;
    if (now && was) expectTarget = {"stay Mover"}, expectMover = {"stay Target"}, ++stays;
    if (!now && was) expectTarget = {"exit Mover"}, expectMover = {"exit Target"}, ++exits;
    was = now;
    ASSERT_EQ(targetRec->take(), expectTarget) << "step " << step << " dx " << dx;
    ASSERT_EQ(targetOff->take(), expectTarget) << "step " << step;
    ASSERT_EQ(moverRec->take(), expectMover) << "step " << step;
  }
  EXPECT_EQ(enters, 1);
  EXPECT_GE(stays, 10);
  EXPECT_EQ(exits, 1);
  EXPECT_NEAR(target->transform().position().x, 0, 1e-4) << "a trigger pushes nothing";
}

INSTANTIATE_TEST_SUITE_P(
    BodyKinds, TriggerPass,
    ::testing::Values(
        PassCase{"TriggerOverBodilessCollider", true, Body::None, false, Body::None},
        PassCase{"TriggerOverStaticBody", true, Body::None, false, Body::Static},
        PassCase{"TriggerOverKinematicBody", true, Body::None, false, Body::Kinematic},
        PassCase{"TriggerOverDynamicBody", true, Body::None, false, Body::Dynamic},
        PassCase{"DynamicBodyThroughStaticTrigger", false, Body::Dynamic, true, Body::Static},
        PassCase{"KinematicBodyThroughTrigger", false, Body::Kinematic, true, Body::None},
        PassCase{"StaticBodyMovedThroughTrigger", false, Body::Static, true, Body::Dynamic},
        PassCase{"TriggerThroughTrigger", true, Body::None, true, Body::None}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerTest, SolidPairsWithoutATriggerGetNoTriggerCallbacks) {
  GameObject* a = makeAt(*world, "A", {0, 0, 0});
  box(a, false);
  Recorder* ra = rec(a);
  GameObject* b = makeAt(*world, "B", {0.5f, 0, 0});
  box(b, false);
  Recorder* rb = rec(b);
  fixedStep(*world, 3);
  EXPECT_TRUE(ra->events.empty());
  EXPECT_TRUE(rb->events.empty());
}

struct SwitchCase {
  const char* name;
  std::function<void(GameObject*holder, GameObject*item, Collider2D*c)> off, on;
};

class TriggerSwitch : public TriggerTest, public ::testing::WithParamInterface<SwitchCase> {};

// An item's collider switched on while it sits inside a trigger gets enter at the next step;
// switched off (however) it gets exit at the next step, on both sides, and nothing before.
TEST_P(TriggerSwitch, OnInsideGivesEnterOffGivesExit) {
  const SwitchCase& sc = GetParam();
  GameObject* zone = makeAt(*world, "Zone", {0, 0, 0});
  box(zone, true, {3, 3});
  Recorder* zr = rec(zone);
  GameObject* holder = makeAt(*world, "Holder", {0, 0, 0});
  GameObject* item = makeAt(*world, "Item", {0.2f, 0.1f, 0}, holder);
  Collider2D* c = box(item, false);
  Recorder* ir = rec(item);

  sc.off(holder, item, c);
  fixedStep(*world, 3);
  EXPECT_EQ(zr->take(), Events{});

  sc.on(holder, item, c);
  EXPECT_EQ(zr->take(), Events{}) << "nothing before the step";
  fixedStep(*world);
  EXPECT_EQ(zr->take(), Events{"enter Item"});
  EXPECT_EQ(ir->take(), Events{"enter Zone"});
  fixedStep(*world);
  EXPECT_EQ(zr->take(), Events{"stay Item"});
  EXPECT_EQ(ir->take(), Events{"stay Zone"});

  // Off and on again between two steps: the pair never ended.
  sc.off(holder, item, c);
  sc.on(holder, item, c);
  fixedStep(*world);
  EXPECT_EQ(zr->take(), Events{"stay Item"});
  ir->take();

  sc.off(holder, item, c);
  EXPECT_EQ(zr->take(), Events{}) << "nothing before the step";
  fixedStep(*world);
  EXPECT_EQ(zr->take(), Events{"exit Item"});
  EXPECT_EQ(ir->take(), Events{"exit Zone"}) << "the switched-off side hears it too";
  fixedStep(*world, 2);
  EXPECT_EQ(zr->take(), Events{});
  EXPECT_EQ(ir->take(), Events{});
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerSwitch,
    ::testing::Values(
        SwitchCase{"ColliderEnabledFlag",
                   [](GameObject*, GameObject*, Collider2D* c) { c->setEnabled(false); },
                   [](GameObject*, GameObject*, Collider2D* c) { c->setEnabled(true); }},
        SwitchCase{"ObjectActiveFlag",
                   [](GameObject*, GameObject* i, Collider2D*) { i->setActive(false); },
                   [](GameObject*, GameObject* i, Collider2D*) { i->setActive(true); }},
        SwitchCase{"ParentActiveFlag",
                   [](GameObject* h, GameObject*, Collider2D*) { h->setActive(false); },
                   [](GameObject* h, GameObject*, Collider2D*) { h->setActive(true); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerTest, ColliderWokenInsideATriggerGetsEnterAtTheNextStep) {
  GameObject* zone = makeAt(*world, "Zone", {0, 0, 0});
  box(zone, true, {3, 3});
  Recorder* zr = rec(zone);
  fixedStep(*world);
  // Made during a frame's update, as a level spawning an item would.
  GameObject* item = makeAt(*world, "Item", {0.5f, 0, 0});
  item->setActive(false);
  box(item, false);
  fixedStep(*world, 2);
  EXPECT_EQ(zr->take(), Events{}) << "never woken, never there";
  item->setActive(true);
  fixedStep(*world);
  EXPECT_EQ(zr->take(), Events{"enter Item"});
}

// Where the destroy is asked for decides when the exit comes: asked for in update, the pair
// ends with the destroy at the end of that frame (the item still readable); asked for before a
// fixed step (between frames, from fixedUpdate or a trigger callback), the step sees a collider
// on its way out and ends the pair then. Either way exactly one exit, and nothing afterwards.
struct DestroyCase {
  const char* name;
  bool wholeObject;  // or only the item's collider
  bool inUpdate;
  Events zoneHears, itemHears;  // in the frame of the destroy
};

class TriggerDestroy : public TriggerTest, public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(TriggerDestroy, SurvivorsGetOneExitAndNothingReadsTheFreedCollider) {
  const DestroyCase& dc = GetParam();
  GameObject* zone = makeAt(*world, "Zone", {0, 0, 0});
  box(zone, true, {3, 3});
  Recorder* zr = rec(zone);
  auto* runner = zone->addComponent<InUpdate>();
  GameObject* item = makeAt(*world, "Item", {0.5f, 0, 0});
  Collider2D* ic = box(item, false);
  addBody(item, Body::Dynamic);
  Recorder* ir = rec(item);
  fixedStep(*world, 2);
  EXPECT_EQ(zr->take(), (Events{"enter Item", "stay Item"}));
  ir->take();

  Ref<GameObject> itemRef = item;
  Ref<Collider2D> colliderRef = ic;
  auto destroy = [&] {
    if (dc.wholeObject)
      world->destroy(item);
    else
      world->destroy(ic);
  };
  if (dc.inUpdate)
    runner->action = destroy;
  else
    destroy();
  fixedStep(*world);
  EXPECT_FALSE(colliderRef);
  EXPECT_EQ(bool(itemRef), !dc.wholeObject);
  EXPECT_EQ(zr->take(), dc.zoneHears);
  if (!dc.wholeObject) {
    EXPECT_EQ(ir->take(), dc.itemHears);
  }
  fixedStep(*world, 3);  // under AddressSanitizer: nothing reads the freed collider
  EXPECT_EQ(zr->take(), Events{});
  if (!dc.wholeObject) {
    EXPECT_EQ(ir->take(), Events{});
  }
  EXPECT_EQ(PhysicsSystem::of(*world).triggerPairCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerDestroy,
    ::testing::Values(DestroyCase{"ObjectInUpdate", true, true, {"stay Item", "exit Item"}, {}},
                      DestroyCase{"ObjectBeforeTheStep", true, false, {"exit Item"}, {}},
                      DestroyCase{"ColliderInUpdate",
                                  false,
                                  true,
                                  {"stay Item", "exit Item"},
                                  {"stay Zone", "exit Zone"}},
                      DestroyCase{
                          "ColliderBeforeTheStep", false, false, {"exit Item"}, {"exit Zone"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerTest, BothSidesDestroyedInOneFrameHearNothing) {
  GameObject* zone = makeAt(*world, "Zone", {0, 0, 0});
  box(zone, true, {3, 3});
  GameObject* item = makeAt(*world, "Item", {0.5f, 0, 0});
  box(item, true);
  rec(zone);
  rec(item);
  fixedStep(*world, 2);
  world->destroy(zone);
  world->destroy(item);
  fixedStep(*world, 3);
  EXPECT_EQ(world->objectCount(), 0u);
  EXPECT_EQ(PhysicsSystem::of(*world).triggerPairCount(), 0u);
}

// Candies fall into a catcher that destroys each on enter. Frames of one fixed step and frames
// of five (where the candy, destroyed in the first, is still in memory for the other four).
class CatcherFrames : public TriggerTest, public ::testing::WithParamInterface<double> {};

TEST_P(CatcherFrames, EachCandyIsCaughtOnceAndLeavesOnce) {
  GameObject* catcher = makeAt(*world, "Catcher", {0, -3, 0});
  box(catcher, true, {6, 1});
  Catcher* k = catcher->addComponent<Catcher>();
  std::vector<Ref<GameObject>> candies;
  for (int i = 0; i < 6; ++i) {
    GameObject* c = makeAt(*world, "Candy" + std::to_string(i),
                           {-2.0f + 0.8f * float(i), 1.0f + 0.3f * float(i), 0});
    c->tag = "Candy";
    c->addComponent<CircleCollider2D>()->radius = 0.2f;
    c->addComponent<Rigidbody2D>();
    candies.push_back(c);
  }
  for (int f = 0; f < 300 && k->caught < 6; ++f) world->frame(GetParam());
  world->frame(GetParam());
  EXPECT_EQ(k->caught, 6);
  EXPECT_EQ(k->left, 6);
  for (auto& c : candies) EXPECT_FALSE(c) << "destroyed";
  EXPECT_EQ(PhysicsSystem::of(*world).triggerPairCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, CatcherFrames, ::testing::Values(0.02, 0.1));

TEST_F(TriggerTest, ChildColliderOfABodyAlsoTellsTheBodysObject) {
  GameObject* zone = makeAt(*world, "Zone", {3, -0.3f, 0});
  box(zone, true, {1, 0.4f});  // y -0.5 to -0.1
  GameObject* jar = makeAt(*world, "Jar", {0, 0, 0});
  addBody(jar, Body::Kinematic);
  box(jar, false);
  Recorder* jarRec = rec(jar);
  GameObject* lid = makeAt(*world, "Lid", {0, 0.4f, 0}, jar);
  box(lid, true, {0.8f, 0.4f});  // overlaps the jar's own collider: parts of one body never pair
  Recorder* lidRec = rec(lid);
  fixedStep(*world, 2);
  EXPECT_EQ(jarRec->take(), Events{});
  EXPECT_EQ(lidRec->take(), Events{});

  jar->transform().setPosition({2.6f, 0, 0});  // only the jar's collider reaches the zone
  fixedStep(*world);
  EXPECT_EQ(jarRec->take(), Events{"enter Zone"});
  EXPECT_EQ(lidRec->take(), Events{});
  jar->transform().setPosition({3, -0.5f, 0});  // now the lid too
  fixedStep(*world);
  EXPECT_EQ(jarRec->take(), (Events{"enter Zone", "stay Zone"}))
      << "the lid's enter, then its own stay";
  EXPECT_EQ(lidRec->take(), Events{"enter Zone"});

  // Without the body the lid and the jar are two colliders, and they overlap.
  world->destroy(jar->getComponent<Rigidbody2D>());
  fixedStep(*world);  // a body on its way out already carries nothing
  EXPECT_EQ(lidRec->take(), (Events{"enter Jar", "stay Zone"}));
  fixedStep(*world);  // and once it is gone, nothing starts twice
  EXPECT_EQ(lidRec->take(), (Events{"stay Zone", "stay Jar"}));
}

TEST_F(TriggerTest, TriggerFlagTurnedOffEndsThePairAndOnStartsIt) {
  GameObject* zone = makeAt(*world, "Zone", {0, 0, 0});
  Collider2D* zc = box(zone, true, {3, 3});
  Recorder* zr = rec(zone);
  GameObject* item = makeAt(*world, "Item", {0.5f, 0, 0});
  box(item, false);
  fixedStep(*world, 2);
  EXPECT_EQ(zr->take(), (Events{"enter Item", "stay Item"}));
  zc->isTrigger = false;  // two solid colliders: no pair
  fixedStep(*world);
  EXPECT_EQ(zr->take(), Events{"exit Item"});
  fixedStep(*world);
  EXPECT_EQ(zr->take(), Events{});
  zc->isTrigger = true;
  fixedStep(*world);
  EXPECT_EQ(zr->take(), Events{"enter Item"});
}

TEST_F(TriggerTest, OutlinesFollowTheTransformHierarchy) {
  GameObject* zone = makeAt(*world, "Zone", {0, 0, 0});
  box(zone, true, {0.2f, 0.2f});
  Recorder* zr = rec(zone);
  GameObject* parent = makeAt(*world, "Parent", {0, 0, 0});
  GameObject* bar = makeAt(*world, "Bar", {1.5f, 0, 0}, parent);
  box(bar, false, {0.4f, 4});  // upright: x 1.3 to 1.7
  fixedStep(*world);
  EXPECT_EQ(zr->take(), Events{});
  bar->transform().setLocalRotationZ(90);  // lying: x -0.5 to 3.5
  fixedStep(*world);
  EXPECT_EQ(zr->take(), Events{"enter Bar"});
  parent->transform().setPosition({0, 1, 0});  // carried up with its parent
  fixedStep(*world);
  EXPECT_EQ(zr->take(), Events{"exit Bar"});
  parent->transform().setPosition({0, 0, 0});
  bar->transform().setLocalPosition({1.5f, 2, 0});  // lying at y 2
  fixedStep(*world);
  EXPECT_EQ(zr->take(), Events{});
  parent->transform().setLocalScale({1, 0.02f, 1});  // squashed down to y 0.04
  fixedStep(*world);
  EXPECT_EQ(zr->take(), Events{"enter Bar"});
}

// A collider that stays put while its own numbers change reaches and leaves the zone as they
// do: the outline follows the shape, not only the pose.
TEST_F(TriggerTest, AStillColliderWhoseShapeChangesEntersAndLeaves) {
  struct Case {
    const char* name;
    std::function<Collider2D*(GameObject*)> make;  // out of the zone as made
    std::function<void(Collider2D*)> reach, withdraw;
  };
  std::vector<Case> cases = {
      {"box size",
       [&](GameObject* g) {
         return box(g, false, {1, 1});
       },
       [](Collider2D* c) {
         static_cast<BoxCollider2D*>(c)->size = {4, 1};
       },
       [](Collider2D* c) {
         static_cast<BoxCollider2D*>(c)->size = {1, 1};
       }},
      {"circle radius",
       [](GameObject* g) {
         auto* c = g->addComponent<CircleCollider2D>();
         c->radius = 0.5f;
         return c;
       },
       [](Collider2D* c) { static_cast<CircleCollider2D*>(c)->radius = 2; },
       [](Collider2D* c) { static_cast<CircleCollider2D*>(c)->radius = 0.5f; }},
      {"offset",
       [&](GameObject* g) {
         return box(g, false, {1, 1});
       },
       [](Collider2D* c) {
         c->offset = {-2, 0};
       },
       [](Collider2D* c) {
         c->offset = {0, 0};
       }},
      {"polygon points",
       [](GameObject* g) {
         auto* c = g->addComponent<PolygonCollider2D>();
         c->points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
         return c;
       },
       [](Collider2D* c) {
         static_cast<PolygonCollider2D*>(c)->points[0] = {-3, -0.5f};
       },
       [](Collider2D* c) {
         static_cast<PolygonCollider2D*>(c)->points[0] = {-0.5f, -0.5f};
       }},
      {"capsule size",
       [](GameObject* g) {
         auto* c = g->addComponent<CapsuleCollider2D>();
         c->size = {1, 1};
         c->direction = CapsuleDirection2D::Horizontal;
         return c;
       },
       [](Collider2D* c) {
         static_cast<CapsuleCollider2D*>(c)->size = {4.5f, 1};
       },
       [](Collider2D* c) {
         static_cast<CapsuleCollider2D*>(c)->size = {1, 1};
       }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* zone = makeAt(*world, "Zone", {0, 0, 0});
    box(zone, true, {1, 1});
    Recorder* zr = rec(zone);
    GameObject* item = makeAt(*world, "Item", {2, 0, 0});
    Collider2D* ic = c.make(item);
    fixedStep(*world, 2);
    EXPECT_EQ(zr->take(), Events{});
    c.reach(ic);
    fixedStep(*world);
    EXPECT_EQ(zr->take(), Events{"enter Item"});
    fixedStep(*world);
    EXPECT_EQ(zr->take(), Events{"stay Item"});
    c.withdraw(ic);
    fixedStep(*world);
    EXPECT_EQ(zr->take(), Events{"exit Item"});
    world->destroy(zone);
    world->destroy(item);
    step();
  }
}

}  // namespace

// The object of the body that carries a collider hears the collider's callbacks too. That body
// is found again after every change that can give the collider another one (or none).
TEST_F(TriggerTest, TheBodyCarryingAColliderFollowsEveryChangeAboveIt) {
  enum Where { kNone, kHolder, kGrand };
  struct Scene {
    GameObject *grand, *holder, *item;
  };
  struct Case {
    const char* name;
    Where bodyAtStart;
    std::function<void(World&, Scene&)> change;
    Where hearsAfter;
  };
  std::vector<Case> cases = {
      {"a body added to the holder", kNone,
       [](World&, Scene& s) { addBody(s.holder, Body::Kinematic); }, kHolder},
      {"the holder's body destroyed", kHolder,
       [](World& w, Scene& s) { w.destroy(s.holder->getComponent<Rigidbody2D>()); }, kNone},
      {"the item taken out of the holder", kHolder,
       [](World&, Scene& s) { s.item->setParent(nullptr); }, kNone},
      {"the item taken out and put back", kHolder,
       [](World& w, Scene& s) {
         s.item->setParent(nullptr);
         fixedStep(w);
         s.item->setParent(s.holder);
       },
       kHolder},
      {"the holder taken from under the grand body", kGrand,
       [](World&, Scene& s) { s.holder->setParent(nullptr); }, kNone},
      {"a nearer body added to the holder", kGrand,
       [](World&, Scene& s) { addBody(s.holder, Body::Kinematic); }, kHolder},
      {"a body of the item's own", kHolder,
       [](World&, Scene& s) { addBody(s.item, Body::Kinematic); }, kNone},
      {"a body added while the holder was off", kNone,
       [](World& w, Scene& s) {
         s.holder->setActive(false);
         addBody(s.holder, Body::Kinematic);
         fixedStep(w);
         s.holder->setActive(true);
       },
       kHolder},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* zone = makeAt(*world, "Zone", {0, 0, 0});
    box(zone, true);
    Scene s;
    s.grand = makeAt(*world, "Grand", {0, 0, 0});
    s.holder = makeAt(*world, "Holder", {0, 0, 0}, s.grand);
    s.item = makeAt(*world, "Item", {0, 0, 0}, s.holder);
    box(s.item, false);
    Recorder* grandHears = s.grand->addComponent<HeirRecorder>();
    Recorder* holderHears = rec(s.holder);
    if (c.bodyAtStart != kNone)
      addBody(c.bodyAtStart == kGrand ? s.grand : s.holder, Body::Kinematic);
    auto check = [&](Where hears) {
      fixedStep(*world);  // the enter, or the stay, under a new body
      grandHears->take();
      holderHears->take();
      fixedStep(*world);
      EXPECT_EQ(grandHears->take(), hears == kGrand ? Events{"stay Zone"} : Events{});
      EXPECT_EQ(holderHears->take(), hears == kHolder ? Events{"stay Zone"} : Events{});
    };
    check(c.bodyAtStart);
    c.change(*world, s);
    check(c.hearsAfter);
    for (GameObject* g : {zone, s.grand, s.holder, s.item}) world->destroy(g);
    fixedStep(*world);
  }
}
