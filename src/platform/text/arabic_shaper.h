// ArabicShaper: turns logical Arabic text into joined presentation forms in visual order.
//
// shape() runs the Unicode bidi algorithm for one right-to-left paragraph per line ("\n" splits
// paragraphs) with Arabic joining and shaping, as FriBidi's log2vis does: the line comes out
// reversed, letters replaced by their joined presentation forms (U+FB50..U+FEFC, lam-alef as one
// ligature), while Latin words and numbers keep reading left to right ("15" stays "15").
// Diacritics (tashkeel) are dropped unless asked for; digits stay Western unless asked for.
//
// toDisplayForm() makes the string a right-to-left text element draws: the shaped line split at
// spaces, the pieces in reverse order, each followed by one space. Laid out from the right edge
// in string order, the pieces reproduce the shaped line on screen, and a long text wraps with its
// beginning on the top line.
//
// Does not: pick fonts, measure, or handle embedded explicit bidi controls beyond what the
// algorithm does. Invalid UTF-8 bytes are replaced by U+FFFD. Stateless; any thread.
#pragma once

#include <string>
#include <string_view>

namespace fc {

class ArabicShaper {
 public:
  struct Options {
    bool showDiacritics = false;
    bool arabicIndicDigits = false;  // 0-9 -> U+0660..U+0669
  };

  std::string shape(std::string_view logicalUtf8, Options options) const;
  std::string shape(std::string_view logicalUtf8) const { return shape(logicalUtf8, Options{}); }

  static std::string toDisplayForm(std::string_view shapedUtf8);

  // True when the text holds an Arabic letter (logical or presentation form).
  static bool hasArabicLetters(std::string_view utf8);
  // A one-line label (a name) for a left-to-right element: shaped, in visual order, when it
  // holds Arabic letters; otherwise as it stands.
  std::string label(std::string_view utf8) const {
    return hasArabicLetters(utf8) ? shape(utf8) : std::string(utf8);
  }
};

}  // namespace fc
