/*
 * Runs the frame loop and owns the scene graph. `objects_` owns the objects and through them the
 * components, while the component lists hold raw pointers in creation order. A frame goes from
 * system input through fixed steps, pointer, starts, updates, routines, tweens, animators and late
 * updates to destroys and a queued scene load. `destroy` only marks and queues; `processDestroys`
 * later runs the hooks, takes the pointers out of the lists and then frees the memory, so hooks
 * can destroy things while a list is being walked.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
// Worlds stack: the new one becomes current and the destructor puts the previous one back, so they
// have to be destroyed in reverse order of creation.
World::World() : scheduler_(std::make_unique<Scheduler>(*this)) {
  previous_ = current_;
  current_ = this;
}

World::~World() {
  // Tear down without running game hooks: systems first (they may hold handles), then objects.
  systemCache_.clear();
  systems_.clear();
  // Cleared again because a system's destructor may look up another system and refill the cache
  // with a pointer that is dead by now.
  systemCache_.clear();
  components_.clear();
  byClass_.clear();
  fixedUpdaters_.clear();
  updaters_.clear();
  lateUpdaters_.clear();
  objects_.clear();
  // Outlives the objects, so code in their destructors can still reach the scheduler.
  scheduler_.reset();
  if (current_ == this) current_ = previous_;
}

// Numbers are shared by all worlds and handed out on the first lookup of a type, so one world's
// `systemCache_` can have null gaps.
size_t World::nextSystemKind() {
  static std::atomic<size_t> next{0};
  return next++;
}

// The returned pointer stays valid when `objects_` grows, since the vector moves only the owning
// pointers. A root starts active; a child takes its parent's state, so under an inactive parent it
// starts inactive.
GameObject* World::createObject(const std::string& name, GameObject* parent) {
  auto go = std::make_unique<GameObject>(*this, name);
  GameObject* raw = go.get();
  objects_.push_back(std::move(go));
  raw->activeInHierarchy_ = true;
  if (parent) {
    hierarchyChanged();
    raw->parent_ = parent;
    parent->children_.push_back(raw);
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
  }
  return raw;
}

void World::registerComponent(Component* c) {
  hierarchyChanged();
  c->creationSeq_ = nextComponentSeq_++;
  components_.push_back(c);
  const ClassInfo& info = c->classInfo();
  c->hooks_ = info.hooks;
  // The walk stops at the class without a base; `componentsOf` answers for that one from
  // `components_`.
  for (const ClassInfo* k = &info; k && k->base; k = k->base) byClass_[k].push_back(c);
  if (info.hooks & ClassInfo::kFixedUpdate) fixedUpdaters_.push_back(c);
  if (info.hooks & ClassInfo::kUpdate) updaters_.push_back(c);
  if (info.hooks & ClassInfo::kLateUpdate) lateUpdaters_.push_back(c);
}

// The result refers to the world's own list, so creating a component while iterating over it can
// invalidate the iterators.
const std::vector<Component*>& World::componentsOf(const ClassInfo& type) const {
  if (!type.base) return components_;
  static const std::vector<Component*> none;
  auto it = byClass_.find(&type);
  return it == byClass_.end() ? none : it->second;
}

// Visits the lists that hold raw component pointers. A new list of that kind must be added here,
// or it would keep pointers to freed components.
template <class F>
void World::forEachList(F&& f) {
  f(components_);
  for (auto& [type, list] : byClass_) f(list);
  f(fixedUpdaters_);
  f(updaters_);
  f(lateUpdaters_);
}

void World::requestStart(Component* c) {
  if (!c->started_) pendingStart_.push_back(c);
}

void World::onDeactivated(Component* c) {
  scheduler_->stopAll(*c);
}

// Marks the whole subtree at once, but only its root is queued. A later `destroy` on a descendant
// then returns early.
void World::markDestroying(GameObject* go) {
  go->world_->hierarchyChanged();
  go->destroying_ = true;
  for (auto& c : go->components_) c->destroying_ = true;
  for (GameObject* ch : go->children_) markDestroying(ch);
}

void World::destroy(GameObject* go) {
  if (!go || go->isDestroying()) return;
  markDestroying(go);
  pendingDestroyObjects_.push_back(go);
}

void World::destroy(Component* c) {
  if (!c || c->isDestroying()) return;
  // An object can't lose its transform alone, so this destroys the object.
  if (c->classInfo().isA(Transform::staticClass())) {
    destroy(&c->gameObject());
    return;
  }
  c->destroying_ = true;
  hierarchyChanged();
  pendingDestroyComponents_.push_back(c);
}

void World::destroy(GameObject* go, float delay) {
  if (!go) return;
  if (delay <= 0) {
    destroy(go);
    return;
  }
  // Scheduled through the object's transform so it dies with the object.
  struct Later {
    static Routine run(Ref<GameObject> target, double d) {
      co_await wait(d);
      if (GameObject* g = target.get()) g->world().destroy(g);
    }
  };
  go->transform().startRoutine(Later::run(go, delay));
}

// The flag goes on the root because `unloadScene` looks at roots only.
void World::dontDestroyOnLoad(GameObject* go) {
  if (go) go->root()->persistent_ = true;
}

std::vector<GameObject*> World::rootObjects() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (o && !o->parent_ && !o->isDestroying()) out.push_back(o.get());
  return out;
}

// When several active objects share the name, the one created first is returned.
GameObject* World::find(std::string_view name) const {
  for (auto& o : objects_)
    if (o && !o->isDestroying() && o->activeInHierarchy() && o->name == name) return o.get();
  return nullptr;
}

size_t World::objectCount() const {
  size_t n = 0;
  for (auto& o : objects_) n += o && !o->isDestroying();
  return n;
}

void World::runStarts() {
  // Components created or enabled while starts run also start now.
  while (!pendingStart_.empty()) {
    // Taken out of the member first, so `start` can queue more components without disturbing this
    // loop.
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    // Components may be queued in the order they were enabled; sorting brings back creation order.
    // Dead handles sort first as 0, since real numbers begin at 1.
    std::sort(batch.begin(), batch.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
      auto* pa = a.get();
      auto* pb = b.get();
      return (pa ? pa->creationSeq_ : 0) < (pb ? pb->creationSeq_ : 0);
    });
    for (auto& r : batch) {
      Component* c = r.get();
      // An inactive component is dropped here, not kept for later; it needs another
      // `requestStart`. The `started_` test also covers one queued twice.
      if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      c->start();
    }
  }
}

void World::frame(double realDelta) {
  // A delta of 2 s becomes 1/3 s and a negative one 0. Unscaled time gets the capped value too.
  realDelta = std::clamp(realDelta, 0.0, TimeState::kMaxDelta);
  TimeState& t = time_;
  t.unscaledDeltaTime = float(realDelta);
  t.unscaledTime += realDelta;
  if (suspended_) {
    for (size_t i = 0; i < systems_.size() && suspended_; ++i)
      systems_[i]->suspendedFrame(realDelta);
    return;
  }
  // A system may suspend the loop as the frame begins (a full-screen ad opening): the frame
  // then stops there, before any game time passes.
  for (size_t i = 0; i < systems_.size() && !suspended_; ++i) systems_[i]->beginFrame();
  if (suspended_) return;
  t.frameCount++;
  double dt = realDelta * std::max(0.0f, t.timeScale);
  t.deltaTime = float(dt);
  t.time += dt;

  if (t.timeScale > 0) {
    // Fixed time catches up in whole steps and the rest carries over. At 1/60 s frames and 0.02 s
    // steps, the first frame (0.0167) runs none and the second (0.0333) runs one, giving 5 steps
    // in 6 frames. The small tolerance keeps rounding from delaying a step that is due.
    while (t.fixedTime + t.fixedDeltaTime <= t.time + 1e-9) {
      t.fixedTime += t.fixedDeltaTime;
      // While this is set, `Time::time` and `Time::deltaTime` return the fixed clock.
      t.inFixedStep = true;
      // The size is read once, so components added by a hook wait for a later pass; indexing still
      // works if the vector reallocates.
      size_t n = fixedUpdaters_.size();
      for (size_t i = 0; i < n; ++i) {
        Component* c = fixedUpdaters_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) c->fixedUpdate();
      }
      for (auto& s : systems_) s->fixedStep();
      t.inFixedStep = false;
    }
  }

  // Runs before the starts, so a component created by a pointer handler can start and update in
  // this same frame.
  for (auto& s : systems_) s->pointerPhase();
  runStarts();

  size_t n = updaters_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = updaters_[i];
    if (c && c->started_ && c->isActiveAndEnabled()) c->update();
  }

  scheduler_->runDue();
  for (auto& s : systems_) s->tweenPhase();
  for (auto& s : systems_) s->animatorPhase();

  n = lateUpdaters_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = lateUpdaters_[i];
    if (c && c->started_ && c->isActiveAndEnabled()) c->lateUpdate();
  }

  processDestroys();
  if (pendingScene_ >= 0) {
    int index = pendingScene_;
    // Reset before loading, so a `loadScene` call made during the load is kept for the next frame.
    pendingScene_ = -1;
    loadSceneNow(index);
    processDestroys();  // singletons that destroyed themselves on arrival
  }
  for (auto& s : systems_) s->endOfFrame();
}

void World::step(int frames) {
  for (int i = 0; i < frames; ++i) frame(1.0 / 60.0);
}

void World::stepSeconds(double seconds) {
  // Rounds to the nearest frame: 0.1 s gives 6 frames.
  int frames = int(seconds * 60.0 + 0.5);
  step(frames);
}

void World::processDestroys() {
  bool any = false;
  // Repeats because `onDisable` and `onDestroy` may queue further destroys.
  while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
    any = true;
    auto objs = std::move(pendingDestroyObjects_);
    pendingDestroyObjects_.clear();
    auto comps = std::move(pendingDestroyComponents_);
    pendingDestroyComponents_.clear();
    for (auto& r : comps)
      if (Component* c = r.get()) destroyComponentNow(c);
    // An object that died with an ancestor in this batch is still allocated, so its handle isn't
    // null and `dead_` has to be checked.
    for (auto& r : objs)
      if (GameObject* g = r.get(); g && !g->dead_) destroyNow(g);
  }
  if (!any) return;
  // Must come before `objects_` is purged: the test reads each component's object, which the purge
  // frees.
  forEachList([](std::vector<Component*>& list) {
    std::erase_if(list, [](Component* c) { return c == nullptr || c->gameObject_->dead_; });
  });
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o || o->dead_; });
}

void World::destroyComponentNow(Component* c) {
  if (c->enabledCalled_) {
    // Cleared before the hook so that `onDisable` can't run twice.
    c->enabledCalled_ = false;
    c->onDisable();
  }
  if (c->awoken_) c->onDestroy();
  scheduler_->forget(*c);
  for (auto& s : systems_) s->onComponentDestroyed(*c);
  // Nulled, not erased, so that indexes into these lists hold until `processDestroys` compacts
  // them.
  forEachList([c](std::vector<Component*>& list) {
    std::replace(list.begin(), list.end(), c, static_cast<Component*>(nullptr));
  });
  auto& list = c->gameObject_->components_;
  hierarchyChanged();
  std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
}

void World::destroyNow(GameObject* go) {
  std::vector<GameObject*> all;
  go->collectDepthFirst(all);
  // The whole subtree gets `onDisable` before any of it gets `onDestroy`. Index loops are used
  // because a hook may add components.
  for (GameObject* g : all) {
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->onDisable();
      }
    }
  }
  for (GameObject* g : all) {
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      if (c->awoken_) c->onDestroy();
      scheduler_->forget(*c);
      for (auto& s : systems_) s->onComponentDestroyed(*c);
    }
  }
  // Detaching keeps the parent from holding a dead child. If the parent is queued after this
  // object, its own pass no longer finds it.
  if (go->parent_) std::erase(go->parent_->children_, go);
  go->parent_ = nullptr;
  hierarchyChanged();
  // Objects created under a dying object by its own onDestroy die with it.
  all.clear();
  go->collectDepthFirst(all);
  for (GameObject* g : all) g->dead_ = true;
}

// The last call in a frame wins.
void World::loadScene(int index) {
  pendingScene_ = index;
}

void World::unloadScene() {
  // Walks a copy of the roots and flushes at once, so the old scene is gone before the loader
  // runs.
  for (GameObject* g : rootObjects())
    if (!g->persistent_) destroy(g);
  processDestroys();
}

bool World::loadSceneNow(int index) {
  unloadScene();
  if (!sceneLoader_) {
    Log::error("loadScene: no scene loader is set");
    return false;
  }
  // Set before the loader runs, so code called during the load sees the new index.
  activeScene_ = index;
  bool ok = sceneLoader_(*this, index);
  if (!ok) {
    sceneLoadFailed_ = true;
    Log::error("loadScene: scene " + std::to_string(index) + " could not be loaded");
  }
  return ok;
}

void World::raiseApplicationPause(bool paused) {
  // Components created by a handler don't get this event.
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = components_[i]; c && !c->isDestroying() && c->isActiveAndEnabled())
      c->onApplicationPause(paused);
}

void World::raiseApplicationFocus(bool focused) {
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = components_[i]; c && !c->isDestroying() && c->isActiveAndEnabled())
      c->onApplicationFocus(focused);
}

void World::raiseApplicationQuit() {
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = components_[i]; c && !c->isDestroying() && c->isActiveAndEnabled())
      c->onApplicationQuit();
  quitRequested_ = true;
}

// Time accessors read the current world.
double Time::time() {
  // Needs a current world. In a fixed step this is the step's own time, which may be 0.04 while
  // game time is already 0.05.
  auto& t = World::get().time();
  return t.inFixedStep ? t.fixedTime : t.time;
}
float Time::deltaTime() {
  auto& t = World::get().time();
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
double Time::unscaledTime() {
  return World::get().time().unscaledTime;
}
float Time::unscaledDeltaTime() {
  return World::get().time().unscaledDeltaTime;
}
float Time::timeScale() {
  return World::get().time().timeScale;
}
void Time::setTimeScale(float s) {
  // A negative scale becomes 0, which stops game time and the fixed steps while frames go on.
  World::get().time().timeScale = std::max(0.0f, s);
}
float Time::fixedDeltaTime() {
  return World::get().time().fixedDeltaTime;
}
uint64_t Time::frameCount() {
  return World::get().time().frameCount;
}
int Time::targetFrameRate() {
  return World::get().time().targetFrameRate;
}
void Time::setTargetFrameRate(int fps) {
  World::get().time().targetFrameRate = fps;
}

}  // namespace engine
