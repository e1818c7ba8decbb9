#include "frame/base_menu.h"

#include "frame/menu_manager.h"
#include "platform/core/class_builder.h"
#include "platform/core/runtime.h"
#include "platform/layout/layout_value.h"

namespace fc {

void BaseMenu::BackBtnPressed() {
  if (MenuManager* mm = MenuManager::Instance(runtime())) mm->PopMenu();
}

void BaseMenu::describe(ClassBuilder<BaseMenu>& c) {
  c.field("state", &BaseMenu::state)
      .field("isPopup", &BaseMenu::isPopup)
      .field("baseButtonsMenu", &BaseMenu::baseButtonsMenu)
      // Virtual: a screen that overrides them is called through the same name.
      .op("BackBtnPressed", &BaseMenu::BackBtnPressed)
      .op("NextButtonPressed", &BaseMenu::NextButtonPressed);
}

}  // namespace fc
