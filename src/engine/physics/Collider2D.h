#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct Affine2D;
struct ShapePiece;
enum class PieceUse;
class Rigidbody2D;

// The numbers a collider's outline is made from, as its shapeKey lists them. A key is listed
// again over the numbers it holds and tells whether the same ones came (as many, each ==);
// it holds the new ones afterwards.
class ShapeKey {
 public:
  void restart() {
    next_ = 0;
    same_ = true;
  }
  void add(std::initializer_list<float> numbers) {
    if (next_ + numbers.size() <= numbers_.size()) {
      float* held = numbers_.data() + next_;
      bool same = same_;
      for (float v : numbers) {
        same &= *held == v;
        *held++ = v;
      }
      same_ = same;
      next_ += numbers.size();
    } else {
      for (float v : numbers) grow(v);
    }
  }
  void add(float v) { add({v}); }

  // Ends a listing: whether it gave the numbers held before it.
  bool finish() {
    if (next_ != numbers_.size()) {
      numbers_.resize(next_);
      same_ = false;
    }
    return same_;
  }
  const std::vector<float>& numbers() const { return numbers_; }

 private:
  void grow(float v) {
    if (next_ < numbers_.size()) {
      same_ &= numbers_[next_] == v;
      numbers_[next_] = v;
    } else {
      numbers_.push_back(v);
      same_ = false;
    }
    ++next_;
  }

  std::vector<float> numbers_;
  size_t next_ = 0;
  bool same_ = true;
};

// A 2D outline on an object. It follows the object's world transform (position, rotation,
// scale) and takes part in triggers, pointer presses and, when solid, the Box2D simulation:
// on the nearest Rigidbody2D of its object or ancestors, or else on a kinematic body of its
// own that moves with the transform. Switch it off with setEnabled(false).
class Collider2D : public Component {
  SPRUCE_COMPONENT(Collider2D, Component)

  Vec2 offset;  // in the object's local frame
  bool isTrigger = false;

  // The world box around the outline (x, y at the lower-left corner); an empty box at the
  // object's position when the outline is empty.
  Rect bounds() const;
  // Whether the outline, where the transform puts it now, holds the world point. Geometry
  // only: the enabled and active flags are not looked at.
  bool overlapPoint(Vec2 worldPoint) const;
  // The body that simulates this collider (own object first, then ancestors), or null.
  Rigidbody2D* attachedRigidbody() const;
  // Whether this collider and `other` touch now (PhysicsSystem::isTouching).
  bool isTouching(const Collider2D& other) const;

  void awake() override;
  void fields(Fields& f) override;

  // Engine internals: appends the outline mapped through `m` (this object's local frame to
  // the frame wanted) as convex pieces.
  virtual void buildPieces(const Affine2D& m, PieceUse use, std::vector<ShapePiece>& out) const = 0;
  // Engine internals: lists every number the outline is made from (offset, sizes, points),
  // so an outline whose numbers and pose are as before need not be made again.
  virtual void shapeKey(ShapeKey& out) const { out.add({offset.x, offset.y}); }
};

class BoxCollider2D : public Collider2D {
  SPRUCE_COMPONENT(BoxCollider2D, Collider2D)

  Vec2 size{1, 1};

  void fields(Fields& f) override;
  void buildPieces(const Affine2D& m, PieceUse use, std::vector<ShapePiece>& out) const override;
  void shapeKey(ShapeKey& out) const override {
    Super::shapeKey(out);
    out.add({size.x, size.y});
  }
};

class CircleCollider2D : public Collider2D {
  SPRUCE_COMPONENT(CircleCollider2D, Collider2D)

  float radius = 0.5f;

  void fields(Fields& f) override;
  void buildPieces(const Affine2D& m, PieceUse use, std::vector<ShapePiece>& out) const override;
  void shapeKey(ShapeKey& out) const override {
    Super::shapeKey(out);
    out.add(radius);
  }
};

// Any simple outline (convex or not, either winding); split into convex pieces when needed.
class PolygonCollider2D : public Collider2D {
  SPRUCE_COMPONENT(PolygonCollider2D, Collider2D)

  std::vector<Vec2> points;

  void fields(Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void buildPieces(const Affine2D& m, PieceUse use, std::vector<ShapePiece>& out) const override;
  void shapeKey(ShapeKey& out) const override {
    Super::shapeKey(out);
    for (Vec2 p : points) out.add({p.x, p.y});
  }

 private:
  void refreshPieces() const;
  mutable std::vector<Vec2> splitFrom_;  // the points the cached split was made from
  mutable std::vector<std::vector<Vec2>> convex_;
  mutable bool splitDone_ = false;
  mutable bool reported_ = false;
};

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

// A stadium of `size`: along y (Vertical) its width is the diameter, and the other way round.
class CapsuleCollider2D : public Collider2D {
  SPRUCE_COMPONENT(CapsuleCollider2D, Collider2D)

  Vec2 size{0.5f, 1};
  CapsuleDirection2D direction = CapsuleDirection2D::Vertical;

  void fields(Fields& f) override;
  void buildPieces(const Affine2D& m, PieceUse use, std::vector<ShapePiece>& out) const override;
  void shapeKey(ShapeKey& out) const override {
    Super::shapeKey(out);
    out.add({size.x, size.y, float(direction)});
  }
};

// 3D colliders seen from the camera: their outline on the x/y plane.
class BoxCollider : public Collider2D {
  SPRUCE_COMPONENT(BoxCollider, Collider2D)

  Vec3 center;
  Vec3 size{1, 1, 1};

  void fields(Fields& f) override;
  void buildPieces(const Affine2D& m, PieceUse use, std::vector<ShapePiece>& out) const override;
  void shapeKey(ShapeKey& out) const override {
    Super::shapeKey(out);
    out.add({center.x, center.y, center.z, size.x, size.y, size.z});
  }
};

class SphereCollider : public Collider2D {
  SPRUCE_COMPONENT(SphereCollider, Collider2D)

  Vec3 center;
  float radius = 0.5f;

  void fields(Fields& f) override;
  void buildPieces(const Affine2D& m, PieceUse use, std::vector<ShapePiece>& out) const override;
  void shapeKey(ShapeKey& out) const override {
    Super::shapeKey(out);
    out.add({center.x, center.y, center.z, radius});
  }
};

}  // namespace engine
