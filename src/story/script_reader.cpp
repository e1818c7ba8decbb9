/*
 * Turns the raw bytes of a story script into UTF-8, cuts the text into lines and parses a line
 * into a DialogueLine. scriptTextToUtf8 has to come first, because the later steps look for
 * single-byte characters such as ';', which UTF-16 and UTF-32 pad with zero bytes. Decoding is
 * lenient and puts U+FFFD in place of malformed input, whereas parsing is strict and throws
 * LineError with a message that names the expected layout or the bad number.
 */
#include "story/script_reader.h"

#include <array>

#include "platform/text/utf8.h"

namespace fc {
namespace {

// Length of the valid UTF-8 sequence at s[i], or 0.
std::size_t validSequence(std::string_view s, std::size_t i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) return 1;
  std::size_t len = 0;
  char32_t cp = 0, min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    // A continuation byte (0x80 to 0xBF) or a byte from 0xF8 up cannot start a sequence.
    return 0;
  }
  if (i + len > s.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  // min is the smallest code point that needs this length, which catches overlong forms: C0 AF
  // decodes to 0x2F, below 0x80. Surrogates and values past 0x10FFFF are refused as well.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

std::string cleanUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t n = validSequence(s, i);
    if (n == 0) break;
    i += n;
  }
  if (i == s.size()) return std::string(s);  // the usual case: nothing to mend
  std::string out(s.substr(0, i));
  while (i < s.size()) {
    const std::size_t n = validSequence(s, i);
    // Only one byte is skipped per error, so a good character right after a damaged one survives:
    // E2 82 41 becomes two U+FFFD and "A".
    if (n == 0) {
      appendUtf8(out, 0xFFFD);
      ++i;
    } else {
      out.append(s.substr(i, n));
      i += n;
    }
  }
  return out;
}

std::string fromUtf16(std::string_view s, bool bigEndian) {
  std::string out;
  out.reserve(s.size());
  // Reads two bytes, so callers must make sure that i + 1 is still inside the text.
  auto unit = [&](std::size_t i) -> char32_t {
    const auto a = static_cast<unsigned char>(s[i]), b = static_cast<unsigned char>(s[i + 1]);
    return bigEndian ? (a << 8) | b : (b << 8) | a;
  };
  std::size_t i = 0;
  for (; i + 1 < s.size(); i += 2) {
    char32_t u = unit(i);
    // A high surrogate counts only with a low one after it, and i + 3 must be in range for that
    // second unit to be whole. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    if (u >= 0xD800 && u <= 0xDBFF && i + 3 < s.size()) {
      const char32_t low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        // Together with the loop's own step this passes both units of the pair.
        i += 2;
        continue;
      }
    }
    // A lone surrogate uses up only its own unit, so the unit after it is still decoded.
    appendUtf8(out, u >= 0xD800 && u <= 0xDFFF ? char32_t{0xFFFD} : u);
  }
  if (i < s.size()) appendUtf8(out, 0xFFFD);  // half a unit at the end
  return out;
}

std::string fromUtf32(std::string_view s, bool bigEndian) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  for (; i + 3 < s.size(); i += 4) {
    std::array<char32_t, 4> b;
    // Going through unsigned char keeps bytes from 0x80 up from being sign-extended, which would
    // spill into the other bytes when they are combined.
    for (std::size_t k = 0; k < 4; ++k) b[k] = static_cast<unsigned char>(s[i + k]);
    const char32_t cp = bigEndian ? (b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]
                                  : (b[3] << 24) | (b[2] << 16) | (b[1] << 8) | b[0];
    const bool ok = cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
    appendUtf8(out, ok ? cp : char32_t{0xFFFD});
  }
  // One to three leftover bytes give a single U+FFFD.
  if (i < s.size()) appendUtf8(out, 0xFFFD);
  return out;
}

bool startsWith(std::string_view s, std::initializer_list<unsigned char> bytes) {
  if (s.size() < bytes.size()) return false;
  std::size_t i = 0;
  for (unsigned char b : bytes)
    if (static_cast<unsigned char>(s[i++]) != b) return false;
  return true;
}

bool isBlank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Folds only ASCII letters; other bytes have to be equal.
bool sameLettersIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::string quoted(std::string_view s) {
  return "'" + std::string(s) + "'";
}

std::string fieldCount(std::size_t n) {
  return n == 1 ? "1 field" : std::to_string(n) + " fields";
}

// Throws when the line has fewer than `need` fields.
void requireFields(const std::vector<std::string_view>& f, std::size_t need, const char* kind,
                   const char* layout) {
  // Checks a minimum only: "BG;3;x" passes and its third field is ignored.
  if (f.size() >= need) return;
  throw LineError(std::string(kind) + " needs " + fieldCount(need) + " (" + layout +
                  "), this one has " + fieldCount(f.size()));
}

std::int32_t intField(std::string_view s, const char* what) {
  if (auto v = parseScriptInt(s)) return *v;
  throw LineError(std::string("the ") + what + " " + quoted(s) + " is not a whole number");
}

}  // namespace

std::string scriptTextToUtf8(std::string_view bytes) {
  if (startsWith(bytes, {0xEF, 0xBB, 0xBF})) return cleanUtf8(bytes.substr(3));
  // Must be tested before the UTF-16 mark FF FE, which is the beginning of this one; in the other
  // order UTF-32 little-endian text would be read as UTF-16.
  if (startsWith(bytes, {0xFF, 0xFE, 0x00, 0x00})) return fromUtf32(bytes.substr(4), false);
  if (startsWith(bytes, {0x00, 0x00, 0xFE, 0xFF})) return fromUtf32(bytes.substr(4), true);
  if (startsWith(bytes, {0xFF, 0xFE})) return fromUtf16(bytes.substr(2), false);
  if (startsWith(bytes, {0xFE, 0xFF})) return fromUtf16(bytes.substr(2), true);
  // Text without a byte order mark is taken as UTF-8.
  return cleanUtf8(bytes);
}

// Copies each line, so the result does not depend on the lifetime of text.
std::vector<std::string> splitScriptLines(std::string_view text) {
  std::vector<std::string> lines;
  forEachScriptLine(text, [&](std::string_view l) { lines.emplace_back(l); });
  return lines;
}

// Allows blanks around the number and one sign: " +7 " is 7, while "1 2", a lone "-" and a blank
// field give nullopt.
std::optional<std::int32_t> parseScriptInt(std::string_view s) {
  std::size_t i = 0, end = s.size();
  while (i < end && isBlank(s[i])) ++i;
  while (end > i && isBlank(s[end - 1])) --end;
  bool negative = false;
  if (i < end && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i == end) return std::nullopt;
  std::int64_t v = 0;
  for (; i < end; ++i) {
    if (s[i] < '0' || s[i] > '9') return std::nullopt;
    v = v * 10 + (s[i] - '0');
    // The limit is one above INT32_MAX so that the digits of -2147483648 get through; the range
    // check below then refuses +2147483648. Stopping here also keeps v from overflowing on long
    // digit strings.
    if (v > std::int64_t{2147483648}) return std::nullopt;
  }
  if (negative) v = -v;
  if (v > INT32_MAX || v < INT32_MIN) return std::nullopt;
  return static_cast<std::int32_t>(v);
}

DialogueLine parseScriptLine(std::string_view line) {
  std::vector<std::string_view> f;
  std::size_t start = 0;
  while (true) {
    const std::size_t semi = line.find(';', start);
    // Every semicolon separates and there is no escape, so a speech text cannot contain one. A
    // trailing semicolon adds an empty last field, and f has at least one entry even for an empty
    // line. The views point into line, so field() copies what the result keeps.
    f.push_back(line.substr(start, semi == std::string_view::npos ? semi : semi - start));
    if (semi == std::string_view::npos) break;
    start = semi + 1;
  }
  const std::string_view kind = f[0];
  DialogueLine r;
  auto field = [&](std::size_t i) { return std::string(f[i]); };
  // Keywords match exactly, without trimming, so " BG" falls through to the speech branch.
  // "Options" alone is accepted and gives an empty list of answers.
  if (kind == "Options") {
    r.name = "Options";
    for (std::size_t i = 1; i < f.size(); ++i) r.options.push_back(field(i));
  } else if (kind == "BG") {
    requireFields(f, 2, "a BG line", "BG;number");
    r.name = "BG";
    r.bgIndex = intField(f[1], "background number");
  } else if (kind == "Animation") {
    requireFields(f, 2, "an Animation line", "Animation;name");
    r.name = "Animation";
    r.content = field(1);
    if (f[1] == "ClockAnimation") {
      requireFields(f, 3, "a ClockAnimation line", "Animation;ClockAnimation;time label");
      r.position = field(2);
    }
  } else if (kind == "AutoJump" || kind == "Item" || kind == "EndChapter") {
    const char* layout = kind == "AutoJump" ? "AutoJump;line number"
                         : kind == "Item"   ? "Item;phone screen number"
                                            : "EndChapter;chapter number";
    requireFields(f, 2,
                  kind == "AutoJump" ? "an AutoJump line"
                  : kind == "Item"   ? "an Item line"
                                     : "an EndChapter line",
                  layout);
    r.name = std::string(kind);
    // The number stays text here and is not checked by intField.
    r.content = field(1);
  } else if (kind == "Dress") {
    requireFields(f, 3, "a Dress line", "Dress;character;dress number");
    r = DialogueLine("Dress", field(1), intField(f[2], "dress number"), "", "");
  } else if (kind == "Sound") {
    requireFields(f, 3, "a Sound line", "Sound;BGM or OneShot;number");
    r = DialogueLine("Sound", field(1), intField(f[2], "sound number"), "", "");
  } else {
    // Only a line without semicolons can count as blank; ";;" goes on to the field count.
    if (f.size() == 1 && line.find_first_not_of(" \t\v\f") == std::string_view::npos)
      throw LineError("a blank line (a script holds none: every line is one record)");
    // The letter case hint is added only when fields are missing: "bg;3" gets it, while
    // "sound;a;1;b;c" has five fields and is read as a speaker called "sound".
    try {
      requireFields(f, 5, "a speech line", "speaker;text;expression;position;box style");
    } catch (const LineError& e) {
      // A keyword in another letter case reads as a speaker; say so.
      for (const char* k :
           {"Options", "BG", "Animation", "AutoJump", "Item", "EndChapter", "Dress", "Sound"})
        if (sameLettersIgnoringCase(kind, k))
          throw LineError(std::string(e.what()) + "; " + quoted(kind) + " is not the keyword " +
                          quoted(k) + ", which is written in that letter case");
      // The speaker resembles no keyword, so the original message goes on unchanged.
      throw;
    }
    // Outside the try block, so a bad expression number reports only itself, without the keyword
    // hint.
    r = DialogueLine(field(0), field(1), intField(f[2], "expression"), field(3), field(4));
  }
  return r;
}

}  // namespace fc
