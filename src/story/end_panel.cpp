/*
 * Picks the closing texts for the current language, then runs a chain of delayed calls by name:
 * start leads to SetLanguage, which schedules StartTypingText, which schedules PushLevelSelection.
 * SetLanguage leaves its result in textToType and arabic_, and StartTypingText reads both a second
 * later. The names passed to invoke are the same strings that describe registers as ops, so the
 * two places have to change together.
 */
#include "story/end_panel.h"

#include "frame/game_manager.h"
#include "frame/menu_manager.h"
#include "frame/persistent_data.h"
#include "platform/core/class_builder.h"
#include "platform/core/runtime.h"
#include "platform/layout/layout_value.h"
#include "platform/ui/text.h"
#include "services/custom_analytics.h"
#include "story/player_name_text.h"
#include "story/ui_text_type_writer.h"

namespace fc {

void EndPanel::start() {
  SetLanguage();
  if (CustomAnalytics::ConsentGiven(runtime()))
    CustomAnalytics::Instance(runtime()).logDesignEvent("GameCompleted");
}

void EndPanel::SetLanguage() {
  GameManager* gm = GameManager::Instance(runtime());
  const std::string lang = gm && gm->persistentData ? gm->persistentData->CurrentLanguage() : "";
  // Keys are compared exactly and spelled as in kLanguages, "Russia" and "Flipino" included. Rows
  // hold pointers to the member strings, so only the matching pair is copied.
  const struct {
    const char* language;
    const std::string* next;
    const std::string* text;
  } rows[] = {
      {"English", &comingUpNext_English, &text_English},
      {"Portuguese", &comingUpNext_Portuguese, &text_Portuguese},
      {"French", &comingUpNext_French, &text_French},
      {"Spanish", &comingUpNext_Spanish, &text_Spanish},
      {"Italian", &comingUpNext_Italian, &text_Italian},
      {"Turkish", &comingUpNext_Turkish, &text_Turkish},
      {"Arabic", &comingUpNext_Arabic, &text_Arabic},
      {"Russia", &comingUpNext_Russia, &text_Russia},
      {"Chinese", &comingUpNext_Chinese, &text_Chinese},
      {"Flipino", &comingUpNext_Flipino, &text_Flipino},
      {"Polish", &comingUpNext_Polish, &text_Polish},
  };
  for (const auto& r : rows) {
    if (lang != r.language) continue;
    arabic_ = lang == "Arabic";
    if (Text* t = moralText.get()) {
      // Set for every matched language, not just Arabic, so the layout's own direction does not
      // decide.
      t->setRightToLeft(arabic_);
      t->setText(arabic_ ? arabicDisplayForm(*r.next) : *r.next);
    }
    // Already in display form here, so StartTypingText must pass it on as it is; shaping it again
    // would reverse the pieces a second time.
    textToType = arabic_ ? arabicDisplayForm(*r.text) : *r.text;
  }
  // Stands after the loop, so the typing and the later menu change are scheduled even when no row
  // matched.
  invoke("StartTypingText", 1);
}

// Needs SetLanguage to have run first. A missing typewriter skips only the typing, and the move to
// the level selection is still scheduled.
void EndPanel::StartTypingText() {
  if (UITextTypeWriter* w = typingText.get()) {
    if (arabic_) {
      // Letters typed one by one would come left to right inside each right-to-left word.
      w->speed = 0;
      if (Text* t = w->object().getComponent<Text>()) t->setRightToLeft(true);
    }
    w->StartTyping(textToType);
  }
  // Counted from this call, so about 7 seconds after start (1 + 6); nothing here asks whether the
  // typewriter has finished.
  invoke("PushLevelSelection", 6);
}

void EndPanel::PushLevelSelection() {
  if (MenuManager* mm = MenuManager::Instance(runtime())) mm->PushMenu(GameState::LevelSelection);
}

void EndPanel::describe(ClassBuilder<EndPanel>& c) {
  c.field("moralText", &EndPanel::moralText)
      .field("typingText", &EndPanel::typingText)
      .field("textToType", &EndPanel::textToType)
      .field("text_English", &EndPanel::text_English)
      .field("text_Portuguese", &EndPanel::text_Portuguese)
      .field("text_French", &EndPanel::text_French)
      .field("text_Spanish", &EndPanel::text_Spanish)
      .field("text_Italian", &EndPanel::text_Italian)
      .field("text_Turkish", &EndPanel::text_Turkish)
      .field("comingUpNext_English", &EndPanel::comingUpNext_English)
      .field("comingUpNext_Portuguese", &EndPanel::comingUpNext_Portuguese)
      .field("comingUpNext_French", &EndPanel::comingUpNext_French)
      .field("comingUpNext_Spanish", &EndPanel::comingUpNext_Spanish)
      .field("comingUpNext_Italian", &EndPanel::comingUpNext_Italian)
      .field("comingUpNext_Turkish", &EndPanel::comingUpNext_Turkish)
      .field("text_Arabic", &EndPanel::text_Arabic)
      .field("text_Russia", &EndPanel::text_Russia)
      .field("text_Chinese", &EndPanel::text_Chinese)
      .field("text_Flipino", &EndPanel::text_Flipino)
      .field("text_Polish", &EndPanel::text_Polish)
      .field("comingUpNext_Arabic", &EndPanel::comingUpNext_Arabic)
      .field("comingUpNext_Russia", &EndPanel::comingUpNext_Russia)
      .field("comingUpNext_Chinese", &EndPanel::comingUpNext_Chinese)
      .field("comingUpNext_Flipino", &EndPanel::comingUpNext_Flipino)
      .field("comingUpNext_Polish", &EndPanel::comingUpNext_Polish);
  c.op("SetLanguage", &EndPanel::SetLanguage)
      .op("StartTypingText", &EndPanel::StartTypingText)
      .op("PushLevelSelection", &EndPanel::PushLevelSelection);
}

}  // namespace fc
