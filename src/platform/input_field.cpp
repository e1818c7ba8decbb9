/*
 * Keeps an input field's text within its character limit and passes it on for display. Typing
 * edits a copy of the text, which setText cuts and stores before refresh updates the text and
 * placeholder. Characters are counted by skipping UTF-8 continuation bytes (10xxxxxx).
 */
#include "platform/input_field.h"

#include "platform/class_builder.h"
#include "platform/text.h"

namespace fc {

std::size_t utf8Length(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string cutUtf8(const std::string& s, std::size_t n) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      // Cuts where character n + 1 begins, so none is split: "aéb" with n = 2 stops at byte 3 and
      // keeps "aé".
      if (count == n) return s.substr(0, i);
      ++count;
    }
  }
  return s;
}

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
      // The continuation bytes are gone by now; this drops the lead byte, so one "\b" removes both
      // bytes of "é".
      if (!t.empty()) t.pop_back();
    } else if (ch != '\n' && ch != '\r') {
      t += ch;
    }
  }
  setText(std::move(t));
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
