/*
 * Turns the layout's onClick entries into bindings at load time and runs them on a click. The
 * component that has the operation is found while loading and held by a reference, so a click does
 * no search and can tell when the target has gone. Listeners added in code run after the bindings.
 */
#include "platform/ui/button.h"

#include "platform/core/debug.h"
#include "platform/core/runtime.h"
#include "platform/layout/layout_value.h"
#include "platform/ui/pointer_input.h"

namespace fc {

void Button::awake() {
  PointerInput::of(runtime());
}

void Button::click() {
  ++clicks_;
  // Copies: a handler may destroy this button's screen or rebind it.
  auto bindings = onClick;
  auto listeners = listeners_;
  // Each target is checked just before its call, since an earlier binding may have destroyed it; a
  // missing one is logged and the rest still run.
  for (const auto& b : bindings) {
    if (Component* t = b.target.get()) {
      t->call(b.op, b.arg);
    } else {
      debug().Log("Button " + object().path() + ": target of " + b.op + " is gone");
    }
  }
  for (auto& fn : listeners) fn();
}

namespace {

Button::Binding parseBinding(Button& self, const nlohmann::json& j, LayoutContext& ctx) {
  std::string call;
  Object* target = nullptr;
  if (j.is_string()) {
    call = j.get<std::string>();
  } else if (j.is_object() && j.contains("call")) {
    call = j["call"].get<std::string>();
    if (j.contains("target")) target = ctx.resolve(j["target"].get<std::string>());
  } else {
    ctx.fail("onClick entry must be \"Op:arg\" or {\"target\":..., \"call\":...}");
  }
  Button::Binding b;
  // Splits at the first colon only: "Open:Menu:2" is operation "Open" with argument "Menu:2".
  // Without a colon the argument stays empty.
  auto colon = call.find(':');
  b.op = call.substr(0, colon);
  if (colon != std::string::npos) b.arg = call.substr(colon + 1);
  // A named target is searched alone, in a single pass; otherwise the search climbs the parents
  // until a component has the operation.
  for (Object* o = target ? target : &self.object(); o; o = target ? nullptr : o->parent()) {
    for (auto& c : o->components())
      if (c->classInfo().findOp(b.op)) {
        b.target = c->ref();
        return b;
      }
  }
  // No return follows, so fail() must not come back here.
  ctx.fail("onClick: no component with operation '" + b.op + "' on " +
           (target ? std::string("'") + target->path() + "'" : "this object or its ancestors"));
}

void readOnClick(Button& self, const nlohmann::json& j, LayoutContext& ctx) {
  self.onClick.clear();
  if (j.is_array()) {
    for (const auto& e : j) self.onClick.push_back(parseBinding(self, e, ctx));
  } else {
    self.onClick.push_back(parseBinding(self, j, ctx));
  }
}

}  // namespace

void Button::describe(ClassBuilder<Button>& c) {
  c.field("interactable", &Button::interactable).field("onClick", &readOnClick);
}

}  // namespace fc
