/*
 * Fills the what's-new popup with words in the current language whenever it is enabled. Each run
 * first returns to the left-to-right look, then either swaps the four texts for the ready-made
 * Arabic object or copies one word list into them. Nothing is remembered between runs, so the
 * language is read afresh from the game manager's stored data.
 */
#include "screens/localize_whats_new_popup.h"

#include "frame/game_manager.h"
#include "frame/persistent_data.h"
#include "platform/core/class_builder.h"
#include "platform/core/object.h"
#include "platform/core/runtime.h"
#include "platform/layout/layout_value.h"
#include "platform/ui/text.h"

namespace fc {

void LocalizeWhatsNewPopup::onEnable() {
  ChangeChapterLanguage();
}

// `enable` true shows the four texts and false hides them. It switches the objects that carry the
// texts, so their wording is kept.
void LocalizeWhatsNewPopup::DisableAllText(bool enable) {
  for (const Ref<Text>* t : {&WhatsNewTitleText, &Title1Text, &Title2Text, &Title3Text})
    if (Text* text = t->get()) text->object().setActive(enable);
}

void LocalizeWhatsNewPopup::ChangeChapterLanguage() {
  // Undoes an earlier Arabic run before anything can return early; without this, a change from
  // Arabic to French would leave both wordings on screen.
  if (Object* arabic = chapters_Arabic.get()) arabic->setActive(false);
  DisableAllText(true);
  GameManager* gm = GameManager::Instance(runtime());
  // Without stored data the texts stay visible with the words they already have.
  if (!gm || !gm->persistentData) return;
  const std::string language = gm->persistentData->CurrentLanguage();
  if (language == "Arabic") {
    DisableAllText(false);
    if (Object* arabic = chapters_Arabic.get()) arabic->setActive(true);
    return;
  }
  // Arabic has no row because it returned above. The rows hold pointers, so no word list is
  // copied.
  const struct {
    const char* language;
    const std::vector<std::string>* words;
  } lists[] = {
      {"English", &chapters_English}, {"Portuguese", &chapters_Portuguese},
      {"French", &chapters_French},   {"Spanish", &chapters_Spanish},
      {"Italian", &chapters_Italian}, {"Turkish", &chapters_Turkish},
      {"Russia", &chapters_Russia},   {"Chinese", &chapters_Chinese},
      {"Flipino", &chapters_Flipino}, {"Polish", &chapters_Polish},
  };
  for (const auto& l : lists) {
    if (language != l.language) continue;
    const Ref<Text>* fields[] = {&WhatsNewTitleText, &Title1Text, &Title2Text, &Title3Text};
    // The shorter side sets the limit: a list of 2 entries fills the title and the first line, and
    // the other two lines keep their text.
    for (std::size_t i = 0; i < 4 && i < l.words->size(); ++i)
      if (Text* t = fields[i]->get()) t->setText((*l.words)[i]);
  }
}

void LocalizeWhatsNewPopup::describe(ClassBuilder<LocalizeWhatsNewPopup>& c) {
  c.field("WhatsNewTitleText", &LocalizeWhatsNewPopup::WhatsNewTitleText)
      .field("Title1Text", &LocalizeWhatsNewPopup::Title1Text)
      .field("Title2Text", &LocalizeWhatsNewPopup::Title2Text)
      .field("Title3Text", &LocalizeWhatsNewPopup::Title3Text)
      .field("chapters_English", &LocalizeWhatsNewPopup::chapters_English)
      .field("chapters_Portuguese", &LocalizeWhatsNewPopup::chapters_Portuguese)
      .field("chapters_French", &LocalizeWhatsNewPopup::chapters_French)
      .field("chapters_Spanish", &LocalizeWhatsNewPopup::chapters_Spanish)
      .field("chapters_Italian", &LocalizeWhatsNewPopup::chapters_Italian)
      .field("chapters_Turkish", &LocalizeWhatsNewPopup::chapters_Turkish)
      .field("chapters_Arabic", &LocalizeWhatsNewPopup::chapters_Arabic)
      .field("chapters_Russia", &LocalizeWhatsNewPopup::chapters_Russia)
      .field("chapters_Chinese", &LocalizeWhatsNewPopup::chapters_Chinese)
      .field("chapters_Flipino", &LocalizeWhatsNewPopup::chapters_Flipino)
      .field("chapters_Polish", &LocalizeWhatsNewPopup::chapters_Polish);
  c.op("ChangeChapterLanguage", &LocalizeWhatsNewPopup::ChangeChapterLanguage);
}

}  // namespace fc
