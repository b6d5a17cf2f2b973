#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"

namespace engine {

// An engine module that takes part in the frame (physics, pointer, tweens, animators, render).
// Systems run in the order they were added.
class System {
 public:
  virtual ~System() = default;
  virtual void beginFrame() {}  // input events are applied here
  virtual void fixedStep() {}   // after the components' fixedUpdate
  virtual void pointerPhase() {}
  virtual void tweenPhase() {}
  virtual void animatorPhase() {}
  virtual void endOfFrame() {}  // after destroys and scene load
  // A frame of a suspended loop: only real time runs (a full-screen ad card uses it).
  virtual void suspendedFrame(double realDelta) {}
  // A component is about to be deleted (its onDestroy has run).
  virtual void onComponentDestroyed(Component& c) {}
};

struct TimeState {
  double time = 0;  // game time
  float deltaTime = 0;
  double unscaledTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  double fixedTime = 0;
  float fixedDeltaTime = 0.02f;
  bool inFixedStep = false;
  uint64_t frameCount = 0;
  int targetFrameRate = 60;
  static constexpr double kMaxDelta = 1.0 / 3.0;
};

class Scheduler;

// The scene graph and the frame loop. One world is current at a time (the app's, or a test's).
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* current() { return current_; }
  static World& get() { return *current_; }

  // Objects. A new object is active (awake/onEnable run as components are added).
  GameObject* createObject(const std::string& name, GameObject* parent = nullptr);
  // Destroy at the end of this frame (onDisable, then onDestroy); handles read null after it.
  void destroy(GameObject* go);
  void destroy(Component* c);
  void destroy(GameObject* go, float delay);
  void dontDestroyOnLoad(GameObject* go);
  std::vector<GameObject*> rootObjects() const;
  // An active object by name (depth-first over the roots), or null.
  GameObject* find(std::string_view name) const;
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const {
    for (Component* c : componentsOf(T::staticClass()))
      if (c && (includeInactive || c->gameObject().activeInHierarchy())) return static_cast<T*>(c);
    return nullptr;
  }
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : componentsOf(T::staticClass()))
      if (c && (includeInactive || c->gameObject().activeInHierarchy()))
        out.push_back(static_cast<T*>(c));
    return out;
  }
  // Every live component of `type` or a class derived from it, in creation order. Entries of
  // components destroyed this frame read null until the end of the frame.
  const std::vector<Component*>& componentsOf(const ClassInfo& type) const;
  size_t objectCount() const;

  // One frame with the given real delta (capped at 1/3 s).
  void frame(double realDelta);
  // Headless stepping: frames of exactly 1/60 s.
  void step(int frames = 1);
  void stepSeconds(double seconds);
  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }

  // Scenes by build index; the load happens at the end of the frame.
  using SceneLoader = std::function<bool(World&, int)>;
  void setSceneLoader(SceneLoader loader) { sceneLoader_ = std::move(loader); }
  void loadScene(int index);
  int activeScene() const { return activeScene_; }
  int pendingScene() const { return pendingScene_; }
  // Loads now (used at boot); returns false when the loader failed.
  bool loadSceneNow(int index);
  // A scene that failed to load during the run (its template was damaged or missing).
  bool sceneLoadFailed() const { return sceneLoadFailed_; }

  // App events, to every active and enabled component in creation order.
  void raiseApplicationPause(bool paused);
  void raiseApplicationFocus(bool focused);
  void raiseApplicationQuit();
  bool quitRequested() const { return quitRequested_; }
  void requestQuit() { quitRequested_ = true; }

  // A suspended loop runs no frames (a full-screen ad card): `frame` only moves real time on
  // and calls the systems' suspendedFrame. The first frame after resuming gets the capped delta.
  void suspend() { suspended_ = true; }
  void resume() { suspended_ = false; }
  bool suspended() const { return suspended_; }

  // Systems: the first one that is a T. A found one is remembered by T (systems are only
  // ever added, at the end, so it stays the first); a T not found is looked for again.
  template <class T>
  T* system() const {
    size_t kind = systemKind<T>();
    if (kind < systemCache_.size() && systemCache_[kind])
      return static_cast<T*>(systemCache_[kind]);
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) {
        if (kind >= systemCache_.size()) systemCache_.resize(kind + 1, nullptr);
        systemCache_[kind] = t;
        return t;
      }
    return nullptr;
  }
  template <class T, class... A>
  T& ensureSystem(A&&... args) {
    if (T* t = system<T>()) return *t;
    return addSystem<T>(std::forward<A>(args)...);
  }

  Scheduler& scheduler() { return *scheduler_; }
  Random& random() { return random_; }

  // Changes whenever an object gains or loses a component or a parent, or a component or
  // object is marked for destroying: what getComponent and getComponentInParent find may
  // differ only after it changed.
  uint64_t hierarchyVersion() const { return hierarchyVersion_; }
  void hierarchyChanged() { ++hierarchyVersion_; }

  // Every live component in creation order (null entries are removed at the end of frame).
  const std::vector<Component*>& allComponents() const { return components_; }

  // Engine internals used by GameObject and Component.
  void registerComponent(Component* c);
  void requestStart(Component* c);
  void onDeactivated(Component* c);

 private:
  void runStarts();
  void processDestroys();
  void destroyNow(GameObject* go);
  void destroyComponentNow(Component* c);
  void unloadScene();
  static void markDestroying(GameObject* go);

  TimeState time_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;
  // The same components by class (each listed under its class and every base but Component)
  // and by the per-frame hooks their class has.
  std::unordered_map<const ClassInfo*, std::vector<Component*>> byClass_;
  std::vector<Component*> fixedUpdaters_, updaters_, lateUpdaters_;
  template <class F>
  void forEachList(F&& f);
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<GameObject>> pendingDestroyObjects_;
  std::vector<Ref<Component>> pendingDestroyComponents_;
  std::vector<std::unique_ptr<System>> systems_;
  mutable std::vector<void*> systemCache_;  // by systemKind: the T* system<T>() found
  template <class T>
  static size_t systemKind() {
    static const size_t kind = nextSystemKind();
    return kind;
  }
  static size_t nextSystemKind();
  template <class T, class... A>
  [[gnu::noinline]] T& addSystem(A&&... args) {
    auto p = std::make_unique<T>(std::forward<A>(args)...);
    T& r = *p;
    systems_.push_back(std::move(p));
    return r;
  }
  std::unique_ptr<Scheduler> scheduler_;
  Random random_;
  SceneLoader sceneLoader_;
  int activeScene_ = -1;
  int pendingScene_ = -1;
  bool quitRequested_ = false;
  bool sceneLoadFailed_ = false;
  bool suspended_ = false;
  uint64_t nextComponentSeq_ = 1;
  uint64_t hierarchyVersion_ = 0;
  World* previous_ = nullptr;
  static inline World* current_ = nullptr;
};

}  // namespace engine
