#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

// A template-bound event: bindings {target component, method name, optional constant argument}
// resolved through the target class's method table, plus listeners added in code.
struct EventBinding {
  Ref<Component> target;
  std::string method;
  Value arg;
};

template <class... Args>
class EventOf {
 public:
  std::vector<EventBinding> bindings;
  ActionOf<Args...> listeners;

  typename ActionOf<Args...>::Token addListener(std::function<void(Args...)> f) {
    return listeners.add(std::move(f));
  }
  void removeListener(typename ActionOf<Args...>::Token t) { listeners.remove(t); }
  void removeAllListeners() { listeners.clear(); }
  size_t bindingCount() const { return bindings.size(); }

  void invoke(Args... args) const {
    auto snapshot = bindings;
    for (auto& b : snapshot) {
      Component* c = b.target.get();
      if (!c) continue;  // a target destroyed since load is skipped
      if constexpr (sizeof...(Args) == 1) {
        // A binding without a constant passes the event's own value.
        if (std::holds_alternative<std::monostate>(b.arg)) {
          const MethodEntry* m = c->classInfo().findMethod(b.method);
          if (m && m->takesArgument) {
            c->callMethod(b.method, toValue(args...));
            continue;
          }
        }
      }
      c->callMethod(b.method, b.arg);
    }
    listeners.invoke(args...);
  }
  void operator()(Args... args) const { invoke(args...); }

 private:
  template <class A>
  static Value toValue(A a) {
    if constexpr (std::is_same_v<A, bool>)
      return Value{a};
    else if constexpr (std::is_integral_v<A>)
      return Value{int(a)};
    else if constexpr (std::is_floating_point_v<A>)
      return Value{float(a)};
    else if constexpr (std::is_convertible_v<A, std::string>)
      return Value{std::string(a)};
    else
      return Value{};
  }
};

using Event = EventOf<>;

}  // namespace engine
