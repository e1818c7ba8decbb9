// The first-run screens: the language screen, the synopsis and the name entry, pushed over
// the loading screen as the start pushes them.
#include <set>

#include "frame/settings_keys.h"
#include "platform/system/audio_backend.h"
#include "platform/text/arabic_shaper.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "screens/synopsis_panel.h"
#include "story/player_name_text.h"
#include "support/game_fixture.h"

namespace fc::test {
namespace {

using G = GameState;

class FirstRun : public GameFixture {
 protected:
  // Pushes a screen and runs two frames, after which its components have started and its texts can
  // be read.
  void open(G g) {
    mm().PushMenu(g);
    d.frame();
    d.frame();  // started
  }
  // Gives "(none)" when the object or its Text is missing, so a wrong path cannot pass for an
  // empty text.
  std::string textAt(const std::string& path) {
    Object* o = d.resolve(path);
    Text* t = o ? o->getComponent<Text>() : nullptr;
    return t ? t->text() : "(none)";
  }
  bool shown(const std::string& path) {
    Object* o = d.resolve(path);
    return o && o->activeInHierarchy();
  }
  // The cast is unchecked: the screen held for this state has to be a SynopsisPanel.
  SynopsisPanel& synopsis() {
    return *static_cast<SynopsisPanel*>(mm().screenFor(G::SynopsisPanel));
  }
  // Returned by reference, so a test can clear the list between rounds.
  std::vector<std::string>& events() { return fakes.analytics.events; }
  static constexpr const char* kTyped = "Canvas/SynopsisPanel/Panel/TypingText";
  static constexpr const char* kArabic = "Canvas/SynopsisPanel/Panel/ArabicText";
};

TEST_F(FirstRun, PickingFilipinoStoresFlipinoAndTypesTheFilipinoSynopsis) {
  open(G::LanguagesPanel);
  EXPECT_EQ(events(), std::vector<std::string>{"Language_Selection"});
  ASSERT_TRUE(d.click("Canvas/LanguagesPanel/Card/LanguageFlipino"));
  d.frame();
  // The stored language is spelled like the button's name, and the synopsis is later picked by
  // that same spelling, so the three have to change together.
  EXPECT_EQ(pd().CurrentLanguage(), "Flipino");
  EXPECT_EQ(pd().IsFirstPlay(), "False");
  EXPECT_EQ(events(), (std::vector<std::string>{"Language_Selection", "Language_Selection_Flipino",
                                                "Synopsis"}));
  EXPECT_EQ(gm().currentState, G::SynopsisPanel);
  // One second of waiting and 20 s from the start of typing make 21 s, so 30 s is ample.
  // TutorialPlayed is not set here, so the tutorial comes next, not the chapter list.
  d.advance(30);  // typed (the screen moves on only after 20 s of typing)
  ASSERT_EQ(gm().currentState, G::TutorialPanels);
  EXPECT_EQ(d.rt().errorCount(), 0u) << ::testing::PrintToString(d.log().lines());
}

TEST_F(FirstRun, TheLanguageScreensTitleSpeaksEachLanguageInTurnFromTheCurrentOne) {
  pd().CurrentLanguage("Turkish");
  open(G::LanguagesPanel);
  const std::string title = "Canvas/LanguagesPanel/Card/Title";
  Object* o = d.resolve(title);
  ASSERT_NE(o, nullptr);
  std::vector<std::string> seen = {textAt(title)};
  for (int i = 0; i < 11; ++i) {
    // Each 1.6 s step has to bring exactly one change of title; a skipped or repeated one would
    // shift the samples checked below.
    d.advance(1.6);
    seen.push_back(textAt(title));
  }
  EXPECT_EQ(seen[0], "Dilini seç");
  EXPECT_EQ(seen[1], arabicDisplayForm("اختر لغتك"));  // the next language: Arabic
  EXPECT_EQ(seen[2], "Выбери язык");
  EXPECT_EQ(seen[11], seen[0]);  // round again
  // Twelve samples with the last equal to the first leave eleven different titles, one for each
  // language in the round.
  EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()).size(), 11u);
}

TEST_F(FirstRun, ButtonsSoundAndAnUnknownLanguageShowsEnglishWords) {
  pd().CurrentLanguage("Klingon");
  open(G::SynopsisPanel);
  EXPECT_EQ(textAt("Canvas/SynopsisPanel/SkipButton/Label"), "Skip");
  // The cast relies on the fixture running with the null backend, which can tell the clip of each
  // channel. The tap goes to Effects and so leaves the menu music in place.
  auto& audio = static_cast<NullAudioBackend&>(d.game().audio());
  ASSERT_TRUE(d.click("Canvas/SynopsisPanel/SkipButton"));
  d.frame();
  EXPECT_EQ(audio.clip(AudioChannelKind::Effects), "Sounds/Tap");
  EXPECT_EQ(audio.clip(AudioChannelKind::Music), "Sounds/MenuTheme");
}

TEST_F(FirstRun, TheSynopsisOfEachLanguageIsTypedAndAnyOtherValueKeepsTheLayoutText) {
  // Pairs a stored language with the panel member that holds its text, so one loop can read the
  // expected words from the open panel. Arabic is not typed and has its own test below; "Klingon"
  // stands for an unknown value and falls back to textToType.
  const std::vector<std::pair<std::string, std::string SynopsisPanel::*>> rows = {
      {"English", &SynopsisPanel::text_English}, {"Portuguese", &SynopsisPanel::text_Portuguese},
      {"French", &SynopsisPanel::text_French},   {"Spanish", &SynopsisPanel::text_Spanish},
      {"Italian", &SynopsisPanel::text_Italian}, {"Turkish", &SynopsisPanel::text_Turkish},
      {"Russia", &SynopsisPanel::text_Russia},   {"Chinese", &SynopsisPanel::text_chinese},
      {"Flipino", &SynopsisPanel::text_flipino}, {"Polish", &SynopsisPanel::text_polish},
      {"Klingon", &SynopsisPanel::textToType}};
  pd().IsFirstPlay("False");
  // With the tutorial marked as played, the synopsis leads to the chapter list, which the end of
  // each round expects.
  d.game().settings().setInt(SettingsKeys::TutorialPlayed, 1);
  for (const auto& [language, field] : rows) {
    pd().CurrentLanguage(language);
    open(G::SynopsisPanel);
    const std::string expected = synopsis().*field;
    ASSERT_FALSE(expected.empty()) << language;
    d.advance(0.95);
    EXPECT_EQ(textAt(kTyped), "") << language;  // nothing for the first second
    d.advance(0.1);
    EXPECT_FALSE(textAt(kTyped).empty()) << language;
    d.advance(12);
    EXPECT_EQ(textAt(kTyped), expected) << language;
    EXPECT_EQ(gm().currentState, G::SynopsisPanel) << language;
    // 0.95 + 0.1 + 12 + 7.9 = 20.95 s, just short of the 21 s at which the screen moves on; the
    // next 0.1 s crosses it.
    d.advance(7.9);
    EXPECT_EQ(gm().currentState, G::SynopsisPanel) << language;
    d.advance(0.1);  // 20 s after typing began
    EXPECT_EQ(gm().currentState, G::LevelSelection) << language;
    // Takes the chapter list off again before the next language opens its synopsis.
    mm().PopMenu();
  }
  // One event for each opening: neither the typing nor the PopMenu after a round may add another.
  EXPECT_EQ(std::count(events().begin(), events().end(), "Synopsis"),
            static_cast<long>(rows.size()));
}

TEST_F(FirstRun, TheArabicSynopsisShowsWholeAfterASecondAndMovesOnFiveSecondsLater) {
  pd().CurrentLanguage("Arabic");
  d.game().settings().setInt(SettingsKeys::TutorialPlayed, 1);
  open(G::SynopsisPanel);
  const std::string logical = synopsis().text_Arabic;
  d.advance(0.95);
  EXPECT_FALSE(shown(kArabic));
  d.advance(0.1);
  const std::string shownText = textAt(kArabic);
  EXPECT_EQ(shownText, arabicDisplayForm(logical));
  // The display form puts a space after each piece, the last one included.
  EXPECT_EQ(shownText.back(), ' ');
  EXPECT_EQ(textAt(kTyped), "");  // nothing typed
  EXPECT_TRUE(d.log().contains("Final String " + shownText));
  // 1.05 + 4.9 = 5.95 s, just before the change at 6 s (1 s of waiting and 5 s of reading); 0.15 s
  // more passes it.
  d.advance(4.9);
  EXPECT_EQ(gm().currentState, G::SynopsisPanel);
  d.advance(0.15);
  EXPECT_EQ(gm().currentState, G::LevelSelection);
}

TEST_F(FirstRun, SkipOpensTheTutorialTheFirstTimeAndTheChapterListLater) {
  open(G::SynopsisPanel);
  ASSERT_TRUE(d.click("Canvas/SynopsisPanel/SkipButton"));
  d.frame();
  EXPECT_EQ(gm().currentState, G::TutorialPanels);  // at once, within the first second
  // Written on the way to the tutorial, and the reason why the second Skip below takes the other
  // branch.
  EXPECT_EQ(d.game().settings().getInt(SettingsKeys::TutorialPlayed, -1), 1);
  mm().PopMenu();  // a later start: the synopsis again
  d.frame();
  d.frame();
  ASSERT_TRUE(d.click("Canvas/SynopsisPanel/SkipButton"));
  // On this branch the move comes after a short delay: not yet at 0.05 s, done by 0.15 s.
  d.advance(0.05);
  EXPECT_EQ(gm().currentState, G::SynopsisPanel);
  d.advance(0.1);
  EXPECT_EQ(gm().currentState, G::LevelSelection);
  d.advance(25);  // the 20 s move was cancelled: nothing more is pushed
  // The loading screen, the synopsis and the chapter list; a timer still running would have pushed
  // a fourth.
  EXPECT_EQ(stack().size(), 3u);
}

TEST_F(FirstRun, TheSynopsisCallsTheHeroineByThePlayersName) {
  pd().Player_Name("Anna");
  open(G::SynopsisPanel);
  d.advance(12);
  EXPECT_NE(textAt(kTyped).find("Anna came home"), std::string::npos) << textAt(kTyped);
  // No "Kate" may be left in what was typed, so replacing just the first mention would not be
  // enough.
  EXPECT_EQ(textAt(kTyped).find("Kate"), std::string::npos);
}

// Puts the chapter list under the name screen, so that closing the name screen has a known place
// to return to.
class NameEntry : public FirstRun {
 protected:
  static constexpr const char* kField = "Canvas/SetNamePanel/Content/Card/Field";
  static constexpr const char* kDone = "Canvas/SetNamePanel/Content/Card/DoneButton";
  NameEntry() {
    mm().PushMenu(G::LevelSelection);
    d.frame();
  }
  // An empty string presses Done without touching the field, as a player who keeps the shown name
  // would.
  void confirm(const std::string& typed) {
    open(G::SetNameScreen);
    if (!typed.empty()) {
      ASSERT_TRUE(d.type(kField, typed));
    }
    ASSERT_TRUE(d.click(kDone));
    d.frame();
  }
};

TEST_F(NameEntry, TheNameStoredIsTheNameShown) {
  struct Case {
    std::string before;  // the stored name, which the placeholder shows
    std::string typed;
    // The typed text without its outer spaces, or the earlier name when nothing but spaces is
    // left.
    std::string stored;
    // Carries the field's text before trimming: "  Mia Rose " keeps its spaces here but not in the
    // stored name. Control characters are gone from both, since the field itself drops them.
    std::string event;
  } cases[] = {
      {"Kate", "", "Kate", "PlayerNameSet_"},
      {"Kate", "Anna", "Anna", "PlayerNameSet_Anna"},
      {"Anna", "", "Anna", "PlayerNameSet_"},  // the placeholder's name, not "Kate"
      {"Anna", "  Mia Rose ", "Mia Rose", "PlayerNameSet_  Mia Rose "},
      {"Anna", "   ", "Anna", "PlayerNameSet_   "},
      {"Kate", "Zo\x01\xC3\xAB\t\xE2\x80\x8F\n", "Zoë", "PlayerNameSet_Zoë"},
      {"ليلى", "", "ليلى", "PlayerNameSet_"},  // shown joined, stored as written
  };
  for (const Case& c : cases) {
    pd().Player_Name(c.before);
    // Reset each round, so the "True" below is written by this round's Done, even when the name
    // stays the same.
    pd().IsPlayerNameSet("False");
    events().clear();
    open(G::SetNameScreen);
    EXPECT_EQ(textAt(std::string(kField) + "/Inner/Placeholder"), ArabicShaper().label(c.before));
    EXPECT_TRUE(shown(std::string(kField) + "/Inner/Placeholder"));
    if (!c.typed.empty()) d.type(kField, c.typed);
    ASSERT_TRUE(d.click(kDone));
    d.frame();
    EXPECT_EQ(pd().Player_Name(), c.stored) << c.typed;
    EXPECT_EQ(pd().IsPlayerNameSet(), "True");
    EXPECT_EQ(events(), std::vector<std::string>{c.event}) << c.typed;
    // Lets the closing transition finish, so the next case opens the screen over the chapter list
    // again.
    d.advance(0.5);
    EXPECT_EQ(gm().currentState, G::LevelSelection);
  }
}

TEST_F(NameEntry, AFieldHoldsAtMost24LettersAndTheScreenClosesAfterItsTransition) {
  open(G::SetNameScreen);
  EXPECT_FALSE(visible(G::LevelSelection));  // a full screen, not a popup
  d.type(kField, "Maximiliana Esperanza Dolores");
  EXPECT_EQ(textAt(std::string(kField) + "/Inner/Text"), "Maximiliana Esperanza Do");
  ASSERT_TRUE(d.click(kDone));
  d.frame();
  EXPECT_EQ(pd().Player_Name(), "Maximiliana Esperanza Do");
  Object* content = d.resolve("Canvas/SetNamePanel/Content");
  ASSERT_NE(content, nullptr);
  EXPECT_TRUE(content->getComponent<ScaleTween>()->isPlaying());  // closing
  ASSERT_TRUE(d.click(kDone));                                    // a second press while it closes
  d.frame();
  // The screen has to stay current while it closes and be gone 0.1 s later.
  d.advance(0.28);
  EXPECT_EQ(gm().currentState, G::SetNameScreen);
  d.advance(0.1);
  EXPECT_EQ(gm().currentState, G::LevelSelection);
  // Waits on for a late effect of the second press: closing twice would have taken the chapter
  // list off the stack as well.
  d.advance(0.5);
  EXPECT_EQ(stack(), (std::vector<std::string>{"LoadingPanel", "LevelSelection"}));  // once
}

TEST_F(NameEntry, NextTimeThePlaceholderShowsTheNewName) {
  confirm("Anna");
  // The first screen has to be closed before it is opened again, as the placeholder is checked on
  // a new opening.
  d.advance(0.5);
  open(G::SetNameScreen);
  EXPECT_EQ(textAt(std::string(kField) + "/Inner/Placeholder"), "Anna");
}

TEST_F(FirstRun, WithConsentWithdrawnTheScreensSendNothing) {
  // Set before the first screen opens, because opening the language screen already sends an event.
  pd().IsConsentWithDraw(1);
  open(G::LanguagesPanel);
  ASSERT_TRUE(d.click("Canvas/LanguagesPanel/Card/LanguageFrench"));
  d.frame();
  d.advance(2);
  mm().PushMenu(G::SetNameScreen);
  d.advance(0.1);
  d.type("Canvas/SetNamePanel/Content/Card/Field", "Anna");
  d.click("Canvas/SetNamePanel/Content/Card/DoneButton");
  d.advance(0.5);
  // Withdrawn consent stops only the sending; the name is still stored. Analytics events and
  // social app events are recorded apart, so both lists are checked.
  EXPECT_EQ(pd().Player_Name(), "Anna");
  EXPECT_TRUE(events().empty()) << ::testing::PrintToString(events());
  EXPECT_TRUE(fakes.social.appEvents.empty());
}

}  // namespace
}  // namespace fc::test
