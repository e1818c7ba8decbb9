// The letter-by-letter text: pace, restart, empty text, whole characters, the tutorial's hand.
#include <gtest/gtest.h>

#include "game/driver.h"
#include "platform/core/runtime.h"
#include "platform/text/utf8.h"
#include "platform/ui/text.h"
#include "story/dialogue_manager.h"
#include "story/ui_text_type_writer.h"

namespace fc::test {
namespace {

// One text with its writer, and a playback whose isTyping flag the writer clears at the end. The
// driver is not started, so no game scene takes part.
class TypeWriterTest : public ::testing::Test {
 protected:
  TypeWriterTest() : d(options()) {
    Object* o = d.rt().createObject("Line");
    text = o->addComponent<Text>();
    writer = o->addComponent<UITextTypeWriter>();
    dm = d.rt().createObject("Playback")->addComponent<DialogueManager>();
    writer->dialogueManager = dm->ref<DialogueManager>();
    d.frame();
  }
  // Static because it supplies the driver's constructor argument, before the members exist.
  static Driver::Options options() {
    Driver::Options o;
    o.start = false;
    o.fps = 100;  // frames of 0.01 s
    return o;
  }
  // The caller sets its flag first (an empty text clears it at once).
  void type(const std::string& s) {
    dm->isTyping = true;
    writer->StartTyping(s);
  }
  Driver d;
  Text* text = nullptr;
  UITextTypeWriter* writer = nullptr;
  DialogueManager* dm = nullptr;
};

TEST_F(TypeWriterTest, TwentyLettersAtFiveHundredthsTakeOneSecondFirstLetterAtOnce) {
  writer->speed = 0.05f;
  type("abcdefghijklmnopqrst");
  EXPECT_EQ(text->text(), "a");
  // Letter n appears after (n - 1) x 0.05 s, so 0.5 s shows 11 letters and 0.95 s all 20. The flag
  // falls one more step later, at 1 s.
  d.advance(0.5);
  EXPECT_EQ(text->text(), "abcdefghijk");
  d.advance(0.45);
  EXPECT_EQ(text->text(), "abcdefghijklmnopqrst");
  EXPECT_TRUE(dm->isTyping);  // the wait after the last letter
  d.advance(0.06);
  EXPECT_FALSE(dm->isTyping);
  EXPECT_FALSE(writer->typing());
}

TEST_F(TypeWriterTest, ANewTextHalfwayReplacesTheOldWithoutItsEnd) {
  writer->speed = 0.1f;
  type("0123456789");
  d.advance(0.5);
  // Called directly, so the flag is still the one set for the first text; the replaced run must
  // not clear it.
  writer->StartTyping("xyz");
  EXPECT_EQ(text->text(), "x");
  d.advance(0.25);
  EXPECT_EQ(text->text(), "xyz");
  EXPECT_TRUE(dm->isTyping);
  d.advance(0.1);
  EXPECT_FALSE(dm->isTyping);
  // Long enough for the rest of the old digits, had their run survived.
  d.advance(1);
  EXPECT_EQ(text->text(), "xyz");
}

TEST_F(TypeWriterTest, AnEmptyTextEndsInsideStartTyping) {
  text->setText("old");
  type("");
  EXPECT_EQ(text->text(), "");
  EXPECT_FALSE(dm->isTyping);
}

TEST_F(TypeWriterTest, WithoutAPlaybackItTypesAndEnds) {
  // With no playback there is no flag to clear; the writer's own typing state must still end.
  writer->dialogueManager = {};
  writer->speed = 0.02f;
  writer->StartTyping("Coming up next");
  d.advance(0.5);
  EXPECT_EQ(text->text(), "Coming up next");
  EXPECT_FALSE(writer->typing());
  EXPECT_EQ(d.rt().errorCount(), 0u);
}

TEST_F(TypeWriterTest, ALetterIsAWholeCharacter) {
  const std::string s = "Añ 你好 😊 مرحبا";
  writer->speed = 0.01f;
  type(s);
  const std::size_t letters = utf8Length(s);
  ASSERT_EQ(letters, 13u);
  // Speed and frame are both 0.01 s, so each frame adds one letter. A cut inside a character would
  // not survive the decode and encode round trip.
  for (std::size_t n = 1; n <= letters; ++n) {
    EXPECT_EQ(text->text(), cutUtf8(s, n)) << n;
    EXPECT_EQ(encodeUtf8(decodeUtf8(text->text())), text->text()) << "a cut sequence at " << n;
    d.frame();
  }
  d.frame();
  EXPECT_FALSE(dm->isTyping);
}

TEST_F(TypeWriterTest, PausedGameTimeHoldsTheTyping) {
  writer->speed = 0.05f;
  type("abcdef");
  // Frames go on while game time stands still, so the second that follows must add nothing to the
  // first letter.
  d.rt().setTimeScale(0);
  d.advance(1);
  EXPECT_EQ(text->text(), "a");
  d.rt().setTimeScale(1);
  d.advance(0.5);
  EXPECT_FALSE(dm->isTyping);
}

TEST_F(TypeWriterTest, HidingTheElementMidTextEndsIt) {
  writer->speed = 0.05f;
  type("a long line that will not finish");
  d.advance(0.2);
  // Hiding stops the letters, so the flag must fall here or the playback would go on taking the
  // text as unfinished.
  writer->object().setActive(false);
  EXPECT_FALSE(dm->isTyping);
}

TEST_F(TypeWriterTest, SpeedZeroTypesAtOnceAndTheWholeTextIsTheLayoutText) {
  writer->speed = 0;
  type("all at once");
  EXPECT_EQ(text->text(), "all at once");
  EXPECT_FALSE(dm->isTyping);
  writer->speed = 0.05f;
  type("one by one");
  // Layout gets the full text from the first letter on, while text() grows.
  EXPECT_EQ(text->layoutText(), "one by one");
}

TEST_F(TypeWriterTest, TheTutorialVariantShowsTheHandWhenTheTextIsOut) {
  Object* o = d.rt().createObject("TutorialLine");
  Text* t = o->addComponent<Text>();
  auto* tw = o->addComponent<UITextTypeWriterTutorial>();
  Object* hand = d.rt().createObject("Hand");
  tw->hand = hand->ref();
  tw->speed = 0.05f;
  d.frame();
  // A reference to the flag kept for this runtime, so the later checks see the writer's changes.
  bool& flag = UITextTypeWriterTutorial::tutorialIsTyping(d.rt());
  flag = true;
  tw->StartTyping("Tap");
  EXPECT_FALSE(hand->activeSelf());
  // Three letters are out at 0.1 s, but the text ends at 0.15 s; only then may the hand show.
  d.advance(0.1);
  EXPECT_TRUE(flag);
  EXPECT_FALSE(hand->activeSelf());
  d.advance(0.1);
  EXPECT_EQ(t->text(), "Tap");
  EXPECT_FALSE(flag);
  EXPECT_TRUE(hand->activeSelf());
}

}  // namespace
}  // namespace fc::test
