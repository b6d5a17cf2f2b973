// Bodies simulated by Box2D at the fixed step: falling, resting, pushing, poses written back,
// collisions.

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

// Logs the physics callbacks it gets as short strings in order of arrival, so a test can compare a
// whole sequence at once. An unexpected extra event then fails the comparison just as a missing
// one does.
class Hits : public Component {
  SPRUCE_COMPONENT(Hits, Component)
  std::vector<std::string> events;
  void onCollisionEnter2D(Collider2D& o) override {
    events.push_back("hit " + o.gameObject().name);
  }
  void onCollisionExit2D(Collider2D& o) override {
    events.push_back("part " + o.gameObject().name);
  }
  void onTriggerEnter2D(Collider2D& o) override {
    events.push_back("enter " + o.gameObject().name);
  }
  // Swapping with an empty vector hands over what was logged since the last call and leaves the
  // log empty. Each check therefore covers just the steps run since the previous take().
  std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(events);
    return out;
  }
};

}  // namespace

SPRUCE_REGISTER(Hits)

namespace {

using Events = std::vector<std::string>;
// Follows from floor(): centre at y -4 plus half of the height 1 gives -3.5. Change the two
// together, since start heights and expected rest heights are built on this value.
constexpr float kFloorTop = -3.5f;

class BodyTest : public spruce::test::EngineTest {
 protected:
  // A 10 × 1 floor whose top is at y −3.5.
  GameObject* floor(bool staticBody) {
    GameObject* f = makeAt(*world, "Floor", {0, -4, 0});
    f->addComponent<BoxCollider2D>()->size = {10, 1};
    // Without this component the floor is a collider with no body at all; with it, the floor has
    // an explicit Static one. Dynamic bodies have to rest on both kinds.
    if (staticBody) f->addComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Static;
    return f;
  }
  // With the default size the half height is 0.25, so a crate lies on the floor when its centre is
  // at kFloorTop + 0.25 = -3.25.
  GameObject* crate(const std::string& name, Vec3 at, Vec2 size = {0.5f, 0.5f}) {
    GameObject* c = makeAt(*world, name, at);
    c->addComponent<Rigidbody2D>();
    c->addComponent<BoxCollider2D>()->size = size;
    return c;
  }
};

struct RestCase {
  const char* name;
  // Builds the falling thing at (x, 1); returns the object whose height is checked.
  std::function<GameObject*(World&)> make;
  // The distance from the object's position down to the lowest point of its outline, with scale
  // and child offset included.
  float restHeight;  // above the floor's top, of the checked object's position
};

struct FallParam {
  RestCase shape;
  bool staticFloor;
};

class FallAndRest : public BodyTest, public ::testing::WithParamInterface<FallParam> {};

TEST_P(FallAndRest, FallsThenRestsOnTheFloor) {
  const FallParam& p = GetParam();
  GameObject* fl = floor(p.staticFloor);
  // Both sides get a recorder, because a contact is reported to each of them and names the other
  // one.
  Hits* floorHits = fl->addComponent<Hits>();
  GameObject* thing = p.shape.make(*world);
  Hits* hits = thing->addComponent<Hits>();
  Rigidbody2D* rb = thing->getComponent<Rigidbody2D>();
  ASSERT_NE(rb, nullptr);

  // Ten steps of 0.02 s bring the speed to about 1.96 and the drop to 9.81 · 0.0004 · 55 = 0.216,
  // so y is near 0.78 and both bounds hold with room to spare.
  fixedStep(*world, 10);
  EXPECT_LT(thing->transform().position().y, 0.9f) << "it falls";
  EXPECT_LT(rb->velocity().y, -1.0f);
  // The fall of about 4.25 units takes some 0.93 s, or 47 steps. The remaining steps let the shape
  // settle before its pose is compared.
  fixedStep(*world, 140);
  EXPECT_NEAR(thing->transform().position().y, kFloorTop + p.shape.restHeight, 0.03f);
  EXPECT_NEAR(thing->transform().position().x, 0.3f, 0.02f) << "dropped straight";
  EXPECT_LT(std::abs(rb->velocity().y), 0.05f) << "at rest";
  // The shift by one degree and back keeps a slight negative tilt near zero even when angles wrap
  // into 0 to 360: -0.5 becomes 0.5 and then -0.5 again, where 359.5 would fail.
  EXPECT_NEAR(Quat::normalizeAngle(thing->transform().rotationZ() + 1) - 1, 0, 1.0f)
      << "did not tip";
  // Exactly one event is allowed, so the pair may not part and touch again while the shape
  // settles. For ColliderOnAChild the recorder sits on the parent with the body, so the event has
  // to reach the body's object.
  EXPECT_EQ(hits->take(), Events{"hit Floor"});
  // The collider is looked up through the children, because in ColliderOnAChild the floor is told
  // of "Foot" and not of "Holder", which carries the body.
  EXPECT_EQ(floorHits->take(), Events{"hit " + thing->getComponentInChildren<Collider2D>()->name()})
      << "the floor hears of the collider";
}

// The body is added before the caller adds its collider, so these shapes arrive on a body that
// already exists. The x of 0.3 is what the test compares with after the drop.
GameObject* withBody(World& w, const char* name) {
  GameObject* go = makeAt(w, name, {0.3f, 1, 0});
  go->addComponent<Rigidbody2D>();
  return go;
}

const RestCase kShapes[] = {
    {"Circle",
     [](World& w) {
       auto* g = withBody(w, "Candy");
       g->addComponent<CircleCollider2D>()->radius = 0.25f;
       return g;
     },
     0.25f},
    {"Box",
     [](World& w) {
       auto* g = withBody(w, "Crate");
       g->addComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
       return g;
     },
     0.25f},
    {"LyingCapsule",
     [](World& w) {
       auto* g = withBody(w, "Pill");
       auto* c = g->addComponent<CapsuleCollider2D>();
       // Lying down, the capsule is 1 long and 0.5 high, so its round ends have radius 0.25, which
       // is also its rest height.
       c->size = {1, 0.5f};
       c->direction = CapsuleDirection2D::Horizontal;
       return g;
     },
     0.25f},
    {"Triangle",
     [](World& w) {
       auto* g = withBody(w, "Wedge");
       // The centroid is at y (-0.5 - 0.5 + 0.5) / 3 = -0.17, away from the object's position. The
       // rest height of 0.5 thus holds only if the transform gets the body's origin and not its
       // centre of mass.
       g->addComponent<PolygonCollider2D>()->points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
       return g;
     },
     0.5f},
    {"ConcaveU",
     [](World& w) {
       auto* g = withBody(w, "Cup");
       // Box2D polygon shapes are convex, so this outline cannot be a single fixture. Its lowest
       // edge is at y -0.4, hence the rest height.
       g->addComponent<PolygonCollider2D>()->points = {
           {-0.5f, -0.4f}, {0.5f, -0.4f},  {0.5f, 0.4f},  {0.3f, 0.4f},
           {0.3f, -0.2f},  {-0.3f, -0.2f}, {-0.3f, 0.4f}, {-0.5f, 0.4f}};
       return g;
     },
     0.4f},
    {"ScaledBox",
     [](World& w) {
       auto* g = withBody(w, "Big");
       // The scale doubles the 0.5 box to a side of 1, so it rests 0.5 above the floor.
       g->transform().setLocalScale({2, 2, 1});
       g->addComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
       return g;
     },
     0.5f},
    {"ColliderOnAChild",
     [](World& w) {
       auto* g = withBody(w, "Holder");
       // The child's centre is 0.3 below the checked parent and its box reaches another 0.2 down,
       // which gives the rest height 0.5.
       GameObject* child = makeAt(w, "Foot", {0.3f, 0.7f, 0}, g);  // 0.3 below the body
       child->addComponent<BoxCollider2D>()->size = {0.4f, 0.4f};
       return g;
     },
     0.5f},
    {"Box3D",
     [](World& w) {
       auto* g = withBody(w, "Cube");
       // A 3D collider takes part in the 2D simulation through its outline in x and y, so it rests
       // as the flat box does.
       g->addComponent<BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
       return g;
     },
     0.25f},
    {"Sphere3D",
     [](World& w) {
       auto* g = withBody(w, "Ball");
       g->addComponent<SphereCollider>()->radius = 0.25f;
       return g;
     },
     0.25f},
};

// Pairs each of the nine shapes with both kinds of floor, which makes 18 cases.
std::vector<FallParam> fallParams() {
  std::vector<FallParam> out;
  for (const RestCase& s : kShapes)
    for (bool st : {false, true}) out.push_back({s, st});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Shapes, FallAndRest, ::testing::ValuesIn(fallParams()),
                         [](const auto& info) {
                           // Gives names such as CircleOnStaticBody. GoogleTest needs them unique
                           // within the suite and made of letters, digits and underscores, so the
                           // shape names hold no spaces.
                           return std::string(info.param.shape.name) +
                                  (info.param.staticFloor ? "OnStaticBody" : "OnBodilessFloor");
                         });

struct MotionCase {
  const char* name;
  RigidbodyType2D type;
  float gravityScale;
  Vec2 velocity;
  Vec2 moved;  // after 0.5 s
};

class BodyMotion : public BodyTest, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(BodyMotion, MovesByTypeGravityScaleAndVelocity) {
  const MotionCase& mc = GetParam();
  GameObject* go = makeAt(*world, "Body", {0, 0, 0});
  auto* rb = go->addComponent<Rigidbody2D>();
  go->addComponent<CircleCollider2D>();
  // These fields are set after the components are added but before the first step, and the
  // simulation has to start from them.
  rb->bodyType = mc.type;
  rb->gravityScale = mc.gravityScale;
  rb->setVelocity(mc.velocity);
  fixedStep(*world, 25);
  Vec3 p = go->transform().position();
  // Box2D integrates velocity first: 25 steps under g fall g·dt²·(25·26/2) = 1.275.
  EXPECT_NEAR(p.x, mc.moved.x, 0.01f);
  EXPECT_NEAR(p.y, mc.moved.y, 0.01f);
}

// Thrown combines both effects: 4 · 0.5 = 2 up, less the 1.2753 of the fall. A kinematic body
// keeps its velocity but ignores gravity, and a static one ignores both.
INSTANTIATE_TEST_SUITE_P(
    Cases, BodyMotion,
    ::testing::Values(
        MotionCase{"DynamicFalls", RigidbodyType2D::Dynamic, 1, {0, 0}, {0, -1.2753f}},
        MotionCase{"DoubleGravity", RigidbodyType2D::Dynamic, 2, {0, 0}, {0, -2.5506f}},
        MotionCase{"NoGravity", RigidbodyType2D::Dynamic, 0, {1, 2}, {0.5f, 1}},
        MotionCase{"Thrown", RigidbodyType2D::Dynamic, 1, {2, 4}, {1, 2 - 1.2753f}},
        MotionCase{"KinematicIgnoresGravity", RigidbodyType2D::Kinematic, 1, {1, 0}, {0.5f, 0}},
        MotionCase{"StaticStays", RigidbodyType2D::Static, 1, {1, 0}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Fifty steps are one second, so 2 units a second take x from 1 to 3 and 90 degrees a second give
// a quarter turn. The box is centred on its object, so the spin does not shift the position.
TEST_F(BodyTest, SpinAndPoseAreWrittenBackToTheTransform) {
  GameObject* go = makeAt(*world, "Spinner", {1, 1, 3});
  auto* rb = go->addComponent<Rigidbody2D>();
  go->addComponent<BoxCollider2D>();
  rb->gravityScale = 0;
  rb->setVelocity({2, 0});
  rb->setAngularVelocity(90);
  fixedStep(*world, 50);
  EXPECT_NEAR(go->transform().position().x, 3, 1e-3);
  EXPECT_NEAR(go->transform().position().y, 1, 1e-3);
  EXPECT_FLOAT_EQ(go->transform().position().z, 3) << "depth is the transform's own";
  EXPECT_NEAR(go->transform().rotationZ(), 90, 0.05);
  EXPECT_NEAR(rb->velocity().x, 2, 1e-4);
  EXPECT_NEAR(rb->angularVelocity(), 90, 1e-2);
}

TEST_F(BodyTest, MovingABodyFromCodePutsItThere) {
  GameObject* go = crate("Crate", {0, 0, 0});
  // Lets the body exist and gather speed first, so the pose set next has to override one the
  // simulation already holds.
  fixedStep(*world, 10);
  go->transform().setPosition({3, 2, 0});
  go->transform().setRotationZ(30);
  // One step still applies gravity. Even with the speed of the earlier fall kept, about 2.16 after
  // this step, y drops just 0.043 to 1.957, between the two bounds.
  fixedStep(*world);
  EXPECT_NEAR(go->transform().position().x, 3, 1e-4);
  EXPECT_LT(go->transform().position().y, 2);
  EXPECT_GT(go->transform().position().y, 1.9f);
  EXPECT_NEAR(go->transform().rotationZ(), 30, 0.01);
}

// A collider with no body moved from code (the jar) pushes dynamic bodies ahead of it.
TEST_F(BodyTest, MovedColliderWithoutBodyPushesDynamicBodies) {
  floor(true);
  GameObject* wall = makeAt(*world, "Wall", {-1.5f, -2.5f, 0});
  wall->addComponent<BoxCollider2D>()->size = {0.2f, 2};
  GameObject* candy = crate("Candy", {0, kFloorTop + 0.25f, 0});
  fixedStep(*world, 20);
  EXPECT_NEAR(candy->transform().position().x, 0, 0.01f);
  for (int i = 0; i < 80; ++i) {
    // Moves 0.03 a step, or 1.5 units a second. The wall's right face starts at -1.4 and the
    // crate's left face at -0.25, so they meet after about 39 steps and the rest is pushing.
    wall->transform().setPosition({-1.5f + 0.03f * float(i + 1), -2.5f, 0});
    fixedStep(*world);
  }
  float wallX = wall->transform().position().x;  // 0.9
  float candyX = candy->transform().position().x;
  EXPECT_GT(candyX, 1.1f) << "pushed along";
  // The centres are 0.1 + 0.25 = 0.35 apart when the faces touch. The 0.03 allows for one step of
  // the wall's travel.
  EXPECT_GT(candyX - wallX, 0.35f - 0.03f) << "ahead of the wall, not through it";
  EXPECT_NEAR(candy->transform().position().y, kFloorTop + 0.25f, 0.05f);
}

// A jump further than a body may travel in one step is a teleport: the wall does not sweep
// across the crate beside it on its way.
TEST_F(BodyTest, ColliderWithoutBodyJumpingFarDoesNotSweep) {
  floor(true);
  GameObject* wall = makeAt(*world, "Wall", {-0.5f, -2.5f, 0});
  wall->addComponent<BoxCollider2D>()->size = {0.2f, 2};
  GameObject* c = crate("Crate", {0, kFloorTop + 0.25f, 0});
  fixedStep(*world, 20);
  // Goes from x -0.5 to 3, right over the crate at 0. Before the jump a gap of 0.15 separates
  // them, so any shift of the crate would come from the jump itself.
  wall->transform().setPosition({3, -2.5f, 0});
  fixedStep(*world, 20);
  EXPECT_NEAR(c->transform().position().x, 0, 0.01f);
  EXPECT_NEAR(c->transform().position().y, kFloorTop + 0.25f, 0.02f);
}

TEST_F(BodyTest, TurningColliderWithoutBodySweepsBodiesAside) {
  // A paddle turning about its own origin (its outline offset to one side) sweeps a crate
  // up: its kinematic body turns with the angular velocity of the transform's turn.
  GameObject* paddle = makeAt(*world, "Paddle", {0, 0, 0});
  auto* box = paddle->addComponent<BoxCollider2D>();
  box->size = {2, 0.2f};
  // Puts the box at x 0 to 2 with the pivot at its end, so a point at x 1.5 travels along an arc
  // when the paddle turns.
  box->offset = {1, 0};
  GameObject* c = crate("Crate", {1.5f, 0.5f, 0});
  // Without gravity the paddle is the one thing that can move the crate.
  c->getComponent<Rigidbody2D>()->gravityScale = 0;
  for (int i = 0; i < 25; ++i) {
    // Three degrees a step are 150 degrees a second, or about 2.6 radians, so the paddle moves at
    // nearly 4 units a second where it meets the crate. It ends at 75 degrees, having pushed the
    // crate up and to the left.
    paddle->transform().setRotationZ(3.0f * float(i + 1));
    fixedStep(*world);
  }
  EXPECT_LT(c->transform().position().x, 1.4f);
  EXPECT_GT(c->transform().position().y, 1.2f);
  EXPECT_GT(c->getComponent<Rigidbody2D>()->velocity().y, 0.5f);
}

struct MassCase {
  const char* name;
  float heavy, light;
  bool colliderFirst;
};

class BodyMass : public BodyTest, public ::testing::WithParamInterface<MassCase> {};

// A body at 2 units a second runs into one at rest; they stick (no bounce) and move on at the
// speed momentum gives: 2 · m1 / (m1 + m2).
TEST_P(BodyMass, MomentumFollowsTheMasses) {
  const MassCase& mc = GetParam();
  world->ensureSystem<PhysicsSystem>().setGravity({0, 0});
  // The faces start 0.5 apart, so at 2 units a second they meet after about 13 of the 50 steps,
  // and the others let the two speeds even out.
  auto make = [&](const char* name, float x, float mass) {
    GameObject* go = makeAt(*world, name, {x, 0, 0});
    Rigidbody2D* rb;
    // Box2D works out a body's mass from its fixtures, so the mass field has to take effect
    // whichever of the two components was added first.
    if (mc.colliderFirst) {
      go->addComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
      rb = go->addComponent<Rigidbody2D>();
    } else {
      rb = go->addComponent<Rigidbody2D>();
      go->addComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
    }
    rb->mass = mass;
    return rb;
  };
  Rigidbody2D* a = make("A", -1, mc.heavy);
  Rigidbody2D* b = make("B", 0, mc.light);
  a->setVelocity({2, 0});
  fixedStep(*world, 50);
  // For masses 3 and 1 this gives 1.5, for 1 and 4 it gives 0.4, and for equal ones 1.
  float expected = 2 * mc.heavy / (mc.heavy + mc.light);
  EXPECT_NEAR(a->velocity().x, expected, 0.05f);
  EXPECT_NEAR(b->velocity().x, expected, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Cases, BodyMass,
                         ::testing::Values(MassCase{"Equal", 1, 1, false},
                                           MassCase{"Heavier", 3, 1, false},
                                           MassCase{"Lighter", 1, 4, false},
                                           MassCase{"HeavierColliderFirst", 3, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodyTest, CollisionEnterAndExitPerPair) {
  GameObject* fl = floor(false);
  Hits* fh = fl->addComponent<Hits>();
  GameObject* c = crate("Crate", {0, kFloorTop + 0.3f, 0});
  Hits* ch = c->addComponent<Hits>();
  fixedStep(*world, 30);
  EXPECT_EQ(ch->take(), Events{"hit Floor"});
  EXPECT_EQ(fh->take(), Events{"hit Crate"});
  c->transform().setPosition({0, 0, 0});  // lifted away
  // A body set down elsewhere from code must end its old contact as well: both sides hear of the
  // parting within two steps.
  fixedStep(*world, 2);
  EXPECT_EQ(ch->take(), Events{"part Floor"});
  EXPECT_EQ(fh->take(), Events{"part Crate"});
  // The fall from 0 to -3.25 takes about 0.81 s, or 41 steps, so 60 leave time to land.
  fixedStep(*world, 60);  // falls back
  EXPECT_EQ(ch->take(), Events{"hit Floor"});
  EXPECT_EQ(fh->take(), Events{"hit Crate"});
  // Growing the crate rebuilds its fixtures; the touching pair does not flicker.
  c->getComponent<BoxCollider2D>()->size = {0.6f, 0.6f};
  fixedStep(*world, 30);
  EXPECT_EQ(ch->take(), Events{});
  fixedStep(*world, 3);
  c->getComponent<BoxCollider2D>()->setEnabled(false);
  // One step after the collider is switched off both sides have heard the parting, though neither
  // object moved away.
  fixedStep(*world);
  EXPECT_EQ(ch->take(), Events{"part Floor"});
  EXPECT_EQ(fh->take(), Events{"part Crate"});
}

TEST_F(BodyTest, DestroyingWhatRestsOnAFloorEndsTheContact) {
  GameObject* fl = floor(true);
  Hits* fh = fl->addComponent<Hits>();
  // The crates are 2 units apart, so they touch the floor but not each other and the floor's log
  // holds nothing else.
  GameObject* a = crate("A", {-1, kFloorTop + 0.3f, 0});
  GameObject* b = crate("B", {1, kFloorTop + 0.3f, 0});
  fixedStep(*world, 30);
  // Drops the two landing events, so the next take() returns partings alone.
  fh->take();
  world->destroy(a);                               // the whole object
  world->destroy(b->getComponent<Rigidbody2D>());  // only its body: the box stays
  fixedStep(*world);
  // Both kinds of removal end the contact within one step, reported in the order of removal. The
  // extra parentheses are needed because the macro would split its arguments at the comma inside
  // the braces.
  EXPECT_EQ(fh->take(), (Events{"part A", "part B"}));
  float y = b->transform().position().y;
  fixedStep(*world, 30);
  EXPECT_FLOAT_EQ(b->transform().position().y, y) << "without its body the box stands still";
  EXPECT_EQ(fh->take(), Events{}) << "a collider without a body and a static one never touch";
}

TEST_F(BodyTest, SwitchedOffBodyStopsAndResumes) {
  GameObject* c = crate("Crate", {0, 0, 0});
  auto* rb = c->getComponent<Rigidbody2D>();
  fixedStep(*world, 5);
  rb->setEnabled(false);
  // Read right after switching off, before any step, so the comparison shows that ten steps leave
  // the height untouched.
  float y = c->transform().position().y;
  fixedStep(*world, 10);
  EXPECT_FLOAT_EQ(c->transform().position().y, y);
  rb->setEnabled(true);
  fixedStep(*world, 5);
  EXPECT_LT(c->transform().position().y, y);
}

}  // namespace
