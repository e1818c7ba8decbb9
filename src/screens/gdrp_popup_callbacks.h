// GDRPPopupCallbacks: the consent popup screen (GameState GDPRPopup), pushed by the chapter
// selection screen's data-collection button while consent is withdrawn. Accept, then OK gives
// consent again: "GDRPEnable" 1 and IsConsentWithDraw 0 (analytics on), and the popup closes
// (after a start from the loading screen the language screen follows).
#pragma once

#include <string>

#include "frame/base_menu.h"
#include "screens/consent_steps.h"

namespace fc {

template <class T>
class ClassBuilder;

class GDRPPopupCallbacks : public BaseMenu {
 public:
  Ref<Object> AccetptButton;                     // layout: the accept control, shown until pressed
  Ref<Object> AfterAccetpt;                      // layout: the accepted mark
  Ref<Object> OkButton;                          // layout: the OK control before acceptance
  Ref<Object> AfterOk;                           // layout: the OK control after acceptance
  std::string privacyPageUrl = kPrivacyPageUrl;  // layout

  void OnPrivacyButtonClicked();
  void AcceptedButtonClicked();
  void OnOkButtonClicked();

  void start() override;
  static void describe(ClassBuilder<GDRPPopupCallbacks>& c);
};

}  // namespace fc
