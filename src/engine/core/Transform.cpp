/*
 * Composes and inverts 2D affine poses and keeps each transform's world pose cached. Setters write
 * local values and mark the subtree stale; the next read that needs the cache calls refreshWorld,
 * which brings stale ancestors up to date first. World setters convert to local values through the
 * parent.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

SPRUCE_REGISTER(Transform)

Affine2D Affine2D::operator*(const Affine2D& m) const {
  // The product applies m first, then this pose: with this at (10,0) turned 90 degrees and m at
  // (1,0), the result sits at (10,1).
  Affine2D r;
  r.a = a * m.a + c * m.b;
  r.b = b * m.a + d * m.b;
  r.c = a * m.c + c * m.d;
  r.d = b * m.c + d * m.d;
  r.tx = a * m.tx + c * m.ty + tx;
  r.ty = b * m.tx + d * m.ty + ty;
  r.z = z + m.z * sz;
  r.sz = sz * m.sz;
  return r;
}

Affine2D Affine2D::inverse() const {
  Affine2D r;
  float det = a * d - b * c;
  // A zero scale would divide by zero. The floor keeps the factor finite, though the result then
  // no longer undoes the pose.
  if (std::abs(det) < 1e-12f) det = det < 0 ? -1e-12f : 1e-12f;
  float inv = 1.0f / det;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  float isz = std::abs(sz) < 1e-12f ? 1e12f : 1.0f / sz;
  r.sz = isz;
  r.z = -z * isz;
  return r;
}

Affine2D Affine2D::trs(Vec3 p, float degrees, Vec3 s) {
  float rad = degrees * kDeg2Rad;
  float cs = std::cos(rad), sn = std::sin(rad);
  Affine2D m;
  m.a = cs * s.x;
  m.b = sn * s.x;
  m.c = -sn * s.y;
  m.d = cs * s.y;
  m.tx = p.x;
  m.ty = p.y;
  m.z = p.z;
  m.sz = s.z;
  return m;
}

void Transform::refreshWorld() const {
  Affine2D local = Affine2D::trs(localPosition_, localRotationZ_, localScale_);
  if (Transform* p = parent()) {
    world_ = p->localToWorld() * local;
    // localToWorld has to run before this, as it refreshes the parent's worldRotationZ_. The sum
    // is not wrapped: 350 plus 20 stays 370.
    worldRotationZ_ = p->worldRotationZ_ + localRotationZ_;
  } else {
    world_ = local;
    worldRotationZ_ = localRotationZ_;
  }
  worldDirty_ = false;
  ++worldVersion_;
}

void Transform::markSubtreeMoved() {
  worldDirty_ = true;
  for (GameObject* child : gameObject().children()) child->transform().markMoved();
}

void Transform::setPosition(Vec3 pos) {
  Transform* p = parent();
  setLocalPosition(p ? p->worldToLocal().apply(pos) : pos);
}

void Transform::setRotationZ(float deg) {
  Transform* p = parent();
  setLocalRotationZ(p ? deg - p->rotationZ() : deg);
}

Vec3 Transform::lossyScale() const {
  Transform* p = parent();
  // Multiplied per axis with rotation ignored, so an unscaled child turned 90 degrees under scale
  // (2,1,1) still reports (2,1,1).
  return p ? Vec3::scale(p->lossyScale(), localScale_) : localScale_;
}

Vec3 Transform::right() const {
  // Built from the angle alone, so a negative scale does not flip the direction.
  float r = rotationZ() * kDeg2Rad;
  return {std::cos(r), std::sin(r), 0};
}

Vec3 Transform::up() const {
  float r = rotationZ() * kDeg2Rad;
  return {-std::sin(r), std::cos(r), 0};
}

void Transform::setParent(Transform* p, bool worldPositionStays) {
  gameObject().setParent(p ? &p->gameObject() : nullptr, worldPositionStays);
}

size_t Transform::childCount() const {
  return gameObject().children().size();
}

Transform* Transform::getChild(size_t i) const {
  auto& ch = gameObject().children();
  return i < ch.size() ? &ch[i]->transform() : nullptr;
}

int Transform::siblingIndex() const {
  return gameObject().siblingIndex();
}

}  // namespace engine
