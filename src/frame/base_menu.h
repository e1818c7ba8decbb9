// BaseMenu: the base of every screen. A screen stands for one GameState; a popup is shown over
// the current screen without hiding it. Screens never show one another: they push a state or
// pop through the menu manager.
#pragma once

#include "frame/game_state.h"
#include "platform/core/component.h"

namespace fc {

template <class T>
class ClassBuilder;

class BaseMenu : public Component {
 public:
  GameState state = GameState::MainMenu;  // layout; unique among a scene's screens
  bool isPopup = false;                   // layout
  Ref<Object> baseButtonsMenu;            // layout; not used by the navigation

  virtual void BackBtnPressed();  // pops the navigation stack
  virtual void NextButtonPressed() {}

  // Called by the menu manager around every show and hide; no action of their own.
  void MenuWillAppear() {}
  void MenuDidAppear() {}
  void MenuWillDisappear() {}
  void MenuDidDisappear() {}

  static void describe(ClassBuilder<BaseMenu>& c);
};

}  // namespace fc
