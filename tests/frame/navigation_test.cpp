// Menu navigation through the real main scene and screen templates.
#include "platform/core/debug.h"
#include "support/game_fixture.h"

namespace fc::test {
namespace {

using G = GameState;

// Pushes and pops states through the menu manager and compares three views of the result: the
// navigation stack, the screens that are visible, and the current and previous state of the game
// manager. These can differ, because a popup leaves the screen below it on show and hiding an
// ordinary screen destroys it while its stack entry stays. Tests advance time after a change
// before they check what is visible. The log is cleared after startup so that only a test's own
// lines count.
class Navigation : public GameFixture {
 protected:
  Navigation() {
    d.advance(0.1);  // startup scene -> main scene -> loading screen
    d.log().clear();
  }
  void push(G g) { mm().PushMenu(g); }
};

TEST_F(Navigation, MainSceneOpensWithTheInitialState) {
  EXPECT_EQ(stack(), std::vector<std::string>{"LoadingPanel"});
  EXPECT_EQ(gm().currentState, G::LoadingPanel);
  EXPECT_TRUE(visible(G::LoadingPanel));
  // Every other screen is hidden: only the loading screen exists.
  EXPECT_EQ(mm().createdMenus.size(), 1u);
}

TEST_F(Navigation, PopupShowsOverTheScreenAndPopShowsItAgain) {
  push(G::LevelSelection);
  // The Ref follows this one object, so the later comparison tells a screen that stayed alive from
  // a new one of the same state.
  Ref<Object> hub = screen(G::LevelSelection)->ref();
  push(G::OptOutPopup);
  d.advance(0.1);
  EXPECT_TRUE(visible(G::LevelSelection));
  EXPECT_TRUE(visible(G::OptOutPopup));
  mm().PopMenu();
  d.advance(0.1);
  EXPECT_FALSE(visible(G::OptOutPopup));
  EXPECT_TRUE(visible(G::LevelSelection));
  EXPECT_EQ(screen(G::LevelSelection), hub.get());  // the same object, not started anew
  EXPECT_EQ(gm().currentState, G::LevelSelection);
  EXPECT_EQ(gm().previousState, G::OptOutPopup);
}

TEST_F(Navigation, PushOverAPopupHidesOnlyThePopup) {
  push(G::LevelSelection);
  push(G::OptOutPopup);
  push(G::SetNameScreen);
  d.advance(0.1);
  // A push hides only the top entry. That was the popup, so the level selection beneath it stays
  // visible along with the new screen.
  EXPECT_FALSE(visible(G::OptOutPopup));
  EXPECT_TRUE(visible(G::LevelSelection));
  EXPECT_TRUE(visible(G::SetNameScreen));
}

TEST_F(Navigation, PushingTheTopStateAgain) {
  push(G::LevelSelection);
  Ref<Object> first = screen(G::LevelSelection)->ref();
  push(G::LevelSelection);
  d.advance(0.1);
  EXPECT_FALSE(first);  // hidden = destroyed; a new screen starts afresh
  Ref<Object> second = screen(G::LevelSelection)->ref();
  EXPECT_TRUE(second);
  EXPECT_EQ(stack(),
            (std::vector<std::string>{"LoadingPanel", "LevelSelection", "LevelSelection"}));
  mm().PopMenu();
  d.advance(0.1);
  // The pop destroys the second screen, and the equal entry below it gets a third object, which is
  // the one found visible next.
  EXPECT_FALSE(second);
  EXPECT_TRUE(visible(G::LevelSelection));

  // A popup pushed again is the live object shown again.
  push(G::OptOutPopup);
  Ref<Object> popup = screen(G::OptOutPopup)->ref();
  push(G::OptOutPopup);
  d.advance(0.1);
  EXPECT_EQ(screen(G::OptOutPopup), popup.get());
}

TEST_F(Navigation, PopMenuToStateHidesDownToTheStateAndShowsItAgain) {
  push(G::LevelSelection);
  push(G::TutorialPanels);
  push(G::SetNameScreen);
  d.advance(0.1);
  EXPECT_FALSE(visible(G::LevelSelection));  // hidden (destroyed) under the tutorial
  // Two entries go, SetNameScreen and TutorialPanels. The level selection was destroyed when the
  // tutorial covered it, so showing it again means creating it anew.
  mm().PopMenuToState(G::LevelSelection);
  d.advance(0.1);
  EXPECT_EQ(stack(), (std::vector<std::string>{"LoadingPanel", "LevelSelection"}));
  EXPECT_TRUE(visible(G::LevelSelection));
  EXPECT_FALSE(visible(G::TutorialPanels));
  EXPECT_FALSE(visible(G::SetNameScreen));
  // PopMenu moves currentState to the state it shows; this call does not, so here the stack and
  // not currentState tells which screen is up.
  EXPECT_EQ(gm().currentState, G::SetNameScreen);  // left as it was
  EXPECT_EQ(gm().previousState, G::SetNameScreen);
}

TEST_F(Navigation, BrokenPreconditionsLogAndChangeNothing) {
  struct Case {
    std::function<void(MenuManager&)> act;
    std::string line;
  };
  // All cases share one game: each must leave the stack at its single LoadingPanel entry, or the
  // next would start from another state. One entry is also what makes PopMenu refuse.
  const std::vector<Case> cases = {
      {[](MenuManager& m) { m.PopMenu(); },
       "PopMenu: the navigation stack has fewer than two entries; nothing popped"},
      {[](MenuManager& m) { m.PopMenuToState(G::TutorialPanels); },
       "PopMenuToState: TutorialPanels is not on the navigation stack; nothing popped"},
      {[](MenuManager& m) { m.PushMenu(G::MainMenu); }, "PushMenu: no screen for state MainMenu"},
  };
  for (const auto& c : cases) {
    d.log().clear();
    c.act(mm());
    d.advance(0.1);
    EXPECT_TRUE(d.log().contains(c.line)) << c.line;
    EXPECT_EQ(stack(), std::vector<std::string>{"LoadingPanel"});
    EXPECT_EQ(gm().currentState, G::LoadingPanel);
    EXPECT_TRUE(visible(G::LoadingPanel));
  }
}

TEST_F(Navigation, HandlersSeeTheOldStateWhileTheEventIsRaised) {
  std::vector<std::pair<G, G>> seen;  // (event argument, currentState at that moment)
  // The event is raised before currentState is assigned, so a handler must take the new state from
  // its argument. The push gives (LevelSelection, LoadingPanel) and the pop the reverse. No time
  // is advanced, so both are raised inside the calls.
  gm().GameStateChanged.subscribe(gm(), [&](G g) { seen.push_back({g, gm().currentState}); });
  push(G::LevelSelection);
  mm().PopMenu();
  EXPECT_EQ(seen, (std::vector<std::pair<G, G>>{{G::LevelSelection, G::LoadingPanel},
                                                {G::LoadingPanel, G::LevelSelection}}));
}

TEST_F(Navigation, DriveModeCallsReachTheMenuManager) {
  // The text after the colon is the method's argument, here the name of a state; a name that is no
  // state makes the call return false, as the last line checks.
  EXPECT_TRUE(d.call("MenuManager", "PushMenu:LevelSelection"));
  EXPECT_TRUE(d.call("MenuManager", "PushMenu:OptOutPopup"));
  d.advance(0.1);
  nlohmann::json j = d.dump();
  EXPECT_EQ(j["navigationStack"],
            nlohmann::json({"LoadingPanel", "LevelSelection", "OptOutPopup"}));
  // The stack lists state names but this lists object names, hence LevelSelectionPanel. The
  // loading screen is missing because it is hidden, though still on the stack.
  EXPECT_EQ(j["screens"], nlohmann::json({"LevelSelectionPanel", "OptOutPopup"}));
  EXPECT_TRUE(d.call("OptOutPopup", "BackBtnPressed"));
  d.advance(0.1);
  EXPECT_EQ(d.dump()["currentState"], "LevelSelection");
  EXPECT_FALSE(d.call("MenuManager", "PushMenu:Nowhere"));
}

}  // namespace
}  // namespace fc::test
