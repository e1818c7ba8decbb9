// SynopsisPanel: the synopsis screen (GameState SynopsisPanel), shown at every start. It takes
// the synopsis of the current language (a value outside the eleven keeps the layout's text),
// starts the menu music and, 1 s later, types it letter by letter (Arabic: shows it whole at
// once, in its display form), then moves on: 20 s after typing began (5 s after the Arabic text
// showed) or at once with Skip (0.1 s later once the tutorial was played), to the tutorial the
// first time ("TutorialPlayed" becomes 1) and to the chapter selection screen afterwards.
//
// The heroine's name in the synopsis is the player's (every "Kate" becomes Player_Name), as in
// the story.
#pragma once

#include <string>

#include "frame/base_menu.h"

namespace fc {

template <class T>
class ClassBuilder;
class Text;
class UITextTypeWriter;

class SynopsisPanel : public BaseMenu {
 public:
  Ref<UITextTypeWriter> typingText;  // layout
  Ref<Text> typingTextArabic;        // layout
  std::string textToType;            // layout, then the current language's synopsis
  std::string text_English, text_Portuguese, text_French, text_Spanish, text_Italian, text_Turkish,
      text_Arabic, text_Russia, text_chinese, text_flipino, text_polish;

  void SetLanguage();
  void StartTypingText();
  void ShowArabicText();
  void PushLevelSelection();
  void SkipBtnCallBack();

  void start() override;
  static void describe(ClassBuilder<SynopsisPanel>& c);
};

}  // namespace fc
