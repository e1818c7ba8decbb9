/*
 * Holds what a text element shows and signals when that changes. Setters ignore an equal value;
 * otherwise they store it and call changed(), which raises version_ and marks the runtime's
 * picture as changed. Setting the same value every frame therefore costs no new rendering.
 */
#include "platform/ui/text.h"

#include "platform/core/class_builder.h"
#include "platform/core/object.h"
#include "platform/core/runtime.h"
#include "platform/layout/layout_value.h"
#include "platform/text/arabic_shaper.h"

namespace fc {

void Text::changed() {
  ++version_;
  runtime().markVisualChanged();
}

void Text::setText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  changed();
}
void Text::setFontSize(int s) {
  if (s == fontSize_) return;
  fontSize_ = s;
  changed();
}
void Text::setColor(Color c) {
  if (c == color_) return;
  color_ = c;
  changed();
}
void Text::setAlign(HAlign h, VAlign v) {
  if (h == hAlign_ && v == vAlign_) return;
  hAlign_ = h;
  vAlign_ = v;
  changed();
}
void Text::setRightToLeft(bool on) {
  if (on == rtl_) return;
  rtl_ = on;
  changed();
}

void Text::setMinFontSize(int s) {
  if (s == minFontSize_) return;
  minFontSize_ = s;
  changed();
}
void Text::setLayoutText(std::string t) {
  if (t == layoutText_) return;
  layoutText_ = std::move(t);
  changed();
}

// Replaces text_ itself, so text() returns the display form from then on. Only the text present at
// this moment is shaped: a later setText() is stored as given.
void Text::awake() {
  if (!arabic_) return;
  text_ = ArabicShaper::toDisplayForm(ArabicShaper().shape(text_));
  rtl_ = true;
  changed();
}

void Text::setCaret(bool on) {
  if (on == caret_) return;
  caret_ = on;
  changed();
}
void Text::setCaretAtStart(bool on) {
  if (on == caretAtStart_) return;
  caretAtStart_ = on;
  changed();
}

// A friend of Text, so it can name the private fields. The builder receives member pointers, and
// writes through those bypass the setters and their version_ step.
struct TextFields {
  static void describe(ClassBuilder<Text>& c) {
    c.field("text", &Text::text_)
        .field("fontSize", &Text::fontSize_)
        .field("color", &Text::color_)
        .field("align", &Text::hAlign_)
        .field("valign", &Text::vAlign_)
        .field("rtl", &Text::rtl_)
        .field("arabic", &Text::arabic_)
        .field("bold", &Text::bold_)
        .field("lineSpacing", &Text::lineSpacing_)
        .field("minFontSize", &Text::minFontSize_);
  }
};

void Text::describe(ClassBuilder<Text>& c) {
  TextFields::describe(c);
}

}  // namespace fc
