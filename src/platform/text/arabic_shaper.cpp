/*
 * Decodes the text to UTF-32, filters it, lets FriBidi join and reorder one line at a time, and
 * encodes the result. A second, separate step takes such a shaped line and reverses its
 * space-separated pieces for a right-to-left element. That step expects the output of shape(), not
 * logical text. It can search plain bytes because a space or a newline never occurs inside a
 * longer UTF-8 sequence.
 */
#include "platform/text/arabic_shaper.h"

#include <fribidi.h>

#include <vector>

#include "platform/text/utf8.h"

namespace fc {
namespace {

// Harakat, superscript alef and the Quranic annotation marks: the game's texts carry them
// only as optional reading aids.
bool isDiacritic(char32_t c) {
  if (c >= 0x064B && c <= 0x065F) return true;
  if (c == 0x0670) return true;
  // The exceptions are signs and small letters that stand on their own instead of combining with a
  // letter, so they stay in the text.
  if (c >= 0x06D6 && c <= 0x06ED)
    return c != 0x06DD && c != 0x06DE && c != 0x06E5 && c != 0x06E6 && c != 0x06E9;
  return false;
}

std::u32string shapeParagraph(const std::u32string& logical) {
  if (logical.empty()) return {};
  std::vector<FriBidiChar> in(logical.begin(), logical.end());
  std::vector<FriBidiChar> out(in.size() + 1);
  // The base direction is fixed, not guessed from the first letter: a line that opens with a Latin
  // word is still laid out from the right.
  FriBidiParType base = FRIBIDI_PAR_RTL;
  const auto len = static_cast<FriBidiStrIndex>(in.size());
  if (fribidi_log2vis(in.data(), len, &base, out.data(), nullptr, nullptr, nullptr) == 0) {
    return logical;  // allocation failure inside FriBidi: show the text unshaped
  }
  std::u32string visual;
  visual.reserve(in.size());
  for (FriBidiStrIndex i = 0; i < len; ++i) {
    // A lam-alef ligature leaves a zero-width filler where the alef was.
    if (out[i] != 0xFEFF) visual.push_back(static_cast<char32_t>(out[i]));
  }
  return visual;
}

}  // namespace

std::string ArabicShaper::shape(std::string_view logicalUtf8, Options options) const {
  std::u32string text = decodeUtf8(logicalUtf8);
  std::u32string filtered;
  filtered.reserve(text.size());
  for (char32_t c : text) {
    if (!options.showDiacritics && isDiacritic(c)) continue;
    // '7' becomes 0x0660 + 7 = U+0667. The change comes before shaping, so the bidi pass orders
    // the digits that will be shown.
    if (options.arabicIndicDigits && c >= U'0' && c <= U'9') c = 0x0660 + (c - U'0');
    filtered.push_back(c);
  }
  std::u32string result;
  std::size_t start = 0;
  while (true) {
    const std::size_t nl = filtered.find(U'\n', start);
    // Newlines are kept out of the shaped pieces and put back between them. After a trailing
    // newline start equals the size, which substr accepts, and the last line is empty.
    result += shapeParagraph(filtered.substr(start, nl == std::u32string::npos ? nl : nl - start));
    if (nl == std::u32string::npos) break;
    result.push_back(U'\n');
    start = nl + 1;
  }
  return encodeUtf8(result);
}

std::string ArabicShaper::toDisplayForm(std::string_view shaped) {
  std::string out;
  out.reserve(shaped.size() + 8);
  std::size_t lineStart = 0;
  while (true) {
    const std::size_t nl = shaped.find('\n', lineStart);
    const std::string_view line =
        shaped.substr(lineStart, nl == std::string_view::npos ? nl : nl - lineStart);
    // "a b" gives "b a ". Two spaces in a row produce an empty piece between them, so the doubled
    // space survives the reversal.
    std::vector<std::string_view> pieces;
    std::size_t p = 0;
    while (true) {
      const std::size_t sp = line.find(' ', p);
      pieces.push_back(line.substr(p, sp == std::string_view::npos ? sp : sp - p));
      if (sp == std::string_view::npos) break;
      p = sp + 1;
    }
    // An empty line still has one empty piece; without this test it would come out as a lone
    // space.
    if (!line.empty()) {
      for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        out.append(*it);
        out.push_back(' ');
      }
    }
    if (nl == std::string_view::npos) break;
    out.push_back('\n');
    lineStart = nl + 1;
  }
  return out;
}

// Tests whole Unicode blocks, so Arabic digits and punctuation count as well as letters.
bool ArabicShaper::hasArabicLetters(std::string_view utf8) {
  for (char32_t c : decodeUtf8(utf8))
    if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
        (c >= 0x08A0 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF) ||
        (c >= 0xFE70 && c <= 0xFEFF))
      return true;
  return false;
}

}  // namespace fc
