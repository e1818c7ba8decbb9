// LoadingStartup: the startup scene's loader. When it starts it animates "Loading" (a dot more
// every 0.5 s, four forms in turn), applies the sound setting, and then either loads the main
// scene 0.5 s later (consent given: "GDRPEnable" not 0) or shows the startup consent popup and
// waits for it.
//
// An author's warp (--warp) goes straight on: the main scene loads at once, without the dots
// or the popup, and nothing is stored.
#pragma once

#include <cstdint>

#include "platform/core/component.h"

namespace fc {

template <class T>
class ClassBuilder;
class Text;

class LoadingStartup : public Component {
 public:
  std::int32_t dotsCount = 0;
  Ref<Text> loadingText;    // layout
  Ref<Object> GDPRPopup;    // layout: the startup consent popup, hidden in the layout
  bool straightOn = false;  // set before the first frame: the warp's start

  void LoadingAnim();
  void PushLevelSelection();

  void start() override;
  static void describe(ClassBuilder<LoadingStartup>& c);
};

// One step of the loading dots (the startup loader's and the loading screen's): shows the form
// for `dotsCount` and moves it on.
void loadingDotsStep(Text* text, std::int32_t& dotsCount);
// Starts loading the main scene (scene 1), once.
void loadMainScene(Runtime& rt);

}  // namespace fc
