/*
 * Gives consent again from a menu screen. The start makes sure the consent key exists, the accept
 * handler swaps the controls through the shared helper, and the OK handler writes both consent
 * records before it touches the menu stack. What follows the close depends on the game manager's
 * previous state.
 */
#include "screens/gdrp_popup_callbacks.h"

#include "frame/game_manager.h"
#include "frame/menu_manager.h"
#include "frame/persistent_data.h"
#include "frame/settings_keys.h"
#include "platform/core/class_builder.h"
#include "platform/core/runtime.h"
#include "platform/layout/layout_value.h"
#include "platform/system/settings_store.h"
#include "screens/screen_support.h"

namespace fc {

void GDRPPopupCallbacks::start() {
  storeConsentKeyIfMissing(runtime());
}

void GDRPPopupCallbacks::OnPrivacyButtonClicked() {
  openPrivacyPage(runtime(), privacyPageUrl);
}

void GDRPPopupCallbacks::AcceptedButtonClicked() {
  showAccepted(AccetptButton.get(), AfterAccetpt.get(), OkButton.get(), AfterOk.get());
}

void GDRPPopupCallbacks::OnOkButtonClicked() {
  Runtime& rt = runtime();
  if (SettingsStore* s = settingsStore(rt)) s->setInt(SettingsKeys::GDRPEnable, 1);
  PersistentData* pd = persistentData(rt);
  if (pd) pd->IsConsentWithDraw(0);
  MenuManager* mm = MenuManager::Instance(rt);
  GameManager* gm = GameManager::Instance(rt);
  // The consent is already stored at this point; without either manager only the navigation is
  // dropped.
  if (!mm || !gm) return;
  if (gm->previousState == GameState::LoadingPanel) {
    if (pd) pd->IsFirstPlay("True");
    // Popping first takes the popup off the stack, so the language screen is not laid on top of
    // it.
    mm->PopMenu();
    mm->PushMenu(GameState::LanguagesPanel);
  } else {
    mm->PopMenu();
  }
}

void GDRPPopupCallbacks::describe(ClassBuilder<GDRPPopupCallbacks>& c) {
  c.field("AccetptButton", &GDRPPopupCallbacks::AccetptButton)
      .field("AfterAccetpt", &GDRPPopupCallbacks::AfterAccetpt)
      .field("OkButton", &GDRPPopupCallbacks::OkButton)
      .field("AfterOk", &GDRPPopupCallbacks::AfterOk)
      .field("privacyPageUrl", &GDRPPopupCallbacks::privacyPageUrl);
  c.op("OnPrivacyButtonClicked", &GDRPPopupCallbacks::OnPrivacyButtonClicked)
      .op("AcceptedButtonClicked", &GDRPPopupCallbacks::AcceptedButtonClicked)
      .op("OnOkButtonClicked", &GDRPPopupCallbacks::OnOkButtonClicked);
}

}  // namespace fc
