#include "screens/click_sound.h"

#include "platform/core/class_builder.h"
#include "platform/core/object.h"
#include "platform/layout/layout_value.h"
#include "platform/ui/button.h"
#include "screens/screen_support.h"

namespace fc {

void ClickSound::awake() {
  Button* b = object().getComponent<Button>();
  if (!b) return;
  // First in line: the click's work may destroy the screen this button is on.
  b->onClick.insert(b->onClick.begin(), Button::Binding{ref(), "Play", ""});
}

void ClickSound::Play() {
  playUiSound(runtime(), sound);
}

void ClickSound::describe(ClassBuilder<ClickSound>& c) {
  c.field("sound", &ClickSound::sound);
  c.op("Play", &ClickSound::Play);
}

}  // namespace fc
