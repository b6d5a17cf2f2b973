/*
 * Turns the primary pointer's state into onPointerDown, onPointerDrag and onPointerUp calls on the
 * components of one picked object. pointerPhase drives it once per call: a press converts the
 * pointer to a world point, picks a collider there and stores the object, the collider and the
 * receivers. Later drags and the release replay that stored list without picking again, so the
 * three must be set and cleared together.
 */
#include "engine/physics/PointerSystem.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Input.h"
#include "engine/platform/Modules.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// The renderer a collider is ranked by: the topmost enabled one on its object, else on the
// nearest ancestor that has one.
const Renderer* rankingRenderer(const GameObject& go) {
  for (const GameObject* g = &go; g; g = g->parent()) {
    const Renderer* top = nullptr;
    // A disabled or dying renderer leaves top null, so the search goes on to the parent instead of
    // stopping here.
    for (Renderer* r : g->getComponents<Renderer>())
      if (r->isActiveAndEnabled() && !r->isDestroying() &&
          (!top || Renderer::drawsBefore(*top, *r)))
        top = r;
    if (top) return top;
  }
  return nullptr;
}

// True when a is picked before b.
bool above(const Collider2D& a, const Renderer* ra, const Collider2D& b, const Renderer* rb) {
  // Colliders that share one ancestor's renderer have ra == rb and drop through to creation order.
  if (ra && rb && ra != rb) return Renderer::drawsBefore(*rb, *ra);
  if ((ra == nullptr) != (rb == nullptr)) return ra != nullptr;
  return a.creationOrder() > b.creationOrder();
}

}  // namespace

PointerSystem::PointerSystem() : PointerSystem(World::get()) {}
PointerSystem::PointerSystem(World& world) : world_(&world) {}

PointerSystem& PointerSystem::of(World& world) {
  return world.ensureSystem<PointerSystem>(world);
}

Collider2D* PointerSystem::pressedCollider() const {
  // The cast holds because press() stores nothing but a Collider2D in this reference.
  return pressed_ ? static_cast<Collider2D*>(pressedCollider_.get()) : nullptr;
}

Collider2D* PointerSystem::pick(Vec2 p) const {
  Collider2D* best = nullptr;
  const Renderer* bestRenderer = nullptr;
  for (Collider2D* c : PhysicsSystem::of(*world_).overlapPoint(p)) {
    const Renderer* r = rankingRenderer(c->gameObject());
    if (!best || above(*c, r, *best, bestRenderer)) {
      best = c;
      bestRenderer = r;
    }
  }
  return best;
}

Vec3 PointerSystem::pointerWorld(float depth) const {
  Vec2 px = world_->ensureSystem<Input>().position();
  if (Camera* cam = Camera::main()) return cam->screenToWorld(px, depth);
  // No camera: the game camera's default view (half height 5, centred on the origin).
  float h = 5, w = h * kReferenceWidth / kReferenceHeight;
  // Pixel y grows downwards and world y upwards, hence the flip: px.y = 0 gives +5, half the
  // reference height gives 0, the full height gives -5.
  return {(px.x / kReferenceWidth * 2 - 1) * w, (1 - px.y / kReferenceHeight * 2) * h, depth};
}

void PointerSystem::forEachReceiver(void (Component::*hook)()) {
  // A snapshot: a handler may press, destroy or deactivate things.
  auto receivers = receivers_;
  for (auto& r : receivers) {
    Component* c = r.get();
    // Tested just before each call, since an earlier receiver's handler may have destroyed or
    // deactivated this one.
    if (c && !c->isDestroying() && c->gameObject().activeInHierarchy()) (c->*hook)();
  }
}

void PointerSystem::press() {
  Input& in = world_->ensureSystem<Input>();
  if (!in.multiTouchEnabled && in.touchCount() > 1) return;
  if (uiHitTest_ && uiHitTest_(in.position())) return;
  Vec3 w = pointerWorld(0);
  Collider2D* hit = pick({w.x, w.y});
  if (!hit) return;
  GameObject& go = hit->gameObject();
  // Stored before the hooks run, so an onPointerDown handler already sees this object through
  // pressedObject().
  pressed_ = &go;
  pressedCollider_ = hit;
  receivers_.clear();
  for (auto& c : go.components())
    if (c->isActiveAndEnabled() && !c->isDestroying()) receivers_.push_back(c.get());
  forEachReceiver(&Component::onPointerDown);
}

void PointerSystem::pointerPhase() {
  Input& in = world_->ensureSystem<Input>();
  if (in.releasedThisFrame()) {
    // Goes out before the reset, as it needs receivers_ and lets handlers still read what was
    // pressed.
    if (pressed_) forEachReceiver(&Component::onPointerUp);
    pressed_.reset();
    pressedCollider_.reset();
    receivers_.clear();
  } else if (in.pressedThisFrame()) {
    // press() can return early, so the old state is dropped first; otherwise a press that hits
    // nothing would keep dragging the previous object.
    pressed_.reset();
    pressedCollider_.reset();
    receivers_.clear();
    press();
  } else if (in.held() && pressed_) {
    forEachReceiver(&Component::onPointerDrag);
  }
}

static detail::ModuleRegistrar pointerModule(25, "pointer",
                                             [](World& w) { w.ensureSystem<PointerSystem>(w); });

}  // namespace engine
