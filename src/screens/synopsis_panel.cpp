/*
 * Shows the story's synopsis in the current language, then moves on to the tutorial or the chapter
 * hub. SetLanguage schedules one of two display steps, typed out or shown whole for Arabic, and
 * that step schedules PushLevelSelection. The skip button takes the same decision early. Both
 * routes read and set the stored TutorialPlayed flag, which sends the player to the tutorial once
 * and to the hub from then on.
 */
#include "screens/synopsis_panel.h"

#include "frame/menu_manager.h"
#include "frame/persistent_data.h"
#include "frame/settings_keys.h"
#include "platform/core/class_builder.h"
#include "platform/core/debug.h"
#include "platform/core/object.h"
#include "platform/core/runtime.h"
#include "platform/layout/layout_value.h"
#include "platform/system/settings_store.h"
#include "platform/text/arabic_shaper.h"
#include "platform/ui/text.h"
#include "screens/screen_support.h"
#include "story/player_name_text.h"
#include "story/ui_text_type_writer.h"

namespace fc {

namespace {
// An Arabic text is shaped whole later and takes the name as typed; a left-to-right one takes
// an Arabic name already joined, in visual order.
std::string withPlayerName(Runtime& rt, const std::string& text, bool arabicText) {
  PersistentData* pd = persistentData(rt);
  // Without stored data the text keeps the name it was written with.
  if (!pd) return text;
  return replaceKate(text,
                     arabicText ? pd->Player_Name() : ArabicShaper().label(pd->Player_Name()));
}
}  // namespace

void SynopsisPanel::start() {
  logDesignEventIfConsented(runtime(), "Synopsis");
  SetLanguage();
  playMenuMusic(runtime());
}

// Picks the text and starts the display step 1 s later. A language without a row leaves textToType
// as it was and still takes the typing path.
void SynopsisPanel::SetLanguage() {
  const std::string lang = currentLanguage(runtime());
  const struct {
    const char* language;
    const std::string* text;
  } rows[] = {
      {"English", &text_English}, {"Portuguese", &text_Portuguese}, {"French", &text_French},
      {"Spanish", &text_Spanish}, {"Italian", &text_Italian},       {"Turkish", &text_Turkish},
      {"Arabic", &text_Arabic},   {"Russia", &text_Russia},         {"Chinese", &text_chinese},
      {"Flipino", &text_flipino}, {"Polish", &text_polish},
  };
  for (const auto& r : rows)
    if (lang == r.language) textToType = *r.text;
  // The Arabic step reads text_Arabic directly and does not use textToType.
  invoke(lang == "Arabic" ? "ShowArabicText" : "StartTypingText", 1);
}

void SynopsisPanel::StartTypingText() {
  if (UITextTypeWriter* w = typingText.get()) {
    w->object().setActive(true);
    w->StartTyping(withPlayerName(runtime(), textToType, false));
  }
  // Counted from the start of typing, not its end, and scheduled even when there is no typewriter.
  invoke("PushLevelSelection", 20);
}

void SynopsisPanel::ShowArabicText() {
  // The name goes in before shaping, because letters join according to their neighbours. The
  // result replaces the field, which from here on holds the display form.
  text_Arabic = arabicDisplayForm(withPlayerName(runtime(), text_Arabic, true));
  if (Text* t = typingTextArabic.get()) {
    t->object().setActive(true);
    t->setRightToLeft(true);
    t->setText(text_Arabic);
  }
  debug().Log("Final String " + text_Arabic);
  // The wait is 5 s against 20 s for the typed version, since this text appears all at once.
  invoke("PushLevelSelection", 5);
}

void SynopsisPanel::PushLevelSelection() {
  SettingsStore* store = settingsStore(runtime());
  MenuManager* mm = MenuManager::Instance(runtime());
  if (!store || !mm) return;
  // Creates the key with 0 so that the read below, which passes no default, finds a value.
  if (!store->hasKey(SettingsKeys::TutorialPlayed)) store->setInt(SettingsKeys::TutorialPlayed, 0);
  if (store->getInt(SettingsKeys::TutorialPlayed) != 1) {
    // Set before the tutorial opens, so it counts as played once shown, finished or not. Example:
    // no key becomes 0, which is not 1, so 1 is stored and the tutorial opens; the next pass reads
    // 1 and opens the hub.
    store->setInt(SettingsKeys::TutorialPlayed, 1);
    mm->PushMenu(GameState::TutorialPanels);
  } else {
    mm->PushMenu(GameState::LevelSelection);
  }
}

void SynopsisPanel::SkipBtnCallBack() {
  // Drops an advance already scheduled by a display step; left pending, it would push a further
  // screen on top of the one opened from here.
  cancelInvoke("PushLevelSelection");
  SettingsStore* store = settingsStore(runtime());
  if (!store) return;
  if (!store->hasKey(SettingsKeys::TutorialPlayed)) store->setInt(SettingsKeys::TutorialPlayed, 0);
  if (store->getInt(SettingsKeys::TutorialPlayed) == 1) {
    // With the flag at 1, the delayed call takes its hub branch.
    invoke("PushLevelSelection", 0.1);
  } else {
    // Stored before the push, as in PushLevelSelection, so whichever route runs next goes to the
    // hub.
    store->setInt(SettingsKeys::TutorialPlayed, 1);
    if (MenuManager* mm = MenuManager::Instance(runtime())) mm->PushMenu(GameState::TutorialPanels);
  }
}

void SynopsisPanel::describe(ClassBuilder<SynopsisPanel>& c) {
  c.field("typingText", &SynopsisPanel::typingText)
      .field("typingTextArabic", &SynopsisPanel::typingTextArabic)
      .field("textToType", &SynopsisPanel::textToType)
      .field("text_English", &SynopsisPanel::text_English)
      .field("text_Portuguese", &SynopsisPanel::text_Portuguese)
      .field("text_French", &SynopsisPanel::text_French)
      .field("text_Spanish", &SynopsisPanel::text_Spanish)
      .field("text_Italian", &SynopsisPanel::text_Italian)
      .field("text_Turkish", &SynopsisPanel::text_Turkish)
      .field("text_Arabic", &SynopsisPanel::text_Arabic)
      .field("text_Russia", &SynopsisPanel::text_Russia)
      .field("text_chinese", &SynopsisPanel::text_chinese)
      .field("text_flipino", &SynopsisPanel::text_flipino)
      .field("text_polish", &SynopsisPanel::text_polish);
  // The display steps and PushLevelSelection are registered under the same names the invoke and
  // cancelInvoke calls use; rename them together.
  c.op("SetLanguage", &SynopsisPanel::SetLanguage)
      .op("StartTypingText", &SynopsisPanel::StartTypingText)
      .op("ShowArabicText", &SynopsisPanel::ShowArabicText)
      .op("PushLevelSelection", &SynopsisPanel::PushLevelSelection)
      .op("SkipBtnCallBack", &SynopsisPanel::SkipBtnCallBack);
}

}  // namespace fc
