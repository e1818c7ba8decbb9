// InputField: a text input. A press on it focuses it (a press elsewhere unfocuses it); typed UTF-8
// text goes to the focused field, up to characterLimit characters (code points); "\b" deletes the
// last character. It shows its text in `textComponent` and, while empty, `placeholder`.
//
// What is stored is what is shown: control characters (C0, DEL, C1), line and paragraph
// separators, zero-width and bidirectional formatting characters and broken UTF-8 never enter
// the text, whether typed or set. A text holding Arabic letters is shown in its joined display
// form, right to left from the field's start side, the right (the stored text stays in
// logical order).
//
// Caret: while focused and visible, `textComponent` draws a caret at the end of the text (at its
// start side when empty), blinking every `caretBlink` seconds of unscaled time; typing shows it
// at once. `focusOnEnable` focuses the field whenever it becomes visible (a screen whose whole
// purpose is the field).
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace fc {

template <class T>
class ClassBuilder;
class Text;

class InputField : public Component {
 public:
  Ref<Text> textComponent;
  Ref<Text> placeholder;
  int characterLimit = 0;  // 0: no limit
  bool focusOnEnable = false;
  float caretBlink = 0.5f;  // seconds on, then as many off

  const std::string& text() const { return text_; }
  void setText(std::string t);  // cleaned, then cut to characterLimit
  void typeText(const std::string& utf8);
  bool focused() const { return focused_; }
  void setFocused(bool f);
  // Takes the focus from whichever field has it (PointerInput), as a press on it would.
  void ActivateInputField();

  // The text without what a field never holds (see above), uncut.
  static std::string clean(std::string_view utf8);

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;
  static void describe(ClassBuilder<InputField>& c);

 private:
  void refresh();
  void showCaret(bool on);
  std::string text_;
  bool focused_ = false;
  double blinkFrom_ = 0;  // unscaled time the caret's blink phase starts at
};

}  // namespace fc
