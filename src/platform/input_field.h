// InputField: a text input. A click on it focuses it; typed UTF-8 text goes to the focused
// field, up to characterLimit characters (code points); "\b" deletes the last character.
// It shows its text in `textComponent` and, while empty, `placeholder`.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace fc {

template <class T>
class ClassBuilder;
class Text;

class InputField : public Component {
 public:
  Ref<Text> textComponent;
  Ref<Text> placeholder;
  int characterLimit = 0;  // 0: no limit

  const std::string& text() const { return text_; }
  void setText(std::string t);  // cut to characterLimit
  void typeText(const std::string& utf8);
  bool focused() const { return focused_; }
  void setFocused(bool f) { focused_ = f; }

  void awake() override { refresh(); }
  static void describe(ClassBuilder<InputField>& c);

 private:
  void refresh();
  std::string text_;
  bool focused_ = false;
};

// Number of UTF-8 code points in s; cutUtf8 keeps the first n of them.
std::size_t utf8Length(const std::string& s);
std::string cutUtf8(const std::string& s, std::size_t n);

}  // namespace fc
