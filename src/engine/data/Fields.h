/*
 * Maps JSON nodes onto C++ members through one call per field. A class's `fields` method calls
 * `operator()`, which finds the key, claims it and passes the value to `read`, where the member's
 * type picks the conversion at compile time. Lists and nested structures recurse, and references
 * are resolved through the shared `LoadContext`. Problems are collected as messages and don't stop
 * the load, so one pass can report many of them.
 */
#pragma once
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/Resources.h"

namespace engine {

using Json = nlohmann::json;

// What a template load knows while it reads fields: the file, the objects by id, the errors.
struct LoadContext {
  // Put at the front of each message, before the place and the problem.
  std::string file;
  std::map<std::string, GameObject*> ids;  // ids in scope ("heart/glow" for a nested prefab's)
  // Not owned; when null, messages are dropped.
  std::vector<std::string>* errors = nullptr;
  void error(const std::string& where, const std::string& what) {
    if (errors) errors->push_back(file + ": " + where + ": " + what);
  }
};

// True for a type that can list its own fields; `read` then treats its JSON as a nested object.
template <class T>
concept HasFields = requires(T& t, class Fields& f) {
  t.fields(f);
};

template <class T>
concept AssetType = std::is_base_of_v<Asset, T> && requires {
  T::kAssetKind;
};

// Matches a smart pointer by its `element_type`, when that is an asset class with a `kAssetKind`.
template <class T>
concept AssetPointer = requires {
  typename T::element_type;
}
&&AssetType<typename T::element_type>;

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// Gives `read` the class a handle points to, so it can ask for a component of that class.
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};

template <class T>
struct IsEvent : std::false_type {};
template <class... A>
struct IsEvent<EventOf<A...>> : std::true_type {};

// The one list of a class's template fields serves loading and validation:
//   void fields(Fields& f) override { Super::fields(f); f("canDrag", canDrag); f("Child", Child); }
class Fields {
 public:
  // The node and the context are held by reference and must outlive this object.
  Fields(const Json& node, LoadContext& ctx, std::string where)
      : node_(node), ctx_(ctx), where_(std::move(where)) {}

  template <class T>
  Fields& operator()(const char* name, T& value) {
    // Goes to the underlying map to get the stored key, whose address is kept in `claimed_`. A
    // node that isn't an object leaves all members as they were.
    const auto* members = node_.get_ptr<const Json::object_t*>();
    if (!members) return *this;
    auto it = members->find(name);
    // A missing key isn't an error: the member keeps its default.
    if (it == members->end()) return *this;
    // Claimed before reading, so a key with a bad value is reported once and not also as unknown.
    claimed_.push_back(&it->first);
    read(it->second, value, name);
    return *this;
  }

  const Json& node() const { return node_; }
  // Only looks: a key tested here still counts as unknown until `operator()` reads it.
  bool has(const char* name) const { return node_.is_object() && node_.contains(name); }
  LoadContext& context() { return ctx_; }
  // Reports the keys of the node that no field claimed (reserved keys excepted).
  void reportUnknown(std::initializer_list<std::string_view> reserved);
  void error(const std::string& field, const std::string& what) {
    ctx_.error(where_ + " field '" + field + "'", what);
  }

  // Resolution helpers, public for custom readers.
  GameObject* resolveObject(const std::string& ref, const std::string& field);
  Component* resolveComponent(const std::string& ref, const ClassInfo& type,
                              const std::string& field);

 private:
  // Reads one value into `v`. `field` is the path used in messages, such as "items[2]".
  template <class T>
  void read(const Json& j, T& v, const std::string& field);

  const Json& node_;
  LoadContext& ctx_;
  std::string where_;
  // These point into `node_`, so the node must not change while this object is in use.
  std::vector<const std::string*> claimed_;  // the node's keys that a field read
};

// Readers for plain types: false, leaving `v` as it was, when the value is of another type or
// does not fit (a whole number beyond int, a number beyond float or not finite).
bool readInt(const Json& j, int& v);
bool readFloat(const Json& j, float& v);
bool readScalar(const Json& j, bool& v);
bool readScalar(const Json& j, int& v);
bool readScalar(const Json& j, float& v);
bool readScalar(const Json& j, double& v);
bool readScalar(const Json& j, std::string& v);
bool readScalar(const Json& j, Vec2& v);
bool readScalar(const Json& j, Vec3& v);
bool readScalar(const Json& j, Color& v);
bool readScalar(const Json& j, Quat& v);  // degrees about z
bool readValue(const Json& j, Value& v);
const char* expectedName(const bool&);
const char* expectedName(const int&);
const char* expectedName(const float&);
const char* expectedName(const double&);
const char* expectedName(const std::string&);
const char* expectedName(const Vec2&);
const char* expectedName(const Vec3&);
const char* expectedName(const Color&);
const char* expectedName(const Quat&);

template <class T>
void Fields::read(const Json& j, T& v, const std::string& field) {
  // Needs its own branch ahead of the general list: an element of `std::vector<bool>` is a proxy
  // and can't bind to the `bool&` that `read` takes.
  if constexpr (std::is_same_v<T, std::vector<bool>>) {
    v.clear();
    if (!j.is_array()) {
      error(field, "expects a list");
      return;
    }
    for (size_t i = 0; i < j.size(); ++i) {
      bool b = false;
      if (!readScalar(j[i], b)) error(field + "[" + std::to_string(i) + "]", "expects a boolean");
      v.push_back(b);
    }
  } else if constexpr (IsVector<T>::value) {
    // Null empties the list, while a value of a wrong type leaves it as it was.
    if (j.is_null()) {
      v.clear();
      return;
    }
    if (!j.is_array()) {
      error(field, "expects a list");
      return;
    }
    v.clear();
    v.resize(j.size());
    // A bad element is reported but keeps its place with a default value, so later indexes still
    // match the JSON.
    for (size_t i = 0; i < j.size(); ++i) read(j[i], v[i], field + "[" + std::to_string(i) + "]");
  } else if constexpr (IsRef<T>::value) {
    using Target = typename IsRef<T>::Target;
    if (j.is_null()) {
      v.reset();
      return;
    }
    if (!j.is_string()) {
      error(field, "expects a reference (\"id\" or \"id#Type\")");
      return;
    }
    if constexpr (std::is_same_v<Target, GameObject>) {
      // A reference that can't be resolved sets the handle to null, after the error is reported.
      v = resolveObject(j.get<std::string>(), field);
    } else {
      // The cast holds because `resolveComponent` returns null or a component that is a `Target`.
      v = static_cast<Target*>(
          resolveComponent(j.get<std::string>(), Target::staticClass(), field));
    }
  } else if constexpr (IsEvent<T>::value) {
    // Null keeps the existing bindings, unlike a list, which it would empty.
    if (j.is_null()) return;
    if (!j.is_array()) {
      error(field, "expects a list of bindings {target, method, arg}");
      return;
    }
    // Bindings from the template replace the ones already there. From here on a bad binding is
    // skipped with an error and the others still load.
    v.bindings.clear();
    for (size_t i = 0; i < j.size(); ++i) {
      const Json& b = j[i];
      std::string f = field + "[" + std::to_string(i) + "]";
      if (!b.is_object() || !b.contains("target") || !b.contains("method") ||
          !b["target"].is_string() || !b["method"].is_string()) {
        error(f, "a binding needs \"target\" and \"method\" strings");
        continue;
      }
      EventBinding eb;
      eb.method = b["method"].get<std::string>();
      std::string targetRef = b["target"].get<std::string>();
      Component* target = nullptr;
      if (targetRef.find('#') == std::string::npos) {
        // "id" alone: the first component of that object whose class has the method.
        GameObject* go = resolveObject(targetRef, f);
        if (!go) continue;
        // Picks by method, so with components A and B where only B has "open", the id alone binds
        // to B.
        for (auto& c : go->components())
          if (c->classInfo().findMethod(eb.method)) {
            target = c.get();
            break;
          }
        if (!target) {
          error(f, "no component of '" + targetRef + "' has a method '" + eb.method + "'");
          continue;
        }
      } else {
        // With "#Type" the component is found by type first; whether it has the method is checked
        // below.
        target = resolveComponent(targetRef, Component::staticClass(), f);
        if (!target) continue;
      }
      eb.target = target;
      // A missing or null argument leaves `eb.arg` empty, which counts as no argument in the check
      // below.
      if (b.contains("arg") && !readValue(b["arg"], eb.arg)) {
        error(f, "the argument must be a boolean, number or string");
        continue;
      }
      const MethodEntry* m = target->classInfo().findMethod(eb.method);
      if (!m) {
        error(f, "unknown method '" + eb.method + "' on " + target->typeName());
        continue;
      }
      // Only an extra argument is refused here; a method that takes one may be bound without it.
      if (!std::holds_alternative<std::monostate>(eb.arg) && !m->takesArgument) {
        error(f, "method '" + eb.method + "' takes no argument");
        continue;
      }
      v.bindings.push_back(std::move(eb));
    }
  } else if constexpr (std::is_enum_v<T>) {
    // Enums are written in JSON as their number, not their name.
    int n = 0;
    if (!readInt(j, n)) {
      error(field, "expects a whole number");
      return;
    }
    v = T(n);
  } else if constexpr (AssetPointer<T>) {
    using A = typename T::element_type;
    if (j.is_null()) {
      v.reset();
      return;
    }
    if (!j.is_string()) {
      error(field, std::string("expects a path to a ") + A::kAssetKind);
      return;
    }
    std::string why;
    auto a = Resources::load<A>(j.get<std::string>(), &why);
    // On failure the member keeps the asset it had, and the loader's reason becomes the message.
    if (!a) {
      error(field, why);
      return;
    }
    v = a;
  } else if constexpr (HasFields<T>) {
    if (!j.is_object()) {
      error(field, "expects an object");
      return;
    }
    // The nested reader extends the path, so an error deep inside names the outer fields as well.
    Fields nested(j, ctx_, where_ + " field '" + field + "'");
    v.fields(nested);
    // Checked here because the outer node's own check sees only its direct keys. No keys are
    // reserved at this level.
    nested.reportUnknown({});
  } else {
    // Types that matched no branch above need a `readScalar` and an `expectedName` overload, or
    // this doesn't compile.
    if (!readScalar(j, v)) error(field, std::string("expects ") + expectedName(v));
  }
}

}  // namespace engine
