/*
 * Turns each collider's fields into convex pieces, which serve both geometry queries and the
 * physics step. A collider becomes known to PhysicsSystem in awake; from then on the system calls
 * buildPieces with a frame of its choice, while bounds and overlapPoint call it with the current
 * world transform and keep nothing. The box and round kinds share two helpers, and the polygon
 * caches its convex split because that depends on its points alone.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "engine/physics/EnumField.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/Shapes.h"

namespace engine {

SPRUCE_REGISTER(Collider2D)
SPRUCE_REGISTER(BoxCollider2D)
SPRUCE_REGISTER(CircleCollider2D)
SPRUCE_REGISTER(PolygonCollider2D)
SPRUCE_REGISTER(CapsuleCollider2D)
SPRUCE_REGISTER(BoxCollider)
SPRUCE_REGISTER(SphereCollider)

namespace {

void addBox(const Affine2D& m, Vec2 centre, Vec2 size, PieceUse use, Pieces& out) {
  // A negative size gives the same box as a positive one: size (-2, 1) has half extents 1 and 0.5,
  // and the corners keep their counter-clockwise order.
  float hx = std::abs(size.x) * 0.5f, hy = std::abs(size.y) * 0.5f;
  Vec2 pts[4] = {centre + Vec2(-hx, -hy), centre + Vec2(hx, -hy), centre + Vec2(hx, hy),
                 centre + Vec2(-hx, hy)};
  shapes::addPolygon(m, pts, 4, use, out);
}

void addRound(const Affine2D& m, Vec2 centre, float radius, Pieces& out) {
  // A circle stays a circle under uneven scale and takes the larger factor: radius 0.5 at scale
  // (2, 1) becomes 1.
  float scale = std::max(shapes::axisX(m), shapes::axisY(m));
  shapes::addCircle(shapes::apply(m, centre), std::abs(radius) * scale, out);
}

}  // namespace

// --- Collider2D ------------------------------------------------------------------------------

void Collider2D::awake() {
  PhysicsSystem::of(world()).add(*this);
}

void Collider2D::fields(Fields& f) {
  Super::fields(f);
  f("offset", offset);
  f("isTrigger", isTrigger);
}

Rect Collider2D::bounds() const {
  Pieces pieces;
  buildPieces(transform().localToWorld(), PieceUse::Overlap, pieces);
  b2AABB box;
  if (!shapes::bounds(pieces, box)) {
    Vec3 p = transform().position();
    return {p.x, p.y, 0, 0};
  }
  return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
          box.upperBound.y - box.lowerBound.y};
}

bool Collider2D::overlapPoint(Vec2 p) const {
  Pieces pieces;
  buildPieces(transform().localToWorld(), PieceUse::Overlap, pieces);
  return shapes::contains(pieces, shapes::toB2(p));
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  return gameObject().getComponentInParent<Rigidbody2D>();
}

bool Collider2D::isTouching(const Collider2D& other) const {
  // Answers from the pairs recorded by the last fixed step, so a move made since then does not
  // show yet.
  return PhysicsSystem::of(world()).isTouching(*this, other);
}

// --- Shapes ----------------------------------------------------------------------------------

void BoxCollider2D::fields(Fields& f) {
  Super::fields(f);
  f("size", size);
}

void BoxCollider2D::buildPieces(const Affine2D& m, PieceUse use, Pieces& out) const {
  addBox(m, offset, size, use, out);
}

void CircleCollider2D::fields(Fields& f) {
  Super::fields(f);
  f("radius", radius);
}

void CircleCollider2D::buildPieces(const Affine2D& m, PieceUse, Pieces& out) const {
  addRound(m, offset, radius, out);
}

void PolygonCollider2D::fields(Fields& f) {
  Super::fields(f);
  f("points", points);
}

void PolygonCollider2D::refreshPieces() const {
  // Compared by value, so points edited in place are noticed. The flag tells an empty outline
  // already tried from one never split. A failed split is remembered too and not retried until the
  // points change.
  if (splitDone_ && splitFrom_ == points) return;
  splitFrom_ = points;
  splitDone_ = true;
  std::string why;
  if (!shapes::decompose(points, convex_, why) && !reported_) {
    // Logged once per collider; it keeps no shape until its points are fixed.
    reported_ = true;
    Log::warning("PolygonCollider2D on '" + gameObject().name + "': the outline is not usable (" +
                 why + "); the collider has no shape");
  }
}

void PolygonCollider2D::validate(std::vector<std::string>& problems) const {
  // Splits into a local list, leaving the cache and the one-time warning untouched.
  std::vector<std::vector<Vec2>> pieces;
  std::string why;
  if (!shapes::decompose(points, pieces, why)) problems.push_back("points: " + why);
}

void PolygonCollider2D::buildPieces(const Affine2D& m, PieceUse use, Pieces& out) const {
  refreshPieces();
  // Each convex piece must fit this buffer. The offset is added before the mapping, so it turns
  // and scales with the object.
  Vec2 pts[b2_maxPolygonVertices];
  for (const auto& piece : convex_) {
    for (size_t i = 0; i < piece.size(); ++i) pts[i] = piece[i] + offset;
    shapes::addPolygon(m, pts, int(piece.size()), use, out);
  }
}

void CapsuleCollider2D::fields(Fields& f) {
  Super::fields(f);
  f("size", size);
  static const std::pair<const char*, CapsuleDirection2D> names[] = {
      {"Vertical", CapsuleDirection2D::Vertical}, {"Horizontal", CapsuleDirection2D::Horizontal}};
  enumField(f, "direction", direction, names);
}

void CapsuleCollider2D::buildPieces(const Affine2D& m, PieceUse use, Pieces& out) const {
  // The size is scaled first, as the sprite under it is; then the round ends are cut from the
  // long side.
  bool vertical = direction == CapsuleDirection2D::Vertical;
  float sx = shapes::axisX(m), sy = shapes::axisY(m);
  float across = vertical ? std::abs(size.x) * sx : std::abs(size.y) * sy;
  float along = vertical ? std::abs(size.y) * sy : std::abs(size.x) * sx;
  float radius = across * 0.5f;
  // Size (0.5, 1) upright at scale 1 gives radius 0.25 and half 0.25. When the long side is
  // shorter than the diameter, as with (2, 1), half stops at 0 and the radius stays 1.
  float half = std::max(0.0f, along * 0.5f - radius);
  b2Vec2 centre = shapes::apply(m, offset);
  // Only the direction is taken from the matrix, since half already includes the scale. An axis
  // scaled to nothing has no direction, so no piece is added.
  b2Vec2 axis = vertical ? b2Vec2(m.c, m.d) : b2Vec2(m.a, m.b);
  if (axis.Normalize() < 1e-9f) return;
  shapes::addCapsule(centre - half * axis, centre + half * axis, radius, use, out);
}

void BoxCollider::fields(Fields& f) {
  Super::fields(f);
  f("center", center);
  f("size", size);
}

void BoxCollider::buildPieces(const Affine2D& m, PieceUse use, Pieces& out) const {
  // Both displacements add up and z is dropped: offset (1, 0) with center (0, 2, 5) puts the box
  // at (1, 2).
  addBox(m, offset + center.xy(), size.xy(), use, out);
}

void SphereCollider::fields(Fields& f) {
  Super::fields(f);
  f("center", center);
  f("radius", radius);
}

void SphereCollider::buildPieces(const Affine2D& m, PieceUse, Pieces& out) const {
  addRound(m, offset + center.xy(), radius, out);
}

}  // namespace engine
