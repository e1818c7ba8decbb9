/*
 * Turns numbers, texts and truth values into the stored text, and parses that text again on each
 * numeric read. Both parsers use from_chars, which ignores the locale, and insist that the whole
 * text is consumed.
 */
#include "platform/outside/config_value.h"

#include <array>
#include <charconv>

namespace fc {

ConfigValue ConfigValue::fromLong(std::int64_t value, Source source) {
  return ConfigValue(std::to_string(value), source);
}

ConfigValue ConfigValue::fromDouble(double value, Source source) {
  // Shortest text that reads back as the same double.
  std::array<char, 64> buf{};
  auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
  if (ec != std::errc{}) return ConfigValue(std::to_string(value), source);
  return ConfigValue(std::string(buf.data(), end), source);
}

ConfigValue ConfigValue::fromText(std::string_view value, Source source) {
  return ConfigValue(std::string(value), source);
}

ConfigValue ConfigValue::fromBool(bool value, Source source) {
  return ConfigValue(value ? "true" : "false", source);
}

double ConfigValue::asDouble() const {
  // A Static value stands for an unknown key, so it reads as 0 before its text is looked at.
  if (source_ == Source::Static) return 0.0;
  const char* first = text_.data();
  const char* last = first + text_.size();
  // from_chars takes no leading plus, so one is skipped. "+-5" keeps its plus and is refused.
  if (first != last && *first == '+' && last - first > 1 && first[1] != '-') ++first;  // "+5"
  double value = 0.0;
  auto [end, ec] = std::from_chars(first, last, value);
  // Refuses an empty text, a number out of range and leftovers: "12px" stops at the "p", short of
  // last.
  if (ec != std::errc{} || end != last || first == last) {
    throw ConfigValueError("remote value \"" + text_ + "\" is not a number");
  }
  return value;
}

std::int64_t ConfigValue::asLong() const {
  if (source_ == Source::Static) return 0;
  const char* first = text_.data();
  const char* last = first + text_.size();
  // The same plus rule as in asDouble, so "+5" reads as 5.
  if (first != last && *first == '+' && last - first > 1 && first[1] != '-') ++first;
  std::int64_t value = 0;
  auto [end, ec] = std::from_chars(first, last, value);
  if (ec != std::errc{} || end != last || first == last) {
    throw ConfigValueError("remote value \"" + text_ + "\" is not a 64-bit integer");
  }
  return value;
}

}  // namespace fc
