/*
 * Holds what an image shows and tells the runtime when that changes. The setters return early on
 * an equal value, so a caller such as Animation can set the same sprite every frame without
 * marking a visual change.
 */
#include "platform/ui/image.h"

#include "platform/core/class_builder.h"
#include "platform/core/object.h"
#include "platform/core/runtime.h"
#include "platform/layout/layout_value.h"
#include "platform/system/assets.h"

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

bool Image::setNativeSize() {
  const Assets* a = runtime().platform().assets;
  if (!a) return false;
  // With no assets or an unknown size the object keeps its present size.
  auto size = a->nativeSize(sprite_);
  if (!size) return false;
  object().setSize(*size);
  return true;
}

// Must stay in namespace fc to match the friend declaration that opens Image's private fields to
// it.
struct ImageFields {
  static void describe(ClassBuilder<Image>& c) {
    c.field("sprite", &Image::sprite_)
        .field("color", &Image::color_)
        .field("preserveAspect", &Image::preserveAspect_)
        .field("cornerRadius", &Image::cornerRadius_);
  }
};

void Image::describe(ClassBuilder<Image>& c) {
  ImageFields::describe(c);
}
}  // namespace fc
