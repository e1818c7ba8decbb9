// OptOutPopup: the opt-out popup (GameState OptOutPopup), pushed by the chapter selection
// screen's data-collection button while consent is given. Yes withdraws consent
// (IsConsentWithDraw 1: no analytics from now on) and shows the confirmation, whose Okay also
// clears "GDRPEnable" so that the startup consent popup returns at the next start; No keeps
// sharing and closes. Yes and No log "Value :" with IsConsentWithDraw.
#pragma once

#include "frame/base_menu.h"

namespace fc {

template <class T>
class ClassBuilder;

class OptOutPopup : public BaseMenu {
 public:
  Ref<Object> Popup;             // layout: the question
  Ref<Object> WithDrawYesPopup;  // layout: the confirmation after Yes

  void YesBtnCallBack();
  void NoBtnCallBack();
  void OnOkayBtnCallBack();

  static void describe(ClassBuilder<OptOutPopup>& c);
};

}  // namespace fc
