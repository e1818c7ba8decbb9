// Characters, faces and dresses; backgrounds and their sprite sets, sounds, the clock card
// and the wrap-ups.
#include <gtest/gtest.h>

#include "frame/settings_keys.h"
#include "platform/system/settings_store.h"
#include "platform/ui/animation.h"
#include "platform/ui/tween.h"
#include "services/ads_manager.h"
#include "services/remote_values.h"
#include "story/ui_text_type_writer.h"
#include "support/story_fixture.h"

namespace fc::test {
namespace {

// Adds to the story fixture a view of the eleven figures on the panel, a way to give a chapter its
// own pictures, and a way back to the chapter list, so that one test can start a chapter several
// times.
class Stage : public StoryFixture {
 protected:
  Object& figure(int slot) { return *panel().characters.at(static_cast<std::size_t>(slot)); }
  // Gives the visible slots in rising order. Comparing the whole list checks that the right figure
  // is on stage and also that nobody else is.
  std::vector<int> shownFigures() {
    std::vector<int> v;
    for (int i = 0; i < 11; ++i)
      if (figure(i).activeInHierarchy()) v.push_back(i);
    return v;
  }
  // A chapter's level data with its own sprite sets, as "GamePlayPrefabs/Level<n>".
  void levelData(int chapter, std::vector<std::string> backgrounds,
                 std::vector<std::string> phones = {"Phone/1"}) {
    // The template runs later, when the chapter is loaded, so the lambda copies the sets;
    // references to the parameters would dangle by then. Register the data before the chapter is
    // played.
    d.rt().registerTemplate("GamePlayPrefabs/Level" + std::to_string(chapter),
                            [=](Runtime& rt, Object* parent) {
                              Object* o = rt.createObject("Level", parent);
                              auto* l = o->addComponent<LoadLevelsData>();
                              l->chapter = chapter;
                              l->backgrounds = backgrounds;
                              l->mobileScreens = phones;
                              return o;
                            });
  }
  void goHome() {
    mm().PushMenu(GameState::LevelSelection);
    d.frame();
  }
};

TEST_F(Stage, ASpeakerStandsAloneOnTheSideTheLineNamesAndTheBackgroundPans) {
  // The fields are speaker, text, face number, side and kind of line. The last line leaves the
  // side empty, which must change neither the figure nor the box.
  ASSERT_TRUE(
      play("Emma;Left;0;L;Dialogue\n"
           "Mark;Right;0;R;Dialogue\n"
           "System;Narrator on the right;0;R;Dialogue\n"
           "Mark;Still the last stage;0;;Dialogue\n"));
  EXPECT_EQ(shownFigures(), std::vector<int>{2});
  EXPECT_EQ(figure(2).position().x, panel().figureLeftX);
  EXPECT_TRUE(dm().isBGLeftAligned);
  EXPECT_EQ(panel().current_box->sprite(), "Ui/SpeechBoxLeft");  // its tail towards her
  // The pan takes time, so the background's place is checked only after 0.7 s, while figure, side
  // and box must be right at once.
  d.advance(0.7);
  EXPECT_EQ(panel().bg->object().position().x, 0);  // the left end
  read();
  EXPECT_EQ(shownFigures(), std::vector<int>{1});
  EXPECT_EQ(figure(1).position().x, panel().figureRightX);
  EXPECT_FALSE(dm().isBGLeftAligned);
  EXPECT_EQ(panel().current_box->sprite(), "Ui/SpeechBox");
  d.advance(0.7);
  EXPECT_EQ(panel().bg->object().position().x, -1080);  // the right end
  read();
  EXPECT_EQ(shownFigures(), std::vector<int>{3});  // a name outside the table: the heroine
  // Mark speaks here, but without a side his slot 1 stays hidden and slot 3 from the line before
  // remains.
  read();
  EXPECT_EQ(shownFigures(), std::vector<int>{3});
  EXPECT_EQ(panel().current_box->sprite(), "Ui/SpeechBox");  // the stage and the tail stay
}

// The body and face pictures share one geometry (docs/assets.md): a 900 x 1800 body, its face
// at x 270 to 630, y 80 to 440; the legs of tools/art/cast.py part at y 942 and bend at 1312.
TEST_F(Stage, EveryFigureWearsItsFaceOnItsHeadAndTheTextBoxCutsItAcrossTheThighs) {
  // Only Emma is on stage, so the other ten are found and measured while hidden.
  ASSERT_TRUE(play("Emma;Hello;0;L;Dialogue\n"));
  const float boxTop = panel().current_box->object().worldRect().y;
  for (const char* name : {"Michael", "Mark", "Emma", "Kate", "Dad", "Mom", "Andrew", "Sam",
                           "Sophie", "Bartender", "Caleb"}) {
    SCOPED_TRACE(name);
    Object* f = d.rt().find(std::string("Canvas/GamePlayPanel/Characters/") + name);
    ASSERT_NE(f, nullptr);
    const Rect body = f->findChild("Body")->worldRect(), face = f->findChild("Face")->worldRect();
    // The scale of the drawn body against its 900-wide picture. A body 450 wide gives 0.5, so its
    // face must sit 135 right of and 40 below the body's corner and be 180 wide.
    const float k = body.w / 900;
    EXPECT_NEAR(body.h, 1800 * k, 1);
    EXPECT_NEAR(face.x, body.x + 270 * k, 1);
    EXPECT_NEAR(face.y, body.y + 80 * k, 1);
    EXPECT_NEAR(face.w, 360 * k, 1);
    EXPECT_NEAR(face.h, 360 * k, 1);
    // Clear of the hips and of the knees: a cut at a joint looks like an amputation.
    const float cut = (boxTop - body.y) / k;
    // The cut is in picture units, so one range serves every figure size: it must fall between
    // 1002 and 1232.
    EXPECT_GT(cut, 942 + 60);
    EXPECT_LT(cut, 1312 - 80);
  }
}

TEST_F(Stage, TheFaceStartsAtOneAndTakesTheLinesExpressionHalfASecondLater) {
  ASSERT_TRUE(
      play("Emma;One;4;L;Dialogue\n"
           "Emma;Two;0;L;Dialogue\n"
           "Emma;Three;4;L;Dialogue\n"
           "Mark;Four;2;R;Dialogue\n"
           "System;Five;3;R;Speaker\n",
           1));
  // Speed 0 puts each text out at once, so the waits below measure only the change of face.
  dm().dialogueBox->object().getComponent<UITextTypeWriter>()->speed = 0;
  EXPECT_EQ(sprite(panel().emmaExpression), "Expressions/Emma/1");
  // The checks at 0.45 s and 0.55 s lie on either side of the half second, clear of the exact
  // moment by more than a rounding error.
  d.advance(0.45);
  EXPECT_EQ(sprite(panel().emmaExpression), "Expressions/Emma/1");
  d.advance(0.1);
  EXPECT_EQ(sprite(panel().emmaExpression), "Expressions/Emma/4");
  read();  // expression 0 keeps face 1
  d.advance(1);
  EXPECT_EQ(sprite(panel().emmaExpression), "Expressions/Emma/1");
  // Emma's face 4 is still pending when Mark's line comes 0.2 s later. It must be dropped: a
  // second on she still wears face 1, while Mark has his 2.
  read();  // Emma 4, then Mark 2 within the half second
  d.advance(0.2);
  read();
  d.advance(1);
  EXPECT_EQ(sprite(panel().emmaExpression), "Expressions/Emma/1");
  EXPECT_EQ(sprite(panel().markExpression), "Expressions/Mark/2");
  read();  // "System": the mother's face
  d.advance(1);
  EXPECT_EQ(sprite(panel().motherExpression), "Expressions/Mother/3");
}

TEST_F(Stage, DressLines) {
  // Stored before the chapter plays, because Kate's line asks for dress 1000 and is expected to
  // end in the saved number, 3.
  d.game().settings().setInt(SettingsKeys::SavedBecaDress, 3);
  ASSERT_TRUE(
      play("Emma;Hi;0;L;Dialogue\n"
           "Dress;Kate;1000\n"
           "Dress;Michael;2\n"
           "Dress;Mike;3\n"
           "Dress;Emma;0\n"
           "Dress;Nobody;2\n"
           "System;After the dresses;0;;Speaker\n"));
  finishTyping();
  read();
  // One tap runs through all the dress lines to the next text: the opening line, five dress lines
  // and the closing one make 7.
  EXPECT_EQ(dm().lineNum, 7);
  EXPECT_EQ(sprite(panel().kate), "Dresses/Kate/3");
  EXPECT_EQ(pd().KateDress(), 3);
  // Dress 2 came from the line for Michael. The line for Mike with 3 comes after it and must not
  // replace it.
  EXPECT_EQ(sprite(panel().mike), "Dresses/Mike/2");
  EXPECT_EQ(pd().MikeDress(), 2);
  EXPECT_EQ(sprite(panel().emma), "Dresses/Emma/1");  // dress 0 changes nothing
  EXPECT_TRUE(shownFigures().empty());
  EXPECT_EQ(shown(), "After the dresses");
}

TEST_F(Stage, BackgroundsAreMatchedByTheNumberInTheirName) {
  // 7 stands at position 1 in this set and 5 is not in it, so neither a lookup by position nor a
  // guess at the nearest number would pass.
  levelData(2, {"Backgrounds/3", "Backgrounds/7", "Backgrounds/12"});
  ASSERT_TRUE(play("BG;7\nSystem;a;0;;Speaker\nBG;5\nSystem;b;0;;Speaker\n", 2));
  EXPECT_EQ(sprite(panel().bg), "Backgrounds/7");
  EXPECT_EQ(pd().CurrentBGIndex(), 7);  // the number, not the position
  // Emptied so that the message looked for below can only come from the second background line.
  d.log().clear();
  finishTyping();
  read();
  EXPECT_EQ(sprite(panel().bg), "Backgrounds/3");
  EXPECT_TRUE(logged("Bg not Found giving first one in chapter"));
  // The number the script asked for is kept, not the 3 of the picture shown in its place.
  EXPECT_EQ(pd().CurrentBGIndex(), 5);
}

TEST_F(Stage, AReopenedChapterShowsItsLastBackgroundAtOnce) {
  levelData(2, {"Backgrounds/3", "Backgrounds/12"});
  ASSERT_TRUE(play("BG;12\n" + numberedLines(10, 1), 2));
  readTo(4);
  dm().OnHomeButtonPressed();
  d.frame();
  ASSERT_TRUE(start(2));
  // No tap comes between the start and these checks, so picture and text must both be there when
  // the chapter opens.
  EXPECT_EQ(sprite(panel().bg), "Backgrounds/12");
  EXPECT_EQ(shown().substr(0, 1), "L");
}

TEST_F(Stage, AnEmptySetLogsOneLineAndShowsNoPicture) {
  levelData(3, {}, {});
  ASSERT_TRUE(play("System;a;0;;Speaker\nBG;4\nItem;2\nSystem;b;0;;Speaker\n", 3));
  finishTyping();
  d.log().clear();
  read();  // the background plays on at once to the phone
  // The whole log is compared: one line for each empty set, in script order, and nothing besides.
  // Both come from a single tap.
  EXPECT_EQ(d.log().lines(),
            (std::vector<std::string>{"Chapter 3 has no backgrounds; showing none",
                                      "Chapter 3 has no phone screens; showing none"}));
  EXPECT_FALSE(showing(panel().bg->object().ref()));
  EXPECT_FALSE(showing(panel().mobile));
  EXPECT_EQ(d.rt().errorCount(), 0u);
  // The phone line waits for a tap of its own even with no picture to show, so the script does not
  // get stuck on it.
  read();
  EXPECT_EQ(shown(), "b");
}

TEST_F(Stage, ASpriteNameThatIsNoNumberFailsTheLineWithItsMessage) {
  levelData(2, {"Ui/HubBackground"}, {"Phone/Lock"});  // a picture, but no number
  ASSERT_TRUE(play("System;a;0;;Speaker\nBG;1\nItem;1\nItem;x\nSystem;b;0;;Speaker\n", 2));
  finishTyping();
  // Each failing line uses up one tap, and the next tap moves on. Here the background fails on its
  // sprite name, then the phone on its own, and the third line has x for a number as well.
  read();
  EXPECT_TRUE(logged("Change BG Error"));
  read();
  EXPECT_TRUE(logged("Mobile Item Changed Error"));
  read();
  EXPECT_EQ(d.log().count("Mobile Item Changed Error"), 2u);
  read();
  EXPECT_EQ(shown(), "b");
}

TEST_F(Stage, SoundLines) {
  ASSERT_TRUE(
      play("System;a;0;;Speaker\n"
           "Sound;BGM;2\nSound;BGM;5\nSound;OneShot;1\nSound;OneShot;0\nSound;Noise;1\n"
           "System;b;0;;Speaker\n"
           "Sound;OneShot;99\n"
           "System;c;0;;Speaker\n"));
  finishTyping();
  // Leaves out whatever was played while the chapter opened.
  audio().calls.clear();
  read();
  std::vector<std::string> played;
  for (const auto& c : audio().calls)
    if (c.what == "play") played.push_back(c.clip);
  // Five sound lines give two plays. The others pass silently, and the error count of 1 further
  // down shows that none of them failed.
  EXPECT_EQ(played, (std::vector<std::string>{"Sounds/BlueKettle", "Sounds/PhoneBuzz"}));
  EXPECT_EQ(shown(), "b");
  read();  // an effect number past the clips fails the line; the next tap goes on
  EXPECT_EQ(parseErrors(), 1u);
  // The first text, five sound lines, the second text and the failed effect make 8: a failed line
  // still counts as read.
  EXPECT_EQ(dm().lineNum, 8);
  read();
  EXPECT_EQ(shown(), "c");
}

TEST_F(Stage, TheClockCardSaysHowMuchLater) {
  struct Case {
    const char* language;
    const char* label;
    std::string shown;
  };
  // Each language has its own wording around the label. An empty label leaves the English word
  // with its leading space, Chinese adds no space, and a language outside the table is worded as
  // in English.
  const std::vector<Case> cases = {
      {"English", "Two hours", "Two hours Later"},
      {"English", "", " Later"},
      {"French", "Deux heures", "Deux heures plus tard"},
      {"Chinese", "两个小时", "两个小时之后"},
      {"Arabic", "ساعتين", ""},  // checked against the display form below
      {"Klingon", "Two hours", "Two hours Later"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    pd().CurrentLanguage(c.language);
    // There is no folder for an unknown language such as Klingon; its script goes into the English
    // one, where the game is expected to look.
    const char* folder = DialogueParser::languageFolder(c.language);
    script(1, std::string("Animation;ClockAnimation;") + c.label + "\nSystem;after;0;;Speaker\n",
           folder ? folder : "English/");
    ASSERT_TRUE(start(1));
    EXPECT_TRUE(showing(panel().clockAnimation));
    // The Arabic word comes before the label, and the card holds the text converted for display.
    // The same conversion makes the expected value, which needs the running playback, so it is
    // built after the start.
    const std::string expected =
        std::string(c.language) == "Arabic" ? dm().GetArabicText("بعد ساعتين") : c.shown;
    EXPECT_EQ(panel().timeText->text(), expected);
    // The case after Arabic must read left to right again.
    EXPECT_EQ(panel().timeText->rightToLeft(), std::string(c.language) == "Arabic");
    d.advance(2.6);
    EXPECT_FALSE(showing(panel().clockAnimation));
    EXPECT_EQ(dm().lineNum, 2);
    goHome();
  }
}

// The 30-line break leaves a speaker's text box and name plate over it, and a wrap-up's break
// may bring the cross-promotion panel, which stays up over the next line: the break's words
// and the panel keep clear of each other, of the text box and its name plate, and of the pause
// button.
TEST_F(Stage, TheBreakWordsAndThePromotionPanelKeepClearOfTheTextBoxAndEachOther) {
  ASSERT_TRUE(play("Emma;Hello;0;L;Dialogue\n"));
  // Paths below the game panel. The break overlay and the promotion are measured without being
  // brought up, so this checks the layout, not the moment they appear.
  const std::pair<const char*, const char*> pairs[] = {
      {"BreakOverlay/BreakText", "TextBox/NamePlate"},
      {"BreakOverlay/BreakText", "TextBox"},
      {"BreakOverlay/BreakText", "CrossPromo"},
      {"BreakOverlay/BreakText", "HUD/PauseButton"},
      {"CrossPromo", "TextBox/NamePlate"},
      {"CrossPromo", "TextBox"},
      {"CrossPromo", "HUD/PauseButton"}};
  for (const auto& [a, b] : pairs) {
    SCOPED_TRACE(std::string(a) + " and " + b);
    const Object* oa = d.rt().find(std::string("Canvas/GamePlayPanel/") + a);
    const Object* ob = d.rt().find(std::string("Canvas/GamePlayPanel/") + b);
    ASSERT_NE(oa, nullptr);
    ASSERT_NE(ob, nullptr);
    const Rect p = oa->worldRect(), q = ob->worldRect();
    // Two rectangles are apart when one ends before the other begins on either axis. Touching
    // counts as apart: y 100 to 300 and y 300 to 400 pass.
    EXPECT_TRUE(p.y + p.h <= q.y || q.y + q.h <= p.y || p.x + p.w <= q.x || q.x + q.w <= p.x)
        << "y " << p.y << " to " << p.y + p.h << " and " << q.y << " to " << q.y + q.h;
  }
}

TEST_F(Stage, AWrapUpBeforeTheAdDelayIsGoneAtOnce) {
  ASSERT_TRUE(play("System;a;0;;Speaker\nAnimation;ScreenWrapUpRight\nSystem;b;0;;Speaker\n"));
  finishTyping();
  RemoteValues::Instance(d.rt()).setTime1ForAds();  // the delay has just begun
  // A single tap passes the wrap-up and reaches the next text, so the count goes from 1 to 3.
  read();
  EXPECT_FALSE(dm().isAnimationPlaying);
  EXPECT_FALSE(showing(panel().screenWrapUpRight->object().ref()));
  EXPECT_FALSE(showing(panel().AdPopup));
  EXPECT_EQ(dm().lineNum, 3);
  EXPECT_EQ(shown(), "b");
}

TEST_F(Stage, AWrapUpAfterTheAdDelayAnimatesThenBreaksThenGoesOn) {
  ASSERT_TRUE(play("System;a;0;;Speaker\nAnimation;ScreenWrapUpLeft\nSystem;b;0;;Speaker\n"));
  finishTyping();
  RemoteValues::Instance(d.rt()).Time1ForAds = kEarliestUtc;  // long past
  tap();
  EXPECT_TRUE(dm().isAnimationPlaying);
  EXPECT_TRUE(showing(panel().screenWrapUpLeft->object().ref()));
  EXPECT_EQ(panel().screenWrapUpLeft->currentState(), "ScreenWraupLeft");
  d.advance(1.5);
  EXPECT_TRUE(showing(panel().AdPopup));
  EXPECT_FALSE(showing(panel().screenWrapUpLeft->object().ref()));
  EXPECT_EQ(AdsManager::classWide(d.rt()).count, 0);
  d.advance(1.5);  // ShowAd: a counted break
  EXPECT_EQ(AdsManager::classWide(d.rt()).count, 1);
  EXPECT_EQ(dm().lineNum, 2);
  d.advance(1.5);
  EXPECT_FALSE(showing(panel().AdPopup));
  EXPECT_FALSE(dm().isAnimationPlaying);
  EXPECT_EQ(dm().lineNum, 3);
  finishTyping();
  EXPECT_EQ(shown(), "b");
}

TEST_F(Stage, AnyOtherAnimationPlaysNothingAndWaitsForATap) {
  ASSERT_TRUE(play("System;a;0;;Speaker\nAnimation;Sparkle\nSystem;b;0;;Speaker\n"));
  finishTyping();
  read();
  EXPECT_EQ(dm().lineNum, 2);
  EXPECT_EQ(shown(), "");  // the box that showed is emptied
  read();
  EXPECT_EQ(shown(), "b");
}

}  // namespace
}  // namespace fc::test
