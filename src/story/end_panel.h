// EndPanel: the game end screen (GameState EndPanel). When it starts it takes the language's
// texts (English, Portuguese, French, Spanish, Italian, Turkish; any other language keeps the
// layout's own), sends "GameCompleted" while consent is given, types the closing text 1 s
// later and goes back to the chapter selection 6 s after that.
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
  std::string text_English, text_Portuguese, text_French, text_Spanish, text_Italian, text_Turkish;
  std::string comingUpNext_English, comingUpNext_Portuguese, comingUpNext_French,
      comingUpNext_Spanish, comingUpNext_Italian, comingUpNext_Turkish;

  void SetLanguage();
  void StartTypingText();
  void PushLevelSelection();

  void start() override;
  static void describe(ClassBuilder<EndPanel>& c);
};

}  // namespace fc
