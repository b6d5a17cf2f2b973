#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class World;
class Transform;

class GameObject : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  std::string name;
  std::string tag;
  int layer = 0;

  World& world() const { return *world_; }
  Transform& transform() const { return *transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  GameObject* root();
  // Reparents; keeps the world pose when asked (the default).
  void setParent(GameObject* newParent, bool worldPositionStays = true);
  // A descendant by slash path of names ("Panel/Title"), or null.
  GameObject* find(std::string_view path) const;
  // The first descendant (depth-first, this excluded) with the name, or null.
  GameObject* findDeep(std::string_view name) const;
  int siblingIndex() const;

  Component* addComponent(const ClassInfo& type);
  template <class T>
  T* addComponent() {
    return static_cast<T*>(addComponent(T::staticClass()));
  }
  // Types are matched by class, derived classes included.
  Component* getComponent(const ClassInfo& type) const;
  template <class T>
  T* getComponent() const {
    return static_cast<T*>(getComponent(T::staticClass()));
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (c->classInfo().isA(T::staticClass())) out.push_back(static_cast<T*>(c.get()));
    return out;
  }
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
      if (T* c = g->getComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Engine internals: the ClassInfo::Hook bits of every component this object has had (a hook
  // none of them has need not be looked for among them).
  unsigned componentHooks() const { return componentHooks_; }

  // Survives scene loads (applies to the root of this object's hierarchy).
  bool persistent() const;

 private:
  friend class World;
  friend class Component;
  void refreshActive(bool parentActive);
  void collectDepthFirst(std::vector<GameObject*>& out);

  World* world_;
  Transform* transform_ = nullptr;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool persistent_ = false;
  bool dead_ = false;  // deleted at the end of this destroy pass
  unsigned componentHooks_ = 0;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

inline Transform& Component::transform() const {
  return gameObject_->transform();
}
inline World& Component::world() const {
  return gameObject_->world();
}
inline const std::string& Component::name() const {
  return gameObject_->name;
}
inline bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_->activeInHierarchy();
}

template <class T>
T* Component::getComponent() const {
  return gameObject_->getComponent<T>();
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* c = getComponent<T>()) return c;
  for (GameObject* ch : children_)
    if (T* c = ch->getComponentInChildren<T>(includeInactive)) return c;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* c : getComponents<T>()) out.push_back(c);
  for (GameObject* ch : children_)
    for (T* c : ch->getComponentsInChildren<T>(includeInactive)) out.push_back(c);
  return out;
}

}  // namespace engine
