// The start of the game: the startup loader with its dots and sound setting, the startup
// consent popup, the loading screen's hand-over, on the real scenes and layouts.
#include "frame/settings_keys.h"
#include "frame/sound_manager.h"
#include "platform/system/device.h"
#include "platform/ui/text.h"
#include "support/game_fixture.h"

namespace fc::test {
namespace {

using G = GameState;

// These tests drive the game from its startup scene, before the main scene or its menu manager
// exists. Most write settings to the store first, advance simulated time in steps just short of
// and just past a delay, then read the active scene, the menu stack or a text found by path. The
// order matters: settings are written before the advance that lets the loader or popup act on
// them.
class Startup : public GameFixture {
 protected:
  Startup() : GameFixture(true, Assets::defaultRoot(), Boot::AsInstalled) {}
  static constexpr const char* kPopup = "Canvas/GDPRPopup";
  static constexpr const char* kWindow = "Canvas/GDPRPopup/Window/";
  // A path that resolves to nothing counts as not shown, so a false result doesn't tell a hidden
  // object from an absent one.
  bool shown(const std::string& path) {
    Object* o = d.resolve(path);
    return o && o->activeInHierarchy();
  }
  std::string loadingText() {
    Object* o = d.resolve("Canvas/LoadingText");
    return o ? o->getComponent<Text>()->text() : "(none)";
  }
  SettingsStore& store() { return d.game().settings(); }
};

TEST_F(Startup, AFreshInstallWaitsOnTheConsentPopupUntilAcceptAndOk) {
  d.advance(5);
  EXPECT_EQ(d.rt().activeSceneName(), "Startup");
  EXPECT_EQ(MenuManager::Instance(d.rt()), nullptr);  // nothing else happened
  EXPECT_TRUE(shown(kPopup));
  // The fallback of -1 tells a key that was never written from a stored 0.
  EXPECT_EQ(store().getInt(SettingsKeys::GDRPEnable, -1), 0);  // created by the popup
  // Until accepted, the OK control shown is the inactive one.
  EXPECT_TRUE(shown(std::string(kWindow) + "OkButton"));
  EXPECT_FALSE(shown(std::string(kWindow) + "AfterOk"));
  EXPECT_FALSE(shown(std::string(kWindow) + "AcceptRow/AfterAccept"));
  // Neither click's result is asserted. The proof is what follows: two seconds later, well beyond
  // the half-second hand-over, the scene and the stored consent are unchanged.
  d.click(std::string(kWindow) + "OkButton");  // no button: nothing happens
  d.click(std::string(kWindow) + "AfterOk");   // hidden: refused
  d.advance(2);
  EXPECT_EQ(d.rt().activeSceneName(), "Startup");
  EXPECT_EQ(store().getInt(SettingsKeys::GDRPEnable, -1), 0);

  // Accepting swaps two pairs at once: the accept button for its accepted mark, and the inactive
  // OK for the one that responds.
  ASSERT_TRUE(d.click(std::string(kWindow) + "AcceptRow/AcceptButton"));
  d.frame();
  EXPECT_FALSE(shown(std::string(kWindow) + "AcceptRow/AcceptButton"));
  EXPECT_TRUE(shown(std::string(kWindow) + "AcceptRow/AfterAccept"));
  EXPECT_FALSE(shown(std::string(kWindow) + "OkButton"));
  EXPECT_TRUE(shown(std::string(kWindow) + "AfterOk"));

  ASSERT_TRUE(d.click(std::string(kWindow) + "AfterOk"));
  d.frame();
  EXPECT_EQ(store().getInt(SettingsKeys::GDRPEnable, -1), 1);
  EXPECT_EQ(store().getText("IsFirstPlay"), "True");
  EXPECT_FALSE(store().hasKey("IsConsentWithDraw"));  // not changed here
  EXPECT_FALSE(shown(kPopup));
  // The steps bracket two delays: 0.45 s is short of the 0.5 s hand-over, 0.6 s is past it with
  // the loading screen still alone, and 0.75 s is past that screen's own tenth of a second.
  d.advance(0.45);
  EXPECT_EQ(d.rt().activeSceneName(), "Startup");  // 0.5 s after OK
  d.advance(0.15);
  EXPECT_EQ(d.rt().activeSceneName(), "Main");
  EXPECT_EQ(stack(), std::vector<std::string>{"LoadingPanel"});
  d.advance(0.15);
  EXPECT_EQ(stack(), (std::vector<std::string>{"LoadingPanel", "LanguagesPanel"}));
  EXPECT_TRUE(visible(G::LanguagesPanel));
}

TEST_F(Startup, TheDotsStepEveryHalfSecondThroughFourForms) {
  // Each sample falls 0.02 s after a half-second step. Four forms make a two-second cycle, so 2.52
  // s reads the same as 0.52 s. No consent is stored, which keeps the startup scene up for the
  // whole run.
  const std::vector<std::pair<double, const char*>> at = {{0.52, "Loading"},   {1.02, "Loading."},
                                                          {1.52, "Loading.."}, {2.02, "Loading..."},
                                                          {2.52, "Loading"},   {3.02, "Loading."}};
  double now = 0;
  for (const auto& [t, text] : at) {
    d.advance(t - now);
    now = t;
    EXPECT_EQ(loadingText(), text) << "at " << t << " s";
  }
}

TEST_F(Startup, WithConsentGivenTheMainSceneLoadsHalfASecondAfterLaunch) {
  store().setInt(SettingsKeys::GDRPEnable, 1);
  d.advance(0.45);
  EXPECT_EQ(d.rt().activeSceneName(), "Startup");
  EXPECT_FALSE(shown(kPopup));
  d.advance(0.1);
  EXPECT_EQ(d.rt().activeSceneName(), "Main");
}

TEST_F(Startup, ALaterStartShowsTheLoadingScreenForATenthThenTheSynopsis) {
  store().setInt(SettingsKeys::GDRPEnable, 1);
  // This value selects the synopsis; after a first consent it is "True" and the languages panel
  // comes instead.
  store().setText("IsFirstPlay", "False");
  d.advance(0.6);
  ASSERT_EQ(d.rt().activeSceneName(), "Main");
  EXPECT_EQ(gm().currentState, G::LoadingPanel);
  d.advance(0.12);
  EXPECT_EQ(stack(), (std::vector<std::string>{"LoadingPanel", "SynopsisPanel"}));
}

TEST_F(Startup, TheSoundSettingIsAppliedAtStart) {
  for (const char* on : {"False", "True"}) {
    SoundManager* sm = SoundManager::Instance(d.rt());
    ASSERT_NE(sm, nullptr);
    store().setText("IsSoundOn", on);
    // Starting from the opposite mute state means the check passes only if the restarted loader
    // applies the setting. The same manager pointer is read after the reload, so the manager has
    // to outlive the scene.
    sm->BGM->setMute(std::string(on) == "True");  // the other way round before the start
    sm->oneshot->setMute(std::string(on) == "True");
    d.rt().loadScene(0);  // the startup scene again: its loader starts anew
    d.advance(0.1);
    EXPECT_EQ(sm->BGM->mute(), std::string(on) == "False") << on;
    EXPECT_EQ(sm->oneshot->mute(), std::string(on) == "False") << on;
  }
}

TEST_F(Startup, ThePrivacyButtonOpensThePrivacyPage) {
  d.advance(0.5);
  ASSERT_TRUE(d.click(std::string(kWindow) + "PrivacyButton"));
  d.frame();
  auto& device = static_cast<RecordingDevice&>(d.game().device());
  ASSERT_EQ(device.opened.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so 0 means the address begins
  // with the prefix.
  EXPECT_EQ(device.opened[0].rfind("https://", 0), 0u) << device.opened[0];
  EXPECT_TRUE(shown(kPopup));  // the choice is still to make
}

TEST_F(Startup, ThePopupSpeaksTheStoredLanguage) {
  store().setText("CurrentLanguage", "Polish");
  d.advance(0.5);
  Object* title = d.resolve(std::string(kWindow) + "Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->getComponent<Text>()->text(), "Twoja prywatność");
}

}  // namespace
}  // namespace fc::test
