#include "platform/ui/input_field.h"

#include <cmath>

#include "platform/core/class_builder.h"
#include "platform/core/runtime.h"
#include "platform/layout/layout_value.h"
#include "platform/text/arabic_shaper.h"
#include "platform/text/utf8.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/text.h"

namespace fc {

namespace {

// Characters that would make the stored text differ from what the field shows, or carry
// layout of their own: controls, separators, invisible and bidirectional formatting.
bool neverStored(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF ||
         c == 0xFFFD || (c >= 0xFFF9 && c <= 0xFFFB);
}

}  // namespace

std::string InputField::clean(std::string_view utf8) {
  // decodeUtf8 turns every bad byte into U+FFFD, which is dropped with the rest.
  std::u32string kept;
  for (char32_t c : decodeUtf8(utf8))
    if (!neverStored(c)) kept.push_back(c);
  return encodeUtf8(kept);
}

void InputField::setText(std::string t) {
  t = clean(t);
  if (characterLimit > 0) t = cutUtf8(t, static_cast<std::size_t>(characterLimit));
  text_ = std::move(t);
  blinkFrom_ = runtime().unscaledTime();
  refresh();
}

void InputField::typeText(const std::string& utf8) {
  std::string t = text_;
  std::size_t from = 0;
  // Backspaces delete whole characters; the pieces between them are added as typed.
  for (std::size_t at = utf8.find('\b');; at = utf8.find('\b', from)) {
    t += clean(utf8.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (characterLimit > 0) t = cutUtf8(t, static_cast<std::size_t>(characterLimit));
    if (at == std::string::npos) break;
    while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80) t.pop_back();
    if (!t.empty()) t.pop_back();
    from = at + 1;
  }
  setText(std::move(t));
}

void InputField::setFocused(bool f) {
  if (f && !focused_) blinkFrom_ = runtime().unscaledTime();
  focused_ = f;
}

void InputField::ActivateInputField() {
  PointerInput::of(runtime()).focus(this);
}

void InputField::awake() {
  PointerInput::of(runtime());
  refresh();
}

void InputField::onEnable() {
  if (focusOnEnable) ActivateInputField();
}

void InputField::onDisable() {
  showCaret(false);
}

void InputField::update() {
  bool on = focused_ && caretBlink > 0 &&
            std::fmod(runtime().unscaledTime() - blinkFrom_, 2.0 * caretBlink) < caretBlink;
  if (focused_ && caretBlink <= 0) on = true;
  showCaret(on);
}

void InputField::showCaret(bool on) {
  if (Text* t = textComponent.get()) t->setCaret(on);
}

void InputField::refresh() {
  if (Text* t = textComponent.get()) {
    // An Arabic name reads from the field's right side; its end, the caret's place, is its left.
    const bool rtl = ArabicShaper::hasArabicLetters(text_);
    t->setRightToLeft(rtl);
    t->setText(rtl ? ArabicShaper::toDisplayForm(ArabicShaper().shape(text_)) : text_);
    t->setCaretAtStart(rtl);
  }
  if (Text* p = placeholder.get()) p->object().setActive(text_.empty());
}

void InputField::describe(ClassBuilder<InputField>& c) {
  c.field("textComponent", &InputField::textComponent)
      .field("placeholder", &InputField::placeholder)
      .field("characterLimit", &InputField::characterLimit)
      .field("focusOnEnable", &InputField::focusOnEnable)
      .field("caretBlink", &InputField::caretBlink);
  c.op("ActivateInputField", &InputField::ActivateInputField);
}

}  // namespace fc
