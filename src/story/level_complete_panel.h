// LevelCompletePanel: the chapter complete screen (GameState LevelCompletePanels), a popup over
// the gameplay screen: a card with the chapter's number, the gems the chapter's end paid and
// the way home; after chapter 15 also a button that opens the game end screen. The gameplay
// screen stays under it (its cross-promotion panel stays visible and can be used) and is
// closed when the player moves on, so the next chapter starts on a fresh one. The back key
// goes home as the home button does.
//
// Word lists (words_English ... words_Polish): 0 the title ("{n}" is the chapter), 1 the gems
// line ("{g}" the gems), 2 the home button, 3 the end button. Arabic through the display form.
#pragma once

#include <string>
#include <vector>

#include "frame/base_menu.h"
#include "platform/core/geometry.h"

namespace fc {

template <class T>
class ClassBuilder;
class Text;

class LevelCompletePanel : public BaseMenu {
 public:
  Ref<Text> titleText, gemsText, homeText, endText, totalGemsText;  // layout
  Ref<Object> gemsRow;    // layout: shown when the chapter paid gems
  Ref<Object> endButton;  // layout: shown after chapter 15
  // After chapter 15 the two buttons stand side by side at these places and this scale.
  Ref<Object> homeButton;
  Vec2 pairHomePos{}, pairEndPos{};
  float pairScale = 1;
  std::vector<std::string> words_English, words_Portuguese, words_French, words_Spanish,
      words_Italian, words_Turkish, words_Arabic, words_Russia, words_Chinese, words_Flipino,
      words_Polish;

  void HomeClicked();
  void OnGameEndClicked();

  void start() override;
  void update() override;
  static void describe(ClassBuilder<LevelCompletePanel>& c);

 private:
  void leaveTo(GameState g);
};

}  // namespace fc
