#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A multicast event of handlers. Raising it runs a snapshot of the handlers, so a handler may
// add or remove handlers (itself included) during the call.
template <class... Args>
class ActionOf {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = uint64_t;

  Token add(Handler h) {
    Token t = ++nextToken_;
    handlers_.push_back({t, std::move(h)});
    return t;
  }
  ActionOf& operator+=(Handler h) {
    add(std::move(h));
    return *this;
  }
  bool remove(Token t) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
      if (it->first == t) {
        handlers_.erase(it);
        return true;
      }
    }
    return false;
  }
  // Replaces every handler with this one (or with none, for an empty function).
  Token assign(Handler h) {
    handlers_.clear();
    if (!h) return 0;
    return add(std::move(h));
  }
  ActionOf& operator=(Handler h) {
    assign(std::move(h));
    return *this;
  }
  void clear() { handlers_.clear(); }
  bool empty() const { return handlers_.empty(); }
  size_t size() const { return handlers_.size(); }
  explicit operator bool() const { return !handlers_.empty(); }

  void invoke(Args... args) const {
    auto snapshot = handlers_;
    for (auto& [token, h] : snapshot)
      if (h) h(args...);
  }
  void operator()(Args... args) const { invoke(args...); }

 private:
  std::vector<std::pair<Token, Handler>> handlers_;
  Token nextToken_ = 0;
};

using Action = ActionOf<>;

}  // namespace engine
