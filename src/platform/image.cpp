/*
 * Changes what an image shows, marking the runtime's visuals as changed only when the new sprite
 * or colour differs from the old one; it also sizes the object from its sprite, names the fields a
 * layout may set and turns colour text into a Color.
 */
#include "platform/image.h"

#include "platform/assets.h"
#include "platform/class_builder.h"
#include "platform/layout_types.h"
#include "platform/object.h"
#include "platform/runtime.h"

namespace fc {

void Image::setSprite(std::string s) {
  if (s == sprite_) return;
  sprite_ = std::move(s);
  runtime().markVisualChanged();
}

void Image::setColor(Color c) {
  if (c == color_) return;
  color_ = c;
  runtime().markVisualChanged();
}

// Leaves the size alone and returns false when the platform has no assets or they give no size for
// the sprite.
bool Image::setNativeSize() {
  const Assets* a = runtime().platform().assets;
  if (!a) return false;
  auto size = a->nativeSize(sprite_);
  if (!size) return false;
  object().setSize(*size);
  return true;
}

struct ImageFields {
  static void describe(ClassBuilder<Image>& c) {
    c.field("sprite", &Image::sprite_)
        .field("color", &Image::color_)
        .field("preserveAspect", &Image::preserveAspect_)
        .field("cornerRadius", &Image::cornerRadius_);
  }
};

void Image::describe(ClassBuilder<Image>& c) { ImageFields::describe(c); }

Color parseColor(const std::string& s, LayoutContext& ctx) {
  auto hex = [&](std::size_t i) {
    auto v = [&](char ch) -> int {
      if (ch >= '0' && ch <= '9') return ch - '0';
      if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
      if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
      ctx.fail("bad colour '" + s + "'");
    };
    // Two digits make one byte: "80" gives 8 * 16 + 0 = 128.
    return static_cast<std::uint8_t>(v(s[i]) * 16 + v(s[i + 1]));
  };
  // The length is tested first, so s[0] and the digit pairs read below exist.
  if (s.size() != 7 && s.size() != 9) ctx.fail("bad colour '" + s + "'");
  if (s[0] != '#') ctx.fail("bad colour '" + s + "'");
  Color c{hex(1), hex(3), hex(5), 255};
  if (s.size() == 9) c.a = hex(7);
  return c;
}

}  // namespace fc
