// PointerInput: routes the input of step 1 to the elements — a press and release on one
// button clicks it (the topmost visible, interactable button under the pointer: the last one
// drawn; a button cut off by a RectMask is not under the pointer where it is cut off), a press
// focuses the topmost input field under it (a press elsewhere takes the focus away), typed
// text goes to the focused field, and queued clicks (the drive mode's and the tests' `click`)
// click a button as a press and release on it would. A drag that a scroll view takes cancels
// the press (cancelPress), so its release clicks nothing.
//
// One per runtime, made and installed as the runtime's input router on first use
// (PointerInput::of); a Button or InputField installs it when it wakes, so a runtime with
// elements always routes to them.
#pragma once

#include "platform/core/ref.h"
#include "platform/core/runtime.h"

namespace fc {

class Button;
class InputField;

class PointerInput final : public InputRouter {
 public:
  static PointerInput& of(Runtime& rt);
  explicit PointerInput(Runtime& rt) : rt_(rt) {}

  // Clicks the button on obj in the next step 1. A hidden, non-interactable or missing
  // button logs one line instead.
  void queueClick(Object* obj);
  // A visible input field has the focus: the window should deliver typed text.
  bool textInputWanted() const;
  // Gives field the focus (taking it from the one that had it), as a press on it would.
  void focus(InputField* field);
  // The button the press of this frame landed on (until its release), or nullptr.
  Button* pressedButton() const;
  // The press in progress will click nothing when it is released.
  void cancelPress() { pressedButton_ = {}; }

  void route(const InputState& input) override;

 private:
  Button* buttonAt(Vec2 p) const;
  void focusFieldAt(Vec2 p);
  void click(Button* b);

  Runtime& rt_;
  std::vector<Ref<Object>> pendingClicks_;
  Ref<Button> pressedButton_;
  Ref<InputField> focusedField_;  // the field typed text goes to
};

}  // namespace fc
