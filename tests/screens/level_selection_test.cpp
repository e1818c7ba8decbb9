// The chapter hub on the real layouts and scripts: its opening, the chapter cards' buttons, the
// road of a chapter from the hub and back, the name check, sound, the cross-promotion picture,
// the gem total and the scrolling list.
#include <gtest/gtest.h>

#include "frame/level_data.h"
#include "screens/hub_fixture.h"
#include "support/game_fixture.h"

namespace fc::test {
namespace {

using G = GameState;

class Hub : public HubFixture {};

TEST_F(Hub, TheFirstOpeningShowsWhatsNewUnlocksEveryChapterAndAsksNothing) {
  openHub();
  EXPECT_TRUE(shown("WhatsNewPopup"));
  EXPECT_EQ(store().getInt("UpdateNewLevelInfo15", -1), 1);
  EXPECT_EQ(pd().IsFirstTimeLevelPlay(), "False");
  for (int k = 2; k <= 15; ++k) {
    EXPECT_EQ(pd().IsChapterLocked(k), "False") << k;
    EXPECT_FALSE(shown(card(k) + "Lock")) << k;
    EXPECT_TRUE(shown(card(k) + "PlayButton")) << k;  // no chapter played: as laid out
    EXPECT_FALSE(shown(card(k) + "RestartButton")) << k;
  }
  // The gem total is written, its group hidden (as the hub's opening has it).
  EXPECT_EQ(textAt("Header/GemCounter/Count"), "15");
  EXPECT_FALSE(shown("Header/GemCounter"));
  EXPECT_TRUE(d.log().contains("Exception No Object Found To Destroy"));  // no chapter data yet
  EXPECT_EQ(events(), std::vector<std::string>{"Home"});
  EXPECT_EQ(d.game().audio().clip(AudioChannelKind::Music), "Sounds/MenuTheme");
  // No name check on this opening, even with no name set.
  d.advance(3);
  EXPECT_EQ(gm().currentState, G::LevelSelection);
  press("WhatsNewPopup/Window/OkButton");
  EXPECT_FALSE(shown("WhatsNewPopup"));
}

TEST_F(Hub, TheSecondOpeningWithNoNameSetPushesTheNameEntryAfterOneSecond) {
  openHub();
  openHub();
  EXPECT_FALSE(shown("WhatsNewPopup"));
  d.advance(0.9);
  EXPECT_EQ(gm().currentState, G::LevelSelection);
  d.advance(0.2);
  EXPECT_EQ(gm().currentState, G::SetNameScreen);
  // With a name set, nothing is asked.
  gm().SetPlayerName("Zoë");
  openHub();
  d.advance(2);
  EXPECT_EQ(gm().currentState, G::LevelSelection);
}

TEST_F(Hub, TheChapterInProgressOffersPlayAndEveryOtherOneRestart) {
  whatsNewSeen();
  gm().SetPlayerName("Kate");
  struct Case {
    int saved;
    int playing;  // the one chapter with play shown; 0: every chapter as laid out (play)
  };
  for (Case c : {Case{5, 5}, Case{1, 1}, Case{15, 15}, Case{0, 0}, Case{16, 0}, Case{-2, 0}}) {
    pd().CurrentSavedLevel(c.saved);
    openHub();
    for (int k = 1; k <= 15; ++k) {
      const bool play = c.playing == 0 || k == c.playing;
      EXPECT_EQ(shown(card(k) + "PlayButton"), play) << "saved " << c.saved << ", chapter " << k;
      EXPECT_EQ(shown(card(k) + "RestartButton"), !play) << "saved " << c.saved << ", " << k;
    }
  }
  EXPECT_EQ(d.rt().errorCount(), 0u);
}

TEST_F(Hub, AChapterStartedFromTheHubPlaysAndResumesWhereItWasLeft) {
  whatsNewSeen();
  gm().SetPlayerName("Kate");
  openHub();
  press(card(1) + "PlayButton");
  d.advance(0.1);
  ASSERT_EQ(gm().currentState, G::GameplayScreen);
  EXPECT_EQ(gm().currentLevelID, 1);
  EXPECT_EQ(
      DialogueParser::Instance(d.rt())->file.find("English/Dialogue1.txt") != std::string::npos,
      true);
  EXPECT_TRUE(LoadLevelsData::Instance(d.rt()));  // the chapter's sprite sets came with it
  for (int i = 0; i < 6; ++i) {
    d.advance(4);  // typed out
    d.tap({540, 300});
    d.frame();
    d.frame();
  }
  d.advance(4);
  const int onScreen = playback()->lineNum - 1;
  ASSERT_GT(onScreen, 0);
  d.back();
  d.advance(0.2);
  ASSERT_EQ(gm().currentState, G::LevelSelection);
  EXPECT_EQ(pd().CurrentSavedLevel(), 1);
  EXPECT_EQ(pd().CurrentLineNumber(), onScreen);
  EXPECT_FALSE(LoadLevelsData::Instance(d.rt()));  // the opening removed the last chapter's data
  EXPECT_TRUE(shown(card(1) + "PlayButton"));
  EXPECT_TRUE(shown(card(2) + "RestartButton"));
  press(card(1) + "PlayButton");
  d.advance(0.1);
  ASSERT_EQ(gm().currentState, G::GameplayScreen);
  EXPECT_EQ(playback()->lineNum - 1, onScreen);
  EXPECT_EQ(events().back(), "Chapter_1_Resume");
}

TEST_F(Hub, RestartAsksFirstThenBeginsTheChapterAtItsFirstLine) {
  whatsNewSeen();
  gm().SetPlayerName("Kate");
  pd().CurrentSavedLevel(5);
  pd().CurrentLineNumber(40);
  openHub();
  press(card(7) + "RestartButton");
  EXPECT_TRUE(shown("RestartPopup"));
  EXPECT_EQ(hub().refreshLevelNumber, 7);
  EXPECT_FALSE(hub().chapterList->interactable);  // the list holds still under a popup
  press("RestartPopup/Window/NoButton");
  d.advance(0.2);
  EXPECT_TRUE(shown("RestartPopup"));  // shrinking
  d.advance(0.1);
  EXPECT_FALSE(shown("RestartPopup"));
  EXPECT_TRUE(hub().chapterList->interactable);
  press(card(7) + "RestartButton");
  press("RestartPopup/Window/YesButton");
  d.advance(0.1);
  ASSERT_EQ(gm().currentState, G::GameplayScreen);
  EXPECT_EQ(gm().currentLevelID, 7);
  EXPECT_EQ(events().back(), "chapter_started_7");  // from its first line, not a resume
  EXPECT_EQ(pd().CurrentSavedLevel(), 5);           // until chapter 7 is left
}

TEST_F(Hub, AStoredLanguageOutsideTheElevenReadsTheEnglishScripts) {
  whatsNewSeen();
  gm().SetPlayerName("Kate");
  openHub();
  pd().CurrentLanguage("Klingon");  // a hand-edited store: the English scripts are read
  hub().LevelSelectionBtnCallBack(3);
  d.advance(0.1);
  EXPECT_EQ(gm().currentState, G::GameplayScreen);
  EXPECT_NE(DialogueParser::Instance(d.rt())->file.find("/StreamingAssets/English/Dialogue3.txt"),
            std::string::npos);
  // A chapter number outside 1 to 15 loads no script and starts nothing.
  d.back();
  d.advance(0.2);
  hub().LevelSelectionBtnCallBack(16);
  d.advance(0.1);
  EXPECT_EQ(gm().currentState, G::LevelSelection);
  EXPECT_EQ(gm().currentLevelID, 16);
  EXPECT_TRUE(d.log().contains("NotLoaded Levels Data Prefab"));
  EXPECT_EQ(d.rt().errorCount(), 0u);
}

// The hub over scripts a test writes.
class HubOverScripts : public HubFixtureOf<StoryFixture> {};

TEST_F(HubOverScripts, AScriptThatDoesNotLoadLeavesThePlayerOnTheHubWithOneLine) {
  whatsNewSeen();
  gm().SetPlayerName("Kate");
  script(2, "System;Fine;0;;Speaker\nBG;seven\n");
  openHub();
  press(card(2) + "PlayButton");
  d.advance(0.2);
  EXPECT_EQ(gm().currentState, G::LevelSelection);
  std::vector<std::string> named;  // lines naming the file and the line
  for (const std::string& l : d.log().lines())
    if (l.find("English/Dialogue2.txt:2: ") != std::string::npos) named.push_back(l);
  EXPECT_EQ(named.size(), 1u) << ::testing::PrintToString(d.log().lines());
  EXPECT_EQ(d.rt().errorCount(), 0u);
  EXPECT_EQ(gm().currentLevelID, 2);
}

TEST_F(Hub, SoundToggledTwiceIsBackWhereItWas) {
  whatsNewSeen();
  openHub();
  struct Step {
    const char* isSoundOn;
    const char* sprite;
    bool heard;
  };
  auto& audio = static_cast<NullAudioBackend&>(d.game().audio());
  for (Step s : {Step{"False", "Ui/SoundOff", false}, Step{"True", "Ui/SoundOn", true}}) {
    press("BottomBar/SoundButton");
    EXPECT_EQ(pd().IsSoundOn(), s.isSoundOn);
    EXPECT_EQ(spriteAt("BottomBar/SoundButton"), s.sprite);
    EXPECT_EQ(audio.volume(AudioChannelKind::Music) > 0, s.heard);
    EXPECT_EQ(find("BottomBar/SoundButton")->size(), (Vec2{120, 120}));  // its picture's size
  }
  // A sound setting of "False" mutes at the opening.
  pd().IsSoundOn("False");
  openHub();
  EXPECT_EQ(spriteAt("BottomBar/SoundButton"), "Ui/SoundOff");
  EXPECT_EQ(audio.volume(AudioChannelKind::Music), 0);
}

TEST_F(Hub, TheCrossPromotionPictureCyclesEveryOnePointTwoSecondsFromFrameOne) {
  whatsNewSeen();
  gm().SetPlayerName("Kate");
  openHub();
  const std::string frame0 = "Ui/CrossPromo1";
  EXPECT_EQ(spriteAt("BottomBar/CrossPromo"), frame0);
  struct Tick {
    double at;  // seconds after the opening
    const char* sprite;
  };
  double now = 0;
  for (Tick t :
       {Tick{1.95, "Ui/CrossPromo1"}, Tick{2.05, "Ui/CrossPromo2"}, Tick{3.15, "Ui/CrossPromo2"},
        Tick{3.25, "Ui/CrossPromo3"}, Tick{4.45, "Ui/CrossPromo4"}, Tick{5.65, "Ui/CrossPromo1"},
        Tick{6.85, "Ui/CrossPromo2"}}) {
    d.advance(t.at - now);
    now = t.at;
    EXPECT_EQ(spriteAt("BottomBar/CrossPromo"), t.sprite) << t.at << " s";
  }
  const std::size_t sent = events().size();
  press("BottomBar/CrossPromo");
  EXPECT_EQ(device().opened.back(),
            "https://play.google.com/store/apps/details?id=com.fifteenchapters.puzzleharbor");
  EXPECT_EQ(events().size(), sent);  // records nothing
}

TEST_F(Hub, TheGemTotalReachesTheHubsTextThroughTheOneHook) {
  whatsNewSeen();
  openHub();
  pd().Total_Gems(19);
  EXPECT_EQ(textAt("Header/GemCounter/Count"), "19");
  // While another state is current, the hub's text stays.
  gm().currentState = G::LevelCompletePanels;
  pd().Total_Gems(23);
  EXPECT_EQ(textAt("Header/GemCounter/Count"), "19");
  EXPECT_EQ(pd().Total_Gems(), 23);
}

TEST_F(Hub, RenameTutorialAndTheLeftoverChapterData) {
  whatsNewSeen();
  gm().SetPlayerName("Kate");
  gm().LoadLevelsData(4);
  Ref<Object> leftover = gm().CurrentLevelData;
  ASSERT_TRUE(leftover);
  openHub();
  d.frame();
  EXPECT_FALSE(leftover);  // destroyed by the opening
  EXPECT_FALSE(d.log().contains("Exception No Object Found To Destroy"));
  press("BottomBar/RenameButton");
  EXPECT_EQ(gm().currentState, G::SetNameScreen);
  openHub();
  press("BottomBar/TutorialButton");
  EXPECT_EQ(gm().currentState, G::TutorialPanels);
}

TEST_F(Hub, TheListScrollsByDragAndWheelAndADragOnAButtonStartsNothing) {
  whatsNewSeen();
  gm().SetPlayerName("Kate");
  openHub();
  ScrollView& list = *hub().chapterList;
  EXPECT_FLOAT_EQ(list.offset(), 0);
  EXPECT_GT(list.maxOffset(), 5000);
  // A drag that begins and ends on chapter 2's play button: down, at the top of the list, so
  // the button stays under the finger.
  const Rect button = find(card(2) + "PlayButton")->worldRect();
  d.drag({button.x + 60, button.y + 10}, {button.x + 60, button.y + 100}, 0.3);
  d.advance(0.5);
  EXPECT_EQ(gm().currentState, G::LevelSelection);
  EXPECT_FLOAT_EQ(list.offset(), 0);
  d.drag({button.x + 60, button.y + 60}, {button.x + 60, button.y - 440}, 0.5);
  d.advance(0.5);
  EXPECT_GT(list.offset(), 300);
  EXPECT_EQ(gm().currentState, G::LevelSelection);
  const float dragged = list.offset();
  d.wheel({540, 1000}, -2);
  d.advance(0.6);
  EXPECT_NEAR(list.offset(), dragged + 2 * list.wheelStep, 1);
  // The chapter in progress is in view when the hub opens.
  pd().CurrentSavedLevel(12);
  openHub();
  const Rect view = find("ChapterList")->worldRect();
  const Rect card12 = find(card(12))->worldRect();
  EXPECT_GE(card12.y, view.y);
  EXPECT_LE(card12.y + card12.h, view.y + view.h);
  // A tap still plays.
  const Vec2 play = find(card(12) + "PlayButton")->worldRect().center();
  d.tap(play);
  d.advance(0.1);
  EXPECT_EQ(gm().currentState, G::GameplayScreen);
  EXPECT_EQ(gm().currentLevelID, 12);
}

}  // namespace
}  // namespace fc::test
