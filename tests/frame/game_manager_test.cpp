// The game manager's creation and start, level data, scene operations and the typed
// persistent data, on the real scenes and templates.
#include "frame/level_data.h"
#include "frame/settings_keys.h"
#include "platform/core/debug.h"
#include "platform/system/settings_store.h"
#include "support/game_fixture.h"

namespace fc::test {
namespace {

using G = GameState;

// Each test starts on a game already run for 0.1 s of driven time, calls the game manager or the
// typed persistent data directly, and reads the outcome from the settings store, the log or the
// live objects. store() is the same store the typed properties read and write, so a test can look
// behind them or plant a value under them. Tests that load a scene advance time before they look
// at the result.
class GameManagerTest : public GameFixture {
 protected:
  GameManagerTest() { d.advance(0.1); }
  SettingsStore& store() { return d.game().settings(); }
};

TEST_F(GameManagerTest, StartWritesTheDressDefaultAndMarksTheUiDirtyForTwoSeconds) {
  EXPECT_EQ(store().getInt(SettingsKeys::SavedBecaDress), 1);
  EXPECT_TRUE(gm().isUIStateDirty);
  // The flag is read at 0.1 s and again at 2.1 s, so the test brackets the moment it clears rather
  // than pinning it to a frame.
  d.advance(2.0);
  EXPECT_FALSE(gm().isUIStateDirty);
}

TEST_F(GameManagerTest, KeptAcrossLoadsAndALaterCopyRemovesItself) {
  // 7 marks this instance: with the pointer check it shows that the manager's data outlived the
  // load, not only its address.
  gm().currentLevelID = 7;
  GameManager* first = &gm();
  // A scene that carries its own game manager (with another initial state, set before it
  // wakes: a scene wakes when it is built) and the main scene's objects.
  d.rt().registerScene(5, "WithSecondManager", [](Runtime& rt) {
    Object* o = rt.createObject("GameManager2");
    o->setTag("GameManager");
    o->addComponent<GameManager>()->initialState = G::SynopsisPanel;
    Object* canvas = rt.createObject("Canvas");
    canvas->setTag("Canvas");
  });
  d.rt().loadScene("WithSecondManager");
  d.advance(0.1);
  EXPECT_EQ(&gm(), first);
  EXPECT_EQ(gm().currentLevelID, 7);
  // The second manager was given SynopsisPanel, so LoadingPanel here shows that its setting did
  // not reach the kept one.
  EXPECT_EQ(gm().initialState, G::LoadingPanel);
  EXPECT_EQ(d.rt().find("GameManager2"), nullptr);
  EXPECT_EQ(d.rt().countWithTag("GameManager"), 1);
}

TEST_F(GameManagerTest, LoadLevelsDataLooksUpTheChapterTemplate) {
  // Level 0 does not ship: indexes below 1 look it up and fail.
  for (int index : {0, -3}) {
    // Cleared in each round, or the message logged for 0 would also satisfy the check for -3.
    d.log().clear();
    gm().LoadLevelsData(index);
    EXPECT_TRUE(d.log().contains("NotLoaded Levels Data Prefab")) << index;
    EXPECT_FALSE(gm().CurrentLevelData);
  }
  // With a Level0 template registered, the index that just failed succeeds: -3 is looked up as
  // GamePlayPrefabs/Level0. That proves low indexes are clamped to 0 and not rejected.
  d.rt().registerTemplate("GamePlayPrefabs/Level0", [](Runtime& rt, Object* parent) {
    return rt.createObject("Level0", parent);
  });
  gm().LoadLevelsData(-3);
  ASSERT_TRUE(gm().CurrentLevelData);
  EXPECT_EQ(gm().CurrentLevelData->name(), "Level0");

  gm().LoadLevelsData(15);
  // A Ref turns false when its object is destroyed, so it can be asked later whether chapter 15 is
  // still alive; a raw pointer could not.
  Ref<Object> fifteen = gm().CurrentLevelData;
  gm().LoadLevelsData(4);
  ASSERT_TRUE(gm().CurrentLevelData);
  EXPECT_EQ(gm().CurrentLevelData->getComponent<LoadLevelsData>()->chapter, 4);
  EXPECT_TRUE(fifteen);  // the earlier one stays under the game manager
  EXPECT_EQ(fifteen->parent(), &gm().object());
  // Kept across a scene load with the game manager.
  d.rt().loadScene(1);
  d.advance(0.1);
  EXPECT_TRUE(fifteen);
}

TEST_F(GameManagerTest, SetStateAndLoadAndBackToState) {
  mm().PushMenu(G::LevelSelection);
  d.log().clear();
  gm().SetStateAndLoad("Main", G::TutorialPanels);
  EXPECT_TRUE(d.log().contains("SetStateAndLoadTutorialPanels"));
  // Two steps tell the reload from the reopening: 0.05 s after the call the old screen is gone,
  // and by 0.15 s the new scene has opened its own.
  d.advance(0.05);
  EXPECT_FALSE(visible(G::LevelSelection));  // the scene was loaded anew
  d.advance(0.1);
  EXPECT_TRUE(visible(G::LevelSelection));  // currentState, not the argument
  EXPECT_FALSE(visible(G::TutorialPanels));

  d.log().clear();
  gm().BackToState(G::LevelSelection);
  EXPECT_TRUE(d.log().contains("Scene 'LevelSelection' cannot be loaded: no such scene"));
}

TEST_F(GameManagerTest, SetPlayerNameStoresTheNameAndTheFlag) {
  gm().SetPlayerName("Anna");
  // The flag is kept as the text "True", not as a number, so readers must compare strings.
  EXPECT_EQ(store().getText("IsPlayerNameSet"), "True");
  EXPECT_EQ(store().getText("Player_Name"), "Anna");
}

TEST_F(GameManagerTest, PropertiesWriteTheirDefaultOnFirstRead) {
  struct Case {
    const char* key;
    std::function<std::string(PersistentData&)> read;
    std::string expected;
  };
  // Wraps a numeric property so that it fits the string table: Total_Gems returns 15 and is
  // compared as "15".
  auto i = [](auto f) { return [f](PersistentData& p) { return std::to_string(f(p)); }; };
  const std::vector<Case> cases = {
      {"IsChapter5Locked", [](PersistentData& p) { return p.IsChapter5Locked(); }, "True"},
      {"Total_Gems", i([](PersistentData& p) { return p.Total_Gems(); }), "15"},
      {"Player_Name", [](PersistentData& p) { return p.Player_Name(); }, "Kate"},
      {"CurrentLanguage", [](PersistentData& p) { return p.CurrentLanguage(); }, "English"},
      {"IsConsentWithDraw", i([](PersistentData& p) { return p.IsConsentWithDraw(); }), "0"},
      {"IsGameCompleted", [](PersistentData& p) { return p.IsGameCompleted(); }, "False"},
      {"IsFirstPlay", [](PersistentData& p) { return p.IsFirstPlay(); }, "True"},
      {"CalebDress", i([](PersistentData& p) { return p.CalebDress(); }), "0"},
  };
  for (const auto& c : cases) {
    // Must come before the read, since the read itself creates the key. A key that startup already
    // writes, such as the dress default, would fail here.
    EXPECT_FALSE(store().hasKey(c.key)) << c.key;
    EXPECT_EQ(c.read(pd()), c.expected) << c.key;
    EXPECT_TRUE(store().hasKey(c.key)) << c.key;
  }
  // The table compares strings only; these two lines check the type in the store as well, a number
  // for gems and text for locks.
  EXPECT_EQ(store().getInt("Total_Gems"), 15);
  EXPECT_EQ(store().getText("IsChapter5Locked"), "True");
}

TEST_F(GameManagerTest, ReadsGoToTheStoreAndNothingIsValidated) {
  pd().CurrentLanguage("Klingon");
  EXPECT_EQ(pd().CurrentLanguage(), "Klingon");
  // Written past the typed property: getting the same text back shows that the property keeps no
  // copy of its own and does not normalise case.
  store().setText("IsSoundOn", "true");
  EXPECT_EQ(pd().IsSoundOn(), "true");  // neither "True" nor "False" for the readers
  // With two arguments the call writes the lock and with one it reads it; the numbered property
  // sees the same value.
  pd().IsChapterLocked(9, "False");
  EXPECT_EQ(pd().IsChapter9Locked(), "False");
  EXPECT_EQ(pd().IsChapterLocked(1), "False");  // chapter 1 has no lock
}

TEST_F(GameManagerTest, GemTotalRefreshesTheScreenThatShowsIt) {
  std::vector<std::pair<G, int>> refreshed;
  pd().gemsRefresh = [&](G g, int gems) { refreshed.push_back({g, gems}); };
  // currentState is set directly, without a push, so only the choice made by the Total_Gems setter
  // is under test. Here 19 is stored but no refresh is raised.
  gm().currentState = G::LevelCompletePanels;
  pd().Total_Gems(19);
  EXPECT_EQ(store().getInt("Total_Gems"), 19);
  EXPECT_TRUE(refreshed.empty());
  gm().currentState = G::LevelSelection;
  pd().Total_Gems(23);
  gm().currentState = G::GameplayScreen;
  pd().Total_Gems(27);
  EXPECT_EQ(refreshed,
            (std::vector<std::pair<G, int>>{{G::LevelSelection, 23}, {G::GameplayScreen, 27}}));
}

}  // namespace
}  // namespace fc::test
