#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A 2D affine pose with a z depth: world = parent world × translate × rotate(z) × scale.
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx; y' = b x + d y + ty
  float z = 0, sz = 1;                               // depth and its scale
  Vec3 apply(Vec3 p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, z + p.z * sz};
  }
  Vec3 applyVector(Vec3 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y, v.z * sz}; }
  Affine2D operator*(const Affine2D& m) const;
  Affine2D inverse() const;
  static Affine2D trs(Vec3 p, float degrees, Vec3 s);
};

class Transform : public Component {
  SPRUCE_COMPONENT(Transform, Component)

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) {
    localPosition_ = p;
    markMoved();
  }
  float localRotationZ() const { return localRotationZ_; }  // degrees
  void setLocalRotationZ(float deg) {
    localRotationZ_ = deg;
    markMoved();
  }
  Vec3 localEulerAngles() const { return {0, 0, Quat::normalizeAngle(localRotationZ_)}; }
  void setLocalEulerAngles(Vec3 e) { setLocalRotationZ(e.z); }
  Quat localRotation() const { return Quat::fromEulerZ(localRotationZ_); }
  void setLocalRotation(Quat q) { setLocalRotationZ(q.eulerZ()); }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) {
    localScale_ = s;
    markMoved();
  }

  Vec3 position() const {
    Transform* p = parent();
    return p ? p->localToWorld().apply(localPosition_) : localPosition_;
  }
  void setPosition(Vec3 p);
  // World rotation in degrees: the parent's plus the local one (kept with the world pose).
  float rotationZ() const {
    if (worldDirty_) refreshWorld();
    return worldRotationZ_;
  }
  void setRotationZ(float deg);
  Vec3 eulerAngles() const { return {0, 0, Quat::normalizeAngle(rotationZ())}; }
  void setEulerAngles(Vec3 e) { setRotationZ(e.z); }
  Quat rotation() const { return Quat::fromEulerZ(rotationZ()); }
  void setRotation(Quat q) { setRotationZ(q.eulerZ()); }
  Vec3 lossyScale() const;

  // Kept from the last call until this transform, an ancestor or the parent changes.
  Affine2D localToWorld() const {
    if (worldDirty_) refreshWorld();
    return world_;
  }
  // Changes each time the world pose above is worked out anew: while it stays, so does the pose.
  uint64_t worldVersion() const {
    if (worldDirty_) refreshWorld();
    return worldVersion_;
  }
  Affine2D worldToLocal() const { return localToWorld().inverse(); }
  Vec3 transformPoint(Vec3 local) const { return localToWorld().apply(local); }
  Vec3 inverseTransformPoint(Vec3 world) const { return worldToLocal().apply(world); }
  Vec3 transformVector(Vec3 v) const { return localToWorld().applyVector(v); }
  Vec3 right() const;
  Vec3 up() const;

  Transform* parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
  }
  void setParent(Transform* p, bool worldPositionStays = true);
  size_t childCount() const;
  Transform* getChild(size_t i) const;
  int siblingIndex() const;

  void fields(Fields& f) override;

  // Engine internals: the pose of this transform or of its place in the tree changed, so the
  // cached world poses of it and of every descendant are stale. A stale transform's
  // descendants are all stale already, which ends the walk there.
  void markMoved() {
    if (!worldDirty_) markSubtreeMoved();
  }

 private:
  void markSubtreeMoved();
  void refreshWorld() const;

  Vec3 localPosition_;
  float localRotationZ_ = 0;
  Vec3 localScale_{1, 1, 1};
  mutable Affine2D world_;
  mutable float worldRotationZ_ = 0;
  mutable uint64_t worldVersion_ = 0;
  mutable bool worldDirty_ = true;
};

}  // namespace engine
