// Text: a text element. Its text, size, colour, alignment and wrapping width (the object's
// width) decide what it shows; version() moves whenever one of them changes, so a renderer
// keeps the rendered texture until then.
//
// Right to left: the text is a sequence of pieces separated by spaces, laid out from the
// right edge of the box in string order (the first piece at the right), wrapping onto the
// next line when the line is full; each piece is drawn as it stands (already in display order).
//
// Best fit: with minFontSize below fontSize, a text too large for its box is drawn at the
// largest size, in steps of 2 px from fontSize down to minFontSize, at which it fits (at
// minFontSize when none does). The layout text, when set, is what the layout and the fit are
// made for: the shown text is then a beginning of it (a typewriter's), drawn where it stands
// in the whole, so words do not jump to the next line as they are typed.
//
// Prepared Arabic: a layout text with "arabic": true is written in logical order; the element
// shows its display form (ArabicShaper: shaped, pieces reversed) right to left from its
// creation on, so a layout can carry Arabic wording as a reader writes it.
//
// Caret: a thin bar in the text's colour, one line high, drawn after the last character (or,
// with caretAtStart, before the first one: the end of a right-to-left text shown in visual
// order); an empty text draws it where its first character would stand. An input field
// switches it on while it has the focus.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/core/enum_names.h"
#include "platform/core/geometry.h"

namespace fc {

template <class T>
class ClassBuilder;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

template <>
struct EnumNames<HAlign> {
  static constexpr const char* what = "align";
  static constexpr std::pair<HAlign, std::string_view> names[] = {
      {HAlign::Left, "left"}, {HAlign::Center, "center"}, {HAlign::Right, "right"}};
};
template <>
struct EnumNames<VAlign> {
  static constexpr const char* what = "valign";
  static constexpr std::pair<VAlign, std::string_view> names[] = {
      {VAlign::Top, "top"}, {VAlign::Middle, "middle"}, {VAlign::Bottom, "bottom"}};
};

class Text : public Component {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string t);
  int fontSize() const { return fontSize_; }
  void setFontSize(int s);
  Color color() const { return color_; }
  void setColor(Color c);
  HAlign hAlign() const { return hAlign_; }
  VAlign vAlign() const { return vAlign_; }
  void setAlign(HAlign h, VAlign v);
  bool rightToLeft() const { return rtl_; }
  void setRightToLeft(bool on);
  bool bold() const { return bold_; }
  float lineSpacing() const { return lineSpacing_; }
  std::uint64_t version() const { return version_; }
  int minFontSize() const { return minFontSize_; }
  void setMinFontSize(int s);
  const std::string& layoutText() const { return layoutText_; }
  void setLayoutText(std::string t);
  bool caret() const { return caret_; }
  void setCaret(bool on);
  bool caretAtStart() const { return caretAtStart_; }
  void setCaretAtStart(bool on);

  void awake() override;
  static void describe(ClassBuilder<Text>& c);

 private:
  friend struct TextFields;
  void changed();
  std::string text_;
  int fontSize_ = 48;
  Color color_{0, 0, 0, 255};
  HAlign hAlign_ = HAlign::Center;
  VAlign vAlign_ = VAlign::Middle;
  bool rtl_ = false;
  bool arabic_ = false;  // layout: text_ is logical Arabic, shown in display form
  bool bold_ = false;
  float lineSpacing_ = 1.15f;
  std::uint64_t version_ = 1;
  int minFontSize_ = 0;     // 0: no best fit
  std::string layoutText_;  // "": the text itself
  bool caret_ = false;
  bool caretAtStart_ = false;
};

}  // namespace fc
