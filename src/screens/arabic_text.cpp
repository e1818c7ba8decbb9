/*
 * On waking, passes the object's Text its own current text through showText().
 */
#include "screens/arabic_text.h"

#include "platform/core/object.h"
#include "platform/ui/text.h"
#include "screens/screen_support.h"

namespace fc {

void ArabicText::awake() {
  if (Text* t = object().getComponent<Text>()) showText(t, t->text(), true);
}

}  // namespace fc
