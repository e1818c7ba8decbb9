// Dialogue playback through the headless driver: the reading state, the line kinds, the
// 30-line break, saving and resuming, the openings of chapters 5 and 15, pause and leaving.
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/settings_keys.h"
#include "platform/system/settings_store.h"
#include "platform/text/arabic_shaper.h"
#include "platform/ui/tween.h"
#include "story/dialogue_manager.h"
#include "support/story_fixture.h"

namespace fc::test {
namespace {

class Playback : public StoryFixture {};

TEST_F(Playback, TapsAdvanceOnlyInTheReadingState) {
  fixtureScript(1);
  ASSERT_TRUE(start(1));
  EXPECT_EQ(gm().currentState, GameState::GameplayScreen);
  EXPECT_EQ(dm().lineNum, 1);
  EXPECT_TRUE(dm().isTyping);
  tap();  // while the text types: nothing
  EXPECT_EQ(dm().lineNum, 1);
  finishTyping();
  EXPECT_EQ(shown(), "The harbour wakes up under a pale June sky.");
  read();
  EXPECT_EQ(dm().lineNum, 2);
  EXPECT_EQ(shown(), "Home at last. It smells of salt and warm bread.");
  // A choice waits for its answer.
  readTo(20);
  read();
  EXPECT_TRUE(dm().playerTalking);
  EXPECT_EQ(dm().buttons.size(), 2u);
  const int atChoice = dm().lineNum;
  tap();
  tap();
  EXPECT_EQ(dm().lineNum, atChoice);
  EXPECT_TRUE(dm().playerTalking);
}

TEST_F(Playback, AClockLineHoldsTapsAndGoesOnByItselfAfterTwoAndAHalfSeconds) {
  fixtureScript(1);
  ASSERT_TRUE(start(1));
  readTo(12);
  tap();  // line 13: the clock
  EXPECT_TRUE(dm().isAnimationPlaying);
  EXPECT_TRUE(showing(panel().clockAnimation));
  EXPECT_EQ(panel().timeText->text(), "Two hours Later");
  EXPECT_FALSE(showing(panel().current_box->object().ref()));
  tap();
  // The two advances straddle the 2.5 s mark: at 2.3 s nothing has moved yet, at 2.6 s the story
  // has gone on. The tap before them must not shorten the wait.
  d.advance(2.3);
  EXPECT_EQ(dm().lineNum, 14);
  d.advance(0.3);
  EXPECT_FALSE(dm().isAnimationPlaying);
  EXPECT_FALSE(showing(panel().clockAnimation));
  EXPECT_EQ(dm().lineNum, 15);
  finishTyping();
  EXPECT_EQ(shown(), "By noon the café is full.");
}

TEST_F(Playback, ATapInTheFrameAfterATimedStepDoesNotPassItsLineUnseen) {
  fixtureScript(1);
  ASSERT_TRUE(start(1));
  readTo(12);
  tap();                                      // line 13: the clock
  while (dm().isAnimationPlaying) d.frame();  // the clock's end step shows line 14
  tap();                                      // lands before the line's text is prepared
  EXPECT_EQ(dm().lineNum, 15);
  finishTyping();
  EXPECT_EQ(shown(), "By noon the café is full.");
}

TEST_F(Playback, TheBreakAfterLineThirtyShowsThreeSecondsThenTheNextLineWithoutATap) {
  ASSERT_TRUE(play(numberedLines(40)));
  readTo(28);
  read();  // line 29: lineNum becomes 30
  EXPECT_EQ(dm().lineNum, 30);
  EXPECT_TRUE(showing(panel().AdPopup));
  EXPECT_TRUE(dm().isAnimationPlaying);
  tap();
  d.advance(2.7);
  EXPECT_EQ(dm().lineNum, 30);
  EXPECT_TRUE(showing(panel().AdPopup));
  d.advance(0.3);
  EXPECT_FALSE(showing(panel().AdPopup));
  EXPECT_FALSE(dm().isAnimationPlaying);
  EXPECT_EQ(dm().lineNum, 31);
  finishTyping();
  EXPECT_EQ(shown(), "Line 30");
  // The overlay is drawn under the text box: it never covers it.
  Object* overlay = panel().AdPopup.get();
  Object* box = &panel().current_box->object();
  // The order check below compares positions in one list of children, so both objects must share a
  // parent. Without this, a box missing from the list would be found at its end and the comparison
  // would pass for nothing.
  ASSERT_EQ(overlay->parent(), box->parent());
  const auto& kids = overlay->parent()->children();
  EXPECT_LT(std::find(kids.begin(), kids.end(), overlay), std::find(kids.begin(), kids.end(), box));
}

// Background and sound lines play on into the following line within the same tap. lineNum
// therefore runs 29, 30, 31, 32 and passes 30 without stopping there, so the overlay stays down.
TEST_F(Playback, ARunOfInstantLinesPastThirtyTakesNoBreak) {
  ASSERT_TRUE(play(numberedLines(29) + "BG;3\nSound;BGM;2\n" + numberedLines(5, 31)));
  readTo(28);
  read();  // line 29, 30 and 31 in one tap: lineNum 32
  EXPECT_EQ(dm().lineNum, 32);
  EXPECT_FALSE(showing(panel().AdPopup));
}

TEST_F(Playback, ABackgroundTwoSoundsAndASpeechLinePlayInOneTap) {
  fixtureScript(1);
  ASSERT_TRUE(start(1));
  readTo(4);
  audio().calls.clear();
  read();
  EXPECT_EQ(dm().lineNum, 9);
  EXPECT_EQ(sprite(panel().bg), "Backgrounds/3");
  EXPECT_EQ(pd().CurrentBGIndex(), 3);
  std::vector<std::string> played;
  for (const auto& c : audio().calls)
    if (c.what == "play") played.push_back(c.clip);
  EXPECT_EQ(played, (std::vector<std::string>{"Sounds/BlueKettle", "Sounds/PhoneBuzz"}));
  EXPECT_EQ(shown(), "There she is. The Blue Kettle has missed you, Kate.");
  EXPECT_EQ(dm().characterName, "Dad");
}

TEST_F(Playback, AJumpToANonIntegerLogsTheErrorAndTheNextTapPlaysTheFollowingLine) {
  fixtureScript(1);
  ASSERT_TRUE(start(1));
  readTo(8);
  read();  // line 9: "AutoJump;ten"
  EXPECT_EQ(parseErrors(), 1u);
  EXPECT_EQ(dm().lineNum, 10);
  read();
  EXPECT_EQ(shown(), "The café smells of cinnamon, exactly as it always did.");
}

TEST_F(Playback, AJumpPlaysItsTargetAtOnce) {
  ASSERT_TRUE(play(numberedLines(3) + "AutoJump;7\n" + numberedLines(6, 4)));
  readTo(2);
  read();
  EXPECT_EQ(dm().lineNum, 8);
  EXPECT_EQ(shown(), "Line 7");
}

TEST_F(Playback, LeavingAtLine17AndStartingAgainResumesAt17) {
  fixtureScript(1);
  ASSERT_TRUE(start(1));
  EXPECT_EQ(events(), std::vector<std::string>{"chapter_started_1"});
  readTo(17);
  const std::string line17 = shown();
  dm().OnHomeButtonPressed();
  d.advance(0.1);
  EXPECT_EQ(gm().currentState, GameState::LevelSelection);
  EXPECT_EQ(pd().CurrentSavedLevel(), 1);
  // The saved number is the line on screen, one less than lineNum. Starting again replays that
  // line, so the reader sees it once more instead of missing it.
  EXPECT_EQ(pd().CurrentLineNumber(), 17);
  ASSERT_TRUE(start(1));
  EXPECT_EQ(dm().lineNum, 18);
  finishTyping();
  EXPECT_EQ(shown(), line17);
  // "Home": the chapter list opened in between.
  EXPECT_EQ(events(), (std::vector<std::string>{"chapter_started_1", "Chapter_1_Pause", "Home",
                                                "Chapter_1_Resume"}));
}

// There is a single saved position, a chapter with a line, and not one per chapter.
TEST_F(Playback, LeavingOneChapterAndPlayingAnotherStartsTheOtherAtLineZero) {
  script(2, numberedLines(50));
  script(3, numberedLines(50));
  ASSERT_TRUE(start(3));
  readTo(40);
  d.back();  // the back key leaves as the home button does
  d.advance(0.1);
  EXPECT_EQ(gm().currentState, GameState::LevelSelection);
  EXPECT_EQ(pd().CurrentLineNumber(), 40);
  ASSERT_TRUE(start(2));
  EXPECT_EQ(dm().lineNum, 1);
  readTo(5);
  d.back();
  d.advance(0.1);
  ASSERT_TRUE(start(3));
  // Leaving chapter 2 has replaced chapter 3's position, so the 40 is gone.
  EXPECT_EQ(dm().lineNum, 1);
}

TEST_F(Playback, GoingToTheBackgroundSavesTheReadingPosition) {
  ASSERT_TRUE(play(numberedLines(20)));
  readTo(6);
  d.pause();
  d.frame();
  EXPECT_EQ(pd().CurrentSavedLevel(), 1);
  EXPECT_EQ(pd().CurrentLineNumber(), 6);
}

TEST_F(Playback, TheOpeningsOfChapters5And15FollowTheRememberedAnswers) {
  struct Case {
    int chapter;
    int choice;      // Chapter4LastChoice or Chapter14LastChoice
    int savedLevel;  // the stored position
    int savedLine;
    int opensAt;
    int choiceAfter;
  };
  // With answer 2, chapter 5 opens at 43 unless its own stored line is at least 45: 44 goes back
  // to 43, 45 is kept. With answer 1 a stored 6 goes back to 0 and a stored 7 is kept. Chapter 15
  // does the same around 301 and 307, but going back to 0 leaves its answer at 1, where chapter 5
  // resets it to 0.
  const std::vector<Case> cases = {
      {5, 2, 0, 0, 43, 2},  // never played before
      {5, 2, 5, 44, 43, 2},     {5, 2, 5, 45, 45, 2},
      {5, 1, 5, 6, 0, 0},  // back to the first opening; the answer is forgotten
      {5, 1, 5, 7, 7, 1},       {5, 2, 3, 50, 43, 2},  // a line of another chapter does not count
      {5, 1, 3, 3, 0, 0},       {5, 0, 5, 20, 20, 0},
      {15, 2, 15, 306, 301, 2}, {15, 2, 15, 307, 307, 2},
      {15, 1, 15, 6, 0, 1},     {15, 2, 12, 400, 301, 2},
  };
  script(5, numberedLines(60));
  script(15, numberedLines(320));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "chapter " << c.chapter << " choice " << c.choice
                                    << " stored " << c.savedLevel << ":" << c.savedLine);
    c.chapter == 5 ? pd().Chapter4LastChoice(c.choice) : pd().Chapter14LastChoice(c.choice);
    // Playing a case can change the stored values, so all three are set anew before the next
    // start.
    pd().CurrentSavedLevel(c.savedLevel);
    pd().CurrentLineNumber(c.savedLine);
    ASSERT_TRUE(start(c.chapter));
    EXPECT_EQ(dm().lineNum - 1, c.opensAt);
    finishTyping();
    EXPECT_EQ(shown(), "Line " + std::to_string(c.opensAt));
    EXPECT_EQ(c.chapter == 5 ? pd().Chapter4LastChoice() : pd().Chapter14LastChoice(),
              c.choiceAfter);
    mm().PushMenu(GameState::LevelSelection);  // leaving by a push saves nothing itself
    d.frame();
  }
}

TEST_F(Playback, PausedTapsPlayNothingAndLeavingRestoresGameTime) {
  ASSERT_TRUE(play(numberedLines(5) + "EndChapter;1\n"));
  readTo(3);
  d.click("Canvas/GamePlayPanel/HUD/PauseButton");
  d.frame();
  EXPECT_EQ(d.rt().timeScale(), 0);
  EXPECT_TRUE(showing(dm().pausePopup));
  for (int i = 0; i < 5; ++i) tap();
  EXPECT_EQ(dm().lineNum, 4);
  d.click("Canvas/GamePlayPanel/PauseWindow/Window/ResumeButton");
  d.frame();
  EXPECT_EQ(d.rt().timeScale(), 1);
  EXPECT_FALSE(showing(dm().pausePopup));
  read();
  EXPECT_EQ(dm().lineNum, 5);
  // The back key while paused leaves the chapter at normal game time.
  d.click("Canvas/GamePlayPanel/HUD/PauseButton");
  d.frame();
  d.back();
  d.advance(0.1);
  EXPECT_EQ(gm().currentState, GameState::LevelSelection);
  EXPECT_EQ(d.rt().timeScale(), 1);
  EXPECT_EQ(pd().CurrentLineNumber(), 4);
}

TEST_F(Playback, APressOnTheHudsButtonsPlaysNoLine) {
  ASSERT_TRUE(play(numberedLines(5)));
  // Needed for the check to mean anything: while text is typing a tap plays no line anyway, and
  // lineNum would stay at 1 wherever it landed.
  finishTyping();
  Object* pause = d.resolve("Canvas/GamePlayPanel/HUD/PauseButton");
  Rect r = pause->worldRect();
  d.tap({r.x + r.w / 2, r.y + r.h / 2});
  d.frame();
  d.frame();
  EXPECT_EQ(dm().lineNum, 1);
  EXPECT_TRUE(showing(dm().pausePopup));
}

TEST_F(Playback, LeavingTheGameplayScreenByAnyWayRestoresTimeScaleOne) {
  ASSERT_TRUE(play(numberedLines(5)));
  dm().onPauseButtonClicked();
  EXPECT_EQ(d.rt().timeScale(), 0);
  // Leaves by changing the menu directly, without the home button or the back key, so restoring
  // the time scale cannot depend on those two.
  mm().PushMenu(GameState::LevelSelection);
  d.frame();
  EXPECT_EQ(d.rt().timeScale(), 1);
}

TEST_F(Playback, NameBoxAndNarration) {
  pd().Player_Name("Anna");
  ASSERT_TRUE(
      play("Kate;Hello Kate.;0;L;Dialogue\n"
           "System;The night falls.;0;R;Speaker\n"
           "Emma;;0;R;Dialogue\n"
           "Emma;Still here;0;X;Dialogue\n"));
  finishTyping();
  // The name replaces "Kate" both as the speaker and inside the spoken text.
  EXPECT_EQ(dm().nameBox->text(), "Anna");
  EXPECT_EQ(shown(), "Hello Anna.");
  EXPECT_TRUE(showing(panel().namePlate));
  read();
  EXPECT_EQ(dm().nameBox->text(), "");
  EXPECT_FALSE(showing(panel().namePlate));                                  // narration: no plate
  for (const Ref<Object>& c : panel().characters) EXPECT_FALSE(showing(c));  // "Speaker" look
  EXPECT_EQ(sprite(panel().current_box), "Ui/StoryBox");
  read();  // an empty text shows an empty box, and the next tap goes on
  EXPECT_EQ(shown(), "");
  // The narration line had hidden the characters; a line placed at R brings this one back even
  // though its text is empty.
  EXPECT_TRUE(showing(panel().characters[2]));
  read();
  EXPECT_EQ(shown(), "Still here");
  EXPECT_TRUE(showing(panel().characters[2]));  // a position other than L or R leaves the stage
}

TEST_F(Playback, AnArabicNameInALeftToRightLineIsJoinedAndInVisualOrder) {
  pd().Player_Name("ليلى");
  ASSERT_TRUE(
      play("Kate;Hello Kate.;0;L;Dialogue\n"
           "Michael;Kate, wait.;0;R;Dialogue\n"));
  finishTyping();
  const std::string joined = ArabicShaper().label("ليلى");
  // Guards the comparisons below: if shaping left the name unchanged, they would pass without any
  // joining.
  ASSERT_NE(joined, "ليلى");
  EXPECT_EQ(dm().nameBox->text(), joined);
  EXPECT_EQ(shown(), "Hello " + joined + ".");
  read();
  finishTyping();
  EXPECT_EQ(shown(), joined + ", wait.");
}

TEST_F(Playback, ReadingPastTheEndShowsEmptyLinesAndTapsGoOn) {
  ASSERT_TRUE(play(numberedLines(2)));
  readTo(1);
  read();
  read();
  EXPECT_EQ(dm().lineNum, 4);
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(d.rt().errorCount(), 0u);
}

TEST_F(Playback, ArabicLinesShowWholeInDisplayFormAndTapsGoOnAtOnce) {
  pd().CurrentLanguage("Arabic");
  // This name itself contains "Kate", so a second replacement would show up as "Katelynlyn".
  pd().Player_Name("Katelyn");
  script(1, "Kate;مرحبا Kate في الميناء;0;L;Dialogue\nSystem;الليل;0;;Speaker\n", "Arabic");
  ASSERT_TRUE(start(1));
  Text* arabic = dm().arabicTextBox.get();
  ASSERT_TRUE(arabic->object().activeInHierarchy());
  EXPECT_TRUE(arabic->rightToLeft());
  // Arabic text is put in whole instead of being typed out, which is why the tap further down
  // works without waiting for typing to finish.
  EXPECT_FALSE(dm().isTyping);
  EXPECT_EQ(arabic->text(), dm().GetArabicText("مرحبا Katelyn في الميناء"));
  d.advance(1);
  EXPECT_EQ(arabic->text(), dm().GetArabicText("مرحبا Katelyn في الميناء"));  // put in once
  tap();
  EXPECT_EQ(dm().lineNum, 2);
  EXPECT_EQ(arabic->text(), dm().GetArabicText("الليل"));
}

TEST_F(Playback, APhoneScreenShowsUntilTheNextTap) {
  fixtureScript(1);
  ASSERT_TRUE(start(1));
  readTo(10);
  read();  // line 11: the phone
  EXPECT_TRUE(showing(panel().mobile));
  EXPECT_EQ(panel().mobile->getComponent<Image>()->sprite(), "Phone/4");
  EXPECT_FALSE(showing(panel().current_box->object().ref()));
  // A phone screen has no text to type, so the next tap is taken at once and closes it.
  EXPECT_FALSE(dm().isTyping);
  read();
  EXPECT_FALSE(showing(panel().mobile));
  EXPECT_EQ(shown(), "A message from Emma already. Of course.");
}

TEST_F(Playback, ThePlaybackStateIsInTheDump) {
  ASSERT_TRUE(play(numberedLines(3)));
  // Taken right after the start, before typing finishes, so isTyping is still true and lineNum is
  // already 1.
  nlohmann::json j = d.dump();
  EXPECT_EQ(j["lineNum"], 1);
  EXPECT_EQ(j["isTyping"], true);
  EXPECT_EQ(j["playerTalking"], false);
  EXPECT_EQ(j["isAnimationPlaying"], false);
  EXPECT_EQ(j["timeScale"], 1.0);
}

}  // namespace
}  // namespace fc::test
