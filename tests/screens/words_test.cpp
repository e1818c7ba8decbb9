// What the screens show in each of the eleven languages is the interface words file's wording
// (docs/interface_words.json), Arabic in its display form and right to left: the hub, the
// gameplay screen's clock card, break overlay, pause window and cross-promotion panel, the
// chapter complete screen and the end screen.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "screens/hub_fixture.h"
#include "story/end_panel.h"
#include "story/game_play_panel.h"
#include "story/languages.h"
#include "story/level_complete_panel.h"
#include "story/player_name_text.h"
#include "story/ui_text_type_writer.h"
#include "support/game_fixture.h"

namespace fc::test {
namespace {

using G = GameState;

const nlohmann::json& words() {
  static const nlohmann::json w = [] {
    std::ifstream in(std::string(FC_SOURCE_DIR) + "/docs/interface_words.json");
    return nlohmann::json::parse(in);
  }();
  return w;
}

std::string word(const std::string& key, std::string_view language) {
  return words().at(key).at(std::string(language)).get<std::string>();
}

std::string replaced(std::string s, const std::string& key, const std::string& value) {
  for (auto at = s.find(key); at != std::string::npos; at = s.find(key, at))
    s.replace(at, key.size(), value);
  return s;
}

// Over scripts of its own: a one-line chapter 1 in every language's folder.
class Words : public HubFixtureOf<StoryFixture> {
 protected:
  Words() {
    whatsNewSeen();
    gm().SetPlayerName("Kate");
    for (std::string_view l : kLanguages)
      script(1, "System;...;0;;Speaker\n", DialogueParser::languageFolder(l));
  }
  // What an element of the language shows for a word: Arabic in display form.
  static std::string as(std::string_view language, const std::string& s) {
    return language == "Arabic" ? arabicDisplayForm(s) : s;
  }
  void expectText(std::string_view language, const std::string& path, const std::string& s) {
    Object* o = d.resolve(path);
    ASSERT_NE(o, nullptr) << path;
    Text* t = o->getComponent<Text>();
    ASSERT_NE(t, nullptr) << path;
    EXPECT_EQ(t->text(), as(language, s)) << language << ": " << path;
    EXPECT_EQ(t->rightToLeft(), language == "Arabic") << language << ": " << path;
  }
};

TEST_F(Words, TheHubInEveryLanguage) {
  for (std::string_view l : kLanguages) {
    pd().CurrentLanguage(std::string(l));
    openHub();
    for (int k = 1; k <= 15; ++k) {
      const std::string titles = at(card(k) + "Titles/" + std::string(l));
      expectText(l, titles + "/Label",
                 replaced(word("hub.chapterLabel", l), "{n}", std::to_string(k)));
      expectText(l, titles + "/Title", word("chapters.title" + std::to_string(k), l));
      expectText(l, at(card(k) + "PlayButton/Label"), word("hub.play", l));
      expectText(l, at(card(k) + "RestartButton/Label"), word("hub.restart", l));
    }
    const struct {
      const char* path;
      const char* key;
    } texts[] = {
        {"RestartPopup/Window/Question", "hub.restartQuestion"},
        {"RestartPopup/Window/YesButton/Label", "hub.yes"},
        {"RestartPopup/Window/NoButton/Label", "hub.no"},
        {"RateUsPopup/Window/Title", "rateus.title"},
        {"RateUsPopup/Window/Body", "rateus.body"},
        {"RateUsPopup/Window/RateButton/Label", "rateus.yes"},
        {"RateUsPopup/Window/NotNowButton/Label", "rateus.no"},
        {"ExitPopup/Window/Question", "exit.question"},
        {"ExitPopup/Window/LeaveButton/Label", "exit.yes"},
        {"ExitPopup/Window/StayButton/Label", "exit.no"},
        {"LanguagePopup/Window/Title", "language.title"},
        {"LanguagePopup/Window/DoneButton/Label", "language.done"},
        {"WhatsNewPopup/Window/OkButton/Label", "consent.okButton"},
    };
    for (const auto& t : texts) expectText(l, at(t.path), word(t.key, l));
    // Each language's own name on its button of the language popup, in every language.
    const auto& names = words().at("languages.names").at(std::string(l));
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
      expectText(kLanguages[i],
                 at("LanguagePopup/Window/Languages/" + std::string(kLanguages[i]) + "/Label"),
                 names.at(i).get<std::string>());
  }
}

TEST_F(Words, TheWhatsNewPopupInEveryLanguage) {
  for (std::string_view l : kLanguages) {
    pd().CurrentLanguage(std::string(l));
    store().setInt(SettingsKeys::UpdateNewLevelInfo(15), 0);
    openHub();
    const auto& lines = words().at("whatsnew").at(std::string(l));
    const std::string w =
        at(l == "Arabic" ? "WhatsNewPopup/Window/Arabic/" : "WhatsNewPopup/Window/");
    int i = 0;
    for (const char* t : {"Title", "Line1", "Line2", "Line3"})
      expectText(l, w + t, lines.at(i++).get<std::string>());
  }
}

TEST_F(Words, TheGameplayScreenInEveryLanguage) {
  for (std::string_view l : kLanguages) {
    pd().CurrentLanguage(std::string(l));
    openHub();
    hub().LevelSelectionBtnCallBack(1);
    d.frame();
    GamePlayPanel* p = GamePlayPanel::Instance(d.rt());
    ASSERT_NE(p, nullptr) << l << ::testing::PrintToString(d.log().lines());
    const std::string g = "Canvas/GamePlayPanel/";
    expectText(l, g + "BreakOverlay/BreakText", word("break.text", l));
    expectText(l, g + "PauseWindow/Window/Title", word("pause.title", l));
    expectText(l, g + "PauseWindow/Window/ResumeButton/Label", word("pause.resume", l));
    expectText(l, g + "PauseWindow/Window/HomeButton/Label", word("pause.home", l));
    expectText(l, g + "CrossPromo/Title", word("crosspromo.title", l));
    expectText(l, g + "CrossPromo/PlayButton/Label", word("crosspromo.play", l));
    // The clock card: the word before the label (Arabic), joined to it (Chinese), or after it
    // with a space; English exactly label + " Later".
    const auto& later = words().at("gameplay.later").at(std::string(l));
    const std::string label = "2 hours", w = later.at("text").get<std::string>();
    const std::string logical = later.at("before").get<bool>() ? w + " " + label
                                : l == "Chinese"               ? label + w
                                                               : label + " " + w;
    EXPECT_EQ(p->clockText(label), as(l, logical)) << l;
    if (l == "English") {
      EXPECT_EQ(p->clockText("Two hours"), "Two hours Later");
    }
    d.back();
    d.advance(0.2);
  }
}

TEST_F(Words, TheChapterCompleteAndEndScreensInEveryLanguage) {
  DialogueManager::lastCompletion(d.rt()) = {7, 4};
  for (std::string_view l : kLanguages) {
    pd().CurrentLanguage(std::string(l));
    mm().PushMenu(G::LevelCompletePanels);
    d.frame();
    const std::string c = "Canvas/LevelCompletePanel/Card/";
    expectText(l, c + "Title", replaced(word("complete.title", l), "{n}", "7"));
    expectText(l, c + "GemsRow/Count", replaced(word("complete.gems", l), "{g}", "4"));
    expectText(l, c + "HomeButton/Label", word("complete.home", l));
    expectText(l, c + "EndButton/Label", word("complete.theEnd", l));
    mm().PopMenu();
    mm().PushMenu(G::EndPanel);
    d.frame();
    expectText(l, "Canvas/EndPanel/ComingUpNext", word("end.comingUpNext", l));
    d.advance(1.05);
    Text* story = d.resolve("Canvas/EndPanel/Story")->getComponent<Text>();
    if (l == "Arabic") {
      // Shown whole at once, right to left, as the story's Arabic lines are.
      EXPECT_EQ(story->text(), arabicDisplayForm(word("end.text", l)));
      EXPECT_TRUE(story->rightToLeft());
    } else {
      EXPECT_LT(story->text().size(), word("end.text", l).size()) << l;  // being typed
      EXPECT_EQ(story->layoutText(), word("end.text", l)) << l;
      EXPECT_FALSE(story->rightToLeft()) << l;
    }
    // The whole closing text is out before the screen moves on, 7 s after it opened.
    d.advance(5.8);
    ASSERT_EQ(gm().currentState, G::EndPanel) << l;
    EXPECT_EQ(story->text(), as(l, word("end.text", l))) << l;
    mm().PopMenu();
    d.frame();
  }
}

}  // namespace
}  // namespace fc::test
