#pragma once
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Collider2D;

// A constant argument of a template-bound event binding or of a method called by name.
using Value = std::variant<std::monostate, bool, int, float, std::string>;

std::string describeValue(const Value& v);

// Converts a bound constant to a method's parameter type; false when it cannot.
template <class A>
bool valueAs(const Value& v, A& out) {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, bool>) {
    if (auto* b = std::get_if<bool>(&v)) return out = *b, true;
    if (auto* i = std::get_if<int>(&v)) return out = *i != 0, true;
    return false;
  } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
    if (auto* i = std::get_if<int>(&v)) return out = D(*i), true;
    if (auto* b = std::get_if<bool>(&v)) return out = D(*b ? 1 : 0), true;
    return false;
  } else if constexpr (std::is_floating_point_v<D>) {
    if (auto* f = std::get_if<float>(&v)) return out = D(*f), true;
    if (auto* i = std::get_if<int>(&v)) return out = D(*i), true;
    return false;
  } else if constexpr (std::is_same_v<D, std::string>) {
    if (auto* s = std::get_if<std::string>(&v)) return out = *s, true;
    return false;
  } else {
    static_assert(sizeof(D) == 0, "unsupported bound argument type");
  }
}

struct MethodEntry {
  // Calls the method; returns false when the bound argument does not fit its parameter.
  std::function<bool(Component&, const Value&)> call;
  bool takesArgument = false;
};

// What the engine knows of a component class: its name, base, factory and the methods that
// delayed calls and template-bound events may name.
struct ClassInfo {
  // The per-frame hooks and physics callbacks a class overrides, so the frame loop and the
  // physics pass call only those that do.
  enum Hook : unsigned {
    kFixedUpdate = 1,
    kUpdate = 2,
    kLateUpdate = 4,
    kTriggerEnter = 8,
    kTriggerStay = 16,
    kTriggerExit = 32,
    kCollisionEnter = 64,
    kCollisionExit = 128,
  };

  std::string name;
  const ClassInfo* base = nullptr;
  Component* (*create)() = nullptr;  // null for abstract classes
  unsigned hooks = 0;                // Hook bits
  std::map<std::string, MethodEntry, std::less<>> methods;

  bool isA(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->base)
      if (c == &other) return true;
    return false;
  }
  const MethodEntry* findMethod(std::string_view n) const {
    for (const ClassInfo* c = this; c; c = c->base) {
      auto it = c->methods.find(n);
      if (it != c->methods.end()) return &it->second;
    }
    return nullptr;
  }
};

class ClassRegistry {
 public:
  static void add(ClassInfo& info);
  static const ClassInfo* find(std::string_view name);
  static std::vector<const ClassInfo*> all();
};

// The per-class registration list of methods callable by name.
template <class T>
class Methods {
 public:
  explicit Methods(ClassInfo& info) : info_(info) {}
  Methods& operator()(const char* name, void (T::*fn)()) {
    info_.methods[name] = {[fn](Component& c, const Value&) {
                             (static_cast<T&>(c).*fn)();
                             return true;
                           },
                           false};
    return *this;
  }
  template <class A>
  Methods& operator()(const char* name, void (T::*fn)(A)) {
    info_.methods[name] = {[fn](Component& c, const Value& v) {
                             std::decay_t<A> a{};
                             if (!valueAs(v, a)) return false;
                             (static_cast<T&>(c).*fn)(a);
                             return true;
                           },
                           true};
    return *this;
  }

 private:
  ClassInfo& info_;
};

namespace detail {
template <class T>
Component* createComponent() {
  if constexpr (std::is_abstract_v<T>)
    return nullptr;
  else
    return new T();
}
// The Hook bits of T: a hook counts when T or a base between it and Component declares it
// (the type of &T::update names the class that declared the one T has).
template <class T, class C>
unsigned hooksOf() {
  unsigned h = 0;
  if (!std::is_same_v<decltype(&T::fixedUpdate), void (C::*)()>) h |= ClassInfo::kFixedUpdate;
  if (!std::is_same_v<decltype(&T::update), void (C::*)()>) h |= ClassInfo::kUpdate;
  if (!std::is_same_v<decltype(&T::lateUpdate), void (C::*)()>) h |= ClassInfo::kLateUpdate;
  using Callback = void (C::*)(Collider2D&);
  if (!std::is_same_v<decltype(&T::onTriggerEnter2D), Callback>) h |= ClassInfo::kTriggerEnter;
  if (!std::is_same_v<decltype(&T::onTriggerStay2D), Callback>) h |= ClassInfo::kTriggerStay;
  if (!std::is_same_v<decltype(&T::onTriggerExit2D), Callback>) h |= ClassInfo::kTriggerExit;
  if (!std::is_same_v<decltype(&T::onCollisionEnter2D), Callback>) h |= ClassInfo::kCollisionEnter;
  if (!std::is_same_v<decltype(&T::onCollisionExit2D), Callback>) h |= ClassInfo::kCollisionExit;
  return h;
}
template <class T>
struct Registrar {
  Registrar() { ClassRegistry::add(const_cast<ClassInfo&>(T::staticClass())); }
};
}  // namespace detail

}  // namespace engine

// Inside a component class body: declares its class information. `Base` is the direct base.
#define SPRUCE_COMPONENT(Type, Base)                      \
 public:                                                  \
  using Super = Base;                                     \
  static const ::engine::ClassInfo& staticClass();        \
  const ::engine::ClassInfo& classInfo() const override { \
    return staticClass();                                 \
  }                                                       \
                                                          \
 public:

// In the component's .cpp: defines its class information. The optional body registers the
// methods that may be called by name: SPRUCE_REGISTER(Level10, m("LevelComplete",
// &Level10::LevelComplete);)
#define SPRUCE_REGISTER(Type, ...)                                      \
  const ::engine::ClassInfo& Type::staticClass() {                      \
    static ::engine::ClassInfo info = [] {                              \
      ::engine::ClassInfo i;                                            \
      i.name = #Type;                                                   \
      i.base = &Type::Super::staticClass();                             \
      if constexpr (!std::is_abstract_v<Type>)                          \
        i.create = &::engine::detail::createComponent<Type>;            \
      i.hooks = ::engine::detail::hooksOf<Type, ::engine::Component>(); \
      [[maybe_unused]] ::engine::Methods<Type> m(i);                    \
      __VA_ARGS__                                                       \
      return i;                                                         \
    }();                                                                \
    return info;                                                        \
  }                                                                     \
  static ::engine::detail::Registrar<Type> spruce_registrar_##Type;
