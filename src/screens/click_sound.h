// ClickSound: the interface sound of a button. On the button's object it plays `sound`
// through the sound manager at every click, before the click's own work.
#pragma once

#include "frame/sound_manager.h"
#include "platform/core/component.h"

namespace fc {

template <class T>
class ClassBuilder;

class ClickSound : public Component {
 public:
  UiSound sound = UiSound::Tap;  // layout

  void Play();
  void awake() override;
  static void describe(ClassBuilder<ClickSound>& c);
};

}  // namespace fc
