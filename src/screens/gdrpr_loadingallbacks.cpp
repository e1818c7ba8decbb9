/*
 * Runs the consent popup as a plain component, without the menu stack. The OK handler stores the
 * consent and the first-start mark, hides the popup's object and schedules PushLevelSelection,
 * which loads the main scene.
 */
#include "screens/gdrpr_loadingallbacks.h"

#include "frame/persistent_data.h"
#include "frame/settings_keys.h"
#include "platform/core/class_builder.h"
#include "platform/core/object.h"
#include "platform/core/runtime.h"
#include "platform/layout/layout_value.h"
#include "platform/system/settings_store.h"
#include "screens/loading_startup.h"
#include "screens/screen_support.h"

namespace fc {

void GDRPRLoadingallbacks::start() {
  storeConsentKeyIfMissing(runtime());
}

void GDRPRLoadingallbacks::OnPrivacyButtonClicked() {
  openPrivacyPage(runtime(), privacyPageUrl);
}

void GDRPRLoadingallbacks::AcceptedButtonClicked() {
  showAccepted(AccetptButton.get(), AfterAccetpt.get(), OkButton.get(), AfterOk.get());
}

void GDRPRLoadingallbacks::OnOkButtonClicked() {
  // Both values are written before the scene change is scheduled, so they are in place when the
  // main scene loads. Each write is skipped on its own if its store is absent.
  if (SettingsStore* s = settingsStore(runtime())) s->setInt(SettingsKeys::GDRPEnable, 1);
  if (PersistentData* pd = persistentData(runtime())) pd->IsFirstPlay("True");
  object().setActive(false);
  invoke("PushLevelSelection", 0.5);  // runs although the popup is hidden by then
}

void GDRPRLoadingallbacks::PushLevelSelection() {
  loadMainScene(runtime());
}

void GDRPRLoadingallbacks::describe(ClassBuilder<GDRPRLoadingallbacks>& c) {
  c.field("AccetptButton", &GDRPRLoadingallbacks::AccetptButton)
      .field("AfterAccetpt", &GDRPRLoadingallbacks::AfterAccetpt)
      .field("OkButton", &GDRPRLoadingallbacks::OkButton)
      .field("AfterOk", &GDRPRLoadingallbacks::AfterOk)
      .field("privacyPageUrl", &GDRPRLoadingallbacks::privacyPageUrl);
  // The name PushLevelSelection registered here is also the string OnOkButtonClicked hands to
  // invoke, so the two have to stay the same.
  c.op("OnPrivacyButtonClicked", &GDRPRLoadingallbacks::OnPrivacyButtonClicked)
      .op("AcceptedButtonClicked", &GDRPRLoadingallbacks::AcceptedButtonClicked)
      .op("OnOkButtonClicked", &GDRPRLoadingallbacks::OnOkButtonClicked)
      .op("PushLevelSelection", &GDRPRLoadingallbacks::PushLevelSelection);
}

}  // namespace fc
