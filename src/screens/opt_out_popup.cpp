/*
 * Records the player's answer about data sharing and leaves the screen. No finishes in one step,
 * while Yes only swaps the question for the confirmation, and the screen closes when Okay is
 * pressed there.
 */
#include "screens/opt_out_popup.h"

#include "frame/menu_manager.h"
#include "frame/persistent_data.h"
#include "frame/settings_keys.h"
#include "platform/core/class_builder.h"
#include "platform/core/debug.h"
#include "platform/core/object.h"
#include "platform/core/runtime.h"
#include "platform/layout/layout_value.h"
#include "platform/system/settings_store.h"
#include "screens/screen_support.h"

namespace fc {

namespace {
// Logs the value read back from the stored data rather than the argument; without that data it
// neither stores nor logs.
void setWithdrawn(Runtime& rt, std::int32_t value) {
  PersistentData* pd = persistentData(rt);
  if (!pd) return;
  pd->IsConsentWithDraw(value);
  rt.debug().Log("Value :" + std::to_string(pd->IsConsentWithDraw()));
}
}  // namespace

void OptOutPopup::YesBtnCallBack() {
  if (Object* p = Popup.get()) p->setActive(false);
  if (Object* p = WithDrawYesPopup.get()) p->setActive(true);
  setWithdrawn(runtime(), 1);
}

void OptOutPopup::NoBtnCallBack() {
  setWithdrawn(runtime(), 0);
  if (MenuManager* mm = MenuManager::Instance(runtime())) mm->PopMenu();
}

// The three steps are guarded separately, so a missing store still lets the withdrawal be recorded
// and the screen close. The withdrawal is written again here, though Yes has already set it.
void OptOutPopup::OnOkayBtnCallBack() {
  Runtime& rt = runtime();
  if (SettingsStore* s = settingsStore(rt)) s->setInt(SettingsKeys::GDRPEnable, 0);
  if (PersistentData* pd = persistentData(rt)) pd->IsConsentWithDraw(1);
  if (MenuManager* mm = MenuManager::Instance(rt)) mm->PopMenu();
}

void OptOutPopup::describe(ClassBuilder<OptOutPopup>& c) {
  c.field("Popup", &OptOutPopup::Popup).field("WithDrawYesPopup", &OptOutPopup::WithDrawYesPopup);
  c.op("YesBtnCallBack", &OptOutPopup::YesBtnCallBack)
      .op("NoBtnCallBack", &OptOutPopup::NoBtnCallBack)
      .op("OnOkayBtnCallBack", &OptOutPopup::OnOkayBtnCallBack);
}

}  // namespace fc
