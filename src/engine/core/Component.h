#pragma once
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Fields;
class Collider2D;

// A behaviour attached to a GameObject. Owned by its object; has its own enabled flag.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  static const ClassInfo& staticClass();
  virtual const ClassInfo& classInfo() const { return staticClass(); }
  const std::string& typeName() const { return classInfo().name; }

  GameObject& gameObject() const { return *gameObject_; }
  // Defined inline in GameObject.h (which this header ends by including).
  inline Transform& transform() const;
  inline World& world() const;
  inline const std::string& name() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  inline bool isActiveAndEnabled() const;
  bool isAwake() const { return awoken_; }
  bool isStarted() const { return started_; }
  // Creation order among all components (draw and pick order break ties by it).
  uint64_t creationOrder() const { return creationSeq_; }
  // Engine internals: the ClassInfo::Hook bits of this component's class.
  unsigned classHooks() const { return hooks_; }

  template <class T>
  T* getComponent() const;

  // Lifecycle hooks.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // App events, delivered to every active and enabled component in creation order.
  virtual void onApplicationPause(bool paused) {}
  virtual void onApplicationFocus(bool focused) {}
  virtual void onApplicationQuit() {}

  // Physics callbacks (delivered whether the component is enabled or not).
  virtual void onTriggerEnter2D(Collider2D& other) {}
  virtual void onTriggerStay2D(Collider2D& other) {}
  virtual void onTriggerExit2D(Collider2D& other) {}
  virtual void onCollisionEnter2D(Collider2D& other) {}
  virtual void onCollisionExit2D(Collider2D& other) {}

  // Pointer callbacks: press on this object's collider, each frame while held, release.
  virtual void onPointerDown() {}
  virtual void onPointerDrag() {}
  virtual void onPointerUp() {}

  // Template data: each class lists its fields once (call Super::fields first).
  virtual void fields(Fields& f) {}
  // Checks a loaded template can be played (counts, lengths); each problem is one line.
  virtual void validate(std::vector<std::string>& problems) const {}

  // Routines run on game time; they end when this component is destroyed or its object is
  // deactivated (not when the component is only disabled).
  RoutineHandle startRoutine(Routine r);
  void stopRoutine(RoutineHandle h);
  void stopAllRoutines();

  // Delayed calls by method name (see the class's method table). They keep running while the
  // object is inactive and end when the component is destroyed.
  void invoke(const std::string& method, float delay);
  void invokeRepeating(const std::string& method, float delay, float rate);
  void cancelInvoke(const std::string& method);
  void cancelInvoke();
  bool isInvoking(const std::string& method) const;
  // Calls a method of this component's table at once; false (and an error log) when unknown.
  bool callMethod(std::string_view method, const Value& arg = {});

 private:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // onEnable ran and onDisable has not yet
  uint64_t creationSeq_ = 0;
  unsigned hooks_ = 0;
};

}  // namespace engine

// The inline accessors above read the object, so its class comes with this header.
#include "engine/core/GameObject.h"
