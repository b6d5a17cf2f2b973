/*
 * Keeps the object tree and drives component lifecycles from it. An object counts as active when
 * its own flag and those of all its ancestors are set; refreshActive caches that result, runs
 * awake, onEnable or onDisable on a change, and passes it down to the children. setActive and
 * setParent both end there, while addComponent wakes a late arrival itself. Hooks may change the
 * object while these loops run, so state is read again after each call.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

// The Transform is attached directly because addComponent refuses one. Nothing wakes yet:
// activeInHierarchy_ starts false.
GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(&world) {
  auto t = std::make_unique<Transform>();
  t->gameObject_ = this;
  transform_ = t.get();
  world_->registerComponent(t.get());
  components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::root() {
  GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g;
}

bool GameObject::persistent() const {
  const GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g->persistent_;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::refreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now) {
    // Indexed, with the size read each turn, because awake may add components and reallocate the
    // vector. Those were already woken by addComponent, and their flags prevent a second call.
    for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
      Component* c = components_[i].get();
      if (c->isDestroying()) continue;
      if (!c->awoken_) {
        c->awoken_ = true;
        c->awake();
      }
      // A component that removed its object in awake (a second singleton) goes no further.
      if (activeInHierarchy_ && c->enabled_ && !c->enabledCalled_ && !c->isDestroying()) {
        c->enabledCalled_ = true;
        c->onEnable();
        world_->requestStart(c);
      }
    }
  } else {
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->onDisable();
      }
      world_->onDeactivated(c);
    }
  }
  // A copy, since hooks may reparent children during the loop; the parent check skips those that
  // left.
  auto kids = children_;
  for (GameObject* ch : kids)
    if (ch->parent_ == this) ch->refreshActive(activeInHierarchy_);
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // Starts at newParent itself, so parenting an object to itself is refused too. A cycle would
  // make root() loop forever.
  for (GameObject* p = newParent; p; p = p->parent_) {
    if (p == this) {
      Log::error("setParent: '" + name + "' cannot become a child of its own descendant");
      return;
    }
  }
  // The world pose must be read before the parent changes, while it still reflects the old one.
  Vec3 wp = transform_->position();
  float wr = transform_->rotationZ();
  Vec3 ws = transform_->lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = newParent;
  world_->hierarchyChanged();
  if (parent_) parent_->children_.push_back(this);
  transform_->markMoved();
  if (worldPositionStays) {
    transform_->setPosition(wp);
    transform_->setRotationZ(wr);
    // World scale 2 under a parent of scale 4 gives local 0.5. A parent scale near zero is
    // replaced by 1 to avoid dividing by it.
    Vec3 ps = parent_ ? parent_->transform().lossyScale() : Vec3::one();
    auto safe = [](float s) { return std::abs(s) < 1e-9f ? 1.0f : s; };
    transform_->setLocalScale({ws.x / safe(ps.x), ws.y / safe(ps.y), ws.z / safe(ps.z)});
  }
  // Runs last, so hooks triggered by the move see the final parent and pose.
  refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// An empty path returns this object. Each step takes the first child with the name and does not go
// back to try a namesake.
GameObject* GameObject::find(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (GameObject* ch : cur->children_)
      if (ch->name == part && !ch->isDestroying()) {
        next = ch;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    // Needed for the last part: npos + 1 wraps to 0, which would leave the path unchanged.
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<GameObject*>(cur);
}

GameObject* GameObject::findDeep(std::string_view n) const {
  for (GameObject* ch : children_) {
    if (ch->name == n && !ch->isDestroying()) return ch;
    if (GameObject* g = ch->findDeep(n)) return g;
  }
  return nullptr;
}

int GameObject::siblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return int(std::find(s.begin(), s.end(), this) - s.begin());
}

Component* GameObject::addComponent(const ClassInfo& type) {
  if (!type.create) {
    Log::error("addComponent: '" + type.name + "' cannot be created (abstract)");
    return nullptr;
  }
  if (type.isA(Transform::staticClass())) {
    Log::error("addComponent: an object has exactly one Transform");
    return nullptr;
  }
  std::unique_ptr<Component> c(type.create());
  if (!c) {
    Log::error("addComponent: '" + type.name + "' cannot be created");
    return nullptr;
  }
  c->gameObject_ = this;
  Component* raw = c.get();
  world_->registerComponent(raw);
  componentHooks_ |= raw->classHooks();
  // Stored before awake runs, so the hook can already find its component through getComponent.
  components_.push_back(std::move(c));
  // On an inactive object awake waits for the first activation, in refreshActive.
  if (activeInHierarchy_) {
    raw->awoken_ = true;
    raw->awake();
    if (activeInHierarchy_ && raw->enabled_ && !raw->enabledCalled_ && !raw->isDestroying()) {
      raw->enabledCalled_ = true;
      raw->onEnable();
      world_->requestStart(raw);
    }
  }
  return raw;
}

Component* GameObject::getComponent(const ClassInfo& type) const {
  for (auto& c : components_)
    if (!c->isDestroying() && c->classInfo().isA(type)) return c.get();
  return nullptr;
}

// Parents come before their children; out is appended to, not cleared.
void GameObject::collectDepthFirst(std::vector<GameObject*>& out) {
  out.push_back(this);
  for (GameObject* ch : children_) ch->collectDepthFirst(out);
}

}  // namespace engine
