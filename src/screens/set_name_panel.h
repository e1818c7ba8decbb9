// SetNamePanel: the name entry screen (GameState SetNameScreen), a full screen opened from the
// chapter selection screen. Its placeholder shows the heroine's current name; Done stores the
// typed name (SetPlayerName), plays the closing scale transition of its first child in reverse
// and goes back 0.35 s later. Analytics "PlayerNameSet_" with what was typed, while consent is
// given.
//
// The name stored is the name shown: the typed text without the spaces around it, or, when
// nothing was typed, the current name the placeholder shows ("Kate" until one was chosen).
#pragma once

#include <string>

#include "frame/base_menu.h"

namespace fc {

template <class T>
class ClassBuilder;
class InputField;
class Text;

class SetNamePanel : public BaseMenu {
 public:
  Ref<Text> placeHolder;       // layout
  Ref<InputField> name_Field;  // layout

  void SetNameInFiles();
  void PopMenu();

  void start() override;
  static void describe(ClassBuilder<SetNamePanel>& c);
};

// The name a name field confirms: its text without surrounding spaces, or `shown` (the name
// its placeholder shows) when that leaves nothing.
std::string confirmedName(const InputField* field, const std::string& shown);

}  // namespace fc
