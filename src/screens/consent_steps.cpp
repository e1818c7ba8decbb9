/*
 * Helper steps for the consent popups that tolerate nulls: a service or object that is absent is
 * skipped, so the callers pass what they have without checking it first.
 */
#include "screens/consent_steps.h"

#include "frame/settings_keys.h"
#include "platform/core/object.h"
#include "platform/core/runtime.h"
#include "platform/system/device.h"
#include "platform/system/settings_store.h"

namespace fc {

void storeConsentKeyIfMissing(Runtime& rt) {
  // An existing value is left alone, so a consent already stored as 1 survives the next start of a
  // popup.
  if (SettingsStore* s = rt.platform().settings; s && !s->hasKey(SettingsKeys::GDRPEnable))
    s->setInt(SettingsKeys::GDRPEnable, 0);
}

void openPrivacyPage(Runtime& rt, const std::string& url) {
  if (Device* d = rt.platform().device) d->openURL(url);
}

void showAccepted(Object* acceptButton, Object* afterAccept, Object* okButton, Object* afterOk) {
  if (acceptButton) acceptButton->setActive(false);
  if (afterAccept) afterAccept->setActive(true);
  if (okButton) okButton->setActive(false);
  if (afterOk) afterOk->setActive(true);
}

}  // namespace fc
