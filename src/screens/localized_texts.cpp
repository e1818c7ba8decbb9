/*
 * Writes a screen's words in the current language and flips marked objects to the other side for
 * Arabic. Apply picks one list, uses it for the texts, then compares the direction with the one
 * remembered from its last run to decide whether anything has to move.
 */
#include "screens/localized_texts.h"

#include "platform/core/class_builder.h"
#include "platform/core/object.h"
#include "platform/layout/layout_value.h"
#include "platform/ui/text.h"
#include "screens/screen_support.h"
#include "story/languages.h"

namespace fc {

void LocalizedTexts::Apply() {
  const WordList* w = wordListFor(currentLanguage(runtime()),
                                  {&words_English, &words_Portuguese, &words_French, &words_Spanish,
                                   &words_Italian, &words_Turkish, &words_Arabic, &words_Russia,
                                   &words_Chinese, &words_Flipino, &words_Polish});
  // From here on `w` is never null.
  if (!w) w = &words_English;
  // Compares which list was picked, not the language name, so the English fallback also counts as
  // left to right.
  const bool arabic = w == &words_Arabic;
  for (std::size_t i = 0; i < texts.size() && i < w->size(); ++i)
    showText(texts[i].get(), (*w)[i], arabic);
  // Moves only when the direction changes. The flip is its own inverse, so repeating it at every
  // showing would send the objects back and forth.
  if (arabic != mirroredNow_) {
    mirroredNow_ = arabic;
    for (const Ref<Object>& r : mirrored) {
      Object* o = r.get();
      if (!o || !o->parent()) continue;
      const float width = o->parent()->size().x;
      // In a parent 400 wide, an object 50 wide at x 20 goes to 400 - 20 - 50 = 330; the next flip
      // gives 400 - 330 - 50 = 20 again.
      o->setPosition({width - o->position().x - o->size().x, o->position().y});
    }
  }
}

void LocalizedTexts::describe(ClassBuilder<LocalizedTexts>& c) {
  c.field("texts", &LocalizedTexts::texts)
      .field("mirrored", &LocalizedTexts::mirrored)
      .field("words_English", &LocalizedTexts::words_English)
      .field("words_Portuguese", &LocalizedTexts::words_Portuguese)
      .field("words_French", &LocalizedTexts::words_French)
      .field("words_Spanish", &LocalizedTexts::words_Spanish)
      .field("words_Italian", &LocalizedTexts::words_Italian)
      .field("words_Turkish", &LocalizedTexts::words_Turkish)
      .field("words_Arabic", &LocalizedTexts::words_Arabic)
      .field("words_Russia", &LocalizedTexts::words_Russia)
      .field("words_Chinese", &LocalizedTexts::words_Chinese)
      .field("words_Flipino", &LocalizedTexts::words_Flipino)
      .field("words_Polish", &LocalizedTexts::words_Polish);
  c.op("Apply", &LocalizedTexts::Apply);
}

}  // namespace fc
