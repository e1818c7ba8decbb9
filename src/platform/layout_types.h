// LayoutValue readers for the small value types of layouts: colours ("#rrggbb", "#rrggbbaa"),
// points ([x, y]) and alignments ("left" | "center" | "right", "top" | "middle" | "bottom").
#pragma once

#include "platform/geometry.h"
#include "platform/layout_context.h"
#include "platform/text.h"

namespace fc {

// Declared here and defined elsewhere; LayoutValue<Color> below hands it the raw text together
// with the context.
Color parseColor(const std::string& s, LayoutContext& ctx);

template <>
struct LayoutValue<Color> {
  static void read(const nlohmann::json& j, LayoutContext& ctx, Color& out) {
    if (!j.is_string()) ctx.fail("a colour is a text \"#rrggbb\" or \"#rrggbbaa\"");
    // Just the JSON type has been checked so far; the digits of the text are left to parseColor.
    out = parseColor(j.get<std::string>(), ctx);
  }
};

template <>
struct LayoutValue<Vec2> {
  static void read(const nlohmann::json& j, LayoutContext& ctx, Vec2& out) {
    // The size is tested before j[0] and j[1], so a shorter array is not indexed out of range; [3,
    // 4.5] becomes {3.0f, 4.5f}.
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
      ctx.fail("a point is [x, y]");
    out = {j[0].get<float>(), j[1].get<float>()};
  }
};

template <>
struct LayoutValue<HAlign> {
  static void read(const nlohmann::json& j, LayoutContext& ctx, HAlign& out) {
    // A new HAlign value needs an entry in this table before a layout can name it.
    readByName(j, ctx, out, "align",
               {{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}});
  }
};

template <>
struct LayoutValue<VAlign> {
  static void read(const nlohmann::json& j, LayoutContext& ctx, VAlign& out) {
    // The central vertical position is "middle"; "center" belongs to the horizontal table alone.
    readByName(j, ctx, out, "valign",
               {{"top", VAlign::Top}, {"middle", VAlign::Middle}, {"bottom", VAlign::Bottom}});
  }
};

}  // namespace fc
