// LayoutValue<T>: reads one layout field value of type T from JSON; specialise it for new
// types. Here: the default (a JSON value of the field's own type; never an enumeration, which
// is read by its names), enumerations with EnumNames, references by object path, lists,
// colours ("#rrggbb", "#rrggbbaa") and points ([x, y]).
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/class_builder.h"  // declares LayoutValue
#include "platform/core/enum_names.h"
#include "platform/core/geometry.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/layout/layout_context.h"

namespace fc {

template <class T, class Enable>
struct LayoutValue {
  static void read(const nlohmann::json& j, LayoutContext& ctx, T& out) {
    try {
      j.get_to(out);
    } catch (const nlohmann::json::exception& e) {
      ctx.fail(std::string("bad value: ") + e.what());
    }
  }
};

// An enumeration is written by one of its names (enum_names.h); anything else fails with
// the list of them: ease is "linear", "outCubic" or "outBack", not "fast".
template <NamedEnum E>
struct LayoutValue<E> {
  static void read(const nlohmann::json& j, LayoutContext& ctx, E& out) {
    std::string s = j.is_string()
                        ? j.get<std::string>()
                        : j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (auto v = j.is_string() ? enumFromName<E>(s) : std::nullopt) {
      out = *v;
      return;
    }
    ctx.fail(std::string(EnumNames<E>::what) + " is " + enumNameList<E>() + ", not " +
             (j.is_string() ? "\"" + s + "\"" : s));
  }
};

template <class T>
struct LayoutValue<Ref<T>> {
  static void read(const nlohmann::json& j, LayoutContext& ctx, Ref<T>& out) {
    if (j.is_null()) {
      out = {};
      return;
    }
    if (!j.is_string()) ctx.fail("a reference is an object path (text)");
    Object* o = ctx.resolve(j.get<std::string>());
    if constexpr (std::is_same_v<T, Object>) {
      out = o->ref();
    } else {
      T* c = o->getComponent<T>();
      if (!c) ctx.fail("object '" + j.get<std::string>() + "' has no component of the needed type");
      out = c->template ref<T>();
    }
  }
};

template <class T>
struct LayoutValue<std::vector<T>> {
  static void read(const nlohmann::json& j, LayoutContext& ctx, std::vector<T>& out) {
    if (!j.is_array()) ctx.fail("expected a list");
    out.clear();
    out.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) LayoutValue<T>::read(j[i], ctx, out[i]);
  }
};

// "#rrggbb" or "#rrggbbaa".
Color parseColor(const std::string& s, LayoutContext& ctx);

template <>
struct LayoutValue<Color> {
  static void read(const nlohmann::json& j, LayoutContext& ctx, Color& out) {
    if (!j.is_string()) ctx.fail("a colour is a text \"#rrggbb\" or \"#rrggbbaa\"");
    out = parseColor(j.get<std::string>(), ctx);
  }
};

template <>
struct LayoutValue<Vec2> {
  static void read(const nlohmann::json& j, LayoutContext& ctx, Vec2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
      ctx.fail("a point is [x, y]");
    out = {j[0].get<float>(), j[1].get<float>()};
  }
};

}  // namespace fc
