/*
 * Measures the nesting of a JSON text in one pass with a counter, and hands it to the parser only
 * when it stays within the limit. Refusals carry a byte offset or parser message turned into
 * words.
 */
#include "platform/core/bounded_json.h"

namespace fc {

std::size_t jsonDepthExceededAt(std::string_view text, std::size_t maxDepth) {
  std::size_t depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;  // the escaped character, a quote included
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With maxDepth 2, "[[[1]]]" gives 2, the offset of the third bracket.
      if (++depth > maxDepth) return i;
    } else if ((c == ']' || c == '}') && depth > 0) {
      // The kind of bracket is not matched; that is left to the parser. The depth test above keeps
      // a stray closing bracket from wrapping the unsigned count.
      --depth;
    }
  }
  return std::string_view::npos;
}

TextPlace placeOf(std::string_view text, std::size_t offset) {
  TextPlace p;
  // An offset past the end gives the place after the last byte. Columns count bytes, so a two-byte
  // UTF-8 letter moves on by two.
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++p.line;
      p.column = 1;
    } else {
      ++p.column;
    }
  }
  return p;
}

std::string lineAndColumn(std::string_view text, std::size_t offset) {
  const TextPlace p = placeOf(text, offset);
  return "line " + std::to_string(p.line) + ", column " + std::to_string(p.column);
}

std::optional<nlohmann::json> parseBoundedJson(std::string_view text, std::size_t maxDepth,
                                               std::string& error) {
  if (auto at = jsonDepthExceededAt(text, maxDepth); at != std::string_view::npos) {
    error =
        "nests deeper than " + std::to_string(maxDepth) + " levels at " + lineAndColumn(text, at);
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // "[json.exception.parse_error.101] parse error at line 1, column 9: syntax error ..."
    std::string what = e.what();
    if (auto end = what.find("] "); what.rfind("[json.", 0) == 0 && end != std::string::npos)
      what.erase(0, end + 2);
    error = "is not JSON: " + what;
    return std::nullopt;
  }
}

}  // namespace fc
