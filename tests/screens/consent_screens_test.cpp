// Withdrawing consent and giving it again from the chapter selection screen: the opt-out popup
// and the consent popup screen, pushed over the screen that opens them.
#include "frame/settings_keys.h"
#include "platform/ui/text.h"
#include "support/game_fixture.h"

namespace fc::test {
namespace {

using G = GameState;

class ConsentScreens : public GameFixture {
 protected:
  // The chapter selection screen, which opens both popups.
  void openTheHub() {
    // The log is cleared once the screen is up, so that later log checks see only what the popups
    // write.
    mm().PushMenu(G::LevelSelection);
    d.advance(0.1);
    d.log().clear();
  }
  void click(const std::string& path) {
    // A failed ASSERT in a helper leaves only the helper; the calling test runs on to its next
    // line.
    ASSERT_TRUE(d.click(path)) << path;
    d.frame();
  }
  // False for a path that does not resolve as well as for an inactive object, so a false result
  // alone does not prove that the object exists.
  bool shown(const std::string& path) {
    Object* o = d.resolve(path);
    return o && o->activeInHierarchy();
  }
  // The fallback of -1 tells a missing key from a stored 0.
  std::int32_t consentKey() { return d.game().settings().getInt(SettingsKeys::GDRPEnable, -1); }
};

TEST_F(ConsentScreens, YesWithdrawsAndOkayConfirmsSoTheStartupPopupReturns) {
  openTheHub();
  // Starts from consent given, flag 0 and key 1, so that each of the two steps below has a visible
  // effect: Yes sets the flag, and only Okay clears the key.
  pd().IsConsentWithDraw(0);
  d.game().settings().setInt(SettingsKeys::GDRPEnable, 1);
  mm().PushMenu(G::OptOutPopup);
  d.advance(0.5);
  EXPECT_TRUE(visible(G::LevelSelection));  // a popup over the hub
  EXPECT_TRUE(shown("Canvas/OptOutPopup/Question"));
  EXPECT_FALSE(shown("Canvas/OptOutPopup/Confirmed"));
  click("Canvas/OptOutPopup/Question/YesButton");
  EXPECT_EQ(pd().IsConsentWithDraw(), 1);
  EXPECT_TRUE(d.log().contains("Value :1"));
  EXPECT_FALSE(shown("Canvas/OptOutPopup/Question"));
  EXPECT_TRUE(shown("Canvas/OptOutPopup/Confirmed"));
  EXPECT_EQ(consentKey(), 1);  // withdrawn, not yet confirmed
  click("Canvas/OptOutPopup/Confirmed/OkayButton");
  // The same value the consent screen writes when it starts without a key, as the last test here
  // shows.
  EXPECT_EQ(consentKey(), 0);
  EXPECT_EQ(pd().IsConsentWithDraw(), 1);
  EXPECT_EQ(stack(), (std::vector<std::string>{"LoadingPanel", "LevelSelection"}));
}

TEST_F(ConsentScreens, InArabicTheWordsReadFromTheRightAndTheFirstAnswerStandsThere) {
  openTheHub();
  // English comes round a second time to show that the mirrored layout is undone, not just
  // applied.
  for (const char* language : {"English", "Arabic", "English"}) {
    pd().CurrentLanguage(language);
    mm().PushMenu(G::OptOutPopup);
    d.advance(0.1);
    const bool arabic = std::string(language) == "Arabic";
    Object* yes = d.resolve("Canvas/OptOutPopup/Question/YesButton");
    Object* no = d.resolve("Canvas/OptOutPopup/Question/NoButton");
    // Compares two truths, so it fails both when Arabic is not mirrored and when English is.
    EXPECT_EQ(yes->position().x > no->position().x, arabic) << language;
    EXPECT_EQ(d.resolve("Canvas/OptOutPopup/Question/Text")->getComponent<Text>()->rightToLeft(),
              arabic);
    // Closed each time, so that the next language is met by a newly opened popup.
    mm().PopMenu();
    d.frame();
  }
}

TEST_F(ConsentScreens, NoKeepsSharingAndCloses) {
  openTheHub();
  mm().PushMenu(G::OptOutPopup);
  d.advance(0.5);
  click("Canvas/OptOutPopup/Question/NoButton");
  EXPECT_EQ(pd().IsConsentWithDraw(), 0);
  EXPECT_TRUE(d.log().contains("Value :0"));
  EXPECT_EQ(gm().currentState, G::LevelSelection);
  EXPECT_FALSE(visible(G::OptOutPopup));
}

TEST_F(ConsentScreens, TheConsentScreenGivesConsentAgainAfterAcceptAndOk) {
  openTheHub();
  // The reverse of the state after accepting, so both values checked at the end have to come from
  // this screen.
  pd().IsConsentWithDraw(1);
  d.game().settings().setInt(SettingsKeys::GDRPEnable, 0);
  mm().PushMenu(G::GDPRPopup);
  d.advance(0.5);
  const std::string w = "Canvas/GDRPPopupCallbacks/Window/";
  EXPECT_TRUE(shown(w + "OkButton"));
  EXPECT_FALSE(shown(w + "AfterOk"));
  click(w + "AcceptRow/AcceptButton");
  EXPECT_TRUE(shown(w + "AcceptRow/AfterAccept"));
  // This button was hidden when the screen opened; click() asserts that it can be pressed now that
  // Accept has been.
  click(w + "AfterOk");
  EXPECT_EQ(consentKey(), 1);
  EXPECT_EQ(pd().IsConsentWithDraw(), 0);  // analytics on again
  EXPECT_EQ(stack(), (std::vector<std::string>{"LoadingPanel", "LevelSelection"}));
  EXPECT_EQ(pd().IsFirstPlay(), "True");  // the default: untouched from the chapter list
}

TEST_F(ConsentScreens, ConsentGivenOverTheLoadingScreenLeadsToTheLanguageScreen) {
  // Set away from its default of "True", so the value checked below has to be written by the
  // screen.
  pd().IsFirstPlay("False");
  mm().PushMenu(G::GDPRPopup);
  d.advance(0.5);
  // What follows depends on the screen underneath: over the chapter list the popup just closes, as
  // in the test above, while over the loading screen it gives way to the language screen.
  ASSERT_EQ(gm().previousState, G::LoadingPanel);
  click("Canvas/GDRPPopupCallbacks/Window/AcceptRow/AcceptButton");
  click("Canvas/GDRPPopupCallbacks/Window/AfterOk");
  EXPECT_EQ(pd().IsFirstPlay(), "True");
  EXPECT_EQ(stack(), (std::vector<std::string>{"LoadingPanel", "LanguagesPanel"}));
}

TEST_F(ConsentScreens, TheConsentKeyIsCreatedWhenTheScreenStarts) {
  // Makes sure the 0 read below was written by the screen and is not left from the fixture.
  ASSERT_FALSE(d.game().settings().hasKey(SettingsKeys::GDRPEnable));
  mm().PushMenu(G::GDPRPopup);
  d.advance(0.1);
  EXPECT_EQ(consentKey(), 0);
}

}  // namespace
}  // namespace fc::test
