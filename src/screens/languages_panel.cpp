/*
 * Turns a language button press into stored settings, an analytics event and a menu push, in that
 * order.
 */
#include "screens/languages_panel.h"

#include "frame/menu_manager.h"
#include "frame/persistent_data.h"
#include "platform/core/class_builder.h"
#include "platform/core/runtime.h"
#include "screens/screen_support.h"

namespace fc {

void LanguagesPanel::start() {
  logDesignEventIfConsented(runtime(), "Language_Selection");
}

void LanguagesPanel::LanguageBtnCallBack(const std::string& language) {
  Runtime& rt = runtime();
  // Both values are set before the synopsis is pushed, so that screen can already read the new
  // language.
  if (PersistentData* pd = persistentData(rt)) {
    pd->IsFirstPlay("False");
    pd->CurrentLanguage(language);
  }
  logDesignEventIfConsented(rt, "Language_Selection_" + language);
  if (MenuManager* mm = MenuManager::Instance(rt)) mm->PushMenu(GameState::SynopsisPanel);
}

void LanguagesPanel::describe(ClassBuilder<LanguagesPanel>& c) {
  c.op("LanguageBtnCallBack", &LanguagesPanel::LanguageBtnCallBack);
}

}  // namespace fc
