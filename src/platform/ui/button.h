// Button: clicked when the primary pointer is pressed and released on it (topmost visible
// button first), or through PointerInput::queueClick (pointer_input.h). A click runs the
// layout's bindings in order, then the listeners added in code.
//
// Layout: "onClick": "Operation[:argument]" | [ ... ] | {"target": "path", "call": "Op:arg"}.
// Without a target, the operation runs on the nearest component, on this object or an
// ancestor, whose class has it; a binding that finds none is a load error.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace fc {

template <class T>
class ClassBuilder;

class Button : public Component {
 public:
  struct Binding {
    Ref<Component> target;
    std::string op;
    std::string arg;
  };
  bool interactable = true;
  std::vector<Binding> onClick;

  void addListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
  void removeAllListeners() { listeners_.clear(); }
  void click();
  std::size_t clicks() const { return clicks_; }

  void awake() override;

  static void describe(ClassBuilder<Button>& c);

 private:
  std::vector<std::function<void()>> listeners_;
  std::size_t clicks_ = 0;
};

}  // namespace fc
