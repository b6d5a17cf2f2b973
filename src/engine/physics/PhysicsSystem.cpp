#include "engine/physics/PhysicsSystem.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/Shapes.h"
#include "engine/platform/Modules.h"

namespace engine {
namespace {

// Fixtures are rebuilt only when a collider's outline really changed in its body's frame;
// float noise from re-deriving that frame every step must not count as a change.
constexpr float kGeometryTolerance = 1e-4f;
constexpr float kPositionTolerance = 1e-5f;
constexpr float kAngleToleranceDeg = 1e-3f;
// A body-less collider that moved less than this in a step is taken as standing still.
constexpr float kStillDistance = 1e-6f;
constexpr float kStillAngle = 1e-6f;
constexpr float kFriction = 0.4f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

struct Pose {
  b2Vec2 p;
  float deg;  // as the transform reads it (rotationZ)
  float rad() const { return deg * kDeg2Rad; }
};

Pose poseOf(const Transform& t) {
  Vec3 p = t.position();
  return {{p.x, p.y}, t.rotationZ()};
}

Affine2D inverseOf(const Pose& pose) {
  return Affine2D::trs({pose.p.x, pose.p.y, 0}, pose.deg, {1, 1, 1}).inverse();
}

b2BodyType toB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}

inline bool isLive(const Component& c) {
  return c.isActiveAndEnabled() && !c.isDestroying();
}

struct BodyEntry {
  Rigidbody2D* rb = nullptr;
  b2Body* body = nullptr;
  Vec2 writtenPos;  // the pose the body last had on the transform
  float writtenDeg = 0;
  bool placed = false;
  bool massDirty = true;
  float appliedMass = -1;
};

struct ColliderEntry {
  Collider2D* collider = nullptr;
  uint64_t order = 0;             // the component's creation order: pairs and callbacks go by it
  BodyEntry* attached = nullptr;  // the Rigidbody2D that carries it (as of its last live step)
  // What `attached` was found under: the world's hierarchy version and the system's body
  // version (it is looked for again when either moved on).
  uint64_t attachedHierarchy = ~uint64_t(0), attachedBodies = ~uint64_t(0);
  // Trigger pass (as of the last pass).
  bool inPass = false;
  bool inSweep = false;
  bool trigger = false;
  bool changed = false;  // its outline, flag or body changed in this pass
  BodyEntry* passAttached = nullptr;
  Pieces world;
  b2AABB aabb;
  Affine2D worldFrom;                        // the pose `world` was made under
  uint64_t worldFromVersion = ~uint64_t(0);  // the transform's world version then, if a number
  ShapeKey passShape;  // the collider's shape numbers as of its last live pass
  // Simulation (solid colliders only).
  b2Body* fixtureBody = nullptr;  // the body its fixtures were made for (even if none came out)
  BodyEntry* fixtureOwner = nullptr;
  std::vector<b2Fixture*> fixtures;
  Pieces bodyLocal;
  Affine2D bodyLocalFrom;             // the frame `bodyLocal` was made under
  std::vector<float> bodyLocalShape;  // and the collider's shape numbers then
  ShapeKey stepShape;                 // its shape numbers as of its last solid step
  bool stepShapeIsBodyLocal = false;  // stepShape's numbers == bodyLocalShape
  // The collider's frame in its body as last worked out, and what it was worked out from.
  bool frameKnown = false;
  Pose frameBodyPose;
  Affine2D frameColliderPose;
  Affine2D frame;
  b2Body* ownBody = nullptr;  // the kinematic body of a collider without a Rigidbody2D
  bool ownPlaced = false;     // ownBody stands where the transform was at the last step
};

struct Pair {
  ColliderEntry* a;  // a->order < b->order
  ColliderEntry* b;
  uint64_t first, second;  // their orders, so sorting and merging read no collider
};

bool samePose(const Affine2D& x, const Affine2D& y) {
  return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty &&
         x.z == y.z && x.sz == y.sz;
}

// Whether an outline made from `shape` under `now` lies within half the geometry tolerance of
// the one made under `then`: every outline point is the frame applied to a point no further
// out than the sum of the shape's numbers, so the frames' largest difference bounds the move.
bool withinHalfTolerance(const Affine2D& now, const Affine2D& then,
                         const std::vector<float>& shape) {
  float reach = 0;
  for (float v : shape) reach += std::abs(v);
  float linear = std::max({std::abs(now.a - then.a), std::abs(now.b - then.b),
                           std::abs(now.c - then.c), std::abs(now.d - then.d)});
  float moved = std::max(std::abs(now.tx - then.tx), std::abs(now.ty - then.ty));
  return 2.0f * reach * linear + moved < 0.5f * kGeometryTolerance;
}

bool pairLess(const Pair& x, const Pair& y) {
  if (x.first != y.first) return x.first < y.first;
  return x.second < y.second;
}

Pair ordered(ColliderEntry* x, ColliderEntry* y) {
  return x->order < y->order ? Pair{x, y, x->order, y->order} : Pair{y, x, y->order, x->order};
}

// A physics callback and the ClassInfo::Hook bit of the classes that have their own: the
// others' is Component's empty one, which need not be called.
struct Hook {
  void (Component::*call)(Collider2D&);
  unsigned bit;
};
constexpr Hook kTriggerEnter{&Component::onTriggerEnter2D, ClassInfo::kTriggerEnter};
constexpr Hook kTriggerStay{&Component::onTriggerStay2D, ClassInfo::kTriggerStay};
constexpr Hook kTriggerExit{&Component::onTriggerExit2D, ClassInfo::kTriggerExit};
constexpr Hook kCollisionEnter{&Component::onCollisionEnter2D, ClassInfo::kCollisionEnter};
constexpr Hook kCollisionExit{&Component::onCollisionExit2D, ClassInfo::kCollisionExit};

void callObject(GameObject& go, Collider2D& other, Hook hook, bool skipDying) {
  if (!(go.componentHooks() & hook.bit)) return;
  // By index: a callback may add components to the object.
  for (size_t i = 0; i < go.components().size(); ++i) {
    Component* c = go.components()[i].get();
    if (!(c->classHooks() & hook.bit)) continue;
    if (skipDying && c->isDestroying()) continue;
    (c->*hook.call)(other);
  }
}

// One side of a pair: the collider's object, and the object of the body carrying it.
void callSide(const ColliderEntry& self, Collider2D& other, Hook hook, bool skipDying) {
  GameObject& go = self.collider->gameObject();
  callObject(go, other, hook, skipDying);
  if (self.attached && &self.attached->rb->gameObject() != &go)
    callObject(self.attached->rb->gameObject(), other, hook, skipDying);
}

void callPair(const Pair& p, Hook hook, bool skipDying) {
  callSide(*p.a, *p.b->collider, hook, skipDying);
  callSide(*p.b, *p.a->collider, hook, skipDying);
}

}  // namespace

struct PhysicsSystem::Impl : b2ContactListener {
  World* world;
  b2World b2w{b2Vec2(0.0f, -9.81f)};
  std::vector<ColliderEntry*> sweepOrder;  // in the pass, by the lower edge on sweepAxis
  // What the sweep reads of a collider, kept together so rejecting a candidate touches no
  // collider: its box along the sweep axis (lo, hi) and across it, and the pair filters.
  struct SweepItem {
    float lo, hi, acrossLo, acrossHi;
    bool changed, trigger;
    const BodyEntry* body;
    const GameObject* object;
    ColliderEntry* e;
  };
  std::vector<SweepItem> items;
  std::vector<float> los, acrossLos, acrossHis;  // items' numbers, for the inner loop
  int sweepAxis = 1;  // the game's view is tall: things spread out along y
  std::vector<std::unique_ptr<ColliderEntry>> colliders;  // in the order they were woken
  std::unordered_map<const Component*, ColliderEntry*> colliderOf;
  std::vector<std::unique_ptr<BodyEntry>> bodies;
  std::unordered_map<const Component*, BodyEntry*> bodyOf;
  uint64_t bodiesVersion = 0;      // changes as bodies come and go
  std::vector<Pair> triggerPairs;  // sorted by pairLess
  std::vector<Pair> nextPairs, exits, enters, stays;
  Pieces scratch;

  struct ContactEvent {
    ColliderEntry* a;
    ColliderEntry* b;
    int delta;
  };
  struct Touch {
    Pair pair;
    int count = 0;
  };
  std::vector<ContactEvent> contactEvents;
  std::map<std::pair<uint64_t, uint64_t>, Touch> touching;

  explicit Impl(World& w) : world(&w) { b2w.SetContactListener(this); }
  ~Impl() override {
    b2w.SetContactListener(nullptr);
    for (auto& b : bodies) b->rb->setBox2dBody(nullptr);
  }

  // Box2D reports contacts while it steps or while fixtures go; they are counted per collider
  // pair (a collider may be several fixtures) and delivered afterwards.
  void BeginContact(b2Contact* c) override { record(c, +1); }
  void EndContact(b2Contact* c) override { record(c, -1); }
  void record(b2Contact* c, int delta) {
    auto* a = reinterpret_cast<ColliderEntry*>(c->GetFixtureA()->GetUserData().pointer);
    auto* b = reinterpret_cast<ColliderEntry*>(c->GetFixtureB()->GetUserData().pointer);
    if (a && b && a != b) contactEvents.push_back({a, b, delta});
  }

  BodyEntry* entryOf(Rigidbody2D* rb) {
    auto it = bodyOf.find(rb);
    return it == bodyOf.end() ? nullptr : it->second;
  }

  // The body carrying a live collider changes only with the objects' components and parents
  // or with the bodies the system knows.
  void refreshAttached(ColliderEntry& e) {
    uint64_t hierarchy = world->hierarchyVersion();
    if (e.attachedHierarchy == hierarchy && e.attachedBodies == bodiesVersion) return;
    e.attached = bodies.empty() ? nullptr : entryOf(e.collider->attachedRigidbody());
    e.attachedHierarchy = hierarchy;
    e.attachedBodies = bodiesVersion;
  }

  // --- Simulation -----------------------------------------------------------------------

  // Returns how many dynamic bodies take part in this step.
  int syncBodies() {
    int dynamic = 0;
    for (auto& bp : bodies) {
      BodyEntry& b = *bp;
      Rigidbody2D& rb = *b.rb;
      if (!isLive(rb)) {
        if (b.body->IsEnabled()) b.body->SetEnabled(false);
        b.placed = false;
        continue;
      }
      if (!b.body->IsEnabled()) b.body->SetEnabled(true);
      b2BodyType type = toB2(rb.bodyType);
      dynamic += type == b2_dynamicBody;
      if (b.body->GetType() != type) {
        b.body->SetType(type);
        b.massDirty = true;
      }
      if (b.body->GetGravityScale() != rb.gravityScale) b.body->SetGravityScale(rb.gravityScale);
      if (b.body->IsFixedRotation() != rb.freezeRotation) {
        b.body->SetFixedRotation(rb.freezeRotation);
        b.massDirty = true;
      }
      // Code that moved the transform puts the body there.
      Pose pose = poseOf(rb.transform());
      if (!b.placed || std::abs(pose.p.x - b.writtenPos.x) > kPositionTolerance ||
          std::abs(pose.p.y - b.writtenPos.y) > kPositionTolerance ||
          std::abs(pose.deg - b.writtenDeg) > kAngleToleranceDeg) {
        b.body->SetTransform(pose.p, pose.rad());
        b.body->SetAwake(true);
        b.placed = true;
        b.writtenPos = {pose.p.x, pose.p.y};
        b.writtenDeg = pose.deg;
      }
    }
    return dynamic;
  }

  void destroyFixtures(ColliderEntry& e) {
    if (e.fixtureBody) {
      for (b2Fixture* f : e.fixtures) e.fixtureBody->DestroyFixture(f);
      if (e.fixtureOwner) e.fixtureOwner->massDirty = true;
    }
    e.fixtures.clear();
    e.fixtureBody = nullptr;
    e.fixtureOwner = nullptr;
    e.bodyLocal.clear();
  }

  void createFixtures(ColliderEntry& e, b2Body* body, BodyEntry* owner, const Pieces& pieces) {
    e.fixtureBody = body;
    e.fixtureOwner = owner;
    e.bodyLocal = pieces;
    for (const ShapePiece& piece : e.bodyLocal) {
      b2FixtureDef fd;
      fd.shape = &piece.shape();
      fd.density = 1;
      fd.friction = kFriction;
      fd.restitution = 0;
      fd.userData.pointer = reinterpret_cast<uintptr_t>(&e);
      e.fixtures.push_back(body->CreateFixture(&fd));
    }
    if (owner) owner->massDirty = true;
  }

  // `anyDynamic`: colliders without a body only matter to Box2D when there is a dynamic body
  // for them to push; until then they cost it nothing (most scenes have none).
  void syncColliders(float dt, bool anyDynamic) {
    for (size_t i = 0; i < colliders.size(); ++i) {
      ColliderEntry& e = *colliders[i];
      Collider2D& c = *e.collider;
      bool live = isLive(c);
      // The last body it had stays known while it is off, for the exit it gets.
      if (live) refreshAttached(e);
      if (!live || c.isTrigger) {
        // Triggers never reach Box2D: the engine's own pass handles them.
        destroyFixtures(e);
        if (e.ownBody) {
          e.ownBody->SetLinearVelocity(b2Vec2_zero);
          e.ownBody->SetAngularVelocity(0);
        }
        e.ownPlaced = false;
        continue;
      }
      Pose pose;
      b2Body* target;
      if (e.attached) {
        pose = poseOf(e.attached->rb->transform());
        target = e.attached->body;
        e.ownPlaced = false;
      } else {
        if (!anyDynamic) {
          if (e.ownBody && e.ownPlaced) {
            e.ownBody->SetLinearVelocity(b2Vec2_zero);
            e.ownBody->SetAngularVelocity(0);
          }
          e.ownPlaced = false;  // placed afresh, without a sweep, once a dynamic body comes
          continue;
        }
        pose = poseOf(c.transform());
        if (!e.ownBody) {
          b2BodyDef def;
          def.type = b2_kinematicBody;
          def.position = pose.p;
          def.angle = pose.rad();
          e.ownBody = b2w.CreateBody(&def);
          e.ownPlaced = true;
        }
        target = e.ownBody;
      }
      // The collider's frame in its body, from the body's pose and the collider's own.
      const Affine2D colliderPose = c.transform().localToWorld();
      if (!e.frameKnown || pose.p.x != e.frameBodyPose.p.x || pose.p.y != e.frameBodyPose.p.y ||
          pose.deg != e.frameBodyPose.deg || !samePose(colliderPose, e.frameColliderPose)) {
        e.frame = inverseOf(pose) * colliderPose;
        e.frameBodyPose = pose;
        e.frameColliderPose = colliderPose;
        e.frameKnown = true;
      }
      const Affine2D& frame = e.frame;
      e.stepShape.restart();
      c.shapeKey(e.stepShape);
      if (!e.stepShape.finish()) e.stepShapeIsBodyLocal = e.stepShape.numbers() == e.bodyLocalShape;
      const std::vector<float>& shape = e.stepShape.numbers();
      if (e.fixtureBody != target || !e.stepShapeIsBodyLocal ||
          !withinHalfTolerance(frame, e.bodyLocalFrom, shape)) {
        scratch.clear();
        c.buildPieces(frame, PieceUse::Simulation, scratch);
        if (e.fixtureBody != target ||
            !shapes::nearlyEqual(scratch, e.bodyLocal, kGeometryTolerance)) {
          destroyFixtures(e);
          createFixtures(e, target, e.attached, scratch);
          e.bodyLocalFrom = frame;
          e.bodyLocalShape = shape;
          e.stepShapeIsBodyLocal = true;
        }
      }
      if (e.attached) continue;
      b2Body* body = e.ownBody;
      b2Vec2 d = pose.p - body->GetPosition();
      float da = std::remainder(pose.rad() - body->GetAngle(), 2.0f * kPi);
      // Switched on again, turned solid, or moved further than Box2D lets a body go in one
      // step: it appears where it is, without sweeping there.
      if (!e.ownPlaced || d.LengthSquared() > b2_maxTranslationSquared ||
          std::abs(da) > b2_maxRotation) {
        body->SetTransform(pose.p, pose.rad());
        body->SetLinearVelocity(b2Vec2_zero);
        body->SetAngularVelocity(0);
        e.ownPlaced = true;
        continue;
      }
      if (!body->GetContactList()) {
        // No dynamic body near (Box2D makes contacts only with those, from when their boxes
        // come close): it is put there directly, and costs Box2D no island of its own.
        if (d.LengthSquared() > kStillDistance * kStillDistance || std::abs(da) > kStillAngle)
          body->SetTransform(pose.p, pose.rad());
        if (body->GetLinearVelocity() != b2Vec2_zero) body->SetLinearVelocity(b2Vec2_zero);
        if (body->GetAngularVelocity() != 0) body->SetAngularVelocity(0);
        continue;
      }
      // Kinematic: the velocity that carries the body to the transform's pose in one step.
      b2Vec2 v =
          d.LengthSquared() > kStillDistance * kStillDistance ? (1.0f / dt) * d : b2Vec2_zero;
      float w = std::abs(da) > kStillAngle ? da / dt : 0.0f;
      if (v != body->GetLinearVelocity()) body->SetLinearVelocity(v);
      if (w != body->GetAngularVelocity()) body->SetAngularVelocity(w);
    }
  }

  void applyMasses() {
    for (auto& bp : bodies) {
      BodyEntry& b = *bp;
      if (!b.body->IsEnabled() || b.body->GetType() != b2_dynamicBody) continue;
      float mass = std::max(b.rb->mass, 1e-4f);
      if (!b.massDirty && mass == b.appliedMass) continue;
      b.body->ResetMassData();
      b2MassData md;
      b.body->GetMassData(&md);
      if (md.mass > 0) {
        md.I *= mass / md.mass;
      } else {
        md.center = b2Vec2_zero;
        md.I = 0;
      }
      md.mass = mass;
      b.body->SetMassData(&md);
      b.appliedMass = mass;
      b.massDirty = false;
    }
  }

  void writeBack() {
    for (auto& bp : bodies) {
      BodyEntry& b = *bp;
      if (!b.body->IsEnabled() || b.body->GetType() == b2_staticBody || !b.body->IsAwake())
        continue;
      Transform& t = b.rb->transform();
      b2Vec2 p = b.body->GetPosition();
      t.setPosition({p.x, p.y, t.position().z});
      t.setRotationZ(b.body->GetAngle() * kRad2Deg);
      Pose now = poseOf(t);
      b.writtenPos = {now.p.x, now.p.y};
      b.writtenDeg = now.deg;
    }
  }

  // Turns the counted contact changes into collision enter and exit, per collider pair.
  void flushContacts(bool inDestroy) {
    if (contactEvents.empty()) return;
    std::vector<ContactEvent> events;
    events.swap(contactEvents);
    struct Change {
      std::pair<uint64_t, uint64_t> key;
      int before;
    };
    std::vector<Change> changes;
    for (const ContactEvent& ev : events) {
      Pair p = ordered(ev.a, ev.b);
      std::pair<uint64_t, uint64_t> key{p.first, p.second};
      auto [it, fresh] = touching.try_emplace(key, Touch{p, 0});
      if (std::none_of(changes.begin(), changes.end(),
                       [&](const Change& c) { return c.key == key; }))
        changes.push_back({key, it->second.count});
      it->second.count += ev.delta;
    }
    for (const Change& ch : changes) {
      auto it = touching.find(ch.key);
      Pair p = it->second.pair;
      int after = it->second.count;
      if (after <= 0) touching.erase(it);
      if (ch.before <= 0 && after > 0)
        callPair(p, kCollisionEnter, inDestroy);
      else if (ch.before > 0 && after <= 0)
        callPair(p, kCollisionExit, inDestroy);
    }
  }

  // --- Triggers ---------------------------------------------------------------------------

  void leavePass(ColliderEntry& e) {
    e.inPass = false;
    e.world.clear();
  }

  // Rebuilds the world outlines; only colliders whose outline, trigger flag or body changed
  // look for partners again. Returns whether any did.
  bool updateOutlines() {
    bool any = false;
    for (size_t i = 0; i < colliders.size(); ++i) {
      ColliderEntry& e = *colliders[i];
      Collider2D& c = *e.collider;
      e.changed = false;
      if (!isLive(c)) {
        leavePass(e);
        continue;
      }
      const Transform& t = c.transform();
      const uint64_t version = t.worldVersion();
      bool samePlace = version == e.worldFromVersion || samePose(t.localToWorld(), e.worldFrom);
      e.passShape.restart();
      c.shapeKey(e.passShape);
      bool sameShape = e.passShape.finish();
      if (e.inPass && e.trigger == c.isTrigger && e.passAttached == e.attached && samePlace &&
          sameShape) {
        e.worldFromVersion = version;  // the pose is the one the outline was made under
        continue;                      // the same numbers make the same outline
      }
      const Affine2D pose = t.localToWorld();
      e.worldFrom = pose;
      // A pose with a NaN in it is never the same as before, whatever its version.
      e.worldFromVersion = samePose(pose, pose) ? version : ~uint64_t(0);
      scratch.clear();
      c.buildPieces(pose, PieceUse::Overlap, scratch);
      b2AABB box;
      if (!shapes::bounds(scratch, box)) {
        leavePass(e);
        continue;
      }
      e.changed = !e.inPass || e.trigger != c.isTrigger || e.passAttached != e.attached ||
                  !shapes::nearlyEqual(scratch, e.world, 0.0f);
      if (!e.changed) continue;
      any = true;
      e.trigger = c.isTrigger;
      e.passAttached = e.attached;
      e.world.swap(scratch);
      e.aabb = box;
      e.inPass = true;
    }
    return any;
  }

  // Broad phase: sweep and prune along the axis the colliders spread over most. The order is
  // kept from step to step, so re-sorting is nearly free while things move a little.
  void sweepPairs() {
    std::erase_if(sweepOrder, [](ColliderEntry* e) {
      e->inSweep = e->inPass;
      return !e->inPass;
    });
    for (auto& c : colliders)
      if (c->inPass && !c->inSweep) {
        c->inSweep = true;
        sweepOrder.push_back(c.get());
      }
    float mean[2] = {0, 0}, sq[2] = {0, 0};
    for (ColliderEntry* e : sweepOrder) {
      b2Vec2 c = e->aabb.GetCenter();
      mean[0] += c.x, mean[1] += c.y, sq[0] += c.x * c.x, sq[1] += c.y * c.y;
    }
    items.clear();
    if (sweepOrder.size() < 2) return;
    float n = float(sweepOrder.size());
    float var[2] = {sq[0] / n - mean[0] * mean[0] / (n * n),
                    sq[1] / n - mean[1] * mean[1] / (n * n)};
    int axis = sweepAxis;
    if (var[1 - axis] > 2.0f * var[axis]) axis = 1 - axis;  // some hysteresis
    for (ColliderEntry* e : sweepOrder) {
      const b2AABB& b = e->aabb;
      SweepItem it;
      it.lo = axis ? b.lowerBound.y : b.lowerBound.x;
      it.hi = axis ? b.upperBound.y : b.upperBound.x;
      it.acrossLo = axis ? b.lowerBound.x : b.lowerBound.y;
      it.acrossHi = axis ? b.upperBound.x : b.upperBound.y;
      it.changed = e->changed;
      it.trigger = e->trigger;
      it.body = e->attached;
      it.object = &e->collider->gameObject();
      it.e = e;
      items.push_back(it);
    }
    auto byLow = [](const SweepItem& a, const SweepItem& b) { return a.lo < b.lo; };
    if (axis != sweepAxis) {
      sweepAxis = axis;
      std::sort(items.begin(), items.end(), byLow);
    } else {
      // Insertion sort, as the order is nearly right already; a shuffled one (a scene just
      // loaded, things thrown about) goes to a full sort instead.
      size_t swaps = 0, limit = 8 * items.size();
      for (size_t i = 1; i < items.size() && swaps <= limit; ++i)
        for (size_t j = i; j > 0 && items[j].lo < items[j - 1].lo; --j, ++swaps)
          std::swap(items[j], items[j - 1]);
      if (swaps > limit) std::sort(items.begin(), items.end(), byLow);
    }
    for (size_t i = 0; i < items.size(); ++i) sweepOrder[i] = items[i].e;

    // Boxes overlap (touching counts) when they meet both along the axis and across it; along
    // it, b starts at or after a, so it meets a while it starts no later than a ends. The
    // numbers the inner loop reads sit in arrays of their own.
    const size_t count = items.size();
    los.resize(count);
    acrossLos.resize(count);
    acrossHis.resize(count);
    for (size_t i = 0; i < count; ++i) {
      los[i] = items[i].lo;
      acrossLos[i] = items[i].acrossLo;
      acrossHis[i] = items[i].acrossHi;
    }
    for (size_t i = 0; i < count; ++i) {
      const SweepItem& a = items[i];
      const float hi = a.hi, acrossLo = a.acrossLo, acrossHi = a.acrossHi;
      for (size_t j = i + 1; j < count && los[j] <= hi; ++j) {
        if (acrossLos[j] > acrossHi || acrossLo > acrossHis[j]) continue;
        const SweepItem& b = items[j];
        if (!a.changed && !b.changed) continue;  // carried over from the last pass
        if (!a.trigger && !b.trigger) continue;
        if (a.body && a.body == b.body) continue;  // parts of one body
        if (a.object == b.object) continue;
        if (shapes::overlap(a.e->world, b.e->world)) nextPairs.push_back(ordered(a.e, b.e));
      }
    }
  }

  void triggerPass() {
    bool any = updateOutlines();
    // Pairs of two unchanged colliders overlap as they did; the changed ones are tested again.
    nextPairs.clear();
    for (const Pair& p : triggerPairs)
      if (p.a->inPass && p.b->inPass && !p.a->changed && !p.b->changed) nextPairs.push_back(p);
    exits.clear();
    enters.clear();
    stays.clear();
    if (!any && nextPairs.size() == triggerPairs.size()) {
      // Nothing changed and every pair is still in the pass: they all stay, in their order.
      stays = nextPairs;
      for (const Pair& p : stays) callPair(p, kTriggerStay, false);
      return;
    }
    if (any) sweepPairs();
    std::sort(nextPairs.begin(), nextPairs.end(), pairLess);
    size_t i = 0, j = 0;
    while (i < triggerPairs.size() || j < nextPairs.size()) {
      if (j == nextPairs.size() ||
          (i < triggerPairs.size() && pairLess(triggerPairs[i], nextPairs[j])))
        exits.push_back(triggerPairs[i++]);
      else if (i == triggerPairs.size() || pairLess(nextPairs[j], triggerPairs[i]))
        enters.push_back(nextPairs[j++]);
      else {
        stays.push_back(nextPairs[j++]);
        ++i;
      }
    }
    triggerPairs.swap(nextPairs);
    // Exits first, so a handler that moves from one target to another sees it leave the first.
    for (const Pair& p : exits) callPair(p, kTriggerExit, false);
    for (const Pair& p : enters) callPair(p, kTriggerEnter, false);
    for (const Pair& p : stays) callPair(p, kTriggerStay, false);
  }

  // --- Destroys ---------------------------------------------------------------------------

  void colliderDestroyed(ColliderEntry* e) {
    destroyFixtures(*e);
    flushContacts(true);
    if (e->ownBody) b2w.DestroyBody(e->ownBody);
    e->ownBody = nullptr;
    std::erase(sweepOrder, e);
    std::vector<Pair> ended;
    std::erase_if(triggerPairs, [&](const Pair& p) {
      if (p.a != e && p.b != e) return false;
      ended.push_back(p);
      return true;
    });
    std::erase_if(touching,
                  [&](const auto& kv) { return kv.second.pair.a == e || kv.second.pair.b == e; });
    // The doomed collider is still whole here; only the sides that live on hear of it.
    for (const Pair& p : ended) callPair(p, kTriggerExit, true);
    colliderOf.erase(e->collider);
    std::erase_if(colliders, [&](const std::unique_ptr<ColliderEntry>& c) { return c.get() == e; });
  }

  void bodyDestroyed(BodyEntry* b) {
    // Box2D takes the body's fixtures with it; the colliders on it make new ones next step.
    for (auto& c : colliders) {
      if (c->fixtureOwner == b) {
        c->fixtures.clear();
        c->fixtureBody = nullptr;
        c->fixtureOwner = nullptr;
        c->bodyLocal.clear();
      }
      if (c->attached == b || c->passAttached == b) {
        // Parts of this body may pair with each other from now on: test them afresh.
        c->attached = nullptr;
        c->passAttached = nullptr;
        leavePass(*c);
      }
    }
    b2w.DestroyBody(b->body);
    flushContacts(true);
    b->rb->setBox2dBody(nullptr);
    bodyOf.erase(b->rb);
    ++bodiesVersion;
    std::erase_if(bodies, [&](const std::unique_ptr<BodyEntry>& x) { return x.get() == b; });
  }
};

PhysicsSystem::PhysicsSystem() : PhysicsSystem(World::get()) {}
PhysicsSystem::PhysicsSystem(World& world) : impl_(std::make_unique<Impl>(world)) {}
PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem& PhysicsSystem::of(World& world) {
  return world.ensureSystem<PhysicsSystem>(world);
}

void PhysicsSystem::fixedStep() {
  Impl& m = *impl_;
  float dt = m.world->time().fixedDeltaTime;
  int dynamic = m.syncBodies();
  m.syncColliders(dt, dynamic > 0);
  m.applyMasses();
  m.b2w.Step(dt, kVelocityIterations, kPositionIterations);
  m.writeBack();
  m.flushContacts(false);
  m.triggerPass();
}

void PhysicsSystem::onComponentDestroyed(Component& c) {
  Impl& m = *impl_;
  if (auto it = m.colliderOf.find(&c); it != m.colliderOf.end())
    m.colliderDestroyed(it->second);
  else if (auto bt = m.bodyOf.find(&c); bt != m.bodyOf.end())
    m.bodyDestroyed(bt->second);
}

Vec2 PhysicsSystem::gravity() const {
  b2Vec2 g = impl_->b2w.GetGravity();
  return {g.x, g.y};
}

void PhysicsSystem::setGravity(Vec2 g) {
  impl_->b2w.SetGravity({g.x, g.y});
}

std::vector<Collider2D*> PhysicsSystem::overlapPoint(Vec2 p) const {
  std::vector<Collider2D*> out;
  for (auto& e : impl_->colliders)
    if (isLive(*e->collider) && e->collider->overlapPoint(p)) out.push_back(e->collider);
  return out;
}

std::vector<Collider2D*> PhysicsSystem::activeColliders() const {
  std::vector<Collider2D*> out;
  for (auto& e : impl_->colliders)
    if (isLive(*e->collider)) out.push_back(e->collider);
  return out;
}

size_t PhysicsSystem::triggerPairCount() const {
  return impl_->triggerPairs.size();
}

bool PhysicsSystem::isTouching(const Collider2D& a, const Collider2D& b) const {
  const Impl& m = *impl_;
  if (&a == &b || !isLive(a) || !isLive(b)) return false;
  auto ia = m.colliderOf.find(&a), ib = m.colliderOf.find(&b);
  if (ia == m.colliderOf.end() || ib == m.colliderOf.end()) return false;
  Pair p = ordered(ia->second, ib->second);
  if (std::binary_search(m.triggerPairs.begin(), m.triggerPairs.end(), p, pairLess)) return true;
  auto t = m.touching.find({p.first, p.second});
  return t != m.touching.end() && t->second.count > 0;
}

void PhysicsSystem::add(Collider2D& c) {
  Impl& m = *impl_;
  if (m.colliderOf.count(&c)) return;
  auto e = std::make_unique<ColliderEntry>();
  e->collider = &c;
  e->order = c.creationOrder();
  m.colliderOf[&c] = e.get();
  m.colliders.push_back(std::move(e));
}

void PhysicsSystem::add(Rigidbody2D& rb) {
  Impl& m = *impl_;
  if (m.bodyOf.count(&rb)) return;
  auto b = std::make_unique<BodyEntry>();
  b->rb = &rb;
  Pose pose = poseOf(rb.transform());
  b2BodyDef def;
  def.type = toB2(rb.bodyType);
  def.position = pose.p;
  def.angle = pose.rad();
  def.gravityScale = rb.gravityScale;
  def.fixedRotation = rb.freezeRotation;
  def.linearVelocity = {rb.velocity().x, rb.velocity().y};
  def.angularVelocity = rb.angularVelocity() * kDeg2Rad;
  b->body = m.b2w.CreateBody(&def);
  b->placed = true;
  b->writtenPos = {pose.p.x, pose.p.y};
  b->writtenDeg = pose.deg;
  rb.setBox2dBody(b->body);
  m.bodyOf[&rb] = b.get();
  ++m.bodiesVersion;
  m.bodies.push_back(std::move(b));
}

static detail::ModuleRegistrar physicsModule(10, "physics",
                                             [](World& w) { w.ensureSystem<PhysicsSystem>(w); });

}  // namespace engine
