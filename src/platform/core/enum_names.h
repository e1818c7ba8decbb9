// EnumNames<E>: the names an enumeration is written by — in layouts ("align": "center") and
// in the text argument of an operation ("PushMenu:LevelSelection"). Specialise it next to
// the enumeration:
//
//   template <>
//   struct EnumNames<Ease> {
//     static constexpr const char* what = "ease";   // for the error message
//     static constexpr std::pair<Ease, std::string_view> names[] = {
//         {Ease::Linear, "linear"}, {Ease::OutCubic, "outCubic"}, {Ease::OutBack, "outBack"}};
//   };
//
// A layout value or argument that is none of the names is an error that lists them
// (layout/layout_value.h, class_builder.h). Without a specialisation an enumeration cannot be
// read at all: JSON_DISABLE_ENUM_SERIALIZATION keeps a layout from setting it by number.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace fc {

template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumNames<E>::what;
  EnumNames<E>::names;
};

template <NamedEnum E>
std::optional<E> enumFromName(std::string_view name) {
  for (const auto& [value, n] : EnumNames<E>::names)
    if (n == name) return value;
  return std::nullopt;
}

// The name of v; empty for a value without one.
template <NamedEnum E>
std::string_view enumName(E v) {
  for (const auto& [value, n] : EnumNames<E>::names)
    if (value == v) return n;
  return {};
}

// `"a", "b" or "c"`: the names, for an error message.
template <NamedEnum E>
std::string enumNameList() {
  std::string list;
  const std::size_t count = std::size(EnumNames<E>::names);
  std::size_t i = 0;
  for (const auto& [value, n] : EnumNames<E>::names) {
    list += i == 0 ? "" : i + 1 == count ? " or " : ", ";
    list += '"';
    list += n;
    list += '"';
    ++i;
  }
  return list;
}

}  // namespace fc
