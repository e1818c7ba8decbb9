// TutorialPanel: the tutorial (GameState TutorialPanels). The heroine introduces the game line
// by line in a dialogue box; a tap shows the next line once the current one is out. Line 3
// asks for a dress (the three dress buttons come 3 s later), a pick dresses her and asks
// whether it looks good (2 s later, two answers: yes goes on to line 7, no brings the dresses
// back), line 7 asks for her name (the name entry), line 8 thanks for it (taps wait 3 s),
// the next tap asks the closing question (accept: the last line, then a tap ends the tutorial
// 1 s later on the chapter selection screen; reject: from line 0 again). Skip leaves at any
// step. Analytics "TutorialStart", "TutorialComplete" and "TutorialSkip" while consent is given.
//
// The word lists (text_English ... text_Polish, 15 entries each): 0 to 4, 7, 8 and 11 the lines
// of those steps, 5 and 6 the answers to the dress question, 9 and 10 the accept and reject
// buttons, 12 to 14 the dress buttons. Arabic lines show whole at once in their display form,
// and so do the Arabic labels. Every "Kate" in a line is the player's name, and the dialogue's
// name plate shows it; `faces` holds the heroine's face for each step.
//
// The tap gate closes as soon as a step is asked for: a line is "being typed" from the moment
// it is prepared (0.1 s before its first letter shows), and the tap that opens the name entry
// closes it at once, so a quick second tap neither skips a line nor opens the closing question
// over the name entry. An empty name field keeps the name its placeholder shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/base_menu.h"

namespace fc {

template <class T>
class ClassBuilder;
class Image;
class InputField;
class Text;
class UITextTypeWriterTutorial;

class TutorialPanel : public BaseMenu {
 public:
  // Layout references.
  Ref<Object> hand, Dialogue, Kate, dressupActivity, dressLooksGoodOrNot, EnterNamePanel,
      UnderstandPopup;
  std::vector<std::string> KateDresses;  // the heroine's picture in each dress, in button order
  Ref<InputField> name_Field;
  Ref<Text> buttonlooksGoodText, buttonNotLooksGoodText, buttonAcceptedText, buttonRejectedText,
      buttonDress1Text, buttonDress2Text, buttonDress3Text;
  Ref<Object> buttonAccepted, buttonRejected, buttonlooksGood, buttonNotLooksGood;
  Ref<UITextTypeWriterTutorial> typingText;
  Ref<Text> typingTextArabic;
  std::string textToType;
  std::vector<std::string> text_English, text_Portuguese, text_French, text_Spanish, text_Italian,
      text_Turkish, text_Arabic, text_Russia, text_Chinese, text_Flippino, text_Polish;
  // Layout, beyond the tutorial's own: the face for each step, the face image, the name plate.
  std::vector<std::string> faces;
  Ref<Image> KateFace;
  Ref<Text> nameText;

  std::int32_t count = 0;
  bool isOptionCome = false;
  // The class-wide typing flag (shared by every tutorial screen, cleared by its typewriter).
  bool& isTyping();

  void SetLanguage();
  void ShowDialogue() { SetLanguage(); }
  void StartTypingText();
  void ShowArabicText();
  void ShowArabicButtonsText();
  void ShowDressupActivity();
  void OnDressSelectedCAllback(int index);
  void ChoicesToSelectDresses();
  void AfterDressSelectionOrNot(bool looksFine);
  void ShowNameInput();
  void OnDoneCLicked();
  void SetNameInFiles();
  void ShowButtons();
  void OnAcceptedButtonClicked();
  void OnRejectedButtonClicked();
  void SetOptionsToFalse();
  void PushLevelSelection();
  void OnSkipButtonClicked();
  void SkipBtnCallBack();

  void start() override;
  void update() override;
  static void describe(ClassBuilder<TutorialPanel>& c);

 private:
  const std::vector<std::string>* wordList() const;
  bool arabic() const;
  std::string withPlayerName(const std::string& text, bool arabicText) const;
  void storeName();
};

}  // namespace fc
