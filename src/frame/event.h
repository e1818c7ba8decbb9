// Event<Args...>: a list of handlers, each held with a Ref to the component that subscribed,
// so a handler of a destroyed component is skipped instead of called on a dead object.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/component.h"

namespace fc {

template <class... Args>
class Event {
 public:
  void subscribe(const Component& owner, std::function<void(Args...)> fn) {
    handlers_.push_back({owner.ref(), std::move(fn)});
  }
  void raise(Args... args) {
    std::erase_if(handlers_, [](const Handler& h) { return !h.owner; });
    auto copy = handlers_;
    for (auto& h : copy)
      if (h.owner) h.fn(args...);
  }
  std::size_t size() const { return handlers_.size(); }

 private:
  struct Handler {
    Ref<Component> owner;
    std::function<void(Args...)> fn;
  };
  std::vector<Handler> handlers_;
};

}  // namespace fc
