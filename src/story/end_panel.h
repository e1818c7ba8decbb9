// EndPanel: the game end screen (GameState EndPanel). When it starts it takes the language's
// texts (each of the eleven languages has its pair of fields; a value outside them keeps the
// layout's own), sends "GameCompleted" while consent is given, types the closing text 1 s
// later and goes back to the chapter selection 6 s after that. Arabic is shown in its display
// form, right to left, and the closing text comes whole rather than letter by letter, as the
// story's Arabic lines do.
#pragma once

#include <string>

#include "frame/base_menu.h"

namespace fc {

template <class T>
class ClassBuilder;
class Text;
class UITextTypeWriter;

class EndPanel : public BaseMenu {
 public:
  Ref<Text> moralText;               // layout: what comes next
  Ref<UITextTypeWriter> typingText;  // layout: types the closing text
  std::string textToType;            // layout: the closing text
  std::string text_English, text_Portuguese, text_French, text_Spanish, text_Italian, text_Turkish,
      text_Arabic, text_Russia, text_Chinese, text_Flipino, text_Polish;
  std::string comingUpNext_English, comingUpNext_Portuguese, comingUpNext_French,
      comingUpNext_Spanish, comingUpNext_Italian, comingUpNext_Turkish, comingUpNext_Arabic,
      comingUpNext_Russia, comingUpNext_Chinese, comingUpNext_Flipino, comingUpNext_Polish;

  void SetLanguage();
  void StartTypingText();
  void PushLevelSelection();

  void start() override;
  static void describe(ClassBuilder<EndPanel>& c);

 private:
  bool arabic_ = false;
};

}  // namespace fc
