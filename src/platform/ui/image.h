// Image: draws a sprite (an asset path such as "Expressions/Kate/3"; resolved by Assets to an
// SVG or PNG file) tinted by a colour, filling the object's rectangle (or fitting it, keeping
// the sprite's aspect). An empty sprite with a colour draws a plain rectangle; an empty sprite
// with colour alpha 0 draws nothing.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/geometry.h"

namespace fc {

template <class T>
class ClassBuilder;

class Image : public Component {
 public:
  const std::string& sprite() const { return sprite_; }
  void setSprite(std::string s);
  Color color() const { return color_; }
  void setColor(Color c);
  bool preserveAspect() const { return preserveAspect_; }
  float cornerRadius() const { return cornerRadius_; }
  // Sizes the object to the sprite's own size (from its file); false when unknown.
  bool setNativeSize();

  static void describe(ClassBuilder<Image>& c);

 private:
  friend struct ImageFields;
  std::string sprite_;
  Color color_{255, 255, 255, 255};
  bool preserveAspect_ = false;
  float cornerRadius_ = 0;
};

}  // namespace fc
