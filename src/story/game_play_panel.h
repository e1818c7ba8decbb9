// GamePlayPanel: the gameplay screen (GameState GameplayScreen). It holds the staging elements
// the playback (DialogueManager, on the same object) works on, all set in the screen layout,
// and the screen's words in every language.
//
// When the screen is made (so its very first frame shows it, before the playback starts): the
// last background shown (CurrentBGIndex) is restored from the chapter's level data (failures
// log "Exception Occure at GamePlay"), the gem count shows the total, and the screen's words
// (break overlay, pause window, cross-promotion panel) follow the language; Arabic words go
// through the display form into right-to-left elements.
//
// Word lists, one per language value (words_English ... words_Polish), entries:
//   0 the word for "later" on the clock card    1 "after" or "before": where it goes
//   2 the break overlay's line                   3 the pause window's title
//   4 its resume button                          5 its home button
//   6 the cross-promotion panel's title          7 its play button
// A language outside the eleven keeps the layout's own texts and the English clock word.
#pragma once

#include <string>
#include <vector>

#include "frame/base_menu.h"
#include "platform/core/geometry.h"
#include "platform/core/ref.h"

namespace fc {

template <class T>
class ClassBuilder;
class Animation;
class Image;
class Text;

class GamePlayPanel : public BaseMenu {
 public:
  Ref<Image> bg;
  Ref<Object> thinkingLayer;
  std::vector<Ref<Object>> characters;  // the 11 figures in character-table slot order
  Ref<Image> mike, mikeExpression, andrew, andrewExpression, mark, markExpression, emma,
      emmaExpression, kate, kateExpression, sam, samExpression, sophie, sophieExpression,
      barrtender, barrtenderExpression, caleb, calebExpression, father, fatherExpression, mother,
      motherExpression;
  std::string speechBox, thinkingBox, storyBox;  // the text box looks (sprites)
  std::string speechBoxLeft;  // the speech look with its tail towards a speaker on the left
  Ref<Image> current_box;
  Ref<Object> mobile;  // the phone; its own image shows the phone screen
  Ref<Object> clockAnimation;
  Ref<Object> optionsPopup;
  Ref<Object> AdPopup;
  Ref<Object> CrossPromoAd;
  Ref<Animation> screenWrapUpLeft, screenWrapUpRight;
  Ref<Text> timeText;
  Ref<Text> gemsText;

  // Staging values of the layout.
  float figureLeftX = 0;   // a figure's x when its speaker stands on the left
  float figureRightX = 0;  // and on the right
  Ref<Object> namePlate;   // hidden while the name box is empty (narration)
  // The picture behind the answers, fitted around them with this margin (the choice panel's
  // own rectangle keeps the places the rules give it).
  Ref<Object> choiceBackdrop;
  float choiceBackdropMargin = 40;
  Ref<Object> hud;  // pause button and gems: hidden once the chapter is complete
  Color speechTextColor{59, 42, 38, 255};    // the text on the speech and thought looks
  Color storyTextColor{255, 250, 243, 255};  // the text on the narration look

  // Words (see the header) and the elements they go into.
  std::vector<std::string> words_English, words_Portuguese, words_French, words_Spanish,
      words_Italian, words_Turkish, words_Arabic, words_Russia, words_Chinese, words_Flipino,
      words_Polish;
  Ref<Text> breakText, pauseTitleText, resumeText, homeText, promoTitleText, promoPlayText;

  static GamePlayPanel* Instance(Runtime& rt);

  // The clock card's text: the time label with the language's word for "later" (English:
  // label + " Later"); in Arabic, in display form.
  std::string clockText(const std::string& label);
  // The word list of the current language, or nullptr.
  const std::vector<std::string>* words();

  void awake() override;
  static void describe(ClassBuilder<GamePlayPanel>& c);

 private:
  void applyWords();
};

}  // namespace fc
