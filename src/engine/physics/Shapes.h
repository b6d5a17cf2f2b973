#pragma once
// Convex pieces that collider outlines are made of, in whatever frame they were built for
// (the world for the trigger pass and the pointer, a body's frame for Box2D fixtures).
// Engine-internal: game code talks to colliders, never to these.

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

// Why a piece is built: overlap tests want exact outlines (no skin, a capsule as one rounded
// segment); the simulation wants Box2D's polygon skin and shapes that collide with each other
// (a capsule as a box and two circles).
enum class PieceUse { Overlap, Simulation };

struct ShapePiece {
  ShapePiece();
  b2Shape::Type type = b2Shape::e_circle;
  b2PolygonShape polygon;
  b2CircleShape circle;
  b2EdgeShape capsule;  // a segment with a radius

  const b2Shape& shape() const;
  b2AABB aabb() const;
  bool contains(b2Vec2 p) const;
  // Same kind and every number within `tolerance` (fixtures are rebuilt only on a real change).
  bool nearlyEquals(const ShapePiece& o, float tolerance) const;
};

using Pieces = std::vector<ShapePiece>;

namespace shapes {

inline b2Vec2 toB2(Vec2 v) {
  return {v.x, v.y};
}
inline b2Vec2 apply(const Affine2D& m, Vec2 p) {
  return {m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty};
}
// Length of the frame's x and y axes (the scale a circle or capsule picks up).
inline float axisX(const Affine2D& m) {
  return std::sqrt(m.a * m.a + m.b * m.b);
}
inline float axisY(const Affine2D& m) {
  return std::sqrt(m.c * m.c + m.d * m.d);
}

// Appends a convex polygon given in local points (counter-clockwise in the local frame) mapped
// through `m`. Degenerate results (zero scale, slivers) are dropped.
void addPolygon(const Affine2D& m, const Vec2* local, int count, PieceUse use, Pieces& out);
void addCircle(b2Vec2 centre, float radius, Pieces& out);
// A stadium: the segment a–b swept by `radius`.
void addCapsule(b2Vec2 a, b2Vec2 b, float radius, PieceUse use, Pieces& out);

// Splits a simple polygon (either winding) into convex pieces of at most
// b2_maxPolygonVertices, counter-clockwise. False, with a reason, for outlines that are not
// simple polygons (too few points, no area, crossing edges).
bool decompose(const std::vector<Vec2>& points, std::vector<std::vector<Vec2>>& out,
               std::string& why);

bool overlap(const Pieces& a, const Pieces& b);
bool contains(const Pieces& p, b2Vec2 point);
// False when there is no piece.
bool bounds(const Pieces& p, b2AABB& out);
bool nearlyEqual(const Pieces& a, const Pieces& b, float tolerance);

}  // namespace shapes
}  // namespace engine
