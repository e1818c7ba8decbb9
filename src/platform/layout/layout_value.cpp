/*
 * Turns the colour text of a layout into a Color, with alpha 255 unless a fourth digit pair gives
 * it; a wrong length, a missing "#" or a non-hex digit throws through ctx.fail.
 */
#include "platform/layout/layout_value.h"

namespace fc {

Color parseColor(const std::string& s, LayoutContext& ctx) {
  auto hex = [&](std::size_t i) {
    auto v = [&](char ch) -> int {
      if (ch >= '0' && ch <= '9') return ch - '0';
      if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
      if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
      // fail never returns, so this path needs no value.
      ctx.fail("bad colour '" + s + "'");
    };
    return static_cast<std::uint8_t>(v(s[i]) * 16 + v(s[i + 1]));
  };
  if (s.size() != 7 && s.size() != 9) ctx.fail("bad colour '" + s + "'");
  if (s[0] != '#') ctx.fail("bad colour '" + s + "'");
  Color c{hex(1), hex(3), hex(5), 255};
  if (s.size() == 9) c.a = hex(7);
  return c;
}

}  // namespace fc
