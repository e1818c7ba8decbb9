#include "platform/ui/pointer_input.h"

#include <functional>

#include "platform/core/debug.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"

namespace fc {

PointerInput& PointerInput::of(Runtime& rt) {
  return rt.shared<PointerInput>([&rt] {
    auto input = std::make_shared<PointerInput>(rt);
    rt.setInputRouter(input.get());
    return input;
  });
}

void PointerInput::queueClick(Object* obj) {
  if (obj) pendingClicks_.push_back(obj->ref());
}

void PointerInput::route(const InputState& input) {
  if (input.pointerPressed) {
    pressedButton_ = {};
    if (Button* b = buttonAt(input.pointer)) pressedButton_ = b->ref<Button>();
    focusFieldAt(input.pointer);
  } else if (input.pointerReleased) {
    Button* b = buttonAt(input.pointer);
    if (b && pressedButton_.get() == b) click(b);
    pressedButton_ = {};
  }
  std::vector<Ref<Object>> clicks;
  clicks.swap(pendingClicks_);
  for (auto& r : clicks) {
    Object* o = r.get();
    if (!o) continue;
    Button* b = o->getComponent<Button>();
    if (!b) {
      rt_.debug().Log("click: " + o->path() + " is not a button");
      continue;
    }
    if (!o->activeInHierarchy() || !b->interactable) {
      rt_.debug().Log("click: button " + o->path() + " is hidden or not interactable");
      continue;
    }
    click(b);
  }
  if (!input.typed.empty() && textInputWanted()) focusedField_->typeText(input.typed);
}

Button* PointerInput::buttonAt(Vec2 p) const {
  // Depth-first draw order; the last hit is the topmost.
  Button* hit = nullptr;
  std::function<void(Object*)> walk = [&](Object* o) {
    if (!o->activeInHierarchy() || o->destroyPending()) return;
    if (auto* b = o->getComponent<Button>(); b && b->interactable && o->worldRect().contains(p))
      hit = b;
    for (Object* c : o->children()) walk(c);
  };
  for (Object* r : rt_.roots()) walk(r);
  return hit;
}

void PointerInput::focusFieldAt(Vec2 p) {
  InputField* hit = nullptr;
  std::function<void(Object*)> walk = [&](Object* o) {
    if (!o->activeInHierarchy() || o->destroyPending()) return;
    if (auto* f = o->getComponent<InputField>(); f && o->worldRect().contains(p)) hit = f;
    for (Object* c : o->children()) walk(c);
  };
  for (Object* r : rt_.roots()) walk(r);
  focus(hit);
}

void PointerInput::focus(InputField* field) {
  if (InputField* old = focusedField_.get(); old && old != field) old->setFocused(false);
  focusedField_ = field ? field->ref<InputField>() : Ref<InputField>();
  if (field) field->setFocused(true);
}

void PointerInput::click(Button* b) {
  rt_.guarded(b, "onClick", [b] { b->click(); });
}

Button* PointerInput::pressedButton() const {
  return pressedButton_.get();
}

bool PointerInput::textInputWanted() const {
  InputField* f = focusedField_.get();
  return f && f->focused() && f->isActive();
}

}  // namespace fc
