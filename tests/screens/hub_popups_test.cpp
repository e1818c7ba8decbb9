// The hub's popups on the real layout: rate us (once after each even chapter, its stars and
// buttons, and the name check it must not lose to), exit, the language popup with its highlight
// and the chapter titles, the what's-new popup in every language, and the data-collection
// button with the consent it opens.
#include <gtest/gtest.h>

#include "screens/hub_fixture.h"
#include "story/languages.h"
#include "story/player_name_text.h"
#include "support/game_fixture.h"

namespace fc::test {
namespace {

using G = GameState;

class HubPopups : public HubFixture {
 protected:
  HubPopups() {
    whatsNewSeen();
    gm().SetPlayerName("Kate");
  }
  // The hub as the player finds it coming back from chapter c.
  void backFrom(int c) {
    gm().currentLevelID = c;
    openHub();
  }
  static std::string titles(int k, const std::string& language) {
    return card(k) + "Titles/" + language;
  }
};

TEST_F(HubPopups, RateUsComesUpOnceAfterEachEvenChapterFromTwoToFourteen) {
  for (int round = 0; round < 2; ++round) {
    for (int c = 0; c <= 15; ++c) {
      backFrom(c);
      const bool expected = round == 0 && c >= 2 && c % 2 == 0 && c <= 14;
      EXPECT_EQ(shown("RateUsPopup"), expected) << "chapter " << c << ", round " << round;
      EXPECT_EQ(store().hasKey(SettingsKeys::LevelRateUs(c)), c >= 2 && c % 2 == 0) << c;
    }
  }
}

TEST_F(HubPopups, RateUsShownWithNoNameSetIsNotReplacedByTheNameEntry) {
  pd().IsPlayerNameSet("False");
  backFrom(2);
  ASSERT_TRUE(shown("RateUsPopup"));
  d.advance(2);
  EXPECT_EQ(gm().currentState, G::LevelSelection);  // the player sees the popup
  EXPECT_TRUE(shown("RateUsPopup"));
  // The next opening asks for the name as usual.
  backFrom(3);
  d.advance(1.1);
  EXPECT_EQ(gm().currentState, G::SetNameScreen);
}

TEST_F(HubPopups, StarsAndButtonsOpenTheStoreOrTheSupportMailAndClose) {
  const std::string store =
      "https://play.google.com/store/apps/details?id=com.fifteenchapters.story";
  const std::string mail = "mailto:support@fifteenchapters.app?subject=Fifteen%20Chapters";
  struct Case {
    const char* button;
    std::string opened;  // "" for none
    double hiddenAfter;  // seconds
    int starsFilled;
  };
  const std::vector<Case> cases = {
      {"Stars/Star1", mail, 0.25, 1},  {"Stars/Star3", mail, 0.25, 3},
      {"Stars/Star4", store, 0.25, 4}, {"Stars/Star5", store, 0.25, 5},
      {"RateButton", store, 0, 0},     {"NotNowButton", "", 0.25, 0},
      {"CloseButton", "", 0.25, 0},
  };
  ASSERT_EQ(cases.size(), 7u);  // one for each even chapter, which brings the popup once
  int c = 2;
  for (const Case& k : cases) {
    backFrom(c);
    c += 2;
    ASSERT_TRUE(shown("RateUsPopup")) << k.button;
    device().opened.clear();
    press(std::string("RateUsPopup/Window/") + k.button);
    EXPECT_EQ(device().opened,
              k.opened.empty() ? std::vector<std::string>{} : std::vector<std::string>{k.opened})
        << k.button;
    int filled = 0;
    for (int s = 1; s <= 5; ++s)
      filled += spriteAt("RateUsPopup/Window/Stars/Star" + std::to_string(s)) == "Ui/Star";
    EXPECT_EQ(filled, k.starsFilled) << k.button;
    if (k.hiddenAfter > 0) {
      d.advance(0.2);
      EXPECT_TRUE(shown("RateUsPopup")) << k.button;
      d.advance(0.1);
    }
    EXPECT_FALSE(shown("RateUsPopup")) << k.button;
  }
}

TEST_F(HubPopups, TheBackKeyAsksBeforeLeavingAndYesQuits) {
  openHub();
  d.back();
  d.frame();
  EXPECT_TRUE(shown("ExitPopup"));
  d.back();  // again: changes nothing
  d.frame();
  EXPECT_TRUE(shown("ExitPopup"));
  press("ExitPopup/Window/StayButton");
  d.advance(0.3);
  EXPECT_FALSE(shown("ExitPopup"));
  EXPECT_EQ(device().quits, 0);
  d.back();
  d.frame();
  press("ExitPopup/Window/LeaveButton");
  EXPECT_EQ(device().quits, 1);
  // Under a popup screen of the navigation (the opt-out popup), back is that screen's.
  openHub();
  mm().PushMenu(G::OptOutPopup);
  d.frame();
  d.back();
  d.frame();
  EXPECT_FALSE(shown("ExitPopup"));
}

TEST_F(HubPopups, TheLanguagePopupHighlightsTheStoredLanguageAndDoneRetitlesTheChapters) {
  pd().CurrentLanguage("Polish");
  openHub();
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    const std::string button = "LanguagePopup/Window/Languages/" + std::string(kLanguages[i]);
    EXPECT_EQ(spriteAt(button), i == 10 ? "Ui/LanguageOn" : "Ui/LanguageOff") << kLanguages[i];
  }
  EXPECT_EQ(textAt("Header/LanguageButton/Name"), "Polski");
  EXPECT_TRUE(shown(titles(3, "Polish")));
  EXPECT_EQ(textAt(titles(3, "Polish") + "/Title"), "Mężczyzna w szarym");
  EXPECT_EQ(textAt(card(3) + "PlayButton/Label"), "Graj");

  press("Header/LanguageButton");
  EXPECT_TRUE(shown("LanguagePopup"));
  press("LanguagePopup/Window/Languages/Arabic");
  EXPECT_EQ(pd().CurrentLanguage(), "Arabic");
  EXPECT_EQ(spriteAt("LanguagePopup/Window/Languages/Arabic"), "Ui/LanguageOn");
  EXPECT_EQ(spriteAt("LanguagePopup/Window/Languages/Polish"), "Ui/LanguageOff");
  EXPECT_EQ(spriteAt("Header/LanguageButton"), "Ui/LanguageOn");
  EXPECT_EQ(textAt("Header/LanguageButton/Name"), arabicDisplayForm("العربية"));
  EXPECT_TRUE(shown(titles(3, "Polish")));  // the titles wait for done
  EXPECT_FALSE(shown(titles(3, "Arabic")));
  press("LanguagePopup/Window/DoneButton");
  for (int k = 1; k <= 15; ++k) {
    EXPECT_TRUE(shown(titles(k, "Arabic"))) << k;
    EXPECT_FALSE(shown(titles(k, "Polish"))) << k;
  }
  // The Arabic titles are prepared right to left; the button words go through the display form.
  Text* arabicTitle = find(titles(3, "Arabic") + "/Title")->getComponent<Text>();
  EXPECT_TRUE(arabicTitle->rightToLeft());
  EXPECT_EQ(arabicTitle->text(), arabicDisplayForm("الرجل ذو البدلة الرمادية"));
  EXPECT_EQ(textAt(card(3) + "PlayButton/Label"), arabicDisplayForm("العب"));
  d.advance(0.3);
  EXPECT_FALSE(shown("LanguagePopup"));
  // From Arabic to French.
  press("Header/LanguageButton");
  press("LanguagePopup/Window/Languages/French");
  press("LanguagePopup/Window/DoneButton");
  EXPECT_FALSE(shown(titles(3, "Arabic")));
  EXPECT_EQ(textAt(titles(3, "French") + "/Title"), "L'homme en gris");
  EXPECT_EQ(textAt(titles(3, "French") + "/Label"), "Chapitre 3");
  EXPECT_FALSE(find(card(3) + "PlayButton/Label")->getComponent<Text>()->rightToLeft());
}

TEST_F(HubPopups, AStoredLanguageOutsideTheElevenShowsTheEnglishTitlesAndNoHighlight) {
  pd().CurrentLanguage("Klingon");
  openHub();
  for (int k = 1; k <= 15; ++k) EXPECT_TRUE(shown(titles(k, "English"))) << k;
  EXPECT_EQ(textAt(card(1) + "PlayButton/Label"), "Play");
  // The highlight stays as laid out.
  for (std::string_view l : kLanguages)
    EXPECT_EQ(spriteAt("LanguagePopup/Window/Languages/" + std::string(l)), "Ui/LanguageOff");
  EXPECT_EQ(textAt("Header/LanguageButton/Name"), "English");
}

TEST_F(HubPopups, TheWhatsNewPopupTakesTheLanguageEachTimeItShows) {
  const auto showWhatsNew = [&](const char* language) {
    pd().CurrentLanguage(language);
    store().setInt(SettingsKeys::UpdateNewLevelInfo(15), 0);
    openHub();
    ASSERT_TRUE(shown("WhatsNewPopup"));
  };
  const std::string w = "WhatsNewPopup/Window/";
  showWhatsNew("Arabic");
  for (const char* t : {"Title", "Line1", "Line2", "Line3"}) EXPECT_FALSE(shown(w + t)) << t;
  EXPECT_TRUE(shown(w + "Arabic"));
  EXPECT_EQ(textAt(w + "Arabic/Title"), arabicDisplayForm("ما الجديد"));
  showWhatsNew("Polish");
  EXPECT_FALSE(shown(w + "Arabic"));
  EXPECT_EQ(textAt(w + "Title"), "Co nowego");
  EXPECT_EQ(textAt(w + "Line3"), "Graj w 11 językach.");
  // A language outside the eleven leaves the layout's (English) words.
  showWhatsNew("Klingon");
  EXPECT_EQ(textAt(w + "Title"), "What's new");
  EXPECT_FALSE(shown(w + "Arabic"));
}

TEST_F(HubPopups, NoEventUntilConsentIsGivenAgainThroughTheDataCollectionButton) {
  pd().IsConsentWithDraw(1);
  openHub();
  hub().LevelSelectionBtnCallBack(1);
  d.advance(0.5);
  d.back();
  d.advance(0.2);
  ASSERT_EQ(gm().currentState, G::LevelSelection);
  EXPECT_TRUE(events().empty());
  press("BottomBar/PrivacyButton");
  EXPECT_EQ(gm().currentState, G::GDPRPopup);
  EXPECT_TRUE(visible(G::LevelSelection));  // the consent popup shows over the hub
  // What the consent popup's OK does (its own screen's part), then back to the hub.
  pd().IsConsentWithDraw(0);
  mm().PopMenu();
  d.frame();
  EXPECT_TRUE(events().empty());
  openHub();
  EXPECT_EQ(events(), std::vector<std::string>{"Home"});
  // While consent is given the same button offers to withdraw it.
  press("BottomBar/PrivacyButton");
  EXPECT_EQ(gm().currentState, G::OptOutPopup);
  // A hand-edited value that is neither opens nothing.
  mm().PopMenu();
  d.frame();
  pd().IsConsentWithDraw(7);
  press("BottomBar/PrivacyButton");
  EXPECT_EQ(gm().currentState, G::LevelSelection);
}

}  // namespace
}  // namespace fc::test
