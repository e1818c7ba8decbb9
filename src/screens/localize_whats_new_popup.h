// LocalizeWhatsNewPopup: the what's-new popup's words in the current language, put in each
// time the popup's object becomes active. Word lists chapters_English ... chapters_Polish (no
// Arabic list), 4 entries: 0 the title (WhatsNewTitleText), 1 to 3 the three lines (Title1Text,
// Title2Text, Title3Text). For Arabic the four texts are hidden and chapters_Arabic, an object
// prepared with the Arabic wording (right-to-left text elements), is shown instead. Any other
// language value leaves the layout's texts as they are and the Arabic object hidden.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace fc {

template <class T>
class ClassBuilder;
class Text;

class LocalizeWhatsNewPopup : public Component {
 public:
  Ref<Text> WhatsNewTitleText, Title1Text, Title2Text, Title3Text;  // layout
  std::vector<std::string> chapters_English, chapters_Portuguese, chapters_French, chapters_Spanish,
      chapters_Italian, chapters_Turkish, chapters_Russia, chapters_Chinese, chapters_Flipino,
      chapters_Polish;          // layout
  Ref<Object> chapters_Arabic;  // layout

  void ChangeChapterLanguage();
  void DisableAllText(bool enable);

  void onEnable() override;
  static void describe(ClassBuilder<LocalizeWhatsNewPopup>& c);
};

}  // namespace fc
