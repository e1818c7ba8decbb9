// ClassBuilder<T>: fills the ClassInfo of component class T (see class_registry.h).
//
// Operations: `op(name, &T::Fn)` for a member function taking any number of arguments of the
// kinds OpArgument knows — a text, an int, a float, a bool ("true", "false"), or an
// enumeration with EnumNames (enum_names.h). The operation's one text argument is split at commas
// into as many parts as the function takes (the last part keeps any further commas) and each part
// is parsed; a part that does not parse, or a missing one, makes the call fail as a bad argument. A
// function without arguments ignores the text.
//
//   c.op("PushMenu", &MenuManager::PushMenu)                 // "PushMenu:LevelSelection"
//    .op("SetStateAndLoad", &GameManager::SetStateAndLoad);  //
//    "SetStateAndLoad:Main,LevelSelection"
//
// Fields: a layout field is read by LayoutValue<M> (layout/layout_value.h): a class that has
// layout fields includes that header where it describes itself; the core knows no JSON reader.
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/core/class_registry.h"
#include "platform/core/enum_names.h"

namespace fc {

class LayoutContext;
template <class T, class Enable = void>
struct LayoutValue;

// OpArgument<A>::parse(text): the argument an operation takes, from its text; nullopt when
// the text does not fit.
template <class A, class Enable = void>
struct OpArgument;

template <>
struct OpArgument<std::string> {
  static std::optional<std::string> parse(std::string_view s) { return std::string(s); }
};

template <class A>
requires std::is_same_v<A, int> || std::is_same_v<A, float>
struct OpArgument<A> {
  static std::optional<A> parse(std::string_view s) {
    A v{};
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
  }
};

// "true" or "false".
template <>
struct OpArgument<bool> {
  static std::optional<bool> parse(std::string_view s) {
    if (s == "true") return true;
    if (s == "false") return false;
    return std::nullopt;
  }
};

template <NamedEnum E>
struct OpArgument<E> {
  static std::optional<E> parse(std::string_view s) { return enumFromName<E>(s); }
};

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}
  ClassInfo& info() { return info_; }

  // An operation of T (or of a base class of T) by name; what it returns is not used.
  template <class C, class R, class... Args, class = std::enable_if_t<std::is_base_of_v<C, T>>>
  ClassBuilder& op(const std::string& name, R (C::*fn)(Args...)) {
    info_.ops[name] = [fn](Component& c, const std::string& arg) {
      auto args = parseArgs<std::remove_cvref_t<Args>...>(arg);
      if (!args) return false;
      std::apply([&](auto&... a) { (static_cast<T&>(c).*fn)(a...); }, *args);
      return true;
    };
    return *this;
  }

  template <class M, class C, class = std::enable_if_t<std::is_base_of_v<C, T>>>
  ClassBuilder& field(const std::string& name, M C::*member) {
    info_.fields[name] = [member](Component& c, const nlohmann::json& j, LayoutContext& ctx) {
      LayoutValue<M>::read(j, ctx, static_cast<T&>(c).*member);
    };
    return *this;
  }
  // A field read by a custom function.
  ClassBuilder& field(const std::string& name,
                      void (*read)(T&, const nlohmann::json&, LayoutContext&)) {
    info_.fields[name] = [read](Component& c, const nlohmann::json& j, LayoutContext& ctx) {
      read(static_cast<T&>(c), j, ctx);
    };
    return *this;
  }

 private:
  // The parts of `text` as the argument types As..., or nullopt.
  template <class... As>
  static std::optional<std::tuple<As...>> parseArgs(std::string_view text) {
    constexpr std::size_t n = sizeof...(As);
    if constexpr (n == 0) {
      return std::tuple<>();
    } else {
      std::array<std::string_view, n> parts;
      for (std::size_t i = 0; i + 1 < n; ++i) {
        auto comma = text.find(',');
        if (comma == std::string_view::npos) return std::nullopt;
        parts[i] = text.substr(0, comma);
        text.remove_prefix(comma + 1);
      }
      parts[n - 1] = text;
      return parseParts<As...>(parts, std::index_sequence_for<As...>());
    }
  }
  template <class... As, std::size_t N, std::size_t... I>
  static std::optional<std::tuple<As...>> parseParts(const std::array<std::string_view, N>& parts,
                                                     std::index_sequence<I...>) {
    std::tuple<std::optional<As>...> parsed{OpArgument<As>::parse(parts[I])...};
    if (!(std::get<I>(parsed) && ...)) return std::nullopt;
    return std::tuple<As...>{std::move(*std::get<I>(parsed))...};
  }

  ClassInfo& info_;
};

}  // namespace fc
