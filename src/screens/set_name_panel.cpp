/*
 * Lets the player enter the heroine's name and closes the screen after a short animation. Done
 * settles the name through confirmedName, passes it to the game manager, and leaves the actual
 * closing to a delayed PopMenu.
 */
#include "screens/set_name_panel.h"

#include "frame/game_manager.h"
#include "frame/menu_manager.h"
#include "frame/persistent_data.h"
#include "platform/core/class_builder.h"
#include "platform/core/object.h"
#include "platform/core/runtime.h"
#include "platform/layout/layout_value.h"
#include "platform/text/arabic_shaper.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "screens/screen_support.h"

namespace fc {

std::string confirmedName(const InputField* field, const std::string& shown) {
  std::string t = field ? field->text() : "";
  // Only the space character is trimmed, and inner spaces stay. "  Ann Lee " has its first letter
  // at 2 and its last at 8, so 7 characters are kept: "Ann Lee".
  const auto first = t.find_first_not_of(' ');
  // Reached for a missing field, an empty one or one holding only spaces.
  if (first == std::string::npos) return shown.empty() ? "Kate" : shown;
  return t.substr(first, t.find_last_not_of(' ') - first + 1);
}

void SetNamePanel::start() {
  if (Text* p = placeHolder.get())
    if (PersistentData* pd = persistentData(runtime()))
      p->setText(ArabicShaper().label(pd->Player_Name()));  // as the field shows a name
}

void SetNamePanel::SetNameInFiles() {
  // A second press while the screen closes would pop the screen under it too.
  if (isInvoking("PopMenu")) return;
  Runtime& rt = runtime();
  PersistentData* pd = persistentData(rt);
  InputField* field = name_Field.get();
  if (GameManager* gm = GameManager::Instance(rt))
    gm->SetPlayerName(confirmedName(field, pd ? pd->Player_Name() : "Kate"));
  if (!object().children().empty())
    if (ScaleTween* t = object().children().front()->getComponent<ScaleTween>()) t->PlayReverse();
  // Sends the raw field text, not the confirmed name: spaces are kept, and an empty field leaves
  // just the prefix.
  logDesignEventIfConsented(rt, "PlayerNameSet_" + (field ? field->text() : std::string()));
  // This pending call is what the check at the top looks for, so both must use the same operation
  // name.
  invoke("PopMenu", 0.35);
}

void SetNamePanel::PopMenu() {
  if (MenuManager* mm = MenuManager::Instance(runtime())) mm->PopMenu();
}

void SetNamePanel::describe(ClassBuilder<SetNamePanel>& c) {
  c.field("placeHolder", &SetNamePanel::placeHolder).field("name_Field", &SetNamePanel::name_Field);
  c.op("SetNameInFiles", &SetNamePanel::SetNameInFiles).op("PopMenu", &SetNamePanel::PopMenu);
}

}  // namespace fc
