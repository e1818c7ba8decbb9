#include "platform/ui/input_field.h"

#include "platform/core/class_builder.h"
#include "platform/layout/layout_value.h"
#include "platform/text/utf8.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/text.h"

namespace fc {

void InputField::setText(std::string t) {
  if (characterLimit > 0) t = cutUtf8(t, static_cast<std::size_t>(characterLimit));
  text_ = std::move(t);
  refresh();
}

void InputField::typeText(const std::string& utf8) {
  std::string t = text_;
  for (char ch : utf8) {
    if (ch == '\b') {
      while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80) t.pop_back();
      if (!t.empty()) t.pop_back();
    } else if (ch != '\n' && ch != '\r') {
      t += ch;
    }
  }
  setText(std::move(t));
}

void InputField::awake() {
  PointerInput::of(runtime());
  refresh();
}

void InputField::refresh() {
  if (Text* t = textComponent.get()) t->setText(text_);
  if (Text* p = placeholder.get()) p->object().setActive(text_.empty());
}

void InputField::describe(ClassBuilder<InputField>& c) {
  c.field("textComponent", &InputField::textComponent)
      .field("placeholder", &InputField::placeholder)
      .field("characterLimit", &InputField::characterLimit);
}

}  // namespace fc
