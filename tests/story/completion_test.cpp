// Chapter completion, the chapter complete screen over the gameplay screen, the game end.
#include <gtest/gtest.h>

#include "frame/settings_keys.h"
#include "platform/system/settings_store.h"
#include "services/ads_manager.h"
#include "services/remote_values.h"
#include "story/end_panel.h"
#include "story/level_complete_panel.h"
#include "story/ui_text_type_writer.h"
#include "support/story_fixture.h"

namespace fc::test {
namespace {

// Each test plays a tiny chapter to its end with finish, then looks at the stored progress and at
// the popup. The popup opens on a later frame, so tests call d.frame() before using complete().
class Completion : public StoryFixture {
 protected:
  // Plays chapter c to its end line "EndChapter;<end>".
  void finish(int c, const std::string& end) {
    // The chapter played and the number on its end line are passed separately, so a test can make
    // them disagree or give a number that cannot be read.
    ASSERT_TRUE(play("System;The last line.;0;;Speaker\nEndChapter;" + end + "\n", c));
    finishTyping();
    read();
  }
  // Null while no chapter complete screen exists, which leave relies on.
  LevelCompletePanel* complete() {
    BaseMenu* m = mm().screenFor(GameState::LevelCompletePanels);
    return m ? dynamic_cast<LevelCompletePanel*>(m) : nullptr;
  }
  void leave() {
    if (complete()) complete()->HomeClicked();
    d.frame();
  }
  // The chapter selection screen opens every chapter (the lock keys stay for the player's
  // first round; the hub writes "False" to all fourteen each time it opens).
  void unlockAll() {
    for (int c = 2; c <= 15; ++c) pd().IsChapterLocked(c, "False");
  }
};

TEST_F(Completion, TheEndLineUnlocksStoresTheNextChapterAndOpensTheChapterComplete) {
  pd().CurrentSavedLevel(3);
  pd().CurrentLineNumber(0);
  finish(3, "3");
  EXPECT_EQ(pd().IsChapter4Locked(), "False");
  EXPECT_EQ(pd().CurrentSavedLevel(), 4);
  EXPECT_EQ(pd().CurrentLineNumber(), 0);
  EXPECT_EQ(pd().Total_Gems(), 19);
  d.frame();
  EXPECT_EQ(gm().currentState, GameState::LevelCompletePanels);
  EXPECT_TRUE(visible(GameState::GameplayScreen));  // a popup over the living gameplay screen
  EXPECT_EQ(events(), (std::vector<std::string>{"Chapter_3_Resume", "chapter_completed_3",
                                                "Level_Unlocked_4"}));
  ASSERT_NE(complete(), nullptr);
  EXPECT_EQ(complete()->titleText->text(), "Chapter 3 complete!");
  EXPECT_TRUE(complete()->gemsRow->activeInHierarchy());
  EXPECT_EQ(complete()->gemsText->text(), "+4 gems");
  // The end button is for the last chapter, and after chapter 3 it has to stay hidden.
  EXPECT_FALSE(complete()->endButton->activeInHierarchy());
}

TEST_F(Completion, AfterTheEndTheGameplayScreenTakesNoTapNoBackKeyAndSavesNothing) {
  finish(3, "3");
  d.frame();
  const int line = dm().lineNum;
  tap();
  EXPECT_EQ(dm().lineNum, line);
  d.pause();  // going to the background
  d.frame();
  EXPECT_EQ(pd().CurrentSavedLevel(), 4);
  EXPECT_EQ(pd().CurrentLineNumber(), 0);
  dm().OnHomeButtonPressed();  // the home button under the popup: no save either
  d.frame();
  EXPECT_EQ(pd().CurrentSavedLevel(), 4);
  EXPECT_EQ(pd().CurrentLineNumber(), 0);
}

TEST_F(Completion, HomeFromTheChapterCompleteClosesTheGameplayScreenSoTheNextChapterStartsFresh) {
  finish(3, "3");
  d.frame();
  d.back();  // the back key goes home as the button does
  d.frame();
  d.frame();
  EXPECT_EQ(gm().currentState, GameState::LevelSelection);
  EXPECT_FALSE(visible(GameState::GameplayScreen));
  EXPECT_EQ(mm().screenFor(GameState::GameplayScreen), nullptr);
  script(4, numberedLines(5));
  ASSERT_TRUE(start(4));
  EXPECT_EQ(dm().lineNum, 1);
  finishTyping();
  EXPECT_EQ(shown(), "Line 0");
  EXPECT_FALSE(dm().chapterComplete());
}

// Paying is guarded by a stored mark for each chapter: chapter 3 brings the total to 19, its
// replay leaves it there, and chapter 5 adds four more for 23. The popup has to agree, so the gems
// row is hidden on the replay.
TEST_F(Completion, TheGemBonusIsPaidOncePerChapterOnItsFirstCompletion) {
  unlockAll();
  finish(3, "3");
  EXPECT_EQ(pd().Total_Gems(), 19);
  EXPECT_EQ(d.game().settings().getInt(SettingsKeys::LevelCompleted(3)), 1);
  // The popup must be closed before another chapter is played.
  leave();
  finish(3, "3");
  EXPECT_EQ(pd().Total_Gems(), 19);
  d.frame();
  EXPECT_FALSE(complete()->gemsRow->activeInHierarchy());
  leave();
  finish(5, "5");
  EXPECT_EQ(pd().Total_Gems(), 23);
  EXPECT_EQ(pd().IsChapter4Locked(), "False");  // the lock keys stay as they are
}

TEST_F(Completion, TheLastChapterPaysOnceMarksTheGameCompletedAndOffersTheEnd) {
  pd().CurrentSavedLevel(9);
  pd().CurrentLineNumber(12);
  finish(15, "15");
  EXPECT_EQ(pd().Total_Gems(), 19);
  EXPECT_EQ(pd().IsGameCompleted(), "True");
  EXPECT_EQ(pd().CurrentSavedLevel(), 9);  // the stored position does not change
  EXPECT_EQ(pd().CurrentLineNumber(), 12);
  d.frame();
  EXPECT_TRUE(complete()->endButton->activeInHierarchy());
  leave();
  finish(15, "15");
  EXPECT_EQ(pd().Total_Gems(), 19);
  d.frame();
  complete()->OnGameEndClicked();
  d.frame();
  d.frame();
  EXPECT_EQ(gm().currentState, GameState::EndPanel);
  EXPECT_EQ(mm().screenFor(GameState::GameplayScreen), nullptr);
}

// The two numbers serve different ends: the event names the chapter played, 6, while the end
// number 16 would decide what is stored. Being out of range it stores no position and pays no
// gems, yet the popup still opens so the player can leave.
TEST_F(Completion, AnEndNumberOutsideTheChaptersStoresNoPositionTheListCannotShow) {
  pd().CurrentSavedLevel(2);
  pd().CurrentLineNumber(7);
  const int gems = pd().Total_Gems();
  finish(6, "16");
  d.frame();
  EXPECT_EQ(gm().currentState, GameState::LevelCompletePanels);
  EXPECT_EQ(pd().CurrentSavedLevel(), 2);
  EXPECT_EQ(pd().CurrentLineNumber(), 7);
  EXPECT_EQ(pd().Total_Gems(), gems);
  EXPECT_EQ(events().back(), "chapter_completed_6");
  // A stored chapter outside 1 to 15 counts as none.
  pd().CurrentSavedLevel(16);
  EXPECT_EQ(DialogueManager::storedChapter(pd()), 0);
  pd().CurrentSavedLevel(-2);
  EXPECT_EQ(DialogueManager::storedChapter(pd()), 0);
  pd().CurrentSavedLevel(15);
  EXPECT_EQ(DialogueManager::storedChapter(pd()), 15);
}

// The number is read before anything is recorded, so a failure leaves chapter 4 locked, the
// chapter unfinished and the player on the gameplay screen, with one parse error counted.
TEST_F(Completion, AnEndNumberThatIsNoNumberRecordsNothing) {
  finish(3, "three");
  d.frame();
  EXPECT_EQ(parseErrors(), 1u);
  EXPECT_EQ(gm().currentState, GameState::GameplayScreen);
  EXPECT_EQ(pd().IsChapter4Locked(), "True");
  EXPECT_FALSE(dm().chapterComplete());
}

// Consent governs the analytics events alone; the next chapter is stored as usual.
TEST_F(Completion, WithConsentWithdrawnNoEventIsSentButProgressIsRecorded) {
  pd().IsConsentWithDraw(1);
  finish(3, "3");
  EXPECT_TRUE(events().empty());
  EXPECT_EQ(pd().CurrentSavedLevel(), 4);
}

TEST_F(Completion, TheThirdCountedEndShowsTheCrossPromotionPanelAboveThePopup) {
  // With two ends already counted, this one is the third, and the counter returns to 0 once the
  // panel has been shown.
  AdsManager::classWide(d.rt()).count = 2;
  // A start time this early makes the ad delay long past, so it cannot hold the panel back.
  RemoteValues::Instance(d.rt()).Time1ForAds = kEarliestUtc;
  finish(3, "3");
  d.frame();
  EXPECT_EQ(AdsManager::classWide(d.rt()).count, 0);
  EXPECT_TRUE(showing(panel().CrossPromoAd));
  // Nothing of the card covers the panel, and closing it continues no story.
  Rect promo = panel().CrossPromoAd->worldRect();
  Rect card = complete()->object().findChild("Card")->worldRect();
  // y grows downwards, so the panel's bottom edge must not reach below the card's top edge.
  EXPECT_LE(promo.y + promo.h, card.y);
  // Kept to show that the tap on the close button does not also count as a tap on the story
  // beneath.
  const int line = dm().lineNum;
  d.click("Canvas/GamePlayPanel/CrossPromo/CloseButton");
  d.frame();
  EXPECT_FALSE(showing(panel().CrossPromoAd));
  EXPECT_EQ(dm().lineNum, line);
  EXPECT_EQ(gm().currentState, GameState::LevelCompletePanels);
}

// The steps add up to 0.9, 1.1, 6.9 and 7.1 s. Nothing is typed at 0.9 and something at 1.1, so
// typing begins about a second in. The screen is still there at 6.9 and gone at 7.1.
TEST_F(Completion, TheEndScreenTypesItsTextAndReturnsToTheChaptersSevenSecondsLater) {
  struct Case {
    const char* language;
    bool ownText;  // the eleven languages have texts of their own; others keep the layout's
  };
  // Klingon stands for a language without texts of its own, for which the layout's English wording
  // stays.
  for (const Case& c : {Case{"French", true}, Case{"Polish", true}, Case{"Klingon", false}}) {
    SCOPED_TRACE(c.language);
    pd().CurrentLanguage(c.language);
    // Empties the list so that each round sees its own GameCompleted event and not one left from
    // the round before.
    events().clear();
    mm().PushMenu(GameState::EndPanel);
    d.frame();
    auto* end = dynamic_cast<EndPanel*>(mm().screenFor(GameState::EndPanel));
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(events(), std::vector<std::string>{"GameCompleted"});
    // The layout's own closing text is the English one.
    const bool french = std::string(c.language) == "French";
    EXPECT_EQ(end->textToType, !c.ownText ? end->text_English
                               : french   ? end->text_French
                                          : end->text_Polish);
    EXPECT_EQ(end->moralText->text(), !c.ownText ? end->comingUpNext_English
                                      : french   ? end->comingUpNext_French
                                                 : end->comingUpNext_Polish);
    Text* typed = end->typingText->object().getComponent<Text>();
    d.advance(0.9);
    EXPECT_EQ(typed->text(), "");
    d.advance(0.2);
    EXPECT_FALSE(typed->text().empty());
    d.advance(5.8);
    EXPECT_EQ(gm().currentState, GameState::EndPanel);
    d.advance(0.2);
    EXPECT_EQ(gm().currentState, GameState::LevelSelection);
  }
}

}  // namespace
}  // namespace fc::test
