// LocalizedTexts: puts a screen's interface words in the current language each time its
// object is shown (before it is drawn): entry i of the language's word list goes to texts[i].
// Arabic goes through the display form into right-to-left text elements, and each object of
// `mirrored` changes sides in its parent (a mark that stands before its label on the left
// stands before it on the right). A language outside the eleven shows the English words; a
// list shorter than `texts` leaves the rest as the layout has them.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"

namespace fc {

template <class T>
class ClassBuilder;
class Text;

class LocalizedTexts : public Component {
 public:
  std::vector<Ref<Text>> texts;       // layout
  std::vector<Ref<Object>> mirrored;  // layout: swap sides in right-to-left languages
  std::vector<std::string> words_English, words_Portuguese, words_French, words_Spanish,
      words_Italian, words_Turkish, words_Arabic, words_Russia, words_Chinese, words_Flipino,
      words_Polish;

  void Apply();

  void onEnable() override { Apply(); }
  static void describe(ClassBuilder<LocalizedTexts>& c);

 private:
  bool mirroredNow_ = false;
};

}  // namespace fc
