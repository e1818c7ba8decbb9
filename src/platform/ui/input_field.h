// InputField: a text input. A press on it focuses it (a press elsewhere unfocuses it); typed UTF-8
// text goes to the focused field, up to characterLimit characters (code points); "\b" deletes the
// last character. It shows its text in `textComponent` and, while empty, `placeholder`.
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

  const std::string& text() const { return text_; }
  void setText(std::string t);  // cut to characterLimit
  void typeText(const std::string& utf8);
  bool focused() const { return focused_; }
  void setFocused(bool f) { focused_ = f; }

  void awake() override;
  static void describe(ClassBuilder<InputField>& c);

 private:
  void refresh();
  std::string text_;
  bool focused_ = false;
};

}  // namespace fc
