// Collider outlines in the world (offset, rotation, scale, mirroring), bad outlines, and the
// template fields of colliders and bodies.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Template.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/Harness.h"
#include "support/PointerScript.h"

using namespace engine;
using spruce::test::fixedStep;
using spruce::test::makeAt;

namespace {

class ColliderTest : public spruce::test::EngineTest {};

// One collider with the world points its outline must hold and must leave out. The bounds give the
// lower left corner and then width and height.
struct ShapeCase {
  const char* name;
  std::function<Collider2D*(World&)> make;
  std::vector<Vec2> inside, outside;
  Rect bounds;
};

class ColliderShape : public ColliderTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ColliderShape, OutlineSitsWhereTheTransformPutsIt) {
  const ShapeCase& sc = GetParam();
  Collider2D* c = sc.make(*world);
  // Asks the collider directly, before any step has run, so the outline must already follow the
  // transform and the fields set by make.
  for (Vec2 p : sc.inside) EXPECT_TRUE(c->overlapPoint(p)) << "(" << p.x << ", " << p.y << ")";
  for (Vec2 p : sc.outside) EXPECT_FALSE(c->overlapPoint(p)) << "(" << p.x << ", " << p.y << ")";
  Rect b = c->bounds();
  EXPECT_NEAR(b.x, sc.bounds.x, 1e-4);
  EXPECT_NEAR(b.y, sc.bounds.y, 1e-4);
  EXPECT_NEAR(b.w, sc.bounds.w, 1e-4);
  EXPECT_NEAR(b.h, sc.bounds.h, 1e-4);
  // The trigger pass sees the same outline: a tiny trigger on each inside point pairs with it.
  c->isTrigger = false;
  // The probes lie too far apart to overlap each other, so each can add just its pair with the
  // shape. Neither side has a body, which also shows that triggers pair without one.
  for (size_t i = 0; i < sc.inside.size(); ++i) {
    GameObject* probe = makeAt(*world, "Probe", {sc.inside[i].x, sc.inside[i].y, 0});
    auto* pc = probe->addComponent<CircleCollider2D>();
    pc->radius = 0.01f;
    pc->isTrigger = true;
  }
  fixedStep(*world);
  EXPECT_EQ(PhysicsSystem::of(*world).triggerPairCount(), sc.inside.size());
}

// Builds an object with one collider of type T left at its defaults, for the caller to adjust. The
// position is in world space even under a parent, while rotation and scale are local and combine
// with the parent's.
template <class T>
T* on(World& w, Vec3 at, float rotation = 0, Vec3 scale = {1, 1, 1}, GameObject* parent = nullptr) {
  GameObject* go = makeAt(w, "Shape", at, parent);
  go->transform().setLocalRotationZ(rotation);
  go->transform().setLocalScale(scale);
  return go->addComponent<T>();
}

// The corners of a regular polygon, counter-clockwise from (r, 0).
std::vector<Vec2> regular(int n, float r) {
  std::vector<Vec2> pts;
  for (int i = 0; i < n; ++i) {
    float a = 2 * kPi * float(i) / float(n);
    pts.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return pts;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderShape,
    ::testing::Values(ShapeCase{"BoxWithOffset",
                                [](World& w) {
                                  auto* c = on<BoxCollider2D>(w, {0, 0, 0});
                                  // A box is 1 by 1 by default, so with this offset it spans x 0.5
                                  // to 1.5 and no longer covers its object's own position.
                                  c->offset = {1, 0};
                                  return c;
                                },
                                {{1, 0}, {1.45f, 0.45f}},
                                {{0, 0}, {1.55f, 0}},
                                {0.5f, -0.5f, 1, 1}},
                      ShapeCase{"BoxTurned",
                                [](World& w) {
                                  auto* c = on<BoxCollider2D>(w, {1, 1, 0}, 90);
                                  // The quarter turn swaps the sides: 2 by 0.5 becomes 0.5 wide
                                  // and 2 tall around (1, 1), so x runs from 0.75 to 1.25 and y
                                  // from 0 to 2.
                                  c->size = {2, 0.5f};
                                  return c;
                                },
                                {{1, 1.9f}, {1.2f, 0.1f}},
                                {{1.9f, 1}, {1.3f, 1}},
                                {0.75f, 0, 0.5f, 2}},
                      ShapeCase{"BoxScaledByItsParent",
                                [](World& w) {
                                  GameObject* parent = makeAt(w, "Parent", {0, 0, 0});
                                  parent->transform().setLocalScale({2, 3, 1});
                                  // The child's own scale is 1, so the parent's 2 and 3 alone
                                  // stretch the default box to 2 by 3 around (2, 0).
                                  auto* c = on<BoxCollider2D>(w, {2, 0, 0}, 0, {1, 1, 1}, parent);
                                  return c;
                                },
                                {{2.9f, 1.4f}, {1.1f, -1.4f}},
                                {{3.1f, 0}, {2, 1.6f}},
                                {1, -1.5f, 2, 3}},
                      ShapeCase{"BoxMirrored",
                                [](World& w) {
                                  // The scale of -1 mirrors the offset as well: 1 becomes -1 and
                                  // the box spans x -1.5 to -0.5. Mirroring also reverses the
                                  // order of the corners, and the outline must still count as
                                  // solid.
                                  auto* c = on<BoxCollider2D>(w, {0, 0, 0}, 0, {-1, 1, 1});
                                  c->offset = {1, 0};
                                  return c;
                                },
                                {{-1, 0}},
                                {{1, 0}},
                                {-1.5f, -0.5f, 1, 1}},
                      ShapeCase{"CircleTakesTheLargerScale",
                                [](World& w) {
                                  // The default radius of 0.5 is multiplied by the larger scale,
                                  // 2, and the shape stays a circle of radius 1 instead of an
                                  // ellipse. The inside point (0, 0.95) shows this.
                                  return on<CircleCollider2D>(w, {0, 0, 0}, 0, {2, 1, 1});
                                },
                                {{0.95f, 0}, {0, 0.95f}},
                                {{0.75f, 0.75f}, {1.05f, 0}},
                                {-1, -1, 2, 2}},
                      ShapeCase{"CapsuleVertical",
                                [](World& w) {
                                  auto* c = on<CapsuleCollider2D>(w, {0, 0, 0});
                                  // The round ends have radius 0.5 and their centres at y 1 and
                                  // -1. The point (0.45, 1.4) is 0.6 from the upper centre, so it
                                  // is outside although it lies within the bounds.
                                  c->size = {1, 3};
                                  return c;
                                },
                                {{0, 1.45f}, {0.45f, 0.9f}, {-0.45f, -0.9f}},
                                {{0.45f, 1.4f}, {0.55f, 0}},
                                {-0.5f, -1.5f, 1, 3}},
                      ShapeCase{"CapsuleHorizontalTurned",
                                [](World& w) {
                                  // Lying along x and turned by 90 degrees, it must give the same
                                  // outline as the upright 1 by 3 capsule.
                                  auto* c = on<CapsuleCollider2D>(w, {0, 0, 0}, 90);
                                  c->size = {3, 1};
                                  c->direction = CapsuleDirection2D::Horizontal;
                                  return c;
                                },
                                {{0, 1.45f}, {0, -1.45f}},
                                {{1.4f, 0}, {0.45f, 1.4f}},
                                {-0.5f, -1.5f, 1, 3}},
                      ShapeCase{"CapsuleScaledAcross",
                                [](World& w) {
                                  auto* c = on<CapsuleCollider2D>(w, {0, 0, 0}, 0, {2, 1, 1});
                                  // With radius 1 the ends are centred at y 0.5 and -0.5. The
                                  // point (0.8, 1.3) is 1.13 from the upper centre and so falls
                                  // outside, while (0, 1.45) is inside.
                                  c->size = {1, 3};  // 2 wide, 3 tall: round ends of radius 1
                                  return c;
                                },
                                {{0.95f, 0}, {0, 1.45f}},
                                {{0.8f, 1.3f}, {1.05f, 0}},
                                {-1, -1.5f, 2, 3}},
                      ShapeCase{"PolygonConcave",
                                [](World& w) {
                                  auto* c = on<PolygonCollider2D>(w, {0, 0, 0});
                                  // An L whose notch holds (1.5, 1.5). That point is within the
                                  // bounds but not in the shape, so a test against the bounds or
                                  // the convex hull's corner square would be wrong.
                                  c->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
                                  return c;
                                },
                                {{1.5f, 0.5f}, {0.5f, 1.5f}},
                                {{1.5f, 1.5f}, {2.1f, 0.5f}},
                                {0, 0, 2, 2}},
                      ShapeCase{"PolygonClockwiseWithOffset",
                                [](World& w) {
                                  auto* c = on<PolygonCollider2D>(w, {0, 0, 0});
                                  // Listed clockwise, unlike the L above, because either direction
                                  // has to give a solid shape. The offset of 5 then moves it to x
                                  // 4 to 6.
                                  c->points = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
                                  c->offset = {5, 0};
                                  return c;
                                },
                                {{5, 0}, {5.9f, 0.9f}},
                                {{0, 0}, {6.1f, 0}},
                                {4, -1, 2, 2}},
                      ShapeCase{"PolygonWithManyPoints",
                                [](World& w) {
                                  auto* c = on<PolygonCollider2D>(w, {0, 0, 0});
                                  // Twelve corners are more than the eight that a Box2D polygon
                                  // holds by default, so the outline cannot go in as one such
                                  // shape. The point (0.75, 0.75) is 1.06 from the centre and lies
                                  // outside.
                                  c->points = regular(12, 1);
                                  return c;
                                },
                                {{0.95f, 0}, {0, 0.95f}, {-0.6f, -0.6f}},
                                {{0.75f, 0.75f}, {-1.01f, 0}},
                                {-1, -1, 2, 2}},
                      ShapeCase{"Box3DOutline",
                                [](World& w) {
                                  auto* c = on<BoxCollider>(w, {0, 0, 0});
                                  // The z parts, 5 and 9, play no role in the outline: it is 2 by
                                  // 2 around (0, 1).
                                  c->center = {0, 1, 5};
                                  c->size = {2, 2, 9};
                                  return c;
                                },
                                {{0.9f, 1.9f}},
                                {{0, 2.1f}},
                                {-1, 0, 2, 2}},
                      ShapeCase{"Sphere3DOutline",
                                [](World& w) {
                                  auto* c = on<SphereCollider>(w, {0, 0, 0});
                                  // Dropping z leaves a circle of radius 1 around (1, 0). The
                                  // point (0, 0.5) is 1.12 from that centre, so it is outside.
                                  c->center = {1, 0, 3};
                                  c->radius = 1;
                                  return c;
                                },
                                {{1.9f, 0}},
                                {{0, 0.5f}},
                                {0, -1, 2, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadOutline {
  const char* name;
  std::vector<Vec2> points;
  // A part of the message that both the log line and the validator's report have to contain.
  const char* reason;
};

class BadPolygon : public ColliderTest, public ::testing::WithParamInterface<BadOutline> {};

// A damaged outline is logged once with the object's name and the reason, the collider keeps
// no shape (nothing to press or overlap), and the checker reports it.
TEST_P(BadPolygon, IsLoggedOnceAndHasNoShape) {
  const BadOutline& bo = GetParam();
  GameObject* go = makeAt(*world, "Lid", {0, 0, 0});
  auto* c = go->addComponent<PolygonCollider2D>();
  c->points = bo.points;
  GameObject* zone = makeAt(*world, "Zone", {0, 0, 0});
  // Spans -2.5 to 2.5 on both axes and so covers the points of all these outlines. Any shape left
  // over from a bad one would pair with it.
  zone->addComponent<BoxCollider2D>()->size = {5, 5};
  zone->getComponent<BoxCollider2D>()->isTrigger = true;
  go->addComponent<Rigidbody2D>();
  // Several steps, because a warning given anew on each step would be counted three times below.
  fixedStep(*world, 3);
  EXPECT_EQ(PhysicsSystem::of(*world).triggerPairCount(), 0u);
  // This query needs the outline too, and the count that follows shows that it does not log the
  // fault again.
  EXPECT_FALSE(c->overlapPoint({0.3f, 0.3f}));
  size_t warnings = 0;
  for (const LogLine& l : Log::lines())
    if (l.text.find("PolygonCollider2D on 'Lid'") != std::string::npos) {
      ++warnings;
      EXPECT_NE(l.text.find(bo.reason), std::string::npos) << l.text;
    }
  EXPECT_EQ(warnings, 1u);
  std::vector<std::string> problems;
  // The validator appends to the list it is given and reports the fault although it was already
  // logged.
  c->validate(problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find(bo.reason), std::string::npos);

  // Assigning new points is enough: the next step notices the change, builds the shape and pairs
  // it with the zone, with no need to add the collider again.
  c->points = {{0, 0}, {1, 0}, {0, 1}};  // mended: it takes part again
  fixedStep(*world);
  EXPECT_EQ(PhysicsSystem::of(*world).triggerPairCount(), 1u);
}

// TwoPoints lists three, but the last repeats the first and so closes the outline without
// counting. BowTie still has a net area of 1, so it is the crossing of its first and third edges,
// not a lack of area, that must be found.
INSTANTIATE_TEST_SUITE_P(
    Outlines, BadPolygon,
    ::testing::Values(BadOutline{"Empty", {}, "fewer than three"},
                      BadOutline{"TwoPoints", {{0, 0}, {1, 1}, {0, 0}}, "fewer than three"},
                      BadOutline{"Flat", {{0, 0}, {1, 0}, {2, 0}}, "no area"},
                      BadOutline{"BowTie", {{0, 0}, {2, 2}, {2, 0}, {0, 1}}, "edges cross"},
                      BadOutline{"NotANumber", {{0, 0}, {1, 0}, {0, NAN}}, "not a finite"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColliderTest, ZeroScaleLeavesNoShapeAndNoCrash) {
  GameObject* go = makeAt(*world, "Flat", {0, 0, 0});
  // A scale of zero in x squeezes the box to a line, so the body beside it has no shape to carry
  // during the three steps.
  go->transform().setLocalScale({0, 1, 1});
  go->addComponent<BoxCollider2D>();
  go->addComponent<Rigidbody2D>();
  GameObject* zone = makeAt(*world, "Zone", {0, 0, 0});
  zone->addComponent<CircleCollider2D>()->isTrigger = true;
  fixedStep(*world, 3);
  EXPECT_EQ(PhysicsSystem::of(*world).triggerPairCount(), 0u);
  Rect b = go->getComponent<Collider2D>()->bounds();
  // The bounds can still be asked for and have no width.
  EXPECT_EQ(b.w, 0);
  go->transform().setLocalScale({1, 1, 1});
  // Restoring the scale brings the shape back on the next step, which shows that the empty state
  // is not kept.
  fixedStep(*world);
  EXPECT_EQ(PhysicsSystem::of(*world).triggerPairCount(), 1u);
}

// Gives the body type once as a name and once as a number, and puts four colliders on the zone,
// one of them disabled. The expected values in the test below repeat these numbers, so edit both
// together.
const char* kTemplate = R"({"objects": [
  {"id": "floor", "name": "Floor", "position": [0, -4, 0], "components": [
    {"type": "BoxCollider2D", "size": [10, 1], "offset": [0, 0.5]},
    {"type": "Rigidbody2D", "bodyType": "Static"}]},
  {"id": "candy", "name": "Candy", "tag": "Candy", "position": [0, 2, 0], "components": [
    {"type": "CircleCollider2D", "radius": 0.25},
    {"type": "Rigidbody2D", "mass": 2, "gravityScale": 0.5, "velocity": [1, 0],
     "angularVelocity": 45, "freezeRotation": true}]},
  {"id": "zone", "name": "Zone", "components": [
    {"type": "CapsuleCollider2D", "size": [3, 1], "direction": "Horizontal", "isTrigger": true},
    {"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]], "enabled": false},
    {"type": "BoxCollider", "center": [0, 1, 2], "size": [1, 2, 3]},
    {"type": "SphereCollider", "center": [1, 0, 0], "radius": 2},
    {"type": "Rigidbody2D", "bodyType": 1}]}
]})";

TEST_F(ColliderTest, TemplatesSetEveryField) {
  std::string error;
  // The second argument is the file name that error messages carry.
  auto t = Template::parse(kTemplate, "physics-fields.json", &error);
  ASSERT_TRUE(t) << error;
  InstantiateResult r = Templates::instantiate(*world, *t);
  ASSERT_TRUE(r.ok()) << r.errors.front();
  GameObject* floorObj = world->find("Floor");
  auto* fb = floorObj->getComponent<BoxCollider2D>();
  EXPECT_EQ(fb->size, Vec2(10, 1));
  EXPECT_EQ(fb->offset, Vec2(0, 0.5f));
  EXPECT_EQ(floorObj->getComponent<Rigidbody2D>()->bodyType, RigidbodyType2D::Static);

  GameObject* candy = world->find("Candy");
  auto* rb = candy->getComponent<Rigidbody2D>();
  EXPECT_FLOAT_EQ(candy->getComponent<CircleCollider2D>()->radius, 0.25f);
  EXPECT_FLOAT_EQ(rb->mass, 2);
  EXPECT_FLOAT_EQ(rb->gravityScale, 0.5f);
  EXPECT_TRUE(rb->freezeRotation);
  // No step has run yet, so this is the velocity from the template itself and not a result of the
  // simulation.
  EXPECT_EQ(rb->velocity(), Vec2(1, 0)) << "the body starts with the template's velocity";
  EXPECT_NEAR(rb->angularVelocity(), 45, 1e-4);

  GameObject* zone = world->find("Zone");
  auto* cap = zone->getComponent<CapsuleCollider2D>();
  EXPECT_EQ(cap->size, Vec2(3, 1));
  EXPECT_EQ(cap->direction, CapsuleDirection2D::Horizontal);
  EXPECT_TRUE(cap->isTrigger);
  auto* poly = zone->getComponent<PolygonCollider2D>();
  EXPECT_EQ(poly->points.size(), 3u);
  EXPECT_FALSE(poly->enabled());
  EXPECT_EQ(zone->getComponent<BoxCollider>()->center, Vec3(0, 1, 2));
  EXPECT_EQ(zone->getComponent<BoxCollider>()->size, Vec3(1, 2, 3));
  EXPECT_FLOAT_EQ(zone->getComponent<SphereCollider>()->radius, 2);
  // The template gives the number 1 here, which has to mean the same as the name Kinematic.
  EXPECT_EQ(zone->getComponent<Rigidbody2D>()->bodyType, RigidbodyType2D::Kinematic);
  // Capsule, polygon, box and sphere: the disabled polygon is counted as well.
  EXPECT_EQ(zone->getComponents<Collider2D>().size(), 4u) << "the 3D colliders are 2D outlines too";
}

// The component is a JSON object placed into a template as it stands, and the fragment is a text
// that the first error has to contain.
struct BadField {
  const char* component;
  const char* fragment;
};

class BadFieldValue : public ColliderTest, public ::testing::WithParamInterface<BadField> {};

TEST_P(BadFieldValue, IsReportedWithTheFileAndField) {
  std::string text =
      std::string(R"({"objects": [{"id": "a", "components": [)") + GetParam().component + "]}]}";
  std::string error;
  auto t = Template::parse(text, "bad-physics.json", &error);
  // Each of these texts is well-formed JSON, so parsing succeeds. The wrong value comes to light
  // when the components are created.
  ASSERT_TRUE(t) << error;
  InstantiateResult r = Templates::instantiate(*world, *t);
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.errors.front().find("bad-physics.json"), std::string::npos) << r.errors.front();
  EXPECT_NE(r.errors.front().find(GetParam().fragment), std::string::npos) << r.errors.front();
  // A failed template leaves nothing behind, not even the object whose component was at fault.
  EXPECT_EQ(world->objectCount(), 0u);
}

// The values fail in different ways: an unknown name or number, a wrong type, a point with one
// coordinate, and points that read well but form a crossing outline.
INSTANTIATE_TEST_SUITE_P(
    Values, BadFieldValue,
    ::testing::Values(
        BadField{R"({"type": "Rigidbody2D", "bodyType": "Floating"})", "unknown value 'Floating'"},
        BadField{R"({"type": "Rigidbody2D", "bodyType": 7})", "unknown value 7"},
        BadField{R"({"type": "CapsuleCollider2D", "direction": true})", "direction"},
        BadField{R"({"type": "BoxCollider2D", "size": "big"})", "size"},
        BadField{R"({"type": "PolygonCollider2D", "points": [[0, 0], [1]]})", "points"},
        BadField{R"({"type": "PolygonCollider2D", "points": [[0, 0], [2, 2], [2, 0], [0, 1]]})",
                 "edges cross"}));

}  // namespace

// A shape key listed again tells whether the same numbers came, and holds the new ones.
TEST(ShapeKeyTest, TellsWhetherAListingGaveTheNumbersItHeld) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    // First held is listed into a fresh key, then listed, and same is what the second finish()
    // must return.
    const char* name;
    std::vector<float> held, listed;
    bool same;
  };
  // Numbers are compared by value and not by bits: 0 equals -0, while a NaN differs even from
  // itself. The count matters too, so {1, 2} and {1, 2, 0} differ although the extra number is
  // zero.
  std::vector<Case> cases = {
      {"the first listing", {}, {1, 2}, false},
      {"the same numbers", {1, 2, 3}, {1, 2, 3}, true},
      {"one number changed", {1, 2, 3}, {1, 2.5f, 3}, false},
      {"the last number changed", {1, 2, 3}, {1, 2, 4}, false},
      {"one more number", {1, 2}, {1, 2, 0}, false},
      {"one number fewer", {1, 2, 0}, {1, 2}, false},
      {"nothing, as before", {}, {}, true},
      {"zero of the other sign", {0, 1}, {-0.0f, 1}, true},
      {"not a number, as before", {nan, 1}, {nan, 1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShapeKey key;
    // A listing runs from restart() through one add() per number to finish(), which closes it and
    // gives the verdict. The verdict on this first listing is not looked at.
    key.restart();
    for (float v : c.held) key.add(v);
    key.finish();
    key.restart();
    for (float v : c.listed) key.add(v);
    EXPECT_EQ(key.finish(), c.same);
    // An assertion that stops the test, because the loop below indexes numbers() by the length of
    // listed.
    ASSERT_EQ(key.numbers().size(), c.listed.size());
    for (size_t i = 0; i < c.listed.size(); ++i) {
      // A NaN never compares equal, so it needs a check of its own.
      if (std::isnan(c.listed[i])) {
        EXPECT_TRUE(std::isnan(key.numbers()[i]));
      } else {
        EXPECT_EQ(key.numbers()[i], c.listed[i]);
      }
    }
    // Listed once more, the same numbers are the same, unless one is not a number.
    bool anyNan =
        std::any_of(c.listed.begin(), c.listed.end(), [](float v) { return std::isnan(v); });
    key.restart();
    for (float v : c.listed) key.add(v);
    // After a listing that differed, the key has to compare with the new numbers and not the old
    // ones. {1, 2.5, 3} following {1, 2, 3} is a change once, and then the same.
    EXPECT_EQ(key.finish(), !anyNan);
  }
}
