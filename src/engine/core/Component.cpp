/*
 * Implements a component's enabled flag, its timed work and its calls by name, plus the table from
 * class names to ClassInfo. Routines and delayed calls go to the world's scheduler with this
 * component as owner, so it must already be attached to an object. A flag shared with
 * GameObject::refreshActive keeps onEnable and onDisable in pairs.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

// The null base ends the walks in isA and findMethod; the null create makes addComponent refuse a
// bare Component.
const ClassInfo& Component::staticClass() {
  static ClassInfo info = [] {
    ClassInfo i;
    i.name = "Component";
    return i;
  }();
  return info;
}

void Component::setEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  // On an inactive object only the flag changes; refreshActive reads it at the next activation.
  if (!gameObject_->activeInHierarchy() || isDestroying()) return;
  if (e) {
    if (!enabledCalled_) {
      // Set before the hook, so an onEnable that calls setEnabled(false) still gets its onDisable.
      enabledCalled_ = true;
      onEnable();
    }
    world().requestStart(this);
  } else if (enabledCalled_) {
    enabledCalled_ = false;
    onDisable();
  }
}

RoutineHandle Component::startRoutine(Routine r) {
  return world().scheduler().start(*this, std::move(r));
}
void Component::stopRoutine(RoutineHandle h) {
  world().scheduler().stop(h);
}
void Component::stopAllRoutines() {
  world().scheduler().stopAll(*this);
}

void Component::invoke(const std::string& method, float delay) {
  // An unknown name is reported at this call, not after the delay has run out.
  if (!classInfo().findMethod(method)) {
    Log::error("invoke: " + typeName() + " has no method '" + method + "' (object '" +
               gameObject_->name + "')");
    return;
  }
  world().scheduler().invoke(*this, method, delay, -1);
}

void Component::invokeRepeating(const std::string& method, float delay, float rate) {
  if (!classInfo().findMethod(method)) {
    Log::error("invokeRepeating: " + typeName() + " has no method '" + method + "' (object '" +
               gameObject_->name + "')");
    return;
  }
  world().scheduler().invoke(*this, method, delay, rate);
}

void Component::cancelInvoke(const std::string& method) {
  world().scheduler().cancelInvoke(*this, method);
}
void Component::cancelInvoke() {
  world().scheduler().cancelAllInvokes(*this);
}
bool Component::isInvoking(const std::string& method) const {
  return gameObject_->world().scheduler().isInvoking(*this, method);
}

bool Component::callMethod(std::string_view method, const Value& arg) {
  const MethodEntry* m = classInfo().findMethod(method);
  if (!m) {
    Log::error("call: " + typeName() + " has no method '" + std::string(method) + "'");
    return false;
  }
  if (!m->call(*this, arg)) {
    Log::error("call: " + typeName() + "." + std::string(method) + " cannot take the argument " +
               describeValue(arg));
    return false;
  }
  return true;
}

// Strings are quoted, which tells the text "1" from the int 1; the float 0.5 reads 0.500000.
std::string describeValue(const Value& v) {
  struct V {
    std::string operator()(std::monostate) const { return "(none)"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(float f) const { return std::to_string(f); }
    std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
  };
  return std::visit(V{}, v);
}

namespace {
// Registrars run during static initialization, in no fixed order across source files, so the map
// is built on first use.
std::map<std::string, ClassInfo*, std::less<>>& registry() {
  static std::map<std::string, ClassInfo*, std::less<>> r;
  return r;
}
}  // namespace

void ClassRegistry::add(ClassInfo& info) {
  registry()[info.name] = &info;
}
const ClassInfo* ClassRegistry::find(std::string_view name) {
  // Component has no Registrar, so the table lacks it and all() does not list it.
  if (name == "Component") return &Component::staticClass();
  auto it = registry().find(name);
  return it == registry().end() ? nullptr : it->second;
}
std::vector<const ClassInfo*> ClassRegistry::all() {
  std::vector<const ClassInfo*> out;
  for (auto& [n, i] : registry()) out.push_back(i);
  return out;
}

}  // namespace engine
