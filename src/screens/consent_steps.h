// The steps the two consent popups share (the startup consent popup and the consent popup
// screen): the key created at their start, the privacy page and the accept control, which
// reveals the active OK control.
#pragma once

#include <string>

namespace fc {

class Object;
class Runtime;

// "GDRPEnable" := 0 when the store has no such key.
void storeConsentKeyIfMissing(Runtime& rt);
// Opens the privacy page through the device; fire and forget.
void openPrivacyPage(Runtime& rt, const std::string& url);
// Hides acceptButton and okButton, shows afterAccept and afterOk.
void showAccepted(Object* acceptButton, Object* afterAccept, Object* okButton, Object* afterOk);

// Where the privacy page is, unless the layout says otherwise.
inline constexpr const char* kPrivacyPageUrl = "https://fifteenchapters.app/privacy";

}  // namespace fc
