// How the pointer, queued clicks and typed text reach buttons and input fields.
#include "platform/ui/pointer_input.h"

#include <gtest/gtest.h>

#include "platform/core/debug.h"
#include "platform/core/runtime.h"
#include "platform/text/arabic_shaper.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace fc {
namespace {

class PointerInputTest : public ::testing::Test {
 protected:
  PointerInputTest() : rt(debug) {
    debug.setEcho(false);
    debug.setCapture(true);
  }
  void frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) rt.step(dt);
  }
  // Has to stay declared before rt: members are built in declaration order, and rt's constructor
  // is handed debug.
  Debug debug;
  Runtime rt;
};

TEST_F(PointerInputTest, ButtonsClickOnPressAndReleaseTopmostFirst) {
  Object* back = rt.createObject("Back");
  auto* b1 = back->addComponent<Button>();
  // Created after Back, so it lies on top where both cover the pointer. At 200 by 200 it holds
  // (50, 50) and (60, 60) but not (900, 900).
  Object* front = rt.createObject("Front");
  front->setSize({200, 200});
  auto* b2 = front->addComponent<Button>();
  rt.queuePointerDown({50, 50});
  frames(1);
  EXPECT_TRUE(rt.input().pointerPressed);
  rt.queuePointerUp({60, 60});
  frames(1);
  EXPECT_EQ(b1->clicks(), 0u);
  EXPECT_EQ(b2->clicks(), 1u);
  // Pressed on one, released on the other: no click.
  rt.queuePointerDown({50, 50});
  rt.queuePointerUp({900, 900});
  frames(2);
  EXPECT_EQ(b1->clicks() + b2->clicks(), 1u);
  // With Front inactive the same point falls through to Back, which gets its first click.
  front->setActive(false);
  rt.queuePointerDown({50, 50});
  rt.queuePointerUp({50, 50});
  frames(2);
  EXPECT_EQ(b1->clicks(), 1u);
}

TEST_F(PointerInputTest, APressFocusesTheFieldUnderItAndTypedTextGoesThere) {
  Object* field = rt.createObject("Name");
  field->setSize({400, 100});
  Object* label = rt.createObject("Label", field);
  auto* shown = label->addComponent<Text>();
  auto* input = field->addComponent<InputField>();
  input->textComponent = shown->ref<Text>();
  input->characterLimit = 24;
  // No field has the focus yet, so this text has to be lost, not kept until a field gets it.
  rt.queueText("ignored");
  rt.step(0.1);
  EXPECT_EQ(input->text(), "");
  rt.queuePointerDown({10, 10});
  rt.step(0.1);
  EXPECT_TRUE(input->focused());
  EXPECT_TRUE(PointerInput::of(rt).textInputWanted());
  rt.queueText("Zoë Ana Łucja Şebnem Kowalska");  // 29 letters: cut at 24
  rt.step(0.1);
  // The limit counts letters, not bytes: these 24 letters take 27 bytes, since ë, Ł and Ş need two
  // each.
  EXPECT_EQ(input->text(), "Zoë Ana Łucja Şebnem Kow");
  EXPECT_EQ(shown->text(), input->text());
  rt.queueText("\b\b\b");
  rt.step(0.1);
  EXPECT_EQ(input->text(), "Zoë Ana Łucja Şebnem ");
  // The press that gave the focus is still down, so it is released first; the new press lands
  // outside the 400 by 100 field.
  rt.queuePointerUp({10, 10});
  rt.queuePointerDown({900, 900});
  rt.step(0.1);
  rt.step(0.1);
  EXPECT_FALSE(input->focused());
}

// Builds the field and its label once for the tests below, which either call the field directly or
// queue input and step the runtime.
class FieldTest : public PointerInputTest {
 protected:
  FieldTest() {
    field = rt.createObject("Name");
    field->setSize({400, 100});
    shown = rt.createObject("Label", field)->addComponent<Text>();
    input = field->addComponent<InputField>();
    input->textComponent = shown->ref<Text>();
    input->characterLimit = 24;
  }
  Object* field;
  Text* shown;
  InputField* input;
};

TEST_F(FieldTest, WhatIsStoredIsWhatIsShown) {
  struct Case {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"Anna\x01\x1b", "Anna"},       // control characters
      {"Mary\tAnn\r\n", "MaryAnn"},   // tabs and line breaks
      {"Zo\xC3\xAB\xFF\xC3", "Zoë"},  // broken UTF-8
      {"\xE2\x80\xAE"
       "anna\xE2\x80\x8B",
       "anna"},                           // a bidi override, a zero-width space
      {"Lea\xC2\x85\xC2\xAD", "Lea"},     // C1 control, soft hyphen
      {"Ana \xF0\x9F\x8C\xB8", "Ana 🌸"},  // letters and symbols stay
      {"Zoë\b", "Zo"},                    // a backspace takes a whole letter
      {"ab\b\bcd", "cd"},
  };
  for (const Case& c : cases) {
    input->setText("");
    input->typeText(c.typed);
    EXPECT_EQ(input->text(), c.stored) << c.typed;
    EXPECT_EQ(shown->text(), c.stored) << c.typed;
    // The typed result is still in the field here, so an equal text afterwards also shows that
    // setText replaces the text instead of adding to it.
    if (std::string(c.typed).find('\b') == std::string::npos) {
      input->setText(c.typed);  // set (the drive mode's type), not typed: the same
      EXPECT_EQ(input->text(), c.stored) << c.typed;
    }
  }
  // At the limit, more letters are dropped; a backspace then makes room again.
  input->setText("Maximiliana Esperanza Do");
  // The text set above is exactly 24 letters long (11 + 1 + 9 + 1 + 2), so nothing of this fits.
  input->typeText("lores");
  EXPECT_EQ(input->text(), "Maximiliana Esperanza Do");
  input->typeText("\bX");
  EXPECT_EQ(input->text(), "Maximiliana Esperanza DX");
}

TEST_F(FieldTest, AnArabicNameShowsJoinedAndRightToLeftWhileStoredInReadingOrder) {
  const std::string name = "ليلى";
  input->typeText(name);
  EXPECT_EQ(input->text(), name);
  // shape() joins the letters in visual order, then toDisplayForm() reverses the space-separated
  // pieces of each line and puts a space after each, so even a single word differs from its shaped
  // form.
  EXPECT_EQ(shown->text(), ArabicShaper::toDisplayForm(ArabicShaper().shape(name)));
  EXPECT_NE(shown->text(), name);
  EXPECT_TRUE(shown->rightToLeft());  // from the field's right side
  EXPECT_TRUE(shown->caretAtStart());
  // Latin text has to clear both flags again, or the direction of the earlier name would stick to
  // it.
  input->setText("Anna");
  EXPECT_EQ(shown->text(), "Anna");
  EXPECT_FALSE(shown->rightToLeft());
  EXPECT_FALSE(shown->caretAtStart());
}

TEST_F(FieldTest, TheCaretBlinksWhileFocusedAndShowsAtOnceWhenTyping) {
  rt.step(0.1);
  EXPECT_FALSE(shown->caret());
  input->ActivateInputField();
  EXPECT_TRUE(PointerInput::of(rt).textInputWanted());
  // Counted from the focus, the checks fall at 0.1 and 0.4 s (on), 0.6 and 0.85 s (off) and 1.1 s
  // (on), which fits half a second on and half a second off.
  const std::vector<std::pair<double, bool>> steps = {
      {0.1, true}, {0.3, true}, {0.2, false}, {0.25, false}, {0.25, true}};
  for (const auto& [dt, on] : steps) {
    rt.step(dt);
    EXPECT_EQ(shown->caret(), on) << rt.unscaledTime();
  }
  rt.step(0.45);  // off
  ASSERT_FALSE(shown->caret());
  rt.queueText("A");
  // The clock is at 1.6 s, still in the dark half of the old rhythm, so only the typing can have
  // lit the caret.
  rt.step(0.05);
  EXPECT_TRUE(shown->caret());  // typing shows it again
  // No frame runs before the check: the caret has to go out during setActive itself.
  field->setActive(false);
  EXPECT_FALSE(shown->caret());
  field->setActive(true);
  rt.queuePointerDown({900, 900});  // a press elsewhere takes the focus away
  rt.step(0.05);
  rt.step(0.05);
  EXPECT_FALSE(shown->caret());
}

TEST_F(FieldTest, AFieldThatAsksForItTakesTheFocusWhenShown) {
  input->focusOnEnable = true;
  // The field was already active when the flag was set, so it is hidden and shown again to be
  // enabled with the flag on. The focus is then expected before the next frame.
  field->setActive(false);
  rt.step(0.1);
  EXPECT_FALSE(input->focused());
  field->setActive(true);
  EXPECT_TRUE(input->focused());
  rt.queueText("Mia");
  rt.step(0.1);
  EXPECT_EQ(input->text(), "Mia");
}

}  // namespace
}  // namespace fc
