#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// The 2D physics of a world (module order 10). At each fixed step:
//  1. bodies and colliders are brought up to date with their transforms. A solid collider
//     without a Rigidbody2D rides a kinematic body whose velocity is set from its transform's
//     change since the last step, so a collider moved from code pushes dynamic bodies (a jump
//     further than Box2D moves a body in one step, 2 units or a quarter turn, is a teleport).
//     While the world has no dynamic body these colliders are left out of Box2D altogether;
//  2. Box2D steps the world by the fixed delta;
//  3. dynamic (and kinematic) bodies write their pose back to their transforms, and collision
//     enter/exit go out for the touching collider pairs Box2D found;
//  4. the trigger pass (the engine's own, as Box2D's contacts need a dynamic body): every
//     overlapping pair of enabled colliders on active objects where at least one is a trigger,
//     whatever their bodies, except parts of one object or one body, gets enter once, stay each
//     later step, exit once, on every component of both objects (and of the object of the body
//     carrying each), enabled or not. Broad phase: sweep and prune over the world boxes, only
//     for colliders that changed; narrow phase: b2TestOverlap on the world outlines.
// Switching a collider on inside another gives enter at the next step; switching it off,
// deactivating it, or asking for its destroy before a step gives exit at that step. A collider
// destroyed with no step between (asked for in update, say) ends its pairs at its destroy, at
// the end of the frame: the surviving sides get exit then, while the collider can still be
// read, and nothing touches it afterwards.
class PhysicsSystem : public System {
 public:
  PhysicsSystem();
  explicit PhysicsSystem(World& world);
  ~PhysicsSystem() override;

  static PhysicsSystem& of(World& world);

  void fixedStep() override;
  void onComponentDestroyed(Component& c) override;

  Vec2 gravity() const;
  void setGravity(Vec2 g);

  // Enabled colliders on active objects whose outline holds the world point, where their
  // transforms put them now, in the order they were first woken.
  std::vector<Collider2D*> overlapPoint(Vec2 worldPoint) const;
  // Colliders switched on, on active objects, in the order they were first woken.
  std::vector<Collider2D*> activeColliders() const;
  // Trigger pairs overlapping after the last step (for tests and tools).
  size_t triggerPairCount() const;
  // Whether `a` and `b` touch now, as the last fixed step found them: an overlapping pair of
  // which one is a trigger, or two solid colliders in contact in the simulation. False when
  // either is switched off, on an inactive object or being destroyed (whatever the last step
  // saw), for a collider with itself, and for parts of one object or body, which never pair.
  bool isTouching(const Collider2D& a, const Collider2D& b) const;

  // Engine internals: colliders and bodies announce themselves when first woken.
  void add(Collider2D& c);
  void add(Rigidbody2D& rb);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
