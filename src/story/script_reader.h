// The dialogue script reader: bytes of a script file to lines, and one line to its record.
//
// Encoding: UTF-8; a byte-order mark at the start (UTF-8, UTF-16 LE/BE, UTF-32 LE/BE) picks
// the encoding and is not part of the first line. Bytes that are not valid in the encoding
// become U+FFFD, so a damaged file still reads. Lines end with LF, CR or CR LF; a final line
// break adds no line.
//
// A line is split at every ";" into fields, taken exactly as written (no trimming, empty
// fields kept). The first field picks the kind, compared exactly: "Options", "BG",
// "Animation", "AutoJump", "Item", "EndChapter", "Dress", "Sound"; anything else is a speech
// line. Integer fields are decimal with an optional sign and blanks around them, and must fit
// in 32 bits. A line with too few fields for its kind, or an integer field that is no such
// integer, throws LineError with the reason in words for the script's author.
//
// Pure functions; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "story/dialogue_line.h"

namespace fc {

class LineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file's text as UTF-8, byte-order mark honoured and removed.
std::string scriptTextToUtf8(std::string_view bytes);
// Calls onLine(text) for every line of UTF-8 text.
template <class F>
void forEachScriptLine(std::string_view text, F&& onLine) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\n' && c != '\r') continue;
    onLine(text.substr(start, i - start));
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) onLine(text.substr(start));
}
std::vector<std::string> splitScriptLines(std::string_view text);

// int.Parse's rule: blanks (tab, line feed, vertical tab, form feed, carriage return, space)
// around an optional sign and decimal digits, within 32 bits.
std::optional<std::int32_t> parseScriptInt(std::string_view s);

// The record of one line; throws LineError.
DialogueLine parseScriptLine(std::string_view line);

}  // namespace fc
