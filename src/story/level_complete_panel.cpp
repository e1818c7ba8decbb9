/*
 * Shows the result of the chapter just finished and takes the player on to the next screen. start
 * reads DialogueManager::lastCompletion once and derives from it the filled-in texts, the
 * visibility of the gem row and the arrangement of the buttons. From then on the panel only waits
 * to be left: the back key and both button handlers end in leaveTo, which hides the gameplay
 * screen and pushes the next menu.
 */
#include "story/level_complete_panel.h"

#include "frame/game_manager.h"
#include "frame/menu_manager.h"
#include "frame/persistent_data.h"
#include "platform/core/class_builder.h"
#include "platform/core/runtime.h"
#include "platform/layout/layout_value.h"
#include "platform/ui/text.h"
#include "story/dialogue_manager.h"
#include "story/languages.h"
#include "story/player_name_text.h"

namespace fc {

namespace {
// Replaces each occurrence of key with the decimal value, so "Chapter {n}" with 15 becomes
// "Chapter 15". The search resumes at the start of the inserted number, so the key must not be
// able to occur in a number; the braces of "{n}" and "{g}" ensure that, while a key such as "1"
// with value 1 would loop forever.
std::string fill(std::string pattern, const char* key, int value) {
  const std::string k = key;
  for (std::size_t at = pattern.find(k); at != std::string::npos; at = pattern.find(k, at))
    pattern.replace(at, k.size(), std::to_string(value));
  return pattern;
}
}  // namespace

void LevelCompletePanel::start() {
  Runtime& rt = runtime();
  const DialogueManager::Completion done = DialogueManager::lastCompletion(rt);
  GameManager* gm = GameManager::Instance(rt);
  PersistentData* pd = gm ? gm->persistentData : nullptr;
  const std::string lang = pd ? pd->CurrentLanguage() : "";
  const WordList* w =
      wordListFor(lang, {&words_English, &words_Portuguese, &words_French, &words_Spanish,
                         &words_Italian, &words_Turkish, &words_Arabic, &words_Russia,
                         &words_Chinese, &words_Flipino, &words_Polish});
  // An unlisted language gets the English list here, where GamePlayPanel would keep its layout
  // texts. From this line on w is not null.
  if (!w) w = &words_English;
  const bool arabic = w == &words_Arabic;
  auto put = [&](const Ref<Text>& ref, std::size_t entry) {
    Text* t = ref.get();
    if (!t || entry >= w->size()) return;
    // Filled before shaping, while the placeholders are still intact in the logical text. Both
    // keys are tried on each entry, so a title may also name the gems.
    std::string s = fill(fill((*w)[entry], "{n}", done.chapter), "{g}", done.gemsWon);
    t->setRightToLeft(arabic);
    t->setText(arabic ? arabicDisplayForm(s) : s);
  };
  put(titleText, 0);
  put(gemsText, 1);
  put(homeText, 2);
  put(endText, 3);
  if (Object* row = gemsRow.get()) row->setActive(done.gemsWon > 0);
  if (Object* end = endButton.get()) {
    end->setActive(done.chapter == 15);
    // Only chapter 15 overrides the places and scales; after other chapters the home button stays
    // where the layout put it. It also stays there when there is no end button to pair it with.
    if (done.chapter == 15) {
      end->setPosition(pairEndPos);
      end->setScale({pairScale, pairScale});
      if (Object* home = homeButton.get()) {
        home->setPosition(pairHomePos);
        home->setScale({pairScale, pairScale});
      }
    }
  }
  // Shows the overall total, independent of what this chapter paid, and keeps the layout's text
  // when there is no persistent data.
  if (Text* t = totalGemsText.get(); t && pd) t->setText(std::to_string(pd->Total_Gems()));
}

void LevelCompletePanel::update() {
  if (runtime().input().backPressed) HomeClicked();
}

// The manager is checked before either step, so without it the gameplay screen is not hidden and
// the player stays on this popup.
void LevelCompletePanel::leaveTo(GameState g) {
  MenuManager* mm = MenuManager::Instance(runtime());
  if (!mm) return;
  // The gameplay screen under this popup goes too: the next chapter opens a fresh one.
  mm->HideMenuAtState(GameState::GameplayScreen);
  mm->PushMenu(g);
}

void LevelCompletePanel::HomeClicked() {
  leaveTo(GameState::LevelSelection);
}

// Does not check the chapter itself; it relies on start having activated the end button only after
// chapter 15.
void LevelCompletePanel::OnGameEndClicked() {
  leaveTo(GameState::EndPanel);
}

void LevelCompletePanel::describe(ClassBuilder<LevelCompletePanel>& c) {
  c.field("titleText", &LevelCompletePanel::titleText)
      .field("gemsText", &LevelCompletePanel::gemsText)
      .field("homeText", &LevelCompletePanel::homeText)
      .field("endText", &LevelCompletePanel::endText)
      .field("totalGemsText", &LevelCompletePanel::totalGemsText)
      .field("gemsRow", &LevelCompletePanel::gemsRow)
      .field("endButton", &LevelCompletePanel::endButton)
      .field("homeButton", &LevelCompletePanel::homeButton)
      .field("pairHomePos", &LevelCompletePanel::pairHomePos)
      .field("pairEndPos", &LevelCompletePanel::pairEndPos)
      .field("pairScale", &LevelCompletePanel::pairScale)
      .field("words_English", &LevelCompletePanel::words_English)
      .field("words_Portuguese", &LevelCompletePanel::words_Portuguese)
      .field("words_French", &LevelCompletePanel::words_French)
      .field("words_Spanish", &LevelCompletePanel::words_Spanish)
      .field("words_Italian", &LevelCompletePanel::words_Italian)
      .field("words_Turkish", &LevelCompletePanel::words_Turkish)
      .field("words_Arabic", &LevelCompletePanel::words_Arabic)
      .field("words_Russia", &LevelCompletePanel::words_Russia)
      .field("words_Chinese", &LevelCompletePanel::words_Chinese)
      .field("words_Flipino", &LevelCompletePanel::words_Flipino)
      .field("words_Polish", &LevelCompletePanel::words_Polish);
  c.op("HomeClicked", &LevelCompletePanel::HomeClicked)
      .op("OnGameEndClicked", &LevelCompletePanel::OnGameEndClicked);
}

}  // namespace fc
