// Choices: the panel and buttons by the number of answers, the labels, every action, the
// remembered answers of chapters 4 and 14.
#include <gtest/gtest.h>

#include "frame/settings_keys.h"
#include "platform/system/settings_store.h"
#include "platform/ui/button.h"
#include "story/choice_button.h"
#include "support/story_fixture.h"

namespace fc::test {
namespace {

// Each test scripts a choice line, brings it up with offer, clicks an answer with choose and looks
// at the dialogue manager. Tests that loop end a round by pushing LevelSelection and running a
// frame, so that the next script starts from outside the story.
class Choices : public StoryFixture {
 protected:
  // Plays a script whose line 1 is the choice line `options`, the lines after it numbered.
  void offer(const std::string& options) {
    ASSERT_TRUE(play("System;Before;0;;Speaker\n" + options + "\n" + numberedLines(200, 2)));
    // The first line has to finish typing before the tap, which then moves on to the choice line.
    finishTyping();
    read();
    ASSERT_TRUE(dm().playerTalking);
  }
  ChoiceButton& answer(std::size_t i) {
    return *dm().buttons.at(i)->object().getComponent<ChoiceButton>();
  }
  std::string label(std::size_t i) { return answer(i).text()->text(); }
  // The centre of a button, y up from the screen's centre, as the layout counts.
  Vec2 centre(const Object& o) {
    // worldRect counts y downwards from the top, so it is flipped around the middle of a 1080 by
    // 1920 screen. A button whose middle is at (540, 785) gives (0, 175).
    Rect r = o.worldRect();
    return {r.x + r.w / 2 - 540, 960 - (r.y + r.h / 2)};
  }
  // The click goes through the object's path as a player's tap would, and the frame lets the game
  // react to it.
  void choose(std::size_t i) {
    d.click(answer(i).object().path());
    d.frame();
  }
};

TEST_F(Choices, ThePanelAndTheButtonsStandByTheNumberOfAnswers) {
  struct Case {
    std::string options;
    Vec2 panelCentre, panelSize;
    std::vector<float> buttonY;
  };
  // Two and three answers have panel shapes of their own, while one and four share a third.
  // Buttons stand 200 apart, counted upwards with the first answer lowest, from -25, or from -250
  // when there are three.
  const std::vector<Case> cases = {
      {"Options;A:line,2;B:line,3", {-1.5f, 75}, {717, 479}, {-25, 175}},
      {"Options;A:line,2;B:line,3;C:line,4", {0, -90}, {960, 976}, {-250, -50, 150}},
      {"Options;A:line,2", {0, -21}, {960, 322}, {-25}},
      {"Options;A:line,2;B:line,3;C:line,4;D:line,5", {0, -21}, {960, 322}, {-25, 175, 375, 575}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    offer(c.options);
    Object& popup = *panel().optionsPopup;
    EXPECT_TRUE(popup.activeInHierarchy());
    EXPECT_EQ(centre(popup), c.panelCentre);
    EXPECT_EQ(popup.size(), c.panelSize);
    // Has to hold before the loop, because answer(i) throws for an index without a button.
    ASSERT_EQ(dm().buttons.size(), c.buttonY.size());
    for (std::size_t i = 0; i < c.buttonY.size(); ++i) {
      EXPECT_EQ(centre(answer(i).object()).y, c.buttonY[i]) << i;
      EXPECT_EQ(centre(answer(i).object()).x, 0);
    }
    // While the choice is open, the speech box and the characters must be out of sight.
    EXPECT_FALSE(panel().current_box->object().activeInHierarchy());
    for (const Ref<Object>& f : panel().characters) EXPECT_FALSE(showing(f));
    mm().PushMenu(GameState::LevelSelection);
    d.frame();
  }
}

// The cut is by length: "_PREMIUM" has eight characters, so a label ending in it loses exactly the
// marker. "Gift_PREMIUMbox" has fifteen and keeps its first seven, "Gift_PR".
TEST_F(Choices, PremiumLabelsLoseTheirLastEightCharacters) {
  offer("Options;Wear the red dress_PREMIUM:line,2;Gift_PREMIUMbox:line,3");
  EXPECT_EQ(label(0), "Wear the red dress");
  EXPECT_EQ(label(1), "Gift_PR");  // the marker inside: still the last eight
  EXPECT_EQ(answer(0).object().getComponent<Image>()->sprite(), "Ui/ChoiceButton");
}

TEST_F(Choices, ALineAnswerPlaysThatLineAtOnce) {
  offer("Options;Far ahead:line,120;Stay:line,2");
  choose(0);
  EXPECT_FALSE(dm().playerTalking);
  EXPECT_EQ(dm().lineNum, 121);
  EXPECT_FALSE(panel().optionsPopup->activeInHierarchy());
  finishTyping();
  EXPECT_EQ(shown(), "Line 120");
  d.frame();
  EXPECT_TRUE(dm().buttons.empty());  // cleared by the next display refresh
}

TEST_F(Choices, ADressAnswerDressesTheHeroineAndGoesOnAfterTheChoiceLine) {
  struct Case {
    const char* number;
    int dress;
  };
  for (const Case& c : {Case{"5", 5}, Case{"-3", 0}, Case{"0", 0}}) {
    SCOPED_TRACE(c.number);
    offer(std::string("Options;Gown:dress,") + c.number + ";Jeans:dress,1");
    choose(0);
    EXPECT_EQ(sprite(panel().kate), "Dresses/Kate/" + std::to_string(c.dress));
    EXPECT_EQ(d.game().settings().getInt(SettingsKeys::SavedBecaDress), c.dress);
    EXPECT_EQ(dm().lineNum, 3);
    finishTyping();
    EXPECT_EQ(shown(), "Line 2");
    mm().PushMenu(GameState::LevelSelection);
    d.frame();
  }
}

TEST_F(Choices, ASceneTheGameDoesNotHaveLogsOneLineAndTheStoryStays) {
  offer("Options;Elsewhere:scene,7;Stay:line,2");
  // Clears earlier output so that the comparison proves the failed scene logs exactly one line.
  d.log().clear();
  choose(0);
  d.frame();
  EXPECT_EQ(d.log().lines(),
            std::vector<std::string>{"Scene 'Scene7' cannot be loaded: no such scene"});
  EXPECT_EQ(d.rt().activeSceneName(), "Main");
  EXPECT_FALSE(dm().playerTalking);
  read();
  EXPECT_EQ(shown(), "Line 2");
}

TEST_F(Choices, ABadNumberOrAnUnknownActionLeavesTheNextTapToTheLineAfterTheChoice) {
  for (const char* opt : {"Options;Odd:line,two;B:line,3", "Options;Odd:fly,2;B:line,3"}) {
    SCOPED_TRACE(opt);
    offer(opt);
    choose(0);
    EXPECT_FALSE(dm().playerTalking);
    EXPECT_FALSE(panel().optionsPopup->activeInHierarchy());
    read();
    EXPECT_EQ(shown(), "Line 2");
    EXPECT_EQ(d.rt().errorCount(), 0u);
    mm().PushMenu(GameState::LevelSelection);
    d.frame();
  }
}

TEST_F(Choices, AMalformedOptionStopsTheBuildAndNeverStrandsThePlayer) {
  // "Broken" has no colon, so building stops there and "Never" gets no button, though its own text
  // is well formed.
  offer("Options;Fine:line,5;Broken;Never:line,6");
  EXPECT_EQ(parseErrors(), 1u);
  ASSERT_EQ(dm().buttons.size(), 1u);  // the buttons made so far stay
  choose(0);
  finishTyping();
  EXPECT_EQ(shown(), "Line 5");
  // With no button made at all, the next tap goes on.
  mm().PushMenu(GameState::LevelSelection);
  d.frame();
  ASSERT_TRUE(play("System;Before;0;;Speaker\nOptions;no colon here\n" + numberedLines(3, 2)));
  finishTyping();
  read();
  EXPECT_FALSE(dm().playerTalking);
  read();
  EXPECT_EQ(shown(), "Line 2");
  // A choice line with no answers at all is passed over the same way, with no empty panel.
  mm().PushMenu(GameState::LevelSelection);
  d.frame();
  ASSERT_TRUE(play("System;Before;0;;Speaker\nOptions\n" + numberedLines(3, 2)));
  finishTyping();
  read();
  EXPECT_FALSE(dm().playerTalking);
  EXPECT_FALSE(panel().optionsPopup->activeInHierarchy());
  read();
  EXPECT_EQ(shown(), "Line 2");
}

TEST_F(Choices, AnAnswerLeadingStraightToAnotherChoiceClearsTheOldButtons) {
  ASSERT_TRUE(
      play("System;Before;0;;Speaker\n"
           "Options;Left:line,2;Right:line,3\n"
           "Options;Up:line,4;Down:line,5;Back:line,6\n"
           "Options;Other:line,4;Way:line,5\n" +
           numberedLines(5, 4)));
  finishTyping();
  read();
  ASSERT_EQ(dm().buttons.size(), 2u);
  Object* old = &answer(0).object();
  // The reference turns false once its object is destroyed, which allows asking about the old
  // button after it has gone.
  Ref<Object> oldRef = old->ref();
  choose(0);
  d.frame();
  EXPECT_TRUE(dm().playerTalking);
  // Three, not five: the two old buttons are cleared before the new ones are counted.
  ASSERT_EQ(dm().buttons.size(), 3u);
  EXPECT_FALSE(oldRef);  // gone, not clickable
  EXPECT_EQ(label(0), "Up");
  choose(1);
  finishTyping();
  EXPECT_EQ(shown(), "Line 5");
}

// The memory is tied to the wording of the answer in its language, not to the chapter being
// played: these scripts all run as chapter 1. A label that is not recognised leaves both values at
// 0.
TEST_F(Choices, TheAnswersOfChapters4And14AreRemembered) {
  struct Case {
    const char* language;
    const char* label;
    int chapter4;
    int chapter14;
  };
  const std::vector<Case> cases = {
      {"English", "Take him to see your School", 1, 0},
      {"English", "Take him to see Funfair", 2, 0},
      {"Spanish", "Llévalo a ver tu escuela", 1, 0},  // "lévalo" inside
      {"Russia", "Возьмите его, чтобы увидеть ярмарка", 2, 0},
      {"Arabic", "خذواه لرؤية الفنون الجميلة", 1, 0},  // compared before its display form
      {"Arabic", "خذواه لرؤية مدينة الملاهي", 2, 0},
      {"Chinese", "带他去看你的学校", 1, 0},
      {"Chinese", "带他去看游乐场", 2, 0},
      {"Flipino", "Ipasyal siya sa paaralan mo", 1, 0},
      {"Flipino", "Ipasyal siya sa perya", 2, 0},
      {"Polish", "Zabierz go do swojej szkoły", 1, 0},
      {"Polish", "Zabierz go do wesołego miasteczka", 2, 0},
      {"English", "Call Michael..", 0, 2},
      {"English", "Mark.. or Michael..", 0, 1},
      {"English", "Just walk home", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + ": " + c.label);
    pd().CurrentLanguage(c.language);
    // Both values go back to 0 so that an answer remembered in one round cannot pass for the
    // result of the next.
    pd().Chapter4LastChoice(0);
    pd().Chapter14LastChoice(0);
    // The script goes into the folder of the current language, since that is where starting the
    // chapter will look for it.
    script(1,
           std::string("System;Before;0;;Speaker\nOptions;") + c.label + ":line,2;Other:line,3\n" +
               numberedLines(3, 2),
           DialogueParser::languageFolder(c.language));
    ASSERT_TRUE(start(1));
    finishTyping();
    read();
    if (std::string(c.language) == "Arabic") {
      EXPECT_TRUE(answer(0).text()->rightToLeft());
      EXPECT_EQ(label(0), dm().GetArabicText(c.label));
    }
    choose(0);
    EXPECT_EQ(pd().Chapter4LastChoice(), c.chapter4);
    EXPECT_EQ(pd().Chapter14LastChoice(), c.chapter14);
    mm().PushMenu(GameState::LevelSelection);
    d.frame();
  }
}

}  // namespace
}  // namespace fc::test
