/*
 * Builds convex pieces from outlines and answers overlap, containment and bounds questions about
 * them. The add functions append to a caller's list and drop degenerate input; decompose() cuts a
 * general outline into convex parts small enough for addPolygon(). overlap() tests piece against
 * piece, settling the cheap cases itself and leaving close ones to Box2D. A piece's type says
 * which of its three shapes counts, and pieces compared with each other must be built in the same
 * frame, since no transform is applied later.
 */
#include "engine/physics/Shapes.h"

#include <algorithm>
#include <cmath>

namespace engine {

ShapePiece::ShapePiece() {
  // Box2D leaves these unset; pieces are copied whole.
  for (b2Vec2& v : polygon.m_vertices) v.SetZero();
  for (b2Vec2& n : polygon.m_normals) n.SetZero();
  capsule.m_vertex1.SetZero();
  capsule.m_vertex2.SetZero();
}

const b2Shape& ShapePiece::shape() const {
  switch (type) {
    case b2Shape::e_polygon:
      return polygon;
    case b2Shape::e_edge:
      return capsule;
    default:
      return circle;
  }
}

// The box includes the radius, so a polygon's skin and a capsule's round ends are covered. Corner
// 0 seeds the polygon case, which therefore needs at least one vertex.
b2AABB ShapePiece::aabb() const {
  b2AABB box;
  switch (type) {
    case b2Shape::e_polygon: {
      b2Vec2 lo = polygon.m_vertices[0], hi = lo;
      for (int i = 1; i < polygon.m_count; ++i) {
        lo = b2Min(lo, polygon.m_vertices[i]);
        hi = b2Max(hi, polygon.m_vertices[i]);
      }
      b2Vec2 r(polygon.m_radius, polygon.m_radius);
      box.lowerBound = lo - r;
      box.upperBound = hi + r;
      break;
    }
    case b2Shape::e_edge: {
      b2Vec2 r(capsule.m_radius, capsule.m_radius);
      box.lowerBound = b2Min(capsule.m_vertex1, capsule.m_vertex2) - r;
      box.upperBound = b2Max(capsule.m_vertex1, capsule.m_vertex2) + r;
      break;
    }
    default: {
      b2Vec2 r(circle.m_radius, circle.m_radius);
      box.lowerBound = circle.m_p - r;
      box.upperBound = circle.m_p + r;
    }
  }
  return box;
}

bool ShapePiece::contains(b2Vec2 p) const {
  switch (type) {
    case b2Shape::e_polygon:
      return polygon.TestPoint(b2Transform(b2Vec2_zero, b2Rot(0)), p);
    case b2Shape::e_edge: {
      b2Vec2 a = capsule.m_vertex1, d = capsule.m_vertex2 - a;
      float len2 = b2Dot(d, d);
      // Projects p onto the segment and clamps to its ends, which is what makes the ends round.
      // For a = (0,0), b = (4,0), p = (6,0), t is 24/16 = 1.5, clamped to 1, so p is measured from
      // (4,0). A zero-length segment takes t = 0 and acts as a circle around a.
      float t = len2 > 0 ? std::clamp(b2Dot(p - a, d) / len2, 0.0f, 1.0f) : 0.0f;
      b2Vec2 q = a + t * d;
      return b2DistanceSquared(p, q) <= capsule.m_radius * capsule.m_radius;
    }
    default:
      return b2DistanceSquared(p, circle.m_p) <= circle.m_radius * circle.m_radius;
  }
}

namespace {
bool near(b2Vec2 a, b2Vec2 b, float t) {
  return std::abs(a.x - b.x) <= t && std::abs(a.y - b.y) <= t;
}
bool near(float a, float b, float t) {
  return std::abs(a - b) <= t;
}
}  // namespace

bool ShapePiece::nearlyEquals(const ShapePiece& o, float t) const {
  if (type != o.type) return false;
  switch (type) {
    case b2Shape::e_polygon:
      if (polygon.m_count != o.polygon.m_count || !near(polygon.m_radius, o.polygon.m_radius, t))
        return false;
      // Vertices are compared by index, so the same outline started from another corner counts as
      // different. Normals follow from the vertices and need no test.
      for (int i = 0; i < polygon.m_count; ++i)
        if (!near(polygon.m_vertices[i], o.polygon.m_vertices[i], t)) return false;
      return true;
    case b2Shape::e_edge:
      return near(capsule.m_vertex1, o.capsule.m_vertex1, t) &&
             near(capsule.m_vertex2, o.capsule.m_vertex2, t) &&
             near(capsule.m_radius, o.capsule.m_radius, t);
    default:
      return near(circle.m_p, o.circle.m_p, t) && near(circle.m_radius, o.circle.m_radius, t);
  }
}

namespace shapes {
namespace {

// Positive when b lies counter-clockwise of a. The winding, convexity and side tests below all
// rest on this sign.
float cross(b2Vec2 a, b2Vec2 b) {
  return a.x * b.y - a.y * b.x;
}
float cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

// Fills a Box2D polygon from counter-clockwise convex points, without Box2D's hull step (which
// replaces anything it finds degenerate by a unit box).
bool fillPolygon(b2PolygonShape& s, const b2Vec2* pts, int n, PieceUse use) {
  // Drop near-duplicates and collinear points first; Box2D wants a strictly convex outline.
  b2Vec2 v[b2_maxPolygonVertices];
  int count = 0;
  // Edges shorter than this merge into one point. Simulation pieces use a coarser limit, tied to
  // Box2D's own slop, than exact overlap outlines.
  const float minEdge = use == PieceUse::Simulation ? 0.5f * b2_linearSlop : 1e-6f;
  for (int i = 0; i < n; ++i) {
    if (count > 0 && b2DistanceSquared(v[count - 1], pts[i]) < minEdge * minEdge) continue;
    v[count++] = pts[i];
  }
  while (count > 1 && b2DistanceSquared(v[count - 1], v[0]) < minEdge * minEdge) --count;
  // Removing a corner changes the turn at both its neighbours, so the scan starts again after each
  // removal.
  for (bool removed = true; removed && count >= 3;) {
    removed = false;
    for (int i = 0; i < count; ++i) {
      b2Vec2 p = v[(i + count - 1) % count], c = v[i], q = v[(i + 1) % count];
      b2Vec2 e1 = c - p, e2 = q - c;
      float turn = cross(e1, e2);  // a straight or reflex corner goes
      // The first test catches reflex and nearly zero turns. The second compares the squared sine
      // of the angle with 1e-14, so long edges with a tiny bend go as well, whatever the outline's
      // size.
      if (turn <= 1e-12f || turn * turn <= 1e-14f * e1.LengthSquared() * e2.LengthSquared()) {
        for (int k = i; k + 1 < count; ++k) v[k] = v[k + 1];
        --count;
        removed = true;
        break;
      }
    }
  }
  if (count < 3) return false;
  float area = 0;
  b2Vec2 centroid(0, 0);
  // Sums a fan of triangles from v[0], weighting each one's centre by its area. Working relative
  // to v[0] keeps precision for outlines far from the origin. A unit square gives two triangles of
  // 0.5 each, area 1 and centroid (0.5, 0.5).
  for (int i = 0; i < count; ++i) {
    b2Vec2 a = v[i] - v[0], b = v[(i + 1) % count] - v[0];
    float tri = 0.5f * cross(a, b);
    area += tri;
    centroid += (tri / 3.0f) * (a + b);
  }
  if (area <= 1e-9f) return false;
  s.m_count = count;
  for (int i = 0; i < count; ++i) {
    s.m_vertices[i] = v[i];
    b2Vec2 edge = v[(i + 1) % count] - v[i];
    // Turning a counter-clockwise edge to the right points outwards: the bottom edge (1,0) of a
    // square gives (0,-1).
    b2Vec2 nrm(edge.y, -edge.x);
    nrm.Normalize();
    s.m_normals[i] = nrm;
  }
  s.m_centroid = v[0] + (1.0f / area) * centroid;
  s.m_radius = use == PieceUse::Simulation ? b2_polygonRadius : 0.0f;
  return true;
}

bool segmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  float d1 = cross(b - a, c - a), d2 = cross(b - a, d - a);
  float d3 = cross(d - c, a - c), d4 = cross(d - c, b - c);
  // A proper crossing needs each segment's ends strictly on opposite sides of the other. The zero
  // cases after it add touching ends and collinear overlap, so mere contact also counts as
  // crossing.
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
    return true;
  auto onSeg = [](Vec2 p, Vec2 q, Vec2 r) {  // r on segment p–q, given collinear
    return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
           r.y <= std::max(p.y, q.y);
  };
  return (d1 == 0 && onSeg(a, b, c)) || (d2 == 0 && onSeg(a, b, d)) ||
         (d3 == 0 && onSeg(c, d, a)) || (d4 == 0 && onSeg(c, d, b));
}

// Needs a, b, c counter-clockwise. A point on the border counts as inside, so an ear with another
// corner on its edge is not clipped.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

}  // namespace

void addPolygon(const Affine2D& m, const Vec2* local, int count, PieceUse use, Pieces& out) {
  if (count < 3 || count > b2_maxPolygonVertices) return;
  b2Vec2 pts[b2_maxPolygonVertices];
  bool flipped = m.a * m.d - m.b * m.c < 0;  // a mirrored frame reverses the winding
  // fillPolygon() treats clockwise corners as reflex and would reject the piece, so a mirrored
  // frame fills the array backwards: of four points, local 0 lands in slot 3.
  for (int i = 0; i < count; ++i) pts[flipped ? count - 1 - i : i] = apply(m, local[i]);
  ShapePiece piece;
  piece.type = b2Shape::e_polygon;
  if (fillPolygon(piece.polygon, pts, count, use)) out.push_back(piece);
}

void addCircle(b2Vec2 centre, float radius, Pieces& out) {
  // Written as a negation so that a NaN radius is turned away too.
  if (!(radius > 1e-6f)) return;
  ShapePiece piece;
  piece.type = b2Shape::e_circle;
  piece.circle.m_p = centre;
  piece.circle.m_radius = radius;
  out.push_back(piece);
}

void addCapsule(b2Vec2 a, b2Vec2 b, float radius, PieceUse use, Pieces& out) {
  if (!(radius > 1e-6f)) return;
  b2Vec2 d = b - a;
  float len = d.Length();
  // The box's normal is divided by len below, so a capsule without length has to become a circle
  // first.
  if (len < 1e-6f) {
    addCircle(0.5f * (a + b), radius, out);
    return;
  }
  if (use == PieceUse::Overlap) {
    ShapePiece piece;
    piece.type = b2Shape::e_edge;
    piece.capsule.SetTwoSided(a, b);
    piece.capsule.m_radius = radius;
    out.push_back(piece);
    return;
  }
  // Box2D has no capsule and does not collide segments with each other: a box and two caps.
  b2Vec2 n(-d.y / len * radius, d.x / len * radius);
  // n is the segment's left-hand normal, as long as the radius, and this order is
  // counter-clockwise. With a = (0,0), b = (4,0) and radius 1, n is (0,1) and the box runs (0,-1),
  // (4,-1), (4,1), (0,1).
  b2Vec2 box[4] = {a - n, b - n, b + n, a + n};
  ShapePiece piece;
  piece.type = b2Shape::e_polygon;
  // A box too thin to keep is skipped, but both caps are still added.
  if (fillPolygon(piece.polygon, box, 4, use)) out.push_back(piece);
  addCircle(a, radius, out);
  addCircle(b, radius, out);
}

// Cleans the outline, checks it, then fans it if convex or clips ears if not. On failure `out` is
// empty and `why` holds the reason; on success `why` is left untouched.
bool decompose(const std::vector<Vec2>& input, std::vector<std::vector<Vec2>>& out,
               std::string& why) {
  out.clear();
  std::vector<Vec2> v;
  for (Vec2 p : input) {
    // Checked before anything else because comparisons with NaN are false and would let such a
    // point slip past the later tests.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
      why = "a point is not a finite number";
      return false;
    }
    if (v.empty() || (p - v.back()).sqrLength() > 1e-12f) v.push_back(p);
  }
  while (v.size() > 1 && (v.back() - v.front()).sqrLength() <= 1e-12f) v.pop_back();
  if (v.size() < 3) {
    why = "it has fewer than three distinct points";
    return false;
  }
  float area = 0;
  // The shoelace sum gives twice the area, signed by winding. The steps after it rely on
  // counter-clockwise order, so a negative sum reverses the points.
  for (size_t i = 0; i < v.size(); ++i) area += cross(v[i], v[(i + 1) % v.size()]);
  if (std::abs(area) < 1e-10f) {
    why = "its points enclose no area";
    return false;
  }
  if (area < 0) std::reverse(v.begin(), v.end());
  size_t n = v.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n; ++j) {
      // The first and last edges are neighbours as well; without this skip their shared corner
      // would be reported as a crossing.
      if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbours share a point
      if (segmentsCross(v[i], v[(i + 1) % n], v[j], v[(j + 1) % n])) {
        why = "its edges cross";
        return false;
      }
    }
  // Collinear points would make slivers.
  for (bool removed = true; removed && v.size() > 3;) {
    removed = false;
    for (size_t i = 0; i < v.size(); ++i) {
      Vec2 p = v[(i + v.size() - 1) % v.size()], c = v[i], q = v[(i + 1) % v.size()];
      // The limit grows with the two edge lengths, so it measures the angle rather than the size.
      // Taking the absolute value also removes corners that double straight back. The loop stops
      // at three points to leave a triangle.
      if (std::abs(cross(c - p, q - c)) <= 1e-9f * ((c - p).length() * (q - c).length()) + 1e-14f) {
        v.erase(v.begin() + long(i));
        removed = true;
        break;
      }
    }
  }
  // The removals above may have shortened v, so the count is taken again.
  n = v.size();
  bool convex = true;
  for (size_t i = 0; i < n && convex; ++i)
    convex = cross(v[i] - v[(i + n - 1) % n], v[(i + 1) % n] - v[i]) > 0;
  if (convex) {
    // Fan from the first point, at most b2_maxPolygonVertices a piece.
    for (size_t start = 1; start + 1 < n;) {
      // Each piece holds v[0] plus a run of corners, and the next run starts on the last corner
      // used, so neighbours share an edge and leave no gap. With 10 points and a limit of 8, the
      // pieces are 0 to 7, then 0, 7, 8, 9.
      size_t end = std::min(start + b2_maxPolygonVertices - 2, n - 1);
      std::vector<Vec2> piece{v[0]};
      for (size_t k = start; k <= end; ++k) piece.push_back(v[k]);
      out.push_back(std::move(piece));
      start = end;
    }
    return true;
  }
  // Ear clipping: triangles are convex pieces.
  std::vector<Vec2> rest = v;
  // Each pass removes one corner and starts over on the smaller outline, so the loop ends either
  // at a triangle or at a pass that clips nothing.
  while (rest.size() > 3) {
    size_t m = rest.size();
    bool clipped = false;
    for (size_t i = 0; i < m; ++i) {
      Vec2 a = rest[(i + m - 1) % m], b = rest[i], c = rest[(i + 1) % m];
      float turn = cross(b - a, c - b);
      // The positive dot product means the path carries on forwards; a corner that doubles back is
      // not treated as straight here.
      if (std::abs(turn) <= 1e-9f * ((b - a).length() * (c - b).length()) + 1e-14f &&
          (b - a).x * (c - b).x + (b - a).y * (c - b).y > 0) {
        rest.erase(rest.begin() + long(i));  // a straight corner left by earlier clips
        clipped = true;
        break;
      }
      if (turn <= 0) continue;  // reflex corner
      bool empty = true;
      for (size_t k = 0; k < m && empty; ++k) {
        // The ear's own corners lie on its border, which inTriangle() counts as inside, so testing
        // them would reject every ear.
        if (k == i || k == (i + 1) % m || k == (i + m - 1) % m) continue;
        if (inTriangle(rest[k], a, b, c)) empty = false;
      }
      if (!empty) continue;
      out.push_back({a, b, c});
      rest.erase(rest.begin() + long(i));
      clipped = true;
      break;
    }
    // Without a clip the next pass would be identical and the loop endless. The triangles found so
    // far are dropped so the caller never gets part of a shape.
    if (!clipped) {
      why = "it could not be split into convex pieces";
      out.clear();
      return false;
    }
  }
  out.push_back(rest);
  return true;
}

namespace {

// Box2D's overlap test is a distance search (GJK): shapes overlap when their distance, less
// both skins, is under 10 epsilon. Separating axes settle most pairs far more cheaply; only a
// pair within `kUnsure` of that threshold goes to the search, so the answer stays Box2D's.
constexpr float kReach = 10.0f * b2_epsilon;
constexpr float kUnsure = 1e-4f;
enum class Verdict { Apart, Touch, Unsure };

Verdict judge(float distance, float reach) {
  if (distance > reach + kUnsure) return Verdict::Apart;
  if (distance < reach - kUnsure) return Verdict::Touch;
  return Verdict::Unsure;
}

// The largest separation of `b`'s vertices from one of `a`'s faces; it stops at the first
// face whose separation passes `enough`.
float faceSeparation(const b2PolygonShape& a, const b2PolygonShape& b, float enough) {
  float best = -b2_maxFloat;
  for (int i = 0; i < a.m_count; ++i) {
    b2Vec2 n = a.m_normals[i], v = a.m_vertices[i];
    float least = b2_maxFloat;
    // The vertex of b lying deepest behind this face gives the signed gap along its normal; a
    // positive value means the face's line separates the two.
    for (int j = 0; j < b.m_count; ++j) least = std::min(least, b2Dot(n, b.m_vertices[j] - v));
    if (least > enough) return least;
    best = std::max(best, least);
  }
  return best;
}

Verdict polygons(const b2PolygonShape& a, const b2PolygonShape& b) {
  float reach = a.m_radius + b.m_radius + kReach;
  // Their distance is at least any face's separation; a negative one on every axis means
  // the polygons cross.
  float sep = faceSeparation(a, b, reach + kUnsure);
  // The other polygon's faces are tried only if these did not already prove a gap, as either set
  // can hold the separating axis.
  if (sep <= reach + kUnsure) sep = std::max(sep, faceSeparation(b, a, reach + kUnsure));
  if (sep > reach + kUnsure) return Verdict::Apart;
  // A small positive separation proves nothing, because it is only a lower bound. Squares whose
  // corners are 0.01 apart in both x and y show 0.01 here but are about 0.014 apart, so that case
  // goes to the full search.
  if (sep < -kUnsure) return Verdict::Touch;
  return Verdict::Unsure;
}

// The distance from the circle's centre to the polygon (0 inside), found as Box2D's own
// polygon–circle contact finds it: the face the centre stands out of most, then its ends.
Verdict polygonCircle(const b2PolygonShape& p, const b2CircleShape& c) {
  float reach = p.m_radius + c.m_radius + kReach;
  int face = 0;
  float sep = -b2_maxFloat;
  for (int i = 0; i < p.m_count; ++i) {
    float s = b2Dot(p.m_normals[i], c.m_p - p.m_vertices[i]);
    if (s > sep) sep = s, face = i;
  }
  if (sep <= 0) return Verdict::Touch;  // the centre is inside
  b2Vec2 v1 = p.m_vertices[face], v2 = p.m_vertices[face + 1 < p.m_count ? face + 1 : 0];
  float distance = sep;
  // Past either end of the face the nearest point is a corner, not the face's line. For a unit
  // square at the origin and a centre at (2,3), the top face stands 2 away, but the corner (1,1)
  // is about 2.24 away.
  if (b2Dot(c.m_p - v1, v2 - v1) <= 0)
    distance = b2Distance(c.m_p, v1);
  else if (b2Dot(c.m_p - v2, v1 - v2) <= 0)
    distance = b2Distance(c.m_p, v2);
  return judge(distance, reach);
}

Verdict quick(const ShapePiece& a, const ShapePiece& b) {
  using T = b2Shape::Type;
  T ta = a.type, tb = b.type;
  if (ta == T::e_polygon && tb == T::e_polygon) return polygons(a.polygon, b.polygon);
  if (ta == T::e_polygon && tb == T::e_circle) return polygonCircle(a.polygon, b.circle);
  if (ta == T::e_circle && tb == T::e_polygon) return polygonCircle(b.polygon, a.circle);
  // Pairs with a capsule have no shortcut and go to Box2D.
  return Verdict::Unsure;
}

}  // namespace

// The first touching pair settles the answer, and an empty list on either side gives false.
bool overlap(const Pieces& a, const Pieces& b) {
  static const b2Transform identity(b2Vec2_zero, b2Rot(0));
  for (const ShapePiece& pa : a)
    for (const ShapePiece& pb : b) {
      if (pa.type == b2Shape::e_circle && pb.type == b2Shape::e_circle) {
        // What b2TestOverlap finds for two circles, without the general distance search.
        float reach = pa.circle.m_radius + pb.circle.m_radius + kReach;
        if (b2DistanceSquared(pa.circle.m_p, pb.circle.m_p) < reach * reach) return true;
        continue;
      }
      switch (quick(pa, pb)) {
        case Verdict::Touch:
          return true;
        case Verdict::Apart:
          // This continues the loop over b's pieces, not the switch. An unsure pair that Box2D
          // finds apart also moves on to the next one.
          continue;
        case Verdict::Unsure:
          if (b2TestOverlap(&pa.shape(), 0, &pb.shape(), 0, identity, identity)) return true;
      }
    }
  return false;
}

bool contains(const Pieces& p, b2Vec2 point) {
  for (const ShapePiece& s : p)
    if (s.contains(point)) return true;
  return false;
}

bool bounds(const Pieces& p, b2AABB& out) {
  // `out` is not written when there is no piece, so callers must check the result before using it.
  if (p.empty()) return false;
  out = p[0].aabb();
  for (size_t i = 1; i < p.size(); ++i) out.Combine(p[i].aabb());
  return true;
}

bool nearlyEqual(const Pieces& a, const Pieces& b, float tolerance) {
  if (a.size() != b.size()) return false;
  // Pieces are matched by position; the same pieces in another order are not equal.
  for (size_t i = 0; i < a.size(); ++i)
    if (!a[i].nearlyEquals(b[i], tolerance)) return false;
  return true;
}

}  // namespace shapes
}  // namespace engine
