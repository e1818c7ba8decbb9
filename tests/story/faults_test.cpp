// The faults of the playback as first described, each mended: a break continues once, loops
// of jumps stop, the 30-line break waits for a free line, a failing timed line lets go.
#include <gtest/gtest.h>

#include "platform/ui/animation.h"
#include "platform/ui/button.h"
#include "services/ads_manager.h"
#include "services/remote_values.h"
#include "support/story_fixture.h"

namespace fc::test {
namespace {

class Faults : public StoryFixture {
 protected:
  void adDelayRunOut() { RemoteValues::Instance(d.rt()).Time1ForAds = kEarliestUtc; }
};

TEST_F(Faults, ClosingTheCrossPromotionPanelContinuesTheStoryExactlyOnce) {
  for (bool closeEarly : {true, false}) {
    SCOPED_TRACE(closeEarly ? "closed before the break ends" : "closed after it");
    AdsManager::classWide(d.rt()).count = 2;
    ASSERT_TRUE(play("System;a;0;;Speaker\nAnimation;ScreenWrapUpLeft\n" + numberedLines(5, 2)));
    finishTyping();
    adDelayRunOut();
    tap();
    d.advance(3.05);  // 1.5 s of wrap-up, then ShowAd 1.5 s into the overlay
    ASSERT_TRUE(showing(panel().CrossPromoAd));
    EXPECT_EQ(dm().lineNum, 2);
    if (closeEarly) {
      d.click("Canvas/GamePlayPanel/CrossPromo/CloseButton");
      d.frame();
      EXPECT_EQ(dm().lineNum, 3);
      d.advance(2);  // the timed continue does not come on top
    } else {
      d.advance(1.6);
      EXPECT_EQ(dm().lineNum, 3);
      d.click("Canvas/GamePlayPanel/CrossPromo/CloseButton");
      d.frame();
    }
    EXPECT_EQ(dm().lineNum, 3);
    EXPECT_FALSE(showing(panel().CrossPromoAd));
    EXPECT_FALSE(showing(panel().AdPopup));
    finishTyping();
    EXPECT_EQ(shown(), "Line 2");
    mm().PushMenu(GameState::LevelSelection);
    d.frame();
  }
}

TEST_F(Faults, WhileThePanelIsUpTapsPlayNothingBehindIt) {
  AdsManager::classWide(d.rt()).count = 2;
  ASSERT_TRUE(play("System;a;0;;Speaker\nAnimation;ScreenWrapUpLeft\n" + numberedLines(5, 2)));
  finishTyping();
  adDelayRunOut();
  tap();
  d.advance(4.7);  // the break has continued; the panel is still up
  ASSERT_TRUE(showing(panel().CrossPromoAd));
  finishTyping();
  // On the panel, below its play button.
  const Rect promo = panel().CrossPromoAd->worldRect();
  for (int i = 0; i < 2; ++i) {
    d.tap({promo.x + promo.w / 2, promo.y + promo.h * 0.92f});
    d.frame();
    d.frame();
  }
  EXPECT_TRUE(showing(panel().CrossPromoAd));
  EXPECT_EQ(dm().lineNum, 3);
}

TEST_F(Faults, AJumpToItselfOrALoopOfJumpsStopsAndWaitsForATap) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"to itself", "System;a;0;;Speaker\nAutoJump;1\n" + numberedLines(3, 2)},
      {"a loop of two",
       "System;a;0;;Speaker\nAutoJump;3\nSystem;x;0;;Speaker\nAutoJump;1\n" + numberedLines(3, 4)},
      {"through backgrounds and sounds",
       "System;a;0;;Speaker\nBG;2\nSound;BGM;99\nAutoJump;1\n" + numberedLines(3, 4)},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    d.log().clear();
    ASSERT_TRUE(play(text));
    finishTyping();
    read();
    EXPECT_EQ(parseErrors(), 1u);
    EXPECT_EQ(d.rt().errorCount(), 0u);
    // The run stopped: the story waits for a tap, which is taken.
    EXPECT_FALSE(dm().playerTalking || dm().isAnimationPlaying || dm().isTyping);
    EXPECT_TRUE(dm().Tap());
    mm().PushMenu(GameState::LevelSelection);
    d.frame();
  }
}

TEST_F(Faults, AChoiceOnLine29IsNotClearedByTheBreakWhichComesWithTheNextFreeLine) {
  ASSERT_TRUE(play(numberedLines(29) + "Options;Yes:line,30;No:line,31\n" + numberedLines(10, 30)));
  readTo(28);
  read();  // line 29, the choice: lineNum 30, no break yet
  EXPECT_EQ(dm().lineNum, 30);
  EXPECT_TRUE(dm().playerTalking);
  EXPECT_FALSE(showing(panel().AdPopup));
  d.advance(4);
  ASSERT_EQ(dm().buttons.size(), 2u);
  EXPECT_TRUE(dm().playerTalking);
  d.click(dm().buttons[0]->object().path());
  d.frame();
  EXPECT_EQ(dm().lineNum, 31);  // "Line 30" on screen
  finishTyping();
  read();  // the next tap whose line leaves no choice up brings the break
  EXPECT_EQ(dm().lineNum, 32);
  EXPECT_TRUE(showing(panel().AdPopup));
  d.advance(3.1);
  EXPECT_FALSE(showing(panel().AdPopup));
  EXPECT_EQ(dm().lineNum, 33);
}

TEST_F(Faults, AClockOnLine29ContinuesOnceAndTheBreakFollowsLater) {
  ASSERT_TRUE(
      play(numberedLines(29) + "Animation;ClockAnimation;An hour\n" + numberedLines(10, 30)));
  readTo(28);
  read();  // the clock: lineNum 30
  EXPECT_TRUE(dm().isAnimationPlaying);
  EXPECT_FALSE(showing(panel().AdPopup));
  d.advance(2.6);
  EXPECT_EQ(dm().lineNum, 31);  // one continue: "Line 30"
  EXPECT_FALSE(dm().isAnimationPlaying);
  d.advance(4);
  EXPECT_EQ(dm().lineNum, 31);
  finishTyping();
  read();
  EXPECT_TRUE(showing(panel().AdPopup));
  d.advance(3.1);
  EXPECT_EQ(dm().lineNum, 33);
}

TEST_F(Faults, AFailureInsideATimedLineLetsTheNextTapGoOn) {
  // A wrap-up whose animation is missing from the screen, or lacks its state.
  for (bool objectMissing : {true, false}) {
    SCOPED_TRACE(objectMissing ? "no animation" : "no state");
    ASSERT_TRUE(play("System;a;0;;Speaker\nAnimation;ScreenWrapUpLeft\n" + numberedLines(5, 2)));
    finishTyping();
    adDelayRunOut();
    if (objectMissing) {
      d.rt().destroy(&panel().screenWrapUpLeft->object());
      d.frame();
    } else {
      panel().screenWrapUpLeft->states.clear();
    }
    d.log().clear();
    read();
    d.advance(5);
    EXPECT_EQ(parseErrors(), 2u);  // the line, and the cleared timed step
    EXPECT_FALSE(dm().isAnimationPlaying);
    EXPECT_FALSE(dm().isTyping);
    EXPECT_FALSE(showing(panel().AdPopup));
    EXPECT_EQ(dm().lineNum, 2);
    read();
    EXPECT_EQ(shown(), "Line 2");
    EXPECT_EQ(d.rt().errorCount(), 0u);  // nothing escaped a handler or a delayed call
    mm().PushMenu(GameState::LevelSelection);
    d.frame();
  }
}

}  // namespace
}  // namespace fc::test
