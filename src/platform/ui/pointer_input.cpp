/*
 * Turns one frame's input into button clicks, focus changes and typed text. route() handles the
 * pointer first, then the queued clicks, then the text, so each stage sees what the one before it
 * changed. Both hit tests share one walk over the object tree and keep the last match. Pressed
 * button and focused field are held as Ref between frames and read again through get() when
 * needed.
 */
#include "platform/ui/pointer_input.h"

#include <functional>

#include "platform/core/debug.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_mask.h"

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
    // A release over another button, or after cancelPress() emptied the Ref, clicks nothing.
    if (b && pressedButton_.get() == b) click(b);
    pressedButton_ = {};
  }
  std::vector<Ref<Object>> clicks;
  // A click may queue further clicks. They land in the emptied member and wait for the next
  // route(), so this loop's vector never grows under it.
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
  // Tested after the clicks, since one of them may have moved the focus; textInputWanted() also
  // rules out a null field.
  if (!input.typed.empty() && textInputWanted()) focusedField_->typeText(input.typed);
}

namespace {

// Visits, in draw order, the active objects whose rectangle holds p where no RectMask above
// them cuts p off.
template <class F>
void forEachHitAt(Runtime& rt, Vec2 p, F&& visit) {
  std::function<void(Object*)> walk = [&](Object* o) {
    // Returning here drops the whole subtree.
    if (!o->activeInHierarchy() || o->destroyPending()) return;
    // Children are walked even when p misses their parent, because they may reach outside its
    // rectangle.
    if (o->worldRect().contains(p)) visit(o);
    // Nothing below a mask is hit outside it.
    if (o->getComponent<RectMask>() && !o->worldRect().contains(p)) return;
    for (Object* c : o->children()) walk(c);
  };
  for (Object* r : rt.roots()) walk(r);
}

}  // namespace

Button* PointerInput::buttonAt(Vec2 p) const {
  // The last hit is the topmost.
  Button* hit = nullptr;
  forEachHitAt(rt_, p, [&](Object* o) {
    if (auto* b = o->getComponent<Button>(); b && b->interactable) hit = b;
  });
  return hit;
}

void PointerInput::focusFieldAt(Vec2 p) {
  InputField* hit = nullptr;
  forEachHitAt(rt_, p, [&](Object* o) {
    if (auto* f = o->getComponent<InputField>()) hit = f;
  });
  focus(hit);
}

void PointerInput::focus(InputField* field) {
  // Focusing the same field again does not unfocus it first.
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
