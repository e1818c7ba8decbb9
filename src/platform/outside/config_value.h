// ConfigValue: one value of the remote configuration, as its callers read it.
//
// A value is kept as text (the way the service delivers it) and converted on each read:
// asString gives the text, asDouble and asLong parse the whole text. A value also says where
// it came from: Remote (fetched and activated), Default (set by the game), Static (neither:
// the key is unknown, the text is empty and both numbers read as 0).
//
// Errors: asDouble / asLong throw ConfigValueError when the text is not entirely a number of
// that kind ("abc", "12px", "61.25" for asLong). A Static value never throws.
// Threading: an immutable value type, safe to copy between threads.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fc {

class ConfigValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ConfigValue {
 public:
  enum class Source { Static, Default, Remote };

  ConfigValue() = default;  // Static
  ConfigValue(std::string text, Source source) : text_(std::move(text)), source_(source) {}

  // Values the game hands over as defaults.
  static ConfigValue fromLong(std::int64_t value, Source source = Source::Default);
  static ConfigValue fromDouble(double value, Source source = Source::Default);
  static ConfigValue fromText(std::string_view value, Source source = Source::Default);
  static ConfigValue fromBool(bool value, Source source = Source::Default);

  const std::string& asString() const { return text_; }
  double asDouble() const;
  std::int64_t asLong() const;
  Source source() const { return source_; }

  ConfigValue withSource(Source source) const { return ConfigValue(text_, source); }

  bool operator==(const ConfigValue&) const = default;

 private:
  std::string text_;
  Source source_ = Source::Static;
};

}  // namespace fc
