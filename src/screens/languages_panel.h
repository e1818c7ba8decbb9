// LanguagesPanel: the first-run language screen (GameState LanguagesPanel). One button per
// language, each named in its own language and bound to LanguageBtnCallBack with the
// language's stored value ("Russia" for Russian, "Flipino" for Filipino): the value is stored
// as it stands in CurrentLanguage, the first start is over (IsFirstPlay "False") and the
// synopsis follows. Analytics "Language_Selection" at its start and "Language_Selection_" with
// the value at the pick, while consent is given.
#pragma once

#include <string>

#include "frame/base_menu.h"

namespace fc {

template <class T>
class ClassBuilder;

class LanguagesPanel : public BaseMenu {
 public:
  void LanguageBtnCallBack(const std::string& language);

  void start() override;
  static void describe(ClassBuilder<LanguagesPanel>& c);
};

}  // namespace fc
