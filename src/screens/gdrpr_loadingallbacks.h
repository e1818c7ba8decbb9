// GDRPRLoadingallbacks: the startup consent popup, on the popup object of the startup scene.
// Shown at every start while consent has not been given. The OK control is active only once
// the accept control was pressed; OK stores the consent ("GDRPEnable" 1), marks the next
// screens as a first start (IsFirstPlay "True": the language screen follows), hides the popup
// and loads the main scene 0.5 s later. IsConsentWithDraw is not changed here.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "screens/consent_steps.h"

namespace fc {

template <class T>
class ClassBuilder;

class GDRPRLoadingallbacks : public Component {
 public:
  Ref<Object> AccetptButton;                     // layout: the accept control, shown until pressed
  Ref<Object> AfterAccetpt;                      // layout: the accepted mark
  Ref<Object> OkButton;                          // layout: the OK control before acceptance
  Ref<Object> AfterOk;                           // layout: the OK control after acceptance
  std::string privacyPageUrl = kPrivacyPageUrl;  // layout

  void OnPrivacyButtonClicked();
  void AcceptedButtonClicked();
  void OnOkButtonClicked();
  void PushLevelSelection();

  void start() override;
  static void describe(ClassBuilder<GDRPRLoadingallbacks>& c);
};

}  // namespace fc
