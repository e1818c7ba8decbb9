/*
 * Takes pictures of the chapter hub and the story screens for a list of languages, all in one
 * running game. run() switches the language and calls hub() and then gameplay(), which bring about
 * each state by setting saved values, pushing menus and calling the panels' own callbacks. Frames
 * are run before each picture so that transitions can finish. shot() counts the pictures that
 * could not be written, and run() returns the total. The driver's game must already be started.
 */
#include "game/front_end_shots.h"

#include <filesystem>
#include <fstream>

#include "frame/game_manager.h"
#include "frame/menu_manager.h"
#include "frame/persistent_data.h"
#include "frame/settings_keys.h"
#include "game/driver.h"
#include "platform/system/settings_store.h"
#include "platform/ui/scroll_view.h"
#include "screens/level_selection_panel.h"
#include "story/dialogue_manager.h"
#include "story/dialogue_parser.h"
#include "story/game_play_panel.h"
#include "story/languages.h"

namespace fc {

namespace {

constexpr double kPopupOpens = 0.45;  // the scale transition and a frame to spare

class FrontEndShots {
 public:
  FrontEndShots(Driver& d, const ShotWriter& shoot) : d_(d), shoot_(shoot) {}

  int run(const std::vector<std::string>& languages) {
    GameManager* gm = GameManager::Instance(d_.rt());
    // The accessors below dereference these without a check, so they are tested once here. The 1
    // returned stands for a single failure, with no picture taken.
    if (!gm || !gm->persistentData || !MenuManager::Instance(d_.rt())) return 1;
    gm->SetPlayerName("Kate");  // no name entry over the hub
    std::vector<std::string> all(kLanguages.begin(), kLanguages.end());
    // An empty list means all of kLanguages.
    for (const std::string& l : languages.empty() ? all : languages) {
      language_ = l;
      gm->persistentData->CurrentLanguage(language_);
      hub();
      gameplay();
    }
    return failures_;
  }

 private:
  GameManager& gm() { return *GameManager::Instance(d_.rt()); }
  MenuManager& mm() { return *MenuManager::Instance(d_.rt()); }
  PersistentData& pd() { return *gm().persistentData; }
  void shot(const std::string& state) {
    if (!shoot_(language_ + "/" + state)) ++failures_;
  }

  LevelSelectionPanel& openHub() {
    mm().PushMenu(GameState::LevelSelection);
    d_.advance(kPopupOpens);
    return *LevelSelectionPanel::Instance(d_.rt());
  }

  void hub() {
    // Reset before the hub opens, so each language begins from the same saved values whatever the
    // pass before it left behind.
    pd().CurrentSavedLevel(0);
    gm().currentLevelID = 0;
    d_.game().settings().setInt(SettingsKeys::UpdateNewLevelInfo(15), 0);
    LevelSelectionPanel* h = &openHub();
    shot("Hub-WhatsNew");
    h->OnUpdateLevelPopupClicked();
    d_.advance(0.1);
    shot("Hub");
    if (ScrollView* list = h->chapterList.get()) {
      // Half way, then the end: a largest offset of 1200 gives 600 and 1200. The list goes back to
      // 0 before the popups are shown over it.
      list->setOffset(list->maxOffset() / 2);
      d_.advance(0.1);
      shot("Hub-Middle");
      list->setOffset(list->maxOffset());
      d_.advance(0.1);
      shot("Hub-End");
      list->setOffset(0);
    }
    // Each popup is closed before the next one opens, so a picture holds one of them at a time.
    h->RefreshBtnCallBack(7);
    d_.advance(kPopupOpens);
    shot("Hub-Restart");
    h->TurnOffRefreshUnlockAllPopup();
    h->RateUsBtnCallBack();
    d_.advance(kPopupOpens);
    shot("Hub-RateUs");
    h->TurnOffRateusPopup();
    // The exit popup is reached through the back key, so the other popups must be closed by now.
    d_.back();
    d_.advance(kPopupOpens);
    shot("Hub-Exit");
    h->TurnOffExitPopup();
    h->LocalizationBtnCallBack();
    d_.advance(kPopupOpens);
    shot("Hub-Language");
    h->TurnOffLocalizationPopup();
    // A chapter in progress: its card in view, play on it and restart on the others.
    pd().CurrentSavedLevel(5);
    pd().CurrentLineNumber(0);
    // The panel is fetched again after the push, so `h` does not rely on the one from the first
    // opening.
    h = &openHub();
    shot("Hub-InProgress");
  }

  // Chapter 1 of the language, or the English one while the language has none.
  bool startChapter() {
    DialogueParser* parser = DialogueParser::Instance(d_.rt());
    if (!parser) return false;
    const std::string own =
        DialogueParser::scriptPath(DevicePlatform::Other, d_.game().assets(), language_, 1);
    if (std::filesystem::exists(own)) return parser->StartChapter(1);
    // Does by hand what a start in the current language cannot: sets the level, loads its data,
    // empties the old lines and reads the English script. The language setting itself is left
    // alone.
    gm().currentLevelID = 1;
    gm().LoadLevelsData(1);
    parser->lines = {};
    try {
      parser->LoadDialogue(
          DialogueParser::scriptPath(DevicePlatform::Other, d_.game().assets(), "English", 1));
    } catch (const ScriptError&) {
      // An unreadable English script leaves nothing to play; gameplay() counts that as one failure
      // and takes no pictures.
      return false;
    }
    mm().PushMenu(GameState::GameplayScreen);
    return true;
  }

  // The time label of the first clock card in the language's chapters (the English ones while
  // it has none), so the card reads as in the story.
  std::string clockLabel() {
    const std::string marker = "Animation;ClockAnimation;";
    for (const std::string& language : {language_, std::string("English")}) {
      for (int chapter = 1; chapter <= 15; ++chapter) {
        std::ifstream in(DialogueParser::scriptPath(DevicePlatform::Other, d_.game().assets(),
                                                    language, chapter));
        // A chapter file that is not there yields no lines, so the search moves on to the next
        // chapter.
        for (std::string line; std::getline(in, line);) {
          // Tests for the marker at the very start of the line, not further in.
          if (line.rfind(marker, 0) != 0) continue;
          std::string label = line.substr(marker.size());
          // Cuts at the next ';' or keeps the rest of the line if there is none:
          // "Animation;ClockAnimation;3 hours;x" gives "3 hours". A '\r' left by Windows line ends
          // is dropped below.
          label = label.substr(0, label.find(';'));
          if (!label.empty() && label.back() == '\r') label.pop_back();
          return label;
        }
      }
    }
    return "2 hours";
  }

  void gameplay() {
    if (!startChapter()) {
      ++failures_;
      return;
    }
    d_.advance(4);  // the first lines played, the first speech typed
    // Fetched after the chapter has started, since the gameplay screen's objects are needed from
    // here on.
    DialogueManager* dm = d_.rt().instance<DialogueManager>();
    GamePlayPanel* panel = GamePlayPanel::Instance(d_.rt());
    if (!dm || !panel) {
      ++failures_;
      return;
    }
    shot("Gameplay");
    dm->onPauseButtonClicked();
    d_.advance(0.3);
    shot("Gameplay-Pause");
    dm->onResumeButtonClicked();
    // The label has to be in place before the animation is started.
    dm->position = clockLabel();
    dm->PlayClockAnimation();
    d_.advance(0.8);
    shot("Gameplay-Clock");
    d_.advance(2.5);
    // A reference that is not set is passed over without counting a failure. The object is hidden
    // again afterwards, so it does not cover the next picture.
    const auto showFor = [&](const Ref<Object>& o, const char* state) {
      if (Object* obj = o.get()) {
        obj->setActive(true);
        d_.advance(0.6);
        shot(state);
        obj->setActive(false);
      }
    };
    showFor(panel->AdPopup, "Gameplay-Break");
    showFor(panel->CrossPromoAd, "Gameplay-CrossPromo");
    for (const auto& [chapter, state] :
         {std::pair{3, "LevelComplete"}, {15, "LevelComplete-Last"}}) {
      // The completion is stored before the push, so the panel finds the right chapter when it
      // opens: 3 for the ordinary picture, 15 for the last one.
      DialogueManager::lastCompletion(d_.rt()) = {chapter, 4};
      mm().PushMenu(GameState::LevelCompletePanels);
      d_.advance(0.8);
      shot(state);
      // Takes the panel away again, so the second round and the end screen start from the same
      // screen.
      mm().PopMenu();
      d_.frame();
    }
    mm().PushMenu(GameState::EndPanel);
    d_.advance(6.5);  // the closing text typed out, before the screen moves on at 7 s
    shot("End");
    // Together with the 6.5 s above this passes the 7 s mark, so the end screen has moved on
    // before the next language begins.
    d_.advance(1);
  }

  Driver& d_;
  const ShotWriter& shoot_;
  std::string language_;
  int failures_ = 0;
};

}  // namespace

int shootFrontEnd(Driver& d, const ShotWriter& shoot, const std::vector<std::string>& languages) {
  return FrontEndShots(d, shoot).run(languages);
}

}  // namespace fc
