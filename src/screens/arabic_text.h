// ArabicText: a text element whose layout text is Arabic in logical order, shown in its
// display form, right to left, whatever the current language (the language screen's own name
// for Arabic, prepared Arabic objects).
#pragma once

#include "platform/core/component.h"

namespace fc {

class ArabicText : public Component {
 public:
  void awake() override;
};

}  // namespace fc
