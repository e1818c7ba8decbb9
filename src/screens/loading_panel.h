// LoadingPanel: the main scene's first screen (GameState LoadingPanel). 0.1 s after it starts
// it opens the language screen on a first start (IsFirstPlay "True") and the synopsis
// otherwise. It carries the loading dots step too, which nothing schedules: its layout shows
// the startup screen's last picture, so the start reads as one screen.
#pragma once

#include <cstdint>

#include "frame/base_menu.h"

namespace fc {

template <class T>
class ClassBuilder;
class Text;

class LoadingPanel : public BaseMenu {
 public:
  std::int32_t dotsCount = 0;
  Ref<Text> loadingText;  // layout

  void PushLevelSelection();
  void LoadingAnim();

  void start() override;
  static void describe(ClassBuilder<LoadingPanel>& c);
};

}  // namespace fc
