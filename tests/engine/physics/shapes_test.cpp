// The overlap test of collider outlines settles most pairs by separating axes; whatever it
// answers must be what Box2D's own distance search answers.

#include "engine/physics/Shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace engine {
namespace {

// Each piece already holds its placement from when it was built, so the reference test must not
// move it again.
const b2Transform kIdentity(b2Vec2_zero, b2Rot(0));

// The reference answer: two outlines overlap as soon as one piece of the first meets one of the
// second. An empty list gives false, which is why the table test first asserts that neither side
// is empty.
bool box2dOverlap(const Pieces& a, const Pieces& b) {
  for (const ShapePiece& pa : a)
    for (const ShapePiece& pb : b)
      if (b2TestOverlap(&pa.shape(), 0, &pb.shape(), 0, kIdentity, kIdentity)) return true;
  return false;
}

// The corners are listed counter-clockwise around the box's own centre, and the transform then
// turns them by deg and moves them to centre.
Pieces box(Vec2 centre, Vec2 half, float deg, PieceUse use = PieceUse::Overlap) {
  const Vec2 corners[4] = {
      {-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
  Pieces out;
  shapes::addPolygon(Affine2D::trs({centre.x, centre.y, 0}, deg, {1, 1, 1}), corners, 4, use, out);
  return out;
}

// Lopsided on purpose of coverage: with size 1 the corners are (-1, -1), (1, -0.5) and (0, 1), so
// no edge is parallel to an axis even unturned.
Pieces triangle(Vec2 centre, float size, float deg) {
  const Vec2 corners[3] = {{-size, -size}, {size, -size * 0.5f}, {0, size}};
  Pieces out;
  shapes::addPolygon(Affine2D::trs({centre.x, centre.y, 0}, deg, {1, 1, 1}), corners, 3,
                     PieceUse::Overlap, out);
  return out;
}

Pieces circle(Vec2 centre, float radius) {
  Pieces out;
  shapes::addCircle({centre.x, centre.y}, radius, out);
  return out;
}

TEST(ShapeOverlap, AgreesWithBox2dsDistanceSearchOnTouchingAndNearlyTouchingPairs) {
  // Box2D's overlap test counts distances below this as touching, so the pair half of it apart
  // must still overlap.
  const float eps = 10.0f * b2_epsilon;
  struct Case {
    const char* what;
    Pieces a, b;
  } cases[] = {
      {"boxes sharing an edge", box({0, 0}, {0.5f, 0.5f}, 0), box({1, 0}, {0.5f, 0.5f}, 0)},
      {"boxes a hair apart", box({0, 0}, {0.5f, 0.5f}, 0),
       box({1 + eps * 0.5f, 0}, {0.5f, 0.5f}, 0)},
      {"boxes just apart", box({0, 0}, {0.5f, 0.5f}, 0), box({1.001f, 0}, {0.5f, 0.5f}, 0)},
      {"corner to corner, apart along the diagonal only", box({0, 0}, {0.5f, 0.5f}, 0),
       box({1.0005f, 1.0005f}, {0.5f, 0.5f}, 0)},
      {"a turned box whose corner reaches into a face", box({0, 0}, {0.5f, 0.5f}, 0),
       box({1.2f, 0}, {0.5f, 0.5f}, 45)},
      {"one box inside the other", box({0, 0}, {1, 1}, 10), box({0.1f, 0}, {0.2f, 0.2f}, 30)},
      {"a circle beside a corner, inside its face bands", box({0, 0}, {0.5f, 0.5f}, 0),
       circle({0.8f, 0.8f}, 0.4f)},
      {"a circle touching a face", box({0, 0}, {0.5f, 0.5f}, 0), circle({0.9f, 0}, 0.4f)},
      {"a circle centred inside", box({0, 0}, {0.5f, 0.5f}, 0), circle({0.1f, 0.1f}, 0.05f)},
      {"a circle before a box", circle({0, 0.9f}, 0.4f), box({0, 0}, {0.5f, 0.5f}, 0)},
      {"simulation skins", box({0, 0}, {0.5f, 0.5f}, 0, PieceUse::Simulation),
       box({1.019f, 0}, {0.5f, 0.5f}, 0, PieceUse::Simulation)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(c.a.empty());
    ASSERT_FALSE(c.b.empty());
    EXPECT_EQ(shapes::overlap(c.a, c.b), box2dOverlap(c.a, c.b));
  }
  // The loop checks only agreement; these lines pin the answers themselves. They go by position in
  // the table, so new cases belong at its end.
  EXPECT_TRUE(shapes::overlap(cases[0].a, cases[0].b)) << "touching counts as overlapping";
  EXPECT_FALSE(shapes::overlap(cases[2].a, cases[2].b));
  EXPECT_FALSE(shapes::overlap(cases[3].a, cases[3].b));
  // The circle's centre is 0.3 past the corner on both axes, about 0.424 away and beyond its
  // radius of 0.4, though on either axis alone the two overlap.
  EXPECT_FALSE(shapes::overlap(cases[6].a, cases[6].b)) << "a corner is further than its faces";
}

// Thousands of random boxes, triangles and circles crowded together, many at touching distance.
TEST(ShapeOverlap, AgreesWithBox2dsDistanceSearchOnRandomCrowds) {
  // A fixed seed gives the same sequence on each run, and the unsigned arithmetic wraps by
  // definition.
  uint32_t seed = 7;
  auto next = [&] {
    seed = seed * 1664525u + 1013904223u;
    // Dropping 8 bits leaves 24, which a float holds exactly, so the result is at least 0 and
    // stays below 1.
    return float(seed >> 8) / float(1u << 24);
  };
  auto shape = [&](int kind) {
    Vec2 at{next() * 2, next() * 2};
    switch (kind % 3) {
      case 0:
        return box(at, {0.1f + 0.5f * next(), 0.1f + 0.5f * next()}, next() * 360);
      case 1:
        return triangle(at, 0.1f + 0.5f * next(), next() * 360);
      default:
        return circle(at, 0.1f + 0.4f * next());
    }
  };
  int agreed = 0, overlapping = 0;
  for (int i = 0; i < 20000; ++i) {
    // Nine consecutive values of i go through all nine pairings of kinds: i = 5 sets a circle (5 %
    // 3 = 2) against a triangle (5 / 3 = 1).
    Pieces a = shape(i), b = shape(i / 3);
    bool ours = shapes::overlap(a, b), theirs = box2dOverlap(a, b);
    EXPECT_EQ(ours, theirs) << "pair " << i;
    agreed += ours == theirs;
    overlapping += theirs;
  }
  EXPECT_EQ(agreed, 20000);
  // Agreement would mean little if nearly all pairs gave the same answer, so both outcomes must
  // make up more than a tenth of the crowd.
  EXPECT_GT(overlapping, 2000);
  EXPECT_LT(overlapping, 18000);
}

}  // namespace
}  // namespace engine
