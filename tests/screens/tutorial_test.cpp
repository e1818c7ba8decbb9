// The tutorial through its steps, on the real layout: taps, the dress choice, the name, the
// closing question and the ways out.
#include "platform/system/audio_backend.h"
#include "platform/text/arabic_shaper.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/tutorial_panel.h"
#include "story/player_name_text.h"
#include "story/ui_text_type_writer.h"
#include "support/game_fixture.h"

namespace fc::test {
namespace {

using G = GameState;

// Input goes in through d, and results are read from two places: the panel's own state (count,
// isOptionCome) and the objects of the layout. A step that moves one without the other therefore
// fails.
class Tutorial : public GameFixture {
 protected:
  static constexpr const char* T = "Canvas/TutorialPanel/";
  // The language is set before the push, so the panel opens in it.
  void open(const std::string& language = "English") {
    pd().CurrentLanguage(language);
    mm().PushMenu(G::TutorialPanels);
    d.frame();
    d.frame();
  }
  // The cast is unchecked, so call this only after open() has pushed the tutorial.
  TutorialPanel& tp() { return *static_cast<TutorialPanel*>(mm().screenFor(G::TutorialPanels)); }
  bool typing() { return UITextTypeWriterTutorial::tutorialIsTyping(d.rt()); }
  // A press and its release at the middle of the screen.
  void tap() {
    d.tap();
    d.frame();
    d.frame();
  }
  // Gives up after 600 frames, 10 s at 60 frames a second, so a line that never ends fails instead
  // of hanging. The assertion leaves only this helper; the test itself goes on.
  void waitForLine() {
    for (int i = 0; i < 600 && typing(); ++i) d.frame();
    ASSERT_FALSE(typing());
  }
  void click(const std::string& path) {
    ASSERT_TRUE(d.click(T + path)) << path;
    d.frame();
  }
  // A path that resolves to nothing reads as hidden, and so does an object whose parent is
  // inactive.
  bool shown(const std::string& path) {
    Object* o = d.resolve(T + path);
    return o && o->activeInHierarchy();
  }
  // The left-to-right element only; Arabic lines are in Dialogue/ArabicText. While a line is being
  // typed this is just the part already out, so call waitForLine() before comparing.
  std::string line() {
    Object* o = d.resolve(std::string(T) + "Dialogue/TypingText");
    return o->getComponent<Text>()->text();
  }
  std::string entry(std::size_t i) { return tp().text_English.at(i); }
  std::string kateSprite() {
    return d.resolve(std::string(T) + "Kate")->getComponent<Image>()->sprite();
  }
  // From the opening to the name entry (line 7 read, the tap that opens it).
  void toTheNameEntry() {
    open();
    for (int i = 0; i < 3; ++i) {
      waitForLine();
      tap();
    }
    // The waits here go just past the panel's own delays: 3 s before the dresses come, and at the
    // end 0.1 s before the name entry. Count is then 8 and Kate wears Dress1.
    d.advance(3.1);
    click("DressupActivity/Dress1");
    d.advance(2.1);
    click("DressQuestion/LooksGoodButton");
    waitForLine();
    tap();
    d.advance(0.15);
  }
  // By reference, so that a test can clear the record between passes.
  std::vector<std::string>& events() { return fakes.analytics.events; }
};

TEST_F(Tutorial, FromTheFirstLineToTheChapterList) {
  open();
  EXPECT_EQ(events(), std::vector<std::string>{"TutorialStart"});
  EXPECT_EQ(tp().count, 0);
  // A tap while the line is typed does nothing.
  d.advance(0.3);
  // Without this check the tap below could come after the line's end and prove nothing.
  ASSERT_TRUE(typing());
  EXPECT_FALSE(shown("Hand"));
  tap();
  EXPECT_EQ(tp().count, 0);
  waitForLine();
  d.frame();
  EXPECT_TRUE(shown("Hand"));
  EXPECT_EQ(line(), entry(0));
  auto& audio = static_cast<NullAudioBackend&>(d.game().audio());
  // For the spoken lines, count is also the index into the text table.
  for (int step : {1, 2}) {
    tap();
    EXPECT_EQ(tp().count, step);
    EXPECT_EQ(audio.clip(AudioChannelKind::Effects), "Sounds/PageTurn");
    waitForLine();
    EXPECT_EQ(line(), entry(step));
  }
  tap();  // step 3: the dress question, and taps blocked
  EXPECT_EQ(tp().count, 3);
  d.advance(1);
  tap();
  EXPECT_EQ(tp().count, 3);
  d.advance(1.8);  // 3 s after the tap, the dresses
  // The 1 s and 1.8 s with the few frames of the two taps come to about 2.87 s, still short of 3
  // s; the next 0.2 s crosses it.
  EXPECT_FALSE(shown("DressupActivity"));
  d.advance(0.2);
  EXPECT_TRUE(shown("DressupActivity"));
  // The table holds labels as well as spoken lines: 14 belongs to Dress3, and 5 to
  // LooksGoodButton, as the Arabic test shows.
  EXPECT_EQ(d.resolve(std::string(T) + "DressupActivity/Dress3/Inner/Label")
                ->getComponent<Text>()
                ->text(),
            entry(14));
  click("DressupActivity/Dress3");
  EXPECT_EQ(audio.clip(AudioChannelKind::Effects), "Sounds/Sparkle");
  EXPECT_EQ(tp().count, 4);
  // Dress n puts on sprite n + 3, so 3 gives 6.
  EXPECT_EQ(kateSprite(), "Dresses/Kate/6");
  EXPECT_FALSE(shown("DressupActivity"));
  waitForLine();
  EXPECT_EQ(line(), entry(4));
  d.advance(2.1);
  EXPECT_TRUE(shown("DressQuestion"));
  click("DressQuestion/LooksGoodButton");
  // The answer takes count from 4 straight to 7; entry 5 is this button's label, not a line to
  // read.
  EXPECT_EQ(tp().count, 7);
  EXPECT_FALSE(tp().isOptionCome);
  waitForLine();
  EXPECT_EQ(line(), entry(7));
  tap();  // the name entry, 0.1 s later; line 7 stays
  // Count runs ahead of the dialogue here: it is 8 at once, but entry 8 is only spoken after the
  // name has been given.
  EXPECT_EQ(tp().count, 8);
  d.advance(0.15);
  EXPECT_TRUE(shown("EnterNamePanel"));
  EXPECT_EQ(line(), entry(7));
  d.type(std::string(T) + "EnterNamePanel/Field", "Anna");
  click("EnterNamePanel/DoneButton");
  EXPECT_EQ(pd().Player_Name(), "Anna");
  // The flag is kept as the text "True" or "False", not as a bool.
  EXPECT_EQ(pd().IsPlayerNameSet(), "True");
  EXPECT_FALSE(shown("EnterNamePanel"));
  waitForLine();
  EXPECT_EQ(line(), replaceKate(entry(8), "Anna"));  // her new name in her own line
  EXPECT_EQ(d.resolve(std::string(T) + "Dialogue/NamePlate/NameText")->getComponent<Text>()->text(),
            "Anna");
  tap();  // taps wait 3 s after the name
  EXPECT_EQ(tp().count, 8);
  d.advance(3);
  tap();
  EXPECT_EQ(tp().count, 9);
  d.frame();
  EXPECT_TRUE(shown("UnderstandPopup"));
  EXPECT_FALSE(shown("Dialogue"));
  EXPECT_FALSE(shown("Kate"));
  click("UnderstandPopup/Window/AcceptButton");
  // Accepting skips 10: count goes from 9 to 11, the entry of the last line.
  EXPECT_EQ(tp().count, 11);
  EXPECT_TRUE(shown("Dialogue"));
  waitForLine();
  EXPECT_EQ(line(), entry(11));
  tap();  // within 3 s of the answer
  EXPECT_EQ(gm().currentState, G::TutorialPanels);
  d.advance(3);
  tap();
  EXPECT_EQ(events().back(), "TutorialComplete");
  // The event goes out at the tap but the screen changes later: 0.9 s and the tap's two frames,
  // about 0.93 s, are too early, and 0.15 s more is enough.
  d.advance(0.9);
  EXPECT_EQ(gm().currentState, G::TutorialPanels);
  d.advance(0.15);
  EXPECT_EQ(gm().currentState, G::LevelSelection);
}

TEST_F(Tutorial, ASecondTapJustAfterTheEighthDoesNotOpenTheClosingQuestionOverTheNameEntry) {
  // One normal pass first, so the quick taps below fall on a tutorial opened for the second time
  // in the run.
  toTheNameEntry();
  // Again, with the second tap 1/60 s after the eighth (inside the 0.1 s before the entry).
  mm().PopMenu();
  d.frame();
  open();
  for (int i = 0; i < 3; ++i) {
    waitForLine();
    tap();
  }
  d.advance(3.1);
  click("DressupActivity/Dress2");
  d.advance(2.1);
  click("DressQuestion/LooksGoodButton");
  waitForLine();
  d.tap();
  d.frame();
  d.frame();  // the eighth tap's release
  d.tap();    // the second tap, before the name entry shows
  d.frame();
  d.frame();
  // Well past the 0.1 s delay, so whatever either tap set going has had time to show.
  d.advance(0.3);
  // Had the second tap counted, this would be 9, the count at which the closing question comes up.
  EXPECT_EQ(tp().count, 8);
  EXPECT_TRUE(shown("EnterNamePanel"));
  EXPECT_FALSE(shown("UnderstandPopup"));
  EXPECT_TRUE(shown("Dialogue"));
}

TEST_F(Tutorial, AQuickSecondTapDoesNotSkipTheNextLine) {
  open();
  waitForLine();
  d.tap();
  d.frame();
  d.frame();
  d.tap();  // 2/60 s later, before line 1's first letter
  d.frame();
  d.frame();
  EXPECT_EQ(tp().count, 1);
  waitForLine();
  EXPECT_EQ(line(), entry(1));
}

TEST_F(Tutorial, ArabicLinesShowWholeAtOnceAndTheNextTapCountsAtOnce) {
  open("Arabic");
  d.advance(0.15);
  EXPECT_FALSE(typing());
  Object* ar = d.resolve(std::string(T) + "Dialogue/ArabicText");
  ASSERT_TRUE(ar->activeInHierarchy());
  EXPECT_FALSE(shown("Dialogue/TypingText"));
  EXPECT_EQ(ar->getComponent<Text>()->text(), arabicDisplayForm(tp().text_Arabic.at(0)));
  EXPECT_TRUE(ar->getComponent<Text>()->rightToLeft());
  tap();
  // No waitForLine() is needed between these taps, since nothing is typed in Arabic.
  d.advance(0.15);
  EXPECT_EQ(ar->getComponent<Text>()->text(), arabicDisplayForm(tp().text_Arabic.at(1)));
  Text* label =
      d.resolve(std::string(T) + "DressQuestion/LooksGoodButton/Label")->getComponent<Text>();
  // Read at step 1, before any dress is picked: the button has its text ahead of the question
  // being asked.
  EXPECT_EQ(label->text(), arabicDisplayForm(tp().text_Arabic.at(5)));
  EXPECT_TRUE(label->rightToLeft());
}

TEST_F(Tutorial, AnArabicNameOnTheNamePlateIsJoinedInEveryLanguage) {
  const std::string name = "ليلى";
  pd().Player_Name(name);
  open("English");
  Text* plate = d.resolve(std::string(T) + "Dialogue/NamePlate/NameText")->getComponent<Text>();
  // The name takes two forms: shape() where it stands alone on the plate, label() where it sits
  // inside an English line.
  EXPECT_EQ(plate->text(), ArabicShaper().shape(name));
  waitForLine();
  EXPECT_EQ(line(), replaceKate(entry(0), ArabicShaper().label(name)));
}

TEST_F(Tutorial, TryAnotherBringsTheDressesBackAndEachPickAsksAgain) {
  open();
  for (int i = 0; i < 3; ++i) {
    waitForLine();
    tap();
  }
  d.advance(3.1);
  for (int dress : {1, 2, 3}) {
    click("DressupActivity/Dress" + std::to_string(dress));
    EXPECT_EQ(tp().count, 4);
    EXPECT_EQ(kateSprite(), "Dresses/Kate/" + std::to_string(dress + 3));
    waitForLine();
    EXPECT_EQ(line(), entry(4));
    d.advance(2.1);
    // Turning a dress down brings the choice back at once, without the 3 s wait of the first time,
    // so the loop can click the next dress directly.
    click("DressQuestion/NotLooksGoodButton");
    EXPECT_TRUE(shown("DressupActivity"));
    EXPECT_TRUE(tp().isOptionCome);
  }
}

TEST_F(Tutorial, RejectStartsOverKeepingTheDressAndTheName) {
  toTheNameEntry();
  d.type(std::string(T) + "EnterNamePanel/Field", "Mia");
  click("EnterNamePanel/DoneButton");
  d.advance(3.1);
  tap();
  d.frame();
  click("UnderstandPopup/Window/RejectButton");
  EXPECT_EQ(tp().count, 0);
  EXPECT_FALSE(tp().isOptionCome);
  waitForLine();
  EXPECT_EQ(line(), replaceKate(entry(0), "Mia"));
  // toTheNameEntry() picked Dress1, and 1 + 3 = 4.
  EXPECT_EQ(kateSprite(), "Dresses/Kate/4");
  EXPECT_EQ(pd().Player_Name(), "Mia");
}

TEST_F(Tutorial, AnEmptyNameKeepsTheNameThePlaceholderShows) {
  // Two names, because a fallback to a fixed "Kate" would pass with the first and fail with the
  // second.
  for (const char* before : {"Kate", "Lena"}) {
    pd().Player_Name(before);
    // The previous pass left this "True", which would make the check after DoneButton pass by
    // itself.
    pd().IsPlayerNameSet("False");
    toTheNameEntry();
    EXPECT_EQ(d.resolve(std::string(T) + "EnterNamePanel/Field/Inner/Placeholder")
                  ->getComponent<Text>()
                  ->text(),
              before);
    click("EnterNamePanel/DoneButton");
    EXPECT_EQ(pd().Player_Name(), before);
    EXPECT_EQ(pd().IsPlayerNameSet(), "True");
    mm().PopMenu();
    d.frame();
  }
}

TEST_F(Tutorial, SkipLeavesAtAnyStepAndReportsOnlyWithConsent) {
  // Each case lists the complete record expected. SkipBtnCallBack leaves without a TutorialSkip
  // event, and with consent withdrawn nothing is recorded, not even the start or "Home".
  struct Case {
    const char* op;
    int withdrawn;
    std::vector<std::string> events;
  } cases[] = {
      // The chapter list then says "Home" as it opens.
      {"OnSkipButtonClicked", 0, {"TutorialStart", "TutorialSkip", "Home"}},
      {"OnSkipButtonClicked", 1, {}},
      {"SkipBtnCallBack", 0, {"TutorialStart", "Home"}},
  };
  for (const Case& c : cases) {
    // Set before open(), because TutorialStart is reported during the opening.
    pd().IsConsentWithDraw(c.withdrawn);
    events().clear();
    open();
    d.advance(0.5);
    ASSERT_TRUE(d.call("TutorialPanel", c.op));
    d.frame();
    EXPECT_EQ(gm().currentState, G::LevelSelection) << c.op;
    EXPECT_EQ(events(), c.events) << c.op << " " << c.withdrawn;
    mm().PopMenu();
    d.frame();
  }
  // The skip button of the layout is the reporting one.
  events().clear();
  pd().IsConsentWithDraw(0);
  open();
  ASSERT_TRUE(d.click(std::string(T) + "SkipButton"));
  // Skipping has no closing delay like the one after the last line, so 0.1 s is enough to reach
  // the chapter list.
  d.advance(0.1);
  EXPECT_EQ(events(), (std::vector<std::string>{"TutorialStart", "TutorialSkip", "Home"}));
}

}  // namespace
}  // namespace fc::test
